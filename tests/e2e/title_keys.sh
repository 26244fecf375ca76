#!/usr/bin/env bash
# The title's languages by keys alone: Up and Down (a pad's d-pad) step through
# the column of languages and Return starts in the one chosen, which the
# options then hold.
# Usage: bash title_keys.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=testroom.bash
source "$(dirname "$0")/testroom.bash" "$@"
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
run title_arrows.txt
menu=$(plain MenuData.json) || fail "MenuData.json does not decipher"
[[ $menu == *'{"MyKey":2,"Value":2}'* ]] || fail "the arrows did not choose Japanese: $menu"
echo "ok: the title's languages chosen with the arrows alone"
