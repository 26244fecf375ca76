#!/usr/bin/env bash
# A first game through real input: the logo, the title, the test room with the
# tutorial fade, the scripted walk and the tutorial text read with taps, then
# the interface back. Quitting stores the tutorial as cleared; the next start
# plays the short bright fade instead, with the interface there at once.
# Usage: bash tutorial_first_game.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=testroom.bash
source "$(dirname "$0")/testroom.bash" "$@"
matches() { "$probe" "$@" | sed -n 's/^match //p'; }
bright() { local r g b; read -r r g b <<<"$(mean "$@")"; echo $((r + g + b)); }

# The stick's brass (rim and knob; the room leaves black bars around it) and
# the tutorial's words (the labels' ink), which stand above the child.
stick=(60 460 200 200 '#E0B860' 12)
words=(160 60 960 240 '#E8DCC0' 12)

# 1. A first game.
run tutorial_first_game.txt --screenshot "2:$tmp/fade.png" --screenshot "6:$tmp/walk.png" \
    --screenshot "9.6:$tmp/words.png" --screenshot "13.5:$tmp/back.png"
[[ $(bright "$tmp/fade.png" 0 0 1280 720) -lt 30 ]] || fail "the tutorial fade does not start dark"
[[ $(matches "$tmp/walk.png" "${stick[@]}") -lt 200 ]] || fail "the stick shows during the tutorial walk"
[[ $(matches "$tmp/words.png" "${words[@]}") -gt 500 ]] || fail "no tutorial words on screen"
[[ $(matches "$tmp/back.png" "${stick[@]}") -gt 1000 ]] || fail "the stick is not back after the tutorial"
[[ $(matches "$tmp/back.png" "${words[@]}") -lt 200 ]] || fail "the tutorial words stay after the last tap"
tuto=$(plain TutoData.json) || fail "TutoData.json does not decipher"
[[ $tuto == '{"Items":[{"MyKey":1,"isClear":true}]}' ]] || fail "TutoData.json holds $tuto"
place=$(plain PlaceData.json) || fail "PlaceData.json does not decipher"
[[ $place == 1 ]] || fail "the tutorial walk should leave the place at 1, PlaceData.json holds $place"

# 2. The next start: the bright fade, the interface at once, no tutorial.
run start_to_room.txt --screenshot "1.1:$tmp/bright_start.png" --screenshot "3:$tmp/bright_end.png"
[[ $(bright "$tmp/bright_start.png" 0 0 1280 720) -lt 60 ]] || fail "the bright fade does not start dark"
[[ $(matches "$tmp/bright_end.png" "${stick[@]}") -gt 1000 ]] || fail "the stick is hidden on the second start"
[[ $(matches "$tmp/bright_end.png" "${words[@]}") -lt 200 ]] || fail "the tutorial words show on the second start"
[[ $(plain TutoData.json) == "$tuto" ]] || fail "the second start changed the tutorial flag"
# 3. Another first game: a finger on the stick's faint picture under the words
# drags it right; the picture's knob goes with the finger and comes back.
rm -rf "$data"
run tutorial_stick_drag.txt --screenshot "9.7:$tmp/still.png" --screenshot "10.6:$tmp/dragged.png" \
    --screenshot "11.8:$tmp/let_go.png"
right=(204 524 72 72)  # beside the stick's centre (160, 560), toward the finger
[[ $(bright "$tmp/dragged.png" "${right[@]}") -gt $(($(bright "$tmp/still.png" "${right[@]}") + 40)) ]] ||
    fail "the stick's knob does not follow the finger under the tutorial's words"
[[ $(bright "$tmp/let_go.png" "${right[@]}") -lt $(($(bright "$tmp/still.png" "${right[@]}") + 20)) ]] ||
    fail "the stick's knob stays out after the finger let go"
echo "ok: tutorial on the first game, bright fade on the next, the stick's knob under the words"
