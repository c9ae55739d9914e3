// Design evaluation: what an order wants, how a delivered poster scores and
// what the client says when she sees it.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/game.h"
#include "model/validate.h"

namespace dl {

namespace {

struct Focus {
    const char* cid;
    const char* focus;
};

// Clients without a row here fall back to tone in focus_of, so a new character needs an entry only
// for another focus.
constexpr Focus kFocus[] = {
    {"yu", "logo"},      {"lu", "logo"},      {"boss", "coverage"},
    {"lin", "coverage"}, {"bai", "coverage"}, {"rin", "tone"},
    {"man", "tone"},     {"su", "tone"},      {"zhi", "tone"},
};

std::string focus_of(const std::string& cid) {
    for (const auto& f : kFocus)
        if (cid == f.cid) return f.focus;
    return "tone";
}

// The anonymous client's plain line of each kind; every character's own lines
// live in the reactions table.
const char* plain_line(const std::string& kind) {
    return kind == "good"   ? "收到，挺好的，已打款。"
           : kind == "mild" ? "重点对上了，其他的凑合。"
                            : "不是我要的，先这样吧。";
}

}  // namespace

std::string client_focus_of(const std::string& cid) {
    return focus_of(cid);
}

// This is 32-bit FNV-1a. Bytes are read as unsigned so that UTF-8 text hashes alike whether char
// is signed or not, and the multiplication is meant to wrap. Masking the top bit keeps the result
// from being negative as an int.
int Game::text_hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h & 0x7fffffffu);
}

std::string Game::tone_name(const std::string& id) const {
    static const std::pair<const char*, const char*> names[] = {
        {"peach", "粉"}, {"mint", "绿"}, {"sky", "蓝"}, {"gold", "金"}};
    for (const auto& [k, v] : names)
        if (id == k) return v;
    // An unknown tone shows its own id rather than an empty label.
    return id;
}

// Turns the client's wishes into the values the editor delivers. Coverage "full" asks for title
// size 2 and anything else for 0, so size 1 is never the target. Missing wishes read as peach,
// logo 1 and full.
Record Game::design_targets(const Record& order) const {
    const Record& wants = get_obj(order, "wants");
    return Record{{"tone", get_str(wants, "tone", "peach")},
                  {"logo", get_int(wants, "logo", 1)},
                  {"title_size", get_str(wants, "coverage", "full") == "full" ? 2 : 0}};
}

// Gives the first tone in TONES that differs from the wanted one, so the answer is the same on
// each call.
std::string Game::wrong_tone(const std::string& wanted) const {
    for (const char* t : TONES)
        if (wanted != t) return t;
    return TONES[0];
}

// Looks at the current order, not at one passed in. evaluate_design relies on this, so the order
// it scores should be the current one.
std::string Game::client_focus() const {
    return focus_of(get_str(s_.current_order, "client"));
}

std::string Game::focus_label() const {
    const std::string f = client_focus();
    return f == "logo" ? "logo" : f == "coverage" ? "版面" : "颜色";
}

int Game::_pay_at(const Record& order, double quality) const {
    // A missing pay counts as 500. Clamping before the factors keeps a broken order from paying a
    // negative or huge amount.
    const double base = std::clamp(get_real(order, "pay", 500.0), 0.0, double(kMoneyMax));
    const double rate = get_bool(order, "gig", false) ? GIG_PAY_RATE : ORDER_PAY_RATE;
    return std::clamp(round_half_away(base * quality * (1 + pay_bonus()) * pay_mult() * rate), 0,
                      kMoneyMax);
}

int Game::full_pay(const Record& order) const {
    return _pay_at(order, 1.0);
}

