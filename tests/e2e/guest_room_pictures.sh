#!/usr/bin/env bash
# The guest room's pictures follow what its texts say happened, played with
# the walkthrough's own moves (scripts/make_episode1_walks.py), then again
# after a quit and a new start:
# - each tug on the sheet pulls one of its five pins, from the left: after
#   two tugs the two on the left are gone and the other three still hold; once the sheet is off, the
#   panel's title names the doll it shows instead of the sheet, and says so
#   again after the restart; a press then reads no sentence of the sheet;
# - the vase whose water was poured into the ship is drawn empty, at once and
#   after the restart;
# - from "I slip it off the handle." the open padlock is no longer on the door.
# Usage: bash guest_room_pictures.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
command -v python3 >/dev/null || { echo "skip: no python3"; exit 77; }

# Screenshots are taken a moment before the next press. Two replays: the first visit (the sheet, the ship and the vase, the lock) and
# the start after its quit (the vase, then the sheet).
python3 - "$src" "$tmp" <<'PY'
import sys
sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[1] + "/scripts")
import make_episode1_walks as w
from rooms import episode1 as room
from rooms.replay import Replay

first = Replay()
w.start(first)
first.note("the sheet: two tugs, then the other three; then the scissors")
w.back_wall(first, -3.3)
first.open_panel(after=0.5)
first.action(after=0.1)
w.shows(first, "Cloth", 0, 0)
first.shot("sheet_pinned")
w.read(first, "Cloth", 0, [1, 2])
w.ask(first)
w.shows(first, "Cloth", 0, 4)
for _ in range(2):
    first.action(after=0.6)
first.shot("sheet_two_pulled", delay=-0.2)
for _ in range(room.CLOTH_TAPS - 2):
    first.action(after=0.6)
first.shot("sheet_off", delay=-0.2)
first.action(after=0.8)
first.shot("sheet_off_pressed", delay=-0.2)
w.touch(first, 112, 80)
w.shows(first, "Cloth", 2, 0)
w.read(first, "Cloth", 2, [1])
first.action()
first.close_panel()
first.note("the ship seen, the vase's water poured into it")
first.walk_to((w.AROUND, first.pos[1]), (w.AROUND, w.LANE), (5.9, w.LANE), (5.9, w.UP))
first.open_panel(after=0.5)
w.touch(first, 80, 62)
w.shows(first, "Ship", 0, 0)
w.read(first, "Ship", 0, [1])
first.action()
first.close_panel()
first.walk_to((5.9, w.LANE), (7.4, w.LANE), (7.4, w.UP))
first.open_panel(after=0.5)
first.shot("vase_full")
first.action(after=0.1)
w.shows(first, "Flower", 0, 0)
w.read(first, "Flower", 0, [1])
w.ask(first)
w.shows(first, "Flower", 0, 2)
first.action()
first.action(after=0.1)
w.shows(first, "Flower", 1, 0)
w.read(first, "Flower", 1, [1])
first.shot("vase_poured", delay=-0.2)
w.read(first, "Flower", 1, [2])
first.action()
first.close_panel()
first.note("the lock: its number, then its text until the lock is slipped off")
first.walk_to((first.pos[0], w.LANE), (0.85, w.LANE), (0.85, w.UP))
first.open_panel(after=0.5)
first.action(after=0.1)
w.shows(first, "Lock", 0, 0)
w.read(first, "Lock", 0, [1])
first.action(after=0.8)
first.type_code(room.LOCK_NUMBER)
first.action(after=0.1)
w.shows(first, "Lock", 1, 0)
first.shot("lock_sprung", delay=-0.2)
w.read(first, "Lock", 1, [1, 2])
first.shot("lock_off", delay=-0.2)
w.read(first, "Lock", 1, [3, 4])
first.action()
first.close_panel()
first.wait(1.0).quit()

