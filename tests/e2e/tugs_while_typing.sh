#!/usr/bin/env bash
# A tap while a sentence types finishes it at once and never mixes it with
# anything (sheet_tugs_while_typing.txt, in Spanish at the normal text speed):
# three tugs on the sheet tapped while its sentence still types leave the
# sentence whole on its line and the count alone on the next, "3 / 5".
# Usage: bash tugs_while_typing.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
seal MenuData.json '{"Items":[{"MyKey":0,"Value":0.5},{"MyKey":1,"Value":0.5},{"MyKey":2,"Value":4},{"MyKey":3,"Value":0.5}]}'
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
    --replay "$src/tests/fixtures/replays/sheet_tugs_while_typing.txt" --screenshot "19.2:$tmp/first.png" \
    --screenshot "23:$tmp/tugged.png" >"$tmp/out.txt" 2>&1 || { cat "$tmp/out.txt"; fail "darkrooms exited with $?"; }
if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log"; fi
# The text box's first line, and its second line beside the count (which ends
# some 90 pixels in).
first_line=(270 530 740 36)
beside_count=(370 568 640 36)
whole=$(ink "$tmp/tugged.png" "${first_line[@]}")
[[ $(ink "$tmp/first.png" "${first_line[@]}") -eq $whole ]] || fail "the first tug did not finish the sentence at once"
((whole > 300)) || fail "the sentence the tugs answer is not on show ($whole ink pixels)"
[[ $(ink "$tmp/tugged.png" "${beside_count[@]}") -eq 0 ]] || fail "letters of the sentence typed on after the count"
[[ $(ink "$tmp/tugged.png" 270 568 90 36) -gt 40 ]] || fail "no count under the sentence"
echo "ok: tugs tapped while the sentence types finish it at once; the count stands alone under it"
