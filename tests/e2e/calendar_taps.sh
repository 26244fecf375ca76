#!/usr/bin/env bash
# The calendar's star drawn by a finger alone: from the logo, a tap on the
# coffee table walks there and opens it, a tap on its calendar, then one tap
# on each circled day in star order and on the first again. Each tap joins its
# day at once and rings it; pressing on twice over the day just joined keeps
# the figure; the sixth tap closes the star, which the saves keep (the guest
# table's progress 1) and the picture shows. Opened again, a day's text reads
# on to its end under taps on the text box, and the box closes.
# Usage: bash calendar_taps.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
# shellcheck source=../walkthrough/star.bash
source "$src/tests/walkthrough/star.bash"

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
printf '{"textSpeed":3,"fullScreen":false}' >"$data/Preferences.json"

# The replay, and the screenshots' times and names.
python3 - "$src/scripts" "$tmp/taps.txt" >"$tmp/shots.txt" <<'PY'
import sys
sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[1])
from rooms import episode1 as room
from rooms.replay import Replay

r = Replay()
r.tap(640, 360, "the logo")
r.ui("Canvas/TitlePanel/StartButton", after=2.5)


def picture(px, py, after=1.0):
    """A tap on a point of the panel's picture (its pixels from the top left)."""
    r.tap(320 + 4 * px, 720 - (76 + 4 * py), after=after)


r.tap(645, 320, "the coffee table: the child walks there and it opens", after=4.5)
picture(112, 46)  # its calendar
for i, k in enumerate([3, 5, 6, 4, 7, 3]):  # the 2nd, 27th, 15th, 12th, 24th, and the 2nd again
    picture(*room.DATES[k])
    if i == 0:
        r.shot("first", delay=-0.3)
        r.action(after=0.6)
        r.action(after=0.6)
        r.shot("pressed", delay=-0.3)
r.shot("star", delay=-0.3)
# Closed and opened again, the star drawn: the 2nd reads its line, and a tap
# on the text box moves it on to its end, where the box closes.
r.ui("EventCanvas/EventPanel/Quit", after=1.0)
r.tap(645, 320, "the coffee table again", after=2.0)
picture(112, 46)
picture(*room.DATES[3])
r.shot("reopened", delay=-0.3)
r.tap(640, 116, "the text box", after=1.0)
r.tap(640, 116, "the text box", after=1.0)
r.shot("moved_on", delay=-0.3)
r.quit()
r.write(sys.argv[2])
for t, name in r.shots:
    print("%.2f %s" % (t, name))
PY
args=()
while read -r t name; do args+=(--screenshot "$t:$tmp/$name.png"); done <"$tmp/shots.txt"
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --replay "$tmp/taps.txt" \
    --log "$tmp/log.txt" "${args[@]}" >"$tmp/out.txt" 2>&1 || { cat "$tmp/out.txt"; fail "darkrooms"; }

# The ring drawn round the 2nd as it joins: red just above its printed circle
# (picture row 22, between the month's band and the first week; the line's own red, not the printed one).
ring() { "$probe" "$1" $((320 + 4 * 50 - 8)) $((76 + 4 * 22 + 2)) 16 4 '#C8402E' 6 | sed -n 's/^match //p'; }
for shot in first pressed; do
    [[ $(ring "$tmp/$shot.png") -ge 20 ]] || fail "$shot: no ring round the 2nd once it is joined"
done
[[ $(star_strokes "$tmp/star.png") -eq 5 ]] || fail "the six taps drew $(star_strokes "$tmp/star.png") of the star's 5 strokes"
text() { "$probe" "$1" 260 520 760 160 '#E8DCC0' 12 | sed -n 's/^match //p'; }  # the text box's words
[[ $(text "$tmp/reopened.png") -gt 50 ]] || fail "the 2nd, opened again after the star, printed nothing"
[[ $(text "$tmp/moved_on.png") -lt 5 ]] || fail "taps on the text box did not move the 2nd's text on to its end"
progress=$(plain EventData.json | grep -o '"MyEp":0,"MyKey":9,"openNum":[0-9]*' | sed 's/.*://')
[[ $progress == 1 ]] || fail "the saves hold the coffee table's progress $progress, not 1 (the star closed)"
echo "ok: six taps drew the calendar's star, each day ringed as it joined"
