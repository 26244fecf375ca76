#!/usr/bin/env bash
# The ending, on the saves of a player who has seen everything upstairs:
# the tea table's long text reads to its end (the book and the light come
# back from the saves), the bed's last text hands over to the closing text;
# then the game deletes every save and ends on a card (the game's name,
# thanks, "the end") that a tap too early does not skip; a tap once it has
# stood goes back to the logo and the title of a new game, in the same run.
# Usage: bash episode2_ending.sh <darkrooms> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/episode2.bash"

start_from "$AFTER_REST_PROGRESS" "" "$AFTER_REST_DIARY"
card_at=$(sed -n 's/^\([0-9.]*\) end_card$/\1/p' "$replays/episode2_4_ending.shots")
play episode2_4_ending --scene 3 --copy-data "$card_at:$tmp/at_the_card"
s=$tmp/episode2_4_ending
(($(near "$s/closing.png" 200 100 880 200 "${ink[@]}") > 500)) || fail "no closing text"
grep -qx '찾음' "$log" || fail "the ending did not find the save folder to delete"
saves=$tmp/at_the_card/Data
[[ ! -e $saves ]] || [[ -z $(ls -A "$saves") ]] || fail "saves left after the ending: $(ls "$saves")"

# The card: the name large in the middle, the end in gold below, on black.
(($(near "$s/end_card.png" 340 200 600 140 "${ink[@]}") > 300)) || fail "the end card shows no name or thanks"
(($(near "$s/end_card.png" 440 380 400 80 '#FFE08A' 40) > 40)) || fail "the end card does not say the end"
grep -q 'ending: back to the title' "$log" || fail "the tap on the end card did not go back to the title"
[[ $(grep -c 'ending: back to the title' "$log") -eq 1 ]] || fail "the card was left more than once"
last=$(tail -n 1 "$log")
[[ $last == *"exit code 0" ]] || fail "the run did not end with 0: $last"

# Back at the start: the logo, then the title, as a first start shows them.
"$game" --headless --assets "$src/assets" --data-dir "$tmp/empty" --log "$tmp/empty.log" --seconds 1 \
    --screenshot "0.8:$tmp/logo.png" >"$tmp/out.txt" 2>&1 || fail "a first start exited with $?"
read -r r1 g1 b1 < <(mean "$s/logo_again.png" 0 0 1280 720)
read -r r2 g2 b2 < <(mean "$tmp/logo.png" 0 0 1280 720)
for d in $((r1 - r2)) $((g1 - g2)) $((b1 - b2)); do
    ((d < 6 && d > -6)) || fail "the logo after the end card ($r1 $g1 $b1) is not a first start's ($r2 $g2 $b2)"
done
(($(near "$s/title_again.png" 0 0 1280 720 "${ink[@]}") > 300)) || fail "no title after the logo"

# The saves the run's quit wrote at the title are a new game's.
expect "the place after the ending" "$(plain PlaceData.json)" 0
expect "the tutorial after the ending" "$(plain TutoData.json)" '{"Items":[{"MyKey":1,"isClear":false}]}'
expect "progress after the ending" "$(progress)" ""
expect "the diary after the ending" "$(known)" ""
echo "episode 2: the ending played through to its card and back to the title of a new game"
