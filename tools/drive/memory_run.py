#!/usr/bin/env python3
"""Plays a whole run through the driver and reports its resident memory.

    tools/drive/memory_run.py build/src/deadline [--plan sleep|computer|chat]

The same ordinary play as the whole-run scripts (orders, chats, gifts, dates,
the contest entry, the ending). Prints VmRSS at the mornings of day 5 and
day 30 and VmHWM (the peak) at the title after the ending; exits non-zero
when the peak passes 300 MB or day 5 to day 30 grows by 20 MB or more.
"""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import whole_runs as w  # noqa: E402

PEAK_MB, GROWTH_MB = 300, 20


def status_mb(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024
    raise KeyError(key)


def main():
    exe = sys.argv[1]
    # --plan sleep|computer narrows the play, to tell a per-day leak from first-seen art.
    plan = w.ordinary
    if "--plan" in sys.argv:
        kind = sys.argv[sys.argv.index("--plan") + 1]
        plan = (lambda day: None) if kind == "sleep" else (lambda day: kind)
    rss = {}
    with tempfile.TemporaryDirectory() as save:
        d = w.Player(exe, save, "memory")
        started = time.monotonic()
        w.start(d)

        def prepare(d, day):
            if day == 2:
                d.send("game", "set", "money", 2000)
            if day in (5, 30):
                rss[day] = status_mb(d.p.pid, "VmRSS")

        w.play_days(d, range(1, 31), plan, prepare)
        w.close_of_run(d, ("把话说出口",))
        peak = status_mb(d.p.pid, "VmHWM")
        end = status_mb(d.p.pid, "VmRSS")
        d.p.stdin.close()
        d.p.wait()
        wall = time.monotonic() - started
    growth = rss[30] - rss[5]
    print(f"VmRSS day 5: {rss[5]:.1f} MB, day 30: {rss[30]:.1f} MB (growth {growth:+.1f} MB), "
          f"at the title: {end:.1f} MB; VmHWM peak: {peak:.1f} MB; {wall:.1f} s")
    if peak >= PEAK_MB or growth >= GROWTH_MB:
        sys.exit(f"over budget: peak < {PEAK_MB} MB, growth < {GROWTH_MB} MB")


if __name__ == "__main__":
    main()
