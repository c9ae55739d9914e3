#!/usr/bin/env python3
"""Plays a whole run through the driver and reports its resident memory.

    tools/drive/memory_run.py build/src/deadline [--plan sleep|computer|chat]

The same ordinary play as the whole-run scripts (orders, chats, gifts, dates,
the contest entry, the ending), then a second playthrough in the same
process. Prints VmRSS at the mornings of day 5 and day 30 of each run and
VmHWM (the peak); exits non-zero when the peak reaches 300 MB or a run grows
by 20 MB or more from day 5 to day 30.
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
    # --plan sleep|computer|chat narrows the play, to tell a per-day leak from first-seen art.
    plan = w.ordinary
    if "--plan" in sys.argv:
        kind = sys.argv[sys.argv.index("--plan") + 1]
        plan = (lambda day: None) if kind == "sleep" else (lambda day: kind)
    rss = {}
    with tempfile.TemporaryDirectory() as save:
        d = w.Player(exe, save, "memory")
        started = time.monotonic()
        w.start(d)

        def measure(run):
            def prepare(d, day):
                if day == 2:
                    d.send("game", "set", "money", 2000)
                if day in (5, 30):
                    rss[run, day] = status_mb(d.p.pid, "VmRSS")
            return prepare

        w.play_days(d, range(1, 31), plan, measure(1))
        w.close_of_run(d, ("把话说出口",))
        peak1 = status_mb(d.p.pid, "VmHWM")
        # A second playthrough in the same process: what the first run kept of
        # content it saw once (glyphs, shadows, art) is warm now, so its growth
        # is what a day keeps.
        w.second_run(d)
        d.press("跳过")
        d.cards_away()
        w.play_days(d, range(1, 31), plan, measure(2))
        peak = status_mb(d.p.pid, "VmHWM")
        d.p.stdin.close()
        d.p.wait()
        wall = time.monotonic() - started
    grow = {run: rss[run, 30] - rss[run, 5] for run in (1, 2)}
    for run in (1, 2):
        print(f"run {run}: VmRSS day 5 {rss[run, 5]:.1f} MB, day 30 {rss[run, 30]:.1f} MB "
              f"(growth {grow[run]:+.1f} MB)")
    print(f"VmHWM peak: {peak1:.1f} MB after the first run, {peak:.1f} MB after the second; "
          f"{wall:.1f} s")
    over = [f"peak {peak:.1f} MB" for _ in [0] if peak >= PEAK_MB] + \
           [f"run {r} grew {g:.1f} MB" for r, g in grow.items() if g >= GROWTH_MB]
    if over:
        sys.exit(f"over budget (peak < {PEAK_MB} MB, growth < {GROWTH_MB} MB): {', '.join(over)}")


if __name__ == "__main__":
    main()
