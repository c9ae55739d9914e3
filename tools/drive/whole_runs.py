#!/usr/bin/env python3
"""Plays whole runs live through the driver and writes each as a driver script.

    tools/drive/whole_runs.py build/src/deadline tests/drive/runs

Runs: each kind of ending (love, friend, single, harem) after thirty days of
ordinary play, a second playthrough from the title, a run that goes broke,
and a restart of the driver in the middle of a day. At every step the player
asks for the buttons and fails the generation when nothing on screen leads
on; the written script checks the same with a `$has` of an enabled button.
After each night the model (deadline-sim) loads a copy of the save and its
state must equal the live one; in each script a `@restart` in the middle of a
day continues from the title's 继续游戏 with the same `game state`. Where play
cannot reach a state in thirty days (the affinities of an ending, a broke
purse) it is set, and the script says so. Regenerate when a caption on these
paths changes; pass run names to write only those.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from thirty_days import BASE, Driver, bare  # noqa: E402

LEADS_ON = {"$has": [{"enabled": True}]}
HUD_TIPS = ("日历", "手机")
# Answers taken when a card offers them, first match wins.
PREFER = ("先跳过", "继续", "收好", "收好这段回忆", "点赞", "好", "收工回房间", "继续听",
          "回家", "回到街上")
AVOID = ("离开", "算了")


def matches(want, got):
    """The script's matching, enough for what this player writes."""
    if isinstance(want, dict) and "$has" in want:
        it = iter(got if isinstance(got, list) else [])
        return all(any(matches(w, g) for g in it) for w in want["$has"])
    if isinstance(want, dict):
        return isinstance(got, dict) and all(k in got and matches(v, got[k])
                                             for k, v in want.items())
    if isinstance(want, list):
        return isinstance(got, list) and len(want) == len(got) and \
            all(matches(w, g) for w, g in zip(want, got))
    return want == "*" or want == got


