#!/usr/bin/env bash
# The layer check on small trees: an include against the order is refused
# with the file, the line and both layers; a file in no layer, a layer without
# its folder, a line naming anything but a folder and a test folder that
# mirrors no layer are refused, and so are the engine's private headers and
# SDL's included where they may not be.
# Usage: bash check_layers.sh <darkrooms> <source-dir>
set -euo pipefail
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# tree NAME LAYERS FILE=TEXT...: a tree with src/layers.txt and the files.
tree() {
    local root=$tmp/$1; shift
    mkdir -p "$root/src/platform"
    printf '%b' "$1" >"$root/src/layers.txt"; shift
    for entry in "$@"; do
        mkdir -p "$(dirname "$root/src/${entry%%=*}")"
        printf '%b' "${entry#*=}" >"$root/src/${entry%%=*}"
    done
    echo "$root"
}
# expect CODE TEXT ROOT: runs the check on ROOT, checks its status and its words.
expect() {
    local status=0
    python3 "$src/scripts/check_layers.py" --root "$3" >"$tmp/out" 2>&1 || status=$?
    [[ $status -eq $1 ]] || { cat "$tmp/out"; fail "check on $3 exited $status, wanted $1"; }
    grep -qF -- "$2" "$tmp/out" || { cat "$tmp/out"; fail "check on $3: no \"$2\""; }
}

order='low\nhigh\n'
expect 0 "keep the order engine < low < high" "$(tree clean "$order" \
    'low/A.h=#pragma once\n#include "platform/E.h"\n' 'platform/E.h=' \
    'high/B.cpp=#include "low/A.h"\n#include "B.h"\n' 'high/B.h=')"
expect 1 "src/low/A.cpp:2: includes high/B.h: the layer 'low' is below 'high'" "$(tree upward "$order" \
    'low/A.cpp=#include <vector>\n#include "high/B.h"\n' 'high/B.h=')"
expect 1 "src/platform/E.cpp:1: includes low/A.h: the layer 'engine' is below 'low'" "$(tree engine "$order" \
    'platform/E.cpp=#include "low/A.h"\n' 'low/A.h=')"
expect 1 "src/other/C.cpp: in no layer" "$(tree stray "$order" 'other/C.cpp=' 'low/A.h=' 'high/B.h=')"
# A layer is a folder: a file of one folder cannot be named into another layer.
expect 1 "src/layers.txt:3: a line names one layer" "$(tree pair 'low\nhigh\ntop high/Top\n' \
    'high/Top.h=' 'low/A.h=')"
expect 1 "the layer 'high' has no folder src/high/" "$(tree nofolder "$order" 'low/A.h=')"
root=$(tree mirror "$order" 'low/A.h=' 'high/B.h=')
mkdir -p "$root/tests/low" "$root/tests/platform" "$root/tests/e2e" "$root/tests/misc"
expect 1 "tests/misc/: mirrors no folder of src/" "$root"
rmdir "$root/tests/misc"
expect 0 "keep the order" "$root"
root=$(tree tools "$order" 'low/A.h=')
mkdir -p "$root/tools/art"
echo '#include "low/A.h"' >"$root/tools/art/main.cpp"
expect 1 "tools/art/main.cpp:1: includes low/A.h: the asset tools link the engine alone" "$root"

# The engine's private headers and SDL's: refused from the game's layers and
# from the engine outside its SDL folder; main.cpp and the engine may use them.
while IFS='|' read -r name want text entry; do
    expect "$want" "$text" "$(tree "private_$name" "$order" 'low/A.h=' 'high/H.h=' 'platform/sdl/Back.h=' \
        'platform/SceneLoader.h=' 'platform/RoutineScheduler.h=' 'platform/EngineInternal.h=' 'platform/Engine.h=' \
        "$entry")"
done <<'CASES'
sdl|1|src/low/B.cpp:1: includes platform/sdl/Back.h, one of the engine's private headers|low/B.cpp=#include "platform/sdl/Back.h"\n
loader|1|src/low/B.cpp:2: includes platform/SceneLoader.h, one of the engine's private|low/B.cpp=#include "platform/Engine.h"\n#include "platform/SceneLoader.h"\n
routines|1|src/high/B.h:1: includes platform/RoutineScheduler.h, one of the engine's private|high/B.h=#include "platform/RoutineScheduler.h"\n
internal|1|src/low/B.cpp:1: includes platform/EngineInternal.h|low/B.cpp=#include "platform/EngineInternal.h"\n
public|0|keep the order|low/B.cpp=#include "platform/Engine.h"\n
main|0|keep the order|main.cpp=#include "platform/sdl/Back.h"\n#include "platform/SceneLoader.h"\n
engine|0|keep the order|platform/Scenes.cpp=#include "platform/SceneLoader.h"\n#include "platform/EngineInternal.h"\n
sdlgame|1|src/high/B.cpp:1: includes <SDL.h>: SDL is reached only from src/platform/sdl/|high/B.cpp=#include <SDL.h>\n
sdlengine|1|src/platform/Locale.cpp:1: includes <SDL_image.h>: SDL is reached only|platform/Locale.cpp=#include <SDL_image.h>\n
sdlbackend|0|keep the order|platform/sdl/Back.cpp=#include <SDL.h>\n#include <SDL_mixer.h>\n
CASES

# And the game's own tree keeps its order.
expect 0 "keep the order" "$src"
echo "check_layers: all cases pass"
