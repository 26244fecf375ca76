#!/usr/bin/env python3
"""Plays the guest room headless once per language and takes a picture of
every sentence the walkthrough reads there (each panel as it opens, each
sentence once it is whole, each question), then of what the walkthrough
leaves out: the tool box, the sheet and the paper opened again once they are
done, the side table with its frame and its paper, the photos, the marks on
the wall, the stain, the chest of drawers, and the diary with every entry of
the guest room opened. For looking at the words and the pictures by eye, in
every language, after a change:

    python3 scripts/shoot_episode1.py --game build/debug/darkrooms --out /tmp/shots ko ja es

writes /tmp/shots/<language>/NNN_<what>.png and the run's log beside them.
The walk is scripts/make_episode1_walks.py's, on the room's positions in
scripts/rooms/episode1.py.
"""
import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import make_episode1_walks as walks  # noqa: E402
from rooms import episode1 as room  # noqa: E402
from rooms.replay import Replay  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
LOCALES = {"ko": "ko_KR", "en": "en_GB", "ja": "ja_JP", "zh": "zh_CN", "es": "es_ES"}


class Shots(Replay):
    """The walkthrough's replay, naming a picture after every sentence it
    waits for and every panel it opens, in the order they are taken."""

    def __init__(self):
        super().__init__()
        self.n = 0
        self.stage = "start"

    def shot(self, name, delay=0.3):
        self.n += 1
        return super().shot("%03d_%s_%s" % (self.n, self.stage, name), delay)

    def open_panel(self, cursor=(640, 360), after=1.0):
        super().open_panel(cursor, after)
        return self.shot("panel", delay=-0.05)

    def yes(self, after=1.25):
        self.ui("EventCanvas/EventPanel/Question/Yes", after=0.0)
        self.shot("question", delay=-0.1)
        self.t += after
        return self


_shows = walks.shows


def shows(r, obj, t, s):
    """The walkthrough's wait for a sentence, and a picture of it whole."""
    _shows(r, obj, t, s)
    r.shot("%s_%d_%d" % (obj, t, s), delay=-0.05)


walks.shows = shows


def read_again(r, obj, t, sentences):
    for s in sentences:
        r.action(after=0.1)
        shows(r, obj, t, s)


def look(r, name, to, spots=(), sentences=(1,), close=True):
    """Walks to `to` (a list of points), opens the panel, and reads the text of
    each (picture point, text) in `spots`; with none, the current one."""
    r.walk_to(*to)
    r.open_panel(after=0.6)
    if not spots:
        r.action(after=0.1)
        shows(r, name, 0, 0)
        read_again(r, name, 0, sentences)
        r.action()
    for (px, py), t, n in spots:
        walks.touch(r, px, py)
        shows(r, name, t, 0)
        read_again(r, name, t, range(1, n))
        r.action()
    if close:
        r.close_panel()


