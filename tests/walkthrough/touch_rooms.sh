#!/usr/bin/env bash
# Both rooms played from their first step to their last by touch alone, one
# finger and no key (tests/fixtures/replays/touch_episode1.txt and
# touch_episode2.txt, written by scripts/make_touch_walks.py): taps on the
# floor walk the child, taps on an object's picture walk her to it and open
# it, taps on the touch spots print their texts, the magnifier moves them on,
# the question's buttons answer, the pad's keys type its codes after its
# cancel key has put it away once, the cross closes the pictures. The saves
# of the pause after each step hold what the steps so far did; the guest room
# ends going up its stairs, the sister's room at the end card and the title.
# Usage: bash touch_rooms.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=walk.bash
source "$(dirname "$0")/walk.bash" "$@"

for room in touch_episode1 touch_episode2; do
    r=$replays/$room.txt
    if grep -v '^#' "$r" | grep -Eq ' (key|pad) '; then fail "$room.txt presses a key or a game controller's button"; fi
    grep -q '^# a tap on the floor' "$r" || fail "$room.txt never walks by a tap on the floor"
    grep -q '^# check' "$r" || fail "$room.txt checks no step"
done
grep -q "@OverlayCanvas/PasswordUI/Pad/Cancel" "$replays/touch_episode1.txt" || fail "the pad's cancel key is never tapped"

# The guest room, from the logo.
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
walk touch_episode1.txt
expect "the guest room by touch" "$(progress | cut -d' ' -f1-17)" \
    "0=3 1=2 2=1 3=2 4=2 5=2 6=2 7=3 8=2 9=3 10=0 11=0 12=0 13=1 14=1 15=0 16=1"
grep -q 'scenes/Episode2.json: cannot open' "$tmp/log.txt" ||
    (($(matches "$shots/upstairs.png" 300 120 680 180 '#E8DCC0' 12) > 500)) ||
    fail "the door, tapped, did not lead upstairs to the arrival text"

# The sister's room, at the normal text speed, from its arrival.
rm -rf "$data" "$tmp/steps"
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
r=$replays/touch_episode2.txt
mapfile -t copies < <(check_copies "$r" "$tmp/steps")
status=0
"$game" --headless --draw "$draw" --assets "$src/assets" --data-dir "$data" --scene 3 --replay "$r" \
    --log "$tmp/log.txt" "${copies[@]}" >"$tmp/out.txt" 2>&1 || status=$?
[[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "darkrooms exited with $status upstairs"; }
if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log upstairs"; fi
steps_did_what_they_say "$r" "$tmp/steps" >/dev/null || fail "$(steps_did_what_they_say "$r" "$tmp/steps")"
grep -q 'ending: back to the title' "$tmp/log.txt" || fail "the sister's room by touch did not reach the end card and the title"
echo "ok: both rooms played through by touch alone, every step checked"
