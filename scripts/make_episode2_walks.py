#!/usr/bin/env python3
"""Writes the replays that play the upstairs room (tests/fixtures/replays/
episode2_*.txt) from a player's steps, with the screenshot times each one
takes (`.shots` beside it: one "seconds name" line per picture). The room's
positions come from scripts/rooms/episode2.py, so moving an object needs
only this script run again:
    python3 scripts/make_episode2_walks.py
"""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from rooms import episode2 as room  # noqa: E402
from rooms.walk import Walk  # noqa: E402

LANE_WALL = -0.35  # just below the things against the wall, touching none
LANE_MID = -2.5  # across the room between the bed and the slippers
AT_WALL = 0.15  # standing at a thing against the wall


KEYS = {name: key for key, (name, _) in enumerate(room.ORDER)}


def spot_of(name, i):
    return room.LAYOUT[name][5][i]["pos"]


def arrive(r):
    """The bright fade, then the three sentences of the arrival text."""
    r.wait(1.9)
    r.shot("arrival")
    read_arrival(r)


def read_arrival(r):
    r.overlay_text(True)
    for _ in range(3):
        r.press("Space", 0.2)  # the sentence whole
        r.press("Space", 0.3)  # the next one (after the last: the end)
    r.overlay_text(False)


def go(r, x, y, via=None):
    """From anywhere in the room to (x, y) by the middle lane. Things on the
    floor are reached from the side (their feet are solid): `via` is the
    column walked down (or up) beside one, and walked back to on leaving."""
    if getattr(r, "via", None) is not None:
        r.walk(x=r.via)
    if abs(r.pos[1] - LANE_MID) > 1e-6:
        r.walk(y=LANE_MID)
    r.walk(x=x if via is None else via)
    r.walk(y=y)
    r.walk(x=x)
    r.via = via


def go_wall(r, x):
    go(r, x, AT_WALL)


def spot(r, name, i, first="y"):
    x, y = spot_of(name, i)
    r.spot(x, y, first)


def first_visit(r):
    """The arrival, the book and the drawer, the light, the tea table."""
    arrive(r)
    first_things(r)
    paused(r)


def paused(r):
    r.note("a pause: the six files are written")
    r.pause()
    r.shot("paused")


def first_things(r):
    """The book and the drawer, the light, the tea table."""
    r.note("the bookshelf: the picture book (the lamp order), then the little drawer")
    r.walk(y=LANE_WALL)
    r.walk(x=-3.8)
    r.walk(y=AT_WALL)
    r.open()
    spot(r, "Bookshelf", 0)
    r.read("s", started=True)
    r.read("s")
    r.shot("book_left_lamp")
    r.read("s")
    r.shot("book_lamp_order")
    r.read("s", "s", "end")  # the last sentence: we read it at the tea table
    spot(r, "Bookshelf", 1)
    r.read("s", started=True)
    r.read("y")
    r.shot("drawer_hairpin")
    r.read("s", "s", "end")
    r.close()
    r.step_done("bookshelf", KEYS, Bookshelf=3)

    r.note("the ceiling light: the hair tie lengthens its cord, the light blinks")
    r.walk(y=LANE_WALL)
    go_wall(r, 2.75)
    r.open()
    r.read("s", "s", "y")
    r.press("Space")  # the light starts playing over the panel with its text 1
    r.light_plays(True)
    r.press("Space")
    r.shot("light_sequence")
    r.read("s", "s", "s", "s", "s", "end")  # the last sentence: back to the tea table
    r.light_plays(False)
    r.close()
    r.step_done("light", KEYS, Light=2)

    r.note("the tea table: the tea set, then the matches")
    go(r, 3.4, -3.45, via=4.6)
    r.open()
    r.read("s", "s", "end")
    spot(r, "Table", 2, first="x")
    r.read("s", started=True)
    r.read("s", "y", "end")
    r.shot("table_match_taken", delay=-0.1)
    r.close()
    r.step_done("tea_table", KEYS, Table=1)


