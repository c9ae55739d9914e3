/*
 * Checks the ways to earn money beside orders: fishing, selling the catch at a weekend stall, and
 * part-time shifts. A cast spends stamina and may add to the basket, which is held as a total in
 * fish and as counts per kind in fish_kinds. The stall values that basket, sells it at an offered
 * rate and empties it, once a day. Shifts draw on the same stamina, money and day but follow their
 * own table of jobs.
 */
#include <gtest/gtest.h>

#include "fixture.h"

using namespace dl;
using dl::test::World;

namespace {
// The weights give chances that are easy to check: 3 in 4 for carp, 1 in 4 for eel and none for
// the boot.
const char* kFish = R"({"fish":[{"id":"carp","name":"鲤鱼","weight":3,"value":50},
  {"id":"eel","name":"鳗鱼","weight":1,"value":100},{"id":"boot","name":"旧靴子","weight":0,"value":0}]})";
// An event_chance of 100 takes luck out of the results. The 3 among the mall's events and the
// string in place of the pool job are not objects: the first has to be passed over, the second
// treated as no job.
const char* kJobs = R"({"jobs":{
  "tea":{"name":"茶馆帮工","cost":20,"pay":60,"event_chance":100,
         "events":[{"text":"宇请你喝了杯茶。","bonus":10,"char":"yu","aff":3}]},
  "mall":{"cost":10,"pay":60,"event_chance":100,"events":[{"bonus":-100},3]},
  "pool":"closed"}})";
}  // namespace

TEST(Fishing, CatchesByWeightAndFillsTheBasket) {
    World w;
    w.data("fish.json", kFish);
    Game& g = w.start(5);
    int carp = 0, eel = 0;
    for (int i = 0; i < 400; ++i) {
        std::string id = get_str(g.catch_fish(), "id");
        carp += id == "carp";
        eel += id == "eel";
        ASSERT_NE(id, "boot");
    }
    EXPECT_EQ(carp + eel, 400);
    // With a chance of 0.75 and 400 casts the standard deviation is about 0.022, so 0.07 allows a
    // little over three of them.
    EXPECT_NEAR(carp / 400.0, 0.75, 0.07);
    EXPECT_EQ(g.state().fish, 400);
    EXPECT_EQ(g.fish_value(), carp * 50 + eel * 100);
    EXPECT_EQ(g.fish_basket_text(),
              "鲤鱼×" + std::to_string(carp) + "、鳗鱼×" + std::to_string(eel));
}

TEST(Fishing, CastsCostStaminaAndMissesCostTheSame) {
    World w;
    w.data("fish.json", kFish);
    Game& g = w.start();
    // The argument decides between a miss and a catch. A cast costs 15, here from 100 to 85.
    Record miss = g.go_fish(false);
    EXPECT_EQ(g.state().stamina, 85);
    EXPECT_TRUE(miss["caught"].empty());
    EXPECT_EQ(miss["fish"], 0);
    Record hit = g.go_fish(true);
    EXPECT_EQ(hit["fish"], 1);
    EXPECT_FALSE(hit["caught"].empty());
    // One short of the cost. A refused cast gives an empty record, whereas a miss gives a filled
    // one whose caught is empty.
    g.edit().stamina = 14;
    EXPECT_TRUE(g.go_fish().empty());
    EXPECT_EQ(g.state().stamina, 14);
}

TEST(Fishing, WithoutATableEveryCastMissesAndOldBasketsCountForty) {
    World w;
    Game& g = w.start();
    // A total without kinds is valued at 40 a fish, 3 * 40 = 120, while the text is made from the
    // kinds and has nothing to list.
    g.edit().fish = 3;
    EXPECT_EQ(g.fish_value(), 120);
    EXPECT_EQ(g.fish_basket_text(), "空");
    EXPECT_TRUE(g.go_fish()["caught"].empty());
    EXPECT_EQ(g.state().fish, 3);
}

TEST(Stall, WeekendOnceADayWithFish) {
    World w;
    w.data("fish.json", kFish);
    Game& g = w.start();
    g.edit().day = 5;
    g.edit().fish = 1;
    g.edit().fish_kinds.set("carp", 1);
    EXPECT_FALSE(g.can_stall()) << "Friday";
    EXPECT_TRUE(g.stall_offers().empty());
    g.edit().day = 6;
    EXPECT_TRUE(g.can_stall());
    Record offers = g.stall_offers();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers, g.stall_offers()) << "same basket, same offers";
    int high = 0;
    for (const auto& r : offers) {
        EXPECT_GE(r.get<double>(), 0.66);
        EXPECT_LE(r.get<double>(), 1.36);
        high += r.get<double>() >= 1.18;
    }
    EXPECT_GE(high, 1);
    // 50 * 0.6 = 30 in sales, less a fixed 50 for holding the stall, makes -20. The fixed 50 only
    // happens to equal the base here.
    Record sold = g.do_stall_rate(0.6);
    EXPECT_EQ(sold["base"], 50);
    EXPECT_EQ(sold["sales"], 30);
    EXPECT_EQ(sold["profit"], -20);
    EXPECT_EQ(g.state().money, 0) << "never below zero";
    EXPECT_EQ(g.state().stamina, 80);
    EXPECT_EQ(g.state().fish, 0);
    EXPECT_FALSE(g.can_stall());
    // The sale emptied the basket; with new fish in it, only the daily limit can keep the stall
    // closed.
    g.edit().fish = 2;
    EXPECT_FALSE(g.can_stall()) << "already held today";
    // The limit has to be part of the save, because the next start reads the run back from it.
    g.save_game();
    Game& again = w.start();
    EXPECT_FALSE(again.can_stall()) << "also after a reload";
    again.edit().day = 7;
    EXPECT_TRUE(again.can_stall()) << "a new weekend day";
}

