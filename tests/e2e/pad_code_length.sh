#!/usr/bin/env bash
# The number pad takes as many digits as the code of the lock it opens, by
# touch (diary_code_extra_digits.txt): the diary's four-digit code typed with
# two digits more shows four on the pad, and the confirm key opens the diary
# rather than calling the code wrong. (The door's three-digit lock is held to
# its length in tests/episodes/lock_door_test.cpp.)
# Usage: bash pad_code_length.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
count() { "$probe" "$@" | sed -n 's/^match //p'; }
digits() { count "$1" 510 175 260 50 '#FFE08A' 30; }  # the digits on the pad's display

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
printf '{"textSpeed":3,"fullScreen":false}' >"$data/Preferences.json"
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
    --replay "$src/tests/fixtures/replays/diary_code_extra_digits.txt" --screenshot "15.1:$tmp/four.png" \
    --screenshot "16.3:$tmp/six.png" --screenshot "16.8:$tmp/confirmed.png" >"$tmp/out.txt" 2>&1 ||
    { cat "$tmp/out.txt"; fail "darkrooms exited with $?"; }
if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log"; fi
four=$(digits "$tmp/four.png")
((four > 40)) || fail "the four digits typed do not show on the pad ($four pixels)"
[[ $(digits "$tmp/six.png") -eq $four ]] || fail "the pad took more digits than the diary's code has"
[[ $(count "$tmp/confirmed.png" 560 230 160 60 '#E0523A' 40) -lt 10 ]] || fail "the pad called the code wrong"
[[ $(plain EventData.json) == *'{"MyEp":0,"MyKey":9,"openNum":2}'* ]] ||
    fail "the diary did not open: $(plain EventData.json)"
echo "ok: the diary's pad takes four digits, and the code typed with more opens it"
