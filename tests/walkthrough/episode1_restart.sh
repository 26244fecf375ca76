#!/usr/bin/env bash
# Episode 1 in two sittings: the walkthrough up to the ship's key, then the
# game closes (it saves as it quits); started again from the logo, the guest
# room comes back as it was left (the room, the open cabinet's panel and the
# calendar with its star look as they did, the same progress, items and
# diary); then the ship's key opens the drawer and the lock opens the door,
# each step checked at its pause.
# Usage: bash episode1_restart.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=walk.bash
source "$(dirname "$0")/walk.bash" "$@"
# shellcheck source=star.bash
source "$(dirname "$0")/star.bash"

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
walk episode1_quit.txt
half="0=3 1=2 2=1 3=2 4=2 5=2 6=2 7=3 8=2 9=3 10=0 11=0 12=0 13=0 14=0 15=0 16=0"
expect "progress at the quit" "$(progress | cut -d' ' -f1-17)" "$half"
expect "items at the quit" "$(items)" "14"
known=$(diary)

walk episode1_restart.txt
# The cabinet's panel opens on the same picture as before the quit.
near() {  # "R G B" "R G B" tolerance
    local a=($1) b=($2) i
    for i in 0 1 2; do (( ${a[i]} - ${b[i]} <= $3 && ${b[i]} - ${a[i]} <= $3 )) || return 1; done
}
# The room (where the child stands the same both times), the cabinet's panel
# and the calendar's.
for view in "room 0 0 1280 720 3" "cabinet 320 76 640 400 0" "calendar 320 76 640 400 0"; do
    read -r name x y w h tol <<<"$view"
    before=$(mean "$shots/${name}_before.png" "$x" "$y" "$w" "$h")
    after=$(mean "$shots/${name}_after.png" "$x" "$y" "$w" "$h")
    [[ -n $before ]] && near "$before" "$after" "$tol" ||
        fail "the $name looks different after the restart: $before, then $after"
done
for when in before after; do
    expect "strokes of the star $when the restart" "$(star_strokes "$shots/calendar_$when.png")" 5
done
expect "progress at the end" "$(progress | cut -d' ' -f1-17)" \
    "0=3 1=2 2=1 3=2 4=2 5=2 6=2 7=3 8=2 9=3 10=0 11=0 12=0 13=1 14=1 15=0 16=1"
expect "items at the end" "$(items)" ""
for entry in $known; do
    grep -qw "$entry" <<<"$(diary)" || fail "diary entry $entry known before the quit is gone"
done
echo "ok: the guest room came back as it was after the restart and the lock opened the door"
