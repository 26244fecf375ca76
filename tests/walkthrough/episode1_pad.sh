#!/usr/bin/env bash
# The diary's number pad by touch alone never traps the player
# (tests/fixtures/replays/episode1_pad.txt, written by
# scripts/make_episode1_walks.py): taps open the diary and read its lock on
# to the pad; the pad's cancel key, a tap beside the pad and the back key each
# put it away with the diary still open; a wrong code says so; the right code
# opens the diary; then the back key closes the picture and opens the menu.
# Usage: bash episode1_pad.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=walk.bash
source "$(dirname "$0")/walk.bash" "$@"

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
walk episode1_pad.txt
# The pad's light keys, in the middle of the screen.
keys() { matches "$shots/$1.png" 590 400 100 120 '#A09484' 30; }
name() { matches "$shots/$1.png" 320 10 470 50 '#E8DCC0' 12; }
for shot in pad_up pad_again pad_third pad_fourth; do
    [[ $(keys $shot) -gt 3000 ]] || fail "$shot: the taps on the diary's lock did not bring up the pad ($(keys $shot))"
done
for shot in pad_cancelled pad_beside pad_back; do
    [[ $(keys $shot) -lt 100 ]] || fail "$shot: the pad is still up ($(keys $shot) key pixels)"
    [[ $(name $shot) -gt 50 ]] || fail "$shot: the diary's picture closed with the pad"
done
wrong=$(matches "$shots/pad_wrong.png" 560 230 160 60 '#E0523A' 40)
[[ $wrong -gt 40 ]] || fail "a wrong code says nothing ($wrong red pixels)"
[[ $(keys pad_wrong) -gt 3000 ]] || fail "a wrong code closed the pad"
[[ $(name room_again) -eq 0 ]] || fail "the back key did not close the picture"
expect "the guest table's progress" "$(progress | cut -d' ' -f10)" "9=2"
menu=$(mean "$shots/menu.png" 600 340 80 40)
room=$(mean "$shots/room_again.png" 600 340 80 40)
[[ $menu != "$room" ]] || fail "the back key with nothing open did not open the menu"
echo "ok: the diary's pad lets the player out by its cancel key, a tap beside it and the back key"
