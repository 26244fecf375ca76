#!/usr/bin/env bash
# Kills (-9) the game at file calls of "Start over" (the menu's reset, the
# same reset the ending makes; it goes back to the title): before the folder moves, right after, in the
# middle of the deletion and before its last step (ALL=1: at every call), over
# a whole set of saves, then checks
# that the next start holds the old game whole or a new game: never some of
# the six files gone and the others left, and nothing of the reset left over.
# DR_TEST_STOP_AT_FILE_CALL=N stops the game before its Nth file call.
# Usage: bash reset_kills.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=testroom.bash
source "$(dirname "$0")/testroom.bash" "$@"
six=(SaveData.json DiaryData.json EventData.json TutoData.json MenuData.json PlaceData.json)

start_quit() {  # folder [more arguments]: a start that quits at once, saving the six
    local dir=$1
    shift
    "$game" --headless --assets "$assets" --frames 2 --data-dir "$dir" "$@" >"$dir.out" 2>&1 ||
        { cat "$dir.out"; fail "a run in $dir failed"; }
}
# The old game: the tutorial done and a whole set written.
data=$tmp/old
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
start_quit "$tmp/old"
for f in "${six[@]}"; do [[ -s $tmp/old/Data/$f ]] || fail "no $f in the old game"; done
mkdir -p "$tmp/count"
cp -r "$tmp/old/Data" "$tmp/count/"
DR_TEST_COUNT_FILE_CALLS=$tmp/calls "$game" --headless --assets "$assets" --data-dir "$tmp/count" \
    --replay "$replays/menu_reset.txt" >"$tmp/count.out" 2>&1 || { cat "$tmp/count.out"; fail "the reset run failed"; }
# Starting over goes back to the title, whose quit (the replay's last line)
# writes a new game: the tutorial to walk again.
(data=$tmp/count && [[ $(plain TutoData.json) == '{"Items":[{"MyKey":1,"isClear":false}]}' ]]) ||
    fail "after the reset the tutorial is $(data=$tmp/count plain TutoData.json)"
calls=$(cat "$tmp/calls")
((calls >= 7)) || fail "the reset made only $calls file calls"

killed_at() {  # N FOLDER
    local n=$1 dir=$2 pid state=""
    DR_TEST_STOP_AT_FILE_CALL=$n "$game" --headless --assets "$assets" --data-dir "$dir" \
        --replay "$replays/menu_reset.txt" >"$dir.out" 2>&1 &
    pid=$!
    for _ in $(seq 1 3000); do
        state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || true)
        [[ $state == T || -z $state || $state == Z ]] && break
        sleep 0.01
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ $state == T ]] || fail "call $n: the game did not stop (state \"$state\")"
}

check() {  # N FOLDER: the next start reads the old game whole or none of it
    local n=$1 dir=$2 f old=0 none=0
    start_quit "$dir" --copy-data "0:$dir.read"
    for f in "${six[@]}"; do
        if [[ ! -e $dir.read/Data/$f ]]; then
            none=$((none + 1))
        elif cmp -s "$dir.read/Data/$f" "$tmp/old/Data/$f"; then
            old=$((old + 1))
        fi
    done
    ((old == 6 || none == 6)) || fail "call $n: the next start read $old old files and missed $none"
    [[ ! -e $dir/Data.removed ]] || fail "call $n: the next start left the reset's folder"
    grep -q "cannot be read" "$dir/log.txt" && fail "call $n: the next start found a damaged file"
    return 0
}

if [[ -n ${ALL:-} ]]; then points=$(seq 1 "$calls"); else points="1 2 $((calls / 2 + 1)) $calls"; fi
jobs=()
for n in $points; do
    mkdir -p "$tmp/k$n"
    cp -r "$tmp/old/Data" "$tmp/k$n/"
    killed_at "$n" "$tmp/k$n" &
    jobs+=($!)
done
status=0
for j in "${jobs[@]}"; do wait "$j" || status=1; done
((status == 0)) || exit 1
jobs=()
for n in $points; do
    check "$n" "$tmp/k$n" &
    jobs+=($!)
done
for j in "${jobs[@]}"; do wait "$j" || status=1; done
((status == 0)) || exit 1
echo "ok: kills at calls $(echo $points) of the $calls file calls of starting over left the old game whole or a new one"