class Player(Driver):
    def __init__(self, exe, save_dir, name):
        super().__init__(exe, save_dir)
        self.exe = exe
        self.name = name
        self.step_no = 0

    def send(self, *cmd, expect=None):
        result = super().send(*cmd, expect=expect)
        if expect is not None and not matches(expect, result):
            self.fail(f"{cmd} answered {result}, not {expect}")
        return result

    def fail(self, why):
        sys.exit("\n".join(self.lines[-12:]) + f"\n{self.name}: {why}\nscreen: {self.send('screen')}\n{self.send('buttons')}")

    def enabled(self, record=True):
        """The enabled buttons; a screen with none (and no tap that leads on) fails."""
        if record:
            bs = self.send("buttons", expect=LEADS_ON)
        else:
            bs = self.send("buttons")
        return [b for b in bs if b.get("enabled", True)]

    def lead_on(self):
        """Fails unless some enabled button (or a tap) leads on from here."""
        bs = self.enabled(record=False)
        if bs:
            self.lines.pop()
            self.send("buttons", expect=LEADS_ON)
            return bs
        self.lines.pop()
        before = (self.send("screen"), self.send("texts"))
        self.step("tap", 640, 360)
        if (self.send("screen"), self.send("texts")) == before:
            self.fail("a dead end: no enabled button and a tap changes nothing")
        return None

    def shown(self, caption):
        return any(bare(b["text"]) == bare(caption) for b in self.enabled(record=False))

    def press(self, *captions):
        bs = {bare(b["text"]): b for b in self.enabled(record=False)}
        self.lines.pop()
        for c in captions:
            if bare(c) in bs:
                self.step("click", c)
                return c
        return None

    def cards_away(self, prefer=(), until=None, limit=40):
        """Answers whatever covers the screen until `until(screen)` holds."""
        until = until or (lambda s: s["screen"] in ("room_screen", "location_screen",
                                                     "city_screen") and not s["overlays"])
        for _ in range(limit):
            s = self.screen()
            if until(s):
                return s
            bs = self.lead_on()
            if bs is None:
                continue
            top = s["overlays"][-1] if s["overlays"] else s["screen"]
            if top == "contest_tutorial_view":
                self.contest_entry()
                continue
            if top == "contest_work_view":
                self.step("click", "收起")
                continue
            own = [b for b in bs if b.get("view") == top and (b["text"] or b["tooltip"])] or \
                  [b for b in bs if b["tooltip"] not in HUD_TIPS]
            # Leaving is the last answer: a talk or a picker is answered first.
            own.sort(key=lambda b: bare(b["text"]) in AVOID)
            caps = {bare(b["text"]): b["text"] for b in own}
            pick = next((caps[bare(c)] for c in prefer + PREFER if bare(c) in caps), None)
            if pick:
                self.step("click", pick)
            elif own[0]["text"]:
                self.step("click", own[0]["text"])
            else:
                self.step("click_tip", own[0]["tooltip"])
        self.fail("cards that never end")

    def state(self):
        return self.send("game", "state")

    def check_save_loads(self):
        """The model loads a copy of the save to the same state as the live game."""
        live = self.state()
        self.lines.pop()
        sim = os.path.join(os.path.dirname(self.exe), "sim", "deadline-sim")
        with tempfile.TemporaryDirectory() as copy:
            shutil.copytree(self.tmp, copy, dirs_exist_ok=True)
            out = subprocess.run([sim, "--save-dir", copy] + BASE[:4], input='["state"]\n',
                                 capture_output=True, text=True).stdout
            loaded = json.loads(out.splitlines()[0])["result"]
        diff = [k for k in set(live) | set(loaded) if live.get(k) != loaded.get(k)]
        if diff:
            self.fail(f"the save loads to another state: {[(k, live.get(k), loaded.get(k)) for k in diff]}")

    def restart_here(self, why):
        """`@restart` in the script, and the same live: the title, 继续游戏, the same state."""
        self.comment(why)
        live = self.state()
        self.lines.pop()
        self.p.stdin.close()
        self.p.wait()
        self.lines.append("@restart")
        self.p = subprocess.Popen([self.exe, "--drive", "--save-dir", self.tmp] + BASE,
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                  env={"QT_QPA_PLATFORM": "offscreen", "PATH": "/usr/bin:/bin"})
        self.send("settle")
        self.send("screen", expect={"screen": "title_main"})
        self.step("click", "继续游戏")
        loaded = self.state()
        self.lines.pop()
        if loaded != live:
            self.fail("continuing after a restart changed the state")
        self.send("game", "state", expect=live)

    # The day's activities -------------------------------------------------

    def go_out(self, place):
        self.step("click", "门 · 出门", expect="city_screen")
        self.lead_on()
        self.step("click", place, expect="location_screen")
        self.cards_away()

    def go_home(self):
        s = self.screen()
        if s["screen"] == "location_screen":
            self.step("click_tip", "返回")
        self.cards_away()
        if self.screen()["screen"] == "city_screen":
            self.step("click", "出租屋")
        self.cards_away(until=lambda s: s["screen"] == "room_screen" and not s["overlays"])

    def computer_order(self):
        if self.send("game", "get", "stamina") < 20:
            return
        self.step("click", "电脑 · 接活")
        gigs = [b for b in self.enabled() if b.get("view") == "pc_gigs_view" and bare(b["text"]) == "接单"]
        if not gigs:
            self.step("key", "cancel")
            return
        self.comment("an order from the computer")
        self.step("click", "接单", 0, expect="work_screen")
        self.finish_order()

    def finish_order(self):
        self.cards_away(prefer=("交付给甲方",), until=lambda s: s["screen"] == "result_screen")
        self.step("click", "收工回房间")
        self.cards_away()

    def place_visit(self, kind):
        """At her place (柚子, the tea shop): a chat, a gift, a date or her order."""
        self.go_out("柚子奶茶")
        if kind == "order" and self.press("接单"):
            self.comment("an order taken at her place")
            self.finish_order()
        elif kind == "chat" and self.press("聊天（-15）"):
            self.comment("a chat")
            self.cards_away()
        elif kind == "date" and self.press("邀约 ¥150"):
            self.comment("a date")
            self.cards_away(prefer=("确认邀约 · ¥150",))
        elif kind == "gift":
            if any(self.send("game", "get", "gifts").values()) and self.press("送礼物"):
                self.comment("a gift")
                self.cards_away()
        self.go_home()

    def buy_gift(self):
        self.go_out("江南商业区")
        self.comment("a gift bought at the mall")
        # The gift shelf lies below the fold of the mall's panel, where no click reaches
        # (the driver has no scroll): the purchase is the game's own.
        self.comment("the gift shelf is out of the click's reach: bought by the game's op")
        if self.send("game", "get", "money") >= 18:
            self.send("game", "buy_gift", "milk_tea", expect=True)
        self.go_home()

    def contest_entry(self):
        self.comment("the contest entry: its notice, the editor, a theme and a line, finish")
        self.step("click", "去做大赛作品")
        self.send("screen", expect={"overlays": ["contest_work_view"]})
        self.step("click", "老街")
        self.step("click", "外婆的字")
        self.enabled()
        self.step("click", "完成作品（体力-20）")
        self.send("texts", expect={"$has": ["作品完成了。明天起可以每天加入一条新感悟。"]})
        self.step("click", "收起")

    def sleep(self, day):
        self.step("click", "床 · 收工")
        self.press("收工", "仍然收工")
        self.send("screen", expect={"screen": "day_summary_screen"})
        caption = self.enabled()[-1]["text"]
        self.step("click", caption)

    def morning(self, day):
        self.comment(f"day {day}")
        self.send("game", "get", "day", expect=day)
        self.cards_away()


