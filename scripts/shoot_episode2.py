#!/usr/bin/env python3
"""Plays the upstairs room headless once per language and takes a picture of
every panel in each of its states and of every sentence a player can read
there: the arrival text, every object's texts (the questions too, both
answers where they differ), the light's blinking, the lamps, the diary's
upstairs entries, the door down and the closing text. For looking at the
words and the pictures by eye, in every language, after a change:

    python3 scripts/shoot_episode2.py --game build/debug/darkrooms --out /tmp/shots ko zh es

writes /tmp/shots/<language>/<run>/NNN_<what>.png and the run's log beside them.
The walks are those of scripts/make_episode2_walks.py, on the room's
positions in scripts/rooms/episode2.py; the runs share one save folder per
language, each starting from what the one before left.
"""
import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import make_episode2_walks as walks  # noqa: E402
from make_episode2_walks import AT_WALL, go, go_wall  # noqa: E402
from rooms import episode2 as room  # noqa: E402
from rooms.walk import Walk  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Where the child stands to read what stands on the floor: a little further
# in front of its solid foot than the walkthroughs stand, so that a frame's
# rounding of a walk never leaves the child's top edge against the foot.
TABLE, CANDLE, DOLLHOUSE, FROG, FLOWER = (3.4, -3.55), (-2.5, -4.35), (-4.5, -4.75), (-6.2, -4.95), (2.3, -4.95)
LOCALES = {"ko": "ko_KR", "en": "en_GB", "ja": "ja_JP", "zh": "zh_CN", "es": "es_ES"}


class Shots:
    """A walk that names its pictures in the order they are taken."""

    def __init__(self, title):
        self.r = Walk(title, start=room.SPAWN).enter("Episode2")
        self.n = 0

    def shot(self, what, delay=0.0):
        self.n += 1
        self.r.shot("%03d_%s" % (self.n, what), delay)

    def read(self, what, *steps, started=False):
        """Like Walk.read, with a picture of each sentence once it is whole and
        of each question as it is asked. Steps: "s" a sentence, "y"/"n" the
        question and its answer ("y": the sentence after it too), "end"."""
        r = self.r
        k = 0
        for i, step in enumerate(steps):
            if step == "s":
                if not (i == 0 and started):
                    r.press("Space")
                r.press("Space")
                self.shot("%s_%d" % (what, k))
                k += 1
            elif step in ("y", "n"):
                r.press("Space", 0.3)
                self.shot("%s_%d_question" % (what, k))
                r.press(step.upper(), 1.25)
                if step == "y":
                    r.press("Space")
                    self.shot("%s_%d_yes" % (what, k))
                    k += 1
            elif step == "end":
                r.press("Space", 0.3)
            else:
                raise ValueError(step)

    def open(self, what):
        self.r.open()
        self.shot(what + "_panel")

    def spot(self, name, i, first="y"):
        walks.spot(self.r, name, i, first)

    def away(self):
        """The cursor off every spot (the lower left of the picture), so that
        the next spot it touches starts its text again."""
        self.r.spot(-62, -38, "x")


def arrival_candle(s):
    """The arrival text, then the candle with nothing to light it."""
    r = s.r
    r.wait(1.9)
    for i in range(3):
        r.press("Space", 0.2)
        s.shot("arrival_%d" % i)
        r.press("Space", 0.3)
    go(r, *CANDLE, via=-3.2)
    s.open("candle_unlit")
    s.read("candle_t0", "s", "s", "s", "end")
    r.close()


def dollhouse_shut(s):
    """The dollhouse before the lamps have opened its piano. (Its foot stops
    the child short of where the walk says: nothing is walked to after it.)"""
    r = s.r
    go(r, *DOLLHOUSE, via=-3.2)
    s.open("dollhouse")
    s.read("dollhouse_t0", "s", "s", "s", "end")
    r.close()


def closet_bed(s):
    """The wardrobe while it is locked, the bed before its time."""
    r = s.r
    go_wall(r, 5.0)
    s.open("closet")
    s.read("closet_t0", "s", "s", "end")
    s.spot("Closet", 1)
    s.read("closet_locked", "s", "end", started=True)
    r.close()
    go(r, 0, -1.9)
    s.open("bed")
    s.read("bed_t0", "s", "s", "s", "end")
    r.close()


