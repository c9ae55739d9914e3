/*
 * Holds the one table that ties each key of the save to a member of RunState, with functions to
 * write it, read it and copy it between states. Small factories make the entries by kind of value,
 * so the range and type checks sit in one place per kind and the table only names keys, members
 * and limits. A reader repairs what it can and returns false when it counts something as lost;
 * loading gathers these answers and, for the player's own save, keeps the old text to be set aside
 * before the next write. A key missing from the file is never read, so its member stays as it was.
 */
#include "model/save_fields.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dl {

namespace {
// A number the game never writes (a day of 3e9, money of -2^63) is held to the
// field's range; the load then counts it as lost, so the file is kept aside.
bool in_range(const Record& x, double lo, double hi) {
    // The comparison is made on the raw value as a double, before any narrowing to int could hide
    // how far out it was.
    const double d = x.get<double>();
    return d >= lo && d <= hi;
}
}  // namespace

// Decides by value, not by how the number is spelled: 3 and 3.0 are whole, 3.5 is not, and a
// boolean is no number at all. Range is not checked here.
bool is_whole_number(const Record& x) {
    if (!x.is_number_float()) return x.is_number();
    const double d = x.get<double>();
    // The finite test is needed since infinity equals its own truncation.
    return std::isfinite(d) && d == std::trunc(d);
}

namespace {

// One body behind the three overloads below, so dictionaries of counts, flags and reals are
// written in the same form.
template <class V>
Record dict_json(const Dict<V>& d) {
    Record o = Record::object();
    for (const auto& [k, v] : d) append_new_key(o, k, Record(v));
    return o;
}
}  // namespace

Record dict_to_json(const Dict<int>& d) {
    return dict_json(d);
}
Record dict_to_json(const Dict<bool>& d) {
    return dict_json(d);
}
Record dict_to_json(const Dict<double>& d) {
    return dict_json(d);
}

// Replaces the whole dictionary, so callers check first that v is an object. With limits 0 and 3,
// {"a": 5, "b": "x"} leaves a = 3 without b and returns false.
bool dict_from_json(Dict<int>& d, const Record& v, int lo, int hi) {
    d.clear();
    bool all = true;
    for (const auto& [k, x] : v.items()) {
        if (x.is_number() || x.is_boolean()) {
            // A boolean is taken as 1 or 0 and then held to the same limits, but unlike an
            // outlying number it does not count as a loss.
            d.set(k, std::clamp(x.is_boolean() ? int(x.get<bool>()) : to_int(x, 0), lo, hi));
            all = (x.is_boolean() || in_range(x, lo, hi)) && all;
        } else {
            all = false;
        }
    }
    return all;
}
// Every entry is kept, with false for a value that cannot be read as a flag, so this overload
// never reports a loss.
bool dict_from_json(Dict<bool>& d, const Record& v) {
    d.clear();
    for (const auto& [k, x] : v.items()) d.set(k, to_bool(x, false));
    return true;
}
bool dict_from_json(Dict<double>& d, const Record& v, double lo, double hi) {
    d.clear();
    bool all = true;
    for (const auto& [k, x] : v.items()) {
        // Booleans are not accepted as reals here, unlike in the int version; such an entry is
        // dropped and reported.
        if (x.is_number()) {
            d.set(k, std::clamp(to_real(x, 1.0), lo, hi));
            all = in_range(x, lo, hi) && all;
        } else {
            all = false;
        }
    }
    return all;
}

