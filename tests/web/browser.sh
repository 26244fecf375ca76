#!/usr/bin/env bash
# The browser game (build/web, from scripts/web.sh) in headless Chromium,
# against a local server: the logo, a tap, the title in Japanese chosen by a
# tap, the first room; the page hidden keeps the six saves in the browser's
# storage, in the desktop's format, and a second visit finds them and speaks
# Japanese. Then the whole game's replay, fed to the page by its address,
# reaches the ending with the same saves at its two pauses as the desktop
# build makes. Skipped (77) when there is no web build or no Chromium.
#   Usage: bash browser.sh <darkrooms> <source-dir> [--first-only]
set -euo pipefail
game=$1
src=$2
only_first=${3:-}
web=${DR_WEB_BUILD:-$src/build/web}
data=unset
# shellcheck source=../e2e/savefiles.bash
source "$src/tests/e2e/savefiles.bash"
[[ -f $web/darkrooms.html ]] || { echo "skip: no web build in $web (bash scripts/web.sh)"; exit 77; }
command -v "${CHROMIUM:-chromium}" >/dev/null || { echo "skip: no chromium"; exit 77; }
stale=$(cd "$src" && find src cmake packaging/web assets/scenes assets/texts assets/settings -type f \
    -newer "$web/darkrooms.wasm" | head -n 1)
[[ -z $stale ]] || { echo "skip: the web build is older than $stale (bash scripts/web.sh)"; exit 77; }
probe=$(dirname "$game")/tool_shotprobe
[[ -x $probe ]] || { echo "FAIL: no $probe (build the tool_shotprobe target)"; exit 1; }
node_dir=$(bash "$src/tests/web/node_modules.sh")
export PLAYWRIGHT_CORE=$node_dir/node_modules/playwright-core

tmp=$(mktemp -d)
server=
cleanup() {
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    [[ -n ${KEEP:-} ]] || rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $1"; exit 1; }
expect() { [[ $2 == "$3" ]] || fail "$1: got '$2', expected '$3'"; }
mean() { "$probe" "$@" | sed -n 's/^mean //p'; }

# The page and, under /replays/, the test replays; the server picks a free port.
DR_WEB_SERVE_QUIET=1 python3 "$src/scripts/web_serve.py" --root "$web" --port 0 \
    --extra "replays=$src/tests/fixtures/replays" >"$tmp/serve.txt" 2>&1 &
server=$!
for _ in $(seq 50); do grep -q serving "$tmp/serve.txt" && break; sleep 0.1; done
url=$(sed -n 's/^serving //p' "$tmp/serve.txt")
[[ -n $url ]] || fail "the server did not start: $(cat "$tmp/serve.txt")"

drive() { node "$src/tests/web/drive.mjs" "$@"; }

# --- The first steps, by touch ---
drive first "$url" "$tmp/first" || fail "the first steps did not happen in the page"
s=$tmp/first
[[ ! -s $s/errors.txt ]] || fail "the page reported errors: $(cat "$s/errors.txt")"
read -r r g b < <(mean "$s/logo.png" 400 310 480 90)
((r > 60 && r > b + 20)) || fail "no logo on the page (the logo's place is $r $g $b)"
# The title's name changes with the language tapped on it.
name=(200 80 400 80)
[[ $(mean "$s/title.png" "${name[@]}") != "$(mean "$s/title_ja.png" "${name[@]}")" ]] ||
    fail "the title's name did not change when Japanese was tapped"
read -r r g b < <(mean "$s/room.png" 0 0 1280 720)
read -r tr tg tb < <(mean "$s/title_ja.png" 0 0 1280 720)
[[ "$r $g $b" != "$tr $tg $tb" ]] || fail "the start button did not leave the title"
# The browser's back gesture opens the menu there, and Escape closes it again.
close() {  # two "R G B" means within a few levels
    local a b
    read -ra a <<<"$1"
    read -ra b <<<"$2"
    for i in 0 1 2; do ((${a[i]} - ${b[i]} < 4 && ${b[i]} - ${a[i]} < 4)) || return 1; done
}
whole=(0 0 1280 720)
! close "$(mean "$s/back.png" "${whole[@]}")" "$(mean "$s/room.png" "${whole[@]}")" ||
    fail "the browser's back did not open the menu in the room"
close "$(mean "$s/escape.png" "${whole[@]}")" "$(mean "$s/room.png" "${whole[@]}")" ||
    fail "Escape did not close the menu the back gesture opened"

# The saves the page kept: the desktop's six files, deciphered with the desktop's keys.
data=$s/second
for f in DiaryData.json EventData.json MenuData.json PlaceData.json SaveData.json TutoData.json; do
    [[ -s $data/Data/$f ]] || fail "the second visit has no $f in the browser's storage ($(ls "$data/Data" 2>&1))"
    plain "$f" >/dev/null || fail "$f from the browser does not decipher as the desktop's saves"
done
language=$(plain MenuData.json | sed -n 's/.*{"MyKey":2,"Value":\([0-9.]*\)}.*/\1/p')
expect "the language kept in the browser" "$language" 2
cmp -s "$s/first/Data/MenuData.json" "$s/second/Data/MenuData.json" ||
    fail "the second visit's options differ from the ones the first left"
expect "the title of the second visit" "$(mean "$s/title_again.png" "${name[@]}")" \
    "$(mean "$s/title_ja.png" "${name[@]}")"
echo "ok: logo, tap, title in Japanese, the first room, back and Escape; the saves kept in the browser ($(cat "$s/load_ms") ms to the first frame)"
[[ $only_first != --first-only ]] || exit 0

# --- The whole game's replay, in the page and on the desktop ---
replays=$src/tests/fixtures/replays
query="?replay=replays/whole_game.txt&catchup=${CATCHUP:-120}"
desktop=()
while read -r t name; do
    query+="&copy=$t:$name"
    desktop+=(--copy-data "$t:$tmp/desktop/$name")
done <"$replays/whole_game.saves"
drive replay "$url$query" "$tmp/replay" || fail "the whole game's replay did not end in the page"
expect "the page's exit code" "$(cat "$tmp/replay/exit_code")" 0
"$game" --headless --draw shots --assets "$src/assets" --data-dir "$tmp/desktop/data" --log "$tmp/desktop.log" \
    --replay "$replays/whole_game.txt" "${desktop[@]}" >"$tmp/desktop.out" 2>&1 ||
    fail "the desktop's whole game exited with $? ($(tail -n 3 "$tmp/desktop.log"))"
while read -r _ name; do
    for f in "$tmp/desktop/$name/Data"/*; do
        cmp -s "$f" "$tmp/replay/copies/$name/Data/${f##*/}" ||
            fail "the page's ${f##*/} at $name differs from the desktop's"
    done
    expect "the page's saves at $name" "$(ls "$tmp/replay/copies/$name/Data")" "$(ls "$tmp/desktop/$name/Data")"
done <"$replays/whole_game.saves"
grep -q 'ending: back to the title' "$tmp/replay/data/log.txt" || fail "the page's replay did not reach the end card"
echo "ok: the whole game in the page, the same saves at its pauses as the desktop ($(cat "$tmp/replay/replay_ms") ms)"
