# Shared by the end-to-end scripts (sourced, not run): read and write the
# game's save files with the openssl command line, and find a scene's number.
# Needs $src (the source tree) and $data (the --data-dir of the runs).

keys_file() { printf '%s' "$src/assets/settings/keys.json"; }
# The key text of a save file, from the settings.
key_of() { sed -n "s/.*\"$1\" *: *\"\([a-z]*\)\".*/\1/p" "$(keys_file)"; }
# The key text's bytes, cut or zero-filled to 16, as 32 hex digits.
hex16() {
    local h
    h=$(printf '%s' "$1" | head -c 16 | od -An -tx1 | tr -d ' \n')
    while [ ${#h} -lt 32 ]; do h="${h}0"; done
    printf '%s' "$h"
}
# The plain text of save file $1 (for example TutoData.json).
plain() {
    local k
    k=$(hex16 "$(key_of "$1")")
    [ -n "$k" ] || { echo "no key text for $1" >&2; return 1; }
    openssl enc -d -aes-128-cbc -K "$k" -iv "$k" -base64 -A -in "$data/Data/$1"
}
# Writes save file $1 holding the plain text $2, as the game would.
seal() {
    local k
    k=$(hex16 "$(key_of "$1")")
    [ -n "$k" ] || { echo "no key text for $1" >&2; return 1; }
    mkdir -p "$data/Data"
    printf '%s' "$2" | openssl enc -aes-128-cbc -K "$k" -iv "$k" -base64 -A >"$data/Data/$1"
}
# The build index of scene $1.
scene_index() {
    local n
    n=$(tr -d ' \n' <"$src/assets/settings/build.json" | sed 's/.*"scenes":\[//; s/\].*//' | tr ',' '\n' |
        grep -n "^\"$1\"\$" | cut -d: -f1)
    [ -n "$n" ] && echo $((n - 1))
}