def first_visit(s):
    """The book and the drawers, the light, the matches."""
    r = s.r
    r.note("the bookshelf: the picture book, the stuck drawer, the little drawer")
    r.walk(y=walks.LANE_WALL)
    r.walk(x=-3.8)
    r.walk(y=AT_WALL)
    s.open("bookshelf")
    s.spot("Bookshelf", 0)
    s.read("book", "s", "s", "s", "s", "end", started=True)
    s.spot("Bookshelf", 2)
    s.read("stuck_drawer", "s", "end", started=True)
    s.spot("Bookshelf", 1)
    s.read("drawer", "s", "y", "s", "s", "end", started=True)
    s.away()
    s.spot("Bookshelf", 1)
    s.read("drawer_again", "s", "end")  # the action button reads it again
    r.close()

    r.note("the ceiling light: the hair tie lengthens its cord, the light blinks")
    r.walk(y=walks.LANE_WALL)
    go_wall(r, 2.75)
    s.open("light")
    s.read("light_t0", "s", "s", "y", "s", "s", "s", "s", "s", "end")
    r.close()

    r.note("the tea table: the tea set, then the matches")
    go(r, *TABLE, via=4.6)
    s.open("table")
    s.read("table_t0", "s", "s", "end")
    s.spot("Table", 2, first="x")
    s.read("match", "s", "s", "y", "end", started=True)
    s.shot("table_match_taken")
    r.close()
    r.pause()


def items(s):
    """On the restored room: the candle lit, the lamps, the dollhouse's
    piano and key (last: see dollhouse_shut)."""
    r = s.r
    r.note("the candle, lit with the matches")
    go(r, *CANDLE, via=-3.2)
    s.open("candle")
    s.read("candle_light", "s", "s", "y", "end")
    r.close()
    s.shot("candle_lit_room")
    s.open("candle_lit")
    s.read("candle_t1", "s", "s", "s", "s", "end")
    r.close()

    r.note("the lamps in the book's order: left, right, left")
    for i, x in enumerate((-1.9, 1.9, -1.9)):
        go(r, x, -1.25)
        r.press("Space", 0.3)
        s.shot("lamps_%d" % i)

    r.note("the dollhouse: its piano is open; the key inside")
    go(r, *DOLLHOUSE, via=-3.2)
    r.open()
    s.shot("dollhouse_piano", delay=0.1)
    s.read("dollhouse_open_t0", "s", "s", "s", "end")
    s.spot("Dollhouse", 1)
    s.read("dollhouse_inside", "s", "s", "s", "end", started=True)
    s.shot("dollhouse_key_taken")
    r.close()
    r.pause()


def rest(s):
    """The wardrobe, the frog bin, the cabinet, the mirror, the violin, the
    small things, then the item bar and the diary's upstairs entries."""
    r = s.r
    r.note("the wardrobe, opened with the little key: the drawing")
    go_wall(r, 5.0)
    s.open("closet_with_key")
    s.spot("Closet", 1)
    s.read("closet_unlock", "s", "s", "s", "s", "end", started=True)
    s.away()
    s.spot("Closet", 1)
    s.read("closet_again", "s", "s", "end")
    r.close()
    s.shot("closet_open_room")

    r.note("the frog bin: left ear, right ear, and what is inside")
    go(r, *FROG, via=-3.2)
    s.open("frog")
    s.read("frog_t0", "s", "s", "end")
    s.spot("FrogTrash", 1)
    s.read("frog_left", "s", "s", "end", started=True)
    s.spot("FrogTrash", 2, first="x")
    s.read("frog_right", "s", "s", "end", started=True)
    s.spot("FrogTrash", 3)
    s.read("frog_inside", "s", "s", "s", "s", "end", started=True)
    r.close()

    r.note("the glass cabinet and its shadow, twice")
    go_wall(r, -2.7)
    s.open("library")
    s.read("library_t0", "s", "s", "s", "end")
    s.read("library_t1", "s", "s", "s", "end")
    r.close()

    r.note("the mirror, seven visits")
    go_wall(r, 3.75)
    for visit in range(7):
        if visit:
            r.walk(y=AT_WALL)
        r.open()
        s.read("mirror_%d" % visit, "s", "end")
        r.close()
        r.walk(y=-0.55)

    r.note("the violin: no, then yes")
    r.walk(x=6.35)
    r.walk(y=AT_WALL)
    s.open("violin")
    s.read("violin_no", "s", "s", "n")
    r.close()
    r.open()
    s.read("violin_yes", "s", "s", "y", "s", "end")
    r.close()

    r.note("the tray, the flowers, the slippers, the shoes: two readings each")
    for name, (x, y, via) in (("tea", (5.6, -4.6, 6.4)), ("flower", (*FLOWER, 1.6)), ("slipper", (0, -3.1, None)),
                              ("shoes", (-4.85, AT_WALL, None))):
        go(r, x, y, via)
        s.open(name)
        s.read(name + "_t0", "s", "s", "end")
        s.read(name + "_t1", "s", "end")
        r.close()

    r.note("the item bar and the diary's upstairs entries")
    r.ui("GameCanvas/UpUtill/ItemButton")
    s.shot("items")
    r.ui("GameCanvas/UpUtill/ItemButton")
    r.ui("GameCanvas/UpUtill/DiaryButton")
    s.shot("diary")
    for i in range(33, 56):
        if i == 49:  # the red dress: nothing upstairs records it
            continue
        r.ui("GameCanvas/DiaryUI/Page/Entry%d" % i)
        s.shot("diary_%d" % i)
        r.ui("GameCanvas/DiaryUI/Explain/Panel/Close")
    r.ui("GameCanvas/DiaryUI/Page/Close")
    r.pause()


