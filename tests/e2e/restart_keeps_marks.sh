#!/usr/bin/env bash
# What the quit question promises is kept through a quit and a restart, by
# touch: three tugs on the sheet, a quit, and after the restart two more tugs
# pull it open (sheet_tugs_before_quit.txt, sheet_tugs_after_restart.txt); the
# notebook's "!" for the entries found stands after the restart and goes once
# the notebook has been looked at (continue_and_quit.txt).
# Usage: bash restart_keeps_marks.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
play() {  # replay, then more arguments; the saves go on from run to run
    local replay=$1 status=0
    shift
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
        --replay "$src/tests/fixtures/replays/$replay" "$@" >"$tmp/out.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "$replay: darkrooms exited with $status"; }
    if grep -q '^error' "$tmp/log.txt"; then fail "$replay: errors in the log"; fi
}
# The sheet is object 3 of the guest room: 1 once it is open.
sheet() { plain EventData.json | grep -o '{"MyEp":0,"MyKey":3,"openNum":[0-9]*}' | grep -o '[0-9]*}$' | tr -d '}'; }
# The notebook button's red "!" in the upper bar.
mark() { "$probe" "$1" 1030 2 30 36 '#D8402C' 40 | sed -n 's/^match //p'; }

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
printf '{"textSpeed":3,"fullScreen":false}' >"$data/Preferences.json"
play sheet_tugs_before_quit.txt
[[ $(sheet) == 0 ]] || fail "three tugs of five opened the sheet ($(sheet))"
play sheet_tugs_after_restart.txt --screenshot "3.0:$tmp/restarted.png"
[[ $(sheet) == 1 ]] || fail "after a restart, two more tugs did not open the sheet: the first three were lost ($(sheet))"
[[ $(mark "$tmp/restarted.png") -gt 20 ]] || fail "the notebook's \"!\" was lost through the restart"
play continue_and_quit.txt --screenshot "3.0:$tmp/looked.png"
[[ $(mark "$tmp/looked.png") -lt 5 ]] || fail "the notebook's \"!\" came back after the notebook was looked at"
echo "ok: the sheet's tugs and the notebook's \"!\" are kept through a restart"
