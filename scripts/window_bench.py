#!/usr/bin/env python3
"""Times the game as a player sees it: in a window on a virtual display (Xvfb),
through the title into the test room with its interface (as a player who
has done the tutorial), for 600 frames of the room; and the same room
headless. Prints one table.

Usage: python3 scripts/window_bench.py [--game build/bench/darkrooms] [--frames 600] [--runs 3]

Each window run gives: the time from starting the process to its first frame
on screen, the CPU time (all threads) and wall time per frame over the last
N frames before the quit, the peak memory (resident), and the time from the
last frame to the process's end (the quit); once with the room at rest (a
window then presents only the frames that differ) and once with the child
walking, so that every frame is drawn. A second, short window run quits
about half a second after the room's music opened the sound device, where a
sound server answers slowest. Figures are medians over the runs.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Through the logo and the title (as tests/fixtures/replays/start_to_room.txt),
# then the room until the quit.
ENTER = """0.50 touch 0 down 640 360
0.55 touch 0 up
1.00 touch 0 down @Canvas/TitlePanel/StartButton
1.05 touch 0 up
"""


def walk_lines(start, end):
    """The child walking left and right in the room from `start` to `end`
    seconds, so that every frame shows something new."""
    lines, t, keys = [], start, ["Left", "Right"]
    while t + 1.5 < end:
        key = keys[len(lines) // 2 % 2]
        lines += [f"{t:.2f} key down {key}", f"{t + 1.5:.2f} key up {key}"]
        t += 1.5
    return "".join(line + "\n" for line in lines)


def read_stats(path):
    rows = []
    with open(path) as f:
        next(f, None)
        for line in f:
            parts = line.split()
            if len(parts) == 4:
                rows.append((int(parts[0]), float(parts[1]), float(parts[2]), float(parts[3])))
    return rows


def run_once(game, tmp, name, replay_text, frames, env, renderer=None):
    replay = os.path.join(tmp, name + ".txt")
    with open(replay, "w") as f:
        f.write(replay_text)
    stats = os.path.join(tmp, name + "_stats.txt")
    data = os.path.join(tmp, name + "_data")
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(os.path.join(tmp, "played"), data)
    args = [game, "--assets", os.path.join(ROOT, "assets"), "--data-dir", data, "--replay", replay,
            "--frame-stats", stats, "--log", os.path.join(tmp, name + "_log.txt")]
    args += ["--renderer", renderer] if renderer else ["--headless"]
    start = time.monotonic()
    proc = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    end = time.monotonic()
    if status != 0:
        sys.exit(f"{name}: the game exited with status {status >> 8}; see {tmp}/{name}_log.txt")
    rows = read_stats(stats)
    if len(rows) < 2:
        sys.exit(f"{name}: no frame statistics in {stats}")
    tail = rows[-frames:] if frames else rows
    return {
        "first": (rows[0][1] - start) * 1e3,
        "cpu": statistics.mean(r[2] for r in tail),
        "wall": statistics.mean(r[3] for r in tail),
        "frames": len(tail),
        "peak": usage.ru_maxrss / 1024.0,
        "quit": (end - rows[-1][1]) * 1e3,
    }


def start_xvfb():
    for n in range(90, 140):
        if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return proc, f":{n}"
            if proc.poll() is not None:
                break
            time.sleep(0.05)
        proc.kill()
    sys.exit("cannot start Xvfb")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--game", default=os.path.join(ROOT, "build", "bench", "darkrooms"))
    p.add_argument("--frames", type=int, default=600)
    p.add_argument("--runs", type=int, default=3)
    p.add_argument("--renderer", action="append", help="renderers to time (default: auto and accelerated)")
    a = p.parse_args()
    if not os.access(a.game, os.X_OK):
        sys.exit(f"no game binary at {a.game} (build it first)")
    if not shutil.which("Xvfb"):
        sys.exit("Xvfb is not installed (apt-get install xvfb)")
    renderers = a.renderer or ["auto", "accelerated"]
    room_seconds = 1.6 + a.frames / 60.0 + 1.0
    long_replay = ENTER + f"{room_seconds:.2f} quit\n"
    short_replay = ENTER + "1.60 quit\n"
    walk_replay = ENTER + walk_lines(2.0, room_seconds - 0.2) + f"{room_seconds:.2f} quit\n"

    xvfb, display = start_xvfb()
    tmp = tempfile.mkdtemp(prefix="darkrooms_bench_")
    try:
        # A player who has done the tutorial, so the room shows as it is played.
        tutorial = os.path.join(ROOT, "tests", "fixtures", "replays", "tutorial_first_game.txt")
        subprocess.run([a.game, "--headless", "--assets", os.path.join(ROOT, "assets"), "--data-dir",
                        os.path.join(tmp, "played"), "--replay", tutorial], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        env = dict(os.environ, DISPLAY=display)
        table = []
        for r in renderers:
            rows, quick = [], []
            for i in range(a.runs):
                rows.append(run_once(a.game, tmp, f"room_{r}_{i}", long_replay, a.frames, env, r))
                quick.append(run_once(a.game, tmp, f"quick_{r}_{i}", short_replay, 0, env, r))
            table.append((f"window, {r}", rows, quick))
            walking = [run_once(a.game, tmp, f"walk_{r}_{i}", walk_replay, a.frames, env, r)
                       for i in range(a.runs)]
            table.append((f"window, {r}, walking", walking, []))
        headless = [run_once(a.game, tmp, f"headless_{i}", long_replay, a.frames, env)
                    for i in range(a.runs)]
        table.append(("headless", headless, []))

        med = lambda rows, k: statistics.median(x[k] for x in rows)
        print(f"{'run':<30}{'first frame':>13}{'CPU/frame':>11}{'wall/frame':>12}{'peak':>10}"
              f"{'quit':>9}{'quick quit':>12}")
        for name, rows, quick in table:
            q = f"{med(quick, 'quit'):9.0f} ms" if quick else f"{'-':>12}"
            first = f"{med(rows, 'first'):10.0f} ms" if name != "headless" else f"{'-':>13}"
            print(f"{name:<30}{first}{med(rows, 'cpu'):8.2f} ms{med(rows, 'wall'):9.2f} ms"
                  f"{med(rows, 'peak'):6.0f} MiB{med(rows, 'quit'):6.0f} ms{q}")
        print(f"(medians of {a.runs} runs; per-frame figures over the last {a.frames} frames in the room,"
              " at rest (a window then keeps its picture instead of drawing it again) or walking (every"
              " frame drawn); quick quit: quits 0.5 s after the room opened the sound device)")
    finally:
        xvfb.terminate()
        xvfb.wait()
        if not os.environ.get("KEEP"):
            shutil.rmtree(tmp, ignore_errors=True)
        else:
            print("kept", tmp)


if __name__ == "__main__":
    main()
