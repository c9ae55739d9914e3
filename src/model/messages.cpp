// Phone messages: the one waiting slot, unread counts and reply options.
#include <algorithm>
#include <climits>
#include <vector>

#include "model/game.h"
#include "model/relations.h"

namespace dl {

namespace {

// Keywords are matched as words: an occurrence that is part of one of these
// longer words does not count ("单" in 简单 or 菜单 is no order).
constexpr std::string_view kLongerWords[] = {
    "简单", "菜单", "单纯", "单独", "孤单", "单身", "名单", "清单",    "买单",
    "账单", "床单", "被单", "单车", "单薄", "传单", "地图", "试图",    "意图",
    "图书", "恐怕", "哪怕", "积累", "累积", "连累", "撑伞", "输了算我"};

bool has_word(std::string_view text, std::string_view key) {
    if (key.empty()) return false;
    for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
        bool inside = false;
        for (std::string_view longer : kLongerWords) {
            if (longer.size() <= key.size()) continue;
            for (size_t off = longer.find(key); !inside && off != std::string_view::npos;
                 off = longer.find(key, off + 1))
                inside = off <= at && text.substr(at - off, longer.size()) == longer;
        }
        if (!inside) return true;
    }
    return false;
}

bool contains_any(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (has_word(text, w)) return true;
    return false;
}

// A shared reply answers in the voice of whoever sent the message.
Record in_her_voice(Record options, const std::string& cid) {
    for (auto& o : options) {
        if (!o.is_object() || !o.contains("follow_by")) continue;
        const std::string own = get_str(get_obj(o, "follow_by"), cid);
        if (!own.empty()) o["follow"] = own;
        o.erase("follow_by");
    }
    return options;
}

// Messages that can arrive on more than one day count the days from the game.
std::string with_days_left(const std::string& text, int left) {
    return replace_all(text, "{left}", std::to_string(left));
}

}  // namespace

void Game::queue_msg(const std::string& cid) {
    if (cid.empty() || cid == "anon") return;
    std::vector<std::string> lines = get_str_list(get_obj(t_.line_data, cid), "msgs");
    if (lines.empty()) lines = {"今天辛苦了，早点睡。"};
    const auto pick = static_cast<size_t>(rng_.below(static_cast<int>(lines.size())));
    s_.pending_msg = Record{{"cid", cid}, {"text", with_days_left(lines[pick], deadline_left())}};
    s_.unread.set(cid, add_count(s_.unread.get(cid, 0), 1));
}

bool Game::queue_contest_checkin() {
    if (!s_.pending_msg.empty()) return false;
    const std::string key = std::to_string(s_.day);
    auto day_it = t_.contest_checkin_data.find(key);
    if (day_it == t_.contest_checkin_data.end() || !day_it->is_object()) return false;
    if (s_.contest_checkin_seen.get(key, false)) return false;
    // Only the best-scoring met character is asked; without a line the day stays open.
    const std::string cid = top_scorer(*this, true);
    if (cid.empty()) return false;
    const std::string line = get_str(*day_it, cid);
    if (line.empty()) return false;
    s_.contest_checkin_seen.set(key, true);
    s_.pending_msg = Record{{"cid", cid}, {"text", with_days_left(line, deadline_left())}};
    if (const std::string kind = get_str(t_.msg_kinds, "checkin"); !kind.empty())
        s_.pending_msg["replies"] = kind;
    s_.unread.set(cid, add_count(s_.unread.get(cid, 0), 1));
    commit();
    return true;
}

// A bond text is a text or {text, needs: an order id, replies: a reply kind}.
// The thresholds she has passed come lowest first, so they read as one story;
// one that waits for its delivery is passed over once a higher one is sent.
bool Game::queue_bond_message() {
    if (!s_.pending_msg.empty()) return false;
    static constexpr int kThresholds[] = {30, 60, 80};
    for (const auto& [cid, ch] : t_.characters.items()) {
        if (cid == "anon" || !is_met(cid)) continue;
        const Record& lines = get_obj(t_.bond_data, cid);
        for (int th : kThresholds) {
            const std::string key = cid + "_" + std::to_string(th);
            const Record& entry = lines.is_object() && lines.contains(std::to_string(th))
                                      ? lines.at(std::to_string(th))
                                      : empty_record();
            const std::string text = entry.is_object() ? get_str(entry, "text") : to_text(entry);
            if (affinity_of(cid) < th || s_.bond_seen.get(key, false) || text.empty()) continue;
            // A text naming a delivery waits until that order is done in this run,
            // and done well: it thanks her for it.
            const std::string needs = get_str(entry, "needs");
            if (!needs.empty() &&
                (!s_.done_orders.get(needs, false) || s_.stars_best.get(needs, 0) < 2))
                continue;
            for (int lower : kThresholds)
                if (lower < th) s_.bond_seen.set(cid + "_" + std::to_string(lower), true);
            s_.bond_seen.set(key, true);
            std::string kind = get_str(entry, "replies");
            if (kind.empty()) kind = get_str(t_.msg_kinds, "bond_" + std::to_string(th));
            s_.pending_msg = Record{{"cid", cid}, {"text", with_days_left(text, deadline_left())}};
            if (!kind.empty()) s_.pending_msg["replies"] = kind;
            s_.unread.set(cid, add_count(s_.unread.get(cid, 0), 1));
            commit();
            return true;
        }
    }
    return false;
}

std::string Game::msg_type(const std::string& text) const {
    if (contains_any(text, {"累", "不想", "难过", "怕", "输了", "安静", "撑"})) return "low";
    if (contains_any(text, {"想起", "等你", "那个人", "在意", "喜欢你"})) return "miss";
    if (contains_any(text,
                     {"图", "稿", "海报", "单", "方案", "客户", "校对", "训练", "直播", "比赛"}))
        return "work";
    return "daily";
}

