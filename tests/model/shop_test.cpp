/*
 * Checks the shop rules of Game: the order and weekly rotation of online goods, parcels that
 * arrive by mail, the convenience store, the weekend used market and the texts for item effects.
 * Except for the effect texts, each test gives a World its shop.json and only then calls start,
 * which hands back the Game to test. From there g.edit() puts day, money or stamina where a rule
 * begins to matter, a purchase or claim is made, and g.state() shows what changed. Before a
 * refusal the other values are often reset, so that a single cause is left.
 */
#include <gtest/gtest.h>

#include "fixture.h"

using namespace dl;
using dl::test::World;

namespace {

// Equipment e0..e(n-1) all in one effect group with rising value, so online
// order is file order; plus a life good and two consumables.
std::string shop_with(int n) {
    // With n = 0 the shop has no equipment at all, which leaves the mug, bun and tea for the
    // parcel and convenience store tests.
    Record items = Record::array();
    for (int i = 0; i < n; ++i)
        items.push_back({{"id", "e" + std::to_string(i)},
                         {"name", "装备"},
                         {"category", "equipment"},
                         {"price", 100 + i},
                         {"effect", {{"type", "prof"}, {"value", i}}}});
    items.push_back({{"id", "mug"}, {"category", "life"}, {"price", 20}});
    // The bun is listed before the tea although it restores more, so a sorted list can be told
    // from one in file order.
    items.push_back({{"id", "bun"},
                     {"category", "consumable"},
                     {"price", 10},
                     {"effect", {{"type", "restore"}, {"value", 40}}}});
    items.push_back({{"id", "tea"},
                     {"category", "consumable"},
                     {"price", 25},
                     {"effect", {{"type", "restore"}, {"value", 20}}}});
    return Record{{"items", items}}.dump();
}

// Flattens a list so that content and order can be compared in one EXPECT_EQ. Entries that are
// strings already are taken as they are; from others the field named by key is read.
std::vector<std::string> ids(const Record& list, const char* key = "id") {
    std::vector<std::string> out;
    for (const auto& r : list)
        out.push_back(r.is_string() ? r.get<std::string>() : get_str(r, key));
    return out;
}

}  // namespace

// The group decides before the price: pay costs 5 but follows cut_a at 7, and odd, whose type has
// no known group, comes last at price 1. Within a group the lower value leads, so max1 (5)
// precedes max2 (10) at the same price. The snack is left out as a consumable.
TEST(Shop, OnlineItemsSortByGroupValueThenPrice) {
    World w;
    w.data("shop.json", R"({"items":[
      {"id":"pay","category":"equipment","price":5,"effect":{"type":"pay","value":0.1}},
      {"id":"max2","category":"equipment","price":9,"effect":{"type":"stamina_max","value":10}},
      {"id":"cut_b","category":"equipment","price":8,"effect":{"type":"cost_cut","value":0.30000000000000004}},
      {"id":"cut_a","category":"equipment","price":7,"effect":{"type":"cost_cut","value":0.3}},
      {"id":"odd","category":"equipment","price":1,"effect":{"type":"glow","value":1}},
      {"id":"max1","category":"equipment","price":9,"effect":{"type":"stamina_max","value":5}},
      {"id":"snack","category":"consumable","price":1}]})");
    Game& g = w.start();
    EXPECT_EQ(ids(g.online_items()),
              (std::vector<std::string>{"max1", "max2", "cut_a", "cut_b", "pay", "odd"}));
}

// The window of three deals moves on by three each week. Day 8 starts at index 3 and day 15 at
// index 6, where 7 and 8 wrap around the 7 items to e0 and e1.
TEST(Shop, WeeklyDealsRotateByWeek) {
    struct Case {
        int day;
        std::vector<std::string> deals;
    } cases[] = {{1, {"e0", "e1", "e2"}},
                 {7, {"e0", "e1", "e2"}},
                 {8, {"e3", "e4", "e5"}},
                 {14, {"e3", "e4", "e5"}},
                 {15, {"e6", "e0", "e1"}}};
    World w;
    w.data("shop.json", shop_with(7));
    Game& g = w.start();
    for (const auto& c : cases) {
        g.edit().day = c.day;
        EXPECT_EQ(ids(g.weekly_deal_ids()), c.deals) << c.day;
    }
    // A single piece of equipment still fills three slots, because the wrap-around comes back to
    // index 0 each time.
    World one;
    one.data("shop.json", shop_with(1));
    EXPECT_EQ(ids(one.start().weekly_deal_ids()), (std::vector<std::string>{"e0", "e0", "e0"}));
}

