#!/usr/bin/env bash
# A game controller plays the test room through the same path as the keyboard
# (tests/fixtures/replays/interaction_pad.txt): the stick walks, A opens and
# completes, the d-pad steers the cursor, B closes the panel. While the pad
# plays, the stick and the magnifier step aside and the pad's A shows where the
# magnifier was; the first touch brings them back.
# Usage: bash pad_testroom.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=testroom.bash
source "$(dirname "$0")/testroom.bash" "$@"
gold() { "$probe" "$@" '#E0B860' 40 | sed -n 's/^match //p'; }  # the stick's and the magnifier's brass
white() { "$probe" "$@" '#ECE4D2' 16 | sed -n 's/^match //p'; }  # the A on the pad's button
textbox=(260 520 760 160)
magnifier=(1060 500 120 120)
stick=(60 460 200 200)
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'

run interaction_pad.txt
mid=$(ink "$(shot mid)" "${textbox[@]}")
done1=$(ink "$(shot done)" "${textbox[@]}")
((mid > 0)) || fail "the d-pad did not steer the cursor onto the speaker"
((done1 > mid)) || fail "A did not complete the sentence ($mid, then $done1 ink pixels)"
(($(ink "$(shot closed)" "${textbox[@]}") == 0)) || fail "B did not close the panel"

before=$(gold "$(shot title_gone)" "${magnifier[@]}")
((before > 200)) || fail "no magnifier before the pad plays ($before brass pixels)"
(($(gold "$(shot closed)" "${magnifier[@]}") < before / 4)) || fail "the magnifier stays while the pad plays"
(($(gold "$(shot closed)" "${stick[@]}") < $(gold "$(shot title_gone)" "${stick[@]}") / 4)) ||
    fail "the on-screen stick stays while the pad plays"
(($(white "$(shot closed)" "${magnifier[@]}") > 20)) || fail "the pad's A does not show where the magnifier was"
(($(gold "$(shot back)" "${magnifier[@]}") > before * 3 / 4)) || fail "a touch did not bring the magnifier back"
(($(white "$(shot back)" "${magnifier[@]}") < 20)) || fail "the pad's A stays after a touch"
echo "ok: the test room played with a game controller; the on-screen controls step aside and come back"
