#!/usr/bin/env bash
# The layer check on small trees: an include against the order is refused
# with the file, the line and both layers; a file in no layer is refused; a
# pair named on its own belongs to its layer; a stale pending line is refused.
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

order='low low\nhigh high\n'
expect 0 "keep the order engine < low < high" "$(tree clean "$order" \
    'low/A.h=#pragma once\n#include "platform/E.h"\n' 'platform/E.h=' \
    'high/B.cpp=#include "low/A.h"\n#include "B.h"\n' 'high/B.h=')"
expect 1 "src/low/A.cpp:2: includes high/B.h: the layer 'low' is below 'high'" "$(tree upward "$order" \
    'low/A.cpp=#include <vector>\n#include "high/B.h"\n' 'high/B.h=')"
expect 1 "src/platform/E.cpp:1: includes low/A.h: the layer 'engine' is below 'low'" "$(tree engine "$order" \
    'platform/E.cpp=#include "low/A.h"\n' 'low/A.h=')"
expect 1 "src/other/C.cpp: in no layer" "$(tree stray "$order" 'other/C.cpp=')"
# The pair high/Top sits above the rest of its folder, so low may not reach it
# while the folder's other files may include low.
expect 1 "includes high/Top.h: the layer 'mid' is below 'top'" "$(tree pair 'low low\nmid high\ntop high/Top\n' \
    'high/Mid.cpp=#include "low/A.h"\n#include "high/Top.h"\n' 'high/Top.h=' 'low/A.h=')"
expect 0 "check_layers" "$(tree pending "${order}pending low/A.cpp high/B.h\n" \
    'low/A.cpp=#include "high/B.h"\n' 'high/B.h=')"
expect 1 "no longer includes high/B.h" "$(tree stale "${order}pending low/A.cpp high/B.h\n" 'low/A.cpp=' 'high/B.h=')"
root=$(tree tools "$order" 'low/A.h=')
mkdir -p "$root/tools/art"
echo '#include "low/A.h"' >"$root/tools/art/main.cpp"
expect 1 "tools/art/main.cpp:1: includes low/A.h: the asset tools link the engine alone" "$root"

# And the game's own tree keeps its order.
expect 0 "keep the order" "$src"
echo "check_layers: all cases pass"
