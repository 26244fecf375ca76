#!/usr/bin/env python3
"""Writes tests/fixtures/replays/hints_episode1.txt: the notebook's hint in the
guest room, asked by the desktop's H and by touch, on top of the room's walk
(scripts/make_episode1_walks.py: its start and its tool box step). H opens
the notebook on the hint before the notebook was ever opened; the hint
button shows the nudge; "Another hint" the direction; asked again,
"Show the answer?", answered no by a tap and by the back key, then yes with
Y; the back key closes the hint, then the notebook; H opens it again on the
hint with what was read; after the shovel is taken the next hint, and the
arrows back to the one before. "# screenshot T NAME" lines name the pictures
tests/walkthrough/hints.sh looks at. Also hints_other_order.txt: the guest
room's steps in another order than its walkthrough's, each followed by a
pause with what the steps so far must have done ("# check" lines), at which
tests/flow/hint_pauses_test.cpp asks the hints.

    python3 scripts/make_hint_walks.py [--out DIR]
"""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import make_episode1_walks as down  # noqa: E402
from rooms.replay import Replay  # noqa: E402

PANEL = "GameCanvas/DiaryUI/Hints/Panel/"


def hints():
    r = Replay()
    down.start(r)
    r.note("H in the room, before the notebook was ever opened: the notebook opens on the hint")
    r.key("H", after=0.5)
    r.shot("key_first", delay=0)
    r.wait(0.2)
    r.key("Escape", after=0.3)
    r.key("Escape", after=0.5)
    r.note("the notebook by touch, and its hint button: the nudge")
    r.ui("GameCanvas/UpUtill/DiaryButton", after=0.5)
    r.ui("GameCanvas/DiaryUI/Page/HintButton", after=0.5)
    r.shot("nudge", delay=0)
    r.wait(0.2)
    r.note("another hint: the direction under it")
    r.ui(PANEL + "More", after=0.5)
    r.shot("direction", delay=0)
    r.wait(0.2)
    r.note("once more: the question first; no keeps the answer hidden")
    r.ui(PANEL + "More", after=0.5)
    r.shot("question", delay=0)
    r.wait(0.2)
    r.ui(PANEL + "Question/No", after=0.5)
    r.shot("said_no", delay=0)
    r.wait(0.2)
    r.ui(PANEL + "More", after=0.5)
    r.note("the back key answers the question no, then closes the hint, then the notebook")
    r.key("Escape", after=0.5)
    r.shot("back_no", delay=0)
    r.wait(0.2)
    r.key("Escape", after=0.5)
    r.shot("page", delay=0)
    r.wait(0.2)
    r.key("Escape", after=0.5)
    r.shot("room", delay=0)
    r.wait(0.2)
    r.note("H opens the notebook on the hint as it was read; H again asks, Y shows the answer")
    r.key("H", after=0.5)
    r.shot("again", delay=0)
    r.wait(0.2)
    r.key("H", after=0.5)
    r.key("Y", after=0.5)
    r.shot("answer", delay=0)
    r.wait(0.2)
    r.key("Escape", after=0.3)
    r.key("Escape", after=0.5)
    down.step_shovel(r)
    r.pause()
    r.note("the shovel taken: the next hint; Q goes back to the tool box's, read again whole, E forward")
    r.key("H", after=0.5)
    r.shot("next_hint", delay=0)
    r.wait(0.2)
    r.key("Q", after=0.5)
    r.shot("read_again", delay=0)
    r.wait(0.2)
    r.key("E", after=0.5)
    r.shot("forward", delay=0)
    r.wait(0.2)
    r.key("Escape", after=0.3)
    r.key("Escape", after=0.5)
    r.wait(0.5)
    r.quit()
    return r


# The guest room's steps in another order: the tool box, the plant, the bin
# and the coffee table first, then the cabinet and the sheet, the ship and
# the drawer, the lock last.
OTHER_ORDER = [down.step_shovel, down.step_plant, down.step_trash, down.step_calendar, down.step_diary, "around",
               down.step_cabinet_and_craw, down.step_cloth, down.step_bear_and_box, down.step_ship_and_flower,
               down.step_drawer, down.step_lock]


def other_order():
    r = Replay()
    down.start(r)
    for step in OTHER_ORDER:
        if step == "around":
            r.note("round the coffee table, back to the walk along the room")
            r.walk_to((down.AROUND, r.pos[1]), (down.AROUND, down.LANE))
            continue
        step(r)
        down.checked_pause(r, step)
    r.wait(1)
    r.quit()
    return r


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=str(root / "tests/fixtures/replays"))
    args = ap.parse_args()
    for name, r in (("hints_episode1.txt", hints()), ("hints_other_order.txt", other_order())):
        r.write_walk(pathlib.Path(args.out) / name, ["# Written by scripts/make_hint_walks.py."])


if __name__ == "__main__":
    main()
