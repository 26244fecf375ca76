#!/usr/bin/env bash
# The guest room's walkthrough replays and the whole game's replay are written
# by scripts/make_episode1_walks.py and scripts/make_whole_game_walk.py: a hand
# edit, or a change to a room or to the steps without running them again,
# shows here.
# Usage: bash walks_generated.sh <darkrooms> <source-dir>
set -euo pipefail
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
command -v python3 >/dev/null || { echo "skip: no python3"; exit 0; }
for writer in make_episode1_walks make_whole_game_walk; do
    mkdir "$tmp/$writer"
    python3 "$src/scripts/$writer.py" --out "$tmp/$writer"
    for f in "$tmp/$writer"/*; do
        name=$(basename "$f")
        if ! diff -q "$src/tests/fixtures/replays/$name" "$f" >/dev/null; then
            echo "FAIL: tests/fixtures/replays/$name differs from what scripts/$writer.py writes;"
            echo "run: python3 scripts/$writer.py"
            exit 1
        fi
    done
done
echo "ok: the guest room's walks and the whole game's replay match their writers"
