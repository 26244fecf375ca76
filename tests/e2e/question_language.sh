#!/usr/bin/env bash
# Switching the language in the options while a yes/no question is open
# switches its sentence too (question_language_switch.txt: the sheet's
# question, then Spanish chosen): the text box shows what a game played in
# Spanish from the start shows there, and the question's buttons with it.
# Usage: bash question_language.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
text_box=(260 520 760 160)
buttons=(440 420 400 80)
play() {  # language number at the start, the screenshot's name
    rm -rf "$data"
    seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
    seal MenuData.json "{\"Items\":[{\"MyKey\":0,\"Value\":0.5},{\"MyKey\":1,\"Value\":0.5},{\"MyKey\":2,\"Value\":$1},{\"MyKey\":3,\"Value\":0.5}]}"
    printf '{"textSpeed":3,"fullScreen":false}' >"$data/Preferences.json"
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
        --replay "$src/tests/fixtures/replays/question_language_switch.txt" --screenshot "12.3:$tmp/$2_asked.png" \
        --screenshot "15:$tmp/$2.png" >"$tmp/out.txt" 2>&1 || { cat "$tmp/out.txt"; fail "darkrooms exited with $?"; }
    if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log"; fi
}
play 0 switched
play 4 spanish
[[ $(ink "$tmp/switched_asked.png" "${text_box[@]}") -gt 100 ]] || fail "the sheet's question is not on show"
[[ $(mean "$tmp/switched_asked.png" "${text_box[@]}") != "$(mean "$tmp/spanish_asked.png" "${text_box[@]}")" ]] ||
    fail "the Korean and the Spanish question look the same: the check cannot tell them apart"
[[ $(mean "$tmp/switched.png" "${text_box[@]}") == "$(mean "$tmp/spanish.png" "${text_box[@]}")" ]] ||
    fail "the question's sentence stayed in Korean after Spanish was chosen"
[[ $(mean "$tmp/switched.png" "${buttons[@]}") == "$(mean "$tmp/spanish.png" "${buttons[@]}")" ]] ||
    fail "the question's buttons stayed in Korean after Spanish was chosen"
echo "ok: the open question speaks the language chosen while it waits"