// The lamp is the only equipment, so it must be among the week's deals: 299 * 0.8 = 239.2, which
// gives 239.
TEST(Shop, DealPriceOnlyForThisWeeksEquipment) {
    World w;
    w.data("shop.json", R"({"items":[{"id":"lamp","category":"equipment","price":299},
                                     {"id":"bun","category":"consumable","price":299}]})");
    Game& g = w.start();
    EXPECT_EQ(g.price_of(g.item_by_id("lamp")), 239);
    EXPECT_EQ(g.price_of(g.item_by_id("bun")), 299);
}

TEST(Shop, BuyingOnlineMailsTheParcelForTomorrow) {
    World w;
    w.data("shop.json", shop_with(7));
    Game& g = w.start();
    // The deals on day 5 are e0 to e2, so e3 sells at its full 100 + 3 = 103.
    g.edit().day = 5;
    g.edit().money = 1000;
    EXPECT_FALSE(g.buy_item("nope"));
    EXPECT_TRUE(g.buy_item("e3"));
    EXPECT_EQ(g.state().money, 1000 - 103);
    EXPECT_FALSE(g.buy_item("e3")) << "in the mail";
    EXPECT_FALSE(g.has_mail_ready());
    EXPECT_FALSE(g.claim_pending(0)) << "arrives tomorrow";
    // One parcel is waiting, so 1 is past the end of the list and -1 before its start.
    EXPECT_FALSE(g.claim_pending(1));
    EXPECT_FALSE(g.claim_pending(-1));
    g.edit().day = 6;
    EXPECT_TRUE(g.has_mail_ready());
    EXPECT_TRUE(g.claim_pending(0));
    EXPECT_TRUE(g.is_owned("e3"));
    EXPECT_FALSE(g.buy_item("e3")) << "owned";
    EXPECT_TRUE(g.buy_item("mug"));
    EXPECT_TRUE(g.buy_item("mug")) << "goods may be bought again";
    g.edit().day = 7;
    // A claimed parcel leaves the list, so the higher index goes first; after claiming 0 there
    // would be no index 1.
    EXPECT_TRUE(g.claim_pending(1));
    EXPECT_TRUE(g.claim_pending(0));
    EXPECT_EQ(g.state().owned["mug"], 2);
    // e4 is neither owned nor in the mail, which leaves the money as the cause.
    g.edit().money = 0;
    EXPECT_FALSE(g.buy_item("e4")) << "no money";
}

TEST(Shop, ClaimingARestoreParcelCapsStamina) {
    World w;
    w.data("shop.json", shop_with(0));
    Game& g = w.start();
    g.edit().stamina = 90;
    // The ghost entry has no day, yet claiming it succeeds and removes it, so a stale id cannot
    // stay stuck in the mail. The bun then gives 90 + 40 = 130, cut to 100.
    g.edit().pending = Record::array({{{"id", "bun"}, {"day", 1}}, {{"id", "ghost"}}});
    EXPECT_TRUE(g.claim_pending(1)) << "unknown ids are dropped";
    EXPECT_TRUE(g.claim_pending(0));
    EXPECT_EQ(g.state().stamina, 100);
    EXPECT_EQ(g.state().owned["bun"], 1);
    EXPECT_TRUE(g.state().pending.empty());
}

TEST(Shop, ConvenienceStoreOncePerDayAndNotAtFullStamina) {
    World w;
    w.data("shop.json", shop_with(0));
    Game& g = w.start();
    EXPECT_EQ(ids(g.convenience_items()), (std::vector<std::string>{"tea", "bun"}));
    // The store charges a tenth more than the shop: 25 becomes 27.5 and so 28, and the bun's 10
    // becomes 11.
    EXPECT_EQ(Game::convenience_price(g.item_by_id("tea")), 28);
    g.edit().money = 100;
    EXPECT_FALSE(g.buy_convenience("bun")) << "full stamina";
    g.edit().stamina = 90;
    EXPECT_FALSE(g.buy_convenience("mug")) << "not a consumable";
    EXPECT_TRUE(g.buy_convenience("bun"));
    EXPECT_EQ(g.state().stamina, 100);
    EXPECT_EQ(g.state().money, 100 - 11);
    EXPECT_FALSE(g.state().owned.contains("bun"));
    // With stamina low again and 89 money left, only the daily limit can refuse. It was a bun that
    // was bought, so the limit covers the whole store and not one item.
    g.edit().stamina = 10;
    EXPECT_FALSE(g.buy_convenience("tea")) << "once a day";
    g.edit().day = 2;
    g.edit().money = 5;
    EXPECT_FALSE(g.buy_convenience("tea")) << "no money";
    EXPECT_EQ(g.state().stamina, 10);
}

