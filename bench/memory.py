#!/usr/bin/env python3
"""Peak resident memory of the title against a bare Qt window (bench/bare_window:
one graphics view, a panel, one line of Chinese text), started side by side.

    bench/memory.py build/src/deadline build/bench/bare_window [--runs 9] [--seconds 4]

Each run starts both at once, lets them show for a few seconds and reads their
peaks (VmHWM); prints the medians and their ratio. Runs on the real window
system when DISPLAY is set, offscreen otherwise. The game plays in a fresh
temporary home, so no player's save is touched.
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("game")
    ap.add_argument("bare")
    ap.add_argument("--runs", type=int, default=9)
    ap.add_argument("--seconds", type=float, default=4.0)
    a = ap.parse_args()
    platform = "xcb" if os.environ.get("DISPLAY") else "offscreen"
    title, bare = [], []
    for _ in range(a.runs):
        with tempfile.TemporaryDirectory() as home:
            env = dict(os.environ, QT_QPA_PLATFORM=platform, HOME=home,
                       XDG_DATA_HOME=home + "/data", XDG_CONFIG_HOME=home + "/config",
                       XDG_CACHE_HOME=home + "/cache")
            procs = [subprocess.Popen([p], env=env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL) for p in (a.game, a.bare)]
            time.sleep(a.seconds)
            dead = [p.args[0] for p in procs if p.poll() is not None]
            peaks = [peak_kb(p.pid) if p.poll() is None else 0 for p in procs]
            for p in procs:
                if p.poll() is None:
                    p.send_signal(signal.SIGTERM)
            for p in procs:
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
            if dead:
                sys.exit(f"ended before it was measured: {', '.join(dead)}")
            title.append(peaks[0] / 1024)
            bare.append(peaks[1] / 1024)
    t, b = statistics.median(title), statistics.median(bare)
    print(f"peak resident memory on {platform}, median of {a.runs} runs: "
          f"title {t:.1f} MB, bare window {b:.1f} MB")
    print(f"ratio {t / b:.2f} (goal at most 1.50)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
