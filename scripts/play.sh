#!/usr/bin/env bash
# Installs what is missing, builds the game (its pictures and sounds too) and
# starts it in a window. Extra arguments go to the game (see docs/automation.md).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
bash scripts/setup.sh
cmake --preset release
cmake --build build/release -j"$jobs"
exec build/release/darkrooms "$@"
