// Game: the one object views talk to. A facade over the run state (RunState),
// the content tables (Tables) and the rules, which live in files by concern.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "model/json.h"
#include "model/port.h"
#include "model/rng.h"
#include "model/signal.h"
#include "model/state.h"
#include "model/tables.h"

namespace dl {

// The answer of a "may I?" query: allowed, or refused with the reason the
// player is told ("" when the refusal has nothing to tell, as for no order).
struct Verdict {
    bool ok = true;
    std::string reason;
    static Verdict yes() { return {}; }
    static Verdict no(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
    Record record() const { return Record{{"ok", ok}, {"reason", reason}}; }
};

struct GameOptions {
    uint64_t seed = 0;      // 0: seeded from the clock
    bool load_save = true;  // false: keep the fresh state (tests)
};

class Game {
  public:
    // Build switches.
    static constexpr bool ADS_ENABLED = false;
    static constexpr bool yu_arc_enabled = false;
    static constexpr bool rin_arc_enabled = true;

    // Runs the start-up order: tables, save, stamina clamp, UI scale.
    explicit Game(Port& port, GameOptions opts = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Change notices, emitted after the save.
    Signal<> state_changed;
    Signal<> tutorial_changed;
    Signal<const std::string&> insight_unlocked;
    // A save could not be written: "folder" (the save folder cannot be made),
    // "keep" (a file that lost fields on load could not be kept aside) or
    // "write". Emitted once per kind until a save succeeds again, so a toast
    // shows once rather than on every save.
    Signal<const std::string&> save_failed;
    // The toast's text for a failure kind.
    static std::string save_failure_text(const std::string& kind);
    // The kinds that failed since the last save that went through, so a
    // listener connected after the start (when a save may already have
    // failed) can tell them too.
    const std::set<std::string>& save_failures() const { return save_failures_reported_; }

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
    // Rotates save_backup_1..3 and copies the save into _1; false when a step
    // failed (the old save must then not be overwritten). No save: nothing to lose.
    bool backup_save();
    // Set when the start kept the save aside unread (damaged, or a link): {"aside":
    // the name it was kept as, "backup": the newest backup that reads (1..3, 0 none),
    // "day": that backup's day}; {} otherwise, and again after the next save.
    const Record& damaged_save() const { return damaged_save_; }
    // Puts that backup in place of the save and loads it as at the start.
    bool restore_backup();
    // The save object exactly as written.
    Record save_object() const;
    // Sets one field from a value by its save-file load rule (the driver's "set").
    bool set_field(const std::string& key, const Record& value);

    // ---- settings and the run flow's marks ----
    // The menu and the run flow write these, then save themselves.
    void set_music_vol(double v);
    void set_sfx_vol(double v);
    void set_music_choice(int track);
    void mark_contest_seen() { s_.contest_seen = true; }
    void mark_ending_seen() { s_.ending_seen = true; }
    // The views' one-time marks and slots; none of them notifies.
    void set_force_mobile_style(bool on) { s_.force_mobile_style = on; }  // not saved
    // True the first time only; marks the city's legend seen and saves.
    bool mark_city_legend_seen();
    // The workbench offered its hint ad today; saves.
    void mark_hint_offered();
    void clear_pending_fragment();  // saves
    void clear_pending_moment();    // not saved: the next save writes it
    // Reads and clears a game-over request of the run flow.
    bool take_broke_request() { return std::exchange(s_.broke_game, false); }
    bool take_giveup_request() { return std::exchange(s_.giveup_game, false); }

    // ---- new game and second playthrough ----
    void new_game();
    void prepare_ng_plus();
    int ng_plus_item_count() const;
    void start_new_game_plus(const std::string& mode);

    // ---- lookups ----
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
    const Record& fish_data() {
        load_fish_data();
        return t_.fish_data;
    }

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
    void begin_phone_ui();
    void end_phone_ui();
    void set_ui_scale(int v);
    Record safe_insets() const;  // SafeInsets: left, top, right, bottom
    int effective_ui_scale() const { return 0; }
    double ui_multiplier() const;
    double content_ui_multiplier() const;

    // ---- orders ----
    // The day's client pool (at most one order) and gig board, both drawn from
    // day-seeded generators so a rebuilt screen shows the same offers.
    Record pool_today();
    bool in_pool(const Record& order);
    bool has_order_today();
    // What a place says when it lists no commission: a delivery closes the day's.
    std::string no_commission_line() const;
    Record gigs_today();
    std::string order_line(const std::string& cid) const;
    int stamina_cost(const Record& order) const;
    bool can_take(const Record& order) const;
    std::string order_mod_text(const Record& order) const;
    std::string order_mod_color(const Record& order) const;  // six hex digits
    int order_level(const Record& order) const;
    bool order_locked(const Record&) const { return false; }
    // Takes the stamina up front and makes the order the current one.
    bool begin_order(const Record& order);
    // Whether begin_order would take it, and why not: an order delivered
    // before in this run, a locked one, or too little stamina.
    Verdict check_begin_order(const Record& order) const;
    // Leaves the current order with its stamina refunded (up to the maximum).
    void abort_order();
    // The workbench's paid hint: takes cost from stamina, false (and nothing
    // taken) when too little is left. No save and no notice: the next save writes it.
    bool take_hint_stamina(int cost);
    // Books a delivery; writes xp_gain, leveled and level_now into result.
    void finish_order(const Record& order, Record& result);
    int design_level() const;
    int xp_gain(const Record& order, int stars) const;
    // Inner step: adds experience without saving; true when the level rose.
    bool add_xp(int n);
    Record client_stats(const std::string& cid) const;
    int reputation() const;

  private:
    double _order_weight(const Record& order) const;
    void _build_gig_board();
    void _drop_pool();

  public:
    // ---- design evaluation ----
    static constexpr const char* TONES[] = {"peach", "mint", "sky", "gold"};
    static constexpr double ORDER_PAY_RATE = 0.42;
    static constexpr double GIG_PAY_RATE = 0.85;
    std::string tone_name(const std::string& id) const;
    Record design_targets(const Record& order) const;
    std::string wrong_tone(const std::string& wanted) const;
    // The focus of the current order's client: "tone", "logo" or "coverage".
    std::string client_focus() const;
    std::string focus_label() const;
    Record evaluate_design(const Record& order, const std::string& tone, int logo,
                           int title_size) const;
    std::string design_reaction(const std::string& cid, bool focus_ok, int matches) const;
    // Her second line on the result card (result_lines.json by stars), rationed:
    // each text once a run, taken when the order is finished; "" after.
    std::string result_second(const std::string& cid, int stars) const;
    double pay_bonus() const { return 0.0; }
    // What a three-star design of this order pays now: the figure the listings show,
    // since a design pays its stars' share of it (1.0, 0.85, 0.7).
    int full_pay(const Record& order) const;

  private:
    int _pay_at(const Record& order, double quality) const;

  public:
    // Stable non-negative hash of a text (FNV-1a); picks line variants by order id.
    static int text_hash(std::string_view s);

    // ---- day cycle and incidents ----
    double _effect_total(const std::string& kind) const { return equipment_total(kind); }
    int action_cost(int base) const;
    // Closes the day: summary, day + 1, incident, daily resets, refill, save.
    Record end_day();
    int next_day_stamina() const { return stamina_max(); }
    // The run's length: the contest closes at the end of this day.
    int deadline_day() const { return s_.deadline_day; }
    bool past_deadline() const { return s_.day > s_.deadline_day; }
    // The day the HUD names: the night after the last day (her confession,
    // the ending) still belongs to the last day, until the ending is seen.
    int shown_day() const;
    int deadline_left() const;
    std::string deadline_text() const;
    std::string deadline_days_text() const;
    std::string milestone_note(int d) const;
    // Inner step of end_day: queues the incident of the (new) current day.
    void maybe_mid_event();
    // Applies a choice of the waiting incident; false, changing nothing, when none waits.
    bool apply_event_choice(const Record& ch);
    bool hint_free_active() const;
    bool can_watch_stamina_ad() const;
    bool can_watch_double_ad() const;
    bool can_watch_hint_ad() const;
    bool claim_stamina_ad();
    bool claim_double_ad(const Record& result);
    void grant_hint_pass();

    // ---- affinity and meetings ----
    // Tiers are a display scale; the story gates use 30, 60, 80 and 100.
    static constexpr int TIER_STEPS[] = {20, 40, 60, 80};
    int affinity_of(const std::string& id) const { return s_.affinity.get(id, 0); }
    // The one write path of affinity: damped at 80+, clamped, insight at 100.
    void add_affinity(const std::string& id, int n);
    int tier_of(const std::string& id) const;
    std::string tier_name(const std::string& id) const;
    // Highest affinity x 1000 + dates x 10 + gifts, met or not; ties to the earlier.
    std::string best_char() const;
    int meet_day(const std::string& id) const;
    bool is_met(const std::string& id) const;
    bool can_meet(const std::string& id) const;
    // Marks her met and saves without a notice; {id, text, listen, joke} or {}.
    Record take_meet_for(const std::string& cid);

    // ---- chat and memories ----
    static constexpr int CHAT_DAILY_AFF_CAP = 10;
    bool can_chat(const std::string& id) const;
    // A topic chat with her now: once a day each, a few a day in all, stamina.
    Verdict check_chat(const std::string& id) const;
    int chat_cost() const;
    // Topic chats still possible today, by the daily count and the stamina.
    int chats_left() const;
    // One topic: {reply, aff} or {} when refused.
    Record do_chat(const std::string& id, int topic_index);
    // Today's follow-ups after her answer, tone -> ChatFollowup: each tone turns
    // through its list by the day and by the topic she answered.
    Record chat_followups(const std::string& cid) const;
    // Within her daily chat cap; returns the gain really applied.
    int add_chat_affinity(const std::string& id, int n);
    bool mem_fresh(const Record& record, int days) const;
    const Record& design_record(const std::string& cid) const;
    std::string design_summary(const std::string& cid) const;
    std::string offline_design_line(const std::string& cid) const;
    std::string memory_voice_line(const std::string& cid, const std::string& kind,
                                  const std::string& detail) const;
    std::string offline_memory_line(const std::string& cid, int days = 3) const;
    // A memory is recalled once: the scene that shows offline_memory_line(cid, days) marks the
    // record it came from, and later scenes fall through to the next one (or to none).
    void mark_memory_told(const std::string& cid, int days = 3);
    // The same for a view that reads one record itself ("memory", "date_memory").
    void mark_memory_told(const std::string& cid, const std::string& field);
    static bool memory_told(const Record& record);
    // Her greeting as you walk in: at 80 and up her rationed greeting_80 texts,
    // each once a run, then her greeting_60; below that her plain greeting.
    std::string talk_greeting(const std::string& cid);
    // The line of her heart after a follow-up at 60 and up, each text once a run; "" after.
    std::string flutter_line(const std::string& cid);
    // Her line in the phone chat at affinity 100, once a run: "" before 100 and once told.
    std::string after_line(const std::string& cid) const;
    void mark_after_seen(const std::string& cid);
    // The chat views' follow-up: remembers the line as said today, saves, no notice.
    void set_chat_memory(const std::string& cid, const std::string& say);

    // ---- phone messages ----
    // Her everyday message into the one slot; neither saves nor notifies.
    void queue_msg(const std::string& cid);
    bool queue_contest_checkin();
    bool queue_bond_message();
    std::string msg_type(const std::string& text) const;
    // The reply set of a kind ("thanks", "miss", ...); empty for none.
    Record kind_replies(const std::string& kind, const std::string& cid) const;
    // A copy of the reply buttons for her message; may be empty.
    Record msg_options(const std::string& cid, const std::string& text) const;
    void resolve_msg(int aff, int bonus);
    // Her answer to the reply: the reply's own line, else before the evening
    // the next of her daytime list, else the next of her night list. The list
    // it came from moves on; saves, no notice.
    std::string answer_msg(const std::string& cid, const std::string& reply_follow);
    int unread_count() const;
    void mark_read(const std::string& cid);  // saves, no notice
    // The room's own writes to the slot, which is never saved.
    void set_pending_msg(const std::string& cid, const std::string& text);
    void clear_pending_msg();

    // ---- character stories and events ----
    int character_story_progress(const std::string& cid) const;
    int character_story_next_stage(const std::string& cid) const;
    Record pending_character_story() const;  // {cid, stage} or {}
    const Record& character_story_data(const std::string& cid, int stage) const;
    void resolve_character_story_choice(const std::string& cid, int stage, int aff,
                                        const std::string& choice_text = "");
    void mark_character_story_seen(const std::string& cid, int stage);
    std::string character_story_choice(const std::string& cid, int stage) const;
    std::string character_story_echo(const std::string& cid) const;
    // Whether a line of hers holds now: its "if_flags" all set and "if_none"
    // none set in her arc's flags, its "if_rank" naming the contest's result.
    bool line_holds(const std::string& cid, const Record& line) const;
    // Her text for key ("confess", or an ending key) as her arc has gone: the
    // first entry of arc_turns.json that holds, else "".
    std::string arc_turn(const std::string& cid, const std::string& key) const;
    int character_event_progress(const std::string& cid) const;
    const Record& character_event_data(const std::string& cid, int index) const;
    Record pending_character_event() const;  // {cid, index} or {}
    void resolve_character_event_choice(const std::string& cid, int index, int aff);
    void mark_character_event_seen(const std::string& cid, int index);

    // ---- gifts, dates and invitations ----
    static constexpr int DATE_COST = 150;
    static constexpr int DATE_STAMINA = 30;
    bool buy_gift(const std::string& id);
    // GiftResult or {}; its aff is the gain applied (halved at 80+, capped at 100).
    Record give_gift(const std::string& cid, const std::string& id);
    // The gain give_gift will apply now: what the gift picker shows.
    int gift_gain(const std::string& cid, const std::string& id) const;
    bool can_date(const std::string& cid) const;
    Verdict check_date(const std::string& cid) const;
    int date_stamina_cost() const;  // what start_date takes
    // Picks her script and opens the date; nothing is charged yet.
    Record start_date(const std::string& cid);  // DateScript or {}
    // Her answer on a date: the open paid date is charged and books the night,
    // her invited date of today is cleared; either is counted, the answer
    // remembered and aff added, in one save. The gain applied, or -1 (nothing
    // changed) when no date of hers is open or the paid one can no longer be paid.
    int answer_date(const std::string& cid, const std::string& choice, const std::string& place,
                    int aff);
    bool dated_today() const;
    bool dated_yesterday(const std::string& cid) const;
    // Her places for a date that does not name one (date_places.json), each
    // {t, line, bg, face, choice}; the preferred one gives a bonus.
    const Record& date_places(const std::string& cid) const;
    const Record& date_place(const std::string& cid, int i) const;  // {} out of range
    int date_pref_index(const std::string& cid) const;
    std::string date_pref_title(const std::string& cid) const;
    std::string place_bg(const std::string& place) const;  // a place's picture now, or ""
    Record check_invite();                                 // InviteResult or {}
    const Record& invite_data(const std::string& cid) const;
    // The booked invitation whose card is still to be answered, {cid, day}, before
    // its day; {} otherwise. The room shows it on the first visit with room for it.
    Record pending_invite() const;
    void accept_invite();  // its card was answered yes; saves
    void decline_invite(const std::string& cid);
    bool surprise_ready() const;
    Record take_surprise() const;  // SurpriseInfo or {}
    // What the date scene and the room record; these save without a notice.
    void set_date_memory(const std::string& cid, const std::string& choice,
                         const std::string& place);
    bool finish_surprise_date();  // the invited date was played: clear it, count it
    void clear_after_date_msg();  // not saved: the next save writes it
    // Her message after the marked date: the next of her list not yet said, "" when none
    // or when the date's answer was cold.
    std::string after_date_text(const std::string& cid) const;
    bool cold_date_today(const std::string& cid) const;  // her date today had a cold answer

    // ---- arcs and story beats ----
    Record take_rin_arc_scene() const;  // ArcScene copy with scene_id, or {}
    void resolve_rin_arc_choice(const std::string& scene_id, int option_index);
    // A scene offering fewer than two answers is recorded when it is closed;
    // false for a scene that needs an answer, is unknown or already seen.
    bool mark_rin_arc_scene_seen(const std::string& scene_id);
    Record take_yu_arc_scene();
    void resolve_yu_arc_choice(const std::string& scene_id, int option_index);
    void queue_yu_arc_message();
    std::string yu_address() const;
    int yu_chapter() const;
    std::string yu_ending_trace() const;
    Record yu_ending_trace_card() const;  // TraceCard {title, expr}
    std::string yu_ending_trace_memory() const;
    Record take_story_beat();  // StoryBeat or {}; marks it seen and saves
    std::string epilogue_for(const std::string& ach) const;
    std::string epilogue_title(const std::string& ach) const;
    std::string epilogue_tail(const std::string& ach) const;
    std::string epilogue_state(const std::string& ach) const;

    // ---- contest ----
    bool contest_work_unlocked() const;
    std::string contest_work_badge() const;
    bool should_show_contest_tutorial() const;
    void dismiss_contest_tutorial();
    bool contest_work_ready() const;
    int contest_work_cost() const;
    bool contest_can_revise_today() const;
    bool save_contest_work(const std::string& concept_id, const std::string& statement,
                           const std::string& tone, int logo, int title_size);
    bool emergency_contest_work(const std::string& concept_id, const std::string& statement,
                                const std::string& tone, int logo, int title_size);
    std::vector<std::string> available_insights() const;
    std::vector<std::string> available_bonus_insights() const;
    int contest_insight_count() const;
    int contest_insight_bonus() const;
    // What one more insight adds to the total now: 0 once the total has no room.
    int contest_next_insight_points() const;
    bool add_contest_bonus_insight(const std::string& cid);
    int portfolio_stars() const;
    Record contest_stats() const;       // ContestStats
    Record contest_work_score() const;  // ContestScore
    Record contest_result() const;      // ContestResult; computed afresh, changes nothing
    static int contest_prize_amount(const std::string& rank);
    int claim_contest_prize(const Record& result);
    // The contest's close after the deadline: marks it seen, judges, pays the
    // prize once, unlocks "contest_" + rank for a finished entry, saves.
    // {result: ContestResult, ach: the achievement unlocked now or ""}.
    Record close_contest();
    Record contest_judging() const;  // three JudgeComment {n, t}

  private:
    Record _contest_score(int extra) const;

  public:
    // ---- confession, endings and achievements ----
    bool can_confess() const;
    std::vector<std::string> confession_candidates() const;
    Record ending_for() const;  // EndingInfo {cid, text, ach}
    bool unlock_ach(const std::string& id);
    std::string ach_title(const std::string& id) const;
    // The confession views' choices; once an outcome is stored they refuse.
    // "" picks nobody (outcome "none"). Both save without a notice.
    bool pick_confess_target(const std::string& cid);
    bool record_confession(const std::string& outcome);  // "love" or "silent"
    // The same refusals, held unsaved: the scene saves when the player leaves
    // it, so quitting before that plays the confession again.
    bool hold_confession(const std::string& outcome);
    // The run's close: picks the ending, unlocks its achievement, marks it
    // seen, prepares the second playthrough, saves.
    // {ending: EndingInfo, fresh: the achievement was unlocked now}.
    Record close_run();

    // ---- shop ----
    Record online_items() const;
    static std::string effect_group_name(const std::string& kind);
    static int effect_group_order(const std::string& kind);
    static std::string item_effect_short(const Record& item);
    Record weekly_deal_ids() const;
    int price_of(const Record& item) const;
    bool is_owned(const std::string& id) const { return s_.owned.contains(id); }
    bool has_pending(const std::string& id) const;
    bool can_buy(const Record& item) const;
    bool buy_item(const std::string& id);
    bool has_mail_ready() const;
    bool claim_pending(int idx);
    Record convenience_items() const;
    static int convenience_price(const Record& item);
    bool buy_convenience(const std::string& id);
    Record used_offers() const;
    bool buy_used(const std::string& id);

    // ---- side income ----
    static constexpr int STALL_FEE = 50;  // taken from every sale
    int fish_cost() const;                // what a cast takes
    int part_time_cost(const std::string& place) const;
    Record go_fish(bool success = true);
    Record catch_fish();
    int fish_value();
    std::string fish_basket_text();
    bool is_weekend() const;
    int stall_cost() const;  // the stamina a day at the stall takes
    bool can_stall();
    Record stall_offers();
    Record do_stall_rate(double rate);
    bool can_part_time(const std::string& place) const;
    Record do_part_time(const std::string& place);
    // Why a greyed button is greyed, in the words the player is told.
    Verdict check_part_time(const std::string& place) const;
    Verdict check_stall() const;
    Verdict check_fish() const;
    Verdict check_money(int price) const;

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
    // Every earning ends here: the money and the day's income.
    void _earn(int amount);
    void _tutorial_purchase();
    void _tutorial_end();
    void _take_ng_plus_snapshot();
    // Writes her date memory; a cold answer instead marks the date cold. No save.
    bool _remember_date(const std::string& cid, const std::string& choice,
                        const std::string& place);
    bool _save_failed(const std::string& kind, const std::string& path);
    std::string _free_aside_name(const std::string& dir, const std::string& ext = ".json") const;
    bool _keep_aside_copy(const std::string& dir, const std::string& text);
    bool _keep_aside(const std::string& path, const std::string& aside);
    bool _own_save_dir(const std::string& dir);
    void _remove_stale_temporaries(const std::string& dir);
    void _find_backup_offer(const std::string& save);

    // The next text of a turning list under its key in line_turns; take_turn moves on.
    std::string turn_text(const Record& list, const std::string& key) const;
    void take_turn(const Record& list, const std::string& key);
    // A rationed list (a lone text counts as a list of one): its texts in order,
    // each once a run under its key in line_turns; "" once all are said.
    std::string rationed_text(const Record& texts, const std::string& key) const;
    void take_rationed_turn(const Record& texts, const std::string& key);

    // Every saving operation ends here: save, then tell the listeners.
    void commit();

    Port& port_;
    Rng rng_;
    RunState s_;
    Tables t_;
    // The text of a save whose load dropped fields, until a copy is kept aside.
    std::optional<std::string> lost_on_load_;
    Record damaged_save_ = Record::object();
    std::set<std::string> save_failures_reported_;
};

}  // namespace dl
