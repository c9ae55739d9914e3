// The whole state of one run. Member initialisers are the fresh-state values;
// a new game starts from a default-constructed RunState (see save_fields.cpp).
#pragma once

#include <string>
#include <vector>

#include "model/dict.h"
#include "model/json.h"

namespace dl {

constexpr int BASE_STAMINA = 100;

// The ranges loaded numbers are held to: far beyond any real run, yet small
// enough that the rules can add pay, prizes and counts without overflow.
constexpr int kMoneyMax = 1'000'000'000;
constexpr int kXpMax = 1'000'000'000;
constexpr int kDayMax = 100'000;
constexpr int kCountMax = 1'000'000;
// An item's effect value (stamina, a share of cost or pay) and quality.
constexpr double kEffectMax = 1000.0;
// A second playthrough carries at most this many entries per list, this many
// of one entry, and this many units in all.
constexpr int kCarriedEntriesMax = 1000;
constexpr int kCarriedPerEntryMax = 9999;
constexpr int kCarriedUnitsMax = 10000;

// Money and counters grow through these, never past their range.
inline int add_money(int money, long long n) {
    long long r = static_cast<long long>(money) + n;
    return static_cast<int>(r < -kMoneyMax ? -kMoneyMax : r > kMoneyMax ? kMoneyMax : r);
}
inline int add_count(int count, long long n) {
    long long r = static_cast<long long>(count) + n;
    return static_cast<int>(r < -kCountMax ? -kCountMax : r > kCountMax ? kCountMax : r);
}

struct RinArcState {
    Record seen = Record::object();
    Record flags = Record::object();
    int last_meet_day = -1;
    int chapter = 1;
    bool operator==(const RinArcState&) const = default;
};

struct YuArcState {
    Record seen = Record::object();
    Record flags = Record::object();
    Record messages_seen = Record::object();
    int last_msg_day = -1;
    int last_meet_day = -1;
    int chapter = 1;
    bool operator==(const YuArcState&) const = default;
};

struct RunState {
    // Progress and orders
    int money = 0;
    int day = 1;
    int stamina = BASE_STAMINA;
    int design_xp = 0;
    Dict<int> stars_best;  // saved as "stars"
    Dict<bool> done_orders;
    int orders_today = 0;
    int repeat_done_day = -1;
    int deadline_day = 30;
    Record current_order = Record::object();
    int order_index = 0;
    int _day_start_money = 0, _day_done = 0, _day_rep = 0;
    int _day_income = 0;  // money earned today, spending left out
    int _pool_day = -1;
    std::vector<Record> _pool;
    int repeat_seq = 0;
    int _gig_day = -1;
    std::vector<Record> _gig_cache;
    std::vector<std::string> failed_ids;
    int grab_bonus = 0;

    // Items, shops, ads and hints
    Record owned = Record::object();  // equipment true, other items a count
    Dict<double> item_quality;
    Record pending = Record::array();  // Delivery list
    int food_day = -1;
    int used_day = -1;
    bool used_bought = false;
    int work_day = -1;
    int ad_stamina_day = -1, ad_double_day = -1;
    double hint_pass_until = 0.0;
    int hint_offer_day = -1;

    // Settings
    double music_vol = 0.7;
    double sfx_vol = 0.8;
    int music_choice = 5;
    int ui_scale = -1;
    bool ui_scale_pending = false;
    bool force_mobile_style = false;

    // Relationships and messages
    Dict<int> affinity;
    Dict<bool> insights;
    Dict<bool> met_flags, meet_seen;
    Record affinity_seen = Record::object();
    int chat_count = 0;
    Dict<int> chat_day;
    int chat_aff_day = -1;
    Dict<int> chat_aff;
    Dict<int> _chat_topic;                 // the topic of today's chat with her, not saved
    Record memory = Record::object();      // cid -> ChatMemory
    Record last_style = Record::object();  // cid -> LastStyle
    Dict<int> unread;
    Dict<bool> bond_seen;
    Dict<bool> after_seen;  // her line in the chat at 100, said once
    Dict<bool> contest_checkin_seen;
    Record pending_msg = Record::object();
    Record pending_moment = Record::object();
    Dict<int> moment_idx;
    Dict<int> line_turns;  // texts said so far from each turning list
    Dict<int> char_story_seen, char_events_seen;
    Record story_choices = Record::object();  // cid -> stage -> text

    // Gifts, dates, invitations and confession
    Dict<int> gifts;
    Dict<int> gift_day, gift_count;
    Dict<int> dated_day, date_count;
    Dict<int> date_level;  // the highest of her one-time date scenes played (2 or 3)
    Record date_memory = Record::object();
    Record scheduled_date = Record::object();
    Record after_date_msg = Record::object();
    Dict<bool> invites_done;
    std::string confession;
    std::string confess_target;

    // Story queue, arcs and guides
    Record pending_fragment = Record::object();
    Record pending_event = Record::object();
    Dict<bool> mid_done;
    Dict<bool> story_seen;
    RinArcState rin_arc;
    YuArcState yu_arc;
    Record opening_choices = Record::object();
    bool opening_done = true;
    bool guide_done = false, tutorial_active = false;
    int tutorial_step = 0;
    bool tutorial_exclusive_unlocked = false;
    bool city_legend_seen = false;
    bool contest_tutorial_seen = false;

    // End of run, contest and second playthrough
    Dict<bool> achievements;
    bool ending_seen = false;
    bool contest_seen = false;
    bool contest_reward_claimed = false;
    Record contest_work = Record::object();
    std::string contest_pick;
    bool ng_plus_ready = false;
    int ng_plus_cash = 0;
    Record ng_plus_items = Record::object();
    bool broke_game = false;
    bool giveup_game = false, evicted_game = false;

    // Side income
    int fish = 0;
    Dict<int> fish_kinds;
    Dict<int> part_time_days;
    int stall_done_day = -1;

    // Kept from older flows
    int crops = 0;
    int seeds = 2;
    Record plots = Record::array({0, 0, 0, 0});
    int ap = 2;
    Record met_today = Record::array();
    Record story_step = Record::object();
    int idle_days = 0;
    Record story_cache = Record::object();
};

}  // namespace dl
