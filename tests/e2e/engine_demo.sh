#!/usr/bin/env bash
# The engine demo scene, driven headless by a replay: input, triggers,
# routines, pause and quit must reach the scripts in this order.
# Usage: bash engine_demo.sh <darkrooms> <source-dir>
set -euo pipefail
game=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

status=0
"$game" --headless --scene 4 --replay "$src/tests/fixtures/replays/engine_demo.txt" \
    --data-dir "$tmp/data" --screenshot "1:$tmp/shot.png" 2>"$tmp/stderr" || status=$?
if [[ $status -ne 0 ]]; then
    echo "FAIL: darkrooms exited with $status"; cat "$tmp/stderr"; exit 1
fi

grep '^demo: ' "$tmp/data/log.txt" >"$tmp/got" || true
cat >"$tmp/want" <<'LINES'
demo: touch 0 began 640 360
demo: touch 0 ended 700 360
demo: tick 1
demo: trigger enter ZoneA
demo: key down Space
demo: key up Space
demo: tick 2
demo: trigger exit ZoneA
demo: tick 3
demo: ticks done
demo: pause
demo: resume
demo: trigger enter ZoneB
demo: trigger exit ZoneB
demo: quit
LINES
if ! diff -u "$tmp/want" "$tmp/got"; then
    echo "FAIL: the demo's log lines differ (full log below)"; cat "$tmp/data/log.txt"; exit 1
fi
grep -qx 'engine: quit after 360 frames (6 s), exit code 0' "$tmp/data/log.txt" ||
    { echo "FAIL: no quit line"; cat "$tmp/data/log.txt"; exit 1; }
# The screenshot is a PNG file.
[[ "$(head -c 8 "$tmp/shot.png" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] ||
    { echo "FAIL: $tmp/shot.png is not a PNG"; exit 1; }
echo "ok: engine demo"
