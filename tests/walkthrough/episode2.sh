#!/usr/bin/env bash
# Episode 2 played with the keyboard and taps (tests/fixtures/replays/
# episode2_*.txt, written by scripts/make_episode2_walks.py), in three runs
# over one save folder: the first visit (the arrival text, the book and the
# drawer, the light, the tea table), a start at the logo with the place saved
# upstairs (episode 1 hands over to the room, items and diary kept), then the
# candle, the lamps in the book's order and the dollhouse's key on the
# restored room. After each run the decrypted saves hold what was done.
# Usage: bash episode2.sh <darkrooms> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/episode2.bash"

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'

# 1. The arrival text, the book and the drawer, the light, the tea table.
play episode2_1_first_visit --scene 3
s=$tmp/episode2_1_first_visit
(($(near "$s/arrival.png" 300 120 680 180 "${ink[@]}") > 500)) || fail "no arrival text at the greeting"
read -r r _ b < <(mean "$s/light_sequence.png" 0 0 1280 480)
((r > b + 20)) || fail "the light's glow does not cover the panel during its sequence ($r vs $b)"
expect "the place after the arrival" "$(plain PlaceData.json)" 2
expect "progress after the first visit" "$(progress)" "$AFTER_FIRST_VISIT_PROGRESS"
expect "the matches" "$(item 10)" true
expect "the diary after the first visit" "$(known)" "$AFTER_FIRST_VISIT_DIARY"

# 2. From the logo and the title: episode 1 opens and, the place being
# upstairs, hands over to the room; the matches and the diary are kept.
play episode2_handover
(($(near "$tmp/episode2_handover/room.png" 500 330 780 340 "#7a5030" 24) > 60000)) ||
    fail "the room upstairs is not on screen after the hand-over"
expect "the place after the hand-over" "$(plain PlaceData.json)" 2
expect "the matches after the hand-over" "$(item 10)" true
expect "the diary after the hand-over" "$(known)" "$AFTER_FIRST_VISIT_DIARY"

# 3. The candle, the lamps in order, the dollhouse's key.
play episode2_2_items --scene 3
s=$tmp/episode2_2_items
read -r r _ b < <(mean "$s/candle_lit_panel.png" 560 100 160 120)
((r > b + 30)) || fail "the candle's panel does not show the flame ($r vs $b)"
expect "progress after the items" "$(progress)" "$AFTER_ITEMS_PROGRESS"
expect "the matches, used" "$(item 10)" false
expect "the wardrobe key" "$(item 11)" true
expect "the diary after the items" "$(known)" "$AFTER_ITEMS_DIARY"
echo "episode 2: first visit, hand-over and items played through"
