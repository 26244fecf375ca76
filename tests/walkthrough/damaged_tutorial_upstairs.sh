#!/usr/bin/env bash
# A player upstairs whose tutorial file is lost (missing, or damaged and set
# aside) starts where they were: upstairs, the tutorial not walked again, the
# place still upstairs at the next save, the tutorial stored as done.
# Usage: bash damaged_tutorial_upstairs.sh <darkrooms> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/episode2.bash"

for damage in missing damaged; do
    rm -rf "$data"
    start_from "$AFTER_ITEMS_PROGRESS" "11" "$AFTER_ITEMS_DIARY"
    if [[ $damage == missing ]]; then rm "$data/Data/TutoData.json"; else printf 'not a save' >"$data/Data/TutoData.json"; fi
    status=0
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --scene 2 --seconds 12 \
        --log "$log" >"$tmp/out.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "$damage: darkrooms exited with $status"; }
    expect "the place after a start with the tutorial file $damage" "$(plain PlaceData.json)" 2
    expect "the tutorial after a start with the tutorial file $damage" "$(plain TutoData.json)" \
        '{"Items":[{"MyKey":1,"isClear":true}]}'
    expect "progress after a start with the tutorial file $damage" "$(progress)" "$AFTER_ITEMS_PROGRESS"
    grep -q "the tutorial counts as done" "$log" || fail "$damage: the lost tutorial file was not said"
done
echo "a lost tutorial file upstairs: the tutorial counts as done and the place stays upstairs"
