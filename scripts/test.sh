#!/usr/bin/env bash
# Installs what is missing, checks the house style and the layer order of
# the includes, builds the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), runs the short fuzz run of every fuzz
# target from the same build, then every test.
#   --debug    a plain debug build with the system compiler instead (no fuzz
#              run, no browser build)
#   --no-fuzz  skip the fuzz run
#   --no-web   skip the browser build (scripts/web.sh) and so its test
#   --web      build the browser game for its test with --debug too
#   --asan     the default; kept for old habits
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
preset=asan
fuzz=1
web=
for arg in "$@"; do
    case $arg in
        --asan) preset=asan ;;
        --debug) preset=debug; fuzz=0 ;;
        --no-fuzz) fuzz=0 ;;
        --no-web) web=0 ;;
        --web) web=1 ;;
        *) echo "usage: bash scripts/test.sh [--debug] [--no-fuzz] [--no-web|--web]" >&2; exit 2 ;;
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
# The browser game, for its test in headless Chromium (tests/web/browser.sh);
# its libraries are built once into a cache outside the checkout.
if [[ ${web:-$([[ $preset == asan ]] && echo 1 || echo 0)} == 1 ]]; then
    DR_TOOLS_BUILD=build/$preset JOBS=$jobs bash scripts/web.sh --browser
fi
# Last, so that ctest's summary is what the run ends with.
ctest --test-dir build/"$preset" -j"$jobs" --output-on-failure