def start(d):
    d.send("settle")
    d.step("click", "开始新游戏", expect="opening_cutscene")
    d.lead_on()
    d.step("tap", 640, 360, expect="room_screen")
    d.step("click", "跳过新手引导", expect="room_screen")


def play_days(d, days, plan, prepare=None, restart_day=None):
    for day in days:
        d.morning(day)
        if prepare:
            prepare(d, day)
        kind = plan(day)
        if kind == "computer":
            d.computer_order()
        elif kind == "buy":
            d.buy_gift()
        elif kind:
            d.place_visit(kind)
        if day == restart_day:
            d.restart_here(f"a restart of the driver in the middle of day {day}")
            d.cards_away()
            d.computer_order()
        d.sleep(day)
        d.check_save_loads()


def ordinary(day):
    return ["computer", "chat", "buy", "gift", "date", "order", "computer"][day % 7]


def close_of_run(d, prefer):
    """From the night of day 30: the contest result, the ending and its epilogue, the title."""
    d.comment("the close of the run")
    seen = []
    reaction = ""
    for _ in range(20):
        s = d.screen()
        d.lines.append("= " + json.dumps({"screen": s["screen"], "overlays": s["overlays"]},
                                         ensure_ascii=False))
        if s["screen"] == "title_main":
            break
        if s["screen"] not in seen:
            seen.append(s["screen"])
            if s["screen"] == "contest_view":
                d.comment("the contest result card")
            if s["screen"] == "ending_view":
                d.comment("the ending card, then its epilogue")
                # Her reaction was told on the confession card: the ending starts after it.
                shown = d.send("texts")
                d.lines.pop()
                for t in shown:
                    if reaction and reaction in t or "听完" in t[:8] or t.startswith("你说出口"):
                        d.fail(f"the ending tells her reaction again: {t}")
                body = [t for t in shown if "\n" in t and t.strip()]
                if reaction and body:
                    d.comment("her reaction is not told again: the ending starts after it")
                    d.send("texts", expect={"$has": [body[0]]})
        bs = d.lead_on()
        if bs is None:
            continue
        caps = {bare(b["text"]): b["text"] for b in bs}
        pick = next((caps[bare(c)] for c in prefer + ("看结局", "后来呢？", "回到标题") + PREFER
                     if bare(c) in caps), None) or bs[0]["text"]
        if bare(pick) == "后来呢？":
            d.send("texts", expect={"$has": ["后 来 呢 ？"]})
        d.step("click", pick)
        if bare(pick) == "把话说出口":
            shown = d.send("texts")
            d.lines.pop()
            told = [t for t in shown if t.startswith("\n") and t.strip()]
            if told:
                reaction = told[0].strip()
                d.comment("her reaction, once")
                d.send("texts", expect={"$has": [told[0]]})
    if seen[:1] != ["contest_view"] or "ending_view" not in seen:
        d.fail(f"the close of the run passed {seen}, not the contest result and the ending")
    d.send("screen", expect={"screen": "title_main", "overlays": []})


def write(d, folder, name):
    d.p.stdin.close()
    d.p.wait()
    with open(os.path.join(folder, name + ".drive"), "w") as f:
        f.write("\n".join(d.lines) + "\n")


NINE = ["yu", "man", "lin", "zhi", "boss", "su", "bai", "lu", "rin"]


