/*
 * Turns game state and data tables into plain values the phone pages can draw: grouped wares,
 * button states, storage cards, notices and face names. The shop and storage pages call these
 * functions while building and hand the results to their widgets, so wording and thresholds are
 * decided here and layout is decided there. The chat face choosers mostly end in first_face, which
 * guarantees a usable name even for a character with no listed faces. Randomness and name lookup
 * come in as callbacks. TapTracker alone keeps state between calls and expects press, then move,
 * then release.
 */
#include "ui/phone/phone_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/game.h"

namespace dl {

namespace {

// The pattern must hold exactly one int conversion. A result longer than 95 bytes is cut, and each
// Chinese character takes three bytes in UTF-8.
std::string fmt(const char* pattern, int n) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

// ---- shop ----

std::string shop_group_title(const std::string& kind) {
    const char* prefix = kind == "stamina_max" ? "体 力 补 给"
                         : kind == "cost_cut"  ? "生 活 道 具"
                                               : "器 材";
    return std::string(prefix) + " · " + Game::effect_group_name(kind);
}

std::vector<ShopGroup> shop_groups(const Record& items) {
    std::vector<ShopGroup> groups;
    if (!items.is_array()) return groups;
    for (const Record& item : items) {
        // Groups are keyed by the finished title, not by the effect type, so two types that yield
        // the same title share one group.
        const std::string title = shop_group_title(get_str(get_obj(item, "effect"), "type"));
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const ShopGroup& g) { return g.title == title; });
        // insert returns an iterator to the new group, which stays usable even when the vector had
        // to reallocate; the old one would not.
        if (it == groups.end()) it = groups.insert(groups.end(), ShopGroup{title, {}});
        it->items.push_back(item);
    }
    return groups;
}

BuyState buy_state(const Game& g, const Record& item) {
    const std::string id = get_str(item, "id");
    BuyState b;
    // A parcel in transit is tested before ownership, so its caption stays "在途" even for an owned
    // item. Both of these branches leave primary and enabled false, which keeps the button from
    // buying again.
    if (g.has_pending(id)) {
        b.caption = "在途";
        b.status = "已下单，明天到货";
    } else if (g.is_owned(id)) {
        b.caption = "有";
        b.status = "已拥有";
    } else {
        b.caption = "买";
        b.status = get_str(item, "desc");
        b.primary = true;
        // An item that cannot be bought now keeps its "买" caption and description; just the button
        // is disabled.
        b.enabled = g.can_buy(item);
    }
    // Owned wins the status line while a parcel of it is still on its way.
    if (g.is_owned(id)) b.status = "已拥有";
    return b;
}

// ---- storage ----

std::vector<StorageSection> storage_sections(Game& g) {
    const RunState& s = g.state();
    // The three sections exist from the start, so a section without cards still reaches the page
    // with its empty line.
    std::vector<StorageSection> out(3);
    out[0] = {"设备", "还没有买设备。", {}};
    for (const Record& item : g.tables().shop_items) {
        const std::string id = get_str(item, "id");
        if (get_str(item, "category") != "equipment" || !g.is_owned(id)) continue;
        out[0].cards.push_back({"assets/icons/shop/" + id + ".png", get_str(item, "name"),
                                Game::item_effect_short(item), "已拥有", BadgeKind::Owned});
    }
    out[1] = {"礼物", "还没有礼物。", {}};
    for (const Record& gift : g.tables().gift_data) {
        const std::string id = get_str(gift, "id");
        // A gift with no entry reads as 0 and is skipped, as is one whose count has dropped to 0.
        // Two of a gift make one card titled with " × 2".
        const int n = s.gifts.get(id, 0);
        if (n <= 0) continue;
        out[1].cards.push_back({"assets/icons/gifts/" + id + ".png",
                                get_str(gift, "name") + fmt(" × %d", n), "礼物",
                                fmt("好感 +%d", get_int(gift, "aff", 0)), BadgeKind::Affinity});
    }
    out[2] = {"渔获", "鱼篓是空的。", {}};
    for (const Record& fish : g.fish_data()) {
        const std::string id = get_str(fish, "id");
        const int n = s.fish_kinds.get(id, 0);
        if (n <= 0) continue;
        out[2].cards.push_back({"assets/icons/fish/" + id + ".png",
                                get_str(fish, "name") + fmt(" × %d", n), "渔获",
                                fmt("¥%d/条", get_int(fish, "value", 0)), BadgeKind::Value});
    }
    return out;
}

