#!/usr/bin/env bash
# How the interface draws its words and controls, looked at in screenshots:
# - in Chinese, the full-width comma and the full stop of a sentence in the
#   panel's text box (the vase of lilies) sit at the left of their cells, the
#   way Chinese sets them, not in the middle;
# - the title screen's sky keeps its stars off the game's name, the longest of
#   which is the Spanish one: none lies in the name's box, on the picture or on
#   the screen;
# - the options menu's volume knobs stay on their track: at 0 % the music's
#   knob stands on the track's left end and at 100 % the effects' knob on its
#   right end, neither hanging past it.
# Usage: bash text_drawing.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
run() {  # assets, replay, screenshot time:file
    "$game" --headless --draw shots --assets "$1" --data-dir "$data" --replay "$tmp/$2" --log "$tmp/log.txt" \
        --screenshot "$3" >"$tmp/out.txt" 2>&1 || { cat "$tmp/out.txt"; fail "darkrooms on $2"; }
    if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log of $2"; fi
}
INK='#e8dcc0'
# Options: music, effects, language (3 Chinese, 4 Spanish), text speed.
options() { seal MenuData.json "{\"Items\":[{\"MyKey\":0,\"Value\":$1},{\"MyKey\":1,\"Value\":$2},{\"MyKey\":2,\"Value\":$3},{\"MyKey\":3,\"Value\":0.5}]}"; }

# ---- Chinese punctuation: the vase's first sentence, 一瓶白百合，瓶里的水还很清。
cat >"$tmp/vase.txt" <<'EOF'
# the logo, the title's start, a tap on the vase of lilies (world 7.4, 1.25), then one on the vase in its picture
0.50 touch 0 down 640 360
0.55 touch 0 up
1.00 touch 0 down @Canvas/TitlePanel/StartButton
1.05 touch 0 up
3.50 touch 0 down 1113 520
3.55 touch 0 up
7.50 touch 0 down 640 480
7.55 touch 0 up
10.00 quit
EOF
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
options 0.5 0.5 3
printf '{"textSpeed":3,"fullScreen":false}' >"$data/Preferences.json"
run "$src/assets" vase.txt "9.5:$tmp/vase.png"
# The text box's first line: 32-pixel cells from x 270, the comma the 6th, the stop the 14th.
line_y=526
for mark in comma:5 stop:13; do
    name=${mark%%:*}
    x=$((270 + 32 * ${mark##*:}))
    left=$(matches "$tmp/vase.png" "$x" "$line_y" 16 40 "$INK" 40)
    right=$(matches "$tmp/vase.png" $((x + 16)) "$line_y" 16 40 "$INK" 40)
    [[ $left -gt 0 ]] || fail "the Chinese $name is not drawn at the left of its cell at x $x"
    [[ $right -eq 0 ]] || fail "the Chinese $name reaches into the right half of its cell ($right pixels)"
done
# The characters beside them are whole: the cell before the comma is full width.
[[ $(matches "$tmp/vase.png" $((270 + 32 * 4 + 16)) "$line_y" 16 40 "$INK" 40) -gt 0 ]] ||
    fail "the character before the comma is not where a 32-pixel cell puts it"

# ---- the title's stars and the Spanish name
cat >"$tmp/title.txt" <<'EOF'
0.50 touch 0 down 640 360
0.55 touch 0 up
3.00 quit
EOF
rm -rf "$data"
options 0.5 0.5 4
run "$src/assets" title.txt "2.5:$tmp/title.png"
# The name's box (GameName in the start scene) on the 320x180 title picture, and on the screen (x4).
read -r bx by bw bh < <(python3 - "$src/assets/scenes/Start.json" <<'PY'
import json, sys
def walk(o):
    if o.get("name") == "GameName":
        return o
    for k in o.get("children", []):
        f = walk(k)
        if f:
            return f
for o in json.load(open(sys.argv[1], encoding="utf-8"))["objects"]:
    g = walk(o)
    if g:
        r = next(c["fields"] for c in g["components"] if c["type"] == "RectTransform")
        (x, y), (w, h) = r["anchoredPosition"], r["sizeDelta"]
        print(round(160 + x - w / 2), round(90 - y - h / 2), round(w), round(h))
        break
PY
)
[[ -n ${bh:-} ]] || fail "no GameName in the start scene"
picture=$src/assets/generated/sprites/ui/title.png
for star in '#ece4d2' '#8a8298'; do
    n=$(matches "$picture" "$bx" "$by" "$bw" "$bh" "$star" 10)
    [[ $n -eq 0 ]] || fail "the title picture has $n star pixels ($star) in the name's box $bx,$by ${bw}x$bh"
done
n=$(matches "$tmp/title.png" $((bx * 4)) $((by * 4)) $((bw * 4)) $((bh * 4)) '#8a8298' 10)
[[ $n -eq 0 ]] || fail "a star shows among the Spanish name's letters ($n pixels)"
[[ $(matches "$tmp/title.png" $((bx * 4)) $((by * 4)) $((bw * 4)) $((bh * 4)) "$INK" 30) -gt 500 ]] ||
    fail "the Spanish name is not drawn in its box"

# ---- the volume knobs at both ends, in the guest room's options menu
cat >"$tmp/menu.txt" <<'EOF'
0.50 touch 0 down 640 360
0.55 touch 0 up
1.00 touch 0 down @Canvas/TitlePanel/StartButton
1.05 touch 0 up
3.00 key down P
3.05 key up P
4.00 quit
EOF
rm -rf "$data"
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
options 0 1 0
run "$src/assets" menu.txt "3.5:$tmp/menu.png"
KNOB='#e0b860'
# The tracks, 384x32 pixels from x 512: the music's at y 129, the effects' at y 185; the knob is 48 tall.
music_y=121 effects_y=177
[[ $(matches "$tmp/menu.png" 512 $music_y 48 48 "$KNOB" 20) -gt 20 ]] || fail "no music knob at the track's left end"
[[ $(matches "$tmp/menu.png" 848 $effects_y 48 48 "$KNOB" 20) -gt 20 ]] || fail "no effects knob at the track's right end"
n=$(matches "$tmp/menu.png" 472 $music_y 40 48 "$KNOB" 20)
[[ $n -eq 0 ]] || fail "the music knob at 0 % hangs past the track's left end ($n pixels)"
n=$(matches "$tmp/menu.png" 896 $effects_y 40 48 "$KNOB" 20)
[[ $n -eq 0 ]] || fail "the effects knob at 100 % hangs past the track's right end ($n pixels)"
echo "ok: Chinese commas and stops sit at the left of their cells; no star on the Spanish name; the knobs stay on their tracks"
