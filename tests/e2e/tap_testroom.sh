#!/usr/bin/env bash
# Tapping works as the player expects: a tap on the chosen object opens its
# panel, a tap on a touch spot prints its text, and a tap on the spot whose
# text is on show moves the text on.
# Usage: bash tap_testroom.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=testroom.bash
source "$(dirname "$0")/testroom.bash" "$@"
textbox=(260 520 760 160)
name=(320 10 470 50)

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
run tap_radio.txt
[[ $(ink "$(shot before)" "${name[@]}") -eq 0 ]] || fail "a panel is open before the tap"
[[ $(ink "$(shot open)" "${name[@]}") -gt 50 ]] || fail "tapping the radio did not open its panel"
[[ $(ink "$(shot open)" "${textbox[@]}") -eq 0 ]] || fail "text shows before a spot was tapped"
spot=$(ink "$(shot spot)" "${textbox[@]}")
[[ $spot -gt 50 ]] || fail "tapping the speaker spot printed nothing"
next=$(ink "$(shot next)" "${textbox[@]}")
[[ $next -gt 50 && $next != "$spot" ]] || fail "tapping the spot again did not move the text on ($spot, then $next)"
echo "ok: taps open the chosen object, touch its spots and move the text on"
