/*
 * Fills the game's data tables from JSON files and holds their numbers to fixed ranges. load_all
 * walks a list that pairs each file with a Tables member, then reads orders.json by hand, makes
 * sure "anon" exists and ends with hold_numbers, which has to come after everything is in place. A
 * file or section of the wrong shape is skipped and its field keeps what it held, so one bad file
 * does not stop the rest. Fish are loaded apart by load_fish, which clamps its own rows.
 */
#include "model/tables.h"

#include <algorithm>
#include <cmath>

#include "model/port.h"
#include "model/state.h"

namespace dl {

namespace {

enum class Kind { Object, List };

// The pointer to member lets one loop write to any field of Tables. sub_kind is checked only when
// sub is set; for a whole file, top is the kind that counts.
struct TableFile {
    const char* file;
    Record Tables::*field;
    Kind top;
    const char* sub;  // value under this key of the top object, or nullptr for the whole
    Kind sub_kind;
};

// orders.json fills two fields and has its own transforms, so it is read apart.
const TableFile kFiles[] = {
    {"shop.json", &Tables::shop_items, Kind::Object, "items", Kind::List},
    {"locations.json", &Tables::locations, Kind::Object, "locations", Kind::List},
    {"gigs.json", &Tables::gig_templates, Kind::Object, "templates", Kind::List},
    {"achievements.json", &Tables::ach_items, Kind::Object, "items", Kind::List},
    {"part_times.json", &Tables::part_times, Kind::Object, "jobs", Kind::Object},
    {"contest_work.json", &Tables::contest_work_data, Kind::Object, nullptr, Kind::Object},
    {"gifts.json", &Tables::gift_data, Kind::List, nullptr, Kind::List},
    {"msg_reply_rules.json", &Tables::msg_reply_rules, Kind::List, nullptr, Kind::List},
    {"chat.json", &Tables::chats, Kind::Object, nullptr, Kind::Object},
    {"chat_again.json", &Tables::chat_again_data, Kind::Object, nullptr, Kind::Object},
    {"chat_more.json", &Tables::chat_more, Kind::Object, nullptr, Kind::Object},
    {"memory_lines.json", &Tables::memory_voice, Kind::Object, nullptr, Kind::Object},
    {"romance.json", &Tables::romance, Kind::Object, nullptr, Kind::Object},
    {"after.json", &Tables::after_data, Kind::Object, nullptr, Kind::Object},
    {"meet.json", &Tables::meet_lines, Kind::Object, nullptr, Kind::Object},
    {"meet_choices.json", &Tables::meet_choices, Kind::Object, nullptr, Kind::Object},
    {"order_more.json", &Tables::order_more, Kind::Object, nullptr, Kind::Object},
    {"order_late.json", &Tables::order_late, Kind::Object, nullptr, Kind::Object},
    {"order_msgs.json", &Tables::order_msgs, Kind::Object, nullptr, Kind::Object},
    {"result_lines.json", &Tables::result_lines, Kind::Object, nullptr, Kind::Object},
    {"reactions.json", &Tables::reaction_more, Kind::Object, nullptr, Kind::Object},
    {"lines.json", &Tables::line_data, Kind::Object, nullptr, Kind::Object},
    {"moments.json", &Tables::moments, Kind::Object, nullptr, Kind::Object},
    {"exclusive_after.json", &Tables::exclusive_after, Kind::Object, nullptr, Kind::Object},
    {"exclusive_after2.json", &Tables::exclusive_after2, Kind::Object, nullptr, Kind::Object},
    {"msg_types.json", &Tables::msg_types, Kind::Object, nullptr, Kind::Object},
    {"msg_kinds.json", &Tables::msg_kinds, Kind::Object, nullptr, Kind::Object},
    {"msg_replies.json", &Tables::msg_replies, Kind::Object, nullptr, Kind::Object},
    {"msg_follow.json", &Tables::msg_follow, Kind::Object, nullptr, Kind::Object},
    {"follow_day.json", &Tables::follow_day, Kind::Object, nullptr, Kind::Object},
    {"contest_checkins.json", &Tables::contest_checkin_data, Kind::Object, nullptr, Kind::Object},
    {"bonds.json", &Tables::bond_data, Kind::Object, nullptr, Kind::Object},
    {"dates.json", &Tables::date_data, Kind::Object, nullptr, Kind::Object},
    {"dates2.json", &Tables::date2_data, Kind::Object, nullptr, Kind::Object},
    {"dates3.json", &Tables::date3_data, Kind::Object, nullptr, Kind::Object},
    {"surprise.json", &Tables::surprise_data, Kind::Object, nullptr, Kind::Object},
    {"proactive_invites.json", &Tables::proactive_invite_data, Kind::Object, nullptr, Kind::Object},
    {"dates_after.json", &Tables::dates_after, Kind::Object, nullptr, Kind::Object},
    {"dates_after_options.json", &Tables::dates_after_options, Kind::Object, nullptr, Kind::Object},
    {"dates_chain.json", &Tables::dates_chain, Kind::Object, nullptr, Kind::Object},
    {"date_places.json", &Tables::date_places, Kind::Object, nullptr, Kind::Object},
    {"favorites.json", &Tables::favorites, Kind::Object, nullptr, Kind::Object},
    {"character_stories.json", &Tables::character_stories, Kind::Object, nullptr, Kind::Object},
    {"character_events.json", &Tables::character_events, Kind::Object, nullptr, Kind::Object},
    {"story_beats.json", &Tables::story_beats, Kind::Object, nullptr, Kind::Object},
    {"arcs/rin.json", &Tables::rin_arc_data, Kind::Object, nullptr, Kind::Object},
    {"arcs/yu.json", &Tables::yu_arc_data, Kind::Object, nullptr, Kind::Object},
    {"epilogues.json", &Tables::epilogue_data, Kind::Object, nullptr, Kind::Object},
    {"endings.json", &Tables::ending_data, Kind::Object, nullptr, Kind::Object},
    {"confess.json", &Tables::confess_lines, Kind::Object, nullptr, Kind::Object},
    {"confess_scene.json", &Tables::confess_scene, Kind::Object, nullptr, Kind::Object},
    {"confess_after.json", &Tables::confess_after, Kind::Object, nullptr, Kind::Object},
    {"arc_turns.json", &Tables::arc_turns, Kind::Object, nullptr, Kind::Object},
    {"expressions.json", &Tables::expressions, Kind::Object, nullptr, Kind::Object},
    {"expr_lines.json", &Tables::expr_lines, Kind::Object, nullptr, Kind::Object},
    {"idle.json", &Tables::idle_lines, Kind::Object, nullptr, Kind::Object},
    {"gameover.json", &Tables::gameover, Kind::Object, nullptr, Kind::Object},
    {"levels.json", &Tables::level_xp, Kind::Object, "xp", Kind::List},
    {"tiers.json", &Tables::tier_names, Kind::Object, "names", Kind::List},
    {"meet_days.json", &Tables::meet_days, Kind::Object, nullptr, Kind::Object},
    {"char_places.json", &Tables::char_places, Kind::Object, nullptr, Kind::Object},
};

bool is_kind(const Record& v, Kind k) {
    return k == Kind::Object ? v.is_object() : v.is_array();
}

Record read_json(Port& port, const std::string& path) {
    // Unreadable text gives a null Record, which is neither object nor array, so it fails is_kind
    // and the caller's shape test covers a missing file too.
    auto text = port.read_text(path);
    return text ? parse_json(*text) : Record();
}

Record online_client() {
    return Record{{"name", "线上客户"},       {"role", "没见过面"},       {"tag", "改完就打款"},
                  {"accent", "B08968"},       {"praise", "行，打款了。"}, {"neutral", "嗯，凑合。"},
                  {"sad", "这版不行，重做。"}};
}

}  // namespace

void Tables::load_all(Port& port, const std::string& data_dir) {
    for (const auto& f : kFiles) {
        Record v = read_json(port, data_dir + "/" + f.file);
        if (!is_kind(v, f.top)) continue;
        if (f.sub) {
            auto it = v.find(f.sub);
            // Only the inner value is kept: from shop.json the list under "items" reaches
            // shop_items, not the object around it. Moving it out is fine because v belongs to
            // this pass of the loop alone.
            if (it != v.end() && is_kind(*it, f.sub_kind)) this->*f.field = std::move(*it);
        } else {
            this->*f.field = std::move(v);
        }
    }

    // Gifts: by affinity, then price; the stable sort keeps file order on ties.
    if (gift_data.is_array()) {
        // Affinity and price pairs (5, 300), (3, 900), (5, 100) come out as (3, 900), (5, 100),
        // (5, 300). A missing number sorts as 0.
        std::stable_sort(gift_data.begin(), gift_data.end(), [](const Record& a, const Record& b) {
            int aa = get_int(a, "aff", 0), ba = get_int(b, "aff", 0);
            if (aa != ba) return aa < ba;
            return get_int(a, "price", 0) < get_int(b, "price", 0);
        });
    }

    Record o = read_json(port, data_dir + "/orders.json");
    if (o.is_object()) {
        // The two sections are taken independently, so a malformed "orders" does not cost the
        // characters, nor the other way round.
        auto c = o.find("characters");
        if (c != o.end() && c->is_object()) characters = std::move(*c);
        auto l = o.find("orders");
        if (l != o.end() && l->is_array()) {
            // A missing pay counts as 600 and is stored as 150, while 602 gives 150.5 and is
            // stored as 151. The scaling stays inside this branch so that it touches only a list
            // just read; run on orders kept from an earlier load, it would quarter them again.
            orders = std::move(*l);
            // Written pay is a quarter of what the file says, halves away from zero.
            for (auto& ord : orders)
                if (ord.is_object())
                    ord["pay"] = round_half_away(get_real(ord, "pay", 600.0) * 0.25);
        }
    } else {
        port.log_error("orders.json 解析失败");
    }
    // This has to follow the reading of "characters", which replaces the whole table and would
    // discard an entry added earlier. An "anon" supplied by the file is kept.
    if (!characters.contains("anon")) characters["anon"] = online_client();
    // Runs after the pay has been scaled, so the money limit applies to the amount the game uses
    // and not to the figure in the file.
    hold_numbers();
}

namespace {

// Clamps a number under key into lo..hi; a missing key or another kind stays.
void hold(Record& rec, const char* key, double lo, double hi) {
    if (!rec.is_object()) return;
    auto it = rec.find(key);
    // The key is not created when absent, so the defaults that readers pass to get_int and its kin
    // still apply.
    if (it == rec.end() || !it->is_number()) return;
    // Floats and integers are clamped apart so that each keeps its JSON type.
    if (it->is_number_float()) {
        // NaN has to be caught by the finite test, since its comparisons are all false and
        // std::clamp would hand it back unchanged. Any non-finite value becomes 0, which lies
        // within every range passed in this file.
        const double d = it->get<double>();
        *it = std::isfinite(d) ? std::clamp(d, lo, hi) : 0.0;
    } else {
        *it = std::clamp(to_int64(*it, 0), static_cast<int64_t>(lo), static_cast<int64_t>(hi));
    }
}

}  // namespace

// Every number the rules add to money, stamina or affinity is held to a range a
// real table never leaves, so a damaged table cannot push a sum out of int.
void Tables::hold_numbers() {
    const double money = kMoneyMax;
    for (auto& item : shop_items) {
        hold(item, "price", 0, money);
        // Checking for the key first matters because indexing a non-const record with a missing
        // key would insert it, giving each item without an effect an empty one.
        if (item.is_object() && item.contains("effect"))
            hold(item["effect"], "value", -kEffectMax, kEffectMax);
    }
    for (auto& gift : gift_data) {
        hold(gift, "price", 0, money);
        hold(gift, "aff", -100, 100);
    }
    for (auto& ord : orders) {
        hold(ord, "pay", 0, money);
        hold(ord, "level", 0, 99);
        // An order's affinity requirement may go up to 1000, unlike the affinity gains in this
        // function, which stop at 100 either way.
        hold(ord, "aff_req", -100, 1000);
    }
    if (part_times.is_object())
        for (auto& [place, job] : part_times.items()) {
            hold(job, "pay", 0, money);
            hold(job, "cost", 0, 999);
            hold(job, "event_chance", 0, 100);
            if (job.is_object() && job.contains("events") && job["events"].is_array())
                for (auto& ev : job["events"]) {
                    // Events may take money or affinity as well as give it, so these two ranges
                    // run equally far below zero, whereas a job's own pay and cost start at 0.
                    hold(ev, "bonus", -money, money);
                    hold(ev, "aff", -100, 100);
                }
        }
    // Each level is checked before it is entered, so a chat without a proper "topics" list is
    // passed over and the others are still held.
    if (chats.is_object())
        for (auto& [cid, chat] : chats.items())
            if (chat.is_object() && chat.contains("topics") && chat["topics"].is_array())
                for (auto& topic : chat["topics"]) hold(topic, "aff", -100, 100);
    // Entries are changed in place and none is removed, so each keeps its position in the list.
    // The fallback given to to_int is the cap, which puts an unusable number at the top of the
    // range rather than at 0.
    for (auto& xp : level_xp)
        if (xp.is_number()) xp = std::clamp(to_int(xp, kXpMax), 0, kXpMax);
    // Days start at 1, so 0 or -3 becomes 1. Values that are not numbers are left as they are.
    for (auto& [cid, day] : meet_days.items())
        if (day.is_number()) day = std::clamp(to_int(day, 1), 1, kDayMax);
}

void Tables::load_fish(Port& port, const std::string& data_dir) {
    // Once there are fish, later calls return at once. If the read fails the list stays empty, so
    // the next call tries the file again.
    if (!fish_data.empty()) return;
    Record v = read_json(port, data_dir + "/fish.json");
    if (v.is_object()) {
        auto it = v.find("fish");
        if (it != v.end() && it->is_array()) fish_data = std::move(*it);
    }
    // The clamping is done here because hold_numbers does not visit fish_data. A negative value or
    // weight is raised to 0.
    for (auto& f : fish_data) {
        hold(f, "value", 0, kMoneyMax);
        hold(f, "weight", 0, kCountMax);
    }
}

}  // namespace dl
