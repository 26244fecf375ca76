#!/usr/bin/env bash
# The game left during the closing text (a quit, as a phone ends an app it
# sent to the background): the saves stay, and the game continued later plays
# the closing text again, to the card; only then do the saves go.
# Usage: bash episode2_ending_left.sh <darkrooms> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/episode2.bash"

start_from "$AFTER_REST_PROGRESS" "" "$AFTER_REST_DIARY"
replay=$replays/episode2_4_ending.txt
closing_at=$(sed -n 's/^\([0-9.]*\) closing$/\1/p' "$replays/episode2_4_ending.shots")
# Left one second into the closing text, before its last sentence.
left_at=$(awk -v t="$closing_at" 'BEGIN { print t + 1 }')
status=0
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --replay "$replay" --log "$log" \
    --scene 3 --seconds "$left_at" --screenshot "$closing_at:$tmp/closing.png" >"$tmp/out.txt" 2>&1 || status=$?
((status == 0)) || { cat "$tmp/out.txt"; fail "the run left in the closing text exited with $status"; }
(($(near "$tmp/closing.png" 200 100 880 200 "${ink[@]}") > 500)) || fail "no closing text before the quit"
grep -q 'left during the closing text' "$log" || fail "the quit did not come during the closing text"
! grep -qx '찾음' "$log" || fail "the quit during the closing text deleted the saves"
[[ -s $data/Data/EventData.json ]] || fail "no saves after the quit during the closing text"
[[ -n $(progress) ]] || fail "the quit during the closing text left no progress"

# Continued: the nursery again, and the closing text plays by itself; read to
# its end it brings the card, and the saves go.
status=0
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$log" --scene 3 --seconds 30 \
    --screenshot "3:$tmp/closing_again.png" >"$tmp/out.txt" 2>&1 || status=$?
((status == 0)) || { cat "$tmp/out.txt"; fail "the continued run exited with $status"; }
grep -q 'the closing text was left before its end; it plays again' "$log" || fail "the continued game did not resume the ending"
(($(near "$tmp/closing_again.png" 200 100 880 200 "${ink[@]}") > 500)) || fail "no closing text in the continued game"
echo "episode 2: a quit during the closing text keeps the saves, and the continued game plays the ending again"
