#!/usr/bin/env bash
# An item gained says so, by touch (scissors_notice.txt, the sheet already
# open): the scissors taken from its folds bring a notice with their picture
# and name to the top left corner; the picture closes under it at once (it
# takes no touch); the stick, the action button and the upper bar stand
# uncovered; it goes after a moment. The name speaks the player's language:
# "Tijeras" in Spanish is wider than "가위" in Korean.
# Usage: bash item_notice.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
count() { "$probe" "$@" | sed -n 's/^match //p'; }
heading() { count "$1" 90 20 160 50 '#FFE08A' 30; }  # "new item" beside the picture
name() { count "$1" 10 100 280 50 '#E8DCC0' 12; }      # the item's name under it
title() { count "$1" 320 10 470 50 '#E8DCC0' 12; }     # the picture's title
play() {  # language number, then shots "TIME:NAME"...
    local lan=$1 status=0 args=() s
    shift
    rm -rf "$data"
    seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
    seal EventData.json '{"Items":[{"MyEp":0,"MyKey":0,"openNum":0},{"MyEp":0,"MyKey":1,"openNum":0},'`
        `'{"MyEp":0,"MyKey":2,"openNum":0},{"MyEp":0,"MyKey":3,"openNum":1}]}'
    seal MenuData.json "{\"Items\":[{\"MyKey\":0,\"Value\":0.5},{\"MyKey\":1,\"Value\":0.5},{\"MyKey\":2,\"Value\":$lan},{\"MyKey\":3,\"Value\":0.5}]}"
    printf '{"textSpeed":3,"fullScreen":false}' >"$data/Preferences.json"
    for s in "$@"; do args+=(--screenshot "${s%%:*}:$tmp/${s#*:}.png"); done
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
        --replay "$src/tests/fixtures/replays/scissors_notice.txt" "${args[@]}" >"$tmp/out.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "darkrooms exited with $status"; }
    if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log"; fi
}

play 0 8.5:before 9.5:gained 11.0:closed 13.5:gone
[[ $(heading "$tmp/before.png") -lt 5 ]] || fail "a notice showed before anything was gained"
[[ $(heading "$tmp/gained.png") -gt 40 && $(name "$tmp/gained.png") -gt 20 ]] ||
    fail "no notice of the scissors ($(heading "$tmp/gained.png") heading, $(name "$tmp/gained.png") name pixels)"
[[ $(title "$tmp/closed.png") -lt 5 ]] || fail "the tap on the picture's cross did not close it while the notice showed"
[[ $(heading "$tmp/closed.png") -gt 40 ]] || fail "the notice went with the picture"
[[ $(heading "$tmp/gone.png") -lt 5 ]] || fail "the notice stays"
for control in "0 500 200 220" "1110 520 170 200" "930 0 350 110"; do  # the stick, the magnifier, the upper bar
    # shellcheck disable=SC2086
    [[ $(mean "$tmp/closed.png" $control) == "$(mean "$tmp/gone.png" $control)" ]] ||
        fail "the notice covers the control at $control"
done
[[ $(plain SaveData.json) == *'{"MyType":8,"isGain":true}'* ]] || fail "the scissors are not stored as owned"
korean=$(name "$tmp/gained.png")
play 4 9.5:spanish
[[ $(name "$tmp/spanish.png") -gt $((korean + 10)) ]] ||
    fail "the name is not the Spanish one ($(name "$tmp/spanish.png") ink pixels, Korean $korean)"
echo "ok: the scissors gained show their picture and name for a moment, over nothing a finger needs"
