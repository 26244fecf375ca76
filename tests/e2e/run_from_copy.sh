#!/usr/bin/env bash
# The game runs from a copy of the binary and its assets with the source tree
# it was built in out of sight: nothing may be read from where it was compiled.
# The source tree is hidden by an empty file system mounted over it in a
# private mount namespace; where the system allows none, the test is skipped.
# Usage: bash run_from_copy.sh <darkrooms> <source-dir>
set -euo pipefail
game=$(realpath "$1")
src=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
probe=$(dirname "$game")/tool_shotprobe

if ! unshare -rm true 2>/dev/null; then
    echo "skip: no private mount namespace here"
    exit 77
fi
case $tmp in "$src"/*) fail "the scratch folder $tmp lies inside the source tree" ;; esac

# Installed beside its assets, and moved to another folder named with --assets.
mkdir -p "$tmp/inst" "$tmp/elsewhere"
cp "$game" "$tmp/inst/darkrooms"
cp "$probe" "$tmp/shotprobe"
cp -r "$src/assets" "$tmp/inst/assets"
cp -r "$src/assets" "$tmp/elsewhere/data"

# hidden CMD...: runs CMD with the source tree (and the build inside it) covered.
hidden() {
    unshare -rm bash -c 'mount -t tmpfs none "$1" && shift && "$@"' _ "$src" "$@"
}
[[ -z $(hidden ls -A "$src") ]] || fail "the source tree is still visible inside the namespace"

run() {
    local name=$1; shift
    local status=0
    hidden "$tmp/inst/darkrooms" --headless --data-dir "$tmp/$name" --seconds 1.5 \
        --screenshot "1:$tmp/$name.png" "$@" >"$tmp/$name.out" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/$name.out"; fail "$name: the game exited $status"; }
    grep -q "cannot read" "$tmp/$name/log.txt" && { cat "$tmp/$name/log.txt"; fail "$name: an asset was missing"; }
    # The logo is drawn: not every pixel of the frame is black.
    local black
    black=$("$tmp/shotprobe" "$tmp/$name.png" 0 0 1280 720 '#000000' 8 | awk '$1 == "match" {print $2}')
    [[ $black -lt $((1280 * 720)) ]] || fail "$name: the first screen is black"
}
run installed
run moved --assets "$tmp/elsewhere/data"
echo "ok: the game runs from a copy with the source tree hidden"