def items(r):
    """The candle with the matches, the lamps in order, the dollhouse's key."""
    r.note("the candle, lit with the matches")
    go(r, -2.5, -4.25, via=-3.2)
    r.open()
    r.read("s", "s", "y", "end")
    r.shot("candle_lit_panel", delay=-0.2)
    r.close()
    r.shot("candle_lit_room")
    r.open()  # lit from now on: its panel opens on the flame
    r.read("s", "s", "s", "s", "end")
    r.close()
    r.step_done("candle", KEYS, Candle=1)

    r.note("the lamps in the book's order: left, right, left")
    for x in (-1.9, 1.9, -1.9):
        go(r, x, -1.25)
        r.press("Space", 0.3)
    r.shot("lamps")
    r.step_done("lamps", KEYS)

    r.note("the dollhouse: its piano is open; the key inside")
    go(r, -4.5, -4.65, via=-3.2)
    r.open()
    r.shot("dollhouse_piano", delay=0.1)
    r.read("s", "s", "s", "end")
    spot(r, "Dollhouse", 1)
    r.read("s", started=True)
    r.shot("dollhouse_inside")
    r.read("s", "s", "end")
    r.close()
    r.step_done("dollhouse", KEYS, Dollhouse=2)


def the_rest(r):
    """The wardrobe with the key, the frog bin, the glass cabinet, the
    mirror, the violin and the small things."""
    r.note("the wardrobe, opened with the little key: the drawing")
    go_wall(r, 5.0)
    r.open()
    r.read("s", "s", "end")
    spot(r, "Closet", 1)
    r.read("s", started=True)
    r.read("s", "s")
    r.shot("closet_drawing")
    r.read("s", "end")
    r.close()
    r.step_done("wardrobe", KEYS, Closet=1)

    r.note("the frog bin: left ear, right ear, and what is inside")
    go(r, -6.2, -4.85, via=-3.2)
    r.open()
    r.read("s", "s", "end")
    spot(r, "FrogTrash", 1)
    r.read("s", started=True)
    r.read("s", "end")
    spot(r, "FrogTrash", 2, first="x")
    r.read("s", started=True)
    r.read("s", "end")
    spot(r, "FrogTrash", 3)
    r.read("s", started=True)
    r.read("s")
    r.shot("frog_inside")
    r.read("s", "s", "end")
    r.close()
    r.step_done("frog_bin", KEYS, FrogTrash=1)

    r.note("the glass cabinet and its shadow, twice")
    go_wall(r, -2.7)
    r.open()
    r.read("s", "s")
    r.shot("cabinet_shadow")
    r.read("s", "end")
    r.read("s", "s", "s", "end")
    r.close()

    r.step_done("glass_cabinet", KEYS)

    r.note("the mirror, again and again: something new after each visit")
    go_wall(r, 3.75)
    for visit in range(3):
        if visit:
            r.walk(y=AT_WALL)
        r.open()
        r.read("s")
        if visit in (0, 2):
            r.shot("mirror_%d" % visit)
        r.read("end")
        r.close()
        r.walk(y=-0.55)  # out of its reach: the next visit is a new one
        r.wait(0.2)
    r.step_done("mirror", KEYS)

    r.note("the violin and the paper under its strings")
    r.walk(x=6.35)
    r.walk(y=AT_WALL)
    r.open()
    r.read("s", "s", "y")
    r.shot("violin_paper")
    r.read("s", "end")
    r.close()
    r.step_done("violin", KEYS)

    r.note("the tray, the flowers, the slippers, the shoes: two readings each")
    for name, x, y, via in (("tray", 5.6, -4.6, 6.4), ("flowers", 2.3, -4.85, 1.6), ("slippers", 0, -3.1, None),
                            ("shoes", -4.85, AT_WALL, None)):
        go(r, x, y, via)
        r.open()
        r.read("s", "s", "end")
        r.read("s", "end")
        r.close()
        r.step_done(name, KEYS)


