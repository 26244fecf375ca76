#!/usr/bin/env bash
# Builds the release benchmarks and runs every one of them.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
bash scripts/setup.sh
cmake --preset bench
cmake --build build/bench -j"$jobs"
status=0
for b in build/bench/bench/bench_*; do
    [[ -x $b ]] || continue
    echo "== $(basename "$b")"
    "$b" "$@" || status=1
done
exit $status
