#!/usr/bin/env python3
"""Refuses an include against the game's layer order.

The order is src/layers.txt: code in a layer includes headers of its own layer
and of the layers before it, never of one after it. The engine (src/platform)
is below every game layer and includes none of them; the asset tools link the
engine alone, so they include nothing of the game either. Every game source
file must belong to a layer: a layer is the folder of its name under src/, and
tests/ mirrors those folders.

The engine's headers are its public face, except the private ones in PRIVATE:
the game's layers never include those (main.cpp, which picks the backend, and
the engine's own tests may), and SDL's headers are included only by the SDL
backend's folder.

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
# Test folders that are not a layer's: the engine's, whole-game runs, the asset
# tools', shared fixtures and the browser game's.
TEST_FOLDERS = {"platform", "e2e", "walkthrough", "tools", "fixtures", "support", "web"}
# The engine's private headers (a folder ends in "/"): the backend, the scene
# file reader, the routine scheduler and the calls between the engine's own parts.
PRIVATE = ("platform/sdl/", "platform/SceneLoader.h", "platform/RoutineScheduler.h", "platform/EngineInternal.h")
SDL_FOLDER = "platform/sdl/"
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<(SDL[^>]*)>')


class Layers:
    def __init__(self, table: Path):
        self.table = table
        self.order = []  # layer names, lowest first; each is a folder under src/
        for number, raw in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
            line = raw.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) != 1 or "/" in line[0]:
                sys.exit(f"{table}:{number}: a line names one layer, which is the folder of that name under src/ "
                         f"(got '{' '.join(line)}'); to move a class to another layer, move its files")
            name = line[0]
            if name in self.order or name in (ENGINE, TOP, "platform"):
                sys.exit(f"{table}:{number}: the layer name '{name}' is used twice or reserved")
            self.order.append(name)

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
        return parts[0] if parts[0] in self.order else None


def includes(path: Path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        m = INCLUDE.match(line)
        if m:
            yield number, m.group(1)


def system_includes(path: Path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        m = SYSTEM_INCLUDE.match(line)
        if m:
            yield number, m.group(1)


def private(rel: str):
    return any(rel.startswith(p) if p.endswith("/") else rel == p for p in PRIVATE)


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
    for path in sources(src):
        rel = path.relative_to(src).as_posix()
        own = layers.of(rel)
        if own is None:
            faults.append(f"src/{rel}: in no layer; put it in a layer's folder (src/layers.txt)")
            continue
        if not rel.startswith(SDL_FOLDER):
            for number, name in system_includes(path):
                faults.append(f"src/{rel}:{number}: includes <{name}>: SDL is reached only from src/{SDL_FOLDER}; "
                              "give the engine a call there")
        for number, name in includes(path):
            target_rel = resolve(src, path, name)
            if target_rel is None:
                continue
            target = layers.of(target_rel)
            if target == ENGINE and own not in (ENGINE, TOP) and private(target_rel):
                faults.append(f"src/{rel}:{number}: includes {target_rel}, one of the engine's private headers; "
                              "the game reaches the engine through its public headers (docs/engine.md)")
            if target is None or target == own:
                continue
            edges[(own, target)] += 1
            if layers.rank(target) > layers.rank(own):
                faults.append(
                    f"src/{rel}:{number}: includes {target_rel}: the layer '{own}' is below '{target}' "
                    f"in src/layers.txt, so it may not include it. Move the code up, or give '{own}' "
                    f"a small interface that '{target}' implements (docs/architecture.md)")

    for layer in layers.order:
        if not (src / layer).is_dir():
            faults.append(f"src/layers.txt: the layer '{layer}' has no folder src/{layer}/")
    tests = root / "tests"
    for folder in sorted(p.name for p in tests.iterdir() if p.is_dir()) if tests.is_dir() else []:
        if folder not in layers.order and folder not in TEST_FOLDERS:
            faults.append(f"tests/{folder}/: mirrors no folder of src/; a layer's tests sit in tests/LAYER/")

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
