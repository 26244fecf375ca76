#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (darkrooms.html with its
# .js, .wasm and .data, each also gzipped): installs what is missing
# (emscripten, Debian's source lists, fontTools), builds the libraries once
# into a cache outside the checkout (scripts/web_libs.sh), draws the pictures
# and sounds with the native tools, cuts the fonts to the game's letters and
# links the page.
#   --serve        then serve build/web on 127.0.0.1 and print the address
#   --browser      also install Chromium, for the browser test (tests/web/)
#   --port N       the port to serve on (default 8360)
#   DR_WEB_CACHE   the library cache (default ~/.cache/darkrooms-web)
#   DR_TOOLS_BUILD a native build folder that already has the asset tools
#                  (default build/web-tools, made if missing)
#   JOBS           parallel jobs (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
serve=0
browser=0
port=8360
while (($#)); do
    case $1 in
        --serve) serve=1 ;;
        --browser) browser=1 ;;
        --port) port=${2:?--port needs a number}; shift ;;
        *) echo "usage: bash scripts/web.sh [--serve] [--port N] [--browser]" >&2; exit 2 ;;
    esac
    shift
done
jobs=${JOBS:-$(nproc)}
say() { echo "web: $*" >&2; }

as_root() {
    if [[ $(id -u) == 0 ]]; then "$@";
    elif command -v sudo >/dev/null; then sudo "$@";
    else say "run as root: $*"; exit 1; fi
}
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

# The desktop's packages (the asset tools are built natively), then the web's.
bash scripts/setup.sh >/dev/null
need=(emscripten python3-fonttools dpkg-dev)
((browser)) && need+=(chromium)
missing=()
for p in "${need[@]}"; do installed "$p" || missing+=("$p"); done
# The libraries are built from Debian's source packages: the sources' lists.
if ! grep -rqs '^\(Types: *deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    say "adding Debian's source package lists"
    as_root tee /etc/apt/sources.list.d/darkrooms-web-src.sources >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}") $(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    fresh_lists=1
fi
if ((${#missing[@]})) || [[ -n ${fresh_lists:-} ]] || [[ -z $(apt-cache showsrc libsdl2 2>/dev/null) ]]; then
    as_root apt-get update -q >/dev/null
fi
if ((${#missing[@]})); then
    say "installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >/dev/null
fi

# fontTools is Debian's: the python3 on PATH may be another one.
python=python3
python3 -c 'import fontTools' 2>/dev/null || python=/usr/bin/python3
# emscripten's tools run on node, and find their modules among Debian's.
export NODE_PATH=/usr/share/nodejs

prefix=$(JOBS=$jobs bash scripts/web_libs.sh | tail -n 1)

# The pictures and sounds are drawn by native tools into assets/generated/.
tools=${DR_TOOLS_BUILD:-build/web-tools}
if [[ ! -f $tools/build.ninja ]]; then
    cmake -S . -B "$tools" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDR_BUILD_TESTS=OFF -DDR_BUILD_BENCH=OFF \
        >/dev/null
fi
cmake --build "$tools" -j"$jobs" --target sprites sounds >/dev/null

emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DDR_WEB_PREFIX="$prefix" -DDR_WEB_PYTHON="$python" >/dev/null
cmake --build build/web -j"$jobs"

# What a server sends compressed: each file beside its gzip.
for f in build/web/darkrooms.{html,js,wasm,data}; do gzip -9 -k -f -n "$f"; done
total=0
for f in build/web/darkrooms.{html,js,wasm,data}; do
    raw=$(stat -c %s "$f") packed=$(stat -c %s "$f.gz")
    total=$((total + packed))
    say "$(basename "$f"): $raw bytes, $packed gzipped"
done
say "the page downloads $total bytes gzipped ($((total / 1024)) KiB)"

if ((serve)); then
    exec "$python" scripts/web_serve.py --root build/web --port "$port"
fi
