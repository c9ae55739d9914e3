// Driver operations of orders, design evaluation and the day cycle.
#include "sim/driver.h"

namespace dl::sim {
namespace {

const OpRegistrar reg({
    {"pool_today", [](Game& g, const Args&) { return g.pool_today(); }},
    {"in_pool", [](Game& g, const Args& a) { return Record(g.in_pool(a.object(0))); }},
    {"has_order_today", [](Game& g, const Args&) { return Record(g.has_order_today()); }},
    {"gigs_today", [](Game& g, const Args&) { return g.gigs_today(); }},
    {"order_line", [](Game& g, const Args& a) { return Record(g.order_line(a.str(0))); }},
    {"stamina_cost", [](Game& g, const Args& a) { return Record(g.stamina_cost(a.object(0))); }},
    {"can_take", [](Game& g, const Args& a) { return Record(g.can_take(a.object(0))); }},
    {"order_mod_text",
     [](Game& g, const Args& a) { return Record(g.order_mod_text(a.object(0))); }},
    {"order_mod_color",
     [](Game& g, const Args& a) { return Record(g.order_mod_color(a.object(0))); }},
    {"order_level", [](Game& g, const Args& a) { return Record(g.order_level(a.object(0))); }},
    {"order_locked", [](Game& g, const Args& a) { return Record(g.order_locked(a.object(0))); }},
    {"begin_order", [](Game& g, const Args& a) { return Record(g.begin_order(a.object(0))); }},
    {"check_begin_order",
     [](Game& g, const Args& a) { return g.check_begin_order(a.object(0)).record(); }},
    {"abort_order",
     [](Game& g, const Args&) {
         g.abort_order();
         return Record();
     }},
    {"take_hint_stamina",
     [](Game& g, const Args& a) { return Record(g.take_hint_stamina(a.integer(0))); }},
    {"finish_order",
     [](Game& g, const Args& a) {
         // Answers the completed result, as the router hands it on.
         Record result = a.object(1);
         g.finish_order(a.object(0), result);
         return result;
     }},
    {"design_level", [](Game& g, const Args&) { return Record(g.design_level()); }},
    {"xp_gain",
     [](Game& g, const Args& a) { return Record(g.xp_gain(a.object(0), a.integer(1))); }},
    {"add_xp", [](Game& g, const Args& a) { return Record(g.add_xp(a.integer(0))); }},
    {"client_stats", [](Game& g, const Args& a) { return g.client_stats(a.str(0)); }},
    {"reputation", [](Game& g, const Args&) { return Record(g.reputation()); }},

    {"tone_name", [](Game& g, const Args& a) { return Record(g.tone_name(a.str(0))); }},
    {"design_targets", [](Game& g, const Args& a) { return g.design_targets(a.object(0)); }},
    {"wrong_tone", [](Game& g, const Args& a) { return Record(g.wrong_tone(a.str(0))); }},
    {"client_focus", [](Game& g, const Args&) { return Record(g.client_focus()); }},
    {"focus_label", [](Game& g, const Args&) { return Record(g.focus_label()); }},
    {"evaluate_design",
     [](Game& g, const Args& a) {
         return g.evaluate_design(a.object(0), a.str(1), a.integer(2), a.integer(3));
     }},
    {"design_reaction",
     [](Game& g, const Args& a) {
         const Record& ok = a.at(1);
         if (!ok.is_boolean()) throw BadArgs("argument 2 must be a bool");
         return Record(g.design_reaction(a.str(0), ok.get<bool>(), a.integer(2)));
     }},
    {"pay_bonus", [](Game& g, const Args&) { return Record(g.pay_bonus()); }},
    {"text_hash", [](Game&, const Args& a) { return Record(Game::text_hash(a.str(0))); }},

    {"_effect_total", [](Game& g, const Args& a) { return Record(g._effect_total(a.str(0))); }},
    {"action_cost", [](Game& g, const Args& a) { return Record(g.action_cost(a.integer(0))); }},
    {"end_day", [](Game& g, const Args&) { return g.end_day(); }},
    {"next_day_stamina", [](Game& g, const Args&) { return Record(g.next_day_stamina()); }},
    {"deadline_day", [](Game& g, const Args&) { return Record(g.deadline_day()); }},
    {"past_deadline", [](Game& g, const Args&) { return Record(g.past_deadline()); }},
    {"deadline_left", [](Game& g, const Args&) { return Record(g.deadline_left()); }},
    {"deadline_text", [](Game& g, const Args&) { return Record(g.deadline_text()); }},
    {"deadline_days_text", [](Game& g, const Args&) { return Record(g.deadline_days_text()); }},
    {"milestone_note",
     [](Game& g, const Args& a) { return Record(g.milestone_note(a.integer(0))); }},
    {"maybe_mid_event",
     [](Game& g, const Args&) {
         g.maybe_mid_event();
         return Record();
     }},
    {"apply_event_choice",
     [](Game& g, const Args& a) { return Record(g.apply_event_choice(a.object(0))); }},
    {"hint_free_active", [](Game& g, const Args&) { return Record(g.hint_free_active()); }},
    {"can_watch_stamina_ad", [](Game& g, const Args&) { return Record(g.can_watch_stamina_ad()); }},
    {"can_watch_double_ad", [](Game& g, const Args&) { return Record(g.can_watch_double_ad()); }},
    {"can_watch_hint_ad", [](Game& g, const Args&) { return Record(g.can_watch_hint_ad()); }},
    {"claim_stamina_ad", [](Game& g, const Args&) { return Record(g.claim_stamina_ad()); }},
    {"claim_double_ad",
     [](Game& g, const Args& a) { return Record(g.claim_double_ad(a.object(0))); }},
    {"grant_hint_pass",
     [](Game& g, const Args&) {
         g.grant_hint_pass();
         return Record();
     }},

});

}  // namespace
}  // namespace dl::sim
