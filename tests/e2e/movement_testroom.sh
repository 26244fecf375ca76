#!/usr/bin/env bash
# The test room, headless: the stick dragged right for half a second (and, in
# a second run, the Right key held for half a second) walks the child right, then a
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

# The stick's centre is at (160, 160) on a 1280 x 720 screen; the camera keeps
# the child in the middle, 64 pixels to a unit, so (512, 424) is two units
# left of it and one up.
cat >"$tmp/stick.txt" <<'REPLAY'
0.50 touch 0 down 160 160
0.55 touch 0 move 200 160
0.60 touch 0 move 260 160
1.10 touch 0 up
2.00 touch 0 down 512 424
2.05 touch 0 up
REPLAY
cat >"$tmp/keys.txt" <<'REPLAY'
0.55 key down Right
1.05 key up Right
2.00 touch 0 down 512 424
2.05 touch 0 up
REPLAY

check() {
run=$1
status=0
"$game" --headless --scene "$scene" --replay "$tmp/$1.txt" --data-dir "$tmp/data_$1" --log "$tmp/log.txt" \
    --seconds 6 --screenshot "1.6:$tmp/after_stick.png" --screenshot "6:$tmp/end.png" 2>"$tmp/stderr" || status=$?
if [[ $status -ne 0 ]]; then
    echo "FAIL: darkrooms exited with $status"; cat "$tmp/stderr"; exit 1
fi
fail() { echo "FAIL ($run): $1 (log below)"; cat "$tmp/log.txt"; exit 1; }

grep -qx '꺼' "$tmp/log.txt" || fail "the stick was not set up"
grep -q '^error' "$tmp/log.txt" && fail "errors in the log"
path=$(grep '^path of ' "$tmp/log.txt" || true)
[[ $(grep -c '^path of ' "$tmp/log.txt") -eq 1 ]] || fail "expected exactly one path"

# Nodes are named N_<column>_<row>; the child starts on N_15_5 at (0, -1).
read -r -a nodes <<<"${path#*: }"
[[ ${#nodes[@]} -ge 2 ]] || fail "the path is too short: $path"
first=${nodes[0]}
col=$(cut -d_ -f2 <<<"$first")
row=$(cut -d_ -f3 <<<"$first")
# Half a second at the child's four units a second moves four columns (half a
# unit each) right.
[[ $row -eq 5 && $col -ge 18 && $col -le 20 ]] || fail "the stick did not walk the child right: path starts at $first"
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

for shot in after_stick end; do
    [[ -s $tmp/$shot.png ]] || fail "no screenshot $shot"
done
echo "ok ($1): $path; $end"
}

check stick
check keys
