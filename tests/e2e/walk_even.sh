#!/usr/bin/env bash
# The child walks evenly: held keys and the stick carry her in the physics
# steps (1/50 s), which five frames of six take, yet she is drawn moving the
# same distance every frame (within a pixel), not twice as far in one frame
# and not at all in the next. The run traces where she is drawn frame by
# frame (--trace) in the guest room, whose view stands still. The hand
# cursor steered over a picture glides the same way (the test room's radio,
# by the keyboard: tests/fixtures/replays/interaction_keys.txt).
# Usage: bash walk_even.sh <darkrooms> <source-dir>
set -euo pipefail
# shellcheck source=testroom.bash
source "$(dirname "$0")/testroom.bash" "$@"

# From the logo and the title into the guest room, then right for a second,
# by the arrow key, and in a second run by the stick (its centre at (160, 160)).
cat >"$tmp/keys.txt" <<'REPLAY'
0.50 touch 0 down 640 360
0.55 touch 0 up
1.00 touch 0 down @Canvas/TitlePanel/StartButton
1.05 touch 0 up
4.00 key down Right
5.00 key up Right
5.50 quit
REPLAY
cat >"$tmp/stick.txt" <<'REPLAY'
0.50 touch 0 down 640 360
0.55 touch 0 up
1.00 touch 0 down @Canvas/TitlePanel/StartButton
1.05 touch 0 up
4.00 touch 0 down 160 160
4.02 touch 0 move 190 160
4.04 touch 0 move 220 160
5.00 touch 0 up
5.50 quit
REPLAY

failed=0
for how in keys stick; do
    rm -rf "$data"
    seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
        --replay "$tmp/$how.txt" --trace "MovePlayer:$tmp/$how.trace" >"$tmp/out.txt" 2>&1 ||
        { cat "$tmp/out.txt"; fail "darkrooms exited with $? ($how)"; }
    # Frames 250 to 295 lie well inside the walk (frames 241 to 300).
    awk -v how="$how" '
        $1 >= 249 && $1 <= 295 && $2 != "-" {
            if (seen) { d = $2 - last; if (n == 0 || d < lo) lo = d; if (n == 0 || d > hi) hi = d; n++ }
            last = $2; seen = 1 }
        END {
            if (n < 40) { print "FAIL (" how "): the child was not traced walking"; exit 1 }
            if (lo < 2) { print "FAIL (" how "): she did not walk right all the time (a frame moved " lo " px)"; exit 1 }
            if (hi - lo > 1) { print "FAIL (" how "): drawn steps of " lo " to " hi " px a frame"; exit 1 }
            printf "ok (%s): %.2f to %.2f px a frame\n", how, lo, hi }' "$tmp/$how.trace" || failed=1
done

# The cursor: its longest steady leg (the arrow held up onto the speaker).
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
run interaction_keys.txt --draw shots --trace "EventCanvas/CursorHolder/Cursor:$tmp/cursor.trace"
awk '
    # Legs of frames that move, a single still frame among them included (a
    # hitch); two still frames end a leg.
    function close_leg(   i) { if (n > best) { best = n; for (i = 0; i < n; i++) keep[i] = run[i] } n = 0; still = 0 }
    $2 == "-" { close_leg(); seen = 0; next }
    { d = seen ? sqrt(($2 - x) ^ 2 + ($3 - y) ^ 2) : 0
      if (d > 0.01) { if (still && n) run[n++] = 0; still = 0; run[n++] = d }
      else if (++still >= 2) close_leg()
      x = $2; y = $3; seen = 1 }
    END {
        close_leg()
        if (best < 12) { print "FAIL (cursor): it was not traced moving (" best " frames)"; exit 1 }
        for (i = 2; i < best - 2; i++) { if (i == 2 || keep[i] < lo) lo = keep[i]; if (i == 2 || keep[i] > hi) hi = keep[i] }
        if (hi - lo > 1) { print "FAIL (cursor): drawn steps of " lo " to " hi " px a frame"; exit 1 }
        printf "ok (cursor): %.2f to %.2f px a frame over %d frames\n", lo, hi, best }' "$tmp/cursor.trace" || failed=1
exit $failed
