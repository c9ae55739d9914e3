// Affinity: its single write rule, tiers and first meetings.
#include <algorithm>
#include <cmath>

#include "model/game.h"
#include "model/relations.h"

namespace dl {

int affinity_after(int before, int n) {
    if (n > 0 && before >= 80) n = std::max(1, static_cast<int>(std::ceil(n * 0.5)));
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(before) + n, 0, 100));
}

std::string top_scorer(const Game& g, bool met_only) {
    const RunState& s = g.state();
    std::string best;
    long long best_score = 0;
    for (const auto& [cid, ch] : g.tables().characters.items()) {
        if (cid == "anon" || (met_only && !g.is_met(cid))) continue;
        // Affinity outweighs dates and dates outweigh gifts: affinity 50, two dates and three
        // gifts score 50023.
        long long score = g.affinity_of(cid) * 1000LL + s.date_count.get(cid, 0) * 10LL +
                          s.gift_count.get(cid, 0);
        // The empty test lets the first candidate in even with a score of 0. A tie keeps the one
        // listed earlier.
        if (best.empty() || score > best_score) {
            best = cid;
            best_score = score;
        }
    }
    return best;
}

void Game::add_affinity(const std::string& id, int n) {
    const int before = affinity_of(id);
    const int after = affinity_after(before, n);
    s_.affinity.set(id, after);
    // The insight flag stays set, so falling below 100 and climbing back does not announce it
    // twice. It is committed before the signal goes out, so listeners find it recorded.
    if (before < 100 && after == 100 && !s_.insights.get(id, false)) {
        s_.insights.set(id, true);
        commit();
        insight_unlocked.emit(id);
        return;
    }
    commit();
}

int Game::tier_of(const std::string& id) const {
    const int aff = affinity_of(id);
    // Counts the steps reached, so below the lowest step the tier is 0.
    return static_cast<int>(std::count_if(std::begin(TIER_STEPS), std::end(TIER_STEPS),
                                          [&](int s) { return aff >= s; }));
}

std::string Game::tier_name(const std::string& id) const {
    const size_t tier = static_cast<size_t>(tier_of(id));
    if (tier >= t_.tier_names.size() || !t_.tier_names[tier].is_string()) return "";
    return t_.tier_names[tier].get<std::string>();
}

std::string Game::best_char() const {
    return top_scorer(*this, false);
}

int Game::meet_day(const std::string& id) const {
    return get_int(t_.meet_days, id, 1);
}

bool Game::is_met(const std::string& id) const {
    return id == "anon" || s_.met_flags.get(id, false);
}

bool Game::can_meet(const std::string& id) const {
    if (id == "anon" || is_met(id)) return false;
    return s_.day >= meet_day(id);
}

Record Game::take_meet_for(const std::string& cid) {
    // The met flag set below makes can_meet false, so a second call returns the empty object and a
    // first meeting plays once.
    if (!can_meet(cid)) return Record::object();
    s_.met_flags.set(cid, true);
    s_.meet_seen.set(cid, true);
    save_game();

    auto it = t_.meet_lines.find(cid);
    if (it == t_.meet_lines.end() || !it->is_object()) {
        std::string text = "你认识了" + get_str(character(cid), "name") + "。";
        return Record{{"id", cid}, {"text", text}, {"listen", ""}, {"joke", ""}};
    }
    const Record& m = *it;
    // The present paragraphs, joined by a blank line.
    std::string text;
    for (const char* key : {"line", "line2", "line3"}) {
        std::string para = get_str(m, key);
        if (para.empty()) continue;
        if (!text.empty()) text += "\n\n";
        text += para;
    }
    return Record{{"id", cid},
                  {"text", text},
                  {"listen", get_str(m, "listen")},
                  {"joke", get_str(m, "joke")}};
}

}  // namespace dl
