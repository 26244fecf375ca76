#!/usr/bin/env python3
"""Writes the replay that plays the whole game in one run, a new game to the
ending (tests/fixtures/replays/whole_game.txt), with its screenshot times
(whole_game.shots) and the moments its saves are looked at (whole_game.saves,
inside pauses; both "seconds name" lines): the logo, the title with a
language tapped, the tutorial, the options' text speed, the guest room's
steps in the order of scripts/make_episode1_walks.py (the drawer opened with
the ship's key among them), its door, the arrival
upstairs, the text speed back to normal, every step of
scripts/make_episode2_walks.py in its order, the bed and the closing text. The steps are theirs; the walk only carries the
child from where one step leaves her to where the next begins.

    python3 scripts/make_whole_game_walk.py [--out DIR] [--language N]
"""
import argparse
import math
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import make_episode1_walks as down  # noqa: E402
import make_episode2_walks as up  # noqa: E402
from rooms import episode1 as guest_room  # noqa: E402
from rooms import episode2 as sister_room  # noqa: E402
from rooms.interface import LANGUAGE_NAMES  # noqa: E402
from rooms.parts import CODES  # noqa: E402
from rooms.replay import Replay  # noqa: E402
from rooms.texts import TextGroup  # noqa: E402
from rooms import steps  # noqa: E402
from rooms.walk import Walk  # noqa: E402

# The tutorial of a new game: the fade (3 s) and the scripted walk (5 s) after
# the title's start, then the overlay's text 0, printed at the normal speed
# (0.05 s a letter) until the options make it instant.
TUTORIAL_SECONDS = 8.6
LETTER = 0.05
# The tutorial's scripted walk (TestTutoEvent's legs, in seconds) at the
# child's speed: down into the room's front wall (the feet stop on it), left
# and right again, and up, into the guest table when it is that far: it
# leaves her in front of the table, in its trigger.
TUTORIAL_LEGS = ((1, -1.5), (0, -1.0), (0, 1.0), (1, 1.5))


def tutorial_end():
    at, boxes, speed = list(guest_room.SPAWN), steps.solids("Episode1"), steps.walk_speed()
    for axis, seconds in TUTORIAL_LEGS:
        at = steps.walk_until_solid(at, axis, seconds * speed, boxes)
    return at


# The options' text speeds: the guest room's steps are written for "instant"
# (scripts/make_episode1_walks.py), the upstairs ones for "normal", where a
# press shows a printing sentence whole.
SPEED_NORMAL, SPEED_INSTANT = ("MenuCanvas/MenuPanel/Speed%d" % i for i in (1, 3))


class GameWalk(Walk):
    """A walk through both rooms. The guest room's steps are written with the
    touch controls and take their screenshots a moment after the mark; the
    upstairs steps use the keyboard and take them just before the next input."""

    check_steps = True

    def __init__(self, title):
        super().__init__(title)
        self.downstairs = True
        self.saves = []

    def shot(self, name, delay=None):
        if any(n == name for _, n in self.shots):
            raise ValueError("two screenshots named %r" % name)
        if self.downstairs:
            return Replay.shot(self, name, 0.3 if delay is None else delay)
        return Walk.shot(self, name, 0.0 if delay is None else delay)

    def paused(self, name):
        """A pause (the game writes its six files), the saves copied inside it."""
        self.note("a pause: the six files are written; the test reads them as %s" % name)
        self.saves.append((round(self.t + 0.25, 3), name))
        self.pause()
        return self


def new_game(r, language):
    code = CODES[language]
    r.note("a new game: the logo, the title in %s, its start" % LANGUAGE_NAMES[language])
    r.tap(640, 360, after=0.45)
    r.ui("Canvas/TitlePanel/Languages/Lan%d" % language, after=0.45)
    r.ui("Canvas/TitlePanel/StartButton", after=TUTORIAL_SECONDS)
    r.note("the tutorial's text, each sentence read to its end, then the options: text speed instant")
    for sentence in TextGroup("common").sentences("overlay", 0, code):
        r.wait(math.ceil((LETTER * len(sentence) + 0.6) * 10) / 10)
        r.press("Space", after=0.1)
    r.wait(1.0)
    text_speed(r, SPEED_INSTANT)
    r.enter("Episode1").place(*tutorial_end())
    r.walked()


def text_speed(r, button):
    """The menu opened with P, a text speed tapped, the menu closed."""
    r.press("P", after=0.5)
    r.ui(button, after=0.5)
    r.press("P", after=0.5)


def guest_room_steps(r):
    """Every step of the guest room in its order, the ship's little key
    opening the stuck drawer among them, each followed by a pause whose saves
    hold what it did."""
    down.to_lane(r)
    for step in down.STEPS[:-1]:
        step(r)
        down.checked_pause(r, step)
    r.paused("before_the_door")
    down.step_door(r)


def upstairs(r):
    r.downstairs = False
    r.enter("Episode2").place(*sister_room.SPAWN)
    r.via = None
    r.note("upstairs: the arrival text, still instant: each press moves on")
    r.wait(0.3)
    for _ in range(3):
        r.press("Space", after=0.6)
    r.note("the options: the text speed normal; then the room's steps in their order")
    text_speed(r, SPEED_NORMAL)
    up.first_things(r)
    up.items(r)
    up.the_rest(r)
    r.paused("before_the_bed")
    up.ending(r)


def whole_game(language):
    r = GameWalk("The whole game in one run, a new game to the ending, written by scripts/make_whole_game_walk.py.")
    new_game(r, language)
    guest_room_steps(r)
    upstairs(r)
    r.wait(1.0)
    r.quit()  # the ending quits by itself before this
    return r


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=str(root / "tests/fixtures/replays"))
    ap.add_argument("--language", type=int, default=0, choices=range(len(CODES)),
                    help="the title's language button: %s" % ", ".join(
                        "%d %s" % (i, n) for i, n in enumerate(LANGUAGE_NAMES)))
    ap.add_argument("--name", default="whole_game", help="the files' name (default whole_game)")
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    r = whole_game(args.language)
    (out / (args.name + ".txt")).write_text(r.checks_text() + r.text(), encoding="utf-8")
    (out / (args.name + ".shots")).write_text(r.shots_text(), encoding="utf-8")
    (out / (args.name + ".saves")).write_text("".join("%.3f %s\n" % s for s in r.saves), encoding="utf-8")


if __name__ == "__main__":
    main()
