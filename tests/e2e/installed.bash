# Shared by the installed-game checks: $game, $src, $build, a scratch $tmp,
# fail, hidden (runs a command with the source tree covered) and
# play_installed (the installed game headless from the logo to the title in
# Korean and to the first room in Spanish).
# shellcheck shell=bash
game=$(realpath "$1")
src=$(realpath "$2")
build=$(dirname "$game")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
probe=$build/tool_shotprobe
case $tmp in "$src"/*) fail "the scratch folder $tmp lies inside the source tree" ;; esac
cp "$probe" "$tmp/shotprobe"
cp "$src/tests/fixtures/replays/title_spanish.txt" "$tmp/title_spanish.txt"

# hidden CMD...: CMD with the source tree (and the build inside it) covered by an
# empty file system, so nothing can be read from where the game was built.
if unshare -rm true 2>/dev/null; then
    hidden() { unshare -rm bash -c 'mount -t tmpfs none "$1" && shift && "$@"' _ "$src" "$@"; }
else
    echo "note: no private mount namespace here; the source tree stays visible"
    hidden() { "$@"; }
fi

# play_installed BINARY NAME: the logo, a tap, the title, Spanish and the first
# room, run from another folder; the title and the room must be drawn.
play_installed() {
    local bin=$1 name=$2 status=0
    (cd "$tmp" && hidden "$bin" --headless --data-dir "$tmp/$name-data" --replay "$tmp/title_spanish.txt" \
        --screenshot "0.9:$tmp/$name-title.png" --screenshot "4.4:$tmp/$name-room.png") \
        >"$tmp/$name.out" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/$name.out"; fail "$name: the installed game exited $status"; }
    if grep -q "cannot read\|error" "$tmp/$name-data/log.txt"; then
        cat "$tmp/$name-data/log.txt"
        fail "$name: the installed game missed a file"
    fi
    grep -q "assets $(dirname "$(dirname "$bin")")/share/darkrooms/assets" "$tmp/$name-data/log.txt" ||
        { head -3 "$tmp/$name-data/log.txt"; fail "$name: the game did not read the assets installed beside it"; }
    local shot black
    for shot in title room; do
        black=$("$tmp/shotprobe" "$tmp/$name-$shot.png" 0 0 1280 720 '#000000' 8 | awk '$1 == "match" {print $2}')
        [[ $black -lt $((1280 * 720 * 9 / 10)) ]] || fail "$name: the $shot is (nearly) black"
    done
}
