#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a few seconds
# (FUZZ_SECONDS, default 5). New inputs are kept in build/fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
seconds=${FUZZ_SECONDS:-5}
if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is not installed; skipping the fuzz run"
    exit 0
fi
targets=()
for src in fuzz/*.cpp; do
    [[ -e $src ]] && targets+=("fuzz_$(basename "$src" .cpp)")
done
if ((${#targets[@]} == 0)); then echo "fuzz: no targets"; exit 0; fi

# The sanitizer build already holds the targets (scripts/test.sh); otherwise build them.
build=${FUZZ_BUILD:-}
if [[ -z $build ]]; then
    build=build/fuzz
    cmake --preset fuzz
    cmake --build "$build" -j"$jobs" --target "${targets[@]}"
fi

# Seed inputs: the real files of each kind, where there are any.
seeds_for() {
    case $1 in
        fuzz_replay_parse) echo tests/fixtures/replays ;;
        fuzz_scene_file) echo assets/scenes tests/fixtures/scenes ;;
    esac
    echo "fuzz/corpus/${1#fuzz_}"
}

failed=0
for t in "${targets[@]}"; do
    corpus=$build/corpus/$t
    mkdir -p "$corpus"
    seeds=()
    for d in $(seeds_for "$t"); do [[ -d $d ]] && seeds+=("$d"); done
    log=$build/$t.log
    if "$build"/fuzz/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build"/"$t"- "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        echo "fuzz: $t: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -n1)"
    else
        echo "fuzz: $t FAILED (full output in $log):"
        tail -n 40 "$log"
        failed=1
    fi
done
exit $failed
