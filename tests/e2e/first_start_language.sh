#!/usr/bin/env bash
# A first start speaks the system's language when the game has it: with no
# stored options, the language comes from the system's preferred languages
# and is stored with the options; stored options win over the system; a
# choice on the title takes effect at once and is kept.
# Usage: bash first_start_language.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=testroom.bash
source "$(dirname "$0")/testroom.bash" "$@"
language() { plain MenuData.json | sed -n 's/.*{"MyKey":2,"Value":\([0-9.]*\)}.*/\1/p'; }
fresh() { rm -rf "$data"; seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'; }

fresh
LANGUAGE=ja_JP:en run start_to_room.txt
[[ $(language) == 2 ]] || fail "a Japanese system should start in Japanese, MenuData.json holds $(plain MenuData.json)"

fresh
LANGUAGE=fr_FR:es run start_to_room.txt
[[ $(language) == 4 ]] || fail "French then Spanish should start in Spanish, MenuData.json holds $(plain MenuData.json)"

fresh
LANGUAGE= LC_ALL=C run start_to_room.txt
[[ $(language) == 0 ]] || fail "a system naming no language should start in Korean, MenuData.json holds $(plain MenuData.json)"

# The stored Korean stays, whatever the system says.
LANGUAGE=es run start_to_room.txt
[[ $(language) == 0 ]] || fail "stored options should win over the system, MenuData.json holds $(plain MenuData.json)"
# A choice on the title takes effect at once and is what the room and the options keep.
run title_spanish.txt --screenshot "0.9:$tmp/before.png" --screenshot "1.2:$tmp/after.png"
name=(160 60 400 100)
[[ $(mean "$tmp/before.png" "${name[@]}") != "$(mean "$tmp/after.png" "${name[@]}")" ]] ||
    fail "the title's name did not change with the language chosen there"
[[ $(language) == 4 ]] || fail "Spanish chosen on the title should be stored, MenuData.json holds $(plain MenuData.json)"
echo "ok: the first start's language follows the system, the title's choice is kept"
