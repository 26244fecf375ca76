#!/usr/bin/env python3
"""Writes assets/resources/Text/Korean.csv, the language manager's text
table, from the translators' Korean files: one row per text of every
object of both rooms, in the rooms' key order, with the words the game
shows (its sentences one after another). The table is committed; after a
change of the Korean texts or of a room's objects run

    python3 scripts/make_text_table.py

to write it again (scripts/make_episode1.py and make_episode2.py also
write it with their scenes; `--out FILE` writes elsewhere;
tests/e2e/text_table.sh checks that the committed table is what this
writes)."""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # no caches beside the sources
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from rooms import episode1, episode2  # noqa: E402
from rooms.texts import TextError, TextGroup  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "assets/resources/Text/Korean.csv"


def field(text):
    """A quoted field the game's reader gives back as it stands: it strips
    quotes at both ends and drops backslashes, so neither may be inside."""
    text = text.replace("$", " ").replace('"', "\u201d").replace("\\", "")
    return '"%s"' % text


def rows():
    out = []
    for prefix, room, objects in (("Ep1_", episode1, episode1.OBJECTS), ("Ep2_", episode2, episode2.ORDER)):
        words = TextGroup(room.TEXT_GROUP)
        for name, _ in objects:
            for t in range(words.entries(name)):
                out.append((prefix + name, t, " ".join(words.sentences(name, t, "ko"))))
    return out


def table():
    lines = ["Index,MyType,TextNum,Text"]
    lines += ["%d,%s,%d,%s" % (i, kind, t, field(text)) for i, (kind, t, text) in enumerate(rows())]
    return "\n".join(lines) + "\n"


def write_beside_scene(argv):
    """The room generators write the table too when they write the committed
    scene (the scenes carry the same texts), so the two never drift apart."""
    if not any(a.startswith("--out") for a in argv[1:]):
        TABLE.write_text(table(), encoding="utf-8")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=str(TABLE))
    args = ap.parse_args()
    try:
        text = table()
    except TextError as e:
        sys.exit("make_text_table: %s" % e)
    pathlib.Path(args.out).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
