#!/usr/bin/env bash
# Close-ups show what their texts say the player left, in the same visit and
# after a restart, played headless with the keyboard on saves written for
# each case:
# - upstairs, the bookshelf's little drawer shows the hair tie until the
#   sentence that takes it, then the hairpin alone, and the shelf stays drawn
#   with the drawer open, in its close-up and in the room; the ceiling light hangs under the ceiling (no
#   floor behind it) and, once the hair tie is knotted on its cord, keeps it
#   after its blinking and after a restart; where the matches lay on the tea
#   table no spot sparkles once they are taken; the wardrobe stays drawn
#   open once unlocked, and no spot sparkles over the drawing; the mirror
#   shows a face; the lit candle's flame leans towards the bed;
# - downstairs, the open cabinet shows the bear cut open once the scissors
#   have cut it, and the box opened once its key has.
# And the open wardrobe's spots lie on what they mark (the dress, the
# drawing) in its picture.
# Usage: bash close_ups_as_left.sh <darkrooms> <source-dir>
set -euo pipefail
command -v python3 >/dev/null || { echo "skip: no python3"; exit 77; }
# shellcheck source=../walkthrough/episode2.bash
source "$2/tests/walkthrough/episode2.bash"

python3 - "$src/scripts" "$tmp" <<'PY'
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[1])
import make_episode1_walks as down  # noqa: E402
import make_episode2_walks as up  # noqa: E402
from make_episode2_walks import AT_WALL, LANE_WALL, go, go_wall, spot  # noqa: E402
from rooms import episode2 as room  # noqa: E402
from rooms.replay import Replay  # noqa: E402
from rooms.walk import Walk  # noqa: E402

out = pathlib.Path(sys.argv[2])


def write(name, r):
    r.wait(1.0)
    r.quit()
    (out / (name + ".txt")).write_text(r.text(), encoding="utf-8")
    (out / (name + ".shots")).write_text("".join("%.3f %s\n" % s for s in r.shots), encoding="utf-8")


def touch(r, name, i, first="y"):
    """The spot touched from off every spot (the lower left of the picture),
    so that its text starts as the cursor reaches it."""
    r.spot(-62, -38, "x")
    spot(r, name, i, first)


def nursery():
    return Walk("Upstairs on sealed saves.", start=room.SPAWN).enter("Episode2")


# The drawer, the light and the matches, one after the other.
r = nursery()
r.walk(y=LANE_WALL)
r.walk(x=-3.8)
r.walk(y=AT_WALL)
r.open()
touch(r, "Bookshelf", 1)
r.read("s", started=True)
r.read("y")
r.shot("drawer_inside")  # "Inside, a hairpin with a star, a hair tie wound around it."
r.read("s")
r.shot("drawer_tie_taken")  # "I take the hair tie."
r.read("s", "end")
r.shot("shelf_after")
r.close()
r.walk(y=LANE_WALL)
go_wall(r, 2.75)
r.shot("room_after_drawer")
r.open()
r.shot("light_before")
r.read("s", "s", "y")
r.shot("light_pulled")
r.press("Space")  # the light plays over the panel
r.press("Space")
r.read("s", "s", "s", "s", "s", "end")
r.wait(0.5)
r.shot("light_after")
r.close()
r.open()
r.shot("light_again")
r.close()
go(r, 3.4, -3.45, via=4.6)
r.open()
touch(r, "Table", 2, first="x")
r.read("s", started=True)
r.read("s", "y", "end")
r.shot("matches_taken")
r.close()
r.open()
for k in range(3):
    r.wait(0.3)
    r.shot("table_again_%d" % k)
r.close()
r.pause()
write("puzzles", r)

# The wardrobe unlocked with the key, read to its drawing, then again.
r = nursery()
go_wall(r, 5.0)
r.open()
touch(r, "Closet", 1)
r.read("s", started=True)
r.read("s")
r.shot("wardrobe_unlocked")
r.read("s")
r.shot("wardrobe_drawing")
r.read("s", "end")
r.shot("wardrobe_after")
r.close()
r.open()
r.shot("wardrobe_again")
r.close()
r.pause()
write("wardrobe", r)

# Each panel on the saves of a player who has done all that, after a restart.
r = nursery()
r.wait(1.0)
r.shot("room_loaded")
r.walk(y=LANE_WALL)
for name, x in (("shelf", -3.8), ("light", 2.75), ("mirror", 3.75), ("wardrobe", 5.0)):
    go_wall(r, x)
    r.open()
    r.wait(0.3)
    r.shot(name + "_loaded")
    r.close()
    r.walk(y=LANE_WALL)
go(r, 3.4, -3.45, via=4.6)
r.open()
for k in range(3):
    r.wait(0.3)
    r.shot("table_loaded_%d" % k)
r.close()
go(r, -2.5, -4.25, via=-3.2)
r.open()
r.wait(0.3)
r.shot("candle_loaded")
r.close()
write("loaded", r)

def tap_picture(r, px, py):
    """A finger on the picture's point (px, py): the spot there prints its text."""
    r.tap(320 + 4 * px, 720 - (80 + 4 * py), after=0.2)


