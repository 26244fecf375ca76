#!/usr/bin/env bash
# Measures the browser build (build/web, from scripts/web.sh) in headless
# Chromium on this machine: the time from opening the page to its first
# frame (three fresh visits), the time each animation frame spends in the
# game standing in the guest room (ten seconds of frames), and what the page
# downloads, before and after compression. Beside them, the desktop's frame
# cost in the same room (build/bench or build/debug, whichever exists; its
# --frame-stats) for comparison. Prints a small report; changes nothing.
#   Usage: bash scripts/web_bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
web=build/web
[[ -f $web/darkrooms.html ]] || { echo "web_bench: no $web (bash scripts/web.sh)" >&2; exit 1; }
node_dir=$(bash tests/web/node_modules.sh)
export PLAYWRIGHT_CORE=$node_dir/node_modules/playwright-core
tmp=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server" 2>/dev/null; rm -rf "$tmp"' EXIT
DR_WEB_SERVE_QUIET=1 python3 scripts/web_serve.py --root "$web" --port 0 >"$tmp/serve.txt" 2>&1 &
server=$!
for _ in $(seq 50); do grep -q serving "$tmp/serve.txt" && break; sleep 0.1; done
url=$(sed -n 's/^serving //p' "$tmp/serve.txt")
node tests/web/drive.mjs measure "$url" "$tmp/out"

echo "== browser (headless Chromium $(chromium --version 2>/dev/null | awk '{print $2}'), this machine"
python3 - "$tmp/out/measure.json" <<'PY'
import json, statistics, sys
m = json.load(open(sys.argv[1]))
loads = m["loads"]
print(f"load to first frame: {statistics.median(loads)} ms median of {loads}")
t = sorted(m["frameTimes"])
if t:
    pick = lambda q: t[min(len(t) - 1, int(q * len(t)))]
    print(f"game time per animation frame in the guest room: median {pick(0.5):.2f} ms, "
          f"95% {pick(0.95):.2f} ms, max {t[-1]:.2f} ms ({len(t)} frames)")
PY
echo "== what the page downloads (bytes: as built, gzipped)"
total=0 totalgz=0
for f in "$web"/darkrooms.{html,js,wasm,data}; do
    raw=$(stat -c %s "$f") gz=$(gzip -9 -c -n "$f" | wc -c)
    total=$((total + raw)) totalgz=$((totalgz + gz))
    printf '%-16s %9d %9d\n' "${f##*/}" "$raw" "$gz"
done
printf '%-16s %9d %9d (%d KiB of the 4096 KiB allowed)\n' all "$total" "$totalgz" $((totalgz / 1024))

desktop=
for d in build/bench build/release build/debug; do [[ -x $d/darkrooms ]] && { desktop=$d/darkrooms; break; }; done
if [[ -n $desktop ]]; then
    # The same walk into the guest room, then ten seconds of standing there.
    cat >"$tmp/room.txt" <<'EOF'
0.50 touch 0 down 640 360
0.55 touch 0 up
1.50 touch 0 down @Canvas/TitlePanel/StartButton
1.55 touch 0 up
18.0 quit
EOF
    "$desktop" --headless --data-dir "$tmp/desktop" --replay "$tmp/room.txt" --frame-stats "$tmp/stats.txt" \
        >/dev/null 2>&1
    echo "== desktop ($desktop, headless software drawing), the same room"
    python3 - "$tmp/stats.txt" <<'PY'
import statistics, sys
rows = [l.split() for l in open(sys.argv[1]).read().splitlines()[1:]]
cpu = sorted(float(r[2]) for r in rows[-600:])
print(f"CPU per frame in the guest room: median {statistics.median(cpu):.2f} ms, "
      f"95% {cpu[int(0.95 * len(cpu))]:.2f} ms ({len(cpu)} frames)")
PY
fi
