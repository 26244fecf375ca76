#!/usr/bin/env bash
# A right code answers at once: the guest-room walk (its generated replay,
# tests/fixtures/replays/episode1_walk.txt) played up to the pad's confirm on
# the door lock's 340, then no press more: the open lock's text is already
# typing under its picture (it used to wait for the next tap).
# Usage: bash right_code_speaks.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
# The texts print whole at once, as the walk was written for.
printf '{"textSpeed":3,"fullScreen":false}' >"$data/Preferences.json"
walk=$src/tests/fixtures/replays/episode1_walk.txt
# The last confirm on the pad is the lock's (the diary's comes before it).
at=$(awk '/PasswordUI\/Pad\/Confirm/ { t = $1 } END { print t }' "$walk")
[[ -n $at ]] || fail "no pad confirm in $walk"
cut=$(awk -v t="$at" 'BEGIN { print t + 0.06 }')
{ awk -v t="$cut" '/^#/ { next } $1 + 0 <= t' "$walk"; echo "$(awk -v t="$at" 'BEGIN { print t + 1 }') quit"; } \
    >"$tmp/replay.txt"
shot=$(awk -v t="$at" 'BEGIN { print t + 0.5 }')
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
    --replay "$tmp/replay.txt" --screenshot "$shot:$tmp/open.png" >"$tmp/out.txt" 2>&1 ||
    { cat "$tmp/out.txt"; fail "darkrooms exited with $?"; }
letters=$(ink "$tmp/open.png" 270 530 740 120)
[[ $letters -gt 60 ]] || fail "the right code on the door lock printed nothing without another tap ($letters)"
echo "ok: the door lock's right code starts its text at once"
