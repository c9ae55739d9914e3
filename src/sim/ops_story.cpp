// Driver operations of gifts, dates, invitations, arcs, story beats, the contest,
// the confession, the endings and the achievements.
#include "sim/bind.h"

namespace dl::sim {
namespace {

Record date_pref_json() {
    Record out = Record::object();
    for (const auto& [id, place] : Game::DATE_PREF) out[id] = place;
    return out;
}

const OpRegistrar reg({
    {"DATE_COST", constant(Game::DATE_COST)},
    {"DATE_STAMINA", constant(Game::DATE_STAMINA)},
    {"DATE_PLACES", constant(Game::DATE_PLACES)},
    {"DATE_PLACE_CHOICES", constant(Game::DATE_PLACE_CHOICES)},
    {"DATE_PREF", [](Game&, const Args&) { return date_pref_json(); }},
    {"buy_gift", bind(&Game::buy_gift)},
    {"give_gift", bind(&Game::give_gift)},
    {"gift_gain", bind(&Game::gift_gain)},
    {"can_date", bind(&Game::can_date)},
    {"check_date", bind(&Game::check_date)},
    {"date_stamina_cost", bind(&Game::date_stamina_cost)},
    {"start_date", bind(&Game::start_date)},
    {"dated_today", bind(&Game::dated_today)},
    {"dated_yesterday", bind(&Game::dated_yesterday)},
    {"date_pref_index", bind(&Game::date_pref_index)},
    {"date_pref_title", bind(&Game::date_pref_title)},
    {"check_invite", bind(&Game::check_invite)},
    {"invite_data", bind(&Game::invite_data)},
    {"decline_invite", bind(&Game::decline_invite)},
    {"surprise_ready", bind(&Game::surprise_ready)},
    {"take_surprise", bind(&Game::take_surprise)},
    {"set_date_memory", bind(&Game::set_date_memory)},
    {"finish_surprise_date", bind(&Game::finish_surprise_date)},
    {"clear_after_date_msg", bind(&Game::clear_after_date_msg)},

    {"take_rin_arc_scene", bind(&Game::take_rin_arc_scene)},
    {"resolve_rin_arc_choice", bind(&Game::resolve_rin_arc_choice)},
    {"mark_rin_arc_scene_seen", bind(&Game::mark_rin_arc_scene_seen)},
    {"take_yu_arc_scene", bind(&Game::take_yu_arc_scene)},
    {"resolve_yu_arc_choice", bind(&Game::resolve_yu_arc_choice)},
    {"queue_yu_arc_message", bind(&Game::queue_yu_arc_message)},
    {"yu_address", bind(&Game::yu_address)},
    {"yu_chapter", bind(&Game::yu_chapter)},
    {"yu_ending_trace", bind(&Game::yu_ending_trace)},
    {"yu_ending_trace_card", bind(&Game::yu_ending_trace_card)},
    {"yu_ending_trace_memory", bind(&Game::yu_ending_trace_memory)},
    {"yu_arc_enabled", constant(Game::yu_arc_enabled)},
    {"rin_arc_enabled", constant(Game::rin_arc_enabled)},
    {"take_story_beat", bind(&Game::take_story_beat)},
    {"epilogue_for", bind(&Game::epilogue_for)},
    {"epilogue_title", bind(&Game::epilogue_title)},
    {"epilogue_tail", bind(&Game::epilogue_tail)},
    {"epilogue_state", bind(&Game::epilogue_state)},

    {"contest_work_unlocked", bind(&Game::contest_work_unlocked)},
    {"contest_work_badge", bind(&Game::contest_work_badge)},
    {"should_show_contest_tutorial", bind(&Game::should_show_contest_tutorial)},
    {"dismiss_contest_tutorial", bind(&Game::dismiss_contest_tutorial)},
    {"contest_work_ready", bind(&Game::contest_work_ready)},
    {"contest_work_cost", bind(&Game::contest_work_cost)},
    {"contest_can_revise_today", bind(&Game::contest_can_revise_today)},
    {"save_contest_work", bind(&Game::save_contest_work)},
    {"emergency_contest_work", bind(&Game::emergency_contest_work)},
    {"available_insights", bind(&Game::available_insights)},
    {"available_bonus_insights", bind(&Game::available_bonus_insights)},
    {"contest_insight_count", bind(&Game::contest_insight_count)},
    {"contest_insight_bonus", bind(&Game::contest_insight_bonus)},
    {"add_contest_bonus_insight", bind(&Game::add_contest_bonus_insight)},
    {"portfolio_stars", bind(&Game::portfolio_stars)},
    {"contest_stats", bind(&Game::contest_stats)},
    {"contest_work_score", bind(&Game::contest_work_score)},
    {"contest_result", bind(&Game::contest_result)},
    {"contest_prize_amount", bind(&Game::contest_prize_amount)},
    {"close_contest", bind(&Game::close_contest)},
    {"claim_contest_prize", bind(&Game::claim_contest_prize)},
    {"contest_judging", bind(&Game::contest_judging)},

    {"can_confess", bind(&Game::can_confess)},
    {"close_run", bind(&Game::close_run)},
    {"confession_candidates", bind(&Game::confession_candidates)},
    {"ending_for", bind(&Game::ending_for)},
    {"unlock_ach", bind(&Game::unlock_ach)},
    {"ach_title", bind(&Game::ach_title)},
    {"pick_confess_target", bind(&Game::pick_confess_target)},
    {"hold_confession", bind(&Game::hold_confession)},
    {"record_confession", bind(&Game::record_confession)},
});

}  // namespace
}  // namespace dl::sim