// offer: the index of the customer's offer taken, or -1 for the closing 0.6.
TEST(Stall, SaleArithmetic) {
    struct Case {
        int carp;
        int offer;
        // A money_after of -1 marks rows that depend on the offer drawn; their result is worked
        // out at the end. The fixed rows are 4 * 50 * 0.6 - 50 = 70, and 30 - 50, which stops at
        // 0.
        int money_before, money_after;
    } cases[] = {{4, -1, 0, 70}, {0, -1, 30, 0}, {2, 0, 100, -1}, {2, 2, 100, -1}};
    for (const auto& c : cases) {
        World w;
        w.data("fish.json", kFish);
        Game& g = w.start();
        g.edit().day = 7;
        g.edit().money = c.money_before;
        // The row without carp holds one worthless boot, so the basket is not empty although its
        // sales come to 0.
        g.edit().fish = std::max(1, c.carp);
        if (c.carp)
            g.edit().fish_kinds.set("carp", c.carp);
        else
            g.edit().fish_kinds.set("boot", 1);
        const double rate = c.offer < 0 ? 0.6 : g.stall_offers()[c.offer].get<double>();
        const int sales = round_half_away(50 * c.carp * rate);
        Record r = g.do_stall_rate(rate);
        EXPECT_EQ(r["sales"], sales) << c.carp << " " << rate;
        EXPECT_EQ(r["profit"], sales - 50);
        EXPECT_EQ(g.state().money,
                  c.money_after >= 0 ? c.money_after : c.money_before + sales - 50);
    }
}

// Only an offer shown (or the closing 0.6) sells: a caller cannot name its own rate.
TEST(Stall, RefusesARateNoCustomerOffered) {
    // 1.3 lies within the range of possible offers and 0.61 right beside the closing rate, so
    // neither is enough to sell. Two carp are worth 100, and 100 * 1e308 is more than a double can
    // hold.
    for (double rate : {1.3, 1e308, -1e308, -1.0, 0.0, 0.61}) {
        World w;
        w.data("fish.json", kFish);
        Game& g = w.start();
        g.edit().day = 7;
        g.edit().money = 100;
        g.edit().fish = 2;
        g.edit().fish_kinds.set("carp", 2);
        EXPECT_TRUE(g.do_stall_rate(rate).empty()) << rate;
        EXPECT_EQ(g.state().money, 100);
        EXPECT_EQ(g.state().fish, 2) << "the basket stays";
        EXPECT_TRUE(g.can_stall());
    }
}

TEST(PartTime, ShiftsEventsAndRefusals) {
    World w;
    w.data("part_times.json", kJobs);
    w.data("locations.json", R"({"locations":[{"id":"tea","name":"老茶馆"}]})");
    Game& g = w.start();
    EXPECT_FALSE(g.can_part_time("pool"));
    EXPECT_EQ(g.do_part_time("pool")["text"], "这里今天没有兼职。");

    Record first = g.do_part_time("tea");
    EXPECT_TRUE(first["ok"].get<bool>());
    EXPECT_EQ(first["pay"], 60) << "her event needs her met";
    // The place's name comes from locations.json, not from the job's own name.
    EXPECT_EQ(first["text"], "你在老茶馆做了半天兼职，拿到 ¥60。");
    EXPECT_EQ(first["char"], "");
    EXPECT_EQ(first["event"], false);
    EXPECT_EQ(g.do_part_time("tea")["text"], "今天已经在这个地方做过兼职了，明天再来。");

    // 60 - 100 stops at 0. The event has no text, so the default one appears with the base pay
    // and, as no location has this id, a general word for the shop. The shift also shows that the
    // daily limit counts for each place separately.
    Record mall = g.do_part_time("mall");
    EXPECT_EQ(mall["pay"], 0) << "a bonus never makes the pay negative";
    EXPECT_EQ(mall["text"], "你在店里做了半天兼职，拿到 ¥60。");

    g.edit().day = 2;
    g.edit().met_flags.set("yu", true);
    // Now that yu is met her event applies: 60 + 10 = 70, and 3 affinity.
    Record met = g.do_part_time("tea");
    EXPECT_EQ(met["pay"], 70);
    EXPECT_EQ(met["text"], "宇请你喝了杯茶。");
    EXPECT_EQ(met["char"], "yu");
    EXPECT_EQ(met["event"], true) << "the place tells the event's text";
    EXPECT_EQ(g.affinity_of("yu"), 3);
    EXPECT_EQ(g.state().money, 60 + 0 + 70);

    g.edit().day = 3;
    // One short of the cost of 20. This refusal carries no text, unlike those for a closed place
    // or a second shift.
    g.edit().stamina = 19;
    EXPECT_FALSE(g.can_part_time("tea"));
    Record tired = g.do_part_time("tea");
    EXPECT_FALSE(tired["ok"].get<bool>());
    EXPECT_EQ(tired["text"], "");
    EXPECT_EQ(g.state().stamina, 19);
}
