#!/usr/bin/env bash
# Kills (-9) the game at many points inside the save it makes when it quits,
# for a first save and for a save over an earlier set, then checks that every
# save file is the earlier one or the new one (never empty, never half
# written), that it deciphers, and that the next start reads it all and leaves
# no temp file behind. DR_TEST_STOP_AT_FILE_CALL=N stops the game before its
# Nth save file call (each file: open, write, flush, close; then the renames,
# then the folder), where this script kills it.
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

quit_run() {  # folder [log]: start and quit at once, which saves the six
    "$game" --headless --frames 2 --data-dir "$1" >"$1.out" 2>&1 || { cat "$1.out"; fail "a run in $1 failed"; }
}

# The new set a quit writes, and an earlier set holding the same game in
# another spacing, so that every file but the place differs between the two.
quit_run "$tmp/new"
mkdir -p "$tmp/old"
for f in "${six[@]}"; do
    data=$tmp/new
    text=$(plain "$f")
    data=$tmp/old
    seal "$f" "${text//,/, }"
    plain "$f" >/dev/null || fail "the earlier $f does not decipher"
done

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
    [[ $state == T || $n -gt 31 ]] || fail "call $n: the game did not stop (state \"$state\")"
}

# check N FOLDER EARLIER: every file is EARLIER's or the new one; then a clean start.
check() {
    local n=$1 dir=$2 earlier=$3 f
    for f in "${six[@]}"; do
        if [[ ! -e $dir/Data/$f ]]; then
            [[ ! -e $earlier/Data/$f ]] || fail "call $n: $f is gone"
            continue
        fi
        [[ -s $dir/Data/$f ]] || fail "call $n: $f is empty"
        # Both of those decipher (checked once below).
        cmp -s "$dir/Data/$f" "$tmp/new/Data/$f" || cmp -s "$dir/Data/$f" "$earlier/Data/$f" ||
            fail "call $n: $f is neither the earlier file nor the new one"
    done
    quit_run "$dir"
    grep -q "cannot be read" "$dir/log.txt" && { cat "$dir/log.txt"; fail "call $n: the next start found a damaged file"; }
    ls "$dir/Data" | grep -q '\.tmp' && fail "call $n: temp files left after the next start: $(ls "$dir/Data")"
    for f in "${six[@]}"; do
        cmp -s "$dir/Data/$f" "$tmp/new/Data/$f" || fail "call $n: the next save did not write $f anew"
    done
}

wait_all() {  # every job, then stop if any failed
    local j status=0
    for j in "${jobs[@]}"; do wait "$j" || status=1; done
    [[ $status -eq 0 ]] || exit 1
}

# Points across the writing of the temp files, every rename, the folder, and past the end.
points=(1 3 12 24 25 26 28 30 31 32)
mkdir -p "$tmp/empty"
jobs=()
for n in "${points[@]}"; do
    mkdir -p "$tmp/first$n" "$tmp/later$n"
    cp -r "$tmp/old/Data" "$tmp/later$n/"
    killed_at "$n" "$tmp/first$n" &
    jobs+=($!)
    killed_at "$n" "$tmp/later$n" &
    jobs+=($!)
done
wait_all
jobs=()
for n in "${points[@]}"; do
    check "$n" "$tmp/first$n" "$tmp/empty" &
    jobs+=($!)
    check "$n" "$tmp/later$n" "$tmp/old" &
    jobs+=($!)
done
wait_all
echo "ok: ${#points[@]} kills inside a first save and ${#points[@]} inside a later one left whole files"
