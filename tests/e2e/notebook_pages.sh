#!/usr/bin/env bash
# The notebook opened by touch in the guest room, with some entries of both
# floors known: the guest room's entries fill the left page and the nursery's
# the right one (an entry's slot lies on its floor's page), the paper has no
# stray marks between the slots, and the calendar's entry shows the whole
# calendar (its paper stops short of the picture's edges instead of running
# off them).
# Usage: bash notebook_pages.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
known=" 0 19 32 33 55 "
s=""
for ((i = 0; i < 56; i++)); do
    s="$s${s:+,}{\"MyType\":$i,\"isOpen\":$([[ $known == *" $i "* ]] && echo true || echo false)}"
done
seal DiaryData.json "{\"Items\":[$s]}"
printf '{"textSpeed":3,"fullScreen":false}' >"$data/Preferences.json"
cat >"$tmp/notebook.txt" <<'EOF'
# the logo, the title's start, the notebook, the calendar's entry
0.50 touch 0 down 640 360
0.55 touch 0 up
1.00 touch 0 down @Canvas/TitlePanel/StartButton
1.05 touch 0 up
4.00 touch 0 down @GameCanvas/UpUtill/DiaryButton
4.05 touch 0 up
5.50 touch 0 down @GameCanvas/DiaryUI/Page/Entry19
5.55 touch 0 up
7.00 quit
EOF
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --replay "$tmp/notebook.txt" \
    --log "$tmp/log.txt" --screenshot "5:$tmp/page.png" --screenshot "6.5:$tmp/calendar.png" >"$tmp/out.txt" 2>&1 ||
    { cat "$tmp/out.txt"; fail "darkrooms"; }

# Each entry's slot, from the scene, on its floor's page (screen x: the spine is at 640).
python3 - "$src/assets/scenes/Episode1.json" <<'PY' || fail "an entry lies on the other floor's page"
import json, sys
scene = json.load(open(sys.argv[1], encoding="utf-8"))
def find(o, name):
    if o.get("name") == name:
        return o
    for c in o.get("children", []):
        f = find(c, name)
        if f:
            return f
page = None
for o in scene["objects"]:
    page = page or find(o, "Page")
bad = []
for e in page["children"]:
    if not e["name"].startswith("Entry"):
        continue
    i = int(e["name"][5:])
    x = next(c for c in e["components"] if c["type"] == "RectTransform")["fields"]["anchoredPosition"][0]
    if (i < 33) != (x < 0):
        bad.append("%s at x %s" % (e["name"], x))
print("\n".join(bad))
sys.exit(1 if bad else 0)
PY
# Where the right page lies bare below its slots: the paper's own colour only.
[[ $(matches "$tmp/page.png" 940 572 70 34 '#C8BCA8' 16) -eq 0 ]] || fail "marks on the bare paper of the right page"
# The calendar's picture in its entry: its leftmost and rightmost columns are the dark round it.
for x in 112 302; do
    [[ $(matches "$tmp/calendar.png" "$x" 230 2 100 '#ECE4D2' 20) -eq 0 ]] ||
        fail "the calendar's picture is cut off at screen column $x"
done
echo "ok: the notebook's pages hold each floor's entries, bare paper and the whole calendar"
