#!/usr/bin/env bash
# Kills (-9) the game at points all through the save it makes when it quits,
# for a first save and for a save over an earlier set, then checks that the
# next start reads one whole set: the earlier six files or the new six (for a
# first save: none or the new six), never a mix, never a damaged file, and
# that it leaves no temp file, kept copy or note of the save behind.
# DR_TEST_STOP_AT_FILE_CALL=N stops the game before its Nth file call, where
# this script kills it; DR_TEST_COUNT_FILE_CALLS tells how many there are.
# This is the short form for every test run: ALL=1 kills at every call
# (scripts/crash_test.sh does that over a whole game and its ending).
# Usage: bash save_kills.sh <darkrooms> <source-dir>
set -euo pipefail
game=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# shellcheck source=savefiles.bash
source "$(dirname "${BASH_SOURCE[0]}")/savefiles.bash"
six=(SaveData.json DiaryData.json EventData.json TutoData.json MenuData.json PlaceData.json)

quit_run() {  # folder [more arguments]: start and quit at once, which saves the six
    local dir=$1
    shift
    "$game" --headless --frames 2 --data-dir "$dir" "$@" >"$dir.out" 2>&1 || { cat "$dir.out"; fail "a run in $dir failed"; }
}

# The new set a quit writes, and an earlier set holding the same game in
# another spacing, so that every file but the place differs between the two.
DR_TEST_COUNT_FILE_CALLS=$tmp/first_calls quit_run "$tmp/new"
mkdir -p "$tmp/old"
for f in "${six[@]}"; do
    data=$tmp/new
    text=$(plain "$f")
    data=$tmp/old
    seal "$f" "${text//,/, }"
    plain "$f" >/dev/null || fail "the earlier $f does not decipher"
done
mkdir -p "$tmp/count"
cp -r "$tmp/old/Data" "$tmp/count/"
DR_TEST_COUNT_FILE_CALLS=$tmp/later_calls quit_run "$tmp/count"
first_calls=$(cat "$tmp/first_calls")
later_calls=$(cat "$tmp/later_calls")

# killed_at N FOLDER: runs the game over FOLDER, stopping it before file call N; kills it there.
killed_at() {
    local n=$1 dir=$2 pid state=""
    DR_TEST_STOP_AT_FILE_CALL=$n "$game" --headless --frames 2 --data-dir "$dir" >"$dir.out" 2>&1 &
    pid=$!
    for _ in $(seq 1 2000); do
        state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || true)
        [[ $state == T || -z $state || $state == Z ]] && break
        sleep 0.01
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ $state == T ]] || fail "call $n: the game did not stop (state \"$state\")"
}

# same_set DIR SET: the six files in DIR/Data are those of SET (a folder, or "none").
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

# check N FOLDER EARLIER: the next start reads EARLIER's set or the new one whole, then saves anew.
check() {
    local n=$1 dir=$2 earlier=$3 f
    quit_run "$dir" --copy-data "0:$dir.read"
    same_set "$dir.read" "$earlier" || same_set "$dir.read" "$tmp/new" ||
        fail "call $n: the next start read a mixed set: $(cd "$dir.read/Data" 2>/dev/null && for f in "${six[@]}"; do
            if cmp -s "$f" "$tmp/new/Data/$f"; then echo -n "$f new, "; else echo -n "$f earlier, "; fi
        done)"
    grep -q "cannot be read" "$dir/log.txt" && { cat "$dir/log.txt"; fail "call $n: the next start found a damaged file"; }
    ls "$dir/Data" | grep -q -E '\.tmp|\.prev|SaveSet' && fail "call $n: left behind after the next start: $(ls "$dir/Data")"
    same_set "$dir" "$tmp/new" || fail "call $n: the next save did not write the six anew"
}

wait_all() {  # every job, then stop if any failed
    local j status=0
    for j in "${jobs[@]}"; do wait "$j" || status=1; done
    [[ $status -eq 0 ]] || exit 1
}

# Every call with ALL=1; else every fifth through the writing of the new
# texts and every one of the last twelve (the kept copies, the note, the
# renames, the folder), and one past the end.
points() {
    local calls=$1 n
    for ((n = 1; n <= calls + 1; n++)); do
        if [[ -n ${ALL:-} ]] || ((n % 5 == 1 || n > calls - 12)); then echo "$n"; fi
    done
}
mkdir -p "$tmp/empty"
kills=0
for kind in first later; do
    calls=${kind}_calls
    jobs=()
    for n in $(points "${!calls}"); do
        mkdir -p "$tmp/$kind$n"
        [[ $kind == later ]] && cp -r "$tmp/old/Data" "$tmp/$kind$n/"
        if ((n <= ${!calls})); then
            killed_at "$n" "$tmp/$kind$n" &
        else
            quit_run "$tmp/$kind$n" &
        fi
        jobs+=($!)
    done
    wait_all
    jobs=()
    for n in $(points "${!calls}"); do
        if [[ $kind == first ]]; then earlier=none; else earlier=$tmp/old; fi
        check "$n" "$tmp/$kind$n" "$earlier" &
        jobs+=($!)
        kills=$((kills + 1))
    done
    wait_all
done
echo "ok: $kills kills inside a first save ($first_calls file calls) and a later one ($later_calls) left one whole set"
