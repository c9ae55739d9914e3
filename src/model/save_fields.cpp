#include "model/save_fields.h"

#include <algorithm>
#include <vector>

namespace dl {

Record dict_to_json(const Dict<int>& d) {
    Record o = Record::object();
    for (const auto& [k, v] : d) o[k] = v;
    return o;
}
Record dict_to_json(const Dict<bool>& d) {
    Record o = Record::object();
    for (const auto& [k, v] : d) o[k] = v;
    return o;
}
Record dict_to_json(const Dict<double>& d) {
    Record o = Record::object();
    for (const auto& [k, v] : d) o[k] = v;
    return o;
}

// Entries of the wrong kind are dropped; numbers are cut toward zero.
void dict_from_json(Dict<int>& d, const Record& v) {
    d.clear();
    for (const auto& [k, x] : v.items())
        if (x.is_number() || x.is_boolean())
            d.set(k, x.is_boolean() ? int(x.get<bool>()) : to_int(x, 0));
}
void dict_from_json(Dict<bool>& d, const Record& v) {
    d.clear();
    for (const auto& [k, x] : v.items()) d.set(k, to_bool(x, false));
}
void dict_from_json(Dict<double>& d, const Record& v) {
    d.clear();
    for (const auto& [k, x] : v.items())
        if (x.is_number()) d.set(k, to_real(x, 1.0));
}

namespace {

using F = SaveField;

template <class M>
std::function<void(RunState&, const RunState&)> copier(M RunState::*m) {
    return [m](RunState& to, const RunState& from) { to.*m = from.*m; };
}

F int_field(const char* key, int RunState::*m, int lo = INT32_MIN, int hi = INT32_MAX) {
    return {key, [m](const RunState& s) { return Record(s.*m); },
            [m, lo, hi](RunState& s, const Record& v) {
                if (v.is_number() || v.is_boolean()) {
                    int x = v.is_boolean() ? int(v.get<bool>()) : to_int(v, s.*m);
                    s.*m = std::clamp(x, lo, hi);
                }
            },
            false, copier(m)};
}

F real_field(const char* key, double RunState::*m, double lo, double hi) {
    return {key, [m](const RunState& s) { return Record(s.*m); },
            [m, lo, hi](RunState& s, const Record& v) {
                if (v.is_number()) s.*m = std::clamp(to_real(v, s.*m), lo, hi);
            },
            false, copier(m)};
}

F bool_field(const char* key, bool RunState::*m) {
    return {key, [m](const RunState& s) { return Record(s.*m); },
            [m](RunState& s, const Record& v) { s.*m = to_bool(v, s.*m); }, false, copier(m)};
}

F text_field(const char* key, std::string RunState::*m) {
    return {key, [m](const RunState& s) { return Record(s.*m); },
            [m](RunState& s, const Record& v) { s.*m = sanitize_utf8(to_text(v)); }, false,
            copier(m)};
}

template <class V>
F dict_field(const char* key, Dict<V> RunState::*m) {
    return {key, [m](const RunState& s) { return dict_to_json(s.*m); },
            [m](RunState& s, const Record& v) {
                if (v.is_object()) dict_from_json(s.*m, v);
            },
            false, copier(m)};
}

F obj_field(const char* key, Record RunState::*m) {
    return {key, [m](const RunState& s) { return s.*m; },
            [m](RunState& s, const Record& v) {
                if (v.is_object()) s.*m = v;
            },
            false, copier(m)};
}

F list_field(const char* key, Record RunState::*m) {
    return {key, [m](const RunState& s) { return s.*m; },
            [m](RunState& s, const Record& v) {
                if (v.is_array()) s.*m = v;
            },
            false, copier(m)};
}

F kept(F f) {
    f.kept_by_new_game = true;
    return f;
}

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
                if (!v.is_object()) return;
                RinArcState a;
                a.seen = obj_or_empty(v, "seen");
                a.flags = obj_or_empty(v, "flags");
                a.last_meet_day = get_int(v, "last_meet_day", -1);
                a.chapter = get_int(v, "chapter", 1);
                s.rin_arc = a;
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
                if (!v.is_object()) return;
                YuArcState a;
                a.seen = obj_or_empty(v, "seen");
                a.flags = obj_or_empty(v, "flags");
                a.messages_seen = obj_or_empty(v, "messages_seen");
                a.last_msg_day = get_int(v, "last_msg_day", -1);
                a.last_meet_day = get_int(v, "last_meet_day", -1);
                a.chapter = get_int(v, "chapter", 1);
                s.yu_arc = a;
            },
            false, copier(&RunState::yu_arc)};
}

// A pending list must hold records; anything else in it is dropped.
F pending_field() {
    return {"pending", [](const RunState& s) { return s.pending; },
            [](RunState& s, const Record& v) {
                if (!v.is_array()) return;
                Record out = Record::array();
                for (const auto& x : v)
                    if (x.is_object()) out.push_back(x);
                s.pending = out;
            },
            false, copier(&RunState::pending)};
}

