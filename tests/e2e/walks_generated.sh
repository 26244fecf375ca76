#!/usr/bin/env bash
# Every walkthrough replay is written by a script: the guest room's by
# scripts/make_episode1_walks.py, the upstairs room's by
# scripts/make_episode2_walks.py, the whole game's by
# scripts/make_whole_game_walk.py, the notebook hint's by scripts/make_hint_walks.py,
# the touch-only plays of both rooms by scripts/make_touch_walks.py, the test
# room's by scripts/make_testroom_walks.py. A hand
# edit, or a change to a room or to
# the steps without running them again, shows here.
# Usage: bash walks_generated.sh <darkrooms> <source-dir>
set -euo pipefail
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
command -v python3 >/dev/null || { echo "skip: no python3"; exit 0; }
for writer in make_episode1_walks make_episode2_walks make_whole_game_walk make_hint_walks make_touch_walks \
    make_testroom_walks; do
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
echo "ok: the walkthrough replays match their writers"
