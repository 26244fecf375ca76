# Shared by the episode-2 walkthroughs (sourced, not run), with the script's
# own arguments (<darkrooms> <source-dir>). Gives $game, $src, a scratch
# folder $tmp (kept with KEEP=1) with the save folder $data and the log $log;
# play SEGMENT [ARGS...] (a headless run of tests/fixtures/replays/SEGMENT.txt
# with the screenshots of SEGMENT.shots in $tmp/SEGMENT/, which must end
# with 0 and a clean log, every walk ending where its "# walked" line says); fail, expect; the save readers progress, item and
# known; near and mean (pixels of a screenshot region); and start_from, which
# seals the saves of a player who has done the given upstairs steps.
game=$1
src=$2
tmp=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$tmp"' EXIT
data=$tmp/data
log=$tmp/log.txt
# shellcheck source=../e2e/savefiles.bash
source "$src/tests/e2e/savefiles.bash"
# shellcheck source=walked.bash
source "$src/tests/walkthrough/walked.bash"
probe=$(dirname "$game")/tool_shotprobe
[[ -x $probe ]] || { echo "FAIL: no $probe (build the tool_shotprobe target)"; exit 1; }
replays=$src/tests/fixtures/replays
# Only the screenshots' frames are drawn (DRAW=all draws every frame: the same pictures, slower).
draw=${DRAW:-shots}
ink=("#E8DCC0" 40)  # the text colour

fail() { echo "FAIL: $1 (log below)"; cat "$log"; exit 1; }
expect() {  # what, got, expected
    [[ "$2" == "$3" ]] || fail "$1 is \"$2\", expected \"$3\""
}
play() {
    local name=$1 status=0 t shot
    shift
    local args=()
    mkdir -p "$tmp/$name"
    while read -r t shot; do args+=(--screenshot "$t:$tmp/$name/$shot.png"); done <"$replays/$name.shots"
    "$game" --headless --draw "$draw" --assets "$src/assets" --data-dir "$data" --replay "$replays/$name.txt" \
        --log "$log" "${args[@]}" "$@" >"$tmp/out.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "$name: darkrooms exited with $status"; }
    if grep -q '^error' "$log"; then fail "$name: errors in the log"; fi
    # Every walk ended where the writer says it does.
    walked_as_written "$replays/$name.txt" "$log" >/dev/null || fail "$name: $(walked_as_written "$replays/$name.txt" "$log")"
}
# "key:progress " of every episode-2 record with progress, in key order.
progress() {
    plain EventData.json | grep -o '"MyEp":1,"MyKey":[0-9]*,"openNum":[1-9][0-9]*' |
        sed 's/"MyEp":1,"MyKey":\([0-9]*\),"openNum":\([0-9]*\)/\1:\2/' | tr '\n' ' '
}
item() { plain SaveData.json | grep -o "\"MyType\":$1,\"isGain\":[a-z]*" | sed 's/.*://'; }
known() {  # the diary entries known: "n n n "
    plain DiaryData.json | grep -o '"MyType":[0-9]*,"isOpen":true' | sed 's/"MyType":\([0-9]*\).*/\1/' | tr '\n' ' '
}
near() { "$probe" "$@" | sed -n 's/^match //p'; }
mean() { "$probe" "$@" | sed -n 's/^mean //p'; }

count_of() { sed -n "s/.*\"$1\": *\([0-9]*\).*/\1/p" "$src/assets/scenes/Start.json"; }
# Seals the saves of a player upstairs with the tutorial done: start_from
# "key:progress ..." "owned items" "known diary entries" ["downstairs key:progress ..."].
start_from() {
    local -A done=() owned=() seen=() below=()
    local p k s="" i n1 n2
    for p in $1; do done[${p%%:*}]=${p##*:}; done
    for p in ${4:-}; do below[${p%%:*}]=${p##*:}; done
    for k in $2; do owned[$k]=1; done
    for k in $3; do seen[$k]=1; done
    n1=$(count_of _ep1EventCount)
    n2=$(count_of _ep2EventCount)
    for ((i = 0; i < n1; i++)); do s="$s${s:+,}{\"MyEp\":0,\"MyKey\":$i,\"openNum\":${below[$i]:-0}}"; done
    for ((i = 0; i < n2; i++)); do s="$s,{\"MyEp\":1,\"MyKey\":$i,\"openNum\":${done[$i]:-0}}"; done
    seal EventData.json "{\"Items\":[$s]}"
    s=""
    for ((i = 0; i < 15; i++)); do
        s="$s${s:+,}{\"MyType\":$i,\"isGain\":$([[ -n ${owned[$i]:-} ]] && echo true || echo false)}"
    done
    seal SaveData.json "{\"Items\":[$s]}"
    s=""
    for ((i = 0; i < 56; i++)); do
        s="$s${s:+,}{\"MyType\":$i,\"isOpen\":$([[ -n ${seen[$i]:-} ]] && echo true || echo false)}"
    done
    seal DiaryData.json "{\"Items\":[$s]}"
    seal TutoData.json '{"Items":[{"MyKey":1,"isClear":true}]}'
    seal PlaceData.json '2'
}

# What the walkthrough's steps leave behind (keys in docs/episode2-room.md:
# dollhouse 4, light 5, bookshelf 6, table 7, candle 8, wardrobe 9, frog bin 10).
AFTER_FIRST_VISIT_PROGRESS="5:2 6:3 7:1 "
AFTER_FIRST_VISIT_DIARY="33 45 46 47 48 50 51 "
AFTER_ITEMS_PROGRESS="4:2 5:2 6:3 7:1 8:1 "
AFTER_ITEMS_DIARY="33 35 36 38 39 45 46 47 48 50 51 "
AFTER_REST_PROGRESS="4:2 5:2 6:3 7:1 8:1 9:1 10:1 "
AFTER_REST_DIARY="33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 "

# The key of the object of class $2 in scene $1: its place among the scene's
# event objects (every object with a script of that episode's kind).
scene_key_of() {
    python3 - "$src/assets/scenes/$1.json" "$2" <<'PY'
import json, sys
scene = json.load(open(sys.argv[1], encoding="utf-8"))
found = []
def walk(o, under):
    here = under or o.get("name") == "EventManager"
    if under:
        for c in o.get("components", []):
            if c["type"].startswith(("Ep1_", "Ep2_", "NearEvent")) and c["type"] != "Ep1_CheckType":
                found.append(c["type"])
    for ch in o.get("children", []):
        walk(ch, here)
for o in scene["objects"]:
    walk(o, False)
print(found.index(sys.argv[2]))
PY
}
