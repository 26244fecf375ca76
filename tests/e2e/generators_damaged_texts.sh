#!/usr/bin/env bash
# Every room and walk generator, given a damaged translators' text file (not
# UTF-8, a 10 MB line, a quote never closed), ends with one clean line naming
# the file and the row, never a Python traceback. The generators run from a
# copy of scripts/ beside a copy of the texts, so the repository is not touched.
# Usage: bash generators_damaged_texts.sh <darkrooms> <source-dir>
set -euo pipefail
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cp -r "$src/scripts" "$tmp/scripts"
mkdir -p "$tmp/assets"
for entry in "$src/assets"/*; do
    [[ $(basename "$entry") == texts ]] || ln -s "$entry" "$tmp/assets/$(basename "$entry")"
done
# (make_episode2_walks reads no text file.)
generators=(make_episode1 make_episode2 make_test_episode make_episode1_walks make_whole_game_walk)
# The Japanese file of every text group is damaged the same way: each
# generator meets the first one it reads.
groups=(common Episode1 Episode2)
checked=0
for damage in garbage long_line open_quote; do
    rm -rf "$tmp/assets/texts"
    cp -r "$src/assets/texts" "$tmp/assets/texts"
    for group in "${groups[@]}"; do
        file=assets/texts/$group/ja.csv
        case $damage in
            garbage) printf '\xff\xfe\x00 not a text file' >"$tmp/$file" ;;
            long_line) { cat "$src/$file"; printf 'big.0.0,'; head -c 10000000 /dev/zero | tr '\0' x; echo; } >"$tmp/$file" ;;
            open_quote) sed '3s/,/,"/' "$src/$file" >"$tmp/$file" ;;
        esac
    done
    for g in "${generators[@]}"; do
        out=$tmp/out
        [[ $g == *walk* ]] && mkdir -p "$tmp/walks" && out=$tmp/walks
        status=0
        python3 "$tmp/scripts/$g.py" --out "$out" >"$tmp/stdout" 2>"$tmp/stderr" || status=$?
        ((status != 0)) || fail "$g took the $damage file without a word"
        grep -q Traceback "$tmp/stderr" && fail "$g ended the $damage file in a traceback: $(tail -n 1 "$tmp/stderr")"
        (($(wc -l <"$tmp/stderr") == 1)) || fail "$g: not one line for the $damage file: $(head -c 400 "$tmp/stderr")"
        file="assets/texts/[A-Za-z0-9]*/ja.csv"
        grep -q "^$g: $file" "$tmp/stderr" || fail "$g: the message does not name the file: $(head -c 300 "$tmp/stderr")"
        if [[ $damage != garbage ]]; then
            grep -q "^$g: $file:[0-9]*: " "$tmp/stderr" || fail "$g: the message does not name the row: $(cat "$tmp/stderr")"
        fi
        checked=$((checked + 1))
    done
done
echo "ok: $checked damaged text files, each ended by one clean line naming the file and the row"
