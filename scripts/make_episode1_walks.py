#!/usr/bin/env python3
"""Writes the guest room's walkthrough replays (tests/fixtures/replays/
episode1_walk*.txt) from the steps a player takes, with the stick, the
action button, the cursor, yes and no, the pad's keys: the way through of
docs/episode1-room.md. Each file also names, in "# screenshot T NAME"
lines, the moments the walkthrough tests take pictures. Where each thing
stands and where its spots lie on its picture come from
scripts/rooms/episode1.py, so moving an object needs only this script run
again.

    python3 scripts/make_episode1_walks.py [--out DIR]
"""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True

from rooms import episode1 as room  # noqa: E402
from rooms.replay import Replay  # noqa: E402
from rooms.texts import TextGroup  # noqa: E402
from rooms.touch import picture_point  # noqa: E402

LANE = -1.2  # the walk along the room, clear of every trigger
AROUND = 1.5  # the way up past the guest table, clear of the stain
UP = -0.3  # standing in the triggers of the things against the back wall


def start(r):
    r.note("the logo, then the title's start: the guest room")
    r.tap(640, 360, after=0.45)
    r.ui("Canvas/TitlePanel/StartButton", after=2.5)
    r.enter("Episode1").place(*room.SPAWN)
    to_lane(r)


def to_lane(r):
    """From the front of the room, round the guest table to the lane."""
    r.note("round the guest table, up to the walk along the room")
    r.walk_to((AROUND, r.pos[1]), (AROUND, LANE))


WORDS = TextGroup("Episode1")


# The walkthroughs play with the text speed "instant" (the tests write it to
# Preferences.json): a sentence shows whole at once. 0.05 is the normal speed.
LETTER = 0.0


def printing(obj, t, s):
    """Seconds sentence s of text t takes to print in Korean, with a moment to spare."""
    return LETTER * len(WORDS.sentences(obj, t, "ko")[s]) + 0.7


def shows(r, obj, t, s):
    """Waits while sentence s prints (after a spot was touched, a press, an answer)."""
    r.wait(printing(obj, t, s))


def read(r, obj, t, sentences):
    """Presses on through the given sentences of a text, each printed whole."""
    for s in sentences:
        r.action(after=0.1)
        shows(r, obj, t, s)


def ask(r, answer=True):
    """The press that brings up the question, then the answer."""
    r.action(after=0.5)
    r.yes() if answer else r.no()


def touch(r, px, py):
    """The spot at picture point (px, py) touched: its text starts printing."""
    r.touch_spot(px, py)


def touch_spot_of(r, name, i):
    """Spot i of the object's picture touched (where the room puts it)."""
    touch(r, *room.SPOTS[name][i])


def x_of(name):
    """Across the room to where the object stands."""
    return room.AT[name][0]


def trigger_x(name, trigger):
    """The middle of a trigger that lies off its object's foot."""
    return room.AT[name][0] + trigger[0][0]


def back_wall(r, x):
    """Walks along the lane to x and up into what stands against the wall there."""
    r.walk_to((r.pos[0], LANE), (x, LANE), (x, UP))


def step_cabinet_and_craw(r):
    r.note("the closed cabinet: its text, then closing the panel tells the crowbar")
    back_wall(r, x_of("Cabinet"))
    r.open_panel(after=0.5)
    touch_spot_of(r, "Cabinet", 0)
    shows(r, "Cabinet", 0, 0)
    r.shot("cabinet_closed")
    read(r, "Cabinet", 0, [1, 2])
    r.close_panel()
    r.note("the crowbar: yes, and the cabinet opens when its text ends")
    r.walk_to((r.pos[0], LANE), (x_of("Craw"), LANE), (x_of("Craw"), UP))
    r.open_panel(after=0.5)
    r.action(after=0.1)  # the panel's first spot is current: the button prints its text
    shows(r, "Craw", 1, 0)
    ask(r)
    shows(r, "Craw", 1, 1)
    r.shot("craw_yes")
    read(r, "Craw", 1, [2])
    r.action()  # the end of the text: the cabinet opens
    r.close_panel()