def after_the_walk(r):
    """What is left: things opened again once done, and the things the walk
    never opens."""
    lane = walks.LANE
    r.stage = "done"
    r.note("the tool box without its shovel, the sheet without its scissors, the paper whole")
    look(r, "Box", [(r.pos[0], lane), (walks.room.BOX_AT[0], lane), (walks.room.BOX_AT[0], walks.room.BOX_AT[1] + 0.4)], sentences=())
    look(r, "Cloth", [(-3.3, lane), (-3.3, walks.UP)], spots=[((80, 40), 1, 2)])
    look(r, "Paper", [(-3.3, lane), (-5.4, lane), (-5.4, -2.0)], sentences=range(1, 8))
    r.stage = "more"
    r.note("the side table: its frame and its paper; the photos; the marks; the stain; the drawers")
    look(r, "Table", [(-5.4, lane), (4.2, lane), (4.2, walks.UP)],
         spots=[((80, 40), 0, 2), ((104, 52), 1, 3), ((60, 56), 2, 4)])
    look(r, "Photo", [(4.2, lane), (2.3, lane), (2.3, walks.UP)],
         spots=[((70, 45), 0, 2), ((120, 20), 1, 1)], close=False)
    r.ui("EventCanvas/EventPanel/Right", after=0.5)
    walks.touch(r, 80, 45)
    shows(r, "Photo", 2, 0)
    read_again(r, "Photo", 2, [1])
    r.action()
    r.close_panel()
    look(r, "Notice", [(2.3, lane), (-8.6, lane), (-8.6, walks.UP)], sentences=(1, 2))
    look(r, "Blood", [(-8.6, lane), (2.6, lane), (2.6, -4.3)], spots=[((80, 60), 0, 2)])
    look(r, "Drawer", [(2.6, -5.6), (8.4, -5.6), (8.4, -3.1)], spots=[((80, 40), 0, 2), ((80, 70), 1, 2)])
    r.stage = "diary"
    r.note("the diary: every entry of the guest room")
    r.ui("GameCanvas/UpUtill/DiaryButton")
    r.shot("diary")
    # The entries the walk has found by now (an entry not found opens no explanation).
    for i in (0, 1, 2, 3, 4, 8, 9, 10, 12, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31):
        r.ui("GameCanvas/DiaryUI/Page/Entry%d" % i)
        r.shot("entry_%02d" % i)
        r.ui("GameCanvas/DiaryUI/Explain/Panel/Close")
    r.ui("GameCanvas/DiaryUI/Page/Close")


def play():
    r = Shots()
    walks.start(r)
    for step in walks.STEPS[:-1]:
        r.stage = step.__name__[5:]
        step(r)
        r.shot("room", delay=0.1)
        r.pause()
    after_the_walk(r)
    r.shot("room", delay=0.1)
    r.stage = "door"
    walks.step_door(r)
    r.wait(1)
    r.quit()
    return r


def seal(data, name, text):
    """A save file as the game writes it (tests/e2e/savefiles.bash)."""
    subprocess.run(["bash", "-c", 'source "$0/tests/e2e/savefiles.bash"; seal "$1" "$2"', str(ROOT), name, text],
                   check=True, env={"PATH": "/usr/bin:/bin", "src": str(ROOT), "data": str(data)})


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", required=True, help="the darkrooms binary")
    ap.add_argument("--out", required=True, help="the folder the pictures go to")
    ap.add_argument("languages", nargs="*", default=["ko", "ja", "es"], choices=sorted(LOCALES))
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    status = 0
    r = play()
    for lang in args.languages:
        with tempfile.TemporaryDirectory() as tmp:
            tmp = pathlib.Path(tmp)
            data = tmp / "data"
            seal(data, "TutoData.json", '{"Items":[{"MyKey":1,"isClear":true}]}')
            (data / "Preferences.json").write_text('{"textSpeed":3,"fullScreen":false}')
            replay = tmp / "episode1.txt"
            replay.write_text(r.text(), encoding="utf-8")
            folder = out / lang
            if folder.exists():
                shutil.rmtree(folder)
            folder.mkdir(parents=True)
            cmd = [args.game, "--headless", "--draw", "shots", "--assets", str(ROOT / "assets"), "--data-dir",
                   str(data), "--replay", str(replay), "--log", str(folder / "log.txt")]
            for t, shot in r.shots:
                cmd += ["--screenshot", "%.3f:%s" % (t, folder / (shot + ".png"))]
            env = {"PATH": "/usr/bin:/bin", "LANGUAGE": LOCALES[lang], "HOME": str(tmp)}
            done = subprocess.run(cmd, env=env, capture_output=True, text=True)
            errors = [ln for ln in (folder / "log.txt").read_text(encoding="utf-8").splitlines()
                      if ln.startswith("error")]
            print("%s: exit %d, %d pictures%s" % (lang, done.returncode, len(r.shots),
                                                 ", errors in the log" if errors else ""))
            if done.returncode or errors:
                status = 1
                sys.stdout.write(done.stdout + done.stderr + "\n".join(errors) + "\n")
    return status


if __name__ == "__main__":
    sys.exit(main())
