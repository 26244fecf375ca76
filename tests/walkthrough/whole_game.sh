#!/usr/bin/env bash
# The whole game in one run, through real input only (tests/fixtures/replays/
# whole_game.txt, written by scripts/make_whole_game_walk.py), on a data
# folder that does not exist yet: the logo, the title's language tapped, the
# tutorial, the text speed set to instant in the options, every step of the
# guest room (the ship's little key opening the stuck drawer among them; each
# step's saves at the pause after it hold what it did), its door, the arrival upstairs, every step there, the bed and
# the closing text and the end card. The saves are read as two pauses wrote
# them (before the door, before the bed); at the end the closing text was on
# screen, no save was left at the card, a tap there went back to the title,
# and both the saves the run left and the next start are a new game.
# Usage: bash whole_game.sh <darkrooms> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/episode2.bash"
# shellcheck source=star.bash
source "$(dirname "${BASH_SOURCE[0]}")/star.bash"

# "key=progress ..." of the guest room's records (keys 0 to 16), the owned item kinds.
downstairs() {
    plain EventData.json | grep -o '"MyEp":0,"MyKey":[0-9]*,"openNum":[0-9]*' |
        sed 's/"MyEp":0,"MyKey":\([0-9]*\),"openNum":\([0-9]*\)/\1=\2/' | tr '\n' ' ' | sed 's/ $//'
}
owned() { plain SaveData.json | grep -o '"MyType":[0-9]*,"isGain":true' | grep -o '[0-9]*' | tr '\n' ' ' | sed 's/ $//'; }

[[ ! -e $data ]] || fail "the data folder exists before the first start"
args=()
while read -r t name; do args+=(--copy-data "$t:$tmp/saves/$name"); done <"$replays/whole_game.saves"
card_at=$(sed -n 's/^\([0-9.]*\) end_card$/\1/p' "$replays/whole_game.shots")
args+=(--copy-data "$card_at:$tmp/saves/at_the_card")
mapfile -t -O "${#args[@]}" args < <(check_copies "$replays/whole_game.txt" "$tmp/steps")
play whole_game "${args[@]}"
s=$tmp/whole_game
ended=$data
# Every step did what it says, or the walk drifted there.
steps_did_what_they_say "$replays/whole_game.txt" "$tmp/steps" >/dev/null ||
    fail "$(steps_did_what_they_say "$replays/whole_game.txt" "$tmp/steps")"

# Before the door: the guest room done, the stuck drawer opened with the
# ship's key, its door open, nothing upstairs yet.
guest_room="0=3 1=2 2=1 3=2 4=2 5=2 6=2 7=3 8=2 9=3 10=0 11=0 12=0 13=1 14=1 15=0 16=1"
data=$tmp/saves/before_the_door
expect "the guest room before the door" "$(downstairs)" "$guest_room"
expect "upstairs before the door" "$(progress)" ""
expect "the items before the door" "$(owned)" ""
downstairs_diary="0 1 2 3 4 8 9 10 12 15 16 18 19 20 21 22 23 24 25 27 28 29 30 31"
expect "the diary before the door" "$(known)" "$downstairs_diary "
expect "the tutorial" "$(plain TutoData.json)" '{"Items":[{"MyKey":1,"isClear":true}]}'
grep -q '"textSpeed":3' "$data/Preferences.json" || fail "the text speed instant chosen in the options is not kept"

# Before the bed: everything upstairs but the tea table's long text, the guest
# room as it was left, the place upstairs.
data=$tmp/saves/before_the_bed
expect "the guest room before the bed" "$(downstairs)" "$guest_room"
expect "upstairs before the bed" "$(progress)" "$AFTER_REST_PROGRESS"
expect "the items before the bed" "$(owned)" ""
expect "the matches, used" "$(item 10)" false
expect "the wardrobe key, used" "$(item 11)" false
expect "the diary before the bed" "$(known)" "$downstairs_diary 32 $AFTER_REST_DIARY"
expect "the place before the bed" "$(plain PlaceData.json)" 2
data=$ended

# What the screen showed on the way: the door's question, the arrival text
# after it, the calendar's star, the light's glow, the candle's flame, and
# the closing text.
(($(near "$s/door.png" 260 525 760 90 "${ink[@]}") > 1000)) || fail "no door text when the child walks into it"
(($(near "$s/upstairs.png" 300 120 680 180 "${ink[@]}") > 500)) || fail "no arrival text after the door"
expect "strokes of the star over the circled days alone" "$(star_strokes "$s/calendar_days.png")" 0
expect "strokes of the closed star" "$(star_strokes "$s/calendar_star.png")" 5
read -r r _ b < <(mean "$s/light_sequence.png" 0 0 1280 480)
((r > b + 20)) || fail "the light's glow does not cover the panel during its sequence ($r vs $b)"
read -r r _ b < <(mean "$s/candle_lit_panel.png" 560 100 160 120)
((r > b + 30)) || fail "the candle's panel does not show the flame ($r vs $b)"
(($(near "$s/closing.png" 200 100 880 200 "${ink[@]}") > 500)) || fail "no closing text"

# The end: every save deleted at the card, the text speed chosen last
# (normal, upstairs) kept, and a tap on the card went back to the title.
saves=$tmp/saves/at_the_card/Data
[[ ! -e $saves ]] || [[ -z $(ls -A "$saves") ]] || fail "saves left after the ending: $(ls "$saves")"
(($(near "$s/end_card.png" 340 200 600 140 "${ink[@]}") > 300)) || fail "no end card after the closing text"
grep -q 'ending: back to the title' "$log" || fail "the end card did not go back to the title"
grep -q '"textSpeed":1' "$data/Preferences.json" || fail "the text speed normal chosen in the options is not kept"
last=$(tail -n 1 "$log")
[[ $last == *"exit code 0" ]] || fail "the run did not end with 0: $last"
quit_at=$(sed -n 's/.*quit after [0-9]* frames (\([0-9.]*\) s).*/\1/p' "$log" | tail -n 1)

# The next start is a new game at the logo: the same picture as a first start
# on an empty folder, and fresh saves at its quit.
first() {
    "$game" --headless --assets "$src/assets" --data-dir "$1" --log "$tmp/$2.log" --seconds 1 \
        --screenshot "0.8:$tmp/$2.png" >"$tmp/out.txt" 2>&1 || fail "the $2 start exited with $?"
}
first "$data" next
first "$tmp/empty" empty
cmp -s "$tmp/next.png" "$tmp/empty.png" || fail "the next start does not show the logo of a new game"
expect "the place of the next start" "$(plain PlaceData.json)" 0
expect "the tutorial of the next start" "$(plain TutoData.json)" '{"Items":[{"MyKey":1,"isClear":false}]}'
expect "progress of the next start" "$(progress)" ""
echo "the whole game played through in one run, from a new game to the ending ($quit_at s of play)"
