// The confession after day 30, the one ending of the run, and the achievements.
#include "model/game.h"

namespace dl {

bool Game::can_confess() const {
    if (!s_.confession.empty() || !past_deadline()) return false;
    const std::string best = best_char();
    return !best.empty() && affinity_of(best) >= 80;
}

std::vector<std::string> Game::confession_candidates() const {
    std::vector<std::string> out;
    for (const auto& el : t_.characters.items())
        if (el.key() != "anon" && is_met(el.key()) && affinity_of(el.key()) >= 80)
            out.push_back(el.key());
    return out;
}

Record Game::ending_for() const {
    auto text = [&](const std::string& key, const char* def) {
        return get_str(t_.ending_data, key, def);
    };
    if (s_.confession == "none")
        return Record{{"cid", ""}, {"text", text("harem", "——完。")}, {"ach", "harem"}};

    // Without a pick, affinity alone decides (not best_char's score); ties go to the earlier one.
    std::string best;
    int best_aff = -1;
    for (const auto& el : t_.characters.items()) {
        if (el.key() == "anon") continue;
        const int aff = affinity_of(el.key());
        if (aff > best_aff) best = el.key(), best_aff = aff;
    }
    const bool love = s_.confession == "love";
    // The one picked in the chain is the ending's, whatever the answer: a
    // silent answer to her is her friend ending, never another's.
    if ((love || s_.confession == "silent") && !s_.confess_target.empty()) {
        best = s_.confess_target;
        best_aff = affinity_of(best);
    }
    if (best.empty() || best_aff < 60)
        return Record{
            {"cid", ""}, {"text", text("single", "——这个月，你活下来了。")}, {"ach", "single"}};
    // Her arc's turns (flags, the contest) may tell her ending its own way.
    auto told = [&](const std::string& key) {
        const std::string turn = arc_turn(best, key);
        return turn.empty() ? text(key, "——完。") : turn;
    };
    if (love && best_aff >= 80) {
        const std::string key = best_aff == 100 ? best + "_100" : best;
        return Record{{"cid", best}, {"text", told(key)}, {"ach", "love_" + best}};
    }
    return Record{{"cid", best}, {"text", told(best + "_friend")}, {"ach", "friend_" + best}};
}

bool Game::unlock_ach(const std::string& id) {
    if (id.empty() || s_.achievements.get(id, false)) return false;
    if (!yu_arc_enabled && id.starts_with("yu_")) return false;
    s_.achievements.set(id, true);
    commit();
    return true;
}

Record Game::close_run() {
    const Record e = ending_for();
    const std::string ach = get_str(e, "ach");
    const bool fresh = !ach.empty() && unlock_ach(ach);
    s_.ending_seen = true;
    _take_ng_plus_snapshot();
    save_game();
    return Record{{"ending", e}, {"fresh", fresh}};
}

std::string Game::ach_title(const std::string& id) const {
    for (const auto& a : t_.ach_items)
        if (a.is_object() && get_str(a, "id") == id) {
            std::string title = get_str(a, "title");
            return title.empty() ? "隐藏成就" : title;
        }
    return "隐藏成就";
}

// Only a character of the table (or nobody) can be the target: views build
// her portrait and scene from the id.
bool Game::pick_confess_target(const std::string& cid) {
    if (!s_.confession.empty()) return false;
    if (!cid.empty() && !(t_.characters.contains(cid) && t_.characters[cid].is_object()))
        return false;
    if (cid.empty()) s_.confession = "none";
    s_.confess_target = cid;
    save_game();
    return true;
}

bool Game::hold_confession(const std::string& outcome) {
    if (!s_.confession.empty() || (outcome != "love" && outcome != "silent")) return false;
    s_.confession = outcome;
    return true;
}

bool Game::record_confession(const std::string& outcome) {
    if (!hold_confession(outcome)) return false;
    save_game();
    return true;
}

}  // namespace dl
