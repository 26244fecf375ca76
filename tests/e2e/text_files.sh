#!/usr/bin/env bash
# The translators' text files: the game's own pass every check, and a small
# broken set shows each fault with the file that has it.
# Usage: bash text_files.sh <darkrooms> <source-dir>
set -euo pipefail
game=$1
src=$2
command -v python3 >/dev/null || { echo "skip: no python3"; exit 0; }
fit=$(dirname "$game")/tool_textfit
[[ -x $fit ]] || { echo "FAIL: no $fit (build the tool_textfit target)"; exit 1; }
check=$src/scripts/check_texts.py
fixture=$src/tests/fixtures/texts

if ! out=$(python3 "$check" --fit "$fit" 2>&1); then
    echo "$out"
    echo "FAIL: the game's text files have problems"
    exit 1
fi
echo "$out"

status=0
out=$(python3 "$check" --texts "$fixture" --gates "$fixture/gates.json" --fit "$fit" 2>&1) || status=$?
[[ $status -eq 1 ]] || { echo "$out"; echo "FAIL: the broken set passed (exit $status)"; exit 1; }
expect() {
    grep -qF -- "$1" <<<"$out" || { echo "$out"; echo "FAIL: no report of: $1"; exit 1; }
}
expect 'Room/en.csv: "Lamp.name" is missing (Korean has it)'
expect 'Room/zh.csv: "Ghost.name" is not in the Korean file'
expect 'Room/ja.csv: "Lamp.0.2" follows a gap (no sentence 1 before it)'
expect 'Room/en.csv: text 0 of Lamp has 2 sentences; the object needs at least 3'
expect 'Room/es.csv: "Lamp.name" runs out of its 112x12 box'
expect 'Room/es.csv: "Lamp.0.2" runs out of its 184x38 box: 6 lines'
expect 'Unreadable/en.csv:2: the quote opened in this row is never closed'
# A wrap that leaves a closing mark at a line's start, or one Japanese character alone.
expect 'Room/en.csv: "Lamp.1.0" wraps badly in its 184x38 box: line 2 starts with ","'
expect 'Room/ja.csv: "Lamp.1.0" wraps badly in its 184x38 box: line 2 is "ね。" alone'
# Quotation marks of another language's convention (Korean “ ”, Japanese 「」, Spanish «»).
expect 'Room/ja.csv: "Lamp.0.0" quotes with “ ” (Japanese quotes with 「」'
expect 'Room/es.csv: "Lamp.1.1" quotes with 「 」 (Spanish quotes with «»'
# Quotes, commas, a byte-order mark and CR LF lines read as a spreadsheet writes them.
if grep -q 'Room/ko.csv\|Room/zh.csv: "Lamp' <<<"$out"; then echo "$out"; echo "FAIL: a good file was reported"; exit 1; fi
echo "ok: the text checks pass the game's files and report each fault of the broken set"
