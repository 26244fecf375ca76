#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a few seconds
# (FUZZ_SECONDS, default 5). New inputs are kept in build/fuzz/corpus/.
#
#   scripts/fuzz.sh --long [SECONDS]
# is a long campaign in one command: every target at once for SECONDS each
# (default 600), starting from the kept corpus fuzz/corpus/<target>, whose
# new small inputs (up to 4 KB) are merged back into it at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
seconds=${FUZZ_SECONDS:-5}
long=0
if [[ ${1:-} == --long ]]; then
    long=1
    seconds=${2:-600}
    [[ $seconds =~ ^[0-9]+$ && $seconds -gt 0 ]] || { echo "fuzz: --long takes a number of seconds"; exit 2; }
fi
max_len=4096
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

if ((long)); then
    work=$build/long
    rm -rf "$work"
    mkdir -p "$work"
    pids=()
    for t in "${targets[@]}"; do
        kept=fuzz/corpus/${t#fuzz_}
        mkdir -p "$kept" "$work/$t"
        seeds=()
        for d in $(seeds_for "$t"); do [[ -d $d ]] && seeds+=("$d"); done
        "$build"/fuzz/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=$max_len \
            -artifact_prefix="$work/$t-" "$work/$t" "${seeds[@]}" >"$work/$t.log" 2>&1 &
        pids+=($!)
    done
    echo "fuzz: ${#targets[@]} targets for $seconds s each, logs in $work"
    failed=0
    for i in "${!targets[@]}"; do
        t=${targets[$i]}
        if wait "${pids[$i]}"; then
            echo "fuzz: $t: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$work/$t.log" | tail -n1)"
        else
            echo "fuzz: $t FAILED (full output in $work/$t.log):"
            tail -n 40 "$work/$t.log"
            failed=1
        fi
        # Only what adds coverage goes into the kept corpus.
        "$build"/fuzz/"$t" -merge=1 -max_len=$max_len -timeout=10 "fuzz/corpus/${t#fuzz_}" "$work/$t" \
            >"$work/$t.merge.log" 2>&1 || echo "fuzz: $t: the merge failed (see $work/$t.merge.log)"
        echo "fuzz: $t: $(find "fuzz/corpus/${t#fuzz_}" -type f | wc -l) inputs kept"
    done
    exit $failed
fi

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
