#!/usr/bin/env bash
# The title says whether a saved game waits. Without one there is only the
# start (a tap on a "new game" control finds none: the replay stops, exit 3).
# With one, the start control reads "continue" and goes on with the saved
# game; "new game" asks first: the back key and "no" leave the saved game
# alone, "yes" erases it and opens the guest room as a new game, whose quit
# saves that new game (nothing done yet, the tutorial to come). On the
# keyboard, Return passes the logo and continues, N asks for a new game.
# Usage: bash title_continue.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
count_of() { sed -n "s/.*\"$1\": *\([0-9]*\).*/\1/p" "$src/assets/scenes/Start.json"; }
progress() { plain EventData.json | grep -o "\"MyEp\":0,\"MyKey\":$1,\"openNum\":[0-9]*" | sed 's/.*://'; }

# A game saved with the cabinet pried open (cabinet 1, crowbar 2) and the tutorial done.
saved_game() {
    local s="" i
    rm -rf "$data"
    for ((i = 0; i < $(count_of _ep1EventCount); i++)); do
        s="$s${s:+,}{\"MyEp\":0,\"MyKey\":$i,\"openNum\":$( ((i == 0)) && echo 1 || { ((i == 1)) && echo 2 || echo 0; })}"
    done
    for ((i = 0; i < $(count_of _ep2EventCount); i++)); do s="$s,{\"MyEp\":1,\"MyKey\":$i,\"openNum\":0}"; done
    seal EventData.json "{\"Items\":[$s]}"
    seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
}
play() {  # name, then replay lines after the logo's tap (KEYS=1: its key); prints the exit status
    if [[ -n ${KEYS:-} ]]; then
        { echo "0.50 key down Return"; echo "0.55 key up Return"; cat; } >"$tmp/$1.txt"
    else
        { echo "0.50 touch 0 down 640 360"; echo "0.55 touch 0 up"; cat; } >"$tmp/$1.txt"
    fi
    mkdir -p "$data"
    local status=0
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --replay "$tmp/$1.txt" \
        --log "$tmp/log.txt" --screenshot "${SHOT_AT:-1}:$tmp/$1.png" >"$tmp/out.txt" 2>&1 || status=$?
    echo "$status"
}

rm -rf "$data"
status=$(play first <<'EOF'
2.00 touch 0 down @Canvas/TitlePanel/NewGame
2.05 touch 0 up
4.00 quit
EOF
)
[[ $status == 3 ]] || fail "a first start shows a new-game control (exit $status, 3 expected)"

saved_game
status=$(play continued <<'EOF'
# the start control reads "continue"; the room comes back as it was saved
2.00 touch 0 down @Canvas/TitlePanel/StartButton/ContinueLabel
2.05 touch 0 up
6.00 quit
EOF
)
[[ $status == 0 ]] || { cat "$tmp/out.txt"; fail "continue (exit $status)"; }
[[ $(progress 0) == 1 && $(progress 1) == 2 ]] || fail "continue lost the saved game: $(progress 0) $(progress 1)"

saved_game
status=$(KEYS=1 SHOT_AT=7 play keys <<'END'
# on the keyboard alone: Return passes the logo, N asks and N answers no, Return continues
2.00 key down N
2.05 key up N
3.00 key down N
3.05 key up N
4.00 key down Return
4.05 key up Return
8.00 quit
END
)
[[ $status == 0 ]] || { cat "$tmp/out.txt"; fail "the title by keys (exit $status)"; }
grep -q 'a new game begins' "$tmp/log.txt" && fail "the keys began a new game"
[[ $(progress 0) == 1 && $(progress 1) == 2 ]] || fail "the keys did not continue the saved game"
# The guest room's bar of buttons (its menu button's brass) stands where the title has night sky.
room=$("$(dirname "$game")/tool_shotprobe" "$tmp/keys.png" 1200 30 60 50 '#E0B860' 40 | sed -n 's/^match //p')
[[ ${room:-0} -gt 200 ]] || fail "the keys did not reach the guest room (the title or logo still shows)"

saved_game
status=$(play kept <<'EOF'
# "new game", then the back key; "new game", then no; the title stays, and so does the game
2.00 touch 0 down @Canvas/TitlePanel/NewGame
2.05 touch 0 up
3.00 key down Escape
3.05 key up Escape
4.00 touch 0 down @Canvas/TitlePanel/NewGame
4.05 touch 0 up
5.00 touch 0 down @Canvas/TitlePanel/NewGameConfirm/No
5.05 touch 0 up
6.00 touch 0 down @Canvas/TitlePanel/NewGame
6.05 touch 0 up
7.00 quit
EOF
)
[[ $status == 0 ]] || { cat "$tmp/out.txt"; fail "the question did not close (exit $status)"; }
[[ $(progress 0) == 1 && $(progress 1) == 2 ]] || fail "asking about a new game changed the saved one"

status=$(play erased <<'EOF'
# "new game", yes: the guest room as a new game
2.00 touch 0 down @Canvas/TitlePanel/NewGame
2.05 touch 0 up
3.00 touch 0 down @Canvas/TitlePanel/NewGameConfirm/Yes
3.05 touch 0 up
8.00 quit
EOF
)
[[ $status == 0 ]] || { cat "$tmp/out.txt"; fail "new game (exit $status)"; }
grep -q 'a new game begins after starting over' "$tmp/log.txt" || fail "the new game did not begin in the guest room"
[[ $(progress 0) == 0 && $(progress 1) == 0 ]] || fail "the new game kept the old one's progress: $(progress 0) $(progress 1)"
plain TutoData.json | grep -q '"isClear":false' || fail "the new game's tutorial is marked done"
echo "ok: the title continues a saved game and asks before a new game erases it"
