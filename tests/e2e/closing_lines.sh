#!/usr/bin/env bash
# A finished object pressed again says one closing line, and a question's
# buttons come with its sentence, by real touches in the guest room:
# - the tally marks read to their end, then touched again, show their
#   closing line alone, which one tap on the text box closes
#   (closing_notice.txt);
# - the tool box with its shovel taken (the saves say so) shows its closing
#   line, closed by one tap (box_question.txt);
# - the tool box with its shovel: its question's yes and no are on screen as
#   soon as the sentence that asks stands whole, with no press after it, and
#   not while that sentence still prints (box_question.txt).
# Usage: bash closing_lines.sh <darkrooms> <source-dir>
# shellcheck source=headless.bash
source "$(dirname "$0")/headless.bash" "$@"
ink() { "$probe" "$1" 260 430 760 160 '#E8DCC0' 12 | sed -n 's/^match //p'; }  # the panel's text box
yes_label() { "$probe" "$1" 455 430 150 50 '#FFFFFF' 30 | sed -n 's/^match //p'; }  # the question's yes

count_of() { sed -n "s/.*\"$1\": *\([0-9]*\).*/\1/p" "$src/assets/scenes/Start.json"; }
play() {  # replay, "KEY=PROGRESS" of the guest room saved (or ""), more arguments; past the tutorial
    local replay=$1 stored=$2 status=0 s="" i
    shift 2
    rm -rf "$data"
    seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
    if [[ -n $stored ]]; then
        for ((i = 0; i < $(count_of _ep1EventCount); i++)); do
            s="$s${s:+,}{\"MyEp\":0,\"MyKey\":$i,\"openNum\":$([[ $i == "${stored%=*}" ]] && echo "${stored#*=}" || echo 0)}"
        done
        for ((i = 0; i < $(count_of _ep2EventCount); i++)); do s="$s,{\"MyEp\":1,\"MyKey\":$i,\"openNum\":0}"; done
        seal EventData.json "{\"Items\":[$s]}"
    fi
    "$game" --headless --draw shots --assets "$src/assets" --data-dir "$data" --log "$tmp/log.txt" \
        --replay "$src/tests/fixtures/replays/$replay" "$@" >"$tmp/out.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "$replay: darkrooms exited with $status"; }
    if grep -q '^error' "$tmp/log.txt"; then fail "$replay: errors in the log"; fi
}
closing() { grep -q "^text: EventManager/$1 text $2 is done; its closing line shows" "$tmp/log.txt"; }

play closing_notice.txt "" --screenshot "22.5:$tmp/last.png" --screenshot "27:$tmp/again.png" \
    --screenshot "29:$tmp/closed.png"
[[ $(ink "$tmp/last.png") -gt 100 ]] || fail "the marks' last sentence did not show"
closing Notice 0 || fail "the marks read to their end showed their whole text again"
[[ $(ink "$tmp/again.png") -gt 100 ]] || fail "the marks touched again showed nothing"
[[ $(ink "$tmp/closed.png") -lt 20 ]] || fail "the marks' closing line went on to another sentence"

# The tool box is object 4 of the guest room; 2 once its shovel is taken.
play box_question.txt 4=2 --screenshot "14:$tmp/box_done.png" \
    --screenshot "16.3:$tmp/box_closed.png"
closing Box 0 || fail "the emptied tool box showed its whole text again"
[[ $(ink "$tmp/box_done.png") -gt 100 ]] || fail "the emptied tool box showed no line"
[[ $(ink "$tmp/box_closed.png") -lt 20 ]] || fail "the tool box's closing line went on to another sentence"

play box_question.txt "" --screenshot "15.5:$tmp/asking.png" --screenshot "16.3:$tmp/asked.png"
if closing Box 0; then fail "the tool box with its shovel closed as done"; fi
[[ $(ink "$tmp/asking.png") -gt 100 ]] || fail "the tool box's question did not print"
[[ $(yes_label "$tmp/asking.png") -lt 10 ]] || fail "the question's buttons came before its sentence stood whole"
[[ $(yes_label "$tmp/asked.png") -gt 30 ]] || fail "the question's sentence stands whole without its buttons"
echo "ok: finished objects close in one line; a question's buttons come with its sentence"
