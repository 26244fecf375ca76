#!/usr/bin/env bash
# The whole game in one sitting: the whole-game replay with its two pauses
# left out (a player who never leaves the window), so that no save is ever
# written before the ending. The ending must still end the game: it quits by
# itself with 0, leaves no saves, and the next start is a new game at the logo.
# Usage: bash whole_game_one_sitting.sh <darkrooms> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/episode2.bash"

grep -v -E '^[0-9.]+ (pause|resume)$' "$replays/whole_game.txt" >"$tmp/one_sitting.txt"
(($(grep -c -E ' (pause|resume)$' "$tmp/one_sitting.txt") == 0)) || fail "the replay still pauses"
status=0
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --replay "$tmp/one_sitting.txt" \
    --log "$log" --copy-data "400:$tmp/midway" >"$tmp/out.txt" 2>&1 || status=$?
[[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "darkrooms exited with $status"; }
grep -q '^error' "$log" && fail "errors in the log"
[[ ! -e $tmp/midway/Data ]] || fail "a save was written before the ending: $(ls "$tmp/midway/Data")"
last=$(tail -n 1 "$log")
[[ $last == *"exit code 0" ]] || fail "the ending did not quit with 0: $last"
grep -qx '종료' "$log" || fail "the game did not quit"
[[ ! -e $data/Data ]] || fail "the quit after the ending wrote the saves: $(ls "$data/Data")"

# The next start: the logo of a new game, and fresh saves at its quit.
"$game" --headless --assets "$src/assets" --data-dir "$data" --log "$tmp/next.log" --seconds 1 \
    --screenshot "0.8:$tmp/next.png" >"$tmp/out.txt" 2>&1 || fail "the next start exited with $?"
"$game" --headless --assets "$src/assets" --data-dir "$tmp/empty" --log "$tmp/empty.log" --seconds 1 \
    --screenshot "0.8:$tmp/empty.png" >"$tmp/out.txt" 2>&1 || fail "a first start exited with $?"
cmp -s "$tmp/next.png" "$tmp/empty.png" || fail "the next start does not show the logo of a new game"
expect "the place of the next start" "$(plain PlaceData.json)" 0
expect "the tutorial of the next start" "$(plain TutoData.json)" '{"Items":[{"MyKey":1,"isClear":false}]}'
expect "progress of the next start" "$(progress)" ""
echo "the whole game in one sitting ended as a game ends: no saves left, the next start a new game"
