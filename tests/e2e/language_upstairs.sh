#!/usr/bin/env bash
# The language chosen in the options holds everywhere from the moment it is
# chosen. A game stored in Spanish: through the logo (its line speaks the
# stored Spanish, not the Korean it is drawn with), into the guest room, the
# menu by touch, Japanese, the menu closed, and through the open door
# upstairs. The nursery speaks Japanese and so do the options it saves.
# Usage: bash language_upstairs.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
command -v python3 >/dev/null || { echo "skip: no python3"; exit 0; }
language() { plain MenuData.json | sed -n 's/.*{"MyKey":2,"Value":\([0-9.]*\)}.*/\1/p'; }
options() { seal MenuData.json "{\"Items\":[{\"MyKey\":0,\"Value\":0.5},{\"MyKey\":1,\"Value\":0.5},{\"MyKey\":2,\"Value\":$1},{\"MyKey\":3,\"Value\":0.5}]}"; }
count_of() { sed -n "s/.*\"$1\": *\([0-9]*\).*/\1/p" "$src/assets/scenes/Start.json"; }

# The tutorial done, the lock downstairs open and its door standing there.
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
records=""
for ((i = 0; i < $(count_of _ep1EventCount); i++)); do
    n=0
    ((i == 13 || i == 14)) && n=1
    records="$records${records:+,}{\"MyEp\":0,\"MyKey\":$i,\"openNum\":$n}"
done
for ((i = 0; i < $(count_of _ep2EventCount); i++)); do records="$records,{\"MyEp\":1,\"MyKey\":$i,\"openNum\":0}"; done
seal EventData.json "{\"Items\":[$records]}"

python3 - "$src/scripts" "$tmp/walk.txt" <<'PY'
import sys
sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[1])
import make_episode1_walks as walks

r = walks.Replay()
r.note("the logo, the title, the guest room")
r.wait(0.5)
walks.start(r)
r.note("the options by touch: Japanese, then closed")
r.ui("GameCanvas/UpUtill/MenuButton", after=0.5)
r.ui("MenuCanvas/MenuPanel/Lan2", after=0.5)
r.ui("MenuCanvas/MenuPanel/Close", after=0.5)
walks.step_door(r)
r.wait(4)
r.quit()
open(sys.argv[2], "w", encoding="utf-8").write(r.text())
PY

run() {
    local status=0
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --replay "$tmp/walk.txt" \
        --log "$tmp/log.txt" "$@" >"$tmp/out.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "darkrooms exited with $status"; }
    if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log"; fi
}
# The logo's line, under the game's name.
line=(440 490 400 60)
cp -r "$data" "$tmp/kept"
options 0
run --frames 20 --screenshot "0.2:$tmp/logo_korean.png"
rm -rf "$data" && cp -r "$tmp/kept" "$data"
options 4
run --screenshot "0.2:$tmp/logo_spanish.png"
[[ $(mean "$tmp/logo_korean.png" "${line[@]}") != "$(mean "$tmp/logo_spanish.png" "${line[@]}")" ]] ||
    fail "the logo's line is in Korean with Spanish stored"
[[ $(plain PlaceData.json) == 2 ]] || fail "the child did not go upstairs"
[[ $(language) == 2 ]] ||
    fail "Japanese was chosen downstairs, but upstairs the game saved language $(language) ($(plain MenuData.json))"
echo "ok: the logo speaks the stored language; Japanese chosen downstairs holds upstairs"
