#!/usr/bin/env bash
# Tap-to-walk in both rooms, by touch alone (tests/fixtures/replays/
# tap_walk_episode1.txt and tap_walk_episode2.txt): in the guest room a tap on
# the floor walks the child there (round the guest table when it stands in the
# way), and a tap on the cabinet walks her into its reach and opens its
# picture; upstairs a tap on the tea table across the room does the same.
# Usage: bash tap_walk_rooms.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"

seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
    --replay "$src/tests/fixtures/replays/tap_walk_episode1.txt" \
    --screenshot "9.9:$tmp/before.png" --screenshot "16.5:$tmp/open.png" >"$tmp/out.txt" 2>&1 ||
    { cat "$tmp/out.txt"; fail "darkrooms exited with $?"; }
grep -q '^error' "$tmp/log.txt" && fail "errors in the log"

# Each walk ends on the floor cell (a quarter unit) that holds the tap.
ends=$(grep -o '^walk ended at ([-0-9.]*, [-0-9.]*)' "$tmp/log.txt" | sed 's/walk ended at (\(.*\), \(.*\))/\1 \2/' || true)
near() {  # line x y
    awk -v x="$2" -v y="$3" 'NR == n { dx = $1 - x; dy = $2 - y; ok = dx * dx <= 0.126 * 0.126 && dy * dy <= 0.126 * 0.126 }
        END { exit !ok }' n="$1" <<<"$ends"
}
near 1 3 -3 || fail "the tap on the floor at (3, -3) did not walk the child there: $(sed -n 1p <<<"$ends")"
near 2 -0.4 -1.2 || fail "the tap behind the guest table did not walk her round it: $(sed -n 2p <<<"$ends")"

name=(320 10 470 50)
[[ $(ink "$tmp/before.png" "${name[@]}") -eq 0 ]] || fail "a picture is open before the cabinet was tapped"
[[ $(ink "$tmp/open.png" "${name[@]}") -gt 50 ]] || fail "tapping the cabinet did not walk her there and open it"

# Upstairs (the saved place 2 hands the guest room over to the sister's room).
rm -rf "$data"
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
seal PlaceData.json '2'
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
    --replay "$src/tests/fixtures/replays/tap_walk_episode2.txt" \
    --screenshot "7.9:$tmp/up_before.png" --screenshot "13.5:$tmp/up_open.png" >"$tmp/out.txt" 2>&1 ||
    { cat "$tmp/out.txt"; fail "darkrooms exited with $? upstairs"; }
grep -q '^error' "$tmp/log.txt" && fail "errors in the log upstairs"
[[ $(ink "$tmp/up_before.png" "${name[@]}") -eq 0 ]] || fail "a picture is open upstairs before the tea table was tapped"
[[ $(ink "$tmp/up_open.png" "${name[@]}") -gt 50 ]] || fail "tapping the tea table did not walk her there and open it"

# The door stands between the left wall and the bookshelf: a tap on the shelf
# walks round the door's reach, so the door neither opens nor asks to go down.
rm -rf "$data"
seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
seal PlaceData.json '2'
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
    --replay "$src/tests/fixtures/replays/tap_round_door.txt" --screenshot "18:$tmp/shelf.png" >"$tmp/out.txt" 2>&1 ||
    { cat "$tmp/out.txt"; fail "darkrooms exited with $? by the door"; }
grep -q '^error' "$tmp/log.txt" && fail "errors in the log by the door"
sed -n '/^tap lands on EventManager\/Bookshelf/,$p' "$tmp/log.txt" |
    awk -F'[(,)]' '/^walk ended at/ { x = $2 + 0; if (x > -5.2 && x < -2.4) ok = 1 } END { exit !ok }' ||
    fail "the tap on the bookshelf did not walk the child to it"
[[ $(ink "$tmp/shelf.png" 260 530 760 150) -eq 0 ]] || fail "the door's text opened on the way to the bookshelf"
echo "ok: taps walk the child across both rooms and into what they tap, which opens, and round a door on the way"