def door(s):
    """The table after a load, then the door down: it opens as the child
    walks into it; no, then yes.
    (The child stops where the door's panel opens, at the edge of its
    trigger, so nothing is walked to after it.)"""
    r = s.r
    r.note("the tea table after a load: the matches are gone")
    go(r, *TABLE, via=4.6)
    s.open("table_loaded")
    s.spot("Table", 2, first="x")
    s.read("match_gone", "s", "end", started=True)
    r.close()

    go_wall(r, room.LAYOUT["Door"][1][0])
    s.shot("door_0", delay=0.8)
    r.wait(0.8)
    r.press("Space")
    r.press("Space", 0.3)
    s.shot("door_question")
    r.press("N", 1.25)
    s.shot("door_no")
    r.close()
    r.walk(y=-0.8)
    r.walk(y=AT_WALL)
    r.wait(0.8)
    r.press("Space")
    r.press("Space", 0.3)
    r.press("Y", 0.3)
    s.shot("door_yes", delay=0.9)
    s.shot("door_yes_later", delay=1.6)
    r.wait(3.5)


def ending(s):
    """The tea table's long text, the bed's last text, the closing text."""
    r = s.r
    go(r, *TABLE, via=4.6)
    r.open()
    s.spot("Table", 1, first="x")
    s.read("table_long", *(["s"] * 8), "end", started=True)
    r.close()
    go(r, 0, -1.9)
    s.open("bed_last")
    s.read("bed_t1", "s", "s", "s", "s")
    r.press("Space", 1.0)
    for i in range(5):
        r.press("Space", 0.2)
        s.shot("closing_%d" % i)
        r.press("Space", 0.3)


RUNS = [("1_arrival_candle", arrival_candle), ("2_dollhouse", dollhouse_shut), ("3_closet_bed", closet_bed),
        ("4_first_visit", first_visit), ("5_items", items), ("6_rest", rest), ("7_door", door), ("8_ending", ending)]


def seal(data, name, text):
    """A save file as the game writes it (tests/e2e/savefiles.bash)."""
    subprocess.run(["bash", "-c", 'source "$0/tests/e2e/savefiles.bash"; seal "$1" "$2"', str(ROOT), name, text],
                   check=True, env={"PATH": "/usr/bin:/bin", "src": str(ROOT), "data": str(data)})


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--game", required=True, help="the darkrooms binary")
    ap.add_argument("--out", required=True, help="the folder the pictures go to")
    ap.add_argument("languages", nargs="*", default=["ko", "zh", "es"], choices=sorted(LOCALES))
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    status = 0
    for lang in args.languages:
        with tempfile.TemporaryDirectory() as tmp:
            tmp = pathlib.Path(tmp)
            data = tmp / "data"
            seal(data, "TutoData.json", '{"Items":[{"MyKey":1,"isClear":true}]}')
            for name, play in RUNS:
                s = Shots("Episode 2 in pictures, %s: %s" % (lang, name))
                play(s)
                s.r.wait(1.0)
                s.r.quit()
                replay = tmp / (name + ".txt")
                replay.write_text(s.r.text(), encoding="utf-8")
                folder = out / lang / name
                if folder.exists():
                    shutil.rmtree(folder)
                folder.mkdir(parents=True)
                run_data = data
                if name == "7_door":  # down the stairs on a copy: the ending plays on from the room
                    run_data = tmp / "door"
                    shutil.copytree(data, run_data)
                cmd = [args.game, "--headless", "--assets", str(ROOT / "assets"), "--data-dir", str(run_data),
                       "--replay", str(replay), "--log", str(folder / "log.txt"), "--scene", "3"]
                for t, shot in s.r.shots:
                    cmd += ["--screenshot", "%.3f:%s" % (t, folder / (shot + ".png"))]
                env = {"PATH": "/usr/bin:/bin", "LANGUAGE": LOCALES[lang], "HOME": str(tmp)}
                done = subprocess.run(cmd, env=env, capture_output=True, text=True)
                errors = [ln for ln in (folder / "log.txt").read_text(encoding="utf-8").splitlines()
                          if ln.startswith("error")]
                print("%s %s: exit %d, %d pictures%s" % (lang, name, done.returncode, len(s.r.shots),
                                                          ", errors in the log" if errors else ""))
                if done.returncode or errors:
                    status = 1
                    sys.stdout.write(done.stdout + done.stderr + "\n".join(errors) + "\n")
    return status


if __name__ == "__main__":
    sys.exit(main())