# Downstairs: the bear cut with the scissors, the box opened with its key.
r = Replay()
down.start(r)
down.back_wall(r, -6.6)
r.open_panel(after=0.5)
tap_picture(r, 92, 62)
down.shows(r, "Cabinet", 3, 0)
down.read(r, "Cabinet", 3, [1, 2])
down.ask(r)
down.shows(r, "Cabinet", 3, 3)
down.read(r, "Cabinet", 3, [4])
r.action()
r.shot("cabinet_bear_cut", delay=0.5)
r.wait(0.8)
tap_picture(r, 66, 38)
down.shows(r, "Cabinet", 2, 0)
down.read(r, "Cabinet", 2, [1])
down.ask(r)
down.shows(r, "Cabinet", 2, 2)
down.read(r, "Cabinet", 2, [3, 4])
r.action()
r.shot("cabinet_box_opened", delay=0.5)
r.wait(0.8)
r.close_panel()
r.pause()
write("cabinet", r)

r = Replay()
down.start(r)
down.back_wall(r, -6.6)
r.open_panel(after=1.0)
r.shot("cabinet_loaded", delay=0)
r.close_panel()
write("cabinet_loaded", r)
PY

run() {  # replay, its data folder
    local name=$1 t shot status=0
    local args=()
    data=$tmp/$2
    mkdir -p "$tmp/$name"
    while read -r t shot; do args+=(--screenshot "$t:$tmp/$name/$shot.png"); done <"$tmp/$name.shots"
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --replay "$tmp/$name.txt" \
        --log "$log" "${args[@]}" "${@:3}" >"$tmp/out.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "$name: darkrooms exited with $status"; }
    if grep -q '^error' "$log"; then fail "$name: errors in the log"; fi
}

# Upstairs: the keys are docs/episode2-room.md's (light 5, bookshelf 6,
# table 7, candle 8, wardrobe 9); the items those of ItemType (11 the key).
data=$tmp/up
start_from "" "" ""
run puzzles up --scene 3
expect "the drawer, the light and the matches" "$(progress)" "5:2 6:2 7:1 "
data=$tmp/wardrobe
start_from "4:2" "11" ""
run wardrobe wardrobe --scene 3
expect "the wardrobe" "$(progress)" "4:2 9:1 "
data=$tmp/loaded
start_from "5:2 6:3 7:1 8:1 9:1" "" ""
run loaded loaded --scene 3

# Downstairs (keys in docs/episode1-room.md: the cabinet 0, the crowbar 1;
# item 8 the scissors), started from the title: the guest room.
count_of() { sed -n "s/.*\"$1\": *\([0-9]*\).*/\1/p" "$src/assets/scenes/Start.json"; }
guest_room() {  # cabinet progress, owned items
    local s="" i
    for ((i = 0; i < $(count_of _ep1EventCount); i++)); do
        s="$s${s:+,}{\"MyEp\":0,\"MyKey\":$i,\"openNum\":$([[ $i == 0 ]] && echo "$1" || { [[ $i == 1 ]] && echo 2 || echo 0; })}"
    done
    for ((i = 0; i < $(count_of _ep2EventCount); i++)); do s="$s,{\"MyEp\":1,\"MyKey\":$i,\"openNum\":0}"; done
    seal EventData.json "{\"Items\":[$s]}"
    s=""
    for ((i = 0; i < 15; i++)); do s="$s${s:+,}{\"MyType\":$i,\"isGain\":$([[ " $2 " == *" $i "* ]] && echo true || echo false)}"; done
    seal SaveData.json "{\"Items\":[$s]}"
    seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
    seal PlaceData.json '1'
    printf '{"textSpeed":3,"fullScreen":false}' >"$data/Preferences.json"
}
data=$tmp/down
guest_room 1 8
run cabinet down
data=$tmp/down_loaded
guest_room 3 ""
run cabinet_loaded down_loaded

# Each row: what, picture, region (screen pixels: the panel's picture is
# drawn 4 times over from (320, 80)), colour, tolerance, the pixels wanted
# ("+": more than 40, "0": none).
PINK='#eca0ac'
# A spot's glint, over the dark wall and over white paper.
GLINT='#a09070'
GLINT_ON_PAPER='#ffe08a'
while read -r what picture x y w h colour tol want; do
    got=$(near "$tmp/$picture.png" "$x" "$y" "$w" "$h" "$colour" "$tol")
    if [[ $want == + ]]; then
        [[ $got -gt 40 ]] || fail "$picture: $what: $got pixels of $colour"
    else
        [[ $got -eq 0 ]] || fail "$picture: $what: $got pixels of $colour, wanted none"
    fi
