#!/usr/bin/env python3
"""Writes the driver scenarios that quote content: every first meeting, and
rin's arc both ways. Run it from the repository root after the meeting or
arc tables change: python3 tools/drive/rel_scenarios.py"""
import json
import math

J = lambda x: json.dumps(x, ensure_ascii=False)
START = '''> ["settle"]
> ["click", "开始新游戏"]
> ["tap", 640, 360]
> ["settle"]
> ["game", "skip_tutorial"]'''


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def meetings():
    meet = load("data/meet.json")
    labels = load("data/meet_choices.json")
    chars = load("data/orders.json")["characters"]
    place_of = {}
    for loc in load("data/locations.json")["locations"]:
        for c in loc.get("chars", []):
            place_of[c] = loc["name"]
    days = [("yu", 1), ("man", 2), ("lin", 3), ("zhi", 4), ("boss", 5), ("su", 6), ("bai", 7),
            ("lu", 8), ("rin", 9)]
    out = ['''# The first meeting of each character at her place on her day: the card
# with her meeting text, her two answers (listen +3, joke +1) and her reply.
# Written by tools/drive/rel_scenarios.py.''', START, '''> ["click", "门 · 出门"]
> ["settle"]''']
    for i, (cid, day) in enumerate(days):
        m = meet.get(cid, {})
        text = "\n\n".join(m[k] for k in ("line", "line2", "line3") if m.get(k))
        if not text:
            text = "你认识了%s。" % chars[cid]["name"]
        replies = {"listen": m.get("listen", ""), "joke": m.get("joke", "")}
        which = "listen" if i % 2 == 0 else "joke"
        cap = labels.get(cid, {}).get(which) or ("认真听她说完" if which == "listen" else "开个玩笑带过去")
        reply = replies[which] or ("她愣了一下，然后笑了：「你还挺会听人说话的。」" if which == "listen"
                                   else "她翻了个白眼，但没真的生气。")
        out.append(f'''
# {cid}: day {day}, {place_of[cid]}.
> ["game", "set", "day", {day}]
> ["click", {J(place_of[cid])}]
= "location_screen"
> ["settle"]
> ["game", "can_meet", "{cid}"]
= true
> ["game", "take_meet_for", "{cid}"]
= {{"id": "{cid}", "text": {J(text)}}}
> ["open", "StoryCard", "{cid}", {J(text)}, {J(replies)}]
> ["settle"]
> ["texts"]
= {{"$has": ["初次见面", {J(chars[cid]["name"])}, {J(text)}]}}
> ["click", {J(cap)}]
> ["settle"]
> ["game", "affinity_of", "{cid}"]
= {3 if which == "listen" else 1}
> ["texts"]
= {{"$has": [{J(reply)}, "收好这段回忆"]}}
> ["click", "收好这段回忆"]
> ["settle"]
> ["screen"]
= {{"screen": "location_screen", "overlays": []}}
> ["click", "返回"]
> ["settle"]''')
    out.append('''
# Everyone met: no further meeting waits.
> ["game", "can_meet", "yu"]
= false''')
    return "\n".join(out) + "\n"


def rin_arc(pick, desc):
    arc = load("data/arcs/rin.json")

    def visible(lines, flags):
        return [l for l in lines if isinstance(l, dict)
                and all(flags.get(f) for f in l.get("if_flags", []))
                and not any(flags.get(f) for f in l.get("if_none", []))]

    def take(day, aff, flags, seen):
        for s in arc["scenes"]:
            if s["id"] in seen or not (s.get("day_min", 1) <= day <= s.get("day_max", 30)):
                continue
            if aff < s.get("aff_min", 0):
                continue
            if not all(flags.get(f) for f in s.get("flags_all", [])):
                continue
            if any(flags.get(f) for f in s.get("flags_none", [])):
                continue
            return s
        return None

    def act(day):
        return arc["acts"][3 if day >= 24 else 2 if day >= 16 else 1 if day >= 8 else 0]

    aff, flags, seen = 50, {}, set()
    out = [f'''# Rin's arc over the run's visits to the office, {desc}:
# the heading by day band, the lines the flags allow, one scene a day, and a
# last scene with no choice that counts once it is closed.
# Written by tools/drive/rel_scenarios.py.''', START, f'''> ["game", "set", "met_flags", {{"rin": true}}]
> ["game", "set", "affinity", {{"rin": {aff}}}]
> ["click", "门 · 出门"]
> ["settle"]''']
    for day in range(9, 31):
        s = take(day, aff, flags, seen)
        if not s:
            continue
        scene = dict(s, scene_id=s["id"])
        cond = [l["text"] for l in visible(s["lines"], flags) if "if_flags" in l or "if_none" in l]
        opts = s.get("choice", {}).get("options", [])
        heading = [f"第 {day} 天 · {act(day)}", s["title"]] + cond + ["凛 · 广告公司总监", "17 层 · 电梯要等"]
        out.append(f'''
# Day {day}: {s['title']}.
> ["game", "set", "day", {day}]
> ["click", "星河大厦"]
= "location_screen"
> ["settle"]
> ["game", "take_rin_arc_scene"]
= {{"scene_id": "{s['id']}"}}
> ["open", "RinMeetView", {J(scene)}]
> ["settle"]
> ["texts"]
= {{"$has": {J(heading)}}}''')
        if len(opts) >= 2:
            o = opts[pick]
            g = o.get("aff", 0)
            if g > 0 and aff >= 80:
                g = max(1, math.ceil(g / 2))
            aff = max(0, min(100, aff + g))
            for f in o.get("flags_add", []):
                flags[f] = True
            out.append(f'''> ["buttons"]
= [{{"text": {J(opts[0]['t'])}, "primary": true, "view": "rin_meet_view"}}, {{"text": {J(opts[1]['t'])}, "primary": false}}]
> ["click", {J(o['t'])}]
> ["settle"]
> ["game", "affinity_of", "rin"]
= {aff}
> ["texts"]
= {{"$has": [{J(o.get('reply', ''))}, "继续"]}}''')
        else:
            out.append('''> ["buttons"]
= [{"text": "继续", "primary": true, "view": "rin_meet_view"}]''')
        seen.add(s["id"])
        out.append(f'''> ["click", "继续"]
> ["settle"]
> ["screen"]
= {{"screen": "location_screen", "overlays": []}}
> ["game", "get", "rin_arc"]
= {{"seen": {{"{s['id']}": true}}, "last_meet_day": {day}}}
# Nothing more today at the office.
> ["game", "take_rin_arc_scene"]
= {{}}
> ["click", "返回"]
> ["settle"]''')
    out.append(f'''
> ["game", "get", "rin_arc"]
= {{"flags": {J({k: True for k in flags})}}}''')
    return "\n".join(out) + "\n"


def main():
    files = {
        "meetings": meetings(),
        "rin_arc_answers_first": rin_arc(0, "always taking her first answer"),
        "rin_arc_answers_second": rin_arc(1, "always taking the second answer"),
    }
    for name, text in files.items():
        with open(f"tests/drive/rel/{name}.drive", "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
