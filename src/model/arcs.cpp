// Character arcs (rin's runs; yu's is built and switched off), the day's story
// beats and the epilogues after the endings.
#include <charconv>

#include "model/game.h"

namespace dl {

namespace {

bool flag_set(const Record& flags, const std::string& name) {
    auto it = flags.find(name);
    return it != flags.end() && to_bool(*it, false);
}

bool all_set(const Record& flags, const Record& scene, const char* key) {
    for (const std::string& f : get_str_list(scene, key))
        if (!flag_set(flags, f)) return false;
    return true;
}

bool none_set(const Record& flags, const Record& scene, const char* key) {
    for (const std::string& f : get_str_list(scene, key))
        if (flag_set(flags, f)) return false;
    return true;
}

// The conditions every arc scene shares: days, her affinity, required and excluded flags.
bool scene_open(const Record& scene, int day, int aff, const Record& flags, int day_max_def) {
    return get_int(scene, "day_min", 1) <= day && day <= get_int(scene, "day_max", day_max_def) &&
           aff >= get_int(scene, "aff_min", 0) && all_set(flags, scene, "flags_all") &&
           none_set(flags, scene, "flags_none");
}

const Record& scene_by_id(const Record& arc, const std::string& id) {
    for (const auto& sc : get_list(arc, "scenes"))
        if (sc.is_object() && get_str(sc, "id") == id) return sc;
    return empty_record();
}

const Record& scene_options(const Record& scene) {
    return get_list(get_obj(scene, "choice"), "options");
}

Record offered(const Record& scene, const std::string& id) {
    Record copy = scene;
    copy["scene_id"] = id;
    return copy;
}

// A scene open on several days takes the days left from the game, in its lines,
// its prompt and its answers.
void fill_days_left(Record& scene, int left) {
    const std::string n = std::to_string(left);
    auto fill = [&](Record& rec, const char* key) {
        auto it = rec.find(key);
        if (it != rec.end() && it->is_string())
            *it = replace_all(it->get<std::string>(), "{left}", n);
    };
    if (auto it = scene.find("lines"); it != scene.end() && it->is_array())
        for (auto& line : *it)
            if (line.is_object()) fill(line, "text");
    if (auto it = scene.find("choice"); it != scene.end() && it->is_object()) {
        fill(*it, "prompt");
        if (auto o = it->find("options"); o != it->end() && o->is_array())
            for (auto& opt : *o)
                if (opt.is_object()) fill(opt, "t"), fill(opt, "reply");
    }
}

// The first scene of the list, in file order, that is open and not yet seen.
Record first_open_scene(const Record& arc, int day, int aff, const Record& flags,
                        const Record& seen, bool need_any) {
    for (const auto& sc : get_list(arc, "scenes")) {
        if (!sc.is_object()) continue;
        const std::string id = get_str(sc, "id");
        if (id.empty() || seen.contains(id) || !scene_open(sc, day, aff, flags, 30)) continue;
        if (need_any) {
            const auto any = get_str_list(sc, "flags_any");
            bool ok = any.empty();
            for (const auto& f : any) ok = ok || flag_set(flags, f);
            if (!ok) continue;
        }
        return offered(sc, id);
    }
    return Record::object();
}

}  // namespace

// ---- the rin arc ----

Record Game::take_rin_arc_scene() const {
    if (!rin_arc_enabled || tutorial_on() || !is_met("rin")) return Record::object();
    const RinArcState& arc = s_.rin_arc;
    if (arc.last_meet_day == s_.day) return Record::object();
    Record scene =
        first_open_scene(t_.rin_arc_data, s_.day, affinity_of("rin"), arc.flags, arc.seen, false);
    if (!scene.empty()) fill_days_left(scene, deadline_left());
    return scene;
}

void Game::resolve_rin_arc_choice(const std::string& scene_id, int option_index) {
    RinArcState& arc = s_.rin_arc;
    if (scene_id.empty() || arc.seen.contains(scene_id)) return;
    const Record& scene = scene_by_id(t_.rin_arc_data, scene_id);
    if (scene.empty()) return;
    const Record& options = scene_options(scene);
    if (option_index < 0 || option_index >= static_cast<int>(options.size())) return;
    const Record& opt = options[static_cast<size_t>(option_index)];

    add_affinity("rin", get_int(opt, "aff", 0));
    for (const std::string& f : get_str_list(opt, "flags_add")) arc.flags[f] = true;
    arc.seen[scene_id] = true;
    arc.last_meet_day = s_.day;
    commit();
}

bool Game::mark_rin_arc_scene_seen(const std::string& scene_id) {
    RinArcState& arc = s_.rin_arc;
    if (scene_id.empty() || arc.seen.contains(scene_id)) return false;
    const Record& scene = scene_by_id(t_.rin_arc_data, scene_id);
    // A scene with a real choice is recorded only by its answer.
    if (scene.empty() || scene_options(scene).size() >= 2) return false;
    arc.seen[scene_id] = true;
    arc.last_meet_day = s_.day;
    save_game();
    return true;
}

// ---- the yu arc (switched off: every operation is a no-op or gives its empty value) ----

Record Game::take_yu_arc_scene() {
    if (!yu_arc_enabled || tutorial_on() || !is_met("yu")) return Record::object();
    YuArcState& arc = s_.yu_arc;
    if (arc.last_meet_day == s_.day) return Record::object();
    const int aff = affinity_of("yu");
    Record sc = first_open_scene(t_.yu_arc_data, s_.day, aff, arc.flags, arc.seen, true);
    if (!sc.empty()) return sc;

    // Everyday scenes: those of the highest priority take turns by day.
    std::vector<const Record*> pool;
    int top = 0;
    for (const auto& a : get_list(t_.yu_arc_data, "ambient")) {
        if (!a.is_object() || !scene_open(a, s_.day, aff, arc.flags, 29)) continue;
        const int p = get_int(a, "priority", 0);
        if (pool.empty() || p > top) pool.clear(), top = p;
        if (p == top) pool.push_back(&a);
    }
    if (pool.empty()) return Record::object();
    const size_t pick =
        static_cast<size_t>(s_.day + static_cast<int>(arc.seen.size())) % pool.size();
    Record copy = offered(*pool[pick], get_str(*pool[pick], "id"));
    copy["ambient"] = true;
    arc.last_meet_day = s_.day;
    commit();
    return copy;
}

void Game::resolve_yu_arc_choice(const std::string& scene_id, int option_index) {
    if (!yu_arc_enabled) return;
    YuArcState& arc = s_.yu_arc;
    if (scene_id.empty() || arc.seen.contains(scene_id)) return;
    const Record& scene = scene_by_id(t_.yu_arc_data, scene_id);
    if (scene.empty()) return;
    const Record& options = scene_options(scene);
    if (option_index < 0 || option_index >= static_cast<int>(options.size())) return;
    const Record& opt = options[static_cast<size_t>(option_index)];

    add_affinity("yu", get_int(opt, "aff", 0));
    for (const std::string& f : get_str_list(opt, "flags_add")) arc.flags[f] = true;
    const std::string confession = get_str(opt, "confession");
    if (confession == "love" || confession == "silent") {
        s_.confession = confession;
        s_.confess_target = "yu";
    }
    arc.seen[scene_id] = true;
    arc.last_meet_day = s_.day;
    commit();
}

void Game::queue_yu_arc_message() {
    if (!yu_arc_enabled || tutorial_on() || !is_met("yu") || !s_.pending_msg.empty()) return;
    YuArcState& arc = s_.yu_arc;
    if (arc.last_msg_day == s_.day) return;
    for (const auto& m : get_list(t_.yu_arc_data, "messages")) {
        if (!m.is_object()) continue;
        const std::string id = get_str(m, "id");
        if (id.empty() || arc.messages_seen.contains(id)) continue;
        if (!scene_open(m, s_.day, 0, arc.flags, 30)) continue;
        s_.pending_msg = Record{{"cid", "yu"}, {"text", get_str(m, "text")}};
        arc.messages_seen[id] = true;
        arc.last_msg_day = s_.day;
        commit();
        return;
    }
}

std::string Game::yu_address() const {
    static const char* const names[][2] = {
        {"confessed_to_yu", "我喜欢的那个"},
        {"accepted_key", "拿钥匙的"},
        {"river_promise", "说多一个人的"},
        {"helped_rain", "接水的"},
        {"second_cup", "第二杯"},
        {"promised_return", "说下次还来的"},
        {"asked_her_name", "问我名字的"},
    };
    for (const auto& [flag, name] : names)
        if (flag_set(s_.yu_arc.flags, flag)) return name;
    return yu_chapter() == 1 ? "新搬来的" : "常客";
}

int Game::yu_chapter() const {
    if (s_.day >= 24) return 4;
    if (s_.day >= 16) return 3;
    if (s_.day >= 8) return 2;
    return 1;
}

namespace {
// The key of the yu ending that left a keepsake; "" while there is none.
std::string yu_trace_key(const Game& g) {
    if (!Game::yu_arc_enabled) return "";
    const RunState& s = g.state();
    if (!s.ending_seen || (s.confess_target != "yu" && s.yu_arc.seen.size() < 8)) return "";
    return get_str(g.ending_for(), "ach");
}
}  // namespace

std::string Game::yu_ending_trace() const {
    const std::string key = yu_trace_key(*this);
    return key.empty() ? "" : get_str(get_obj(t_.yu_arc_data, "ending_traces"), key);
}

Record Game::yu_ending_trace_card() const {
    const std::string key = yu_trace_key(*this);
    const Record& card =
        key.empty() ? empty_record() : get_obj(get_obj(t_.yu_arc_data, "ending_trace_cards"), key);
    return Record{{"title", get_str(card, "title", "她留下的东西")},
                  {"expr", get_str(card, "expr", "calm")}};
}

std::string Game::yu_ending_trace_memory() const {
    const std::string key = yu_trace_key(*this);
    return key.empty() ? "" : get_str(get_obj(t_.yu_arc_data, "ending_trace_memories"), key);
}

// ---- story beats ----

Record Game::take_story_beat() {
    const std::string* key = nullptr;
    int best = 0;
    for (const auto& el : t_.story_beats.items()) {
        const std::string& k = el.key();
        int d = 0;
        auto [end, ec] = std::from_chars(k.data(), k.data() + k.size(), d);
        if (ec != std::errc() || end != k.data() + k.size()) continue;
        if (d > s_.day || s_.story_seen.has(k)) continue;
        // A beat that names its day in words is told on that day or not at all.
        if (d < s_.day && get_bool(el.value(), "names_day", false)) continue;
        if (!key || d < best) key = &k, best = d;
    }
    if (!key) return Record::object();

    // Marked as taken before the card shows, so a restart never replays it.
    s_.story_seen.set(*key, true);
    save_game();
    const Record& beat = get_obj(t_.story_beats, *key);
    const std::string left = std::to_string(deadline_left());
    // A late beat is told as today's, so its card names no day gone by.
    return Record{{"day", s_.day},
                  {"title", replace_all(get_str(beat, "title"), "{left}", left)},
                  {"body", replace_all(get_str(beat, "body"), "{left}", left)}};
}

// ---- epilogues ----

// The lover's ending at full affinity is a different ending, and may have its own epilogue.
std::string Game::epilogue_for(const std::string& ach) const {
    std::string key = ach;
    const std::string cid = ach.starts_with("love_") ? ach.substr(5) : "";
    // With one candidate no target is picked: the love ending is hers all the same.
    if (!cid.empty() && s_.confession == "love" &&
        (s_.confess_target == cid || s_.confess_target.empty()) && affinity_of(cid) == 100 &&
        !get_str(t_.epilogue_data, ach + "_100").empty())
        key = ach + "_100";
    const std::string who = ach.starts_with("love_")     ? ach.substr(5)
                            : ach.starts_with("friend_") ? ach.substr(7)
                                                         : "";
    std::string text = who.empty() ? "" : arc_turn(who, key);
    if (text.empty()) text = get_str(t_.epilogue_data, key);
    return replace_all(text, "{address}", yu_address());
}

namespace {
bool yu_ending(const std::string& ach) {
    return Game::yu_arc_enabled && ach.starts_with("yu_");
}
}  // namespace

std::string Game::epilogue_title(const std::string& ach) const {
    return yu_ending(ach) ? get_str(get_obj(t_.yu_arc_data, "epilogue_titles"), ach) : "";
}

std::string Game::epilogue_tail(const std::string& ach) const {
    return yu_ending(ach) ? get_str(get_obj(t_.yu_arc_data, "epilogue_tails"), ach) : "";
}

// The state line belongs to a reply given in a yu ending; no reply is ever recorded.
std::string Game::epilogue_state(const std::string&) const {
    return "";
}

}  // namespace dl
