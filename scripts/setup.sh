#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run, if any
# are missing. Runs apt-get as root directly, through sudo when that is
# available, and otherwise prints the command to run and stops.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libssl-dev openssl fonts-unifont
    libgtest-dev libbenchmark-dev clang clang-format python3
    desktop-file-utils appstream
)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "setup: this is not a Debian-based system; install these yourself: ${packages[*]}" >&2
    exit 1
fi

missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done

# The fuzzing runtime lives in a package named after clang's version.
clang_runtime() {
    command -v clang++ >/dev/null || return 0
    local major
    major=$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n1)
    [[ -n $major ]] && echo "libclang-rt-$major-dev"
}
rt=$(clang_runtime || true)
if [[ -n ${rt:-} ]] && ! installed "$rt" && apt-cache show "$rt" >/dev/null 2>&1; then missing+=("$rt"); fi

if ((${#missing[@]} == 0)); then
    echo "setup: all needed packages are installed"
    exit 0
fi

echo "setup: installing ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [[ -t 0 ]]; }; then
    as_root=(sudo)
else
    echo "setup: cannot install as this user without sudo; run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y "${missing[@]}"

# clang may have come in just now, and its fuzzing runtime with it or not.
rt=$(clang_runtime || true)
if [[ -n ${rt:-} ]] && ! installed "$rt" && apt-cache show "$rt" >/dev/null 2>&1; then
    "${as_root[@]}" apt-get install -y "$rt"
fi
echo "setup: done"