def step_cloth(r):
    r.note("the sheet: yes, five tugs, then the scissors in its folds")
    back_wall(r, x_of("Cloth"))
    r.open_panel(after=0.5)
    r.action(after=0.1)
    shows(r, "Cloth", 0, 0)
    read(r, "Cloth", 0, [1, 2])
    ask(r)
    shows(r, "Cloth", 0, 4)
    r.shot("cloth_game")
    for _ in range(room.CLOTH_TAPS):
        r.action(after=0.6)
    r.shot("cloth_open")
    r.action(after=0.8)  # the text ends on the open cloth
    touch_spot_of(r, "Cloth", 2)
    shows(r, "Cloth", 2, 0)
    read(r, "Cloth", 2, [1])
    r.action()
    r.close_panel()


def step_bear_and_box(r):
    r.note("the bear in the cabinet: the scissors cut it open for the box key; the key opens the box: the clock")
    back_wall(r, x_of("Cabinet"))
    r.open_panel(after=0.5)
    touch_spot_of(r, "Cabinet", 3)
    shows(r, "Cabinet", 3, 0)
    read(r, "Cabinet", 3, [1, 2])
    ask(r)
    shows(r, "Cabinet", 3, 3)
    r.shot("bear_open")
    read(r, "Cabinet", 3, [4])
    r.action()
    touch_spot_of(r, "Cabinet", 2)
    shows(r, "Cabinet", 2, 0)
    read(r, "Cabinet", 2, [1])
    ask(r)
    shows(r, "Cabinet", 2, 2)
    read(r, "Cabinet", 2, [3])
    r.shot("clock")
    read(r, "Cabinet", 2, [4])
    r.action()
    r.close_panel()


def step_shovel(r):
    r.note("the tool box: yes, the shovel")
    box_x, box_y = room.AT["Box"]
    r.walk_to((r.pos[0], LANE), (box_x, LANE), (box_x, box_y + 0.4))
    r.open_panel(after=0.5)
    r.action(after=0.1)
    shows(r, "Box", 0, 0)
    read(r, "Box", 0, [1])
    ask(r)
    shows(r, "Box", 0, 3)
    r.action()
    r.close_panel()


def step_plant(r):
    r.note("the plant: yes clears the leaves; with the shovel, yes digs it")
    r.walk_to((r.pos[0], LANE), (x_of("Plant"), LANE), (x_of("Plant"), UP))
    r.open_panel(after=0.5)
    r.action(after=0.1)
    shows(r, "Plant", 0, 0)
    read(r, "Plant", 0, [1])
    ask(r)
    shows(r, "Plant", 1, 3)
    r.action()
    r.action(after=0.1)  # the cleared plant's text
    shows(r, "Plant", 1, 0)
    read(r, "Plant", 1, [1])
    ask(r)
    shows(r, "Plant", 2, 3)
    read(r, "Plant", 2, [4])
    r.shot("plant_dug")
    read(r, "Plant", 2, [5])
    r.action()
    r.close_panel()


def step_trash(r):
    r.note("the bin: its text, then yes at the search, then its text again to the clue")
    trash_x, trash_y = room.AT["Trash"]
    r.walk_to((r.pos[0], LANE), (trash_x, LANE), (trash_x, trash_y + 0.4))
    r.open_panel(after=0.5)
    r.action(after=0.1)
    shows(r, "Trash", 0, 0)
    read(r, "Trash", 0, [1])
    r.action()
    touch_spot_of(r, "Trash", 1)
    shows(r, "Trash", 1, 0)
    ask(r)
    shows(r, "Trash", 1, 1)
    read(r, "Trash", 1, [2])
    r.action()
    touch_spot_of(r, "Trash", 0)
    shows(r, "Trash", 0, 2)
    read(r, "Trash", 0, [3, 4])
    r.shot("trash_clue")
    r.action()
    r.close_panel()


# Where the child stands in front of the guest table, well inside its trigger.
TABLE_FRONT = -3.7
STAR = [3, 5, 6, 4, 7, 3]  # the 2nd, 27th, 15th, 12th, 24th, and the 2nd again


