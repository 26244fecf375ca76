# Shared by the walkthroughs (sourced, not run): walked_as_written REPLAY LOG
# holds the game's "walk stopped at (x, y)" lines to the replay's "# walked X Y"
# lines, where its writer says each walk ends, in their order (the game may
# stop more often: a door touched on the way). A walk that drifts fails at the
# first walk that ends elsewhere, by more than a hundredth of a unit.
walked_as_written() {
    local replay=$1 log=$2 out
    out=$(awk '
        FNR == NR { if ($1 == "#" && $2 == "walked") { want[++n] = $3 " " $4; line[n] = FNR } next }
        /^walk stopped at \(/ {
            s = $0; sub(/^walk stopped at \(/, "", s); sub(/\).*/, "", s); split(s, p, ", ")
            got[++m] = p[1] " " p[2]
        }
        function close_to(a, b,   x, y) { split(a, x, " "); split(b, y, " ");
            return (x[1] - y[1]) ^ 2 <= 0.0121 ^ 2 && (x[2] - y[2]) ^ 2 <= 0.0121 ^ 2 }
        END {
            j = 1
            for (i = 1; i <= n; i++) {
                from = j
                while (j <= m && !close_to(want[i], got[j])) j++
                if (j > m) {
                    printf "the walk written on line %d should end at (%s); after the walk before it, the game stopped at", line[i], want[i]
                    for (k = from; k <= m && k < from + 4; k++) printf " (%s)", got[k]
                    exit 1
                }
                j++
            }
            printf "%d walks", n
        }' "$replay" "$log") || { echo "$out"; return 1; }
    echo "$out"
}

# check_copies REPLAY DIR: the --copy-data arguments that keep the saves of
# every "# check T STEP ..." pause in DIR/STEP (one argument a line).
check_copies() {
    local t name
    while read -r _ _ t name _; do printf -- '--copy-data\n%s\n' "$t:$2/$name"; done < <(grep '^# check' "$1")
}
# steps_did_what_they_say REPLAY DIR: each pause's saves (check_copies) hold
# what its line says the steps so far did, "key=progress" downstairs and
# "key:progress" upstairs; otherwise it says the first step that did not.
steps_did_what_they_say() {
    local replay=$1 dir=$2 t name want kv got keep=$data
    while read -r _ _ t name want; do
        data=$dir/$name
        [[ -e $data/Data/EventData.json ]] || { echo "no saves at the pause after $name"; data=$keep; return 1; }
        got=" $(plain EventData.json | grep -o '"MyEp":[01],"MyKey":[0-9]*,"openNum":[0-9]*' |
            sed 's/"MyEp":0,"MyKey":\([0-9]*\),"openNum":\([0-9]*\)/\1=\2/; s/"MyEp":1,"MyKey":\([0-9]*\),"openNum":\([0-9]*\)/\1:\2/' |
            tr '\n' ' ')"
        for kv in $want; do
            [[ $got == *" $kv "* ]] || { echo "$name did not do what it says: wanted $kv, the saves hold$got"; data=$keep; return 1; }
        done
    done < <(grep '^# check' "$replay")
    data=$keep
}