std::vector<SaveField> build() {
    using S = RunState;
    std::vector<SaveField> f = {
        int_field("money", &S::money),
        int_field("day", &S::day, 1),
        int_field("stamina", &S::stamina, 0, 999),
        int_field("design_xp", &S::design_xp, 0),
        dict_field("stars", &S::stars_best),
        obj_field("owned", &S::owned),
        kept(real_field("music_vol", &S::music_vol, 0.0, 1.0)),
        kept(real_field("sfx_vol", &S::sfx_vol, 0.0, 1.0)),
        dict_field("affinity", &S::affinity),
        obj_field("affinity_seen", &S::affinity_seen),
        dict_field("insights", &S::insights),
        dict_field("meet_seen", &S::meet_seen),
        dict_field("met_flags", &S::met_flags),
        dict_field("char_story_seen", &S::char_story_seen),
        dict_field("char_events_seen", &S::char_events_seen),
        obj_field("story_choices", &S::story_choices),
        int_field("fish", &S::fish),
        int_field("crops", &S::crops),
        dict_field("gifts", &S::gifts),
        dict_field("done_orders", &S::done_orders),
        dict_field("dated_day", &S::dated_day),
        dict_field("date_count", &S::date_count),
        dict_field("gift_count", &S::gift_count),
        int_field("chat_count", &S::chat_count),
        int_field("music_choice", &S::music_choice, 0, 5),
        kept(int_field("ui_scale", &S::ui_scale, -1, 2)),
        kept(dict_field("achievements", &S::achievements)),
        obj_field("pending_moment", &S::pending_moment),
        int_field("repeat_done_day", &S::repeat_done_day),
        obj_field("scheduled_date", &S::scheduled_date),
        dict_field("unread", &S::unread),
        dict_field("bond_seen", &S::bond_seen),
        dict_field("contest_checkin_seen", &S::contest_checkin_seen),
        dict_field("story_seen", &S::story_seen),
        obj_field("opening_choices", &S::opening_choices),
        bool_field("opening_done", &S::opening_done),
        obj_field("memory", &S::memory),
        obj_field("last_style", &S::last_style),
        obj_field("date_memory", &S::date_memory),
        obj_field("pending_fragment", &S::pending_fragment),
        dict_field("moment_idx", &S::moment_idx),
        bool_field("guide_done", &S::guide_done),
        bool_field("tutorial_active", &S::tutorial_active),
        int_field("tutorial_step", &S::tutorial_step, 0, 6),
        bool_field("tutorial_exclusive_unlocked", &S::tutorial_exclusive_unlocked),
        bool_field("city_legend_seen", &S::city_legend_seen),
        dict_field("gift_day", &S::gift_day),
        int_field("orders_today", &S::orders_today),
        obj_field("after_date_msg", &S::after_date_msg),
        dict_field("invites_done", &S::invites_done),
        text_field("confession", &S::confession),
        text_field("confess_target", &S::confess_target),
        bool_field("ending_seen", &S::ending_seen),
        int_field("idle_days", &S::idle_days),
        int_field("seeds", &S::seeds),
        list_field("plots", &S::plots),
        int_field("ap", &S::ap, 0, 2),
        list_field("met_today", &S::met_today),
        obj_field("story_step", &S::story_step),
        dict_field("chat_day", &S::chat_day),
        int_field("chat_aff_day", &S::chat_aff_day),
        dict_field("chat_aff", &S::chat_aff),
        yu_arc_field(),
        rin_arc_field(),
        pending_field(),
        int_field("deadline_day", &S::deadline_day, 30),
        bool_field("broke_game", &S::broke_game),
        obj_field("pending_event", &S::pending_event),
        dict_field("mid_done", &S::mid_done),
        text_field("contest_pick", &S::contest_pick),
        bool_field("contest_tutorial_seen", &S::contest_tutorial_seen),
        bool_field("ng_plus_ready", &S::ng_plus_ready),
        int_field("ng_plus_cash", &S::ng_plus_cash, 0),
        obj_field("ng_plus_items", &S::ng_plus_items),
        obj_field("contest_work", &S::contest_work),
        dict_field("item_quality", &S::item_quality),
        dict_field("fish_kinds", &S::fish_kinds),
        int_field("used_day", &S::used_day),
        bool_field("used_bought", &S::used_bought),
        int_field("work_day", &S::work_day),
        dict_field("part_time_days", &S::part_time_days),
        int_field("food_day", &S::food_day),
        bool_field("contest_seen", &S::contest_seen),
        bool_field("contest_reward_claimed", &S::contest_reward_claimed),
        int_field("ad_stamina_day", &S::ad_stamina_day),
        int_field("ad_double_day", &S::ad_double_day),
        real_field("hint_pass_until", &S::hint_pass_until, 0.0, 1e12),
        int_field("hint_offer_day", &S::hint_offer_day),
        int_field("stall_done_day", &S::stall_done_day),
    };
    return f;
}

}  // namespace

std::span<const SaveField> save_fields() {
    static const std::vector<SaveField> fields = build();
    return fields;
}

const SaveField* save_field(const std::string& key) {
    for (const auto& f : save_fields())
        if (f.key == key) return &f;
    return nullptr;
}

}  // namespace dl
