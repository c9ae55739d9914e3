// Driver operations of orders, design evaluation and the day cycle.
#include "sim/bind.h"

namespace dl::sim {
namespace {

// The keys repeat the Game method names to the letter, the leading underscore of _effect_total
// included. After a rename the compiler catches a stale pointer but not a stale string, and
// callers send the string. A method can be passed as plain &Game::name only while that name has no
// overloads; a second one leaves bind nothing definite to deduce from, and the entry then needs a
// cast or a lambda. finish_order is the one lambda here, because its answer is the record passed
// in and not a return value.
const OpRegistrar reg({
    {"pool_today", bind(&Game::pool_today)},
    {"in_pool", bind(&Game::in_pool)},
    {"has_order_today", bind(&Game::has_order_today)},
    {"no_commission_line", bind(&Game::no_commission_line)},
    {"gigs_today", bind(&Game::gigs_today)},
    {"order_line", bind(&Game::order_line)},
    {"stamina_cost", bind(&Game::stamina_cost)},
    {"can_take", bind(&Game::can_take)},
    {"order_mod_text", bind(&Game::order_mod_text)},
    {"order_mod_color", bind(&Game::order_mod_color)},
    {"order_level", bind(&Game::order_level)},
    {"order_locked", bind(&Game::order_locked)},
    {"begin_order", bind(&Game::begin_order)},
    {"check_begin_order", bind(&Game::check_begin_order)},
    {"abort_order", bind(&Game::abort_order)},
    {"take_hint_stamina", bind(&Game::take_hint_stamina)},
    {"finish_order",
     [](Game& g, const Args& a) {
         // Answers the completed result, as the router hands it on.
         Record result = a.object(1);
         // The result sits in a named local so that it is still at hand after the call. Argument 0
         // is the order and argument 1 the result; both are objects, so swapping them would still
         // compile.
         g.finish_order(a.object(0), result);
         // Must follow the call: returned earlier, it would be just the record the request sent
         // in.
         return result;
     }},
    {"design_level", bind(&Game::design_level)},
    {"xp_gain", bind(&Game::xp_gain)},
    {"add_xp", bind(&Game::add_xp)},
    {"client_stats", bind(&Game::client_stats)},
    {"reputation", bind(&Game::reputation)},

    {"tone_name", bind(&Game::tone_name)},
    {"design_targets", bind(&Game::design_targets)},
    {"wrong_tone", bind(&Game::wrong_tone)},
    {"client_focus", bind(&Game::client_focus)},
    {"focus_label", bind(&Game::focus_label)},
    {"evaluate_design", bind(&Game::evaluate_design)},
    {"design_reaction", bind(&Game::design_reaction)},
    {"result_second", bind(&Game::result_second)},
    {"pay_bonus", bind(&Game::pay_bonus)},
    {"text_hash", bind(&Game::text_hash)},

    {"_effect_total", bind(&Game::_effect_total)},
    {"action_cost", bind(&Game::action_cost)},
    {"end_day", bind(&Game::end_day)},
    {"next_day_stamina", bind(&Game::next_day_stamina)},
    {"deadline_day", bind(&Game::deadline_day)},
    {"past_deadline", bind(&Game::past_deadline)},
    {"deadline_left", bind(&Game::deadline_left)},
    {"shown_day", bind(&Game::shown_day)},
    {"deadline_text", bind(&Game::deadline_text)},
    {"deadline_days_text", bind(&Game::deadline_days_text)},
    {"milestone_note", bind(&Game::milestone_note)},
    {"maybe_mid_event", bind(&Game::maybe_mid_event)},
    {"apply_event_choice", bind(&Game::apply_event_choice)},
    {"hint_free_active", bind(&Game::hint_free_active)},
    {"can_watch_stamina_ad", bind(&Game::can_watch_stamina_ad)},
    {"can_watch_double_ad", bind(&Game::can_watch_double_ad)},
    {"can_watch_hint_ad", bind(&Game::can_watch_hint_ad)},
    {"claim_stamina_ad", bind(&Game::claim_stamina_ad)},
    {"claim_double_ad", bind(&Game::claim_double_ad)},
    {"grant_hint_pass", bind(&Game::grant_hint_pass)},

});

}  // namespace
}  // namespace dl::sim