// Limits both the number of entries and their size in the carried item lists. Only an entry left
// out sets dropped; a number merely pulled into range does not. Items that are not an object give
// an empty result, and dropped may be null.
Record capped_snapshot(const Record& items, bool* dropped) {
    bool lost = false;
    auto capped = [&](const Record& list, bool real) {
        Record out = Record::object();
        for (const auto& [id, n] : list.items()) {
            // The limit looks at entries already accepted, so skipped ones use up no room, and the
            // first ones in iteration order win once it is reached.
            if (!n.is_number() || out.size() >= static_cast<size_t>(kCarriedEntriesMax)) {
                lost = true;
                continue;
            }
            // Qualities stay real numbers between 0 and 2, so 2.7 becomes 2.0; the other lists
            // hold whole counts.
            if (real)
                append_new_key(out, id, std::clamp(to_real(n, 1.0), 0.0, 2.0));
            else
                append_new_key(out, id, std::clamp(to_int(n, 0), 0, kCarriedPerEntryMax));
        }
        return out;
    };
    Record out = Record::object();
    if (items.is_object()) {
        for (const auto& [key, v] : items.items()) {
            // The key alone selects the treatment: seeds is a single count, three keys hold lists
            // by id, and anything else is copied unchanged.
            const bool real = key == "item_quality";
            if (key == "seeds")
                out[key] = std::clamp(to_int(v, 0), 0, kCarriedPerEntryMax);
            else if (key == "gifts" || key == "fish_kinds" || real)
                out[key] = v.is_object() ? capped(v, real) : Record::object();
            else
                out[key] = v;
        }
    }
    if (dropped) *dropped = lost;
    return out;
}

