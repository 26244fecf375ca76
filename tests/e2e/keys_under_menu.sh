#!/usr/bin/env bash
# The arrows walk no one behind the options menu: with the menu open (P) a
# held arrow (or the pad's stick, which holds the arrows) leaves the child
# where she stands, and an arrow still held when the menu closes walks her at
# once. (She used to walk behind the menu, out of sight.)
# Usage: bash keys_under_menu.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"

walked() {  # the replay's lines after the title; prints the log's walk ends
    rm -rf "$data"
    seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
    { printf '0.50 touch 0 down 640 360\n0.55 touch 0 up\n1.00 touch 0 down @Canvas/TitlePanel/StartButton\n'
      printf '1.05 touch 0 up\n'; cat; } >"$tmp/replay.txt"
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
        --replay "$tmp/replay.txt" >"$tmp/out.txt" 2>&1 || { cat "$tmp/out.txt"; fail "darkrooms exited with $?"; }
    if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log"; fi
    grep -o '^walk stopped at ([-0-9.]*, [-0-9.]*)' "$tmp/log.txt" || true
}

# The menu opens; the arrow is held and let go under it; the menu closes.
under=$(walked <<'REPLAY'
4.00 key down P
4.05 key up P
4.50 key down Right
5.50 key up Right
6.00 pad stick 1 0
6.50 pad stick 0 0
7.00 key down P
7.05 key up P
8.00 quit
REPLAY
)
[[ -z $under ]] || fail "the child walked behind the menu: $under"

# Held from under the menu on past its closing, the arrow walks her right.
after=$(walked <<'REPLAY'
4.00 key down P
4.05 key up P
4.50 key down Right
5.00 key down P
5.05 key up P
5.50 key up Right
6.50 quit
REPLAY
)
x=$(sed -n '1s/walk stopped at (\([-0-9.]*\), .*/\1/p' <<<"$after")
[[ -n $x ]] || fail "the arrow held when the menu closed did not walk her"
awk -v x="$x" 'BEGIN { exit !(x > 1.5 && x < 2.5) }' ||
    fail "the arrow held when the menu closed walked her to x = $x, not half a second's walk (about 2)"
echo "ok: no walking behind the menu; a held arrow walks on once it closes ($after)"
