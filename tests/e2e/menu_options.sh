#!/usr/bin/env bash
# The options menu through real input: P opens it in the test room, the
# Spanish button switches every label, the two sliders are dragged, the exit
# button asks and quits on yes. The reset button asks too, and on yes the
# saves are gone. The stored options (decrypted MenuData.json) hold the choice,
# and the next start shows the menu in Spanish with the sliders where they
# were left.
# Usage: bash menu_options.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=testroom.bash
source "$(dirname "$0")/testroom.bash" "$@"

# The menu's title and its two sliders, in screen pixels from the top-left.
title=(440 45 400 46)
music=(512 129 384 30)
effects=(512 185 384 30)

# The tutorial is behind us, so the room opens with the interface.
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'

run menu_spanish.txt --seconds 10 --screenshot "3.3:$tmp/korean.png" --screenshot "5.2:$tmp/spanish.png"
grep -qx '종료' "$tmp/log.txt" || fail "the exit button did not quit"
[[ $(mean "$tmp/korean.png" "${title[@]}") != "$(mean "$tmp/spanish.png" "${title[@]}")" ]] ||
    fail "the menu title did not change with the language"
for s in music effects; do
    declare -n region=$s
    [[ $(mean "$tmp/korean.png" "${region[@]}") != "$(mean "$tmp/spanish.png" "${region[@]}")" ]] ||
        fail "the $s slider did not move"
done
menu=$(plain MenuData.json) || fail "MenuData.json does not decipher"
[[ $menu == '{"Items":[{"MyKey":0,"Value":0.25},{"MyKey":1,"Value":0.75},{"MyKey":2,"Value":4},{"MyKey":3,"Value":0.5}]}' ]] ||
    fail "MenuData.json holds $menu"

run menu_reopen.txt --seconds 10 --screenshot "3.3:$tmp/reopened.png"
[[ $(mean "$tmp/reopened.png" "${title[@]}") == "$(mean "$tmp/spanish.png" "${title[@]}")" ]] ||
    fail "the next start does not show the menu in Spanish"
for s in music effects; do
    declare -n region=$s
    [[ $(mean "$tmp/reopened.png" "${region[@]}") == "$(mean "$tmp/spanish.png" "${region[@]}")" ]] ||
        fail "the next start does not show the $s slider where it was left"
done
[[ $(plain MenuData.json) == "$menu" ]] || fail "the next start changed the stored options"
# Starting over asks first: "no" keeps everything, "yes" deletes the saves and
# brings back the logo and the title in the same run (the replay's quit at 9 s
# comes at the title), never closing the game.
run menu_reset.txt --screenshot "4.2:$tmp/asked.png" --screenshot "4.8:$tmp/kept.png"
question=(440 280 400 60)
[[ $(mean "$tmp/asked.png" "${question[@]}") != "$(mean "$tmp/kept.png" "${question[@]}")" ]] ||
    fail "the reset button did not ask before starting over"
grep -qx '찾음' "$tmp/log.txt" || fail "yes to starting over did not find the saves"
grep -q 'back to the title as at a new start' "$tmp/log.txt" || fail "yes to starting over did not go back to the title"
[[ $(sed -n '/back to the title as at a new start/,$p' "$tmp/log.txt" | grep -c '^종료$') -eq 1 ]] ||
    fail "the game did not run on at the title until the replay's quit"
# The quit at the title wrote a new game: the tutorial to walk again, the first place.
[[ $(plain TutoData.json) == '{"Items":[{"MyKey":1,"isClear":false}]}' ]] ||
    fail "after starting over the tutorial is $(plain TutoData.json)"
[[ $(plain PlaceData.json) == 0 ]] || fail "after starting over the place is $(plain PlaceData.json)"
# The device's preferences are not part of a game: they survive starting over,
# and so do the player's language and volumes (Spanish, 0.25 and 0.75).
[[ $(cat "$data/Preferences.json") == '{"effectVolume":0.75,"fullScreen":true,"language":4,"musicVolume":0.25,"textSpeed":3}' ]] ||
    fail "Preferences.json holds $(cat "$data/Preferences.json" 2>&1)"
# The new game speaks Spanish from its logo on, and its menu shows the volumes
# where the player left them.
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
run menu_reopen.txt --seconds 10 --screenshot "3.3:$tmp/after_reset.png"
[[ $(mean "$tmp/after_reset.png" "${title[@]}") == "$(mean "$tmp/spanish.png" "${title[@]}")" ]] ||
    fail "the menu after starting over is not in Spanish"
for s in music effects; do
    declare -n region=$s
    [[ $(mean "$tmp/after_reset.png" "${region[@]}") == "$(mean "$tmp/spanish.png" "${region[@]}")" ]] ||
        fail "starting over moved the $s slider"
done
# Starting over in a first session, before anything was ever saved, also
# comes back to the title, and what the quit there writes is a new game.
data=$tmp/first_session
run menu_reset.txt
grep -q 'back to the title as at a new start' "$tmp/log.txt" ||
    fail "yes to starting over in a first session did not go back to the title"
[[ $(plain TutoData.json) == '{"Items":[{"MyKey":1,"isClear":false}]}' ]] ||
    fail "after starting over in a first session the tutorial is $(plain TutoData.json)"
echo "ok: Spanish and both volumes chosen, stored and shown again; starting over asks first, goes back to the title of a new game and keeps the language and the volumes"
