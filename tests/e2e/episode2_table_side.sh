#!/usr/bin/env bash
# Upstairs, the child walks down the narrow way between the tea table's right
# leg and the room's middle, past the table, and opens it from the front: the
# table's solid foot is only as wide as its legs, so the overhanging top does
# not stop the child. The saves after a pause hold the tea set's diary entry,
# noted as its panel closed.
# Usage: bash episode2_table_side.sh <darkrooms> <source-dir>
set -euo pipefail
game=$1
src=$2
tmp=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$tmp"' EXIT
data=$tmp/data
command -v python3 >/dev/null || { echo "skip: no python3"; exit 0; }
# shellcheck source=savefiles.bash
source "$src/tests/e2e/savefiles.bash"
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'

python3 - "$src/scripts" "$tmp/walk.txt" <<'PY'
import sys
sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[1])
from rooms import episode2 as room
from rooms.walk import Walk
import make_episode2_walks as walks

r = Walk("The way down beside the tea table's right leg.", start=room.SPAWN)
walks.arrive(r)
table_x, table_y = room.LAYOUT["Table"][1]
top_right = table_x + room.SPRITE_SIZE["Table"][0] / 2
# The child's feet (0.4 wide) reach 0.1 under the drawn top's right edge;
# the leg below it ends 3 art pixels further in.
column = top_right - 0.1 + 0.2
r.walk(y=walks.LANE_MID)
r.walk(x=column)
r.walk(y=table_y - 0.4)
r.walk(x=table_x)
r.open()
r.close()  # the tea set is noted as its panel closes
r.pause()
r.quit()
open(sys.argv[2], "w", encoding="utf-8").write(r.text())
PY

status=0
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --replay "$tmp/walk.txt" --scene 3 \
    --log "$tmp/log.txt" >"$tmp/out.txt" 2>&1 || status=$?
[[ $status -eq 0 ]] || { cat "$tmp/out.txt"; echo "FAIL: darkrooms exited with $status"; exit 1; }
if grep -q '^error' "$tmp/log.txt"; then cat "$tmp/log.txt"; echo "FAIL: errors in the log"; exit 1; fi
tea_set=50
if ! plain DiaryData.json | grep -q "\"MyType\":$tea_set,\"isOpen\":true"; then
    echo "FAIL: the tea table did not open: the child was stopped beside it"
    exit 1
fi
echo "ok: the child walks down beside the tea table's legs and opens it from the front"