TEST(Shop, UsedMarketOnWeekends) {
    World w;
    w.data("shop.json", shop_with(9));
    Game& g = w.start();
    g.edit().day = 5;
    EXPECT_TRUE(g.used_offers().empty());
    g.edit().day = 6;
    Record offers = g.used_offers();
    EXPECT_EQ(ids(offers), (std::vector<std::string>{"e0", "e3", "e6"}));
    for (const auto& o : offers) {
        bool bargain = get_str(o, "id") == "e6";
        // The fallback is the opposite of what is expected, so an offer without the field fails
        // instead of passing by default.
        EXPECT_EQ(get_bool(o, "bargain", !bargain), bargain);
        EXPECT_EQ(get_real(o, "quality", 0), bargain ? 1.15 : 0.8);
        int base = get_int(o, "base", 0);
        // Ordinary offers cost half of base and the bargain 0.65 of it: a base of 103 gives 51.5
        // and so 52, one of 106 gives 68.9 and so 69.
        EXPECT_EQ(get_int(o, "price", 0), round_half_away(base * (bargain ? 0.65 : 0.5)));
    }
    // What each does once bought, at its quality (prof 3 and 6 here).
    EXPECT_EQ(ids(offers, "effect_text"),
              (std::vector<std::string>{"专业度 +0", "专业度 +2", "专业度 +6"}));
    EXPECT_EQ(offers, g.used_offers()) << "same all day";

    g.edit().money = 1000;
    g.edit().day = 7;
    std::vector<std::string> sunday = ids(g.used_offers());
    // Both sunday[0] and sunday[1] are read below, so a shorter list has to end the test here.
    ASSERT_GE(sunday.size(), 2u);
    EXPECT_TRUE(g.buy_used(sunday[0]));
    EXPECT_TRUE(g.is_owned(sunday[0]));
    EXPECT_FALSE(g.buy_used(sunday[1])) << "one a day";
    for (const auto& id : ids(g.used_offers())) EXPECT_NE(id, sunday[0]);
    g.edit().day = 13;
    std::vector<std::string> next = ids(g.used_offers());
    ASSERT_FALSE(next.empty());
    EXPECT_TRUE(g.buy_used(next[0]));
    EXPECT_FALSE(g.buy_used("e99"));
}

TEST(Shop, TutorialPurchaseStepMovesOnShopsButNotTheUsedMarket) {
    struct Case {
        const char* what;
        bool moves;
    } cases[] = {{"online", true}, {"convenience", true}, {"used", false}};
    for (const auto& c : cases) {
        World w;
        w.data("shop.json", shop_with(9));
        Game& g = w.start();
        g.new_game();
        g.advance_tutorial(5);
        g.edit().money = 1000;
        // Stamina below the maximum lets the convenience store sell, and day 7 is a Sunday, when
        // the used market has offers.
        g.edit().stamina = 50;
        g.edit().day = 7;
        std::string what = c.what;
        bool ok = what == "online"        ? g.buy_item("e1")
                  : what == "convenience" ? g.buy_convenience("bun")
                                          : g.buy_used(ids(g.used_offers())[0]);
        // Asserted first, since a refused purchase would also leave the step at 5.
        ASSERT_TRUE(ok) << what;
        EXPECT_EQ(g.state().tutorial_step, c.moves ? 6 : 5) << what;
    }
}

// Rounding depends on the effect: 10.7 is cut to 10, while 0.125 is 12.5 percent and becomes 13.
// An unknown type and an item without an effect fall back to the same text.
TEST(Shop, EffectTexts) {
    struct Case {
        const char* type;
        double value;
        const char* text;
        const char* group;
    } cases[] = {{"stamina_max", 10.7, "体力上限 +10", "体力上限"},
                 {"cost_cut", 0.15, "行动消耗 -15%", "节省体力"},
                 {"prof", 3, "专业度 +3", "专业度"},
                 {"pay", 0.125, "尾款 +13%", "委托报酬"},
                 {"restore", 40, "回复 40 体力", "恢复体力"},
                 {"aff", 2, "好感 +2", "好感"},
                 {"glow", 1, "其他", "其他"}};
    for (const auto& c : cases) {
        Record item = {{"effect", {{"type", c.type}, {"value", c.value}}}};
        EXPECT_EQ(Game::item_effect_short(item), c.text);
        EXPECT_EQ(Game::effect_group_name(c.type), c.group);
    }
    EXPECT_EQ(Game::item_effect_short(Record::object()), "其他");
}
