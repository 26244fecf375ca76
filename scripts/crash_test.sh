#!/usr/bin/env bash
# Plays the whole game in one sitting and checks that its ending ends it;
# then kills the game (-9) at every file call of a whole game's saves and of
# its ending's reset, and checks each next start: a run of the whole-game replay
# (tests/fixtures/replays/whole_game.txt: two pauses that save, then the bed
# and the closing text, whose end starts over) is stopped before its Nth file
# call and killed there, for every N; the next start must then read one whole
# set of saves, the one before the interrupted step or the one after it
# (before the first pause: none or the first pause's; in the second pause's
# save: the first pause's or the second's; in the ending's reset: the second
# pause's or a new game), find no damaged file, and leave no temp file, kept
# copy, note or half-deleted folder behind.
#
#   bash scripts/crash_test.sh [GAME]     (default build/debug/darkrooms)
#   JOBS=N   runs at once (default 4); STRIDE=K   every Kth call only;
#   FIRST=N  begin at call N
# Takes some minutes; not run by the tests (tests/e2e/save_kills.sh and
# reset_kills.sh are its short forms there).
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
game=$(realpath "${1:-build/debug/darkrooms}")
[[ -x $game ]] || { echo "crash_test: no game at $game (build it first)"; exit 2; }
jobs=${JOBS:-4}
stride=${STRIDE:-1}
replay=$src/tests/fixtures/replays/whole_game.txt
tmp=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$tmp"' EXIT
six=(SaveData.json DiaryData.json EventData.json TutoData.json MenuData.json PlaceData.json)

# First the whole game in one sitting: the replay with its two pauses left
# out (a player who never leaves the window), so that nothing was ever saved
# when the ending starts over; the ending must still end the game: it quits
# by itself with 0, the quit writes nothing, and the next start is a new game.
grep -v -E '^[0-9.]+ (pause|resume)$' "$replay" >"$tmp/one_sitting.txt"
status=0
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$tmp/sitting" --replay "$tmp/one_sitting.txt" \
    >"$tmp/sitting.txt" 2>&1 || status=$?
if ((status != 0)) || ! tail -n 1 "$tmp/sitting/log.txt" | grep -q "exit code 0$" || [[ -e $tmp/sitting/Data ]]; then
    echo "crash_test: FAIL: the whole game in one sitting (exit $status) did not end as a game ends:" \
        "$(tail -n 1 "$tmp/sitting/log.txt") $(ls "$tmp/sitting/Data" 2>/dev/null | tr '\n' ' ')"
    exit 1
fi
"$game" --headless --assets "$src/assets" --data-dir "$tmp/sitting" --frames 2 --copy-data "0:$tmp/sitting_next" \
    >"$tmp/sitting.txt" 2>&1
[[ ! -e $tmp/sitting_next/Data ]] || { echo "crash_test: FAIL: the start after one sitting read saves"; exit 1; }
echo "crash_test: the whole game in one sitting ended, left no saves, and the next start is a new game"

# The reference run: the saves of each pause, and the file calls before each.
copies=()
while read -r t name; do copies+=(--copy-data "$t:$tmp/ref/$name"); done \
    <"$src/tests/fixtures/replays/whole_game.saves"
mkdir -p "$tmp/ref"
DR_TEST_COUNT_FILE_CALLS=$tmp/ref/data/calls "$game" --headless --draw shots --assets "$src/assets" \
    --data-dir "$tmp/ref/data" --replay "$replay" "${copies[@]}" >"$tmp/ref/out.txt" 2>&1 ||
    { cat "$tmp/ref/out.txt"; echo "crash_test: the reference run failed"; exit 1; }
door=$tmp/ref/before_the_door
bed=$tmp/ref/before_the_bed
c1=$(cat "$door/calls")
c2=$(cat "$bed/calls")
total=$(cat "$tmp/ref/data/calls")
[[ ! -e $tmp/ref/data/Data ]] || { echo "crash_test: the reference run's ending left saves"; exit 1; }
echo "crash_test: $c1 file calls in the first pause's save, $((c2 - c1)) in the second's," \
    "$((total - c2)) in the ending's reset; killing at every ${stride}th of the $total, $jobs at a time"

# same_set DIR SET: the six files in DIR/Data are SET's (a folder holding Data/, or "none").
same_set() {
    local f
    for f in "${six[@]}"; do
        if [[ $2 == none ]]; then
            [[ ! -e $1/Data/$f ]] || return 1
        else
            cmp -s "$1/Data/$f" "$2/Data/$f" || return 1
        fi
    done
}

# one N: kill at call N, then check the next start; prints "ok N ..." or "FAIL N ...".
one() {
    local n=$1 dir=$tmp/k$1 pid state="" before after
    mkdir -p "$dir"
    DR_TEST_STOP_AT_FILE_CALL=$n "$game" --headless --draw shots --assets "$src/assets" --data-dir "$dir/data" \
        --replay "$replay" >"$dir/out.txt" 2>&1 &
    pid=$!
    while :; do
        state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || true)
        [[ $state == T || -z $state || $state == Z ]] && break
        sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ $state == T ]] || { echo "FAIL $n: the game did not stop before the call"; return; }
    if ((n <= c1)); then before=none after=$door
    elif ((n <= c2)); then before=$door after=$bed
    else before=$bed after=none; fi
    "$game" --headless --assets "$src/assets" --data-dir "$dir/data" --frames 2 --copy-data "0:$dir/read" \
        >"$dir/next.txt" 2>&1 || { echo "FAIL $n: the next start exited with $?"; return; }
    if ! same_set "$dir/read" "$before" && ! same_set "$dir/read" "$after"; then
        echo "FAIL $n: the next start read neither the set before the step nor the one after it"
        return
    fi
    if grep -q "cannot be read" "$dir/data/log.txt"; then echo "FAIL $n: the next start found a damaged file"; return; fi
    local left
    left=$(cd "$dir/data" && ls -d Data.removed Data/*.tmp* Data/*.prev Data/SaveSet.pending 2>/dev/null || true)
    if [[ -n $left ]]; then echo "FAIL $n: left after the next start: $left"; return; fi
    if same_set "$dir/read" "$before"; then echo "ok $n before"; else echo "ok $n after"; fi
    [[ -n ${KEEP:-} ]] || rm -rf "$dir"
}
export -f one same_set
export tmp game src replay c1 c2 door bed
export six_list="${six[*]}"

seq "${FIRST:-1}" "$stride" "$total" | xargs -P "$jobs" -I{} bash -c 'six=($six_list); one {}' >"$tmp/results.txt"
sort -k2 -n "$tmp/results.txt" >"$tmp/sorted.txt"
failed=$(grep -c '^FAIL' "$tmp/sorted.txt" || true)
kills=$(wc -l <"$tmp/sorted.txt")
grep '^FAIL' "$tmp/sorted.txt" || true
echo "crash_test: $kills kills, $failed failed; the next start read the set before the step" \
    "$(grep -c ' before$' "$tmp/sorted.txt" || true) times and the one after it $(grep -c ' after$' "$tmp/sorted.txt" || true) times"
((failed == 0))
