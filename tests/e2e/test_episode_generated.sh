#!/usr/bin/env bash
# The test room's scene file is written by scripts/make_test_episode.py; a
# hand edit of the JSON, or a generator change without re-running it, shows
# here as a difference.
# Usage: bash test_episode_generated.sh <darkrooms> <source-dir>
set -euo pipefail
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
command -v python3 >/dev/null || { echo "skip: no python3"; exit 0; }
python3 "$src/scripts/make_test_episode.py" --out "$tmp/TestEpisode.json"
if ! diff -q "$src/assets/scenes/TestEpisode.json" "$tmp/TestEpisode.json" >/dev/null; then
    echo "FAIL: assets/scenes/TestEpisode.json differs from what scripts/make_test_episode.py writes;"
    echo "run: python3 scripts/make_test_episode.py"
    diff "$src/assets/scenes/TestEpisode.json" "$tmp/TestEpisode.json" | head -20
    exit 1
fi
echo "ok: the test room's scene matches its generator"
