# The set-up shared by the end-to-end scripts that play the test room; source
# it first thing with the script's own arguments (<darkrooms> <source-dir>).
# It gives what headless.bash gives ($game, $src, $tmp, $data, the save
# helpers, $probe, fail, ink, matches, mean), and the assets $assets, $replays,
# run REPLAY [ARGS...] (a headless run that must end well with a clean log,
# each walk ending where its "# walked" line says, and the pictures its
# "# screenshot T NAME" lines name taken as $tmp/shots/NAME.png), shot NAME
# (the path of such a picture) and patch_room PYTHON (runs go on with a copy
# of the assets whose test room scene the Python lines changed; they see the
# scene as `scene`).
# shellcheck source=headless.bash
source "$(dirname "${BASH_SOURCE[0]}")/headless.bash" "$@"
# shellcheck source=../walkthrough/walked.bash
source "$(dirname "${BASH_SOURCE[0]}")/../walkthrough/walked.bash"
replays=$src/tests/fixtures/replays
# The title's start opens build index 2, the episode-1 room; these scripts
# play the test room through the title, so they run on a view of the assets
# ($assets, a folder of links) whose build list has TestEpisode at index 2 instead.
assets=$tmp/view
mkdir -p "$assets/settings"
for entry in "$src/assets"/*; do
    [[ $(basename "$entry") == settings ]] || ln -s "$entry" "$assets/$(basename "$entry")"
done
for entry in "$src/assets/settings"/*; do
    [[ $(basename "$entry") == build.json ]] || ln -s "$entry" "$assets/settings/$(basename "$entry")"
done
python3 - "$src/assets/settings/build.json" "$assets/settings/build.json" <<'PY'
import json, sys
scenes = json.load(open(sys.argv[1]))["scenes"]
if scenes[2] != "TestEpisode":
    at = scenes.index("TestEpisode")
    scenes[2], scenes[at] = "TestEpisode", scenes[2]
json.dump({"scenes": scenes}, open(sys.argv[2], "w"))
PY
room_scene=TestEpisode

run() {  # replay, then more arguments (an end time, the scene)
    local replay=$1 status=0 t name
    shift
    local shots=()
    rm -rf "$tmp/shots" && mkdir -p "$tmp/shots"
    while read -r _ _ t name; do shots+=(--screenshot "$t:$tmp/shots/$name.png"); done < <(grep '^# screenshot ' "$replays/$replay")
    "$game" --headless --assets "$assets" --data-dir "$data" --replay "$replays/$replay" --log "$tmp/log.txt" \
        "${shots[@]}" "$@" >"$tmp/out.txt" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { cat "$tmp/out.txt"; fail "darkrooms exited with $status"; }
    if grep -q '^error' "$tmp/log.txt"; then fail "errors in the log"; fi
    walked_as_written "$replays/$replay" "$tmp/log.txt" >/dev/null ||
        fail "$replay: $(walked_as_written "$replays/$replay" "$tmp/log.txt")"
}
shot() { printf '%s' "$tmp/shots/$1.png"; }  # a picture the last run took, by its name
patch_room() {
    local copy=$tmp/assets from entry
    from=$tmp/view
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
