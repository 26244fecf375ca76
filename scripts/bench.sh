#!/usr/bin/env bash
# Builds the release benchmarks and runs every one of them, then times the
# game itself in a window on a virtual display and headless
# (scripts/window_bench.py: first frame, CPU and wall per frame over 600
# frames of the room, peak memory, quit to exit), printed as a table.
# WINDOW_RUNS=N sets how many runs each figure is the median of (default 3).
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
echo "== window and headless runs of the game"
if command -v python3 >/dev/null && command -v Xvfb >/dev/null; then
    python3 scripts/window_bench.py --game build/bench/darkrooms --runs "${WINDOW_RUNS:-3}" || status=1
else
    echo "skipped: needs python3 and Xvfb (apt-get install xvfb)"
fi
exit $status
