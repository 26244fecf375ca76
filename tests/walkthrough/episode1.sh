#!/usr/bin/env bash
# Episode 1 played through by a player, from the logo and the title, with
# the stick, the action button, the cursor on the spots, yes, the taps and
# the pad's keys only (tests/fixtures/replays/episode1_walk.txt, written by
# scripts/make_episode1_walks.py): every step of the guest room in one order,
# a pause after each, whose saves must hold what that step did; at the end
# the saves hold every object's progress, no item left (the ship's key stays
# in the drawer it opened), the diary entries, and the door has asked for
# scene 3.
# Usage: bash episode1.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=walk.bash
source "$(dirname "$0")/walk.bash" "$@"
# shellcheck source=star.bash
source "$(dirname "$0")/star.bash"

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
walk episode1_walk.txt

# cabinet 3, craw 2, paper 1, cloth 2, box 2, plant 2, trash 2, ship 3, flower 2,
# guest table 3 (star and diary); the table, photos, notice untouched; lock 1,
# door 1; the drawer 1.
expect "progress" "$(progress | cut -d' ' -f1-17)" \
    "0=3 1=2 2=1 3=2 4=2 5=2 6=2 7=3 8=2 9=3 10=0 11=0 12=0 13=1 14=1 15=0 16=1"
# Scissors, box key and shovel were used up, and the ship's key in the drawer.
expect "items" "$(items)" ""
# The diary holds the plant as it was seen, cleared and dug (the wristband) on the way.
expect "diary" "$(diary)" "0 1 2 3 4 8 9 10 12 15 16 18 19 20 21 22 23 24 25 27 28 29 30 31 32"
# The door's yes asked for scene 3. The place stays 0 until the upstairs room
# has greeted the player (then it is 2).
if grep -q 'scenes/Episode2.json: cannot open' "$tmp/log.txt"; then
    expect "place" "$(plain PlaceData.json)" "0"
else
    place=$(plain PlaceData.json)
    [[ $place == 0 || $place == 2 ]] || fail "the place after the door is $place"
    # Upstairs, the arrival text greets the player.
    arrival=$(matches "$shots/upstairs.png" 300 120 680 180 '#E8DCC0' 12)
    [[ $arrival -gt 500 ]] || fail "the door did not lead upstairs to the arrival text ($arrival ink pixels)"
fi

# The puzzles as the screen showed them: the star drawn in red through the
# circled days, the pad over the diary, the open lock.
expect "strokes of the star over the circled days alone" "$(star_strokes "$shots/calendar_days.png")" 0
expect "strokes of the closed star" "$(star_strokes "$shots/calendar_star.png")" 5
[[ -f $shots/diary_pad.png && -f $shots/lock_open.png && -f $shots/clock.png ]] || fail "puzzle screenshots missing"
[[ -f $shots/drawer_open.png ]] || fail "no picture of the open drawer"
# The little box opened with its key shows what the text says is inside: the
# clock's pale face (the lock's answer), not the shut box's brown lid.
face=$(matches "$shots/clock.png" 612 200 56 56 '#ECE4D2' 30)
[[ $face -gt 1500 ]] || fail "the open box does not show its clock ($face pixels of its face)"
echo "ok: the guest room walked through: $(progress | cut -d' ' -f1-17); items $(items)"
