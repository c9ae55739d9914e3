/*
 * Turns plain values and records into the texts, faces, answers and pictures that the relation
 * views show, without drawing anything or changing the game state. face_book wraps the game's face
 * data so that the face rules can work on a FaceBook alone. topic_faces and followup_faces give
 * lists in order of preference, the form pick_new_face takes. The arc functions at the end filter
 * a scene's lines and find its act and picture.
 */
#include "ui/rel/relation_rules.h"

#include <algorithm>

#include "model/game.h"
#include "model/rng.h"

namespace dl {

namespace {

// Searching backwards from position 0 can only match at the very start, so the rest of the text is
// never scanned.
bool starts(const std::string& s, std::string_view p) {
    return s.rfind(p, 0) == 0;
}

bool ends(const std::string& s, std::string_view p) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

std::string trimmed(const std::string& s) {
    const char* ws = " \t\n\r\f\v";
    std::string t = s;
    const auto a = t.find_first_not_of(ws);
    // Text made only of blanks ends here; substr would throw if given npos as its start.
    if (a == std::string::npos) return "";
    t = t.substr(a, t.find_last_not_of(ws) - a + 1);
    // The ideographic space counts as a blank too.
    static const std::string wide = "\u3000";
    while (starts(t, wide)) t.erase(0, wide.size());
    while (ends(t, wide)) t.erase(t.size() - wide.size());
    return t;
}

// A flag that is missing from the record counts as off.
bool flag_on(const Record& flags, const std::string& name) {
    auto it = flags.find(name);
    return it != flags.end() && to_bool(*it, false);
}

}  // namespace

std::string talk_quote(const std::string& text) {
    const std::string t = trimmed(text);
    for (std::string_view open : {"「", "“", "（", "("})
        if (starts(t, open)) return t;
    return "「" + t + "」";
}

// Counts code points rather than bytes, so a Chinese character is never cut in half. The mark
// comes on top of the limit: 20 characters with a limit of 16 give 16 plus "…".
std::string clip_text(const std::string& text, int max_cp) {
    if (static_cast<int>(cp_length(text)) <= max_cp) return text;
    return cp_slice(text, 0, static_cast<size_t>(max_cp)) + "…";
}

PosterFacts poster_facts(const Record& ls) {
    PosterFacts f;
    f.stars = std::clamp(get_int(ls, "stars", 1), 1, 3);
    f.title = clip_text(get_str(ls, "order_title", "给她的设计"), 16);
    // The default above covers only a missing title; this covers one that is present but empty.
    if (f.title.empty()) f.title = "给她的设计";
    const std::string tone = get_str(ls, "tone");
    f.swatch = tone == "mint" ? "MINT" : tone == "sky" ? "SKY" : tone == "gold" ? "GOLD" : "PEACH";
    static const int logo[] = {34, 48, 64};
    // Out-of-range values go to the nearest end: 5 reads as 2 and gives 64. A missing value reads
    // as 1 and gives 48.
    f.logo_px = logo[std::clamp(get_int(ls, "logo", 1), 0, 2)];
    static const char* layout[] = {"留白", "适中", "满版"};
    f.layout = layout[std::clamp(get_int(ls, "title_size", 1), 0, 2)];
    return f;
}

// ---- faces ----

std::string talk_opening_face(int aff, const FaceBook& book) {
    // A missing face falls through to the next step: at 70 without "happy" she shows "smile" if
    // she has it, otherwise her daily face.
    if (aff >= 60 && book.has("happy")) return "happy";
    if (aff >= 30 && book.has("smile")) return "smile";
    return book.daily;
}

// Gains from 5 to 9 reach the last list. The boss has a list of his own, whatever the gain.
std::vector<std::string> topic_faces(const std::string& cid, int g) {
    if (cid == "boss") return {"happy", "daily5"};
    if (g >= 10) return {"happy", "smile", "surprised"};
    if (g <= 4) return {"awkward", "concern", "calm"};
    return {"smile", "calm", "happy"};
}

std::vector<std::string> followup_faces(const std::string& cid, int a, const std::string& tone) {
    if (cid == "boss") return {"happy", "daily5"};
    // Tested before the tone, so a low value gives the uneasy faces even for a warm or joking
    // reply.
    if (a <= 3) return {"awkward", "concern", "calm"};
    if (tone == "warm") return {"shy", "happy", "smile"};
    if (tone == "joke") return {"smug", "happy", "smile"};
    return {"calm", "concern", "shy"};
}

std::string pick_new_face(const std::vector<std::string>& prefs, const std::string& current,
                          const FaceBook& book) {
    // First choice is the best listed face she has, or her daily one if she has none of them. If
    // that is already showing, the next listed face she has is taken, then any other face but
    // "angry". With smile, calm, happy preferred, "smile" showing and no "calm", the result is
    // "happy". The current face stays only when nothing else is left.
    std::string first = book.daily;
    for (const auto& f : prefs)
        if (book.has(f)) {
            first = f;
            break;
        }
    if (first != current) return first;
    for (const auto& f : prefs)
        if (book.has(f) && f != current) return f;
    for (const auto& f : book.all)
        if (f != current && f != "angry") return f;
    return first;
}

std::string date_face(int asked, int aff_before, const FaceBook& book) {
    if (asked >= 14) return aff_before >= 80 ? "happy" : book.daily;
    if (asked <= 3) return book.has("angry") ? "angry" : book.daily;
    return book.has("smile") ? "smile" : book.daily;
}

FaceBook face_book(const Game& g, const std::string& cid) {
    FaceBook b;
    // The game is held by reference, so the book must not outlive it; the id is copied because the
    // caller's string may be gone by then.
    b.has = [&g, cid](const std::string& f) { return g.has_expr(cid, f); };
    b.daily = g.pick_expr(cid);
    b.all = get_str_list(g.tables().expressions, cid);
    return b;
}

// ---- talk ----

TalkOpening talk_opening(int chat_count, int stamina, int cost, int topic_count) {
    // Tiredness is tested first, so it wins even when there are no topics. Stamina equal to the
    // cost is still enough.
    if (chat_count >= 3 || stamina < cost) return TalkOpening::Tired;
    if (topic_count <= 0) return TalkOpening::NoTopics;
    return TalkOpening::Topics;
}

std::vector<int> draw_topics(int n, Rng& rng) {
    std::vector<int> out;
    if (n <= 3) {
        for (int i = 0; i < n; ++i) out.push_back(i);
        return out;
    }
    // Draws again on a repeat. This is sure to be able to finish because n is at least 4 here;
    // smaller counts returned above without using the generator.
    while (out.size() < 3) {
        const int i = rng.below(n);
        if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
    }
    return out;
}

// ---- dates and gifts ----

int date_number(int date_count) {
    return std::max(0, date_count) + 1;
}

Record date_answers(const Record& script, const Record& place) {
    Record out = Record::array();
    const std::string drop = get_str(place, "drop");
    for (const auto& c : get_list(script, "choices")) {
        if (!c.is_object()) continue;
        // The test for an empty word matters: find matches an empty string everywhere, so every
        // answer would be dropped.
        if (!drop.empty() && get_str(c, "t").find(drop) != std::string::npos) continue;
        out.push_back(c);
    }
    // Added after the filter, so the place's own answer stays even if it contains the dropped
    // word.
    const Record& own = get_obj(place, "choice");
    if (!own.empty()) out.push_back(own);
    const Record& cold = get_obj(script, "cold");
    if (!cold.empty()) out.push_back(cold);
    return out;
}

std::string recall_quote(const std::string& text) {
    std::string t = trimmed(text);
    // Each of these quote marks takes three bytes in UTF-8, hence 3 off the front and 6 off the
    // length. They are put back below, so quoted and bare texts come out alike.
    if (starts(t, "「") && ends(t, "」")) t = t.substr(3, t.size() - 6);
    return "「" + t + "」";
}

std::string date_gain_line(int gain, int bonus, int now) {
    // Near the top the gain is cut: the place's part is never more than the whole.
    bonus = std::min(bonus, gain);
    if (bonus > 0)
        return "好感 +" + std::to_string(gain) + "（她喜欢这个地方 +" + std::to_string(bonus) +
               "）｜ 现在 " + std::to_string(now);
    return "好感 +" + std::to_string(gain) + " ｜ 现在 " + std::to_string(now);
}

std::string gift_caption(const std::string& name, int held, int gain, bool fav) {
    std::string s = name + " × " + std::to_string(held) + "（好感 +" + std::to_string(gain) +
                    (fav ? "，她喜欢" : "") + "）";
    return fav ? "★ " + s : s;
}

std::string gift_result_line(int aff, bool loved) {
    return "好感 +" + std::to_string(aff) + (loved ? "（她很喜欢这个）" : "");
}

// ---- arc scenes ----

Record visible_arc_lines(const Record& lines, const Record& flags, int chapter) {
    Record out = Record::array();
    if (!lines.is_array()) return out;
    for (const auto& l : lines) {
        if (!l.is_object()) continue;
        bool ok = true;
        for (const auto& f : get_str_list(l, "if_flags")) ok = ok && flag_on(flags, f);
        for (const auto& f : get_str_list(l, "if_none")) ok = ok && !flag_on(flags, f);
        // Chapter 0 turns this condition off, so lines tied to a chapter pass too. With a chapter
        // given, lines without the key still pass.
        if (chapter > 0 && has_key(l, "if_chapter"))
            ok = ok && get_int(l, "if_chapter", 0) == chapter;
        if (ok) out.push_back(l);
    }
    return out;
}

// Day 7 is act 1, day 8 act 2 and day 24 act 4. Any lower day is also act 1, so the index in
// act_caption cannot go below zero.
int act_of_day(int day) {
    return day >= 24 ? 4 : day >= 16 ? 3 : day >= 8 ? 2 : 1;
}

std::string act_caption(const Record& acts, int day) {
    const size_t i = static_cast<size_t>(act_of_day(day) - 1);
    if (!acts.is_array() || i >= acts.size()) return "";
    return to_text(acts[i]);
}

std::string arc_place_picture(const std::string& key, const std::string& place) {
    // Handled before the prefix test, which this key would fail because it does not begin with
    // "tea".
    if (place == "tea" && key == "park_night") return "assets/places/park_night.jpg";
    if (!starts(key, place)) return "";
    // A key without a known ending counts as afternoon: "office" gives office_pm.jpg,
    // "office_night" gives office_night.jpg.
    const char* time = ends(key, "_night") ? "night" : ends(key, "_am") ? "am" : "pm";
    return "assets/places/" + place + "_" + time + ".jpg";
}

}  // namespace dl
