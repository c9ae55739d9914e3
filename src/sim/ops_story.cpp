// Driver operations of gifts, dates, invitations, arcs, story beats, the contest,
// the confession, the endings and the achievements.
#include "sim/driver.h"

namespace dl::sim {
namespace {

// Starts from an explicit array so that an empty list answers [] and not the null of a default
// Record. {"a", "b"} becomes ["a","b"], in the same order and with duplicates kept.
Record list_json(const std::vector<std::string>& v) {
    Record out = Record::array();
    for (const auto& s : v) out.push_back(s);
    return out;
}

// The five picks of a contest entry, in the editor's order.
template <class F>
Record contest_picks(Game& g, const Args& a, F op) {
    // The parentheses around g.*op are needed, because a call binds tighter than .* does. F is
    // deduced from the pointer, so one helper serves both the saved and the emergency entry.
    // Positions 0 to 2 are read as text, 3 and 4 as integers; picks of the same kind can be
    // swapped without a compile error. Each accessor takes its own index, so the unspecified order
    // in which C++ evaluates the arguments makes no difference.
    return Record((g.*op)(a.str(0), a.str(1), a.str(2), a.integer(3), a.integer(4)));
}

// Entries here are written out as lambdas instead of going through bind, so each one does its own
// unpacking and wrapping. Arguments are read by position with the accessor for their type, and
// plain values are wrapped in Record. Calls returned without a wrapper hand on what the method
// gives. Lists of strings go through list_json, and methods called only for their effect are
// followed by an empty Record. DATE_COST, DATE_STAMINA, the two arc switches and
// contest_prize_amount are reached through the class, so their lambdas leave the Game parameter
// unnamed.
const OpRegistrar reg({
    {"DATE_COST", [](Game&, const Args&) { return Record(Game::DATE_COST); }},
    {"DATE_STAMINA", [](Game&, const Args&) { return Record(Game::DATE_STAMINA); }},
    {"date_places", [](Game& g, const Args& a) { return g.date_places(a.str(0)); }},
    {"buy_gift", [](Game& g, const Args& a) { return Record(g.buy_gift(a.str(0))); }},
    {"give_gift", [](Game& g, const Args& a) { return g.give_gift(a.str(0), a.str(1)); }},
    {"gift_gain", [](Game& g, const Args& a) { return Record(g.gift_gain(a.str(0), a.str(1))); }},
    {"can_date", [](Game& g, const Args& a) { return Record(g.can_date(a.str(0))); }},
    {"start_date", [](Game& g, const Args& a) { return g.start_date(a.str(0)); }},
    {"dated_today", [](Game& g, const Args&) { return Record(g.dated_today()); }},
    {"dated_yesterday", [](Game& g, const Args& a) { return Record(g.dated_yesterday(a.str(0))); }},
    {"date_pref_index", [](Game& g, const Args& a) { return Record(g.date_pref_index(a.str(0))); }},
    {"date_pref_title", [](Game& g, const Args& a) { return Record(g.date_pref_title(a.str(0))); }},
    {"check_invite", [](Game& g, const Args&) { return g.check_invite(); }},
    {"invite_data", [](Game& g, const Args& a) { return g.invite_data(a.str(0)); }},
    {"decline_invite",
     [](Game& g, const Args& a) {
         // Called for its effect alone; the empty Record after it gives the request something to
         // answer with, as each input line gets one answer.
         g.decline_invite(a.str(0));
         return Record();
     }},
    {"surprise_ready", [](Game& g, const Args&) { return Record(g.surprise_ready()); }},
    {"take_surprise", [](Game& g, const Args&) { return g.take_surprise(); }},
    {"set_date_memory",
     [](Game& g, const Args& a) {
         // All three arguments are text, so the compiler can't notice a changed order; keep the
         // positions in step with the parameters of set_date_memory.
         g.set_date_memory(a.str(0), a.str(1), a.str(2));
         return Record();
     }},
    {"finish_surprise_date", [](Game& g, const Args&) { return Record(g.finish_surprise_date()); }},
    {"clear_after_date_msg",
     [](Game& g, const Args&) {
         // The null that follows says only that the call returned, not whether there was a message
         // to clear.
         g.clear_after_date_msg();
         return Record();
     }},

    {"take_rin_arc_scene", [](Game& g, const Args&) { return g.take_rin_arc_scene(); }},
    {"resolve_rin_arc_choice",
     [](Game& g, const Args& a) {
         // The choice is read as an integer, unlike the text before it, so a request has to send
         // it as a number in second place.
         g.resolve_rin_arc_choice(a.str(0), a.integer(1));
         return Record();
     }},
    {"mark_rin_arc_scene_seen",
     [](Game& g, const Args& a) { return Record(g.mark_rin_arc_scene_seen(a.str(0))); }},
    {"take_yu_arc_scene", [](Game& g, const Args&) { return g.take_yu_arc_scene(); }},
    {"resolve_yu_arc_choice",
     [](Game& g, const Args& a) {
         // Has the same argument shape as the Rin entry above but reaches a separate method; a
         // change to one arc's arguments does not carry over to the other.
         g.resolve_yu_arc_choice(a.str(0), a.integer(1));
         return Record();
     }},
    {"queue_yu_arc_message",
     [](Game& g, const Args&) {
         // Takes no arguments: whether and what to queue is left to Game, and the answer is null
         // either way.
         g.queue_yu_arc_message();
         return Record();
     }},
    {"yu_address", [](Game& g, const Args&) { return Record(g.yu_address()); }},
    {"yu_chapter", [](Game& g, const Args&) { return Record(g.yu_chapter()); }},
    {"yu_ending_trace", [](Game& g, const Args&) { return Record(g.yu_ending_trace()); }},
    {"yu_ending_trace_card", [](Game& g, const Args&) { return g.yu_ending_trace_card(); }},
    {"yu_ending_trace_memory",
     [](Game& g, const Args&) { return Record(g.yu_ending_trace_memory()); }},
    {"yu_arc_enabled", [](Game&, const Args&) { return Record(Game::yu_arc_enabled); }},
    {"rin_arc_enabled", [](Game&, const Args&) { return Record(Game::rin_arc_enabled); }},
    {"take_story_beat", [](Game& g, const Args&) { return g.take_story_beat(); }},
    {"epilogue_for", [](Game& g, const Args& a) { return Record(g.epilogue_for(a.str(0))); }},
    {"epilogue_title", [](Game& g, const Args& a) { return Record(g.epilogue_title(a.str(0))); }},
    {"epilogue_tail", [](Game& g, const Args& a) { return Record(g.epilogue_tail(a.str(0))); }},
    {"epilogue_state", [](Game& g, const Args& a) { return Record(g.epilogue_state(a.str(0))); }},

    {"contest_work_unlocked",
     [](Game& g, const Args&) { return Record(g.contest_work_unlocked()); }},
    {"contest_work_badge", [](Game& g, const Args&) { return Record(g.contest_work_badge()); }},
    {"should_show_contest_tutorial",
     [](Game& g, const Args&) { return Record(g.should_show_contest_tutorial()); }},
    {"dismiss_contest_tutorial",
     [](Game& g, const Args&) {
         // Answers null, so a caller that wants to see the effect has to ask
         // should_show_contest_tutorial afterwards.
         g.dismiss_contest_tutorial();
         return Record();
     }},
    {"contest_work_ready", [](Game& g, const Args&) { return Record(g.contest_work_ready()); }},
    {"contest_work_cost", [](Game& g, const Args&) { return Record(g.contest_work_cost()); }},
    {"contest_can_revise_today",
     [](Game& g, const Args&) { return Record(g.contest_can_revise_today()); }},
    {"save_contest_work",
     [](Game& g, const Args& a) { return contest_picks(g, a, &Game::save_contest_work); }},
    {"emergency_contest_work",
     [](Game& g, const Args& a) { return contest_picks(g, a, &Game::emergency_contest_work); }},
    {"available_insights", [](Game& g, const Args&) { return list_json(g.available_insights()); }},
    {"available_bonus_insights",
     [](Game& g, const Args&) { return list_json(g.available_bonus_insights()); }},
    {"contest_insight_count",
     [](Game& g, const Args&) { return Record(g.contest_insight_count()); }},
    {"contest_insight_bonus",
     [](Game& g, const Args&) { return Record(g.contest_insight_bonus()); }},
    {"add_contest_bonus_insight",
     [](Game& g, const Args& a) { return Record(g.add_contest_bonus_insight(a.str(0))); }},
    {"portfolio_stars", [](Game& g, const Args&) { return Record(g.portfolio_stars()); }},
    {"contest_stats", [](Game& g, const Args&) { return g.contest_stats(); }},
    {"contest_work_score", [](Game& g, const Args&) { return g.contest_work_score(); }},
    {"contest_result", [](Game& g, const Args&) { return g.contest_result(); }},
    {"contest_prize_amount",
     [](Game&, const Args& a) { return Record(Game::contest_prize_amount(a.str(0))); }},
    {"claim_contest_prize",
     [](Game& g, const Args& a) { return Record(g.claim_contest_prize(a.object(0))); }},
    {"contest_judging", [](Game& g, const Args&) { return g.contest_judging(); }},

    {"contest_score", [](Game& g, const Args&) { return Record(g.contest_score()); }},
    {"all_full", [](Game& g, const Args&) { return Record(g.all_full()); }},
    {"can_confess", [](Game& g, const Args&) { return Record(g.can_confess()); }},
    {"confession_candidates",
     [](Game& g, const Args&) { return list_json(g.confession_candidates()); }},
    {"ending_for", [](Game& g, const Args&) { return g.ending_for(); }},
    {"unlock_ach", [](Game& g, const Args& a) { return Record(g.unlock_ach(a.str(0))); }},
    {"ach_title", [](Game& g, const Args& a) { return Record(g.ach_title(a.str(0))); }},
    {"pick_confess_target",
     [](Game& g, const Args& a) { return Record(g.pick_confess_target(a.str(0))); }},
    {"record_confession",
     [](Game& g, const Args& a) { return Record(g.record_confession(a.str(0))); }},
});

}  // namespace
}  // namespace dl::sim
