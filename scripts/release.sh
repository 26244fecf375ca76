#!/usr/bin/env bash
# Builds a release in one go: the release build, the Debian package and the
# .tar.gz of the installed tree (CPack), the store screenshots taken by the
# game itself headless (the guest room, an object's picture with its text,
# the sister's room), and a list of what was made with its size.
#   bash scripts/release.sh [--homepage URL]
# --homepage names the game's page in the AppStream metadata, with the
# screenshots under URL/screenshots/ (upload dist/screenshots there).
# Everything lands in build/release/dist/.
set -euo pipefail
cd "$(dirname "$0")/.."
homepage=
while (($#)); do
    case $1 in
        --homepage) homepage=${2:?--homepage needs a URL}; shift 2 ;;
        *) echo "usage: bash scripts/release.sh [--homepage URL]" >&2; exit 2 ;;
    esac
done
bash scripts/setup.sh
cmake --preset release -DDR_HOMEPAGE="$homepage" >/dev/null
cmake --build build/release -j"${JOBS:-$(nproc)}"
dist=build/release/dist
rm -rf "$dist"
mkdir -p "$dist/screenshots"
(cd build/release && cpack -G "DEB;TGZ" -B "$PWD/dist" >/dev/null)
rm -rf "$dist/_CPack_Packages"

# The screenshots: frames of the whole-game replay, found by their names.
replays=tests/fixtures/replays
args=()
for pair in guest_table:guest-room closet_drawing:event-panel candle_lit_room:nursery; do
    shot=${pair%%:*} name=${pair#*:}
    t=$(awk -v s="$shot" '$2 == s {print $1}' "$replays/whole_game.shots")
    [[ -n $t ]] || { echo "release: no screenshot '$shot' in $replays/whole_game.shots" >&2; exit 1; }
    args+=(--screenshot "$t:$dist/screenshots/$name.png")
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build/release/darkrooms --headless --draw shots --data-dir "$scratch" --replay "$replays/whole_game.txt" "${args[@]}" \
    >"$scratch/out.txt" 2>&1 || { cat "$scratch/out.txt"; echo "release: the screenshot run failed" >&2; exit 1; }

echo "release: made in $dist"
(cd "$dist" && find . -type f -printf '%P\0' | sort -z | xargs -0 du -h --apparent-size)
