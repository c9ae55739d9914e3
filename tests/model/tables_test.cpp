/*
 * Writes small data files, starts a game on them and checks what the loaded tables hold. Files go
 * in through World::data before start(), because most tables are read while the game starts; fish
 * are the exception and are read when first asked for. The tests cover values that are converted
 * or sorted, wrong shapes and missing files, and the last one loads the shipped data. Errors are
 * collected by the port, so a test can tell a logged failure from a quiet fallback.
 */
#include <gtest/gtest.h>

#include "fixture.h"

using namespace dl;
using dl::test::World;

// A pay outside what an order can pay is held to 0..kMoneyMax after the quarter.
TEST(Tables, OrderPayIsAQuarterRoundedAwayFromZero) {
    // 90 / 4 = 22.5 gives 23 and 2 / 4 = 0.5 gives 1. The huge values must be limited while still
    // floating point, since converting an out-of-range double to int is undefined.
    struct Case {
        const char* pay;
        int expected;
    } cases[] = {{"90", 23}, {"1000", 250},        {"null", 150},       {"2", 1},
                 {"-90", 0}, {"1e300", kMoneyMax}, {"1e308", kMoneyMax}};
    for (const auto& c : cases) {
        World w;
        // "null" here means the pay key is left out altogether, not a JSON null.
        std::string pay = std::string(c.pay) == "null" ? "" : std::string(R"(,"pay":)") + c.pay;
        w.data("orders.json", R"({"characters":{},"orders":[{"id":"a")" + pay + "}]}");
        Game& g = w.start();
        EXPECT_EQ(get_int(g.order_by_id("a"), "pay", -1), c.expected) << c.pay;
    }
}

TEST(Tables, OnlineClientIsAppendedLastUnlessPresent) {
    World w;
    w.data("orders.json", R"({"characters":{"yu":{"name":"宇"},"su":{"name":"苏"}},"orders":[]})");
    Game& g = w.start();
    std::vector<std::string> keys;
    for (const auto& [k, v] : g.tables().characters.items()) keys.push_back(k);
    // Neither sorted nor reversed: the table keeps the order of the file, and "anon" follows.
    EXPECT_EQ(keys, (std::vector<std::string>{"yu", "su", "anon"}));
    EXPECT_EQ(get_str(g.character("anon"), "name"), "线上客户");

    World own;
    own.data("orders.json",
             R"({"characters":{"anon":{"name":"网友"},"yu":{"name":"宇"}},"orders":[]})");
    Game& g2 = own.start();
    EXPECT_EQ(get_str(g2.character("anon"), "name"), "网友");
    // An "anon" entry of the file's own keeps its name and its place at the front.
    EXPECT_EQ(g2.tables().characters.begin().key(), "anon");
}

TEST(Tables, BrokenOrdersFileLogsAndLeavesOnlyTheOnlineClient) {
    World w;
    // Valid JSON, but a list where an object is expected, which is logged just once.
    w.data("orders.json", "[1,2,3]");
    Game& g = w.start();
    EXPECT_TRUE(g.tables().orders.empty());
    EXPECT_EQ(g.tables().characters.size(), 1u);
    ASSERT_EQ(w.port->errors.size(), 1u);
    EXPECT_EQ(w.port->errors[0], "orders.json 解析失败");
}

TEST(Tables, GiftsSortByAffinityThenPrice) {
    World w;
    w.data("gifts.json", R"([{"id":"c","aff":8,"price":30},{"id":"a","aff":3,"price":50},
        {"id":"b","aff":3,"price":10},{"id":"d","price":99}])");
    Game& g = w.start();
    std::vector<std::string> ids;
    for (const auto& gift : g.tables().gift_data) ids.push_back(get_str(gift, "id"));
    // d has no "aff" and sorts as if it were lowest, despite its price of 99. a and b tie at 3, so
    // the cheaper b comes first.
    EXPECT_EQ(ids, (std::vector<std::string>{"d", "b", "a", "c"}));
}

TEST(Tables, WrongTopLevelKindsGiveEmptyTables) {
    World w;
    w.data("gifts.json", R"({"id":"a"})");
    w.data("shop.json", R"([{"id":"a"}])");
    w.data("locations.json", R"({"locations":{"id":"home"}})");
    w.data("part_times.json", R"({"jobs":[1]})");
    w.data("chat.json", R"("text")");
    w.data("idle.json", "{not json");
    w.data("orders.json", R"({"characters":{},"orders":[]})");
    Game& g = w.start();
    EXPECT_TRUE(g.tables().gift_data.empty());
    EXPECT_TRUE(g.tables().shop_items.empty());
    EXPECT_TRUE(g.tables().locations.empty());
    EXPECT_TRUE(g.tables().part_times.empty());
    EXPECT_TRUE(g.tables().chats.is_object() && g.tables().chats.empty());
    EXPECT_TRUE(g.tables().idle_lines.empty());
    // Unlike a broken orders.json, none of these files is logged, not even idle.json, which does
    // not parse.
    EXPECT_TRUE(w.port->errors.empty());
}

TEST(Tables, FishAreLoadedOnFirstUseAndRetried) {
    World w;
    Game& g = w.start();
    EXPECT_TRUE(g.tables().fish_data.empty());
    // An empty first answer is not remembered, so a file that appears later is still picked up.
    // Once one fish is loaded, the emptied file no longer matters.
    EXPECT_TRUE(g.fish_data().empty());
    w.data("fish.json", R"({"fish":[{"id":"carp","name":"鲤鱼","value":12}]})");
    EXPECT_EQ(g.fish_data().size(), 1u);
    w.data("fish.json", R"({"fish":[]})");
    EXPECT_EQ(g.fish_data().size(), 1u) << "loaded once, then kept";
}

TEST(Tables, RealDataLoads) {
    PlainPort port(std::string(DEADLINE_DATA_DIR) + "/..", "/nonexistent-user-dir");
    port.quiet = true;
    Game g(port, GameOptions{1, false});
    EXPECT_TRUE(port.errors.empty());
    // "anon" stands among the cast because loading guarantees the entry, whether or not the file
    // has it.
    for (const char* cid : {"yu", "man", "lin", "zhi", "boss", "su", "bai", "lu", "rin", "anon"})
        EXPECT_TRUE(g.tables().characters.contains(cid)) << cid;
    EXPECT_FALSE(g.order_by_id("x1").empty());
    for (const char* place :
         {"home", "tea", "studio", "office", "mall", "villa", "pool", "country"})
        EXPECT_FALSE(g.location_by_id(place).empty()) << place;
}
