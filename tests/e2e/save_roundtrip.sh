#!/usr/bin/env bash
# Runs the game headless from start to quit, then deciphers the six save files
# it wrote with the openssl command line and checks their plain text; runs it
# again over the same folder (the files load and are written back unchanged),
# and once more with a damaged file (set aside, game starts fresh for it).
# Usage: bash save_roundtrip.sh <darkrooms> <source-dir>
set -euo pipefail
bin=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "save_roundtrip: $*" >&2; exit 1; }

keys="$src/assets/settings/keys.json"
[ -f "$keys" ] || fail "no $keys"
key_of() { sed -n "s/.*\"$1\" *: *\"\([a-z]*\)\".*/\1/p" "$keys"; }
hex16() {  # the key text's bytes, cut or zero-filled to 16, as 32 hex digits
    local h
    h=$(printf '%s' "$1" | head -c 16 | od -An -tx1 | tr -d ' \n')
    while [ ${#h} -lt 32 ]; do h="${h}0"; done
    printf '%s' "$h"
}
plain() {  # plain text of a save file
    local k
    k=$(hex16 "$(key_of "$1")")
    [ -n "$k" ] || fail "no key text for $1"
    openssl enc -d -aes-128-cbc -K "$k" -iv "$k" -base64 -A -in "$tmp/data/Data/$1" \
        || fail "$1 does not decipher with openssl"
}
run() {
    "$bin" --headless --data-dir "$tmp/data" --frames 30 --log "$tmp/log$1.txt" >"$tmp/out$1.txt" 2>&1 \
        || { cat "$tmp/out$1.txt" >&2; fail "run $1 exited with $?"; }
}
repeat() {  # n records made by a printf format taking the index
    local s="" i
    for ((i = 0; i < $1; i++)); do s="$s${s:+,}$(printf "$2" "$i")"; done
    printf '%s' "$s"
}
expect() {  # file expected-plain-text
    local got
    got=$(plain "$1")
    [ "$got" = "$2" ] || fail "$1 holds $got, expected $2"
}

# 1. A first game: no folder, quit writes all six files.
run 1
for f in SaveData DiaryData EventData TutoData MenuData PlaceData; do
    [ -f "$tmp/data/Data/$f.json" ] || fail "no $f.json after the first run"
    if LC_ALL=C grep -q '[^A-Za-z0-9+/=]' "$tmp/data/Data/$f.json"; then fail "$f.json is not pure Base64"; fi
done
expect SaveData.json "{\"Items\":[$(repeat 15 '{"MyType":%d,"isGain":false}')]}"
expect DiaryData.json "{\"Items\":[$(repeat 56 '{"MyType":%d,"isOpen":false}')]}"
expect TutoData.json '{"Items":[{"MyKey":1,"isClear":false}]}'
expect MenuData.json '{"Items":[{"MyKey":0,"Value":0.5},{"MyKey":1,"Value":0.5},{"MyKey":2,"Value":0},{"MyKey":3,"Value":0.5}]}'
expect PlaceData.json '0'
events=$(plain EventData.json)
case "$events" in
    '{"Items":[{"MyEp":0,"MyKey":0,"openNum":0},'*'{"MyEp":1,"MyKey":0,"openNum":0}'*) ;;
    *) fail "EventData.json holds $events" ;;
esac
[ "$(wc -c <"$tmp/data/Data/TutoData.json")" -eq 64 ] || fail "TutoData.json is not 64 characters"
grep -qx '종료' "$tmp/log1.txt" || fail "no quit line in the log"
[ "$(grep -cx '저장' "$tmp/log1.txt")" -eq 5 ] || fail "expected five save lines in the log"

# 2. The same folder again: everything loads, the same text is written back.
cp -r "$tmp/data/Data" "$tmp/first"
run 2
if grep -q 'cannot be read' "$tmp/log2.txt"; then fail "the second run could not read its own files"; fi
diff -r "$tmp/first" "$tmp/data/Data" >/dev/null || fail "the second run changed the saved data"

# 3. A damaged file is set aside and replaced; the others still load.
printf 'not a save' >"$tmp/data/Data/PlaceData.json"
run 3
grep -q 'PlaceData.json cannot be read' "$tmp/log3.txt" || fail "the damaged file was not reported"
[ "$(cat "$tmp/data/Data/PlaceData.json.unreadable")" = "not a save" ] || fail "the damaged file was not kept beside"
expect PlaceData.json '0'
echo "save_roundtrip: ok"