def step_calendar(r):
    r.note("the guest table's calendar: the five circled days joined in one stroke, a star")
    r.walk_to((7.6, r.pos[1]), (7.6, -5.6), (x_of("GuestTable"), -5.6), (x_of("GuestTable"), TABLE_FRONT))
    r.wait(0.3)
    r.open_panel(after=0.5)
    r.shot("guest_table")
    r.to_spot(*room.CALENDAR_AT, after=0.8)  # the calendar's change spot
    for i, k in enumerate(STAR):
        r.to_spot(*room.DATES[k], after=0.1)
        shows(r, "GuestTable", k, 0)
        if i == 0:
            r.shot("calendar_days")  # the circled days, no stroke yet
        r.action(after=0.1)
        shows(r, "GuestTable", k, 0)
    r.shot("calendar_star")
    r.to_spot(*room.CALENDAR_HEAD, after=0.1)
    shows(r, "GuestTable", 2, 1)
    read(r, "GuestTable", 2, [2])
    r.shot("calendar_code")
    r.action()
    r.close_panel()


def step_diary(r):
    r.note("the diary: its lock opens the pad; the month and the homecoming day")
    r.open_panel(after=0.5)
    r.to_spot(*room.DIARY_AT, after=0.8)  # the diary's change spot, which stays the current spot in the diary
    r.action(after=0.1)
    shows(r, "GuestTable", 0, 0)
    r.action(after=0.8)  # the pad
    r.shot("diary_pad")
    r.pad_shown()
    r.type_code(room.DIARY_CODE)
    r.touch_spot(*room.DIARY_PAGES)
    shows(r, "GuestTable", 1, 0)
    read(r, "GuestTable", 1, range(1, 14))
    r.shot("diary_last_page")
    r.action()
    r.close_panel()


def step_ship_and_flower(r):
    r.note("the ship seen; the vase's note read, its water poured into the ship; the key from the ship")
    r.walk_to((AROUND, r.pos[1]), (AROUND, LANE), (x_of("Ship"), LANE), (x_of("Ship"), UP))
    r.open_panel(after=0.5)
    touch_spot_of(r, "Ship", 0)
    shows(r, "Ship", 0, 0)
    read(r, "Ship", 0, [1])
    r.action()
    r.close_panel()
    r.walk_to((x_of("Ship"), LANE), (x_of("Flower"), LANE), (x_of("Flower"), UP))
    r.open_panel(after=0.5)
    r.action(after=0.1)
    shows(r, "Flower", 0, 0)
    read(r, "Flower", 0, [1])
    ask(r)
    shows(r, "Flower", 0, 2)
    r.action()
    r.action(after=0.1)  # now the note
    shows(r, "Flower", 1, 0)
    read(r, "Flower", 1, [1, 2])
    r.action()
    r.close_panel()
    r.walk_to((x_of("Flower"), LANE), (x_of("Ship"), LANE), (x_of("Ship"), UP))
    r.open_panel(after=0.5)
    touch_spot_of(r, "Ship", 0)
    shows(r, "Ship", 0, 0)
    read(r, "Ship", 0, [1, 2])
    r.shot("ship_key")
    read(r, "Ship", 0, [3])
    r.action()
    r.close_panel()


def step_lock(r, first_panel=True):
    """`first_panel` no longer matters: a picture opens with its text
    unprinted, and the lock's one spot (current from the panel before, or the
    one under the resting hand) is what the button prints."""
    r.note("the lock: the stopped clock's time on the pad, then its text until the door creaks open")
    lock = trigger_x("Lock", room.LOCK_TRIGGER)
    r.walk_to((r.pos[0], LANE), (lock, LANE), (lock, UP))
    r.open_panel(after=0.5)
    r.action(after=0.1)  # the button prints the lock's text
    shows(r, "Lock", 0, 0)
    read(r, "Lock", 0, [1])
    r.action(after=0.8)  # the pad
    r.shot("lock_pad")
    r.type_code(room.LOCK_NUMBER)
    r.action(after=0.1)  # the spot is still the current one: the button prints the open lock's text
    shows(r, "Lock", 1, 0)
    read(r, "Lock", 1, [1, 2, 3])
    r.shot("lock_open")
    read(r, "Lock", 1, [4])
    r.action()
    r.close_panel()


