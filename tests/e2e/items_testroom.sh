#!/usr/bin/env bash
# An item gained in the room shows in the item bar: in a copy of the test
# room whose chest holds the key, the child walks to the chest, opens it (the
# question answered yes), quits the panel and opens the item bar from the
# upper bar. The key's picture is in the first slot, the others are empty,
# and the quit stores the key as owned.
# Usage: bash items_testroom.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=testroom.bash
source "$(dirname "$0")/testroom.bash" "$@"

# The first three slots of the item bar (the pictures inside the frames), in
# screen pixels from the top-left.
slot0=(348 148 56 56)
slot1=(436 148 56 56)
slot2=(524 148 56 56)

patch_room '
for room_object in scene["objects"]:
    for child in room_object.get("children", []):
        for component in child.get("components", []):
            if component["type"] == "TestQuestionEvent":
                component["fields"]["GainOnOpen"] = 14  # the key
'
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
run chest_item.txt

key() { "$probe" "$(shot bar)" "$@" '#8a8298' 10 | sed -n 's/^match //p'; }  # the key's grey
[[ $(mean "$(shot closed)" "${slot1[@]}") != "$(mean "$(shot bar)" "${slot1[@]}")" ]] ||
    fail "the item bar did not open"
[[ $(key "${slot0[@]}") -gt 100 ]] || fail "the key from the chest is not in the item bar's first slot"
[[ $(key "${slot1[@]}") -eq 0 && $(key "${slot2[@]}") -eq 0 ]] || fail "the other slots are not empty"
items=$(plain SaveData.json) || fail "SaveData.json does not decipher"
[[ $items == *'{"MyType":14,"isGain":true}'* ]] || fail "the key is not stored as owned: $items"
echo "ok: the key found in the chest shows in the item bar and is stored"
