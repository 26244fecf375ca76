# The set-up shared by the end-to-end scripts that play the game headless and
# read its pictures; source it first thing with the script's own arguments
# (<darkrooms> <source-dir>). It gives: $game, $src, a scratch folder $tmp
# (kept with KEEP=1) with the save folder $data, the save helpers
# (savefiles.bash), the screenshot probe $probe, and
#   fail MESSAGE            the message, the end of $tmp/log.txt, exit 1
#   ink PNG X Y W H         pixels of the region in the texts' ink
#   matches PNG X Y W H COLOUR TOLERANCE   pixels of the region near a colour
#   mean PNG X Y W H        "R G B", the region's mean colour
# (regions in screen pixels from the top left).
set -euo pipefail
game=$1
src=$2
tmp=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$tmp"' EXIT
data=$tmp/data
# shellcheck source=savefiles.bash
source "$(dirname "${BASH_SOURCE[0]}")/savefiles.bash"
probe=$(dirname "$game")/tool_shotprobe
[[ -x $probe ]] || { echo "FAIL: no $probe (build the tool_shotprobe target)"; exit 1; }
fail() {
    echo "FAIL: $1 (log below)"
    tail -60 "$tmp/log.txt" 2>/dev/null || true
    exit 1
}
ink() { "$probe" "$@" '#E8DCC0' 12 | sed -n 's/^match //p'; }
matches() { "$probe" "$@" | sed -n 's/^match //p'; }
mean() { "$probe" "$@" | sed -n 's/^mean //p'; }
