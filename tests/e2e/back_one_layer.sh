#!/usr/bin/env bash
# The back key (Escape, the phone's back key) closes one thing a press, the
# topmost first (tests/fixtures/replays/back_one_layer.txt): a text over a
# picture goes and the picture stays; the quit question goes and the menu
# stays.
# Usage: bash back_one_layer.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
picture() { [[ $(ink "$1" 320 10 470 50) -gt 50 ]]; }  # the picture's title
text() { [[ $(ink "$1" 260 520 760 160) -gt 50 ]]; }  # the text box under it
question() { [[ $(ink "$1" 380 270 520 60) -gt 1500 ]]; }  # the question's two lines over the menu
menu() { [[ $(ink "$1" 560 50 160 40) -gt 50 ]]; }  # the menu's title

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
shots=()
for s in 6.9:day 7.9:back1 8.9:back2 10.9:quit 11.9:back3 12.9:back4; do shots+=(--screenshot "${s%%:*}:$tmp/${s#*:}.png"); done
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
    --replay "$src/tests/fixtures/replays/back_one_layer.txt" "${shots[@]}" >"$tmp/out.txt" 2>&1 ||
    { cat "$tmp/out.txt"; fail "darkrooms exited with $?"; }
if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log"; fi
picture "$tmp/day.png" && text "$tmp/day.png" || fail "the day's text over the calendar did not show"
picture "$tmp/back1.png" || fail "the first back closed the picture with the text"
! text "$tmp/back1.png" || fail "the first back left the text up"
! picture "$tmp/back2.png" || fail "the second back did not close the picture"
question "$tmp/quit.png" || fail "the quit button did not ask"
menu "$tmp/back3.png" || fail "the back key closed the menu with its question"
! question "$tmp/back3.png" || fail "the back key left the quit question up"
! menu "$tmp/back4.png" || fail "the last back did not close the menu"
echo "ok: the back key closes the text, then the picture, the question, then the menu"
