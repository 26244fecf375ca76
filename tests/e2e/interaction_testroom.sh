#!/usr/bin/env bash
# One interaction with each object of the test room, through real input only:
# the logo, the title, a stick drag to the radio, the action button opens its
# panel, the stick steers the cursor onto a touch spot whose text prints
# letter by letter, presses complete and advance it, the quit button closes;
# at the chest the question is answered yes; at the album the pictures are
# browsed; then the child walks away and the game goes to the background,
# which writes the saves: the chest's progress number is in EventData.json.
# A second, shorter run does the radio with the desktop keyboard alone.
# Usage: bash interaction_testroom.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=testroom.bash
source "$(dirname "$0")/testroom.bash" "$@"
white() { "$probe" "$@" '#FFFFFF' 12 | sed -n 's/^match //p'; }  # the question's labels
red() { "$probe" "$@" '#B83A36' 20 | sed -n 's/^match //p'; }  # the diary button's cover

# Regions in screen pixels from the top-left: the text box, the question's
# buttons, the upper bar's diary button, a strip of the picture
# clear of the touch spots' sparkles.
textbox=(260 520 760 160)
question=(440 420 400 70)
upperbar=(960 10 200 90)
picture=(330 90 90 380)
lid=(330 100 270 130)

# The tutorial is behind us, so the room opens with its interface.
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'

run interaction.txt
# The radio: the speaker's text mid-print, its first sentence completed by a
# press, the second one printed; the quit button brings the upper bar back.
[[ $(ink "$(shot radio_closed)" "${textbox[@]}") -eq 0 ]] || fail "text shows before a spot was touched"
mid=$(ink "$(shot speaker_printing)" "${textbox[@]}")
done1=$(ink "$(shot speaker_whole)" "${textbox[@]}")
done2=$(ink "$(shot speaker_next)" "${textbox[@]}")
[[ $mid -gt 0 ]] || fail "the cursor on the speaker printed nothing"
[[ $done1 -gt $mid ]] || fail "the press did not complete the sentence ($mid, then $done1 ink pixels)"
[[ $done2 -gt 0 && $done2 != "$done1" ]] || fail "the next press did not print the next sentence"
[[ $(red "$(shot speaker_next)" "${upperbar[@]}") -eq 0 ]] || fail "the upper bar shows over the open panel"
[[ $(red "$(shot radio_quit)" "${upperbar[@]}") -gt 50 ]] || fail "the upper bar did not come back after the quit button"
[[ $(ink "$(shot radio_quit)" "${textbox[@]}") -eq 0 ]] || fail "the text stays after the quit button"

# The chest: the question with its two buttons, then the yes sentence over
# the opened chest.
[[ $(white "$(shot question)" "${question[@]}") -gt 50 ]] || fail "the chest's question does not show"
[[ $(white "$(shot answered)" "${question[@]}") -eq 0 ]] || fail "the question stays after the answer"
[[ $(ink "$(shot yes_sentence)" "${textbox[@]}") -gt 0 ]] || fail "no sentence after the answer"
[[ $(mean "$(shot question)" "${lid[@]}") != "$(mean "$(shot yes_sentence)" "${lid[@]}")" ]] ||
    fail "the chest's picture did not open with the yes answer"

# The album: right, right, left shows pictures 1, 2 and 1 again.
p0=$(mean "$(shot album_0)" "${picture[@]}")
p1=$(mean "$(shot album_1)" "${picture[@]}")
p2=$(mean "$(shot album_2)" "${picture[@]}")
p3=$(mean "$(shot album_3)" "${picture[@]}")
[[ $p0 != "$p1" && $p1 != "$p2" ]] || fail "browsing right did not change the picture ($p0 / $p1 / $p2)"
[[ $p3 == "$p1" ]] || fail "browsing left did not go back to the second picture ($p3, expected $p1)"

# Walked away, the child has no object: the action button leaves the room as it is.
[[ $(red "$(shot away)" "${upperbar[@]}") -gt 50 ]] || fail "the action button opened a panel away from every object"

# The pause saved (five list files), then the quit saved again.
[[ $(grep -cx '저장' "$tmp/log.txt") -eq 10 ]] || fail "expected the pause and the quit to save"
events=$(plain EventData.json) || fail "EventData.json does not decipher"
case "$events" in
    '{"Items":[{"MyEp":0,"MyKey":0,"openNum":0},{"MyEp":0,"MyKey":1,"openNum":0},{"MyEp":0,"MyKey":2,"openNum":2},'*) ;;
    *) fail "the chest's answer is not stored as progress 2: $events" ;;
esac
# The keyboard: arrows, Space and Escape do what the stick and the buttons did.
rm -rf "$data"
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
run interaction_keys.txt
mid=$(ink "$(shot mid)" "${textbox[@]}")
done1=$(ink "$(shot done)" "${textbox[@]}")
[[ $mid -gt 0 ]] || fail "the arrows did not steer the cursor onto the speaker"
[[ $done1 -gt $mid ]] || fail "Space did not complete the sentence ($mid, then $done1 ink pixels)"
[[ $(ink "$(shot closed)" "${textbox[@]}") -eq 0 && $(red "$(shot closed)" "${upperbar[@]}") -gt 50 ]] ||
    fail "Escape twice did not close the text, then the panel"
echo "ok: radio read, chest opened (progress 2 saved), album browsed; the radio again with the keyboard"
