#!/usr/bin/env bash
# The ending, on the saves of a player who has seen everything upstairs:
# the tea table's long text reads to its end (the book and the light come
# back from the saves), the bed's last text hands over to the closing text;
# then the game deletes every save, quits by itself with 0, and the next
# start is a new game at the logo.
# Usage: bash episode2_ending.sh <darkrooms> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/episode2.bash"

start_from "$AFTER_REST_PROGRESS" "" "$AFTER_REST_DIARY"
play episode2_4_ending --scene 3
s=$tmp/episode2_4_ending
(($(near "$s/closing.png" 200 100 880 200 "${ink[@]}") > 500)) || fail "no closing text"
grep -qx '찾음' "$log" || fail "the ending did not find the save folder to delete"
[[ ! -e $data/Data ]] || [[ -z $(ls -A "$data/Data") ]] || fail "saves left after the ending: $(ls "$data/Data")"
last=$(tail -n 1 "$log")
[[ $last == *"exit code 0" ]] || fail "the ending did not quit with 0: $last"
replay_end=$(tail -n 1 "$replays/episode2_4_ending.txt" | cut -d' ' -f1)
quit_at=$(sed -n 's/.*quit after [0-9]* frames (\([0-9.]*\) s).*/\1/p' "$log" | tail -n 1)
awk -v a="$quit_at" -v b="$replay_end" 'BEGIN { exit !(a < b) }' || fail "the game did not quit before the replay's own quit"

# The next start is a new game: the logo, and fresh saves at its quit.
"$game" --headless --assets "$src/assets" --data-dir "$data" --log "$log" --seconds 1 \
    --screenshot "0.8:$tmp/next.png" >"$tmp/out.txt" 2>&1 || fail "the next start exited with $?"
expect "the place of the next start" "$(plain PlaceData.json)" 0
expect "the tutorial of the next start" "$(plain TutoData.json)" '{"Items":[{"MyKey":1,"isClear":false}]}'
expect "progress of the next start" "$(progress)" ""
echo "episode 2: the ending played through; the next start is a new game"
