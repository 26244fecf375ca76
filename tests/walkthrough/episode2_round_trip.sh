#!/usr/bin/env bash
# Down the stairs and up again, with the keyboard: on the saves of a player
# upstairs (the guest room's door open), the upstairs door opens as the
# child walks into it and asks; yes brings the guest room with the child at
# its return point, in front of its door, which opens as the child walks two
# steps into it; yes brings the upstairs room back with its arrival text.
# Nothing is lost on the way: the progress, the items and the diary.
# Usage: bash episode2_round_trip.sh <darkrooms> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/episode2.bash"

# The way down needs the guest room at build index 2.
if [[ $(scene_index Episode1) != 2 ]]; then
    echo "skip: the guest room (Episode1) is not scene 2 yet"
    exit 0
fi

door_key=$(scene_key_of Episode1 Ep1_DoorEvent)
start_from "$AFTER_ITEMS_PROGRESS" "11" "$AFTER_ITEMS_DIARY" "$door_key:1"
play episode2_door --scene 3
s=$tmp/episode2_door
(($(near "$s/door_down.png" 250 520 780 160 "${ink[@]}") > 300)) || fail "the upstairs door did not ask by itself"
(($(near "$s/guest_room.png" 500 330 780 340 "#7a5030" 24) < 20000)) || fail "still upstairs after the door's yes"
(($(near "$s/door_up.png" 250 520 780 160 "${ink[@]}") > 300)) ||
    fail "the guest room's door did not ask: the child was not put at its return point"
(($(near "$s/arrival_again.png" 300 120 680 180 "${ink[@]}") > 500)) || fail "no arrival text upstairs again"
(($(near "$s/paused.png" 500 330 780 340 "#7a5030" 24) > 60000)) || fail "not upstairs again"
expect "the place after the round trip" "$(plain PlaceData.json)" 2
expect "progress after the round trip" "$(progress)" "$AFTER_ITEMS_PROGRESS"
expect "the wardrobe key after the round trip" "$(item 11)" true
expect "the diary after the round trip (with the guest door's entry, 32)" "$(known)" "32 $AFTER_ITEMS_DIARY"
echo "episode 2: down to the guest room and up again, nothing lost"
