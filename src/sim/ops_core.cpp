// Driver operations of the core: save file, new game, lookups, scale.
#include "sim/bind.h"

namespace dl::sim {
namespace {

// Constructing reg is the whole effect of this table. Nothing refers to it again, and as a
// namespace-scope object it is filled during static initialization, without a call from main. The
// order of such objects across source files is not fixed, so an entry must not count on another
// table being there already. bind takes a pointer to a Game method, and such a pointer carries no
// default arguments; set_force_mobile_style and apply_ui_scale hand over values beside it. The two
// lambdas stand where the plain return value is not the answer or no single method gives it.
const OpRegistrar reg({
    {"save_path", bind(&Game::save_path)},
    {"save_game", bind(&Game::save_game)},
    {"load_game", bind(&Game::load_game)},
    {"is_fresh", bind(&Game::is_fresh)},
    {"backup_save", bind(&Game::backup_save)},
    {"new_game", bind(&Game::new_game)},
    {"prepare_ng_plus", bind(&Game::prepare_ng_plus)},
    {"ng_plus_item_count", bind(&Game::ng_plus_item_count)},
    {"start_new_game_plus", bind(&Game::start_new_game_plus)},

    {"set_music_vol", bind(&Game::set_music_vol)},
    {"set_sfx_vol", bind(&Game::set_sfx_vol)},
    {"set_music_choice", bind(&Game::set_music_choice)},
    {"mark_contest_seen", bind(&Game::mark_contest_seen)},
    {"mark_ending_seen", bind(&Game::mark_ending_seen)},
    {"set_force_mobile_style", bind(&Game::set_force_mobile_style, true)},
    {"mark_city_legend_seen", bind(&Game::mark_city_legend_seen)},
    {"mark_hint_offered", bind(&Game::mark_hint_offered)},
    {"clear_pending_fragment", bind(&Game::clear_pending_fragment)},
    {"clear_pending_moment", bind(&Game::clear_pending_moment)},
    {"take_broke_request", bind(&Game::take_broke_request)},
    {"take_giveup_request", bind(&Game::take_giveup_request)},

    {"character", bind(&Game::character)},
    {"accent", bind(&Game::accent)},
    {"name_color", bind(&Game::name_color)},
    {"speech_speed", bind(&Game::speech_speed)},
    {"portrait",
     [](Game& g, const Args& a) {
         // No picture answers null rather than "".
         std::string p = g.portrait(a.str(0), a.str_or(1, "calm"));
         // Both arms are Record, which gives the lambda a single return type. A call with one
         // argument has already been given "calm" as its second, so an empty p means that the calm
         // portrait is missing, not that the expression was left out.
         return p.empty() ? Record() : Record(p);
     }},
    {"location_list", bind(&Game::location_list)},
    {"location_by_id", bind(&Game::location_by_id)},
    {"character_place_name", bind(&Game::character_place_name)},
    {"chat_for", bind(&Game::chat_for)},
    {"chat_again", bind(&Game::chat_again)},
    {"item_by_id", bind(&Game::item_by_id)},
    {"gift_by_id", bind(&Game::gift_by_id)},
    {"part_time_at", bind(&Game::part_time_at)},
    {"order_by_id", bind(&Game::order_by_id)},
    {"contest_theme", bind(&Game::contest_theme)},
    {"contest_statement", bind(&Game::contest_statement)},
    {"phase", bind(&Game::phase)},
    {"phase_name", bind(&Game::phase_name)},
    {"room_tex", bind(&Game::room_tex)},
    {"city_tex", bind(&Game::city_tex)},
    {"scene_bg", bind(&Game::scene_bg)},
    {"idle_line", bind(&Game::idle_line)},
    {"pick_expr", bind(&Game::pick_expr)},
    {"has_expr", bind(&Game::has_expr)},
    {"mood", bind(&Game::mood)},
    {"health", bind(&Game::health)},
    {"load_fish_data", bind(&Game::load_fish_data)},
    {"fish_data", bind(&Game::fish_data)},
    {"table",
     [](Game& g, const Args& a) -> Record {
         // Any content table by its field name, for checking the data.
         static const std::map<std::string, Record Tables::*> fields = {
             {"characters", &Tables::characters},       {"orders", &Tables::orders},
             {"shop_items", &Tables::shop_items},       {"locations", &Tables::locations},
             {"gig_templates", &Tables::gig_templates}, {"gift_data", &Tables::gift_data},
             {"ach_items", &Tables::ach_items},         {"part_times", &Tables::part_times}};
         // The map is built on the first call and kept. It holds pointers to members rather than
         // tables, so it belongs to no particular game: "orders" finds &Tables::orders, whichever
         // Game is passed in. A new table needs a row here and must be a Record member of Tables.
         auto it = fields.find(a.str(0));
         // Must come before the dereference below, since end() points at no entry.
         if (it == fields.end()) throw BadArgs("unknown table");
         // Applies the member pointer to the tables of the game in this call. The parentheses keep
         // the lookup result together as the operand of the member access.
         return g.tables().*(it->second);
     }},

    {"char_place", bind(&Game::char_place)},
    {"equipment_total", bind(&Game::equipment_total)},
    {"stamina_max", bind(&Game::stamina_max)},
    {"cost_mult", bind(&Game::cost_mult)},
    {"pay_mult", bind(&Game::pay_mult)},

    {"is_mobile_platform", bind(&Game::is_mobile_platform)},
    {"is_desktop_platform", bind(&Game::is_desktop_platform)},
    {"use_phone_layout", bind(&Game::use_phone_layout)},
    {"ui_size_index", bind(&Game::ui_size_index)},
    {"phone_canvas_size", bind(&Game::phone_canvas_size)},
    {"apply_ui_scale", bind(&Game::apply_ui_scale, false, false)},
});

}  // namespace
}  // namespace dl::sim
