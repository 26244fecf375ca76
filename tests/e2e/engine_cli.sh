#!/usr/bin/env bash
# The game binary's command line from outside: help, version, bad options,
# bad replay files, and a recording that replays.
# Usage: bash engine_cli.sh <darkrooms> <source-dir>
set -euo pipefail
game=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# expect CODE TEXT -- ARGS: runs the game, checks the exit code and that stderr names TEXT.
expect() {
    local code=$1 text=$2; shift 3
    local status=0
    "$game" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
    [[ $status -eq $code ]] || { cat "$tmp/err"; fail "darkrooms $* exited $status, wanted $code"; }
    if [[ -n $text ]]; then
        grep -qF -- "$text" "$tmp/err" "$tmp/out" || { cat "$tmp/err"; fail "darkrooms $*: no \"$text\""; }
    fi
}

expect 0 "--screenshot S:FILE" -- --help
expect 0 "Dark Rooms" -- --version
expect 2 "unknown option --bogus" -- --bogus
expect 2 "--frames needs a value" -- --headless --frames
expect 2 "--seconds: \"abc\" is not a positive number" -- --headless --seconds abc
expect 2 "a headless run needs an end" -- --headless --data-dir "$tmp/d"

# Files that cannot be written fail the run, naming them (a full disk here).
expect 1 "cannot write /dev/full" -- --headless --frames 2 --data-dir "$tmp/w" --screenshot 0:/dev/full
expect 1 "cannot write the log /dev/full" -- --headless --frames 2 --data-dir "$tmp/w" --log /dev/full
expect 1 "cannot write the recording /dev/full" -- --headless --frames 2 --data-dir "$tmp/w" --record /dev/full

printf '0.5 touch 0 down 10 10\n0.7 touch 0 wiggle\n' >"$tmp/bad.txt"
expect 2 "$tmp/bad.txt:2: touch action \"wiggle\" is not down, move or up: \"0.7 touch 0 wiggle\"" -- \
    --headless --replay "$tmp/bad.txt" --data-dir "$tmp/d"
[[ ! -e "$tmp/d/log.txt" ]] || fail "a bad replay must stop before the game starts"

printf '0.1 touch 0 down @Canvas/NoSuchButton\n1 quit\n' >"$tmp/ui.txt"
expect 3 "ui.txt:1:" -- --headless --scene 4 --replay "$tmp/ui.txt" --data-dir "$tmp/d"

# Record a replayed session, replay the recording: the demo scene sees the same input.
expect 0 "" -- --headless --scene 4 --replay "$src/tests/fixtures/replays/engine_demo.txt" \
    --record "$tmp/rec.txt" --data-dir "$tmp/a"
expect 0 "" -- --headless --scene 4 --replay "$tmp/rec.txt" --data-dir "$tmp/b"
diff <(grep '^demo: ' "$tmp/a/log.txt") <(grep '^demo: ' "$tmp/b/log.txt") ||
    fail "the recording did not replay the same"
# The terminal gets warnings and errors only; --verbose prints every log line there too.
expect 0 "" -- --headless --scene 4 --frames 3 --data-dir "$tmp/q"
grep -q '^engine: quit' "$tmp/q/log.txt" || fail "the log file lacks the quit line"
if grep -q '^engine: quit' "$tmp/err" "$tmp/out"; then fail "plain log lines reach the terminal without --verbose"; fi
expect 0 "engine: quit" -- --headless --scene 4 --frames 3 --data-dir "$tmp/q" --verbose
echo "ok: command line"
