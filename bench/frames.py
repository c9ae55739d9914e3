#!/usr/bin/env python3
"""Frame times of every view of --shot: one table of median, 95th percentile and
worst frame after the warm-up, per window size, and the slowest view.

    bench/frames.py build/src/deadline [--sizes 1920x1080,2560x1440] [--frames 60]
                    [--views title,map,...] [--jobs 1]

Runs on the real window system when DISPLAY is set (xcb), offscreen otherwise.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys

# Builds before the 95th percentile print none: the column stays empty.
LINE = re.compile(r"median ([\d.]+) ms, (?:p95 ([\d.]+) ms, )?worst [\d.]+ ms \(([\d.]+) ms after")


def view_names(binary):
    # --shot with an unknown name lists the known ones.
    out = subprocess.run([binary, "--shot", "?", os.devnull], capture_output=True, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    text = out.stderr + out.stdout
    known = text.split("known:", 1)
    return known[1].split() if len(known) == 2 else []


def bench(binary, platform, view, size, frames):
    env = dict(os.environ, QT_QPA_PLATFORM=platform)
    try:
        out = subprocess.run([binary, "--bench-frames", view, "--size", size, "--frames",
                              str(frames)], capture_output=True, text=True, env=env, timeout=300)
    except subprocess.TimeoutExpired:
        return None
    m = LINE.search(out.stdout)
    return tuple(float(g) if g else float("nan") for g in m.groups()) if m else None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("binary")
    ap.add_argument("--sizes", default="1920x1080,2560x1440")
    ap.add_argument("--frames", type=int, default=60)
    ap.add_argument("--views", default="", help="comma-separated; default every view")
    ap.add_argument("--jobs", type=int, default=1, help="views measured at once (noisier)")
    a = ap.parse_args()
    platform = "xcb" if os.environ.get("DISPLAY") else "offscreen"
    views = [v for v in a.views.split(",") if v] or view_names(a.binary)
    if not views:
        sys.exit("no views: is the binary right?")
    sizes = [s for s in a.sizes.split(",") if s]
    rows = {}
    with concurrent.futures.ThreadPoolExecutor(max(1, a.jobs)) as pool:
        futures = {(v, s): pool.submit(bench, a.binary, platform, v, s, a.frames)
                   for s in sizes for v in views}
        for key, f in futures.items():
            rows[key] = f.result()
    print(f"frame times on {platform}, {a.frames} frames, ms")
    head = f"{'view':34}" + "".join(f"{s + ' med':>16}{'p95':>8}{'worst':>8}" for s in sizes)
    print(head)
    slowest = None
    for v in views:
        cells = ""
        for s in sizes:
            r = rows[(v, s)]
            if r is None:
                cells += f"{'failed':>16}{'':>8}{'':>8}"
                continue
            cells += f"{r[0]:>16.2f}{r[1]:>8.2f}{r[2]:>8.2f}"
            if slowest is None or r[0] > slowest[2]:
                slowest = (v, s, r[0])
        print(f"{v:34}{cells}")
    failed = sum(1 for r in rows.values() if r is None)
    if slowest:
        print(f"slowest: {slowest[0]} at {slowest[1]}, median {slowest[2]:.2f} ms"
              + (f"; {failed} runs failed" if failed else ""))
    else:
        print("every run failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
