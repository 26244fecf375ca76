#!/usr/bin/env bash
# The end card says how many hints the game took: a player who read four
# (Preferences.json, beside the saves) sees the count under "the end" after
# the bed's last text, and the ending's reset of the saves leaves the count.
# Usage: bash hints_end_card.sh <darkrooms> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/episode2.bash"

start_from "$AFTER_REST_PROGRESS" "" "$AFTER_REST_DIARY"
printf '{"hintsRead":4,"hintsSeen":{"Episode2":{"bed":2,"frog":0,"lamps":1}}}' >"$data/Preferences.json"
card_at=$(sed -n 's/^\([0-9.]*\) end_card$/\1/p' "$replays/episode2_4_ending.shots")
play episode2_4_ending --scene 3 --copy-data "$card_at:$tmp/at_the_card"
s=$tmp/episode2_4_ending
grep -q '^ending: 4 hints read$' "$log" || fail "the end card did not count the 4 hints read"
# The line under "the end", in its paler ink.
line=$(near "$s/end_card.png" 160 500 960 56 '#B8AC98' 30)
((line > 80)) || fail "the end card shows no line of hints read ($line pixels)"
prefs=$(cat "$tmp/at_the_card/Preferences.json")
[[ $prefs == *'"hintsRead":4'* ]] || fail "the ending lost the count of hints read: $prefs"
echo "ok: the end card counts the hints read"
