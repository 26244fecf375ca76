#!/usr/bin/env bash
# The Debian package and the .tar.gz that CPack makes from the build: the
# package depends on the shared libraries the game links and on the pixel
# font, unpacks into a scratch root (dpkg -x) and the game in it plays from
# the logo to the first room with the source tree out of sight.
# Usage: bash package_deb.sh <darkrooms> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/installed.bash"
command -v dpkg-deb >/dev/null || { echo "skip: no dpkg-deb here"; exit 77; }
(cd "$build" && cpack -G "DEB;TGZ" -B "$tmp/dist") >"$tmp/cpack.out" 2>&1 || { cat "$tmp/cpack.out"; fail "cpack failed"; }
deb=$(ls "$tmp"/dist/darkrooms_*.deb)
tgz=$(ls "$tmp"/dist/darkrooms-*.tar.gz)

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libssl3 fonts-unifont; do
    grep -q "\b$lib\b" <<<"$depends" || fail "the package does not depend on $lib (Depends: $depends)"
done
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in the games section"

dpkg-deb -x "$deb" "$tmp/root"
[[ -x $tmp/root/usr/games/darkrooms ]] || fail "no usr/games/darkrooms in the package"
[[ -f $tmp/root/usr/share/applications/org.darkrooms.darkrooms.desktop ]] || fail "no desktop entry in the package"
play_installed "$tmp/root/usr/games/darkrooms" deb

tar -xzf "$tgz" -C "$tmp"
top=$tmp/$(basename "$tgz" .tar.gz)
[[ -x $top/games/darkrooms ]] || fail "no games/darkrooms in the archive"
play_installed "$top/games/darkrooms" tgz
echo "ok: the package and the archive install a game that plays"
