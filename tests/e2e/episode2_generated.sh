#!/usr/bin/env bash
# The upstairs room's scene file and the replays that play it are written by
# scripts/make_episode2.py and scripts/make_episode2_walks.py: a hand edit, or
# a change to the room or its texts without running them again, shows here.
# Usage: bash episode2_generated.sh <darkrooms> <source-dir>
set -euo pipefail
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
command -v python3 >/dev/null || { echo "skip: no python3"; exit 0; }
python3 "$src/scripts/make_episode2.py" --out "$tmp/Episode2.json"
if ! diff -q "$src/assets/scenes/Episode2.json" "$tmp/Episode2.json" >/dev/null; then
    echo "FAIL: assets/scenes/Episode2.json differs from what scripts/make_episode2.py writes;"
    echo "run: python3 scripts/make_episode2.py"
    diff "$src/assets/scenes/Episode2.json" "$tmp/Episode2.json" | head -20
    exit 1
fi
mkdir "$tmp/replays"
python3 "$src/scripts/make_episode2_walks.py" --out "$tmp/replays"
for f in "$tmp"/replays/*; do
    name=$(basename "$f")
    if ! diff -q "$src/tests/fixtures/replays/$name" "$f" >/dev/null; then
        echo "FAIL: tests/fixtures/replays/$name differs from what scripts/make_episode2_walks.py writes;"
        echo "run: python3 scripts/make_episode2_walks.py"
        exit 1
    fi
done
echo "ok: the upstairs room and its replays match their generators"
