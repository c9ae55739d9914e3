// Character stories (four stages by affinity) and everyday events: which one
// is due, and what playing it records.
#include <algorithm>
#include <climits>

#include "model/game.h"

namespace dl {

namespace {

// Both caps are applied when a seen counter is read, so a stored value outside the range reads as
// 0 or as the cap. The stored value itself is not rewritten by the read.
constexpr int STORY_STAGES = 4;
constexpr int MAX_EVENTS = 3;
constexpr int ECHO_MIN_AFF = 4;  // the lowest answer of a stage gives 1 to 3

// Of the candidates the scan offers, the strictly highest affinity wins.
template <class Due>
Record best_due(const Game& g, Due due, const char* key) {
    // An empty best means nobody has been picked yet. The first due candidate is therefore taken
    // whatever her affinity, even 0 or below, where a bare comparison with best_aff would drop
    // her.
    std::string best;
    int best_value = 0, best_aff = 0;
    for (const auto& [cid, ch] : g.tables().characters.items()) {
        if (cid == "anon" || !g.is_met(cid)) continue;
        // A negative result means not due. Zero has to pass, because events are numbered from 0.
        const int v = due(cid);
        if (v < 0) continue;
        // The strict comparison keeps table order on a tie: affinities 40, 55, 55 pick the second
        // character.
        if (best.empty() || g.affinity_of(cid) > best_aff) {
            best = cid;
            best_value = v;
            best_aff = g.affinity_of(cid);
        }
    }
    if (best.empty()) return Record::object();
    return Record{{"cid", best}, {key, best_value}};
}

}  // namespace

int Game::character_story_progress(const std::string& cid) const {
    return std::clamp(s_.char_story_seen.get(cid, 0), 0, STORY_STAGES);
}

int Game::character_story_next_stage(const std::string& cid) const {
    if (cid.empty() || cid == "anon") return 0;
    if (get_obj(t_.character_stories, cid).empty()) return 0;
    const int aff = affinity_of(cid);
    // Target is the highest stage her affinity permits. Stage 4 also needs the day to be exactly
    // 29, so on day 28 an affinity of 100 still gives 3.
    int target = 0;
    if (aff >= 100 && s_.day == 29)
        target = 4;
    else if (aff >= 80)
        target = 3;
    else if (aff >= 60)
        target = 2;
    else if (aff >= 30)
        target = 1;
    const int progress = character_story_progress(cid);
    // Stages are handed out one at a time, never skipped. With affinity 85 and nothing seen,
    // target is 3 but the result is 1; 2 and 3 follow as each is marked seen. Once progress
    // reaches target the result is 0, meaning nothing is due.
    return target > progress ? progress + 1 : 0;
}

Record Game::pending_character_story() const {
    if (tutorial_on() || !s_.guide_done) return Record::object();
    return best_due(
        *this,
        [&](const std::string& cid) {
            // Stage 0 means nothing is due here, but best_due accepts 0 as a value, so it is
            // turned into -1.
            int stage = character_story_next_stage(cid);
            return stage > 0 ? stage : -1;
        },
        "stage");
}

const Record& Game::character_story_data(const std::string& cid, int stage) const {
    return get_obj(get_obj(t_.character_stories, cid), std::to_string(stage));
}

// An answer that promises something sets her arc's flags, so the scenes and
// endings after it keep the promise.
void Game::resolve_character_story_choice(const std::string& cid, int stage, int aff,
                                          const std::string& choice_text) {
    // An answer worth 0 or less changes no affinity; its text and flags are still recorded below.
    if (aff > 0) add_affinity(cid, aff);
    Record* flags = cid == "rin" ? &s_.rin_arc.flags : cid == "yu" ? &s_.yu_arc.flags : nullptr;
    // The option is found again by its caption, so choice_text must equal the table's "t" exactly.
    // Progress is not advanced here; that is left to mark_character_story_seen.
    if (flags && !choice_text.empty())
        for (const Record& o :
             get_list(get_obj(character_story_data(cid, stage), "choice"), "options"))
            if (o.is_object() && get_str(o, "t") == choice_text)
                for (const std::string& f : get_str_list(o, "flags_add")) (*flags)[f] = true;
    if (!cid.empty() && !choice_text.empty()) {
        if (!s_.story_choices.is_object()) s_.story_choices = Record::object();
        Record& mine = s_.story_choices[cid];
        if (!mine.is_object()) mine = Record::object();
        mine[std::to_string(stage)] = choice_text;
    }
    commit();
}

void Game::mark_character_story_seen(const std::string& cid, int stage) {
    if (cid.empty()) return;
    // Taking the maximum keeps a replay from undoing progress: marking stage 1 when 3 are seen
    // leaves 3.
    s_.char_story_seen.set(cid, std::max(character_story_progress(cid), stage));
    commit();
}

std::string Game::character_story_choice(const std::string& cid, int stage) const {
    return get_str(get_obj(s_.story_choices, cid), std::to_string(stage));
}

// The answer her scenes quote back: the warmest she was given, the later on a
// tie. A cold answer (below ECHO_MIN_AFF, or one her stage no longer offers)
// is never treasured; with none, nothing is quoted.
std::string Game::character_story_echo(const std::string& cid) const {
    std::string best;
    int best_aff = ECHO_MIN_AFF;
    for (int stage = 1; stage <= STORY_STAGES; ++stage) {
        const std::string choice = character_story_choice(cid, stage);
        if (choice.empty()) continue;
        const Record& options =
            get_list(get_obj(character_story_data(cid, stage), "choice"), "options");
        // Affinity is looked up in the table as it is now, since only the answer's text was
        // recorded. With recorded answers worth 3, 5, 4 and 5, the 3 misses the floor, stage 2
        // sets the bar at 5, stage 3 fails it and stage 4 replaces stage 2.
        for (const Record& o : options)
            if (o.is_object() && get_str(o, "t") == choice && get_int(o, "aff", 0) >= best_aff) {
                best = choice;
                best_aff = get_int(o, "aff", 0);
            }
    }
    return best;
}

bool Game::line_holds(const std::string& cid, const Record& line) const {
    if (!line.is_object()) return true;
    // Characters without an arc get empty flags, so a line that lists "if_flags" fails for them
    // while "if_none" passes.
    const Record& flags = cid == "rin"  ? s_.rin_arc.flags
                          : cid == "yu" ? s_.yu_arc.flags
                                        : empty_record();
    auto on = [&](const std::string& f) { return get_bool(flags, f, false); };
    for (const auto& f : get_str_list(line, "if_flags"))
        if (!on(f)) return false;
    for (const auto& f : get_str_list(line, "if_none"))
        if (on(f)) return false;
    // Every "if_flags" entry must be on and every "if_none" entry off, but a single match is
    // enough in "if_rank". The contest result is only asked for when ranks are listed, and a
    // result without a rank counts as "none", which a line may name.
    const auto ranks = get_str_list(line, "if_rank");
    if (!ranks.empty()) {
        const std::string rank = get_str(contest_result(), "rank", "none");
        if (std::find(ranks.begin(), ranks.end(), rank) == ranks.end()) return false;
    }
    return true;
}

std::string Game::arc_turn(const std::string& cid, const std::string& key) const {
    // The first entry that holds wins, so in the table narrow conditions must come before general
    // ones.
    for (const Record& e : get_list(get_obj(t_.arc_turns, cid), key))
        if (e.is_object() && line_holds(cid, e)) return get_str(e, "text");
    return "";
}

int Game::character_event_progress(const std::string& cid) const {
    // The count of events seen is also the index of the next one: after two, index 2 is next. At
    // MAX_EVENTS the lookup in character_event_data returns an empty record, which ends the
    // series.
    return std::clamp(s_.char_events_seen.get(cid, 0), 0, MAX_EVENTS);
}

const Record& Game::character_event_data(const std::string& cid, int index) const {
    const Record& list = get_list(t_.character_events, cid);
    if (index < 0 || index >= MAX_EVENTS || static_cast<size_t>(index) >= list.size())
        return empty_record();
    const Record& e = list[static_cast<size_t>(index)];
    return e.is_object() ? e : empty_record();
}

Record Game::pending_character_event() const {
    if (tutorial_on() || !s_.guide_done) return Record::object();
    // A story due for one character holds back the events of all of them, so the two are never
    // offered together.
    if (!pending_character_story().empty()) return Record::object();
    return best_due(
        *this,
        [&](const std::string& cid) {
            const int index = character_event_progress(cid);
            const Record& ev = character_event_data(cid, index);
            if (ev.empty() || s_.day < get_int(ev, "day_min", 1) ||
                affinity_of(cid) < get_int(ev, "aff_min", 0))
                return -1;
            return index;
        },
        "index");
}

void Game::resolve_character_event_choice(const std::string& cid, int /*index*/, int aff) {
    if (aff > 0) add_affinity(cid, aff);
    commit();
}

void Game::mark_character_event_seen(const std::string& cid, int index) {
    if (cid.empty()) return;
    // The index counts from 0 and progress is a count, hence the + 1. The test in front avoids
    // signed overflow, which is undefined behaviour.
    const int next = index >= INT_MAX ? INT_MAX : index + 1;
    s_.char_events_seen.set(cid, std::max(character_event_progress(cid), next));
    commit();
}

}  // namespace dl
