#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test.
#   --asan     build and test under AddressSanitizer + UndefinedBehaviorSanitizer instead
#   --no-fuzz  skip the short fuzz run (it runs only without --asan, when clang is present)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
preset=debug
fuzz=1
for arg in "$@"; do
    case $arg in
        --asan) preset=asan ;;
        --no-fuzz) fuzz=0 ;;
        *) echo "usage: bash scripts/test.sh [--asan] [--no-fuzz]" >&2; exit 2 ;;
    esac
done
bash scripts/setup.sh
cmake --preset "$preset"
cmake --build build/"$preset" -j"$jobs"
if [[ $preset == debug && $fuzz == 1 ]]; then bash scripts/fuzz.sh; fi
# Last, so that ctest's summary is what the run ends with.
ctest --test-dir build/"$preset" -j"$jobs" --output-on-failure