// Compares the three choices with the targets, then derives stars, scores and pay from the number
// of hits and from whether the client's focus is among them. It is const: the caller has to credit
// the pay.
Record Game::evaluate_design(const Record& order, const std::string& tone, int logo,
                             int title_size) const {
    // Both tables are indexed by the number of hits, 0 to 3, and need exactly one value for each.
    static constexpr int kProf[] = {55, 72, 86, 100};
    static constexpr int kSat[] = {45, 62, 78, 95};

    const Record targets = design_targets(order);
    const bool tone_hit = tone == get_str(targets, "tone");
    const bool logo_hit = logo == get_int(targets, "logo", 1);
    const bool layout_hit = title_size == get_int(targets, "title_size", 2);
    const int matches = int(tone_hit) + int(logo_hit) + int(layout_hit);

    const std::string focus = client_focus();
    const bool focus_hit = focus == "logo" ? logo_hit : focus == "coverage" ? layout_hit : tone_hit;

    // No hit and one hit both give one star. The quality below is then 0.70, 0.85 or 1.00 for one,
    // two or three stars.
    const int stars = matches == 3 ? 3 : matches == 2 ? 2 : 1;
    // Equipment such as a licensed type library adds its points on top.
    const int gear_prof = static_cast<int>(std::lround(std::max(0.0, equipment_total("prof"))));
    const int prof = std::min(100, kProf[matches] + gear_prof);
    // The focus weighs more than its own hit: two hits give 84 with the focus and 64 without it.
    // Three hits would make 101, which the clamp brings to 100.
    const int sat = std::clamp(kSat[matches] + (focus_hit ? 6 : -14), 0, 100);
    const double quality = 0.55 + 0.15 * stars;
    const double bonus = pay_bonus();

    char focus_note[128];
    std::snprintf(focus_note, sizeof focus_note,
                  focus_hit ? "正合甲方最在意的%s" : "甲方最在意的%s没对上", focus_label().c_str());
    // Only the focus note carries a delta, and its 6 and -14 must equal those in the satisfaction
    // formula above.
    Record notes = Record::array({
        {{"text", tone_hit ? "配色对上了" : "配色不是她想要的"}, {"delta", 0}},
        {{"text", logo_hit ? "logo 大小合适" : "logo 大小不对"}, {"delta", 0}},
        {{"text", layout_hit ? "标题层级合适" : "版面不是她要的感觉"}, {"delta", 0}},
        {{"text", focus_note}, {"delta", focus_hit ? 6 : -14}},
    });

    // Uses the same fallback and limits as _pay_at, so the base shown agrees with the pay worked
    // out from it.
    const double base = std::clamp(get_real(order, "pay", 500.0), 0.0, double(kMoneyMax));
    const int pay = _pay_at(order, quality);

    return Record{
        {"prof", prof},
        {"sat", sat},
        {"total", round_half_away((prof + sat) / 2.0)},
        {"stars", stars},
        {"notes", std::move(notes)},
        {"pay", pay},
        {"pay_base", round_half_away(base)},
        {"pay_full", full_pay(order)},
        {"quality", quality},
        {"bonus", bonus},
        {"gear", pay_mult() - 1},
        {"matches", matches},
        {"reaction", design_reaction(get_str(order, "client"), focus_hit, matches)},
        {"second", result_second(get_str(order, "client"), stars)},
        {"design", {{"tone", tone}, {"logo", logo}, {"title_size", title_size}}},
    };
}

namespace {
const char* result_kind(int stars) {
    return stars >= 3 ? "praise" : stars == 2 ? "neutral" : "sad";
}
}  // namespace

// The anonymous client and characters without a line of this kind give an empty text. The key
// passed to rationed_text combines client and kind, so each pair is tracked apart.
std::string Game::result_second(const std::string& cid, int stars) const {
    if (cid == "anon") return "";
    const Record& hers = get_obj(t_.result_lines, cid);
    const char* kind = result_kind(stars);
    // The key must be known to exist before hers[kind] is read, because a const record cannot add
    // a missing one.
    if (!has_key(hers, kind)) return "";
    return rationed_text(hers[kind], "result_" + cid + "_" + kind);
}

std::string Game::design_reaction(const std::string& cid, bool focus_ok, int matches) const {
    // Two hits without the focus still count as "bad", while a single hit on the focus is "mild".
    const std::string kind = matches >= 3 ? "good" : focus_ok ? "mild" : "bad";
    const Record& hers = get_obj(t_.reaction_more, cid);
    const std::string base = get_str(get_obj(hers, "base"), kind, plain_line(kind));
    const Record& more = get_list(hers, kind);
    if (more.empty()) return base;
    const long long n = static_cast<long long>(more.size());
    // Built from the day and the order id alone, so evaluating the same order again on one day
    // picks the same line.
    const long long key =
        static_cast<long long>(s_.day) * 11 + text_hash(get_str(s_.current_order, "id"));
    // There is one slot more than there are extra lines, and slot 0 is the base line. With two
    // extra lines a key of 35 gives 35 % 3 = 2, the second of them.
    const long long index = std::llabs(key) % (n + 1);
    if (index == 0) return base;
    const Record& line = more[static_cast<size_t>(index - 1)];
    return line.is_string() ? line.get<std::string>() : base;
}

}  // namespace dl
