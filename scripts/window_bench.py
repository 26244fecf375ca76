#!/usr/bin/env python3
"""Times the game as a player sees it: in a window on a virtual display (Xvfb),
through the title into the guest room with its interface (as a player who
has done the tutorial) and into the nursery upstairs (as the whole-game
replay leaves a player before the bed), for 600 frames of the room; the
guest room headless; and, as the floor every window frame stands on, a bare
SDL program that scales a changing 320x180 frame up by hand into the window
and sends it (bench/floor/window_floor.cpp). Runs are interleaved (one of
each, then the next round), so a busy machine weighs on all alike; the load
average is printed with the table. Prints one table and the targets.

Usage: python3 scripts/window_bench.py [--game build/bench/darkrooms]
           [--floor build/bench/bench/window_floor] [--frames 600] [--runs 3]
           [--compare OTHER_GAME]  (another build timed in the same rounds, for before and after)

Each window run gives: the time from starting the process to its first frame
on screen, the CPU time (all threads) and wall time per frame over the last
N frames before the quit, the peak memory (resident), and the time from the
last frame to the process's end (the quit), the longest frame after the
first (the frame that loads the room), and the share of one core used over
the measured frames; once with the room at rest (a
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


def run_once(game, tmp, name, replay_text, frames, env, renderer=None, played="played"):
    replay = os.path.join(tmp, name + ".txt")
    with open(replay, "w") as f:
        f.write(replay_text)
    stats = os.path.join(tmp, name + "_stats.txt")
    data = os.path.join(tmp, name + "_data")
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(os.path.join(tmp, played), data)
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
    wall = sum(r[3] for r in tail)
    return {
        "first": (rows[0][1] - start) * 1e3,
        "load": max(r[3] for r in rows[1:]),
        "loadcpu": max(rows[1:], key=lambda r: r[3])[2],
        "cpu": statistics.mean(r[2] for r in tail),
        "core": 100.0 * sum(r[2] for r in tail) / wall if wall > 0 else 0.0,
        "wall": statistics.mean(r[3] for r in tail),
        "frames": len(tail),
        "peak": usage.ru_maxrss / 1024.0,
        "quit": (end - rows[-1][1]) * 1e3,
    }


def run_floor(floor, tmp, name, frames, env):
    stats = os.path.join(tmp, name + "_stats.txt")
    proc = subprocess.Popen([floor, str(frames + 60), stats], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        sys.exit(f"{name}: the floor program exited with status {status >> 8}")
    tail = read_stats(stats)[-frames:]
    wall = sum(r[3] for r in tail)
    return {"first": 0.0, "load": 0.0, "loadcpu": 0.0, "cpu": statistics.mean(r[2] for r in tail),
            "core": 100.0 * sum(r[2] for r in tail) / wall, "wall": statistics.mean(r[3] for r in tail),
            "frames": len(tail), "peak": usage.ru_maxrss / 1024.0, "quit": 0.0}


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
    p.add_argument("--floor", default=os.path.join(ROOT, "build", "bench", "bench", "window_floor"))
    p.add_argument("--frames", type=int, default=600)
    p.add_argument("--runs", type=int, default=3)
    p.add_argument("--compare", help="a second game binary (another branch's) timed in the same rounds")
    p.add_argument("--renderer", action="append", help="renderers to time (default: auto and accelerated)")
    a = p.parse_args()
    if not os.access(a.game, os.X_OK):
        sys.exit(f"no game binary at {a.game} (build it first)")
    if a.compare and not os.access(a.compare, os.X_OK):
        sys.exit(f"no game binary at {a.compare}")
    if not os.access(a.floor, os.X_OK):
        sys.exit(f"no floor program at {a.floor} (build the bench preset)")
    if not shutil.which("Xvfb"):
        sys.exit("Xvfb is not installed (apt-get install xvfb)")
    renderers = a.renderer or ["auto", "accelerated"]
    room_seconds = 1.6 + a.frames / 60.0 + 1.0
    long_replay = ENTER + f"{room_seconds:.2f} quit\n"
    short_replay = ENTER + "1.60 quit\n"
    walk_replay = ENTER + walk_lines(2.0, room_seconds - 0.2) + f"{room_seconds:.2f} quit\n"

    xvfb, display = start_xvfb()
    tmp = tempfile.mkdtemp(prefix="darkrooms_bench_")
    load_before = os.getloadavg()
    try:
        assets = os.path.join(ROOT, "assets")
        replays = os.path.join(ROOT, "tests", "fixtures", "replays")
        # A player who has done the tutorial, so the guest room shows as it is played.
        subprocess.run([a.game, "--headless", "--assets", assets, "--data-dir", os.path.join(tmp, "played"),
                        "--replay", os.path.join(replays, "tutorial_first_game.txt")], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A player upstairs before the bed: the title's start leads to the nursery.
        with open(os.path.join(replays, "whole_game.saves")) as f:
            bed = next(float(t) for t, name in (line.split() for line in f) if name == "before_the_bed")
        subprocess.run([a.game, "--headless", "--draw", "shots", "--assets", assets, "--data-dir",
                        os.path.join(tmp, "whole"), "--replay", os.path.join(replays, "whole_game.txt"),
                        "--copy-data", f"{bed}:{os.path.join(tmp, 'upstairs')}", "--seconds", f"{bed + 0.1}"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        env = dict(os.environ, DISPLAY=display)
        configs = []  # (name, run(i) -> figures)
        games = [(a.game, "")] + ([(a.compare, " [compare]")] if a.compare else [])
        for game, tag in games:
            t = "c" if tag else ""
            for r in renderers:
                for room, data in (("guest room", "played"), ("nursery", "upstairs")):
                    configs.append((f"{room}, {r}{tag}", lambda i, g=game, r=r, d=data, n=room[:5] + t:
                                    run_once(g, tmp, f"rest_{n}_{r}_{i}", long_replay, a.frames, env, r, d)))
                    configs.append((f"{room}, {r}, walking{tag}", lambda i, g=game, r=r, d=data, n=room[:5] + t:
                                    run_once(g, tmp, f"walk_{n}_{r}_{i}", walk_replay, a.frames, env, r, d)))
                configs.append((f"quick quit, {r}{tag}", lambda i, g=game, r=r, t=t:
                                run_once(g, tmp, f"quick{t}_{r}_{i}", short_replay, 0, env, r)))
            configs.append((f"guest room, headless{tag}", lambda i, g=game, t=t:
                            run_once(g, tmp, f"headless{t}_{i}", long_replay, a.frames, env)))
        configs.append(("bare SDL floor", lambda i: run_floor(a.floor, tmp, f"floor_{i}", a.frames, env)))
        results = {name: [] for name, _ in configs}
        for i in range(a.runs):
            for name, run in configs:
                results[name].append(run(i))
        load_after = os.getloadavg()

        med = lambda rows, k: statistics.median(x[k] for x in rows)
        print(f"{'run':<44}{'first frame':>12}{'load frame':>12}{'its CPU':>10}{'CPU/frame':>11}{'core':>8}"
              f"{'wall/frame':>12}{'peak':>10}{'quit':>9}")
        for name, rows in results.items():
            game = not name.startswith("bare")
            first = f"{med(rows, 'first'):9.0f} ms" if game and "headless" not in name else f"{'-':>12}"
            load = f"{med(rows, 'load'):9.1f} ms" if game and "headless" not in name else f"{'-':>12}"
            load += f"{med(rows, 'loadcpu'):7.1f} ms" if game and "headless" not in name else f"{'-':>10}"
            quit_ = f"{med(rows, 'quit'):6.0f} ms" if game else f"{'-':>9}"
            print(f"{name:<44}{first}{load}{med(rows, 'cpu'):8.3f} ms{med(rows, 'core'):6.2f} %"
                  f"{med(rows, 'wall'):9.2f} ms{med(rows, 'peak'):6.0f} MiB{quit_}")
        print(f"(medians of {a.runs} interleaved runs; per-frame figures over the last {a.frames} frames in"
              " the room, at rest (a window then keeps its picture instead of drawing it again) or walking;"
              " core: CPU time over wall time of those frames; load frame: the longest frame after the"
              " first, the one that opens the room; quick quit: quits 0.5 s after the room opened the"
              f" sound device; load average {load_before[0]:.1f} before, {load_after[0]:.1f} after,"
              f" on {os.cpu_count()} cores)")
        floor = med(results["bare SDL floor"], "cpu")
        if "auto" in renderers:
            for _, tag in games:
                print(f"targets (window, auto){tag}:")
                for room in ("guest room", "nursery"):
                    walk = results[f"{room}, auto, walking{tag}"]
                    rest = results[f"{room}, auto{tag}"]
                    print(f"  {room}: walking {med(walk, 'cpu') / floor:.2f}x the floor (<= 1.3x); at rest"
                          f" {med(rest, 'cpu'):.3f} ms/frame (<= 0.25) and {med(rest, 'core'):.2f} % of a core"
                          f" (<= 1 %); load frame {max(med(rest, 'load'), med(walk, 'load')):.1f} ms"
                          f" (<= 30); peak {max(med(rest, 'peak'), med(walk, 'peak')):.0f} MiB (<= 40)")
    finally:
        xvfb.terminate()
        xvfb.wait()
        if not os.environ.get("KEEP"):
            shutil.rmtree(tmp, ignore_errors=True)
        else:
            print("kept", tmp)


if __name__ == "__main__":
    main()
