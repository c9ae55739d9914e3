/*
 * Checks buying and giving gifts against two small tables written in below. Each test builds its
 * own world, sets money, storage, affinity or day directly in the run state, calls the game and
 * then reads that same state back. Refused calls are also checked for what they must leave alone:
 * no save file and no state_changed notice. The expected gains follow from the prices, aff values
 * and favourites in the tables, so changing a row there changes the numbers here.
 */
#include "fixture.h"

namespace {

using dl::test::with_nine;
using dl::test::World;

const char* kGifts = R"([
    {"id": "cake", "name": "蛋糕", "price": 40, "aff": 8},
    {"id": "pen", "name": "笔", "price": 20, "aff": 5},
    {"id": "tea", "name": "茶", "price": 10, "aff": 3},
    {"id": "card", "name": "卡片", "price": 5}
])";
const char* kFavorites = R"({"yu": "pen", "man": "cake", "lin": "tea"})";

// The tables go in through the constructor because the Game starts at the first g() or s(), and
// they have to be on disk by then.
struct GiftWorld : World {
    GiftWorld() : World(with_nine({{"gifts.json", kGifts}, {"favorites.json", kFavorites}})) {}
};

TEST(BuyGift, PaysAndStoresOneGift) {
    GiftWorld w;
    w.s().money = 45;
    EXPECT_TRUE(w.g().buy_gift("cake"));
    EXPECT_EQ(w.s().money, 5);
    EXPECT_EQ(w.s().gifts.get("cake"), 1);
    EXPECT_TRUE(w.has_save());
    EXPECT_EQ(w.changes(), 1);
}

TEST(BuyGift, RefusesUnknownGiftsAndShortMoney) {
    struct Case {
        const char* id;
        int money;
    };
    // 39 is one short of the cake's price of 40. Each case gets a fresh world, so a save or notice
    // from one can't hide in the next.
    for (const Case& c : {Case{"nothing", 999}, Case{"", 999}, Case{"cake", 39}}) {
        GiftWorld w;
        w.s().money = c.money;
        EXPECT_FALSE(w.g().buy_gift(c.id)) << c.id;
        EXPECT_EQ(w.s().money, c.money);
        EXPECT_TRUE(w.s().gifts.empty());
        EXPECT_FALSE(w.has_save());
        EXPECT_EQ(w.changes(), 0);
    }
}

TEST(BuyGift, MovesTheTutorialOnFromItsShoppingStep) {
    GiftWorld w;
    w.s().money = 100;
    w.s().tutorial_active = true;
    w.s().tutorial_step = 5;
    ASSERT_TRUE(w.g().buy_gift("tea"));
    EXPECT_EQ(w.s().tutorial_step, 6);
}

TEST(GiveGift, FavouritesCountHalfAgainAndTheGainShownIsTheGainApplied) {
    struct Case {
        const char* cid;
        const char* gift;
        int aff_before;
        int shown;
        bool loved;
        int after;
    };
    const Case cases[] = {
        {"yu", "pen", 0, 8, true, 8},    // 5 x 1.5 = 7.5 -> 8
        {"man", "pen", 0, 5, false, 5},  // someone else's favourite
        {"lin", "tea", 0, 5, true, 5},   // 3 x 1.5 = 4.5 -> 5
        {"man", "cake", 0, 12, true, 12},
        {"yu", "card", 0, 5, false, 5},     // no aff in the table: 5
        {"yu", "pen", 85, 4, true, 89},     // halved at 80+, and said so
        {"man", "cake", 97, 3, true, 100},  // 12 halved to 6, capped at 100
        {"lin", "tea", 100, 0, true, 100},
    };
    for (const Case& c : cases) {
        GiftWorld w;
        w.s().gifts.set(c.gift, 2);
        w.s().affinity.set(c.cid, c.aff_before);
        // Asked before giving, since the gift itself moves affinity: for man at 97 the preview is
        // 3, but once he stands at 100 nothing is left to gain.
        EXPECT_EQ(w.g().gift_gain(c.cid, c.gift), c.shown) << "the picker's preview";
        const dl::Record r = w.g().give_gift(c.cid, c.gift);
        EXPECT_EQ(dl::get_int(r, "aff", -1), c.shown) << c.cid << " " << c.gift;
        // The fallback is the opposite of the expected value, so a result without the key fails.
        EXPECT_EQ(dl::get_bool(r, "loved", !c.loved), c.loved) << c.cid << " " << c.gift;
        EXPECT_EQ(w.g().affinity_of(c.cid), c.after) << c.cid << " " << c.gift;
        // Holds for the last row too: a gain of 0 still uses up the gift and counts as the day's
        // gift.
        EXPECT_EQ(w.s().gifts.get(c.gift), 1);
        EXPECT_EQ(w.s().gift_count.get(c.cid), 1);
        EXPECT_EQ(w.s().gift_day.get(c.cid), 1);
    }
}

TEST(GiveGift, AGiftMissingFromTheTableIsWorthFive) {
    GiftWorld w;
    w.s().gifts.set("old_box", 1);
    EXPECT_EQ(dl::get_int(w.g().give_gift("su", "old_box"), "aff", -1), 5);
    EXPECT_EQ(w.g().affinity_of("su"), 5);
}

TEST(GiveGift, OneGiftADayAndOnlyFromStorage) {
    GiftWorld w;
    EXPECT_TRUE(w.g().give_gift("yu", "pen").empty()) << "nothing held";
    w.s().gifts.set("pen", 3);
    ASSERT_FALSE(w.g().give_gift("yu", "pen").empty());
    // Clears the save and notices of the accepted gift, so the checks below see only the refused
    // one.
    w.forget_save();
    EXPECT_TRUE(w.g().give_gift("yu", "pen").empty()) << "second gift today";
    EXPECT_EQ(w.s().gifts.get("pen"), 2);
    EXPECT_EQ(w.s().gift_count.get("yu"), 1);
    EXPECT_FALSE(w.has_save());
    EXPECT_EQ(w.changes(), 0);
    EXPECT_FALSE(w.g().give_gift("man", "pen").empty()) << "another character the same day";
    // Two of the three pens are gone by now, one to yu and one to man; this uses the last.
    w.s().day = 2;
    EXPECT_FALSE(w.g().give_gift("yu", "pen").empty()) << "the next day";
    EXPECT_EQ(w.s().gift_count.get("yu"), 2);
}

TEST(GiveGift, NotifiesForTheAffinityAndAgainForTheGift) {
    GiftWorld w;
    w.s().gifts.set("pen", 1);
    w.s().affinity.set("yu", 95);
    std::vector<std::string> seen;
    auto a = w.g().state_changed.connect([&] { seen.push_back("state_changed"); });
    auto b = w.g().insight_unlocked.connect(
        [&](const std::string& id) { seen.push_back("insight " + id); });
    w.g().give_gift("yu", "pen");  // 8 halved to 4 -> 99: no insight yet
    // The first pen is used up and yu has had her gift for day 1, so both storage and day must
    // move on.
    w.s().gifts.set("pen", 1);
    w.s().day = 2;
    w.g().give_gift("yu", "pen");  // -> 100
    // Two notices per gift; the insight falls between the second gift's two, once affinity has
    // reached 100.
    const std::vector<std::string> want = {"state_changed", "state_changed", "state_changed",
                                           "insight yu", "state_changed"};
    EXPECT_EQ(seen, want);
}

}  // namespace
