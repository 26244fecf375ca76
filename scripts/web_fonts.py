#!/usr/bin/env python3
"""Cuts fonts down to the characters the game can show, for the browser build.

Every character of every text, scene and settings file under the assets (the
five languages' texts, the buttons' labels) is kept, with printable ASCII; the
rest of each font's glyphs go. Each font is written under --out with its own
file name.

Usage: web_fonts.py --assets assets --out build/web/fonts FONT...
"""
import argparse
import pathlib
import sys

from fontTools import subset

TEXT_SUFFIXES = {".json", ".txt", ".csv", ".tsv"}


def characters(assets: pathlib.Path) -> set[int]:
    chars = set(range(0x20, 0x7F))
    for folder in ("texts", "scenes", "settings"):
        for path in sorted((assets / folder).rglob("*")):
            if not path.is_file() or path.suffix not in TEXT_SUFFIXES:
                continue
            try:
                text = path.read_text(encoding="utf-8")
            except UnicodeDecodeError as e:
                sys.exit(f"web_fonts: {path} is not UTF-8 text: {e}")
            chars.update(ord(c) for c in text if ord(c) >= 0x20)
    # The replacement character, drawn where a text has a letter no font has.
    chars.add(0xFFFD)
    return chars


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("fonts", nargs="+", type=pathlib.Path)
    args = parser.parse_args()
    keep = characters(args.assets)
    args.out.mkdir(parents=True, exist_ok=True)
    for font_file in args.fonts:
        options = subset.Options()
        options.notdef_outline = True
        options.name_IDs = ["*"]
        options.hinting = False  # the game draws the pixel outlines unhinted
        options.prune_unicode_ranges = False  # this fontTools fails to recount Unifont's
        try:
            font = subset.load_font(str(font_file), options)
        except Exception as e:  # fontTools raises many kinds for a bad file
            sys.exit(f"web_fonts: cannot read the font {font_file}: {e}")
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=keep)
        subsetter.subset(font)
        out = args.out / font_file.name
        subset.save_font(font, str(out), options)
        print(f"web_fonts: {out}: {len(font.getGlyphOrder())} glyphs, {out.stat().st_size} bytes "
              f"(from {font_file.stat().st_size})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
