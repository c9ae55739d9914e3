/*
 * Turns the run's state and the content tables into what the album shows: the confession gallery,
 * the achievement counts, badges and hints, and the memory list. Nothing is stored here, so each
 * call reads the game afresh and follows its present state. The gallery functions share one cast
 * list, which keeps their order and count in step. The memory list looks up a text for each thing
 * the player has reached and leaves out those without one.
 */
#include "model/album_rules.h"

#include <cctype>

#include "model/game.h"

namespace dl {

namespace {

std::string name_of(const Game& game, const std::string& cid) {
    return get_str(game.character(cid), "name");
}

bool starts(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The number after an exclusive order's leading "x" ("x12" is 12); -1 when
// the id has none.
int order_number(const std::string& id) {
    // A bare "x" or a mixed id such as "x12b" gives -1.
    if (id.size() < 2 || id[0] != 'x') return -1;
    int n = 0;
    for (size_t i = 1; i < id.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(id[i]))) return -1;
        // Testing before the multiplication keeps n far inside int, however many digits follow.
        if (n > 100000) return n;  // long enough to count as "10 or more"
        n = n * 10 + (id[i] - '0');
    }
    return n;
}

bool is_ending(const std::string& ach) {
    return starts(ach, "love_") || starts(ach, "friend_") || ach == "single" || ach == "harem";
}

std::string ending_head(const Game& game, const std::string& ach) {
    if (ach == "single") return "单身结局";
    if (ach == "harem") return "海王结局";
    const bool love = starts(ach, "love_");
    // Cuts after the first underscore, so "friend_rin" gives "rin". The caller passes ids that
    // is_ending accepted, so the prefix is there.
    const std::string cid = ach.substr(ach.find('_') + 1);
    return std::string(love ? "恋人" : "朋友") + " · " + name_of(game, cid);
}

}  // namespace

std::vector<std::string> gallery_ids(const Game& game) {
    std::vector<std::string> ids;
    const Record& cast = game.tables().characters;
    for (auto it = cast.begin(); it != cast.end(); ++it)
        if (it.key() != "anon") ids.push_back(it.key());
    return ids;
}

bool gallery_unlocked(const Game& game, const std::string& cid) {
    return game.state().achievements.get("love_" + cid, false);
}

std::string gallery_name(const Game& game, const std::string& cid) {
    return get_str(get_obj(game.tables().characters, cid), "name", cid);
}

std::string gallery_scene_text(const Game& game, const std::string& cid) {
    return get_str(game.tables().confess_scene, cid, "她站在楼下，好像有话要说。");
}

int gallery_count(const Game& game) {
    int n = 0;
    // Walks the cast and not the achievements, so a love ending for an id outside the characters
    // table is not counted.
    for (const std::string& cid : gallery_ids(game))
        if (gallery_unlocked(game, cid)) ++n;
    return n;
}

int album_unlocked_count(const Game& game) {
    int n = 0;
    for (const Record& a : game.tables().ach_items)
        if (game.state().achievements.get(get_str(a, "id"), false)) ++n;
    return n;
}

std::string album_badge(const std::string& ach) {
    if (starts(ach, "love_")) return "love";
    if (starts(ach, "friend_")) return "friend";
    if (ach == "harem" || ach == "evict" || ach == "giveup") return ach;
    // The contest results have no picture name of their own and share this one with the single
    // ending.
    return "single";
}

std::string album_hint(const std::string& ach) {
    if (starts(ach, "love_")) return "和某位女孩走到第 30 天，把话说出口";
    if (starts(ach, "friend_")) return "和某位女孩关系很好，但停在了朋友";
    static const char* const fixed[][2] = {
        {"single", "第 30 天结束时，谁也没有留下"},
        {"harem", "九个人的好感都过了八十，你说谁也不想辜负"},
        {"evict", "第 30 天大赛落选，被赶出出租屋"},
        {"giveup", "连续七天没有收入，混不下去了"},
        {"contest_gold", "用原创作品拿到大赛金奖"},
        {"contest_short", "原创作品进入大赛入围名单"},
        {"contest_none", "交过原创作品，但没有入围"},
    };
    for (const auto& row : fixed)
        if (ach == row[0]) return row[1];
    return "继续经营，解锁这一段故事";
}

std::vector<MemoryEntry> memory_entries(const Game& game) {
    const RunState& s = game.state();
    const Tables& t = game.tables();
    std::vector<MemoryEntry> out;

    for (const auto& item : s.bond_seen) {
        const std::string& key = item.first;
        const auto cut = key.find('_');
        // A key needs exactly one underscore: "rin_60" splits into "rin" and "60", while a key
        // with none or two is skipped.
        if (cut == std::string::npos || key.find('_', cut + 1) != std::string::npos) continue;
        const std::string cid = key.substr(0, cut), threshold = key.substr(cut + 1);
        if (cid.empty() || threshold.empty()) continue;
        const std::string text = get_str(get_obj(t.bond_data, cid), threshold);
        if (text.empty()) continue;
        out.push_back({"好感消息", name_of(game, cid) + " · 好感 " + threshold, text});
    }

    for (const Record& o : t.orders) {
        const std::string id = get_str(o, "id");
        if (!o.is_object() || !get_bool(o, "exclusive", false) || !s.done_orders.get(id, false))
            continue;
        const std::string cid = get_str(o, "client");
        // Numbers from 10 up read the second table. "x9" and ids without a number, which give -1,
        // read the first.
        const Record& later = order_number(id) >= 10 ? t.exclusive_after2 : t.exclusive_after;
        const std::string text = get_str(later, cid);
        if (text.empty()) continue;
        out.push_back({"专属委托 · 她的后来", name_of(game, cid), text});
    }

    for (const auto& [ach, on] : s.achievements) {
        if (!on || !is_ending(ach)) continue;
        // The epilogue is worked out from the present state, so a love ending can show its
        // full-affinity text here.
        const std::string text = game.epilogue_for(ach);
        if (text.empty()) continue;
        out.push_back({"结局后日谈", ending_head(game, ach), text});
    }
    return out;
}

}  // namespace dl