def ending_run(exe, folder, name, about, affinity, prefer, expect_ach, second=False):
    with tempfile.TemporaryDirectory() as save:
        d = Player(exe, save, name)
        d.lines.append(f"# {about}")
        d.lines.append("# Written by tools/drive/whole_runs.py.")
        start(d)

        def prepare(d, day):
            if day == 30:
                # Thirty days of play do not reach these affinities: they are set here.
                met = {c: True for c in affinity}
                d.comment("prepared: met and affinity set so the ending is this one")
                d.send("game", "set", "met_flags", met)
                d.send("game", "set", "affinity", affinity)
            if day == 2:
                d.comment("prepared: money for gifts and dates")
                d.send("game", "set", "money", 2000)

        play_days(d, range(1, 31), ordinary, prepare, restart_day=15)
        close_of_run(d, prefer)
        d.send("game", "get", "achievements", expect={expect_ach: True})
        if second:
            second_run(d)
        write(d, folder, name)
        return d


def second_run(d):
    """From the title after an ending: the second run's choice card, to its first morning."""
    d.comment("a second playthrough: the carried choice, then its first morning")
    d.step("click", "开始新游戏")
    for _ in range(20):
        s = d.screen()
        if s["screen"] == "room_screen" and d.send("game", "get", "day") == 1:
            d.lines.pop()
            break
        bs = d.lead_on()
        if bs is None:
            continue
        top = s["overlays"][-1] if s["overlays"] else s["screen"]
        own = [b for b in bs if b.get("view") == top] or bs
        own.sort(key=lambda b: not b.get("primary"))
        d.step("click", own[0]["text"])
    d.send("game", "get", "day", expect=1)
    d.send("game", "get", "ng_plus_ready", expect=False)
    d.cards_away(until=lambda s: s["screen"] == "room_screen" and not s["overlays"])
    d.send("screen", expect={"screen": "room_screen", "overlays": []})


def broke_run(exe, folder):
    with tempfile.TemporaryDirectory() as save:
        d = Player(exe, save, "broke")
        d.lines.append("# A run that goes broke: the game-over card, then the title.")
        d.lines.append("# Written by tools/drive/whole_runs.py.")
        d.lines.append("@twice")
        start(d)
        play_days(d, range(1, 4), ordinary, restart_day=2)
        d.morning(4)
        # Nothing in a few days of play empties the purse: the run is marked broke here.
        d.comment("prepared: the purse is empty and the run marked broke")
        d.send("game", "set", "money", 0)
        d.send("game", "set", "broke_game", True)
        d.step("click", "床 · 收工")
        d.press("收工", "仍然收工")
        d.send("screen", expect={"screen": "day_summary_screen"})
        d.step("click", d.enabled()[-1]["text"])
        d.send("screen", expect={"screen": "gameover_screen"})
        d.lead_on()
        d.step("click", d.enabled()[-1]["text"])
        d.send("screen", expect={"screen": "title_main"})
        write(d, folder, "broke")


def restart_run(exe, folder):
    with tempfile.TemporaryDirectory() as save:
        d = Player(exe, save, "restart")
        d.lines.append("# A restart of the driver in the middle of a day: 继续游戏 on the title")
        d.lines.append("# continues with the same state, and the run goes on to the next days.")
        d.lines.append("# Written by tools/drive/whole_runs.py.")
        d.lines.append("@twice")
        start(d)
        play_days(d, range(1, 7), ordinary, restart_day=3)
        d.send("game", "get", "day", expect=7)
        write(d, folder, "restart")


def main():
    exe, folder = sys.argv[1], sys.argv[2]
    low = {"yu": 59, "lin": 40}
    runs = [
        ("ending_love", "Love: one candidate, told; then a second playthrough.", {"yu": 90},
         ("把话说出口",), "love_yu", True),
        ("ending_friend", "Friend: her answer left unsaid.", {"yu": 90}, ("什么也没说",),
         "friend_yu"),
        ("ending_single", "Single: everyone below 60.", low, (), "single"),
        ("ending_harem", "Harem: all nine, and nobody let down.", {c: 90 for c in NINE},
         ("我谁也不想辜负",), "harem"),
    ]
    only = sys.argv[3:]
    for name, about, aff, prefer, ach, *second in runs:
        if not only or name in only:
            ending_run(exe, folder, name, about, aff, prefer, ach, *second)
    if not only or "broke" in only:
        broke_run(exe, folder)
    if not only or "restart" in only:
        restart_run(exe, folder)


if __name__ == "__main__":
    main()
