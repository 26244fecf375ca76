#!/usr/bin/env bash
# A tap on an object opens that object, the one whose picture is under the
# finger, never another (tests/fixtures/replays/taps_upstairs_lamp.txt,
# taps_downstairs_beside.txt): upstairs a lit lamp's glow over the glass
# cabinet, the bookshelf and the mirror does not take their taps (the lamps
# stay lit, the order puzzle is not touched); downstairs a tap on the middle
# of the shut door opens its lock, and a tap on the ship while the child stands
# at the vase beside it turns her to the ship and opens it.
# Usage: bash taps_open_what_they_touch.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
title() { "$probe" "$1" 320 10 470 50 '#E8DCC0' 12 | sed -n 's/^match //p'; }
red() { "$probe" "$1" "$2" 255 30 40 | awk '/^mean/ { print $2 }'; }
lit() { [[ $(red "$1" "$2") -gt 180 ]]; }
open() { [[ $(title "$1") -gt 50 ]]; }
taps() { sed -n 's/^tap lands on EventManager\///p' "$tmp/log.txt" | paste -sd ' '; }
run() {  # replay, screenshots...
    local replay=$1
    shift
    local shots=()
    for s in "$@"; do shots+=(--screenshot "$s"); done
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
        --replay "$src/tests/fixtures/replays/$replay" "${shots[@]}" >"$tmp/out.txt" 2>&1 ||
        { cat "$tmp/out.txt"; fail "darkrooms exited with $? on $replay"; }
    if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log of $replay"; fi
}

# Upstairs (the saved place 2 hands the guest room over to the sister's room).
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
seal PlaceData.json '2'
run taps_upstairs_lamp.txt "9.9:$tmp/lamp.png" "12.9:$tmp/cabinet.png" "13.9:$tmp/closed.png" \
    "16.9:$tmp/shelf.png" "24.9:$tmp/both.png" "27.9:$tmp/mirror.png"
[[ $(taps) == "LeftLamp Library Bookshelf RightLamp Mirror" ]] ||
    fail "upstairs the taps landed on: $(taps)"
lit "$tmp/lamp.png" 505 || fail "the tap on the left lamp did not switch it on"
open "$tmp/cabinet.png" || fail "the tap on the glass cabinet in the lamp's glow did not open it"
lit "$tmp/closed.png" 505 || fail "the tap on the glass cabinet switched the left lamp off"
open "$tmp/shelf.png" || fail "the tap on the bookshelf did not open it"
lit "$tmp/both.png" 505 && lit "$tmp/both.png" 745 || fail "a lamp went off on the way to the wardrobe"
open "$tmp/mirror.png" || fail "the tap on the mirror from the wardrobe's side did not open it"

rm -rf "$data"
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
run taps_downstairs_beside.txt "5.9:$tmp/lock.png" "6.9:$tmp/shut.png" "9.9:$tmp/vase.png" "12.9:$tmp/ship.png"
[[ $(taps) == "Lock Flower Ship" ]] || fail "downstairs the taps landed on: $(taps)"
open "$tmp/lock.png" || fail "the tap on the middle of the shut door did not open its lock"
! open "$tmp/shut.png" || fail "the lock's red cross did not close it"
open "$tmp/vase.png" || fail "the tap on the vase did not open it"
open "$tmp/ship.png" || fail "the tap on the ship beside the vase did not open it"
grep -q 'walk ended' <(sed -n '/tap lands on EventManager\/Ship/,$p' "$tmp/log.txt") &&
    fail "the child walked off instead of turning to the ship she stood at"
echo "ok: taps open what lies under the finger, also beside another object and through a lamp's glow"
