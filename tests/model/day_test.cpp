/*
 * Exercises the daily cycle of the game model: stamina costs and equipment factors, the summary
 * and resets of end_day, incidents, the deadline, and the ad gates and hint pass. Tests set fields
 * through w.s(), call the model through w.g() and compare with w.saved() to learn what reached the
 * disk. end_day reports day n, moves on to n + 1 and may queue an incident, which waits in
 * pending_event until apply_event_choice takes it. Expected costs and pay rest on the items and
 * orders in order_tables().
 */
#include <tuple>

#include "fixture.h"

namespace dl::test {
namespace {

void own(World& w, std::initializer_list<const char*> ids) {
    // Ownership is written directly, without a purchase, so money and the save stay as they were.
    for (const char* id : ids) w.s().owned[id] = true;
}

// ---- the stamina economy ----

TEST(Stamina, ActionCostFollowsTheEquipmentFactor) {
    struct Case {
        std::vector<const char*> owned;
        int base, cost;
    };
    // The base is multiplied by the equipment factor, rounded to the nearest whole number with
    // halves going up, and never falls below 1. The chair leaves 0.9, so 15 gives 13.5 and costs
    // 14. Even a base of 0 or -5 costs 1, so no action is free.
    const Case cases[] = {
        {{}, 15, 15},
        {{"chair"}, 5, 5},                   // 4.5 rounds away from zero
        {{"chair"}, 15, 14},                 // 13.5
        {{"chair", "lamp", "pen"}, 15, 8},   // the floor 0.55: 8.25
        {{"chair", "lamp", "pen"}, 30, 17},  // 16.5
        {{}, 1, 1},
        {{"chair", "lamp", "pen"}, 1, 1},
        {{}, 0, 1},
        {{}, -5, 1},
    };
    for (const auto& c : cases) {
        World w(order_tables());
        for (const char* id : c.owned) w.s().owned[id] = true;
        EXPECT_EQ(w.g().action_cost(c.base), c.cost) << c.base << " with " << c.owned.size();
    }
}

TEST(Stamina, EquipmentCaps) {
    struct Case {
        const char* why;
        std::vector<const char*> owned;
        int max;
        double cost, pay;
    };
    // Each total has a cap: the stamina bonus stops at 50, the cost cut at 0.45 and the pay bonus
    // at 1.0. mac and suite add 1.4, which would make a factor of 2.4, but 2.0 is used.
    const Case cases[] = {
        {"nothing owned", {}, 100, 1.0, 1.0},
        {"a bonus of 30", {"bed"}, 130, 1.0, 1.0},
        {"60 in all gives 50", {"bed", "desk"}, 150, 1.0, 1.0},
        {"a cut of 0.6 leaves 0.55", {"chair", "lamp", "pen"}, 100, 0.55, 1.0},
        {"a pay total of 1.4 doubles", {"mac", "suite"}, 100, 1.0, 2.0},
        {"consumables are not equipment", {"snack"}, 100, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        World w(order_tables());
        for (const char* id : c.owned) w.s().owned[id] = true;
        EXPECT_EQ(w.g().stamina_max(), c.max);
        // The refill for the next day follows the same capped maximum, so a morning starts with a
        // full bar.
        EXPECT_EQ(w.g().next_day_stamina(), c.max);
        EXPECT_DOUBLE_EQ(w.g().cost_mult(), c.cost);
        EXPECT_DOUBLE_EQ(w.g().pay_mult(), c.pay);
    }
    World w(order_tables());
    own(w, {"mac", "suite"});
    const Record o{{"pay", 150}};
    // This design brings 63 without equipment. The factor reaches the evaluated pay, so the owned
    // items double it to 126.
    EXPECT_EQ(get_int(w.g().evaluate_design(o, "peach", 1, 2), "pay", 0), 2 * 63);
}

// ---- ending the day ----

TEST(EndDay, SummaryOfTheClosedDay) {
    World w(order_tables());
    w.s().met_flags.set("yu", true);
    w.s().money = 500;
    // earned is measured against this field, so it has to be set together with money. Otherwise
    // the starting 500 would distort the result.
    w.s()._day_start_money = 500;
    const Record o = w.g().order_by_id("o_yu1");
    ASSERT_TRUE(w.g().begin_order(o));
    Record r = perfect(w.g(), o);
    w.g().finish_order(o, r);  // +63, three stars
    w.s().money -= 100;        // a purchase

    // Finishing the order may have sent notices of its own; clearing them leaves only those of
    // end_day to count.
    w.notices.clear();
    const Record sum = w.g().end_day();
    // earned is the net change; income leaves the purchase out.
    EXPECT_EQ(sum, parse_json(R"({"day": 1, "earned": -37, "income": 63, "done": 1,
        "worked": false, "dated": false, "rep": 3,
        "money": 463,
        "reputation": 3, "arrived": [], "daily": 0, "broke": false, "evicted": false,
        "idle_days": 0, "mood": 50})"));
    EXPECT_EQ(w.changes(), 1);
    // The save already holds day 2, so a quit while the summary is on screen does not replay day
    // 1.
    EXPECT_EQ(get_int(w.saved(), "day", 0), 2);

    // The next day counts from the closing balance.
    const Record quiet = w.g().end_day();
    // The default of -1 makes a missing key fail here; with 0 it would pass unnoticed.
    EXPECT_EQ(get_int(quiet, "earned", -1), 0);
    EXPECT_EQ(get_int(quiet, "done", -1), 0);
    EXPECT_EQ(get_int(quiet, "rep", -1), 0);
    EXPECT_EQ(get_int(quiet, "day", -1), 2);

    // A shift and a date of the closed day are told, so its line need not call it idle.
    w.s().part_time_days.set("tea", 3);
    // The day being closed is 3. The shift is marked 3 and counts, the date is marked 2 and does
    // not.
    w.s().dated_day.set("yu", 2);
    const Record busy = w.g().end_day();
    EXPECT_TRUE(get_bool(busy, "worked", false));
    EXPECT_FALSE(get_bool(busy, "dated", true)) << "the date was the day before";
    // The call above moved the day to 4, so this mark belongs to the day closed next.
    w.s().dated_day.set("lin", 4);
    EXPECT_TRUE(get_bool(w.g().end_day(), "dated", false));
}

TEST(EndDay, ResetsTheDailyCountsAndRefills) {
    World w(order_tables());
    own(w, {"bed"});
    w.s().met_flags.set("yu", true);
    const Record pool = w.g().pool_today();
    const Record gigs = w.g().gigs_today();
    ASSERT_TRUE(w.g().begin_order(gigs[0]));
    Record r = perfect(w.g(), gigs[0]);
    w.g().finish_order(gigs[0], r);
    // These fields get values other than their cleared ones, so that each check after end_day
    // proves a reset and not an untouched default.
    w.s().chat_count = 3;
    // With o_yu1 failed the pool is empty, as asserted below. Once end_day clears the list, the
    // pool has one order again.
    w.s().failed_ids = {"o_yu1"};
    w.s().grab_bonus = 4;
    w.s().idle_days = 2;
    w.s().evicted_game = true;
    w.s().stamina = 7;
    // Marks of other daily limits are days, which the end of the day leaves alone.
    w.s().food_day = 1;
    w.s().chat_day.set("yu", 1);
    ASSERT_TRUE(w.g().pool_today().empty());

    w.g().end_day();
    EXPECT_EQ(w.s().day, 2);
    // The 7 left over is not carried on: the bed raises the maximum to 100 + 30, and the day
    // starts at that.
    EXPECT_EQ(w.s().stamina, 130);
    EXPECT_EQ(w.s().chat_count, 0);
    EXPECT_EQ(w.s().orders_today, 0);
    EXPECT_TRUE(w.s().failed_ids.empty());
    EXPECT_EQ(w.s().grab_bonus, 0);
    EXPECT_EQ(w.s().idle_days, 0);
    EXPECT_FALSE(w.s().evicted_game);
    EXPECT_EQ(w.s().food_day, 1);
    EXPECT_EQ(w.s().chat_day.get("yu", 0), 1);

    // A fresh pool and a fresh board for the new day.
    EXPECT_EQ(w.g().pool_today().size(), 1u);
    const Record next = w.g().gigs_today();
    ASSERT_FALSE(next.empty());
    // The id of a gig contains its day, here 2, so the board cannot be a leftover of day 1.
    EXPECT_EQ(get_str(next[0], "id"), "gig_2_0");
}

TEST(EndDay, CountsOnPastTheLastDay) {
    World w(order_tables());
    w.s().day = 30;
    // end_day does not stop the run at the deadline. It closes day 30 and day 31 like the others;
    // past_deadline is where a caller learns that the time is up.
    EXPECT_EQ(get_int(w.g().end_day(), "day", 0), 30);
    EXPECT_EQ(w.s().day, 31);
    EXPECT_EQ(get_int(w.g().end_day(), "day", 0), 31);
    EXPECT_EQ(w.s().day, 32);
}

// ---- incidents ----

TEST(Incidents, DaysTenEighteenAndTwentySixQueueTheirIncident) {
    struct Case {
        int closing;
        const char* id;  // "" for none
        const char* title;
    };
    // The key is the day being closed, and the incident belongs to the morning after: closing day
    // 9 brings the one of day 10. Closing days 10, 18 and 26 brings none, which guards against a
    // shift by one.
    const Case cases[] = {
        {9, "noise", "楼上装修"},
        {17, "pc", "电脑蓝屏"},
        {25, "rain", "窗台漏水"},
        {1, "", ""},
        {10, "", ""},
        {18, "", ""},
        {26, "", ""},
        {30, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closing);
        World w(order_tables());
        w.s().day = c.closing;
        w.g().end_day();
        EXPECT_EQ(get_str(w.s().pending_event, "id"), c.id);
        EXPECT_EQ(get_str(w.s().pending_event, "title"), c.title);
        if (*c.id) {
            // The incident is already in the save made by end_day, so restarting the game does not
            // get round it.
            EXPECT_EQ(get_obj(w.saved(), "pending_event"), w.s().pending_event);
        }
    }
}

TEST(Incidents, EachHappensOnceAndReplacesAnyWaiting) {
    World w(order_tables());
    w.s().day = 9;
    // The mark in mid_done is what keeps an incident from coming a second time.
    w.s().mid_done.set("noise", true);
    w.g().end_day();
    EXPECT_TRUE(w.s().pending_event.empty());

    w.s().day = 17;
    // pending_event has room for a single incident, so the new one overwrites the old instead of
    // waiting behind it.
    w.s().pending_event = Record{{"id", "old"}};
    w.g().end_day();
    EXPECT_EQ(get_str(w.s().pending_event, "id"), "pc");
}

TEST(Incidents, ChoicesHaveTheirCaptionsAndEffects) {
    struct Case {
        int closing;
        const char* t1;
        const char* key1;
        int v1;
        const char* t2;
        const char* key2;
        int v2;
    };
    // The captions quote the amounts as text, so a changed effect needs its caption changed too:
    // ¥35 in the text goes with -35 in the data.
    const Case cases[] = {
        {9, "去楼下咖啡店（¥35）", "money", -35, "戴上耳机硬扛（体力 -12）", "stamina", -12},
        {17, "送去修（¥200）", "money", -200, "自己拆机清灰（体力 -18）", "stamina", -18},
        {25, "拿盆接住，挪开画稿（体力 -8）", "stamina", -8, "找人维修（¥60）", "money", -60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closing);
        World w(order_tables());
        w.s().day = c.closing;
        w.g().end_day();
        // A reference into the state: it shows the incident only as long as nothing applies a
        // choice or ends the day.
        const Record& ev = w.s().pending_event;
        EXPECT_NE(get_str(ev, "text").find('\n'), std::string::npos);
        const Record& ch = get_list(ev, "choices");
        ASSERT_EQ(ch.size(), 2u);
        EXPECT_EQ(get_str(ch[0], "t"), c.t1);
        EXPECT_EQ(get_int(ch[0], c.key1, 0), c.v1);
        EXPECT_EQ(get_str(ch[1], "t"), c.t2);
        EXPECT_EQ(get_int(ch[1], c.key2, 0), c.v2);
        for (const auto& x : ch) EXPECT_FALSE(get_str(x, "reply").empty());
        // Each choice costs either money or stamina. Carrying the other key as well would charge
        // for something the caption does not tell.
        EXPECT_FALSE(has_key(ch[0], c.key2));
        EXPECT_FALSE(has_key(ch[1], c.key1));
    }
}

TEST(Incidents, ApplyingAChoice) {
    struct Case {
        const char* why;
        int choice;  // of the noise incident
        int stamina;
        int money_after, stamina_after;
    };
    // 100 - 35 = 65 and 80 - 12 = 68. In the last row 5 - 12 would be -7, and stamina stops at 0;
    // being too tired does not forbid the choice.
    const Case cases[] = {
        {"pays the cafe", 0, 80, 65, 80},
        {"wears headphones", 1, 80, 100, 68},
        {"never below 0 stamina", 1, 5, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        World w(order_tables());
        w.s().day = 9;
        w.g().end_day();
        // Set after end_day, because the end of the day refills stamina and would overwrite the
        // value of the row.
        w.s().money = 100;
        w.s().stamina = c.stamina;
        // A copy, since applying the choice clears the incident it comes from and ch is used once
        // more below.
        const Record ch = w.s().pending_event["choices"][static_cast<size_t>(c.choice)];
        w.notices.clear();
        EXPECT_TRUE(w.g().apply_event_choice(ch));
        EXPECT_EQ(w.s().money, c.money_after);
        EXPECT_EQ(w.s().stamina, c.stamina_after);
        EXPECT_TRUE(w.s().mid_done.get("noise", false));
        EXPECT_TRUE(w.s().pending_event.empty());
        EXPECT_EQ(w.changes(), 0) << "saves without a notice";
        EXPECT_EQ(get_int(w.saved(), "money", 0), c.money_after);
        EXPECT_TRUE(get_obj(w.saved(), "pending_event").empty());

        // A second press finds no incident waiting and changes nothing.
        const Record before = w.g().save_object();
        // A double press must not charge twice, so the waiting incident is the condition for
        // applying, not the choice handed in.
        EXPECT_FALSE(w.g().apply_event_choice(ch));
        EXPECT_EQ(w.g().save_object(), before);
    }
}

// Views hand over the choice they show, which may be the one inside the
// waiting incident that applying it clears.
TEST(Incidents, AChoiceReadInPlaceFromTheIncidentIsAppliedWhole) {
    World w(order_tables());
    w.s().day = 9;
    w.g().end_day();
    w.s().money = 100;
    w.s().stamina = 80;
    // Deliberately a reference and not a copy. apply_event_choice has to finish reading the
    // choice, or copy it, before it empties pending_event; otherwise the money or the mark could
    // be lost.
    const Record& in_place = w.s().pending_event["choices"][0];
    EXPECT_TRUE(w.g().apply_event_choice(in_place));
    EXPECT_EQ(w.s().money, 65);
    EXPECT_TRUE(w.s().mid_done.get("noise", false));
    EXPECT_TRUE(w.s().pending_event.empty());
}

TEST(Incidents, NoChoiceWithoutAnIncident) {
    World w(order_tables());
    w.s().money = 100;
    const Record before = w.g().save_object();
    // The record is a well-formed choice, and it is refused only because no incident is waiting.
    // The refusal writes no save file either.
    EXPECT_FALSE(w.g().apply_event_choice(Record{{"money", -35}}));
    EXPECT_FALSE(w.g().apply_event_choice(Record{{"stamina", -12}}));
    EXPECT_EQ(w.g().save_object(), before);
    EXPECT_FALSE(w.port->exists(w.g().save_path()));
}

TEST(Incidents, AStaminaGainIsCappedAtTheMaximum) {
    World w(order_tables());
    w.s().pending_event = Record{{"id", "custom"}};
    // 90 + 40 would be 130; without equipment the maximum is 100. The incident's id needs no entry
    // among the built-in ones to be marked as done.
    w.s().stamina = 90;
    EXPECT_TRUE(w.g().apply_event_choice(Record{{"stamina", 40}}));
    EXPECT_EQ(w.s().stamina, 100);
    EXPECT_TRUE(w.s().mid_done.get("custom", false));
}

// ---- deadline and milestones ----

TEST(Deadline, Texts) {
    struct Case {
        int day, left;
        const char* text;
        const char* days;
    };
    // The days left are 30 - day and do not go below 0, so day 31 still reads as today and not as
    // a negative number.
    const Case cases[] = {{1, 29, "还有 29 天", "29 天"},
                          {29, 1, "还有 1 天", "1 天"},
                          {30, 0, "今天", "今天"},
                          {31, 0, "今天", "今天"}};
    World w(order_tables());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        w.s().day = c.day;
        EXPECT_EQ(w.g().deadline_left(), c.left);
        EXPECT_EQ(w.g().deadline_text(), c.text);
        EXPECT_EQ(w.g().deadline_days_text(), c.days);
    }
}

// The run's length is the saved deadline: what follows it follows the field.
TEST(Deadline, PastTheDeadlineDay) {
    World w(order_tables());
    // The deadline day itself still belongs to the run: with 30, day 30 is not past and day 31 is.
    // The pairs with 35 fail if a fixed 30 is used anywhere.
    const std::tuple<int, int, bool> cases[] = {
        {30, 30, false}, {30, 31, true}, {35, 31, false}, {35, 36, true}};
    for (const auto& [deadline, day, past] : cases) {
        w.s().deadline_day = deadline;
        w.s().day = day;
        EXPECT_EQ(w.g().deadline_day(), deadline);
        EXPECT_EQ(w.g().past_deadline(), past) << day << " of " << deadline;
    }
}

// The night after the last day is still the last day on the HUD; once the
// ending was seen the days count on.
TEST(Deadline, ShownDay) {
    World w(order_tables());
    // Before the ending the smaller of day and deadline is shown, so 36 of 35 reads 35. After it
    // the real day is shown, and 33 of 30 reads 33.
    const std::tuple<int, int, bool, int> cases[] = {{30, 29, false, 29}, {30, 30, false, 30},
                                                     {30, 31, false, 30}, {35, 36, false, 35},
                                                     {30, 31, true, 31},  {30, 33, true, 33}};
    for (const auto& [deadline, day, seen, shown] : cases) {
        w.s().deadline_day = deadline;
        w.s().day = day;
        w.s().ending_seen = seen;
        EXPECT_EQ(w.g().shown_day(), shown) << day << " of " << deadline << " seen " << seen;
    }
}

TEST(EndDay, IncomeCountsEarningsOnly) {
    World w(order_tables());
    w.s().money = 200;
    w.s()._day_start_money = 200;
    // apply_event_choice needs a waiting incident and clears it, so each of the two calls gets one
    // planted first.
    w.s().pending_event = Record{{"id", "x"}};
    ASSERT_TRUE(w.g().apply_event_choice(Record{{"money", -50}}));  // a loss is no income
    w.s().pending_event = Record{{"id", "y"}};
    ASSERT_TRUE(w.g().apply_event_choice(Record{{"money", 30}}));
    const Record sum = w.g().end_day();
    // 200 - 50 + 30 = 180, which makes earned -20. Income adds up gains alone and is therefore 30.
    EXPECT_EQ(get_int(sum, "income", -1), 30);
    EXPECT_EQ(get_int(sum, "earned", -1), -20);
    EXPECT_EQ(get_int(w.g().end_day(), "income", -1), 0) << "a new day counts from 0";
}

// The views' one-time marks are operations of their own.
TEST(ViewMarks, LegendHintAndPendingSlots) {
    World w(order_tables());
    // The return value tells whether this call set the mark, so a view can show the legend on true
    // and skip it afterwards.
    EXPECT_TRUE(w.g().mark_city_legend_seen());
    EXPECT_TRUE(get_bool(w.saved(), "city_legend_seen", false));
    EXPECT_FALSE(w.g().mark_city_legend_seen()) << "once";
    w.s().day = 4;
    w.g().mark_hint_offered();
    EXPECT_EQ(get_int(w.saved(), "hint_offer_day", 0), 4);

    w.s().pending_fragment = Record{{"cid", "yu"}};
    w.s().pending_moment = Record{{"cid", "yu"}, {"text", "t"}};
    // Saves both slots filled, so that the checks below can tell a cleared slot on disk from one
    // that was never written.
    w.g().save_game();
    w.g().clear_pending_moment();
    EXPECT_TRUE(w.s().pending_moment.empty());
    EXPECT_FALSE(get_obj(w.saved(), "pending_moment").empty()) << "the next save writes it";
    // Unlike the call for the moment, this one saves, and that save also carries out the cleared
    // moment. Swapping the two calls would leave the moment on disk.
    w.g().clear_pending_fragment();
    EXPECT_TRUE(get_obj(w.saved(), "pending_fragment").empty());
    EXPECT_TRUE(get_obj(w.saved(), "pending_moment").empty());
    EXPECT_TRUE(w.notices.empty()) << "no notice from any of them";
}

TEST(Deadline, MilestoneNotes) {
    World w(order_tables());
    // An own order, a gig and a repeat: all three kinds count towards the 3 in the note for day
    // 10.
    for (const char* id : {"o_yu1", "gig_3_0", "repeat_5_1"}) w.s().done_orders.set(id, true);
    // A note appears only on the exact days listed; other days, a negative one included, give an
    // empty text.
    const std::pair<int, const char*> cases[] = {
        {5, "大赛还有二十五天截稿。评委不会等你。"},
        {10, "截稿还有二十天。作品集里已经攒了 3 单。"},
        {15, "半个月过去。你开始挑哪些单子能放进作品集。"},
        {20, "还剩十天。截稿日比你想象的近。"},
        {25, "最后五天。你把不满意的稿子从作品集里删了。"},
        {29, "明天截稿。你把文件检查了三遍。"},
        {1, ""},
        {30, ""},
        {-10, ""},
    };
    for (const auto& [d, note] : cases) EXPECT_EQ(w.g().milestone_note(d), note) << d;
}

// ---- ads and the free-hint pass ----

TEST(Ads, SwitchedOffEveryGateRefusesAndNothingChanges) {
    World w(order_tables());
    // Stamina is well below the maximum, so a full bar cannot be the reason for the refusal.
    w.s().stamina = 10;
    const Record before = w.g().save_object();
    EXPECT_FALSE(w.g().can_watch_stamina_ad());
    EXPECT_FALSE(w.g().can_watch_double_ad());
    EXPECT_FALSE(w.g().can_watch_hint_ad());
    EXPECT_FALSE(w.g().claim_stamina_ad());
    EXPECT_FALSE(w.g().claim_double_ad(Record{{"pay", 63}}));
    EXPECT_EQ(w.g().save_object(), before);
    EXPECT_EQ(w.changes(), 0);
}

TEST(Ads, HintPassFollowsTheWallClock) {
    World w(order_tables());
    w.port->clock = 5000;
    EXPECT_FALSE(w.g().hint_free_active());
    w.g().grant_hint_pass();
    // The pass stores its end and not its length: 5000 + 1800 = 6800. It is kept in the save and
    // so outlives a restart.
    EXPECT_DOUBLE_EQ(w.s().hint_pass_until, 6800);
    EXPECT_EQ(w.changes(), 2);
    EXPECT_DOUBLE_EQ(get_real(w.saved(), "hint_pass_until", 0), 6800);

    struct Case {
        double now;
        bool free;
    };
    // The end is exclusive: at 6799.5 hints are still free, at exactly 6800 they are not.
    for (const Case c :
         {Case{5000, true}, Case{6799.5, true}, Case{6800, false}, Case{9e9, false}}) {
        w.port->clock = c.now;
        EXPECT_EQ(w.g().hint_free_active(), c.free) << c.now;
    }
}

}  // namespace
}  // namespace dl::test
