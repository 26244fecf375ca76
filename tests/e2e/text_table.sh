#!/usr/bin/env bash
# The language manager's text table (assets/resources/Text/Korean.csv) is
# what the game shows: the committed file is what scripts/make_text_table.py
# writes from the Korean texts of both rooms, and every object text of the
# rooms has its row.
# Usage: bash text_table.sh <darkrooms> <source-dir>
set -euo pipefail
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
command -v python3 >/dev/null || { echo "skip: no python3"; exit 0; }
python3 "$src/scripts/make_text_table.py" --out "$tmp/Korean.csv"
if ! diff -q "$src/assets/resources/Text/Korean.csv" "$tmp/Korean.csv" >/dev/null; then
    echo "FAIL: assets/resources/Text/Korean.csv differs from what scripts/make_text_table.py writes;"
    echo "run: python3 scripts/make_text_table.py"
    exit 1
fi
# The rows say what the rooms say: the drawer's keyhole and the upstairs bed.
grep -q '^[0-9]*,Ep1_Drawer,1,"맨 아래 서랍' "$tmp/Korean.csv" || { echo "FAIL: no row of the drawer's text"; exit 1; }
grep -q '^[0-9]*,Ep2_Bed,1,' "$tmp/Korean.csv" || { echo "FAIL: no row of the bed's last text"; exit 1; }
if grep -q '네 자리\|녹슨 갈고리\|병 속의 배' "$tmp/Korean.csv"; then
    echo "FAIL: the table still tells of things the game does not have"; exit 1
fi
echo "ok: the text table is what the game shows ($(($(wc -l <"$tmp/Korean.csv") - 1)) rows)"