def step_door(r):
    r.note("into the door: it asks, yes goes upstairs")
    door = trigger_x("Door", room.DOOR_TRIGGER)
    r.walk_to((r.pos[0], LANE), (door, LANE), (door, UP))
    r.wait(0.5)
    shows(r, "Door", 0, 0)
    r.shot("door")
    ask(r)
    r.wait(2.5)
    r.shot("upstairs")


def step_drawer(r):
    r.note("the chest of drawers: the ship's little key opens the stuck bottom drawer")
    x, y = room.AT["Drawer"]
    below = y - 0.45  # the row below the chest's foot
    r.walk_to((r.pos[0], below), (x - 0.4, below))  # down from the ship, then right into the chest
    r.open_panel(after=0.5)
    touch_spot_of(r, "Drawer", 1)
    shows(r, "Drawer", 1, 0)
    read(r, "Drawer", 1, [1, 2, 3])
    ask(r)
    shows(r, "Drawer", 1, 4)
    r.shot("drawer_open")
    read(r, "Drawer", 1, [5, 6, 7])
    r.action()
    r.close_panel()
    r.walk_to((x - 1.4, below))  # out from under the chest, so the way up to the lane is free


STEPS = [step_cabinet_and_craw, step_cloth, step_bear_and_box, step_shovel, step_plant, step_trash, step_calendar,
         step_diary, step_ship_and_flower, step_drawer, step_lock, step_door]

# What each step has done once it is over, as the saves of the pause after it
# hold it: the progress of the objects it works on. The walkthrough tests
# check it at every pause ("# check" lines), so a walk that drifts (a press
# that lands while the child still walks, a spot missed) fails at the step
# where it drifts, not at the end.
DONE = {
    "step_cabinet_and_craw": {"Cabinet": 1, "Craw": 2},
    "step_cloth": {"Cloth": 2},
    "step_bear_and_box": {"Cabinet": 3},
    "step_shovel": {"Box": 2},
    "step_plant": {"Plant": 2},
    "step_trash": {"Trash": 2},
    "step_calendar": {"GuestTable": 1},
    "step_diary": {"GuestTable": 3, "Paper": 1},
    "step_ship_and_flower": {"Ship": 3, "Flower": 2},
    "step_drawer": {"Drawer": 1},
    "step_lock": {"Lock": 1, "Door": 1},
}
KEYS = {name: key for key, (name, _) in enumerate(room.OBJECTS)}


def checked_pause(r, step):
    """A pause after a step, with what the steps so far must have done."""
    name = step if isinstance(step, str) else step.__name__
    r.checked_pause(name, DONE.get(name), keys=KEYS)


def walkthrough(upto=None):
    r = Replay()
    start(r)
    for step in STEPS[:upto]:
        step(r)
        checked_pause(r, step)
    r.wait(1)
    r.quit()
    return r


def look_at_cabinet(r, name):
    """Stands at the cabinet, takes the room and then the cabinet's panel."""
    back_wall(r, x_of("Cabinet"))
    r.wait(1.5)
    r.shot("room_" + name, delay=0)
    r.open_panel(after=1.0)
    r.shot("cabinet_" + name, delay=0)
    r.close_panel()


HALF = 9  # the steps before the quit: up to the key from the ship; the drawer after the restart


def look_at_calendar(r, name):
    """At the guest table, the calendar's view: the star as it was left."""
    x, table = r.pos[0], x_of("GuestTable")
    r.walk_to((x, LANE), (x, -5.6), (table, -5.6), (table, TABLE_FRONT))
    r.wait(0.3)
    r.open_panel(after=0.5)
    r.to_spot(*room.CALENDAR_AT, after=0.8)  # the calendar's change spot
    r.shot("calendar_" + name, delay=0)
    r.close_panel()
    r.walk_to((table, -5.6), (AROUND, -5.6), (AROUND, LANE))


