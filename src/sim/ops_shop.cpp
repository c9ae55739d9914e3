// Driver operations: shop, side income, tutorial, display extras.
#include "sim/bind.h"

namespace dl::sim {
namespace {

// The table keeps no game state: an entry names a method, and the Game it works on comes with the
// call. What one operation leaves for a later one therefore has to live in Game. Adding an
// operation takes one line here and none in main, which hands whole input lines to the driver.
// Operation names are spread over several such tables, so look through the others before choosing
// a new key. go_fish is the one entry here that gives bind a value, true, beside the method
// pointer.
const OpRegistrar reg({
    {"online_items", bind(&Game::online_items)},
    {"effect_group_name", bind(&Game::effect_group_name)},
    {"effect_group_order", bind(&Game::effect_group_order)},
    {"item_effect_short", bind(&Game::item_effect_short)},
    {"weekly_deal_ids", bind(&Game::weekly_deal_ids)},
    {"price_of", bind(&Game::price_of)},
    {"is_owned", bind(&Game::is_owned)},
    {"has_pending", bind(&Game::has_pending)},
    {"can_buy", bind(&Game::can_buy)},
    {"buy_item", bind(&Game::buy_item)},
    {"has_mail_ready", bind(&Game::has_mail_ready)},
    {"claim_pending", bind(&Game::claim_pending)},
    {"convenience_items", bind(&Game::convenience_items)},
    {"convenience_price", bind(&Game::convenience_price)},
    {"buy_convenience", bind(&Game::buy_convenience)},
    {"used_offers", bind(&Game::used_offers)},
    {"buy_used", bind(&Game::buy_used)},

    {"go_fish", bind(&Game::go_fish, true)},
    {"catch_fish", bind(&Game::catch_fish)},
    {"fish_value", bind(&Game::fish_value)},
    {"fish_basket_text", bind(&Game::fish_basket_text)},
    {"is_weekend", bind(&Game::is_weekend)},
    {"can_stall", bind(&Game::can_stall)},
    {"stall_offers", bind(&Game::stall_offers)},
    {"do_stall_rate", bind(&Game::do_stall_rate)},
    {"can_part_time", bind(&Game::can_part_time)},
    {"part_time_cost", bind(&Game::part_time_cost)},
    {"fish_cost", bind(&Game::fish_cost)},
    {"stall_cost", bind(&Game::stall_cost)},
    {"do_part_time", bind(&Game::do_part_time)},

    {"tutorial_on", bind(&Game::tutorial_on)},
    {"advance_tutorial", bind(&Game::advance_tutorial)},
    {"skip_tutorial", bind(&Game::skip_tutorial)},
    {"finish_tutorial", bind(&Game::finish_tutorial)},
    {"tutorial_refresh", bind(&Game::tutorial_refresh)},
    {"tutorial_enter_location", bind(&Game::tutorial_enter_location)},

    {"begin_phone_ui", bind(&Game::begin_phone_ui)},
    {"end_phone_ui", bind(&Game::end_phone_ui)},
    {"set_ui_scale", bind(&Game::set_ui_scale)},
    {"safe_insets", bind(&Game::safe_insets)},
    {"effective_ui_scale", bind(&Game::effective_ui_scale)},
    {"ui_multiplier", bind(&Game::ui_multiplier)},
    {"content_ui_multiplier", bind(&Game::content_ui_multiplier)},
});

}  // namespace
}  // namespace dl::sim
