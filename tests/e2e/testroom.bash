# The set-up shared by the end-to-end scripts that play the test room; source
# it first thing with the script's own arguments (<darkrooms> <source-dir>).
# It gives: $game, $src, a scratch folder $tmp (kept with KEEP=1) with the save
# folder $data, the save helpers, the screenshot probe $probe and $replays;
# fail MESSAGE, run REPLAY [ARGS...] (a headless run that must end well with a
# clean log), mean REGION (the mean colour of a screenshot region) and
# patch_room PYTHON (runs go on with a copy of the assets whose test room
# scene the Python lines changed; they see the scene as `scene`).
game=$1
src=$2
tmp=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$tmp"' EXIT
data=$tmp/data
# shellcheck source=savefiles.bash
source "$(dirname "${BASH_SOURCE[0]}")/savefiles.bash"
probe=$(dirname "$game")/tool_shotprobe
[[ -x $probe ]] || { echo "FAIL: no $probe (build the tool_shotprobe target)"; exit 1; }
replays=$src/tests/fixtures/replays
assets=$src/assets
room_scene=TestEpisode

fail() { echo "FAIL: $1 (log below)"; cat "$tmp/log.txt"; exit 1; }
run() {  # replay, then more arguments (screenshots, an end time)
    local replay=$1 status=0
    shift
    "$game" --headless --assets "$assets" --data-dir "$data" --replay "$replays/$replay" --log "$tmp/log.txt" \
        "$@" >"$tmp/out.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "darkrooms exited with $status"; }
    if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log"; fi
}
mean() { "$probe" "$@" | sed -n 's/^mean //p'; }  # "R G B" of a region
patch_room() {
    local copy=$tmp/assets from entry
    from=$(cd "$src/assets" && pwd)
    mkdir -p "$copy/scenes"
    for entry in "$from"/*; do [[ ${entry##*/} == scenes ]] || ln -s "$entry" "$copy/"; done
    for entry in "$from/scenes"/*; do ln -s "$entry" "$copy/scenes/"; done
    rm "$copy/scenes/$room_scene.json"
    python3 - "$src/assets/scenes/$room_scene.json" "$copy/scenes/$room_scene.json" "$1" <<'PY'
import json, sys
scene = json.load(open(sys.argv[1]))
exec(sys.argv[3])
json.dump(scene, open(sys.argv[2], "w"))
PY
    assets=$copy
}