def ending(r):
    """The table's long text opens the bed's last text; the bed ends the game."""
    r.note("the tea table's long text: the book and the light let it read to its end")
    go(r, 3.4, -3.45, via=4.6)
    r.open()
    spot(r, "Table", 1, first="x")
    r.read("s", started=True)
    r.read("s", "s", "s", "s", "s", "s", "s", "end")
    r.close()

    r.note("the bed: the last text, then the closing text")
    go(r, 0, -1.9)
    r.open()
    r.read("s", "s", "s", "s")
    r.shot("bed_last")
    r.press("Space", 1.0)  # the end of the bed's text: the closing text starts
    r.shot("closing")
    r.overlay_text(True)
    for _ in range(5):
        r.press("Space", 0.2)
        r.press("Space", 0.3)
    r.overlay_text(False)
    r.note("the end card: the game's name, thanks, the end; a tap once it has stood goes back to the title")
    r.tap(640, 360, "the end card, too early: it stays")
    r.wait(2.0)
    r.shot("end_card")
    r.tap(640, 360, "the end card")
    r.wait(2.0)
    r.shot("logo_again")
    r.tap(640, 360, "the logo")
    r.wait(1.0)
    r.shot("title_again")


# The guest room downstairs (scripts/rooms/episode1.py): where it puts the
# child back from upstairs, in front of its door, and where the child stands
# in that door's trigger (the door at x = 0 against the back wall, its
# trigger a little to the left).
GUEST_RETURN = (0, -0.7)
GUEST_DOOR = (-0.3, -0.3)


def door_yes(r):
    """A door's panel opens as the child walks into it and prints its first
    sentence: shown whole, then the question, and yes."""
    r.wait(0.8)
    r.press("Space")
    r.press("Space", 0.3)
    r.press("Y", 0.3)


def round_trip(r):
    """Down the stairs to the guest room and up again: episode 1 puts the
    child at its return point, in front of its own door, which opens as the
    child walks into it; upstairs the arrival text shows again."""
    r.note("the door down: it opens as the child walks into it and asks")
    go_wall(r, room.LAYOUT["Door"][1][0])
    r.shot("door_down", delay=0.8)
    door_yes(r)
    r.wait(3.5)  # the answer, the fade out, the guest room, its fade in
    r.shot("guest_room")
    r.enter("Episode1").place(*GUEST_RETURN)
    r.note("from the return point into the guest room's door, which asks again")
    r.walk(x=GUEST_DOOR[0])
    r.walk(y=GUEST_DOOR[1])
    r.shot("door_up", delay=0.8)
    door_yes(r)
    r.wait(3.5)  # the answer, the fade out, this room, its fade in
    r.enter("Episode2").place(*room.SPAWN)
    r.via = None
    r.shot("arrival_again")
    read_arrival(r)
    paused(r)


TITLE = "Written by scripts/make_episode2_walks.py; the child starts at the room's spawn point."


def from_title(r):
    """The logo, then the title's start: episode 1 opens and, for a player
    saved upstairs, hands over to episode 2."""
    r.tap(640, 360, "the logo")
    r.ui("Canvas/TitlePanel/StartButton", after=3.0)


def segment(name, title, play, through_title):
    r = Walk(title + "\n" + TITLE, start=room.SPAWN).enter("Episode2")
    if through_title:
        from_title(r)
    play(r)
    r.wait(1.0)
    r.quit()
    return name, r


# Episode 2 in four runs over one save folder, each from the saves the one
# before left (the room restores its objects at every start), and a start
# at the logo for a player saved upstairs.
def then_paused(play):
    return lambda r: (play(r), paused(r))


SEGMENTS = [
    ("episode2_1_first_visit", "Episode 2, first visit: the arrival text, the book, the drawer, the light, the tea table.",
     first_visit, False),
    ("episode2_handover", "From the logo and the title with the place saved upstairs: episode 1 opens and hands over\n"
     "to episode 2; a pause there.", lambda r: (r.shot("room", delay=-0.5), r.pause()), True),
    ("episode2_2_items", "Episode 2 again: the candle, the lamps in order, the dollhouse's key.", then_paused(items),
     False),
    ("episode2_3_rest", "Episode 2 again: the wardrobe, the frog bin and every other object.", then_paused(the_rest),
     False),
    ("episode2_4_ending", "Episode 2 again: the tea table's long text, the bed, the closing text.", ending, False),
    ("episode2_door", "Episode 2 again: down the stairs to the guest room and up again.", round_trip, False),
]


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=str(root / "tests/fixtures/replays"))
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    for args_ in SEGMENTS:
        name, r = segment(*args_)
        (out / (name + ".txt")).write_text(r.text(), encoding="utf-8")
        (out / (name + ".shots")).write_text(r.shots_text(), encoding="utf-8")


if __name__ == "__main__":
    main()