def until_quit():
    """The first half, a look at the cabinet and the calendar, and the game
    closed (it saves as it quits)."""
    r = Replay()
    start(r)
    for step in STEPS[:HALF]:
        step(r)
        checked_pause(r, step)
    look_at_cabinet(r, "before")
    checked_pause(r, "look_at_cabinet_before")
    look_at_calendar(r, "before")
    checked_pause(r, "look_at_calendar_before")
    r.wait(0.5)
    r.quit()
    return r


def after_restart():
    """The game started again: the same look at the cabinet, then the rest
    up to the door standing open (the first walkthrough goes through it)."""
    r = Replay()
    for step in STEPS[:HALF]:  # what the game saved as it closed
        r.progress.update(("%d=" % KEYS[n], v) for n, v in DONE.get(step.__name__, {}).items())
    start(r)
    look_at_cabinet(r, "after")
    checked_pause(r, "look_at_cabinet_after")
    look_at_calendar(r, "after")
    checked_pause(r, "look_at_calendar_after")
    for step in STEPS[HALF:-1]:
        step(r)
        checked_pause(r, step)
    r.wait(1)
    r.quit()
    return r


picture = picture_point

PAD = "OverlayCanvas/PasswordUI/Pad/"


def pad_ways_out():
    """The diary's pad by touch alone, and every way out of it: the pad's
    cancel key, a tap beside it, the back key; a wrong code; the right one;
    then the back key closes the picture and opens the menu."""
    r = Replay()
    start(r)
    r.note("to the guest table, its picture opened with the action button")
    table = x_of("GuestTable")
    r.walk_to((r.pos[0], -5.6), (table, -5.6), (table, -4.0))
    r.open_panel(after=0.8)
    r.tap(*picture(*room.DIARY_AT), note="the diary, by a tap", after=0.8)

    def to_pad(name):
        r.tap(*picture(*room.DIARY_PAGES), note="a tap on the lock: its sentence", after=0.6)
        r.tap(*picture(*room.DIARY_PAGES), note="a tap again: the pad", after=0.8)
        r.shot(name, delay=0)
        r.wait(0.2)

    to_pad("pad_up")
    r.ui(PAD + "Key7", after=0.2)
    r.ui(PAD + "Cancel", after=0.6)
    r.shot("pad_cancelled", delay=0)
    r.wait(0.2)
    to_pad("pad_again")
    r.tap(60, 660, note="a tap beside the pad", after=0.6)
    r.shot("pad_beside", delay=0)
    r.wait(0.2)
    to_pad("pad_third")
    r.key("Escape", after=0.6)
    r.shot("pad_back", delay=0)
    r.wait(0.2)
    to_pad("pad_fourth")
    r.note("a wrong code, then the right one")
    r.type_code("999")
    r.shot("pad_wrong", delay=0)
    r.wait(0.2)
    r.type_code(room.DIARY_CODE)
    r.shot("diary_open", delay=0.3)
    r.wait(0.5)
    r.note("the back key: the diary's text (it starts with the right code), the picture, then the menu opens and closes")
    r.key("Escape", after=0.6)
    r.key("Escape", after=0.6)
    r.shot("room_again", delay=0)
    r.wait(0.2)
    r.key("Escape", after=0.6)
    r.shot("menu", delay=0)
    r.wait(0.2)
    r.key("Escape", after=0.6)
    r.wait(0.5)
    r.quit()
    return r


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=str(root / "tests/fixtures/replays"))
    ap.add_argument("--upto", type=int, help="only the first N steps (while making a step)")
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    for name, r in (("episode1_walk.txt", walkthrough(args.upto)), ("episode1_quit.txt", until_quit()),
                    ("episode1_restart.txt", after_restart()), ("episode1_pad.txt", pad_ways_out())):
        r.write_walk(out / name, ["# The guest room walked through by a player, written by scripts/make_episode1_walks.py."])


if __name__ == "__main__":
    main()
