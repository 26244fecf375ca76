#!/usr/bin/env bash
# A first start speaks the system's language when the game has it: with no
# stored options, the language comes from the system's preferred languages
# and is stored with the options; stored options win over the system.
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
echo "ok: the first start's language follows the system"
