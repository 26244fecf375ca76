#!/usr/bin/env bash
# Upstairs with the keys, as a player would: the child walks to the right
# lamp (it glows), then away to a bare stretch of floor between the lamp and
# the tea table, and presses the action button (Space) there. The lamp of the
# order puzzle must stay dark: the press belongs to no object once the child
# has walked away, and it answers with a line saying there is nothing close
# enough to look at. Then the child walks to the wardrobe and the press opens
# the wardrobe, the one glowing and marked (its diary entry is noted).
# Usage: bash selection_walked_away.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
command -v python3 >/dev/null || { echo "skip: no python3"; exit 0; }
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'

python3 - "$src/scripts" "$tmp/walk.txt" "$tmp/times.txt" <<'PY'
import sys
sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[1])
from rooms import episode2 as room
from rooms.walk import Walk
import make_episode2_walks as walks

r = Walk("The right lamp, then away from it, a press in the open, then the wardrobe.", start=room.SPAWN)
walks.arrive(r)
lamp_x, lamp_y = room.LAYOUT["RightLamp"][1]
walks.go(r, lamp_x, lamp_y - 0.35)
r.wait(0.5)
# Bare floor: below the lamp's reach, above the tea table's (it answers from behind too).
r.walk(y=-2.0)
r.walk(x=lamp_x + 1.5)
r.wait(0.5)
before = r.t
r.press("Space", 1.0)
after = r.t
r.walk(y=walks.LANE_WALL)
walks.go_wall(r, room.LAYOUT["Closet"][1][0])
r.open()
r.close()
r.pause()
r.quit()
open(sys.argv[2], "w", encoding="utf-8").write(r.text())
open(sys.argv[3], "w").write("%.2f %.2f\n" % (before - 0.05, after - 0.05))
PY
read -r before after <"$tmp/times.txt"

status=0
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --replay "$tmp/walk.txt" --scene 3 \
    --screenshot "$before:$tmp/before.png" --screenshot "$after:$tmp/after.png" \
    --log "$tmp/log.txt" >"$tmp/out.txt" 2>&1 || status=$?
[[ $status -eq 0 ]] || { cat "$tmp/out.txt"; echo "FAIL: darkrooms exited with $status"; exit 1; }
if grep -q '^error' "$tmp/log.txt"; then cat "$tmp/log.txt"; echo "FAIL: errors in the log"; exit 1; fi
# The right lamp and the wall above it, where its light would shine: the same before and after the press.
lamp=(680 170 160 230)
if [[ $(mean "$tmp/before.png" "${lamp[@]}") != "$(mean "$tmp/after.png" "${lamp[@]}")" ]]; then
    echo "FAIL: a press away from every object switched the right lamp the child had walked away from"
    exit 1
fi
# The press still answers: a line near the top says there is nothing close enough to look at.
hint=(300 100 680 70)
if [[ $(mean "$tmp/before.png" "${hint[@]}") == "$(mean "$tmp/after.png" "${hint[@]}")" ]]; then
    echo "FAIL: the press away from every object said nothing"
    exit 1
fi
closet=44
if ! plain DiaryData.json | grep -q "\"MyType\":$closet,\"isOpen\":true"; then
    echo "FAIL: the press at the wardrobe did not open the wardrobe"
    exit 1
fi
echo "ok: the lamp walked away from stays as it was; the press at the wardrobe opens the wardrobe"
