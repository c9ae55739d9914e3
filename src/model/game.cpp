/*
 * Starts a Game from its tables and save, then answers the questions views ask about characters,
 * places, pictures and equipment. Lookups read the tables in t_ and answer a missing or malformed
 * entry with a fallback, an empty record or an empty string, so callers need no null test. Choices
 * that vary, such as idle lines and expressions, come from the day and the id rather than from
 * rng_, so a redrawn screen shows the same ones. Owned equipment sets the stamina maximum, which
 * in turn decides the phase and with it the room, city and place pictures.
 */
#include "model/game.h"

#include "model/load_checks.h"

#include <chrono>
#include <cstdio>

namespace dl {

Game::Game(Port& port, GameOptions opts) : port_(port) {
    uint64_t seed = opts.seed;
    if (seed == 0)
        seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    rng_.seed_with(seed);

    t_.load_all(port_, data_dir());
    if (opts.load_save) load_game();
    // The maximum depends on the shop table and the owned items, so the clamp has to follow both
    // loads.
    if (s_.stamina > stamina_max()) s_.stamina = stamina_max();
    apply_ui_scale();
}

std::string Game::data_dir() const {
    return port_.data_dir();
}

std::string Game::asset_path(const std::string& rel) const {
    return port_.res_dir() + "/" + rel;
}

// Listeners are told even when save_game() returns false, since the state in memory has changed
// all the same.
void Game::commit() {
    save_game();
    state_changed.emit();
}

// ---- lookups ----

std::string Game::char_place(const std::string& cid) const {
    return get_str(t_.char_places, cid, "");
}

const Record& Game::character(const std::string& id) const {
    static const Record fallback = {{"name", "甲方"},     {"role", ""},       {"tag", ""},
                                    {"accent", "F7A8B8"}, {"praise", "行。"}, {"neutral", "嗯。"},
                                    {"sad", "……"}};
    auto it = t_.characters.find(id);
    return it != t_.characters.end() && it->is_object() ? *it : fallback;
}

// Whatever the table holds, the result is six or eight hex digits without a leading #.
// name_color() relies on this when it cuts the text into pairs and parses them.
std::string Game::accent(const std::string& id) const {
    std::string hex = get_str(character(id), "accent", "F7A8B8");
    if (hex.size() == 7 && hex[0] == '#') hex = hex.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return "F7A8B8";
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return "F7A8B8";
    return hex;
}

std::string Game::name_color(const std::string& id) const {
    std::string hex = accent(id);
    char out[9];
    for (int i = 0; i < 3; ++i) {
        int c = std::stoi(hex.substr(i * 2, 2), nullptr, 16);
        // Each channel moves 16 % of its distance to 255. The default F7A8B8 becomes F8B6C3: A8 is
        // 168, and 168 + 87 * 0.16 = 181.92 rounds to 182, which is B6.
        int v = round_half_away(c + (255 - c) * 0.16);
        std::snprintf(out + i * 2, 3, "%02X", v);
    }
    std::string res(out, 6);
    if (hex.size() == 8) res += hex.substr(6);  // alpha kept
    return res;
}

double Game::speech_speed(const std::string& id) const {
    static const std::pair<const char*, double> speeds[] = {{"yu", 72},  {"rin", 54}, {"boss", 84},
                                                            {"man", 58}, {"su", 80},  {"lin", 50},
                                                            {"lu", 76},  {"bai", 52}, {"zhi", 64}};
    for (const auto& [k, v] : speeds)
        if (id == k) return v;
    return 66;
}

std::string Game::portrait(const std::string& id, const std::string& expr) const {
    if (!is_plain_id(id) || !is_plain_id(expr)) return "";
    const std::string base = "assets/characters/" + id;
    // The file type outranks the expression: a plain .webp is taken before a .png of the wanted
    // expression. The path returned is relative to the resource folder.
    for (const std::string& rel :
         {base + "_" + expr + ".webp", base + ".webp", base + "_" + expr + ".png", base + ".png"})
        if (port_.exists(asset_path(rel))) return rel;
    return "";
}

namespace {
// With duplicate ids the first entry wins. The result refers into the list itself, so it must not
// be kept past a change of that table.
const Record& first_with_id(const Record& list, const std::string& id) {
    if (list.is_array())
        for (const auto& e : list)
            if (e.is_object() && get_str(e, "id") == id) return e;
    return empty_record();
}
}  // namespace

const Record& Game::location_by_id(const std::string& id) const {
    return first_with_id(t_.locations, id);
}

std::string Game::character_place_name(const std::string& cid) const {
    std::string place = char_place(cid);
    if (place.empty()) return "";
    return get_str(location_by_id(place), "name", "");
}

const Record& Game::chat_for(const std::string& cid) const {
    return get_obj(t_.chats, cid);
}
const Record& Game::chat_again(const std::string& cid) const {
    return get_obj(t_.chat_again_data, cid);
}
const Record& Game::item_by_id(const std::string& id) const {
    return first_with_id(t_.shop_items, id);
}
const Record& Game::gift_by_id(const std::string& id) const {
    return first_with_id(t_.gift_data, id);
}
const Record& Game::part_time_at(const std::string& place) const {
    return get_obj(t_.part_times, place);
}
const Record& Game::order_by_id(const std::string& id) const {
    return first_with_id(t_.orders, id);
}
const Record& Game::contest_theme(const std::string& id) const {
    return first_with_id(get_list(t_.contest_work_data, "themes"), id);
}
const Record& Game::contest_statement(const std::string& id) const {
    return first_with_id(get_list(t_.contest_work_data, "statements"), id);
}

// The time of day follows the stamina left, not a clock. With a maximum of 100, 67 is still phase
// 0, 66 down to 34 is phase 1, and 33 or less is phase 2. The name and picture arrays below are
// indexed by this, so each needs three entries in the same order.
int Game::phase() const {
    double r = static_cast<double>(s_.stamina) / std::max(1, stamina_max());
    if (r > 0.66) return 0;
    if (r > 0.33) return 1;
    return 2;
}

std::string Game::phase_name() const {
    static const char* names[] = {"上午", "下午", "晚上"};
    return names[phase()];
}

std::string Game::room_tex() const {
    static const char* tex[] = {"assets/room_am.jpg", "assets/room_pm.jpg",
                                "assets/room_night.jpg"};
    return tex[phase()];
}

std::string Game::city_tex() const {
    static const char* tex[] = {"assets/city_am.png", "assets/city_pm.jpg",
                                "assets/city_night.jpg"};
    return tex[phase()];
}

// The picture of the character's place at the current phase comes first; the character's own scene
// picture, the same at every phase, is used only when that file does not exist.
std::string Game::scene_bg(const std::string& cid) const {
    static const char* suffix[] = {"am", "pm", "night"};
    std::string place = char_place(cid);
    if (!place.empty()) {
        std::string rel = "assets/places/" + place + "_" + suffix[phase()] + ".jpg";
        if (port_.exists(asset_path(rel))) return rel;
    }
    if (!is_plain_id(cid)) return "";
    std::string rel = "assets/scenes/" + cid + ".png";
    if (port_.exists(asset_path(rel))) return rel;
    return "";
}

std::string Game::idle_line(const std::string& cid) const {
    const Record& list = get_list(t_.idle_lines, cid);
    if (list.empty()) return "";
    // The line changes with the day and is offset by the id's length, so characters need not turn
    // in step: on day 3 "yu" gives (3 + 2) % 4 = 1 in a list of four. The empty check above keeps
    // the modulo from dividing by zero.
    size_t i = static_cast<size_t>(s_.day + static_cast<int>(cp_length(cid))) % list.size();
    return to_text(list[i]);
}

// "angry" is left out of the everyday choice, though has_expr() still reports it. A character with
// no list, or with nothing left in it, gets "calm".
std::string Game::pick_expr(const std::string& cid) const {
    std::vector<std::string> list;
    if (cid == "boss") {
        list = {"daily5", "calm"};
    } else {
        auto it = t_.expressions.find(cid);
        if (it == t_.expressions.end() || !it->is_array())
            list = {"calm"};
        else
            for (const auto& e : *it)
                if (e.is_string() && e.get<std::string>() != "angry")
                    list.push_back(e.get<std::string>());
    }
    if (list.empty()) return "calm";
    int n = static_cast<int>(list.size());
    // The second modulo keeps the index in range for a negative sum: -1 with three entries gives
    // -1, then 2.
    int i = ((s_.day + static_cast<int>(cp_length(cid))) % n + n) % n;
    return list[static_cast<size_t>(i)];
}

bool Game::has_expr(const std::string& cid, const std::string& expr) const {
    for (const auto& e : get_list(t_.expressions, cid))
        if (e.is_string() && e.get<std::string>() == expr) return true;
    return false;
}

void Game::load_fish_data() {
    t_.load_fish(port_, data_dir());
}

// ---- the views' one-time marks ----

bool Game::mark_city_legend_seen() {
    if (s_.city_legend_seen) return false;
    s_.city_legend_seen = true;
    save_game();
    return true;
}

void Game::mark_hint_offered() {
    s_.hint_offer_day = s_.day;
    save_game();
}

void Game::clear_pending_fragment() {
    s_.pending_fragment = Record::object();
    save_game();
}

void Game::clear_pending_moment() {
    s_.pending_moment = Record::object();
}

// ---- stamina economy ----

double Game::equipment_total(const std::string& type) const {
    double total = 0;
    for (const auto& item : t_.shop_items) {
        // The loop walks the shop table, not the owned set, so an owned id without a shop entry
        // adds nothing.
        if (!item.is_object() || get_str(item, "category") != "equipment") continue;
        std::string id = get_str(item, "id");
        if (id.empty() || !s_.owned.contains(id)) continue;
        const Record& eff = get_obj(item, "effect");
        if (get_str(eff, "type") != type) continue;
        // Value and quality are limited separately, so one item adds at most twice kEffectMax in
        // either direction. An item with no recorded quality counts at 1.0.
        total += std::clamp(get_real(eff, "value", 0.0), -kEffectMax, kEffectMax) *
                 std::clamp(s_.item_quality.get(id, 1.0), 0.0, 2.0);
    }
    return total;
}

// The bonus is held to -50..50, so the maximum never falls below 50.
int Game::stamina_max() const {
    // The cast drops the fraction toward zero, so a bonus of 12.9 adds 12. Clamping before it
    // keeps the value within what an int can hold.
    return BASE_STAMINA + static_cast<int>(std::clamp(equipment_total("stamina_max"), -50.0, 50.0));
}

double Game::cost_mult() const {
    // Equipment can cut costs by 45 % at most and never raises them: a total of 0.2 gives 0.8, 0.6
    // stops at 0.55, and a negative total stays at 1.0.
    return std::clamp(1.0 - equipment_total("cost_cut"), 0.55, 1.0);
}

double Game::pay_mult() const {
    // Pay is at most doubled, and a negative total leaves it unchanged.
    return 1.0 + std::clamp(equipment_total("pay"), 0.0, 1.0);
}

}  // namespace dl
