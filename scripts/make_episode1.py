#!/usr/bin/env python3
"""Writes assets/scenes/Episode1.json, the guest room downstairs, from
scripts/rooms/episode1.py (the layout, pictures, spots and answers) and the
texts in assets/texts/Episode1 and assets/texts/common.

The scene file is committed; after a change to the room or its texts run
    python3 scripts/make_episode1.py
`--out FILE` writes elsewhere; `--omit` and `--show` make previews.
"""
import pathlib
import sys

sys.dont_write_bytecode = True  # no caches beside the sources

from rooms.episode1 import Room  # noqa: E402
from rooms.parts import scene_main  # noqa: E402
from rooms.texts import TextError  # noqa: E402

import make_text_table  # noqa: E402


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    try:
        scene_main(__doc__, lambda: Room().scene(), root / "assets/scenes/Episode1.json")
        make_text_table.write_beside_scene(sys.argv)
    except TextError as e:
        sys.exit("make_episode1: %s" % e)


if __name__ == "__main__":
    main()
