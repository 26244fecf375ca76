#!/usr/bin/env bash
# The rooms' scene files are written by their generators (scripts/make_*.py)
# from the scene package and the text files; a hand edit of the JSON, or a
# change to a generator or a text without re-running it, shows here.
# Usage: bash test_episode_generated.sh <darkrooms> <source-dir>
set -euo pipefail
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
command -v python3 >/dev/null || { echo "skip: no python3"; exit 0; }
status=0
# generator, scene file
while read -r gen scene; do
    [[ -f $src/scripts/$gen ]] || continue
    python3 "$src/scripts/$gen" --out "$tmp/$scene"
    if ! diff -q "$src/assets/scenes/$scene" "$tmp/$scene" >/dev/null; then
        echo "FAIL: assets/scenes/$scene differs from what scripts/$gen writes; run: python3 scripts/$gen"
        diff "$src/assets/scenes/$scene" "$tmp/$scene" | head -20
        status=1
    else
        echo "ok: $scene matches scripts/$gen"
    fi
done <<'LIST'
make_test_episode.py TestEpisode.json
make_episode1.py Episode1.json
make_episode2.py Episode2.json
LIST
exit $status
