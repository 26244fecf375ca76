# Shared by the guest room's walkthroughs (sourced with the script's own
# arguments <darkrooms> <source-dir>): a scratch folder, the save helpers,
# texts printed at the "instant" speed, only the screenshots' frames drawn,
# walk REPLAY [ARGS...] (a headless run from the logo, screenshots taken at
# the replay's "# screenshot T NAME" lines into $shots/NAME.png, errors in
# the log fail it except a missing episode-2 scene; every walk must end where
# its "# walked X Y" line says; every "# check T STEP
# key=progress ..." line, the saves of the pause after a step, must hold
# what that step did), and the progress,
# items and diary entries read from the saves.
game=$1
src=$2
tmp=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$tmp"' EXIT
data=$tmp/data
shots=$tmp/shots
mkdir -p "$shots"
# shellcheck source=../e2e/savefiles.bash
source "$src/tests/e2e/savefiles.bash"
# shellcheck source=walked.bash
source "$src/tests/walkthrough/walked.bash"
probe=$(dirname "$game")/tool_shotprobe
[[ -x $probe ]] || { echo "FAIL: no $probe (build the tool_shotprobe target)"; exit 1; }
replays=$src/tests/fixtures/replays
# Only the screenshots' frames are drawn (DRAW=all draws every frame: the same pictures, slower).
draw=${DRAW:-shots}

# The player's texts print whole at once (the options' text speed "instant").
mkdir -p "$data"
printf '{"textSpeed":3,"fullScreen":false}' >"$data/Preferences.json"

fail() { echo "FAIL: $1 (log below)"; tail -40 "$tmp/log.txt"; exit 1; }
walk() {
    local replay=$replays/$1 status=0 args=() t name want
    shift
    while read -r _ _ t name; do args+=(--screenshot "$t:$shots/$name.png"); done < <(grep '^# screenshot' "$replay")
    # Each step's saves at the pause after it ("# check T STEP key=progress ...").
    while read -r _ _ t name _; do args+=(--copy-data "$t:$tmp/steps/$name"); done < <(grep '^# check' "$replay")
    "$game" --headless --draw "$draw" --assets "$src/assets" --data-dir "$data" --replay "$replay" \
        --log "$tmp/log.txt" "${args[@]}" "$@" >"$tmp/out.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "darkrooms exited with $status"; }
    # Until the episode-2 room exists, the door's scene 3 cannot open; nothing else may go wrong.
    if grep '^error' "$tmp/log.txt" | grep -v 'scenes/Episode2.json: cannot open' | grep -q .; then
        fail "errors in the log"
    fi
    # Every walk ended where its writer says, and every step did what it
    # says, or the walk drifted there.
    walked_as_written "$replay" "$tmp/log.txt" >/dev/null || fail "$(walked_as_written "$replay" "$tmp/log.txt")"
    local keep=$data
    while read -r _ _ t name want; do
        data=$tmp/steps/$name
        [[ -e $data/Data/EventData.json ]] || fail "no saves at the pause after $name"
        local got=" $(progress) " kv
        for kv in $want; do
            [[ $got == *" $kv "* ]] || fail "$name did not do what it says: wanted $kv, the saves hold $(progress)"
        done
    done < <(grep '^# check' "$replay")
    data=$keep
}
# "key=progress ..." of the episode-1 records, the owned item kinds, the known diary entries.
progress() {
    plain EventData.json | grep -o '"MyEp":0,"MyKey":[0-9]*,"openNum":[0-9]*' |
        sed 's/"MyEp":0,"MyKey":\([0-9]*\),"openNum":\([0-9]*\)/\1=\2/' | tr '\n' ' ' | sed 's/ $//'
}
items() { plain SaveData.json | grep -o '"MyType":[0-9]*,"isGain":true' | grep -o '[0-9]*' | tr '\n' ' ' | sed 's/ $//'; }
diary() { plain DiaryData.json | grep -o '"MyType":[0-9]*,"isOpen":true' | grep -o '[0-9]*' | tr '\n' ' ' | sed 's/ $//'; }
expect() {  # what, got, wanted
    [[ $2 == "$3" ]] || fail "$1: got \"$2\", expected \"$3\""
}
# How many pixels of a screenshot region are near a colour; the mean colour of one.
matches() { "$probe" "$@" | sed -n 's/^match //p'; }
mean() { "$probe" "$@" | sed -n 's/^mean //p'; }