// The replies of a kind: a message type's list, else the keyword rule of that kind.
Record Game::kind_replies(const std::string& kind, const std::string& cid) const {
    if (kind.empty()) return Record::array();
    // Everyday messages take her own replies first, as the keyword rule does.
    if (kind == "daily" && !get_list(t_.msg_replies, cid).empty())
        return get_list(t_.msg_replies, cid);
    const Record& typed = get_list(t_.msg_types, kind);
    if (!typed.empty()) return in_her_voice(typed, cid);
    for (const auto& rule : t_.msg_reply_rules) {
        const Record& opts = get_list(rule, "options");
        if (get_str(rule, "kind") == kind && !opts.empty()) return in_her_voice(opts, cid);
    }
    return Record::array();
}

Record Game::msg_options(const std::string& cid, const std::string& text) const {
    const std::string after_cid = get_str(s_.after_date_msg, "cid");
    if (!after_cid.empty() && after_cid == cid && s_.day > get_int(s_.after_date_msg, "day", -1) &&
        !get_bool(s_.after_date_msg, "cold", false)) {
        const Record& opts = get_list(t_.dates_after_options, cid);
        if (!opts.empty()) return opts;
    }
    // The message says which replies fit it; the keywords are for those that do not.
    const Record& msg = s_.pending_msg;
    if (get_str(msg, "cid") == cid && get_str(msg, "text") == text) {
        const Record opts = kind_replies(get_str(msg, "replies"), cid);
        if (!opts.empty()) return opts;
    }
    for (const auto& rule : t_.msg_reply_rules) {
        const Record& opts = get_list(rule, "options");
        if (opts.empty()) continue;  // a matching rule without options lets the search go on
        for (const std::string& key : get_str_list(rule, "keys"))
            if (has_word(text, key)) return in_her_voice(opts, cid);
    }
    const std::string type = msg_type(text);
    const Record& own = get_list(t_.msg_replies, cid);
    if (type == "daily" && !own.empty()) return own;
    const Record& typed = get_list(t_.msg_types, type);
    if (!typed.empty()) return in_her_voice(typed, cid);
    if (!own.empty()) return own;
    return Record::array();
}

void Game::resolve_msg(int aff, int bonus) {
    if (s_.pending_msg.empty()) return;
    add_affinity(get_str(s_.pending_msg, "cid"), aff);
    s_.grab_bonus = bonus;
    s_.pending_msg = Record::object();
    commit();
}

int Game::unread_count() const {
    long long sum = 0;
    for (const auto& [cid, n] : s_.unread) sum += n;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void Game::mark_read(const std::string& cid) {
    s_.unread.set(cid, 0);
    save_game();
}

namespace {
// The texts of a turning list: a list's entries that are texts, in order.
std::vector<const std::string*> turn_texts(const Record& list) {
    std::vector<const std::string*> out;
    if (!list.is_array()) return out;
    for (const auto& v : list)
        if (v.is_string() && !v.get_ref<const std::string&>().empty())
            out.push_back(&v.get_ref<const std::string&>());
    return out;
}
}  // namespace

// A list is said in its order and then again from the start, so nothing comes
// back before the whole list has been said and never twice running.
std::string Game::turn_text(const Record& list, const std::string& key) const {
    const auto texts = turn_texts(list);
    if (texts.empty()) return "";
    const auto turns = static_cast<size_t>(std::max(0, s_.line_turns.get(key, 0)));
    return *texts[turns % texts.size()];
}

void Game::take_turn(const Record& list, const std::string& key) {
    const auto n = static_cast<int>(turn_texts(list).size());
    if (n == 0) return;
    const int turns = std::max(0, s_.line_turns.get(key, 0));
    // At the top of the range the count wraps to the same place in the list.
    s_.line_turns.set(key, turns < kCountMax ? turns + 1 : turns % n + 1);
}

namespace {
Record as_list(const Record& texts) {
    return texts.is_string() ? Record::array({texts}) : texts;
}
}  // namespace

std::string Game::rationed_text(const Record& texts, const std::string& key) const {
    const Record list = as_list(texts);
    const auto all = turn_texts(list);
    const auto said = static_cast<size_t>(std::max(0, s_.line_turns.get(key, 0)));
    return said < all.size() ? *all[said] : "";
}

void Game::take_rationed_turn(const Record& texts, const std::string& key) {
    if (rationed_text(texts, key).empty()) return;
    take_turn(as_list(texts), key);
}

std::string Game::answer_msg(const std::string& cid, const std::string& reply_follow) {
    if (!reply_follow.empty()) return reply_follow;
    // Before the evening her daytime list; without one, her night list stands in.
    const std::pair<const Record*, const char*> lists[] = {{&t_.follow_day, "follow_day_"},
                                                           {&t_.msg_follow, "goodnight_"}};
    for (size_t i = phase() < 2 ? 0 : 1; i < 2; ++i) {
        const Record& list = get_list(*lists[i].first, cid);
        const std::string key = lists[i].second + cid;
        std::string line = turn_text(list, key);
        if (line.empty()) continue;
        take_turn(list, key);
        save_game();
        return line;
    }
    return "她回了个晚安。";
}

void Game::set_pending_msg(const std::string& cid, const std::string& text) {
    s_.pending_msg = Record{{"cid", cid}, {"text", text}};
}

void Game::clear_pending_msg() {
    s_.pending_msg = Record::object();
}

}  // namespace dl
