#!/usr/bin/env bash
# Episode 2 played through with the keyboard and taps, in four runs over one
# save folder (tests/fixtures/replays/episode2_*.txt, written by
# scripts/make_episode2_walks.py), each opening the room on the saves the one
# before left, so every restore is played on; between them a start at the
# logo with the place saved upstairs, which episode 1 hands over to the room. After each run the
# decrypted saves hold what was done; the last run reads the bed's last text
# and the closing text, the game deletes its saves and quits with 0, and the
# next start is a new game.
# Usage: bash episode2.sh <darkrooms> <source-dir>
set -euo pipefail
game=$1
src=$2
tmp=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$tmp"' EXIT
data=$tmp/data
# shellcheck source=../e2e/savefiles.bash
source "$src/tests/e2e/savefiles.bash"
probe=$(dirname "$game")/tool_shotprobe
[[ -x $probe ]] || { echo "FAIL: no $probe (build the tool_shotprobe target)"; exit 1; }
replays=$src/tests/fixtures/replays
log=$tmp/log.txt

fail() { echo "FAIL: $1 (log below)"; cat "$log"; exit 1; }
# Plays one segment; its screenshots are $tmp/<segment>/<name>.png.
play() {
    local name=$1 status=0 t shot
    shift
    local args=()
    mkdir -p "$tmp/$name"
    while read -r t shot; do args+=(--screenshot "$t:$tmp/$name/$shot.png"); done <"$replays/$name.shots"
    "$game" --headless --assets "$src/assets" --data-dir "$data" --replay "$replays/$name.txt" --log "$log" \
        "${args[@]}" "$@" >"$tmp/out.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "$name: darkrooms exited with $status"; }
    if grep -q '^error' "$log"; then fail "$name: errors in the log"; fi
}
# "key:progress" of every episode-2 record with progress, in key order.
progress() { plain EventData.json | grep -o '"MyEp":1,"MyKey":[0-9]*,"openNum":[1-9][0-9]*' |
    sed 's/"MyEp":1,"MyKey":\([0-9]*\),"openNum":\([0-9]*\)/\1:\2/' | tr '\n' ' '; }
item() { plain SaveData.json | grep -o "\"MyType\":$1,\"isGain\":[a-z]*" | sed 's/.*://'; }
# The diary entries known, as a list of numbers.
known() { plain DiaryData.json | grep -o '"MyType":[0-9]*,"isOpen":true' | sed 's/"MyType":\([0-9]*\).*/\1/' |
    tr '\n' ' '; }
expect() {  # what, got, expected
    [[ "$2" == "$3" ]] || fail "$1 is \"$2\", expected \"$3\""
}
# Pixels near a colour in a region: "FILE X Y W H COLOUR TOLERANCE" -> count.
near() { "$probe" "$@" | sed -n 's/^match //p'; }
mean() { "$probe" "$@" | sed -n 's/^mean //p'; }
ink=("#E8DCC0" 40)  # the text colour

# Keys: door 0, bed 1, lamps 2 3, dollhouse 4, light 5, bookshelf 6, table 7,
# candle 8, wardrobe 9, frog bin 10 (docs/episode2-room.md).
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'

# 1. The arrival text, the book and the drawer, the light, the tea table.
play episode2_1_first_visit --scene 3
s=$tmp/episode2_1_first_visit
(($(near "$s/arrival.png" 300 300 680 120 "${ink[@]}") > 500)) || fail "no arrival text at the greeting"
read -r r _ b < <(mean "$s/light_sequence.png" 0 0 1280 480)
((r > b + 40)) || fail "the light's glow does not cover the panel during its sequence ($r vs $b)"
expect "the place after the arrival" "$(plain PlaceData.json)" 2
expect "progress after the first visit" "$(progress)" "5:2 6:3 7:1 "
expect "the matches" "$(item 10)" true
expect "the diary after the first visit" "$(known)" "33 45 46 47 48 50 51 "

# 2. From the logo and the title: episode 1 opens and, the place being
# upstairs, hands over to the room; the matches and the diary are kept.
play episode2_handover
(($(near "$tmp/episode2_handover/room.png" 0 0 1280 720 "#7a5030" 16) > 120000)) ||
    fail "the room upstairs is not on screen after the hand-over"
expect "the place after the hand-over" "$(plain PlaceData.json)" 2
expect "the matches after the hand-over" "$(item 10)" true
expect "the diary after the hand-over" "$(known)" "33 45 46 47 48 50 51 "

# 3. The candle, the lamps in order, the dollhouse's key.
play episode2_2_items --scene 3
s=$tmp/episode2_2_items
read -r r _ b < <(mean "$s/candle_lit_panel.png" 560 100 160 120)
((r > b + 30)) || fail "the candle's panel does not show the flame ($r vs $b)"
expect "progress after the items" "$(progress)" "4:2 5:2 6:3 7:1 8:1 "
expect "the matches, used" "$(item 10)" false
expect "the wardrobe key" "$(item 11)" true
expect "the diary after the items" "$(known)" "33 35 36 38 39 45 46 47 48 50 51 "

# 4. The wardrobe, the frog bin, the cabinet, the mirror, the violin, the rest.
play episode2_3_rest --scene 3
s=$tmp/episode2_3_rest
expect "progress after the rest" "$(progress)" "4:2 5:2 6:3 7:1 8:1 9:1 10:1 "
expect "the wardrobe key, used" "$(item 11)" false
expect "the diary after the rest" "$(known)" "33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 50 51 52 53 54 "

# 5. The tea table's long text (the book and the light restored), the bed,
# the closing text: the saves are deleted and the game quits by itself.
play episode2_4_ending --scene 3
s=$tmp/episode2_4_ending
(($(near "$s/closing.png" 200 280 880 160 "${ink[@]}") > 500)) || fail "no closing text"
grep -q '^찾음$' "$log" || fail "the ending did not find the save folder to delete"
[[ ! -e $data/Data ]] || [[ -z $(ls -A "$data/Data") ]] || fail "saves left after the ending: $(ls "$data/Data")"
last=$(tail -n 1 "$log")
[[ $last == *"exit code 0" ]] || fail "the ending did not quit with 0: $last"
replay_end=$(tail -n 1 "$replays/episode2_4_ending.txt" | cut -d' ' -f1)
frames_s=$(sed -n 's/.*quit after [0-9]* frames (\([0-9.]*\) s).*/\1/p' "$log" | tail -n 1)
awk -v a="$frames_s" -v b="$replay_end" 'BEGIN { exit !(a < b) }' || fail "the game did not quit before the replay's own quit"

# 6. The next start is a new game: the logo, and a fresh save at its quit.
"$game" --headless --assets "$src/assets" --data-dir "$data" --log "$log" --seconds 1 \
    --screenshot "0.8:$tmp/next.png" >"$tmp/out.txt" 2>&1 || fail "the next start exited with $?"
expect "the place of the next start" "$(plain PlaceData.json)" 0
expect "the tutorial of the next start" "$(plain TutoData.json)" '{"Items":[{"MyKey":1,"isClear":false}]}'
expect "progress of the next start" "$(progress)" ""
echo "episode 2 played through"