namespace {

using F = SaveField;

// The member pointer is captured by value, so the returned function copies just that field between
// any two states and stays valid after this call.
template <class M>
std::function<void(RunState&, const RunState&)> copier(M RunState::*m) {
    return [m](RunState& to, const RunState& from) { to.*m = from.*m; };
}

// Ranges by kind of number; see state.h.
constexpr int kNoDay = -1;

F int_field(const char* key, int RunState::*m, int lo, int hi) {
    return {key,
            [m](const RunState& s) { return Record(s.*m); },
            [m, lo, hi](RunState& s, const Record& v) {
                // Text, null, a list or an object leaves the member at its present value and is
                // reported as lost.
                if (!v.is_number() && !v.is_boolean()) return false;
                int x = v.is_boolean() ? int(v.get<bool>()) : to_int(v, s.*m);
                s.*m = std::clamp(x, lo, hi);
                // A flag or a fraction is read as the game would count it, and
                // the file is kept aside as for a number out of range.
                return v.is_number() && is_whole_number(v) && in_range(v, lo, hi);
            },
            false,
            copier(m),
            true};
}
F count_field(const char* key, int RunState::*m) {
    return int_field(key, m, 0, kCountMax);
}
F day_mark_field(const char* key, int RunState::*m) {
    return int_field(key, m, kNoDay, kDayMax);
}

F real_field(const char* key, double RunState::*m, double lo, double hi) {
    return {key, [m](const RunState& s) { return Record(s.*m); },
            [m, lo, hi](RunState& s, const Record& v) {
                // Only numbers are taken; anything else keeps the present value. A volume of 1.5
                // is stored as 1.0 and returns false, since the check looks at the value as it
                // stood in the file.
                if (!v.is_number()) return false;
                s.*m = std::clamp(to_real(v, s.*m), lo, hi);
                return in_range(v, lo, hi);
            },
            false, copier(m)};
}

F bool_field(const char* key, bool RunState::*m) {
    return {key, [m](const RunState& s) { return Record(s.*m); },
            [m](RunState& s, const Record& v) {
                // A value that cannot be read as a flag keeps the present one, and the field never
                // counts as lost.
                s.*m = to_bool(v, s.*m);
                return true;
            },
            false, copier(m)};
}

F text_field(const char* key, std::string RunState::*m) {
    return {key, [m](const RunState& s) { return Record(s.*m); },
            [m](RunState& s, const Record& v) {
                // Any value is accepted and turned into text, which goes through sanitize_utf8
                // before it is stored.
                s.*m = sanitize_utf8(to_text(v));
                return true;
            },
            false, copier(m)};
}

F int_dict_field(const char* key, Dict<int> RunState::*m, int lo, int hi) {
    return {key, [m](const RunState& s) { return dict_to_json(s.*m); },
            [m, lo, hi](RunState& s, const Record& v) {
                // The object test must come first: on anything else the dictionary is left
                // untouched, while an object clears it and fills it anew, even if some entries are
                // then dropped.
                return v.is_object() && dict_from_json(s.*m, v, lo, hi);
            },
            false, copier(m)};
}
F count_dict_field(const char* key, Dict<int> RunState::*m) {
    return int_dict_field(key, m, 0, kCountMax);
}
F day_dict_field(const char* key, Dict<int> RunState::*m) {
    return int_dict_field(key, m, kNoDay, kDayMax);
}

F flag_dict_field(const char* key, Dict<bool> RunState::*m) {
    // The only loss reported here is a value that is not an object, as the bool reader accepts
    // every entry.
    return {key, [m](const RunState& s) { return dict_to_json(s.*m); },
            [m](RunState& s, const Record& v) { return v.is_object() && dict_from_json(s.*m, v); },
            false, copier(m)};
}

// Checks the outer type only. The contents are stored as they came, so code that reads such a
// record has to cope with missing or oddly typed members.
F obj_field(const char* key, Record RunState::*m) {
    return {key, [m](const RunState& s) { return s.*m; },
            [m](RunState& s, const Record& v) {
                if (!v.is_object()) return false;
                s.*m = v;
                return true;
            },
            false, copier(m)};
}

// The list counterpart of obj_field: entries are not looked at, so a list whose elements must have
// a given type needs its own reader, as pending has.
F list_field(const char* key, Record RunState::*m) {
    return {key, [m](const RunState& s) { return s.*m; },
            [m](RunState& s, const Record& v) {
                if (!v.is_array()) return false;
                s.*m = v;
                return true;
            },
            false, copier(m)};
}

// Items received: equipment true, other items a count; anything else is dropped.
F owned_field() {
    return {"owned", [](const RunState& s) { return s.owned; },
            [](RunState& s, const Record& v) {
                if (!v.is_object()) return false;
                bool all = true;
                Record out = Record::object();
                for (const auto& [id, x] : v.items()) {
                    // The type itself carries meaning, so true stays a boolean and is not turned
                    // into 1. For example {"a": true, "b": -2, "c": "x"} becomes a = true and b =
                    // 0, and returns false because c was dropped; raising b to 0 is not reported.
                    if (x.is_boolean())
                        append_new_key(out, id, x);
                    else if (x.is_number())
                        append_new_key(out, id, std::clamp(to_int(x, 0), 0, kCountMax));
                    else
                        all = false;
                }
                s.owned = std::move(out);
                return all;
            },
            false, copier(&RunState::owned)};
}

F snapshot_field() {
    return {"ng_plus_items", [](const RunState& s) { return s.ng_plus_items; },
            [](RunState& s, const Record& v) {
                if (!v.is_object()) return false;
                bool dropped = false;
                // The same limits as in capped_snapshot hold for a loaded snapshot, and only
                // dropped entries make the read count as incomplete.
                s.ng_plus_items = capped_snapshot(v, &dropped);
                return !dropped;
            },
            false, copier(&RunState::ng_plus_items)};
}

// Takes an entry by value and hands it back marked, so the mark can be wrapped around any factory
// call in the table. It is used for the two volumes, the interface scale and the achievements.
F kept(F f) {
    f.kept_by_new_game = true;
    return f;
}

// A missing key and a value of the wrong type both give an empty object, so an arc's members
// always have the type the code expects.
Record obj_or_empty(const Record& v, const char* key) {
    auto it = v.find(key);
    return it != v.end() && it->is_object() ? *it : Record::object();
}

F rin_arc_field() {
    return {"rin_arc",
            [](const RunState& s) {
                const auto& a = s.rin_arc;
                return Record{{"seen", a.seen},
                              {"flags", a.flags},
                              {"last_meet_day", a.last_meet_day},
                              {"chapter", a.chapter}};
            },
            [](RunState& s, const Record& v) {
                if (!v.is_object()) return false;
                // Filled from a fresh value and assigned as a whole, so a key missing from the
                // file gets its default and not what the state held before.
                RinArcState a;
                a.seen = obj_or_empty(v, "seen");
                a.flags = obj_or_empty(v, "flags");
                a.last_meet_day = std::clamp(get_int(v, "last_meet_day", -1), kNoDay, kDayMax);
                a.chapter = std::clamp(get_int(v, "chapter", 1), 1, 99);
                s.rin_arc = a;
                // Members are repaired without a report: a chapter of 120 becomes 99 and the read
                // still succeeds. Only a value that is not an object is refused.
                return true;
            },
            false, copier(&RunState::rin_arc)};
}

F yu_arc_field() {
    return {"yu_arc",
            [](const RunState& s) {
                const auto& a = s.yu_arc;
                return Record{{"seen", a.seen},
                              {"flags", a.flags},
                              {"messages_seen", a.messages_seen},
                              {"last_msg_day", a.last_msg_day},
                              {"last_meet_day", a.last_meet_day},
                              {"chapter", a.chapter}};
            },
            [](RunState& s, const Record& v) {
                if (!v.is_object()) return false;
                // Follows the same rule as the other arc, with one more record and a second day
                // mark; both day marks fall back to -1.
                YuArcState a;
                a.seen = obj_or_empty(v, "seen");
                a.flags = obj_or_empty(v, "flags");
                a.messages_seen = obj_or_empty(v, "messages_seen");
                a.last_msg_day = std::clamp(get_int(v, "last_msg_day", -1), kNoDay, kDayMax);
                a.last_meet_day = std::clamp(get_int(v, "last_meet_day", -1), kNoDay, kDayMax);
                a.chapter = std::clamp(get_int(v, "chapter", 1), 1, 99);
                s.yu_arc = a;
                return true;
            },
            false, copier(&RunState::yu_arc)};
}

// A pending list must hold records; anything else in it is dropped.
F pending_field() {
    return {"pending", [](const RunState& s) { return s.pending; },
            [](RunState& s, const Record& v) {
                if (!v.is_array()) return false;
                Record out = Record::array();
                for (const auto& x : v)
                    if (x.is_object()) out.push_back(x);
                // Comparing sizes tells whether anything was left out: a list of two records and a
                // number keeps the records and returns false. It has to be done before out is
                // moved from.
                const bool all = out.size() == v.size();
                s.pending = std::move(out);
                return all;
            },
            false, copier(&RunState::pending)};
}

// The keys are the file format. After a rename the value under the old key is no longer read and
// is not reported either, so older saves would quietly lose it. Loading also looks up day,
// music_choice and deadline_day by name.
std::vector<SaveField> build() {
    using S = RunState;
    // Limits are part of each entry, and a save outside them is both changed and reported: a
    // deadline_day of 20 loads as 30 and returns false. The key usually matches the member, but
    // stars fills stars_best.
    std::vector<SaveField> f = {
        int_field("money", &S::money, -kMoneyMax, kMoneyMax),
        int_field("day", &S::day, 1, kDayMax),
        int_field("stamina", &S::stamina, 0, 999),
        int_field("design_xp", &S::design_xp, 0, kXpMax),
        int_dict_field("stars", &S::stars_best, 0, 3),
        owned_field(),
        kept(real_field("music_vol", &S::music_vol, 0.0, 1.0)),
        kept(real_field("sfx_vol", &S::sfx_vol, 0.0, 1.0)),
        int_dict_field("affinity", &S::affinity, 0, 100),
        obj_field("affinity_seen", &S::affinity_seen),
        flag_dict_field("insights", &S::insights),
        flag_dict_field("meet_seen", &S::meet_seen),
        flag_dict_field("met_flags", &S::met_flags),
        count_dict_field("char_story_seen", &S::char_story_seen),
        count_dict_field("char_events_seen", &S::char_events_seen),
        obj_field("story_choices", &S::story_choices),
        count_field("fish", &S::fish),
        count_field("crops", &S::crops),
        count_dict_field("gifts", &S::gifts),
        flag_dict_field("done_orders", &S::done_orders),
        day_dict_field("dated_day", &S::dated_day),
        count_dict_field("date_count", &S::date_count),
        count_dict_field("gift_count", &S::gift_count),
        count_field("chat_count", &S::chat_count),
        int_field("music_choice", &S::music_choice, 0, 5),
        kept(int_field("ui_scale", &S::ui_scale, -1, 2)),
        kept(flag_dict_field("achievements", &S::achievements)),
        obj_field("pending_moment", &S::pending_moment),
        day_mark_field("repeat_done_day", &S::repeat_done_day),
        obj_field("scheduled_date", &S::scheduled_date),
        count_dict_field("unread", &S::unread),
        flag_dict_field("bond_seen", &S::bond_seen),
        flag_dict_field("after_seen", &S::after_seen),
        flag_dict_field("contest_checkin_seen", &S::contest_checkin_seen),
        flag_dict_field("story_seen", &S::story_seen),
        obj_field("opening_choices", &S::opening_choices),
        bool_field("opening_done", &S::opening_done),
        obj_field("memory", &S::memory),
        obj_field("last_style", &S::last_style),
        obj_field("date_memory", &S::date_memory),
        obj_field("pending_fragment", &S::pending_fragment),
        count_dict_field("moment_idx", &S::moment_idx),
        count_dict_field("line_turns", &S::line_turns),
        bool_field("guide_done", &S::guide_done),
        bool_field("tutorial_active", &S::tutorial_active),
        int_field("tutorial_step", &S::tutorial_step, 0, 6),
        bool_field("tutorial_exclusive_unlocked", &S::tutorial_exclusive_unlocked),
        bool_field("city_legend_seen", &S::city_legend_seen),
        day_dict_field("gift_day", &S::gift_day),
        count_field("orders_today", &S::orders_today),
        obj_field("after_date_msg", &S::after_date_msg),
        flag_dict_field("invites_done", &S::invites_done),
        text_field("confession", &S::confession),
        text_field("confess_target", &S::confess_target),
        bool_field("ending_seen", &S::ending_seen),
        count_field("idle_days", &S::idle_days),
        count_field("seeds", &S::seeds),
        list_field("plots", &S::plots),
        int_field("ap", &S::ap, 0, 2),
        list_field("met_today", &S::met_today),
        obj_field("story_step", &S::story_step),
        day_dict_field("chat_day", &S::chat_day),
        day_mark_field("chat_aff_day", &S::chat_aff_day),
        count_dict_field("chat_aff", &S::chat_aff),
        yu_arc_field(),
        rin_arc_field(),
        pending_field(),
        int_field("deadline_day", &S::deadline_day, 30, kDayMax),
        bool_field("broke_game", &S::broke_game),
        obj_field("pending_event", &S::pending_event),
        flag_dict_field("mid_done", &S::mid_done),
        text_field("contest_pick", &S::contest_pick),
        bool_field("contest_tutorial_seen", &S::contest_tutorial_seen),
        bool_field("ng_plus_ready", &S::ng_plus_ready),
        int_field("ng_plus_cash", &S::ng_plus_cash, 0, kMoneyMax),
        snapshot_field(),
        obj_field("contest_work", &S::contest_work),
        {"item_quality", [](const RunState& s) { return dict_to_json(s.item_quality); },
         [](RunState& s, const Record& v) {
             // Written out in place because this is the only dictionary of reals; qualities are
             // held between 0 and 2, as in the carried snapshot.
             return v.is_object() && dict_from_json(s.item_quality, v, 0.0, 2.0);
         },
         false, copier(&S::item_quality)},
        count_dict_field("fish_kinds", &S::fish_kinds),
        day_mark_field("used_day", &S::used_day),
        bool_field("used_bought", &S::used_bought),
        day_mark_field("work_day", &S::work_day),
        day_dict_field("part_time_days", &S::part_time_days),
        day_mark_field("food_day", &S::food_day),
        bool_field("contest_seen", &S::contest_seen),
        bool_field("contest_reward_claimed", &S::contest_reward_claimed),
        day_mark_field("ad_stamina_day", &S::ad_stamina_day),
        day_mark_field("ad_double_day", &S::ad_double_day),
        real_field("hint_pass_until", &S::hint_pass_until, 0.0, 1e12),
        day_mark_field("hint_offer_day", &S::hint_offer_day),
        day_mark_field("stall_done_day", &S::stall_done_day),
        // An order begun and not yet delivered, so a restart keeps its stamina.
        obj_field("current_order", &S::current_order),
        int_dict_field("date_level", &S::date_level, 0, 3),
    };
    return f;
}

}  // namespace

std::span<const SaveField> save_fields() {
    // Built on the first call and never changed afterwards, so the span and pointers to its
    // entries stay valid while the program runs.
    static const std::vector<SaveField> fields = build();
    return fields;
}

// A linear search by exact key. An unknown key gives null, which the caller must test before using
// the entry, as set_field does.
const SaveField* save_field(const std::string& key) {
    for (const auto& f : save_fields())
        if (f.key == key) return &f;
    return nullptr;
}

}  // namespace dl
