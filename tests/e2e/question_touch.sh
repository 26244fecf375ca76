#!/usr/bin/env bash
# Questions, the diary's clasp and opening pictures in the guest room, by real
# input: while the bin's yes/no question waits, a tap on its other sparkle
# leaves the question where it is and yes searches the bin
# (question_touch.txt); the Y key answers as soon as the question's sentence
# shows (question_key.txt); a tap on the clasp of the locked diary prints the
# diary's text (diary_lock_tap.txt); and a picture opens with its text still
# unprinted (the cabinet, tapped in tap_walk_episode1.txt); upstairs, a tap on
# the black beside the room walks nowhere (tap_beside_nursery.txt).
# Usage: bash question_touch.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
text_box=(260 430 760 160)  # where the panel's text prints, from the top left

play() {  # replay, then more arguments; each play starts from a game past the tutorial
    local replay=$1 status=0
    shift
    rm -rf "$data"
    seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
        --replay "$src/tests/fixtures/replays/$replay" "$@" >"$tmp/out.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "$replay: darkrooms exited with $status"; }
    if grep -q '^error' "$tmp/log.txt"; then fail "$replay: errors in the log"; fi
}
# The bin is object 6 of the guest room; 1 once searched.
mean_of() { "$probe" "$1" "${text_box[@]}" | sed -n 's/^mean //p'; }
searched() { plain EventData.json | grep -q '{"MyEp":0,"MyKey":6,"openNum":1}'; }

play question_touch.txt --screenshot "14.4:$tmp/asked.png" --screenshot "15.9:$tmp/other.png"
[[ $(mean_of "$tmp/asked.png") == $(mean_of "$tmp/other.png") ]] ||
    fail "a tap on the bin's other sparkle changed the question's text"
searched || fail "yes to the bin's question after a tap on its other sparkle did not search it: $(plain EventData.json)"

play question_key.txt
searched || fail "the Y key did not answer the bin's question on show: $(plain EventData.json)"

play diary_lock_tap.txt --screenshot "11.9:$tmp/cover.png" --screenshot "14.5:$tmp/clasp.png"
[[ $(ink "$tmp/cover.png" "${text_box[@]}") -lt 20 ]] || fail "the diary's cover opened with its text printed"
[[ $(ink "$tmp/clasp.png" "${text_box[@]}") -gt 100 ]] || fail "a tap on the diary's clasp printed nothing"

play tap_walk_episode1.txt --screenshot "16.5:$tmp/cabinet.png"
[[ $(ink "$tmp/cabinet.png" "${text_box[@]}") -lt 20 ]] || fail "the cabinet's picture opened with its text printed"
# Upstairs the stick stands on the black beside the room: a thumb slipping off
# it there walks the child nowhere.
play tap_beside_nursery.txt --scene 3
if grep -q '^walk ended' "$tmp/log.txt"; then fail "a tap on the black beside the nursery walked the child"; fi
echo "ok: a waiting question keeps still and Y answers it; the diary's clasp answers a tap; pictures open unprinted;" \
    "a tap beside the nursery walks nowhere"
