// Driver operations of the core: save file, new game, lookups, scale.
#include "sim/driver.h"

namespace dl::sim {
namespace {

Record pair_json(std::pair<int, int> p) {
    return Record::array({p.first, p.second});
}

const OpRegistrar reg({
    {"save_path", [](Game& g, const Args&) { return Record(g.save_path()); }},
    {"save_game", [](Game& g, const Args&) { return Record(g.save_game()); }},
    {"load_game",
     [](Game& g, const Args&) {
         g.load_game();
         return Record();
     }},
    {"is_fresh", [](Game& g, const Args&) { return Record(g.is_fresh()); }},
    {"backup_save", [](Game& g, const Args&) { return Record(g.backup_save()); }},
    {"new_game",
     [](Game& g, const Args&) {
         g.new_game();
         return Record();
     }},
    {"prepare_ng_plus",
     [](Game& g, const Args&) {
         g.prepare_ng_plus();
         return Record();
     }},
    {"ng_plus_item_count", [](Game& g, const Args&) { return Record(g.ng_plus_item_count()); }},
    {"start_new_game_plus",
     [](Game& g, const Args& a) {
         g.start_new_game_plus(a.str(0));
         return Record();
     }},
    {"set_opening_choice",
     [](Game& g, const Args& a) {
         g.set_opening_choice(a.str(0), a.str(1));
         return Record();
     }},
    {"opening_choice", [](Game& g, const Args& a) { return Record(g.opening_choice(a.str(0))); }},
    {"finish_opening",
     [](Game& g, const Args&) {
         g.finish_opening();
         return Record();
     }},

    {"set_music_vol",
     [](Game& g, const Args& a) {
         g.set_music_vol(a.real(0));
         return Record();
     }},
    {"set_sfx_vol",
     [](Game& g, const Args& a) {
         g.set_sfx_vol(a.real(0));
         return Record();
     }},
    {"set_music_choice",
     [](Game& g, const Args& a) {
         g.set_music_choice(a.integer(0));
         return Record();
     }},
    {"mark_contest_seen",
     [](Game& g, const Args&) {
         g.mark_contest_seen();
         return Record();
     }},
    {"mark_ending_seen",
     [](Game& g, const Args&) {
         g.mark_ending_seen();
         return Record();
     }},
    {"set_force_mobile_style",
     [](Game& g, const Args& a) {
         g.set_force_mobile_style(a.boolean_or(0, true));
         return Record();
     }},
    {"mark_city_legend_seen",
     [](Game& g, const Args&) { return Record(g.mark_city_legend_seen()); }},
    {"mark_hint_offered",
     [](Game& g, const Args&) {
         g.mark_hint_offered();
         return Record();
     }},
    {"clear_pending_fragment",
     [](Game& g, const Args&) {
         g.clear_pending_fragment();
         return Record();
     }},
    {"clear_pending_moment",
     [](Game& g, const Args&) {
         g.clear_pending_moment();
         return Record();
     }},
    {"take_broke_request", [](Game& g, const Args&) { return Record(g.take_broke_request()); }},
    {"take_giveup_request", [](Game& g, const Args&) { return Record(g.take_giveup_request()); }},

    {"character", [](Game& g, const Args& a) { return g.character(a.str(0)); }},
    {"accent", [](Game& g, const Args& a) { return Record(g.accent(a.str(0))); }},
    {"name_color", [](Game& g, const Args& a) { return Record(g.name_color(a.str(0))); }},
    {"speech_speed", [](Game& g, const Args& a) { return Record(g.speech_speed(a.str(0))); }},
    {"portrait",
     [](Game& g, const Args& a) {
         std::string p = g.portrait(a.str(0), a.str_or(1, "calm"));
         return p.empty() ? Record() : Record(p);
     }},
    {"location_list", [](Game& g, const Args&) { return g.location_list(); }},
    {"location_by_id", [](Game& g, const Args& a) { return g.location_by_id(a.str(0)); }},
    {"character_place_name",
     [](Game& g, const Args& a) { return Record(g.character_place_name(a.str(0))); }},
    {"chat_for", [](Game& g, const Args& a) { return g.chat_for(a.str(0)); }},
    {"chat_again", [](Game& g, const Args& a) { return g.chat_again(a.str(0)); }},
    {"item_by_id", [](Game& g, const Args& a) { return g.item_by_id(a.str(0)); }},
    {"gift_by_id", [](Game& g, const Args& a) { return g.gift_by_id(a.str(0)); }},
    {"part_time_at", [](Game& g, const Args& a) { return g.part_time_at(a.str(0)); }},
    {"order_by_id", [](Game& g, const Args& a) { return g.order_by_id(a.str(0)); }},
    {"contest_theme", [](Game& g, const Args& a) { return g.contest_theme(a.str(0)); }},
    {"contest_statement", [](Game& g, const Args& a) { return g.contest_statement(a.str(0)); }},
    {"phase", [](Game& g, const Args&) { return Record(g.phase()); }},
    {"phase_name", [](Game& g, const Args&) { return Record(g.phase_name()); }},
    {"room_tex", [](Game& g, const Args&) { return Record(g.room_tex()); }},
    {"city_tex", [](Game& g, const Args&) { return Record(g.city_tex()); }},
    {"scene_bg", [](Game& g, const Args& a) { return Record(g.scene_bg(a.str(0))); }},
    {"idle_line", [](Game& g, const Args& a) { return Record(g.idle_line(a.str(0))); }},
    {"pick_expr", [](Game& g, const Args& a) { return Record(g.pick_expr(a.str(0))); }},
    {"has_expr", [](Game& g, const Args& a) { return Record(g.has_expr(a.str(0), a.str(1))); }},
    {"mood", [](Game& g, const Args&) { return Record(g.mood()); }},
    {"health", [](Game& g, const Args&) { return Record(g.health()); }},
    {"load_fish_data",
     [](Game& g, const Args&) {
         g.load_fish_data();
         return Record();
     }},
    {"fish_data", [](Game& g, const Args&) { return g.fish_data(); }},
    {"table",
     [](Game& g, const Args& a) -> Record {
         // Any content table by its field name, for checking the data.
         static const std::map<std::string, Record Tables::*> fields = {
             {"characters", &Tables::characters},       {"orders", &Tables::orders},
             {"shop_items", &Tables::shop_items},       {"locations", &Tables::locations},
             {"gig_templates", &Tables::gig_templates}, {"gift_data", &Tables::gift_data},
             {"ach_items", &Tables::ach_items},         {"part_times", &Tables::part_times}};
         auto it = fields.find(a.str(0));
         if (it == fields.end()) throw BadArgs("unknown table");
         return g.tables().*(it->second);
     }},

    {"char_place", [](Game& g, const Args& a) { return Record(g.char_place(a.str(0))); }},
    {"equipment_total", [](Game& g, const Args& a) { return Record(g.equipment_total(a.str(0))); }},
    {"stamina_max", [](Game& g, const Args&) { return Record(g.stamina_max()); }},
    {"cost_mult", [](Game& g, const Args&) { return Record(g.cost_mult()); }},
    {"pay_mult", [](Game& g, const Args&) { return Record(g.pay_mult()); }},

    {"is_mobile_platform", [](Game& g, const Args&) { return Record(g.is_mobile_platform()); }},
    {"is_desktop_platform", [](Game& g, const Args&) { return Record(g.is_desktop_platform()); }},
    {"use_phone_layout", [](Game& g, const Args&) { return Record(g.use_phone_layout()); }},
    {"ui_size_index", [](Game& g, const Args&) { return Record(g.ui_size_index()); }},
    {"phone_canvas_size", [](Game& g, const Args&) { return pair_json(g.phone_canvas_size()); }},
    {"apply_ui_scale",
     [](Game& g, const Args& a) {
         g.apply_ui_scale(a.boolean_or(0, false), a.boolean_or(1, false));
         return Record();
     }},
});

}  // namespace
}  // namespace dl::sim
