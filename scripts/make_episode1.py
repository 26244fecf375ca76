#!/usr/bin/env python3
"""Writes assets/scenes/Episode1.json, the guest room downstairs, from
scripts/rooms/episode1.py (the layout, pictures, spots and answers) and the
texts in assets/texts/Episode1 and assets/texts/common.

The scene file is committed; after a change to the room or its texts run
    python3 scripts/make_episode1.py
`--out FILE` writes elsewhere; `--omit` and `--show` make previews.
"""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # no caches beside the sources

from rooms.episode1 import Room  # noqa: E402
from rooms.parts import dumps, shown, without  # noqa: E402
from rooms.texts import TextError  # noqa: E402


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=str(root / "assets/scenes/Episode1.json"))
    ap.add_argument("--omit", nargs="*", default=[], metavar="TYPE[.FIELD]",
                    help="leave out components or fields the game does not know yet (a preview, not for commit)")
    ap.add_argument("--show", nargs="*", default=[], metavar="PATH",
                    help="start these objects shown, to look at a screen's layout (a preview, not for commit)")
    args = ap.parse_args()
    try:
        tree = without(Room().scene(), args.omit)
    except TextError as e:
        sys.exit("make_episode1: %s" % e)
    for path in args.show:
        shown(tree, path)
    pathlib.Path(args.out).write_text(dumps(tree), encoding="utf-8")


if __name__ == "__main__":
    main()