// ---- calendar ----

DayCell day_cell(int cell_day, int today, int scheduled_day, int deadline_day) {
    // A scheduled day of 0 means no date, hence the test for a positive day. One cell can carry
    // several marks at once.
    return {cell_day == today, scheduled_day > 0 && cell_day == scheduled_day,
            cell_day == deadline_day};
}

std::string weekday_of(int day) {
    static const char* const names[] = {"一", "二", "三", "四", "五", "六", "日"};
    // The second modulo keeps the index in 0..6 for days below 1: day 8 gives 0, "一", and day 0
    // gives -1, then 6, "日".
    return names[((day - 1) % 7 + 7) % 7];
}

// ---- friend list ----

std::string order_notice(const Record& pool,
                         const std::function<std::string(const std::string&)>& name_of) {
    std::vector<std::string> names;
    if (pool.is_array())
        for (const Record& o : pool) {
            const std::string name = name_of(get_str(o, "client"));
            // Clients without a known name are left out, and one with several orders is named
            // once, at the first order's place. Clients A, B, A give "A、B".
            if (!name.empty() && !contains(names, name)) names.push_back(name);
        }
    if (names.empty()) return "";
    std::string joined;
    for (const std::string& n : names) joined += (joined.empty() ? "" : "、") + n;
    return joined + " 发来消息：今天有单子可以做。";
}

std::string next_stage_line(int affinity) {
    // The thresholds must stay ascending, since the first one above the affinity wins. At 45 the
    // line says 15 are missing; at exactly 60 the next goal is 80, so 20; from 100 on none is
    // left.
    for (int stage : {30, 60, 80, 100})
        if (stage > affinity) return fmt("还差 %d 到下一阶段", stage - affinity);
    return "已到最高";
}

std::string date_notice(const std::string& name, int date_day, int today) {
    // A date on day 12 seen from day 9 reads "12 号（还有 3 天）"; on the day itself the brackets hold
    // "今天".
    const std::string when = date_day == today ? "今天" : fmt("还有 %d 天", date_day - today);
    return name + fmt(" 约了你：%d 号（", date_day) + when + "）";
}

const char* tier_color(int tier) {
    static const char* const colours[] = {"GREY", "GOLD_LIGHT", "GRASS", "PINK", "HOT_RED"};
    // Clamping keeps the index inside the five colours: tier -1 gives GREY and tier 7 gives
    // HOT_RED.
    return colours[std::clamp(tier, 0, 4)];
}

// ---- chat faces ----

std::string waiting_message(const Game& g, const std::string& cid) {
    const Record& msg = g.state().pending_msg;
    // An empty cid is refused first, so it cannot match a slot whose own cid is blank. The slot is
    // read and left as it is.
    return !cid.empty() && get_str(msg, "cid") == cid ? get_str(msg, "text") : "";
}

std::string face_caption(const std::string& face) {
    static const std::pair<const char*, const char*> captions[] = {
        {"happy", "开心"},   {"smile", "微笑"},     {"calm", "平静"}, {"angry", "生气"},
        {"sad", "低落"},     {"surprised", "惊讶"}, {"shy", "害羞"},  {"awkward", "尴尬"},
        {"concern", "担心"}, {"smug", "得意"}};
    for (const auto& [id, text] : captions)
        if (face == id) return text;
    return "日常";
}

std::string first_face(const Game& g, const std::string& cid,
                       const std::vector<std::string>& wanted) {
    // The order of the wanted list is the order of preference, so callers put the best fitting
    // face first.
    for (const std::string& f : wanted)
        if (g.has_expr(cid, f)) return f;
    const Record& faces = get_list(g.tables().expressions, cid);
    if (!faces.empty() && faces[0].is_string()) return faces[0].get<std::string>();
    return "calm";
}

