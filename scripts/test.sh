#!/usr/bin/env bash
# Installs what is missing, checks the house style and the layer order of
# the includes, builds the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), runs the short fuzz run of every fuzz
# target from the same build, then every test.
#   --debug    a plain debug build with the system compiler instead (no fuzz run)
#   --no-fuzz  skip the fuzz run
#   --asan     the default; kept for old habits
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
preset=asan
fuzz=1
for arg in "$@"; do
    case $arg in
        --asan) preset=asan ;;
        --debug) preset=debug; fuzz=0 ;;
        --no-fuzz) fuzz=0 ;;
        *) echo "usage: bash scripts/test.sh [--debug] [--no-fuzz]" >&2; exit 2 ;;
    esac
done
bash scripts/setup.sh
# The cheap checks first, so that a fault in them shows before the build.
bash scripts/check_style.sh
python3 scripts/check_layers.py
if [[ $preset == asan ]] && ! command -v clang++ >/dev/null; then
    echo "test: clang++ is missing; using the plain debug build without sanitizers" >&2
    preset=debug
    fuzz=0
fi
cmake --preset "$preset"
cmake --build build/"$preset" -j"$jobs"
if [[ $fuzz == 1 ]]; then FUZZ_BUILD=build/$preset bash scripts/fuzz.sh; fi
# Last, so that ctest's summary is what the run ends with.
ctest --test-dir build/"$preset" -j"$jobs" --output-on-failure
