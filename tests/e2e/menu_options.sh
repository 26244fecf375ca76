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
# Starting over asks first: "no" keeps everything, "yes" deletes the saves and quits.
run menu_reset.txt --screenshot "4.2:$tmp/asked.png" --screenshot "4.8:$tmp/kept.png"
question=(440 280 400 60)
[[ $(mean "$tmp/asked.png" "${question[@]}") != "$(mean "$tmp/kept.png" "${question[@]}")" ]] ||
    fail "the reset button did not ask before starting over"
grep -qx '찾음' "$tmp/log.txt" || fail "yes to starting over did not find the saves"
grep -qx '종료' "$tmp/log.txt" || fail "yes to starting over did not quit"
[[ ! -e $data/Data ]] || fail "the saves are still there after starting over: $(ls "$data/Data")"
# The device's preferences are not part of a game: they survive starting over.
[[ $(cat "$data/Preferences.json") == '{"fullScreen":true,"textSpeed":3}' ]] ||
    fail "Preferences.json holds $(cat "$data/Preferences.json" 2>&1)"
# Starting over in a first session, before anything was ever saved: the quit
# that follows must not write the game either; the next start is a new game.
data=$tmp/first_session
run menu_reset.txt
grep -qx '종료' "$tmp/log.txt" || fail "yes to starting over in a first session did not quit"
[[ ! -e $data/Data ]] || fail "starting over in a first session left saves: $(ls "$data/Data")"
echo "ok: Spanish and both volumes chosen, stored and shown again; starting over asks first, and leaves a new game in a first session too"