again = Replay()
w.start(again)
again.note("after the restart: the vase, then the sheet")
again.walk_to((w.AROUND, again.pos[1]), (w.AROUND, w.LANE), (7.4, w.LANE), (7.4, w.UP))
again.open_panel(after=1.5)
again.shot("vase_restart", delay=-0.2)
again.close_panel()
again.walk_to((7.4, w.LANE), (-3.3, w.LANE), (-3.3, w.UP))
again.open_panel(after=1.5)
again.shot("sheet_restart", delay=-0.2)
again.close_panel()
again.wait(1.0).quit()

for name, r in (("first", first), ("again", again)):
    r.write(sys.argv[2] + "/" + name + ".txt")
    with open(sys.argv[2] + "/" + name + ".shots", "w") as f:
        for t, shot in r.shots:
            f.write("%.2f %s\n" % (t, shot))
PY

play() {  # replay name: its screenshots as its .shots file names them
    local shots=() t name
    while read -r t name; do shots+=(--screenshot "$t:$tmp/$name.png"); done <"$tmp/$1.shots"
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --replay "$tmp/$1.txt" \
        --log "$tmp/log.txt" "${shots[@]}" >"$tmp/out.txt" 2>&1 || { cat "$tmp/out.txt"; fail "darkrooms on $1"; }
    if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log of $1"; fi
}
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
printf '{"textSpeed":3,"fullScreen":false}' >"$data/Preferences.json"
play first
play again

# A point of the 160x100 event picture is (320 + 4 x, 76 + 4 y) on the screen.
at() { echo $((320 + 4 * $1)) $((76 + 4 * $2)) $((4 * $3)) $((4 * $4)); }
same() { [[ $(mean "$tmp/$1.png" $3) == "$(mean "$tmp/$2.png" $3)" ]]; }
# The pins' heads, left to right, stuck through the hem at these picture points.
pins=("27 86" "50 89" "78 90" "106 89" "129 86")
for i in 0 1; do
    same sheet_pinned sheet_two_pulled "$(at ${pins[$i]} 5 3)" && fail "pin $((i + 1)) is still drawn after two tugs"
done
for i in 2 3 4; do
    same sheet_pinned sheet_two_pulled "$(at ${pins[$i]} 5 3)" || fail "pin $((i + 1)) went with the first two tugs"
done
title="320 10 470 50"
same sheet_pinned sheet_off "$title" && fail "the title still names the sheet once the doll shows"
same sheet_off sheet_restart "$title" || fail "after the restart the title does not name the doll"
# A press on the doll reads no sentence of the sheet that is gone (a spot chooses the text now).
words=$(matches "$tmp/sheet_off_pressed.png" 270 525 740 120 '#e8dcc0' 30)
[[ $words -eq 0 ]] || fail "a press over the doll printed a sentence ($words pixels of ink in the text box)"

# A panel is open: its title's ink.
INK='#e8dcc0'
for shot in sheet_off sheet_restart vase_full vase_poured vase_restart lock_off; do
    [[ $(matches "$tmp/$shot.png" $title "$INK" 30) -gt 50 ]] || fail "$shot: no panel open"
done
WATER='#9cc8e0'
vase=$(at 64 62 32 30)
full=$(matches "$tmp/vase_full.png" $vase "$WATER" 24)
[[ $full -gt 2000 ]] || fail "the vase is not drawn full of water before it is poured ($full pixels)"
for shot in vase_poured vase_restart; do
    left=$(matches "$tmp/$shot.png" $vase "$WATER" 24)
    [[ $left -lt 600 ]] || fail "$shot: the vase still holds its water ($left pixels)"
done

GOLD='#e0b860'
door=$(at 54 44 44 40)
[[ $(matches "$tmp/lock_sprung.png" $door "$GOLD" 40) -gt 1000 ]] || fail "the sprung padlock is not on the door"
on=$(matches "$tmp/lock_off.png" $door "$GOLD" 40)
[[ $on -lt 100 ]] || fail "the padlock is still on the door after it was slipped off ($on pixels)"
echo "ok: the sheet loses a pin a tug and the title names the doll; the poured vase is empty; the lock comes off"
