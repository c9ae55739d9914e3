// Driver operations: shop, side income, tutorial, display extras.
#include "sim/driver.h"

namespace dl::sim {
namespace {

Record b(bool v) {
    return Record(v);
}

const OpRegistrar reg({
    {"online_items", [](Game& g, const Args&) { return g.online_items(); }},
    {"effect_group_name",
     [](Game&, const Args& a) { return Record(Game::effect_group_name(a.str(0))); }},
    {"effect_group_order",
     [](Game&, const Args& a) { return Record(Game::effect_group_order(a.str(0))); }},
    {"item_effect_short",
     [](Game&, const Args& a) { return Record(Game::item_effect_short(a.object(0))); }},
    {"weekly_deal_ids", [](Game& g, const Args&) { return g.weekly_deal_ids(); }},
    {"price_of", [](Game& g, const Args& a) { return Record(g.price_of(a.object(0))); }},
    {"is_owned", [](Game& g, const Args& a) { return b(g.is_owned(a.str(0))); }},
    {"has_pending", [](Game& g, const Args& a) { return b(g.has_pending(a.str(0))); }},
    {"can_buy", [](Game& g, const Args& a) { return b(g.can_buy(a.object(0))); }},
    {"buy_item", [](Game& g, const Args& a) { return b(g.buy_item(a.str(0))); }},
    {"has_mail_ready", [](Game& g, const Args&) { return b(g.has_mail_ready()); }},
    {"claim_pending", [](Game& g, const Args& a) { return b(g.claim_pending(a.integer(0))); }},
    {"convenience_items", [](Game& g, const Args&) { return g.convenience_items(); }},
    {"convenience_price",
     [](Game&, const Args& a) { return Record(Game::convenience_price(a.object(0))); }},
    {"buy_convenience", [](Game& g, const Args& a) { return b(g.buy_convenience(a.str(0))); }},
    {"used_offers", [](Game& g, const Args&) { return g.used_offers(); }},
    {"buy_used", [](Game& g, const Args& a) { return b(g.buy_used(a.str(0))); }},

    {"go_fish", [](Game& g, const Args& a) { return g.go_fish(a.boolean_or(0, true)); }},
    {"catch_fish", [](Game& g, const Args&) { return g.catch_fish(); }},
    {"fish_value", [](Game& g, const Args&) { return Record(g.fish_value()); }},
    {"fish_basket_text", [](Game& g, const Args&) { return Record(g.fish_basket_text()); }},
    {"is_weekend", [](Game& g, const Args&) { return b(g.is_weekend()); }},
    {"can_stall", [](Game& g, const Args&) { return b(g.can_stall()); }},
    {"stall_offers", [](Game& g, const Args&) { return g.stall_offers(); }},
    {"do_stall_rate", [](Game& g, const Args& a) { return g.do_stall_rate(a.real(0)); }},
    {"can_part_time", [](Game& g, const Args& a) { return b(g.can_part_time(a.str(0))); }},
    {"part_time_cost", [](Game& g, const Args& a) { return Record(g.part_time_cost(a.str(0))); }},
    {"fish_cost", [](Game& g, const Args&) { return Record(g.fish_cost()); }},
    {"do_part_time", [](Game& g, const Args& a) { return g.do_part_time(a.str(0)); }},

    {"tutorial_on", [](Game& g, const Args&) { return b(g.tutorial_on()); }},
    {"advance_tutorial",
     [](Game& g, const Args& a) {
         g.advance_tutorial(a.integer(0));
         return Record();
     }},
    {"skip_tutorial",
     [](Game& g, const Args&) {
         g.skip_tutorial();
         return Record();
     }},
    {"finish_tutorial",
     [](Game& g, const Args&) {
         g.finish_tutorial();
         return Record();
     }},
    {"tutorial_refresh",
     [](Game& g, const Args&) {
         g.tutorial_refresh();
         return Record();
     }},
    {"tutorial_enter_location",
     [](Game& g, const Args& a) {
         g.tutorial_enter_location(a.str(0));
         return Record();
     }},

    {"begin_phone_ui",
     [](Game& g, const Args&) {
         g.begin_phone_ui();
         return Record();
     }},
    {"end_phone_ui",
     [](Game& g, const Args&) {
         g.end_phone_ui();
         return Record();
     }},
    {"set_ui_scale",
     [](Game& g, const Args& a) {
         g.set_ui_scale(a.integer(0));
         return Record();
     }},
    {"safe_insets", [](Game& g, const Args&) { return g.safe_insets(); }},
    {"effective_ui_scale", [](Game& g, const Args&) { return Record(g.effective_ui_scale()); }},
    {"ui_multiplier", [](Game& g, const Args&) { return Record(g.ui_multiplier()); }},
    {"content_ui_multiplier",
     [](Game& g, const Args&) { return Record(g.content_ui_multiplier()); }},
});

}  // namespace
}  // namespace dl::sim
