#!/usr/bin/env bash
# The path-node room, headless: the stick dragged right two units (and, in
# a second run, the Right key held as long) walks the child right, then a
# tap on the floor walks it node by node to the tapped node.
# Usage: bash movement_testroom.sh <darkrooms> <source-dir>
set -euo pipefail
game=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The room's number is its place in the build list.
scene=$(tr -d ' \n' <"$src/assets/settings/build.json" | sed 's/.*"scenes":\[//; s/\].*//' | tr ',' '\n' |
    grep -n '^"TestRoom"$' | cut -d: -f1)
[[ -n $scene ]] || { echo "FAIL: TestRoom is not in the build list"; exit 1; }
scene=$((scene - 1))

# The replays (tests/fixtures/replays/movement_stick.txt and movement_keys.txt)
# are written by scripts/make_testroom_walks.py from the room's data.
replays=$src/tests/fixtures/replays
# shellcheck source=../walkthrough/walked.bash
source "$src/tests/walkthrough/walked.bash"

check() {
run=$1
status=0
replay=$replays/movement_$1.txt
shots=()
while read -r _ _ t name; do shots+=(--screenshot "$t:$tmp/$name.png"); done < <(grep '^# screenshot ' "$replay")
"$game" --headless --scene "$scene" --replay "$replay" --data-dir "$tmp/data_$1" --log "$tmp/log.txt" \
    "${shots[@]}" 2>"$tmp/stderr" || status=$?
if [[ $status -ne 0 ]]; then
    echo "FAIL: darkrooms exited with $status"; cat "$tmp/stderr"; exit 1
fi
fail() { echo "FAIL ($run): $1 (log below)"; cat "$tmp/log.txt"; exit 1; }

grep -qx '꺼' "$tmp/log.txt" || fail "the stick was not set up"
walked_as_written "$replay" "$tmp/log.txt" >/dev/null || fail "$(walked_as_written "$replay" "$tmp/log.txt")"
grep -q '^error' "$tmp/log.txt" && fail "errors in the log"
path=$(grep '^path of ' "$tmp/log.txt" || true)
[[ $(grep -c '^path of ' "$tmp/log.txt") -eq 1 ]] || fail "expected exactly one path"

# Nodes are named N_<column>_<row>; the child starts on N_15_5 at (0, -1).
read -r -a nodes <<<"${path#*: }"
[[ ${#nodes[@]} -ge 2 ]] || fail "the path is too short: $path"
first=${nodes[0]}
col=$(cut -d_ -f2 <<<"$first")
row=$(cut -d_ -f3 <<<"$first")
# Two units right (the walk above) is four columns (half a unit each).
[[ $row -eq 5 && $col -eq 19 ]] || fail "the stick did not walk the child right: path starts at $first"
prev_c=$col; prev_r=$row
for n in "${nodes[@]:1}"; do
    c=$(cut -d_ -f2 <<<"$n"); r=$(cut -d_ -f3 <<<"$n")
    d=$(( (c > prev_c ? c - prev_c : prev_c - c) + (r > prev_r ? r - prev_r : prev_r - r) ))
    [[ $d -eq 1 ]] || fail "step $prev_c,$prev_r -> $c,$r is not between neighbouring nodes"
    prev_c=$c; prev_r=$r
done
last=${nodes[-1]}
[[ $last == N_15_7 ]] || fail "the tap should have picked N_15_7 (0, 0), the path ends at $last"

end=$(grep '^walk ended at ' "$tmp/log.txt" || true)
[[ -n $end ]] || fail "the walk did not end"
[[ $end == "walk ended at $last ("* ]] || fail "the walk ended elsewhere: $end"
awk -v line="$end" 'BEGIN {
    sub(/.*\(/, "", line); sub(/\).*/, "", line); split(line, p, ", ");
    dx = p[1] - 0; dy = p[2] - 0;
    exit !(dx * dx + dy * dy < 0.15 * 0.15) }' || fail "the child stopped too far from (0, 0): $end"

for shot in after_walk end; do
    [[ -s $tmp/$shot.png ]] || fail "no screenshot $shot"
done
echo "ok ($1): $path; $end"
}

check stick
check keys
