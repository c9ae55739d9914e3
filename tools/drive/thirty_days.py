#!/usr/bin/env python3
"""Plays a whole run through the driver and writes it as a driver script.

    tools/drive/thirty_days.py build/src/deadline > tests/drive/runs/thirty_days.drive

Each day: a gig from the computer when one can be taken, then the bed; the
contest notice is skipped; after day 30 the contest result and the ending
lead back to the title. The script checks the screen and the day at every
morning, so a view that stops leading on shows up as a failing line.
Regenerate it when a caption on that path changes.
"""
import json
import subprocess
import sys
import tempfile

DEBUG = False
BASE = ["--seed", "1", "--clock", "1767225600", "--size", "1280x720"]


class Driver:
    def __init__(self, exe, save_dir):
        self.tmp = save_dir
        self.p = subprocess.Popen([exe, "--drive", "--save-dir", save_dir] + BASE,
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                  env={"QT_QPA_PLATFORM": "offscreen", "PATH": "/usr/bin:/bin"})
        self.lines = []

    def send(self, *cmd, expect=None):
        line = json.dumps(list(cmd), ensure_ascii=False)
        self.p.stdin.write(line.replace("$TMP", self.tmp) + "\n")
        self.p.stdin.flush()
        answer = json.loads(self.p.stdout.readline())
        if DEBUG:
            print(line, "->", str(answer)[:150], file=sys.stderr)
        if not answer.get("ok"):
            sys.exit(f"{line} -> {answer}")
        self.lines.append("> " + line)
        if expect is not None:
            self.lines.append("= " + json.dumps(expect, ensure_ascii=False))
        return answer.get("result")

    def comment(self, text):
        self.lines.append("# " + text)

    def step(self, *cmd, expect=None):
        result = self.send(*cmd, expect=expect)
        self.send("settle")
        return result

    def buttons(self):
        return self.p and [b for b in self.send("buttons") if b.get("enabled", True)]

    def screen(self):
        return self.send("screen")


def bare(s):
    return s.replace(" ", "").replace("\u3000", "")


def press_any(d, *captions):
    """Presses the first of the captions that is on screen; its caption or None."""
    shown = {bare(b["text"]): b for b in d.buttons()}
    for c in captions:
        if bare(c) in shown:
            d.step("click", c)
            return c
    return None


def main():
    exe = sys.argv[1]
    with tempfile.TemporaryDirectory() as save:
        d = Driver(exe, save)
        d.lines.append("# A whole run by the driver, written by tools/drive/thirty_days.py.")
        d.lines.append("@twice")
        d.send("settle")
        d.step("click", "开始新游戏", expect="opening_cutscene")
        d.step("tap", 640, 360, expect="room_screen")
        d.step("click", "跳过新手引导", expect="room_screen")
        for day in range(1, 31):
            d.comment(f"day {day}")
            d.send("game", "get", "day", expect=day)
            d.send("screen", expect={"screen": "room_screen", "overlays": []})
            if d.send("game", "get", "stamina") >= 20:
                d.step("click", "电脑 · 接活")
                gigs = [b for b in d.buttons() if b.get("view") == "pc_gigs_view"
                        and not b.get("primary") and bare(b["text"]) != "收起"]
                if gigs:
                    d.step("click", gigs[0]["text"], expect="work_screen")
                    press_any(d, "交付", "交 稿")
                    d.send("screen", expect={"screen": "result_screen"})
                    d.step("click", "收工回房间", expect="room_screen")
                else:
                    d.step("key", "cancel")
            d.step("click", "床 · 收工")
            press_any(d, "收工", "仍然收工")
            d.send("screen", expect={"screen": "day_summary_screen"})
            caption = d.buttons()[-1]["text"]
            d.step("click", caption)
            # The notice of the contest, and anything else laid over the morning.
            for _ in range(4):
                if not d.screen()["overlays"]:
                    break
                if not press_any(d, "先跳过", "继续", "收好", "点赞"):
                    break
        d.comment("the close of the run")
        for _ in range(12):
            s = d.screen()
            if s["screen"] == "title_main":
                break
            if s["screen"] == "ending_view":
                d.send("shot", "$TMP/ending.png")
            options = [b["text"] for b in d.buttons()]
            pick = next((c for c in options if bare(c) in
                         ("回到标题", "后来呢？", "继续", "收好", "继续听", "把话说出口", "回家")),
                        None) or options[0]
            d.step("click", pick)
        d.send("screen", expect={"screen": "title_main", "overlays": []})
        d.p.stdin.close()
        d.p.wait()
    print("\n".join(d.lines))


if __name__ == "__main__":
    main()
