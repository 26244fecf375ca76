#!/usr/bin/env bash
# A finger on the thing a picture's text is about answers
# (tests/fixtures/replays/spots_stain_trowel.txt): a tap on the edge of the
# stain on the boards prints the stain's text, a tap on the trowel's blade on
# the tool box prints the box's (both spots sat beside the thing before).
# Usage: bash spots_on_what_they_draw.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
    --replay "$src/tests/fixtures/replays/spots_stain_trowel.txt" --screenshot "8.9:$tmp/stain_open.png" \
    --screenshot "11.5:$tmp/stain_read.png" --screenshot "20.9:$tmp/box_open.png" \
    --screenshot "23.5:$tmp/box_read.png" >"$tmp/out.txt" 2>&1 ||
    { cat "$tmp/out.txt"; fail "darkrooms exited with $?"; }
if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log"; fi
[[ $(sed -n 's/^tap lands on EventManager\///p' "$tmp/log.txt" | paste -sd ' ') == "Blood Box" ]] ||
    fail "the room's taps did not open the stain and the tool box"
# The text box's letters, under the picture.
letters() { ink "$tmp/$1.png" 270 530 740 120; }
for shot in stain_open box_open; do
    [[ $(letters $shot) -lt 20 ]] || fail "$shot: a text shows before the tap ($(letters $shot))"
done
[[ $(letters stain_read) -gt 100 ]] || fail "a tap on the stain's edge printed nothing ($(letters stain_read))"
[[ $(letters box_read) -gt 100 ]] || fail "a tap on the trowel's blade printed nothing ($(letters box_read))"
echo "ok: taps on the stain and on the trowel's blade print their texts"