done <<EOF
the-hair-tie-in-the-drawer puzzles/drawer_inside 608 364 32 40 $PINK 30 +
the-drawer-open puzzles/drawer_inside 580 340 36 20 #2a1a12 12 +
the-hair-tie-once-taken puzzles/drawer_tie_taken 608 364 32 40 $PINK 30 0
the-hair-tie-after-the-text puzzles/shelf_after 608 364 32 40 $PINK 30 0
the-drawer-open-after-the-text puzzles/shelf_after 580 340 36 20 #2a1a12 12 +
the-drawer-open-after-a-restart loaded/shelf_loaded 580 340 36 20 #2a1a12 12 +
the-drawer-open-in-the-room puzzles/room_after_drawer 412 250 28 14 #2a1a12 12 +
the-drawer-open-in-the-room-after-a-restart loaded/room_loaded 412 250 28 14 #2a1a12 12 +
the-hair-tie-after-a-restart loaded/shelf_loaded 608 364 32 40 $PINK 30 0
the-floor-under-the-ceiling-light puzzles/light_before 560 420 160 50 #7a5030 20 0
the-hair-tie-not-yet-on-the-cord puzzles/light_before 712 384 16 52 $PINK 30 0
the-hair-tie-on-the-pulled-cord puzzles/light_pulled 712 384 16 52 $PINK 30 +
the-hair-tie-on-the-cord-after-the-light puzzles/light_after 712 384 16 52 $PINK 30 +
the-hair-tie-on-the-cord-opened-again puzzles/light_again 712 384 16 52 $PINK 30 +
the-hair-tie-on-the-cord-after-a-restart loaded/light_loaded 712 384 16 52 $PINK 30 +
the-matches-taken puzzles/matches_taken 812 250 76 44 #f0b050 20 0
the-sparkle-where-the-matches-lay puzzles/table_again_0 832 228 56 56 $GLINT 50 0
the-sparkle-where-the-matches-lay puzzles/table_again_1 832 228 56 56 $GLINT 50 0
the-sparkle-where-the-matches-lay puzzles/table_again_2 832 228 56 56 $GLINT 50 0
the-sparkle-where-the-matches-lay loaded/table_loaded_0 832 228 56 56 $GLINT 50 0
the-sparkle-where-the-matches-lay loaded/table_loaded_1 832 228 56 56 $GLINT 50 0
the-sparkle-where-the-matches-lay loaded/table_loaded_2 832 228 56 56 $GLINT 50 0
the-red-dress-in-the-unlocked-wardrobe wardrobe/wardrobe_unlocked 500 140 60 150 #b83a36 20 +
a-sparkle-over-the-drawing wardrobe/wardrobe_drawing 600 140 80 80 $GLINT_ON_PAPER 50 0
the-red-dress-after-the-drawing wardrobe/wardrobe_after 500 140 60 150 #b83a36 20 +
the-red-dress-opened-again wardrobe/wardrobe_again 500 140 60 150 #b83a36 20 +
the-red-dress-after-a-restart loaded/wardrobe_loaded 500 140 60 150 #b83a36 20 +
a-face-in-the-mirror loaded/mirror_loaded 608 250 64 56 #f2cba4 40 +
the-flame-leaning-right-towards-the-bed loaded/candle_loaded 668 128 32 56 #d06c34 30 +
the-bed-beside-the-candle loaded/candle_loaded 860 240 60 80 #5474aa 20 +
the-bear's-stuffing-once-cut cabinet/cabinet_bear_cut 672 332 32 64 #ece4d2 30 +
the-bear's-stuffing-after-the-box cabinet/cabinet_box_opened 672 332 32 64 #ece4d2 30 +
the-clock-in-the-opened-box cabinet/cabinet_box_opened 564 204 40 40 #ece4d2 30 +
the-bear's-stuffing-after-a-restart cabinet_loaded/cabinet_loaded 672 332 32 64 #ece4d2 30 +
the-clock-after-a-restart cabinet_loaded/cabinet_loaded 564 204 40 40 #ece4d2 30 +
EOF

# The open wardrobe's spots in the scene, and what its picture has under them.
python3 - "$src/assets/scenes/Episode2.json" <<'PY' >"$tmp/spots.txt"
import json, sys
scene = json.load(open(sys.argv[1], encoding="utf-8"))
def find(o):
    for c in o.get("components", []):
        if c["type"] == "Ep2_ClosetEvent":
            return c["fields"].get("openPos", [])
    for k in o.get("children", []):
        f = find(k)
        if f is not None:
            return f
for o in scene["objects"]:
    spots = find(o)
    if spots is not None:
        for s in spots:
            print(round(s["pos"][0] + 80), round(50 - s["pos"][1]))  # as pixels of the 160x100 picture
        break
PY
pic=$src/assets/generated/sprites/props/ev_closet_open.png
{ read -r x0 y0 && read -r x1 y1; } <"$tmp/spots.txt" || fail "the wardrobe has no spots for its open picture"
[[ $(near "$pic" $((x0 - 2)) $((y0 - 2)) 5 5 '#B83A36' 30) -gt 10 ]] ||
    fail "the open wardrobe's spot 0 at ($x0, $y0) is not on the red dress"
[[ $(near "$pic" $((x1 - 2)) $((y1 - 2)) 5 5 '#ECE4D2' 30) -gt 10 ]] ||
    fail "the open wardrobe's spot 1 at ($x1, $y1) is not on the drawing pinned inside its door"
echo "ok: the close-ups show the drawer, the light, the matches, the wardrobe, the mirror, the candle and the cabinet as left"
