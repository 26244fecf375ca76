#!/usr/bin/env bash
# Episode 2 on the saves of a player who has done the first visit and the
# items (as tests/walkthrough/episode2.sh leaves them): the wardrobe opened
# with the little key, the frog bin's two ears, the glass cabinet, the
# mirror visited three times, the violin's paper, the tray, the flowers, the
# slippers and the shoes, played with the keyboard.
# Usage: bash episode2_rest.sh <darkrooms> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/episode2.bash"

start_from "$AFTER_ITEMS_PROGRESS" "11" "$AFTER_ITEMS_DIARY"
play episode2_3_rest --scene 3
s=$tmp/episode2_3_rest
read -r r g b < <(mean "$s/closet_drawing.png" 400 110 480 340)
((r + g + b > 450)) || fail "the wardrobe's drawing is not on the panel ($r $g $b)"
# The mirror moves on after each visit: its third visit says something else.
[[ $(mean "$s/mirror_0.png" 260 520 760 130) != "$(mean "$s/mirror_2.png" 260 520 760 130)" ]] ||
    fail "the mirror said the same at its first and its third visit"
expect "progress after the rest" "$(progress)" "$AFTER_REST_PROGRESS"
expect "the wardrobe key, used" "$(item 11)" false
expect "the diary after the rest" "$(known)" "$AFTER_REST_DIARY"
echo "episode 2: every other object played through"
