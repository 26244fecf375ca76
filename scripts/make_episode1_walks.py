#!/usr/bin/env python3
"""Writes the guest room's walkthrough replays (tests/fixtures/replays/
episode1_walk*.txt) from the steps a player takes, with the stick, the
action button, the cursor, yes and no, the pad's keys: the way through of
docs/episode1-room.md. Each file also names, in "# screenshot T NAME"
lines, the moments the walkthrough tests take pictures.

    python3 scripts/make_episode1_walks.py [--out DIR]
"""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True

from rooms import episode1 as room  # noqa: E402
from rooms.replay import Replay  # noqa: E402
from rooms.texts import TextGroup  # noqa: E402

LANE = -1.2  # the walk along the room, clear of every trigger
UP = -0.3  # standing in the triggers of the things against the back wall


def start(r):
    r.note("the logo, then the title's start: the guest room")
    r.tap(640, 360, after=0.45)
    r.ui("Canvas/TitlePanel/StartButton", after=2.5)
    r.place(*room.SPAWN)


WORDS = TextGroup("Episode1")


def printing(obj, t, s):
    """Seconds sentence s of text t takes to print in Korean (a letter each
    0.05 s), with a moment to spare."""
    return 0.05 * len(WORDS.sentences(obj, t, "ko")[s]) + 1.0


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
    """The cursor off whatever spot it started on, then onto the spot at
    picture point (px, py): the spot's text starts printing."""
    r.to_spot(6, 94, after=0.2)
    r.to_spot(px, py, after=0.1)


def back_wall(r, x):
    """Walks along the lane to x and up into what stands against the wall there."""
    r.walk_to((r.pos[0], LANE), (x, LANE), (x, UP))


def step_cabinet_and_craw(r):
    r.note("the closed cabinet: its text, then closing the panel tells the crowbar")
    back_wall(r, -6.6)
    r.open_panel(after=0.5)
    touch(r, 80, 45)
    shows(r, "Cabinet", 0, 0)
    r.shot("cabinet_closed")
    read(r, "Cabinet", 0, [1, 2])
    r.close_panel()
    r.note("the crowbar: yes, and the cabinet opens when its text ends")
    r.walk_to((r.pos[0], LANE), (-5.0, LANE), (-5.0, UP))
    r.open_panel(after=0.5)
    r.action(after=0.1)  # the panel's first spot is current: the button prints its text
    shows(r, "Craw", 1, 0)
    ask(r)
    shows(r, "Craw", 1, 1)
    r.shot("craw_yes")
    read(r, "Craw", 1, [2])
    r.action()  # the end of the text: the cabinet opens
    r.close_panel()


def walkthrough():
    r = Replay()
    start(r)
    step_cabinet_and_craw(r)
    r.wait(1)
    r.quit()
    return r


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=str(root / "tests/fixtures/replays"))
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    for name, r in (("episode1_walk.txt", walkthrough()),):
        head = ["# The guest room walked through by a player, written by scripts/make_episode1_walks.py."]
        head += ["# screenshot %.2f %s" % s for s in r.shots]
        (out / name).write_text("\n".join(head) + "\n" + r.text(), encoding="utf-8")


if __name__ == "__main__":
    main()
