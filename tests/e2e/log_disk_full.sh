#!/usr/bin/env bash
# A log that cannot be written (here /dev/full, a disk that is always full):
# the game plays on to its end and saves as always, says it once on the
# terminal, and ends with exit code 1 (docs/automation.md).
# Usage: bash log_disk_full.sh <darkrooms> <source-dir>
set -euo pipefail
game=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; cat "$tmp/err.txt" 2>/dev/null; exit 1; }
[[ -w /dev/full ]] || { echo "skip: no /dev/full"; exit 77; }
status=0
"$game" --headless --assets "$src/assets" --data-dir "$tmp/data" --log /dev/full --scene 2 --seconds 3 \
    >"$tmp/out.txt" 2>"$tmp/err.txt" || status=$?
[[ $status -eq 1 ]] || fail "exit code $status, expected 1"
said=$(grep -c "cannot write the log /dev/full" "$tmp/err.txt" || true)
[[ $said -eq 1 ]] || fail "the log's fault was said $said times, expected once"
for f in SaveData DiaryData EventData TutoData MenuData PlaceData; do
    [[ -s $tmp/data/Data/$f.json ]] || fail "the game did not play on to its quit and save: no $f.json"
done
echo "ok: a log that cannot be written is said once; the game plays on and saves; exit code 1"
