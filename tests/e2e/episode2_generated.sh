#!/usr/bin/env bash
# The upstairs room's scene file is written by scripts/make_episode2.py: a
# hand edit, or a change to the room or its texts without running it again,
# shows here (its replays are checked with the others in walks_generated.sh).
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
echo "ok: the upstairs room matches its generator"
