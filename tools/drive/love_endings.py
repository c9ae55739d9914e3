#!/usr/bin/env python3
"""Writes tests/drive/story/love_endings.drive from data/: for each of the
nine, at 90 and at 100, her confession scene, her reaction to 把话说出口 and
the ending card after it, then the epilogue. Regenerate when those texts change:

    tools/drive/love_endings.py > tests/drive/story/love_endings.drive
"""
import json
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")


def load(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        return json.load(f)


def j(v):
    return json.dumps(v, ensure_ascii=False)


def main():
    orders = load("orders.json")
    names = {cid: c["name"] for cid, c in orders["characters"].items() if cid != "anon"}
    scene, after = load("confess_scene.json"), load("confess_after.json")
    endings, epilogues, turns = load("endings.json"), load("epilogues.json"), load("arc_turns.json")
    out = ["# Each love ending as a player reaches it: her scene, her reaction once,",
           "# then an ending that starts after it and its epilogue. Written by",
           "# tools/drive/love_endings.py from data/; no contest entry was handed in.",
           '> ["settle"]', '> ["click", "开始新游戏"]', '> ["key", "cancel"]', '> ["settle"]',
           '> ["click", "跳过新手引导"]', '= "room_screen"', '> ["settle"]', '> ["click", "继续"]',
           '> ["settle"]']

    def turn(cid, key, base):
        for t in turns.get(cid, {}).get(key, []):
            if not t.get("if_flags") and t.get("if_rank", ["none"]) == ["none"] or \
                    (not t.get("if_flags") and "none" in t.get("if_rank", [])):
                return t["text"]
        return base

    for cid, name in names.items():
        for aff in (90, 100):
            key = cid + ("_100" if aff == 100 else "")
            ending = turn(cid, key, endings[key])
            epi_key = "love_" + cid + ("_100" if aff == 100 and "love_" + cid + "_100" in epilogues else "")
            epilogue = epilogues[epi_key].replace("{address}", "*")
            out += ["", f"# {name} at {aff}", '> ["game", "new_game"]',
                    '> ["game", "set", "guide_done", true]',
                    '> ["game", "set", "tutorial_active", false]',
                    '> ["game", "set", "contest_tutorial_seen", true]',
                    f'> ["game", "set", "met_flags", {j({cid: True})}]',
                    f'> ["game", "set", "affinity", {j({cid: aff})}]',
                    '> ["game", "set", "day", 31]', '> ["open", "RoomScreen"]', '= "room_screen"',
                    '> ["settle"]', '> ["texts"]',
                    f'= {j({"$has": ["大赛之后 · 深夜", scene[cid], "把话说出口"]})}',
                    '> ["click", "把话说出口"]', '> ["wait", 0.3]', '> ["texts"]',
                    f'= {j({"$has": ["大赛之后 · 深夜", chr(10) + after[cid]["love"], "回 家"]})}',
                    '> ["click", "回家"]', '= "ending_view"', '> ["wait", 0.6]', '> ["texts"]',
                    f'= {j({"$has": ["你选择了：" + name, "大赛之后 · 结局", ending, "后 来 呢 ？"]})}',
                    '> ["click", "后来呢？"]', '> ["wait", 0.3]', '> ["texts"]']
            if "*" in epilogue:
                pre = epilogue.split("*")[0]
                out.append(f'= {j({"$has": [{"$re": "^" + pre}]})}')
            else:
                out.append(f'= {j({"$has": [epilogue]})}')
            out += [f'> ["game", "get", "achievements"]', f'= {j({"love_" + cid: True})}',
                    '> ["click", "回到标题"]', '= "title_main"', '> ["settle"]']
    print("\n".join(out))


main()
