#!/usr/bin/env python3
"""Refuses an include against the game's layer order.

The order is src/layers.txt: code in a layer includes headers of its own layer
and of the layers before it, never of one after it. The engine (src/platform)
is below every game layer and includes none of them; the asset tools link the
engine alone, so they include nothing of the game either. Every game source
file must belong to a layer.

    python3 scripts/check_layers.py [--root DIR] [--graph]

--graph prints the include counts between layers instead of checking.
Exit status 0 when the tree keeps the order, 1 when it does not.
"""
import argparse
import re
import sys
from collections import Counter
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp"}
ENGINE = "engine"
TOP = "main"


class Layers:
    def __init__(self, table: Path):
        self.table = table
        self.order = []  # layer names, lowest first
        self.folders = {}  # folder -> layer
        self.pairs = {}  # "folder/Name" -> layer
        self.pending = set()  # (file, header) still allowed against the order
        for number, raw in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
            line = raw.split("#", 1)[0].split()
            if not line:
                continue
            name, entries = line[0], line[1:]
            if name == "pending":
                if len(entries) != 2:
                    sys.exit(f"{table}:{number}: a pending line names a file and the header it includes")
                self.pending.add((entries[0], entries[1]))
                continue
            if name in self.order or name in (ENGINE, TOP, "pending"):
                sys.exit(f"{table}:{number}: the layer name '{name}' is used twice or reserved")
            if not entries:
                sys.exit(f"{table}:{number}: the layer '{name}' holds nothing")
            self.order.append(name)
            for entry in entries:
                target = self.pairs if "/" in entry else self.folders
                if entry in target:
                    sys.exit(f"{table}:{number}: '{entry}' is already in the layer '{target[entry]}'")
                target[entry] = name

    def rank(self, layer):
        if layer == ENGINE:
            return -1
        if layer == TOP:
            return len(self.order)
        return self.order.index(layer)

    def of(self, rel: str):
        """The layer of a path relative to src/, or None when it is in none."""
        parts = rel.split("/")
        if parts[0] == "platform":
            return ENGINE
        if len(parts) == 1:
            return TOP if rel == "main.cpp" else None
        pair = parts[0] + "/" + Path(parts[-1]).stem if len(parts) == 2 else None
        if pair in self.pairs:
            return self.pairs[pair]
        return self.folders.get(parts[0])


def includes(path: Path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        m = INCLUDE.match(line)
        if m:
            yield number, m.group(1)


def resolve(src: Path, including: Path, name: str):
    """The included file as a path relative to src/, or None when it is not one of ours."""
    for base in (including.parent, src):
        candidate = (base / name).resolve()
        if candidate.is_file():
            try:
                return candidate.relative_to(src.resolve()).as_posix()
            except ValueError:
                return None
    return None


def sources(folder: Path):
    return sorted(p for p in folder.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=Path(__file__).resolve().parent.parent, type=Path)
    parser.add_argument("--graph", action="store_true")
    args = parser.parse_args()
    root = args.root
    src = root / "src"
    layers = Layers(src / "layers.txt")

    faults = []
    edges = Counter()
    pending_seen = set()
    for path in sources(src):
        rel = path.relative_to(src).as_posix()
        own = layers.of(rel)
        if own is None:
            faults.append(f"src/{rel}: in no layer; name its folder (or the pair) in src/layers.txt")
            continue
        for number, name in includes(path):
            target_rel = resolve(src, path, name)
            if target_rel is None:
                continue
            target = layers.of(target_rel)
            if target is None or target == own:
                continue
            edges[(own, target)] += 1
            if (rel, target_rel) in layers.pending:
                pending_seen.add((rel, target_rel))
            elif layers.rank(target) > layers.rank(own):
                faults.append(
                    f"src/{rel}:{number}: includes {target_rel}: the layer '{own}' is below '{target}' "
                    f"in src/layers.txt, so it may not include it. Move the code up, or give '{own}' "
                    f"a small interface that '{target}' implements (docs/architecture.md)")

    for rel, target_rel in sorted(layers.pending - pending_seen):
        faults.append(f"src/{rel}: no longer includes {target_rel}; take the pending line out of src/layers.txt")

    for path in sources(root / "tools"):
        for number, name in includes(path):
            target_rel = resolve(src, path, name)
            if target_rel and layers.of(target_rel) not in (ENGINE, None):
                faults.append(f"{path.relative_to(root).as_posix()}:{number}: includes {target_rel}: "
                              "the asset tools link the engine alone")

    if args.graph:
        for (a, b), count in sorted(edges.items(), key=lambda e: (layers.rank(e[0][0]), layers.rank(e[0][1]))):
            mark = "  AGAINST THE ORDER" if layers.rank(b) > layers.rank(a) else ""
            print(f"{a:>10} -> {b:<10} {count:4}{mark}")
        return 0
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check_layers: {len(faults)} include(s) against the order in src/layers.txt", file=sys.stderr)
        return 1
    print(f"check_layers: the includes keep the order {' < '.join([ENGINE] + layers.order)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