std::string initial_chat_expr(const Game& g, const std::string& cid) {
    if (cid == "boss") return g.pick_expr(cid);
    const int aff = g.affinity_of(cid);
    if (aff >= 80) return first_face(g, cid, {"happy", "smile", "calm", "shy"});
    if (aff >= 60) return first_face(g, cid, {"smile", "happy", "calm"});
    const Record& faces = get_list(g.tables().expressions, cid);
    if (!faces.empty()) {
        // Below affinity 60 the face rotates with the day: with four faces, day 6 shows index 2.
        // The emptiness test above also keeps the modulo from dividing by zero.
        const Record& f = faces[static_cast<size_t>(g.state().day % int(faces.size()))];
        if (f.is_string()) return f.get<std::string>();
    }
    return first_face(g, cid, {"calm", "happy"});
}

std::string topic_reply_face(const Game& g, const std::string& cid, int gain) {
    // Gains of 8 or more look delighted, 3 or less uneasy, and 4 to 7 fall through to the friendly
    // list.
    if (gain >= 8) return first_face(g, cid, {"happy", "smile", "surprised"});
    if (gain <= 3) return first_face(g, cid, {"awkward", "concern", "calm"});
    return first_face(g, cid, {"smile", "calm", "happy"});
}

std::string followup_face(const Game& g, const std::string& cid, const std::string& tone) {
    if (tone == "warm") return first_face(g, cid, {"happy", "smile", "shy"});
    if (tone == "joke") return first_face(g, cid, {"smug", "happy", "smile"});
    return first_face(g, cid, {"calm", "concern", "shy"});
}

std::vector<int> pick_topics(int count, const std::function<int(int)>& below) {
    std::vector<int> out;
    if (count <= 3) {
        for (int i = 0; i < count; ++i) out.push_back(i);
        return out;
    }
    // The draw repeats until three different positions are found, in the order drawn. The loop
    // ends only if below(count) can return at least three distinct values; they should lie in
    // 0..count-1, as callers use them as positions.
    while (out.size() < 3) {
        const int i = below(count);
        if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
    }
    return out;
}

std::string chat_refusal(const Game& g, const std::string& cid) {
    const Record& lines = g.chat_again(cid);
    // The two checks have separate lines, and the "again" refusal wins when both fail. The quoted
    // texts serve when the character's record lacks that line.
    if (!g.can_chat(cid)) return get_str(lines, "again", "她看了看时间：「今天先到这儿吧。」");
    if (!g.check_chat(cid)) return get_str(lines, "tired", "她看出你有点累了：「先回去休息吧。」");
    return "";
}

// ---- message card ----

Record msg_replies(const Game& g, const std::string& cid, const std::string& text) {
    Record opts = g.msg_options(cid, text);
    // An answer that is not an array, or is an empty one, falls back to the fixed replies, so the
    // card has something to press.
    if (opts.is_array() && !opts.empty()) return opts;
    return Record::parse(R"([
        {"t": "早点休息", "aff": 1, "bonus": 0, "follow": "「好。你也早点睡。」"},
        {"t": "明天还接单吗？", "aff": 2, "bonus": 10, "follow": "「接。你明天来吗？」"},
        {"t": "请我喝一杯？", "aff": 3, "bonus": 0, "follow": "「行啊。你挑地方。」"}])");
}

std::string msg_close_caption(int phase) {
    return phase >= 2 ? "晚 安" : "好 的";
}

// ---- invitation card ----

int invite_days_left(int date_day, int today) {
    // A date already past counts as 0 days left rather than a negative number.
    return std::max(0, date_day - today);
}

// ---- app tiles ----

void TapTracker::press(double x, double y) {
    active = true;
    moved = false;
    x0 = lx = x;
    y0 = ly = y;
}

void TapTracker::move(double x, double y) {
    if (!active) return;
    // Once set, moved stays set until the next press, so a finger that jumps away and returns to
    // its start still does not open the tile.
    if (std::hypot(x - lx, y - ly) > MOVE_STEP) moved = true;
    lx = x;
    ly = y;
}

bool TapTracker::release(double x, double y) {
    if (!active) return false;
    active = false;
    // The distance from the start catches slow drags that the step test lets through: four steps
    // of 5 px never set moved, but end 20 px away and fail. Exactly 16 px fails too.
    return !moved && std::hypot(x - x0, y - y0) < RELEASE_REACH;
}

}  // namespace dl
