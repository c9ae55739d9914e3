// Game: the one object views talk to. A facade over the run state (RunState),
// the content tables (Tables) and the rules, which live in files by concern.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "model/json.h"
#include "model/port.h"
#include "model/rng.h"
#include "model/signal.h"
#include "model/state.h"
#include "model/tables.h"

namespace dl {

struct GameOptions {
    uint64_t seed = 0;       // 0: seeded from the clock
    bool load_save = true;   // false: keep the fresh state (tests)
};

class Game {
public:
    // Build switches.
    static constexpr bool ADS_ENABLED = false;
    static constexpr bool yu_arc_enabled = false;
    static constexpr bool rin_arc_enabled = true;

    static constexpr int LEVEL_XP[] = {0, 180, 450, 800, 1300, 2000, 3000, 4200};

    // Runs the start-up order: tables, save, stamina clamp, UI scale.
    explicit Game(Port& port, GameOptions opts = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Change notices, emitted after the save.
    Signal<> state_changed;
    Signal<> tutorial_changed;
    Signal<const std::string&> insight_unlocked;

    const RunState& state() const { return s_; }
    // Raw access for the driver's "set" and for tests; views use the setters.
    RunState& edit() { return s_; }
    const Tables& tables() const { return t_; }
    Port& port() { return port_; }
    Rng& rng() { return rng_; }
    std::string data_dir() const;
    std::string asset_path(const std::string& rel) const;  // res_dir/rel

    // ---- save file ----
    std::string save_path() const;
    // Writes the whole state atomically; false (and a warning) when it cannot.
    bool save_game();
    void load_game();
    bool is_fresh() const;
    // Rotates save_backup_1..3 and copies the save into _1; false when a step failed.
    bool backup_save();
    // The save object exactly as written.
    Record save_object() const;
    // Sets one field from a value by its save-file load rule (the driver's "set").
    bool set_field(const std::string& key, const Record& value);

    // ---- new game and second playthrough ----
    void new_game();
    void prepare_ng_plus();
    int ng_plus_item_count() const;
    void start_new_game_plus(const std::string& mode);
    // An older opening's answers; nothing in this game calls them.
    void set_opening_choice(const std::string& key, const std::string& value);
    std::string opening_choice(const std::string& key) const;
    void finish_opening();

    // ---- lookups ----
    static const char* const CHAR_PLACE[][2];
    std::string char_place(const std::string& cid) const;
    const Record& character(const std::string& id) const;
    std::string accent(const std::string& id) const;      // six hex digits
    std::string name_color(const std::string& id) const;  // accent 16 % toward white
    double speech_speed(const std::string& id) const;
    std::string portrait(const std::string& id, const std::string& expr = "calm") const;
    const Record& location_list() const { return t_.locations; }
    const Record& location_by_id(const std::string& id) const;
    std::string character_place_name(const std::string& cid) const;
    const Record& chat_for(const std::string& cid) const;
    const Record& chat_again(const std::string& cid) const;
    const Record& item_by_id(const std::string& id) const;
    const Record& gift_by_id(const std::string& id) const;
    const Record& part_time_at(const std::string& place) const;
    const Record& order_by_id(const std::string& id) const;
    const Record& contest_theme(const std::string& id) const;
    const Record& contest_statement(const std::string& id) const;
    int phase() const;
    std::string phase_name() const;
    std::string room_tex() const;
    std::string city_tex() const;
    std::string scene_bg(const std::string& cid) const;
    std::string idle_line(const std::string& cid) const;
    std::string pick_expr(const std::string& cid) const;
    bool has_expr(const std::string& cid, const std::string& expr) const;
    int mood() const { return 50; }
    int health() const { return 100; }
    void load_fish_data();
    const Record& fish_data() { load_fish_data(); return t_.fish_data; }

    // ---- stamina economy (equipment effects) ----
    double equipment_total(const std::string& type) const;
    int stamina_max() const;
    double cost_mult() const;
    double pay_mult() const;

    // ---- display scale and platform queries ----
    bool is_mobile_platform() const;
    bool is_desktop_platform() const;
    bool use_phone_layout() const { return true; }
    int ui_size_index() const;
    std::pair<int, int> phone_canvas_size() const;
    void apply_ui_scale(bool full_ui = false, bool force = false);

    // ---- orders ----

    // ---- design evaluation ----

    // ---- day cycle and incidents ----

    // ---- affinity and meetings ----
    int affinity_of(const std::string& id) const { return s_.affinity.get(id, 0); }
    // The one write path of affinity: damped at 80+, clamped, insight at 100.
    void add_affinity(const std::string& id, int n);

    // ---- chat and memories ----

    // ---- phone messages ----
    // Her everyday message into the one slot; neither saves nor notifies.
    void queue_msg(const std::string& cid);

    // ---- character stories and events ----

    // ---- gifts, dates and invitations ----

    // ---- arcs and story beats ----

    // ---- contest ----

    // ---- confession, endings and achievements ----

    // ---- shop ----

    // ---- side income ----

    // ---- tutorial ----
    bool tutorial_on() const { return s_.tutorial_active && !s_.guide_done; }
    void advance_tutorial(int to_step);
    void skip_tutorial();
    void finish_tutorial();
    void tutorial_refresh();
    void tutorial_enter_location(const std::string& id);

    // ---- content checks ----
    // Every dangling id and missing required key of the tables (loads the fish first).
    std::vector<std::string> content_findings();

private:
    void _tutorial_purchase();
    void _tutorial_end();

    // Every saving operation ends here: save, then tell the listeners.
    void commit();

    Port& port_;
    Rng rng_;
    RunState s_;
    Tables t_;
};

}  // namespace dl
