#!/usr/bin/env bash
# The guest room draws what its objects' texts say they became. A game saved
# before anything was done, and one saved after the crowbar pried the cabinet
# open, the bin was tipped over and searched and the ship's key opened the
# stuck bottom drawer: each started from the logo and the title, the room's
# picture of the crowbar (leaning on the wall, then dropped on the floor), the
# bin (upright and heaped, then lying on its side) and the chest of drawers
# (shut, then its bottom drawer pulled out with the marbles and the letter),
# and the letter fallen from the cabinet lying folded (no writing showing).
# And the model ship's hatch spot lies on the hatch its picture draws on the
# deck, not on a sail.
# Usage: bash room_pictures.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
count_of() { sed -n "s/.*\"$1\": *\([0-9]*\).*/\1/p" "$src/assets/scenes/Start.json"; }

# Seals a guest room whose objects hold the given "key=progress ..." (keys in docs/episode1-room.md).
saved() {
    local -A at=()
    local p s="" i
    for p in $1; do at[${p%%=*}]=${p##*=}; done
    for ((i = 0; i < $(count_of _ep1EventCount); i++)); do
        s="$s${s:+,}{\"MyEp\":0,\"MyKey\":$i,\"openNum\":${at[$i]:-0}}"
    done
    for ((i = 0; i < $(count_of _ep2EventCount); i++)); do s="$s,{\"MyEp\":1,\"MyKey\":$i,\"openNum\":0}"; done
    seal EventData.json "{\"Items\":[$s]}"
    seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
}

cat >"$tmp/start.txt" <<'EOF'
# the logo, the title's start: the guest room as it was saved
0.50 touch 0 down 640 360
0.55 touch 0 up
1.00 touch 0 down @Canvas/TitlePanel/StartButton
1.05 touch 0 up
6.00 quit
EOF
room() {  # progress, picture
    data=$tmp/$2
    saved "$1"
    printf '{"textSpeed":3,"fullScreen":false}' >"$data/Preferences.json"
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --replay "$tmp/start.txt" \
        --log "$tmp/log.txt" --screenshot "5:$tmp/$2.png" >"$tmp/out.txt" 2>&1 || { cat "$tmp/out.txt"; fail "darkrooms"; }
}
room "" before
# cabinet 1, crowbar 2, bin 1, drawer 1
room "0=1 1=2 6=1 16=1" after

# Where the child stands at the start (the spawn), the room is drawn the same
# way both times. Each row: what, picture, region, colour, tolerance, the
# count of pixels wanted before and after ("+": more than 40, "0": none).
RED='#b83a36'
while read -r what x y w h colour tol before after; do
    for when in before after; do
        want=${!when}
        got=$(matches "$tmp/$when.png" "$x" "$y" "$w" "$h" "$colour" "$tol")
        if [[ $want == + ]]; then
            [[ $got -gt 40 ]] || fail "$when: $what: $got pixels of $colour"
        else
            [[ $got -eq 0 ]] || fail "$when: $what: $got pixels of $colour, wanted none"
        fi
    done
done <<EOF
the-crowbar-standing-against-the-wall 280 140 80 80 $RED 30 + 0
the-crowbar-lying-on-the-floor 324 228 32 18 $RED 30 0 +
the-marbles-and-the-letter-in-the-pulled-out-drawer 1130 380 92 30 #ece4d2 30 0 +
the-bin-standing-upright 1022 466 36 24 #a89888 20 + 0
the-folded-letter's-writing-showing-on-the-floor 262 405 66 50 #5a5270 24 0 0
EOF
# The ship's spot 1 (its hatch) in the scene, then the colour under it in the ship's picture.
point=$(python3 - "$src/assets/scenes/Episode1.json" <<'PY'
import json, sys
scene = json.load(open(sys.argv[1], encoding="utf-8"))
def find(o):
    for c in o.get("components", []):
        if c["type"] == "Ep1_ShipEvent":
            return c["fields"]["eventPos"][1]["pos"]
    for k in o.get("children", []):
        f = find(k)
        if f:
            return f
for o in scene["objects"]:
    pos = find(o)
    if pos:
        print(round(pos[0] + 80), round(50 - pos[1]))  # as pixels of the 160x100 picture
PY
)
read -r px py <<<"$point"
sails=$(matches "$src/assets/generated/sprites/props/ev_ship.png" $((px - 2)) $((py - 2)) 5 5 '#ECE4D2' 40)
[[ -n $px && $sails -eq 0 ]] || fail "the ship's hatch spot at ($point) lies on a sail"
echo "ok: the room draws the crowbar, the bin and the chest of drawers as their texts leave them"
