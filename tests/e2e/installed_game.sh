#!/usr/bin/env bash
# `cmake --install` lays the game out as a desktop system expects, and the
# installed game starts from any folder with the source tree out of sight:
# the binary in games/, the assets in share/darkrooms/, the desktop entry and
# the AppStream metadata (both valid, named in the game's five languages as
# the title screen names it), the icon in every size, the manual page, and
# --version from the project's one version.
# Usage: bash installed_game.sh <darkrooms> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/installed.bash"
id=org.darkrooms.darkrooms
root=$tmp/usr
cmake --install "$build" --prefix "$root" >"$tmp/install.out" || { cat "$tmp/install.out"; fail "cmake --install failed"; }

for f in games/darkrooms share/darkrooms/assets/settings/build.json share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/man/man6/darkrooms.6 share/doc/darkrooms/CHANGELOG.md; do
    [[ -e $root/$f ]] || fail "no $f in the installed tree"
done
[[ ! -e $root/share/darkrooms/assets/art ]] || fail "the art sources were installed with the game"

# The icon: a square PNG of its folder's size in each hicolor folder.
for size in 16 32 64 128 256 512; do
    icon=$root/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ -f $icon ]] || fail "no ${size}px icon"
    read -r w h < <(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$icon")
    [[ $w == "$size" && $h == "$size" ]] || fail "the ${size}px icon is ${w}x$h"
done

desktop-file-validate "$root/share/applications/$id.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >"$tmp/as.out" 2>&1 ||
    { cat "$tmp/as.out"; fail "the AppStream metadata does not validate"; }

# The names a menu and a software centre show are the title screen's.
python3 - "$src/assets/scenes/Start.json" "$root/share/applications/$id.desktop" \
    "$root/share/metainfo/$id.metainfo.xml" <<'PY' || fail "the installed names differ from the title's"
import json, sys, xml.etree.ElementTree as ET
def texts(node):
    if isinstance(node, dict):
        if node.get("type") == "TextSet" and "Dark Rooms" in node.get("fields", {}).get("Texts", []):
            yield node["fields"]["Texts"]
        for v in node.values(): yield from texts(v)
    elif isinstance(node, list):
        for v in node: yield from texts(v)
title = next(texts(json.load(open(sys.argv[1], encoding="utf-8"))))
langs = ["ko", None, "ja", "zh_CN", "es"]
want = dict(zip(langs, title))
desk = {}
for line in open(sys.argv[2], encoding="utf-8"):
    if line.startswith("Name"):
        key, value = line.rstrip("\n").split("=", 1)
        desk[key[5:-1] if "[" in key else None] = value
meta = {n.get("{http://www.w3.org/XML/1998/namespace}lang"): n.text
        for n in ET.parse(sys.argv[3]).getroot().findall("name")}
bad = [f"{where} {lang}: {names.get(lang)!r}, the title says {want[lang]!r}"
       for where, names in (("desktop entry", desk), ("metainfo", meta))
       for lang in langs if names.get(lang) != want[lang]]
print("\n".join(bad))
sys.exit(1 if bad else 0)
PY

version=$(sed -n 's/^project(DarkRooms VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[[ $("$root/games/darkrooms" --version) == "Dark Rooms $version" ]] || fail "--version does not say $version"
grep -q "<release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" || fail "the metainfo lacks release $version"
grep -q "^\.TH DARKROOMS 6 .*Dark Rooms $version" "$root/share/man/man6/darkrooms.6" || fail "the manual page lacks $version"

play_installed "$root/games/darkrooms" installed
echo "ok: the installed game starts from its own tree"
