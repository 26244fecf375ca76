#!/usr/bin/env bash
# The notebook's hint in the guest room, by touch and by the desktop's keys
# (tests/fixtures/replays/hints_episode1.txt, written by
# scripts/make_hint_walks.py): H in the room opens the notebook on the hint
# before the notebook was ever opened; the hint button shows the nudge, "Another
# hint" the direction under it, once more "Show the answer?", whose no (a
# tap, then the back key) keeps the answer hidden; the back key closes the
# hint, then the notebook; H opens it again on what was read, H and Y show
# the answer; once the shovel is taken the hint moves on, and Q goes back to
# the tool box's hint, read again whole. Each tier counts once, in
# Preferences.json, outside the saves.
# Usage: bash hints.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=walk.bash
source "$(dirname "$0")/walk.bash" "$@"

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
walk hints_episode1.txt

# What the log says was offered and read, in order.
got=$(grep -o 'hints: Episode1 .*' "$tmp/log.txt" | tr '\n' '|')
want="hints: Episode1 offers shovel|hints: Episode1 shovel nudge (1 read)|hints: Episode1 offers shovel|"
want+="hints: Episode1 shovel direction (2 read)|"
want+="hints: Episode1 offers shovel|hints: Episode1 shovel answer (3 read)|hints: Episode1 offers leaves|"
want+="hints: Episode1 leaves nudge (4 read)|"
expect "the hints offered and read" "$got" "$want"
prefs=$(cat "$data/Preferences.json")
[[ $prefs == *'"hintsRead":4'* ]] || fail "Preferences.json does not count 4 hints read: $prefs"
[[ $prefs == *'"hintsSeen":{"Episode1":{"leaves":0,"shovel":2}}'* ]] || fail "Preferences.json: $prefs"
[[ -z $(grep -l hints "$data"/Data/* 2>/dev/null) ]] || fail "the hints went into the saves"

# The hint's words on the panel: ink in its text box, more with each tier.
words() { matches "$shots/$1.png" 128 200 1024 360 '#E8DCC0' 40; }
nudge=$(words nudge) direction=$(words direction) answer=$(words answer) first=$(words key_first)
((first > 300)) || fail "H in the room showed no hint ($first ink pixels)"
((nudge > first - 150 && nudge < first + 150)) || fail "the hint button and H show different words ($nudge, $first)"
((nudge > 300)) || fail "the hint button showed no words ($nudge ink pixels)"
((direction > nudge + 300)) || fail "another hint added no direction ($nudge, then $direction)"
((answer > direction + 300)) || fail "yes added no answer ($direction, then $answer)"
for shot in question said_no back_no again; do
    n=$(words "$shot")
    ((n > direction - 200 && n < direction + 200)) || fail "$shot: the words are not the nudge and the direction ($n, $direction)"
done
# "Show the answer?" with its yes and no, on the More button's row.
q=$(matches "$shots/question.png" 160 552 960 64 '#E8DCC0' 40)
s=$(matches "$shots/said_no.png" 160 552 960 64 '#E8DCC0' 40)
((q > s + 100)) || fail "no question before the answer ($q ink pixels on its row, $s after no)"
# The back key: the hint closed onto the notebook's paper, then the notebook.
paper() { matches "$shots/$1.png" 160 100 960 560 '#EDE6D6' 30; }
(($(paper page) > 100000)) || fail "the back key did not leave the notebook's page ($(paper page) paper pixels)"
(($(paper room) < 20000)) || fail "the second back key did not close the notebook ($(paper room) paper pixels)"
# After the shovel, a new hint (its nudge alone); Q: the tool box's, whole again.
next=$(words next_hint) again=$(words read_again) forward=$(words forward)
((next > 300 && next < direction)) || fail "no new nudge after the shovel ($next)"
((again > answer - 200 && again < answer + 200)) || fail "Q did not show the hint read before whole ($again, $answer)"
((forward > next - 150 && forward < next + 150)) || fail "E did not come back to the new hint ($forward, $next)"
echo "ok: the notebook's hint by touch and keys: nudge, direction, the answer after a yes, read again"
