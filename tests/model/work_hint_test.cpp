// The workbench's paid hint and the game-over texts the last card reads.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixture.h"
#include "model/validate.h"

namespace dl::test {
namespace {

// The single order both stamina tests load; the refund test finds it by its id.
const char* const kOrder = R"({"characters": {"yu": {"name": "小雨"}}, "orders": [
  {"id": "o_yu2", "client": "yu", "title": "t", "pay": 500, "level": 1,
   "wants": {"tone": "mint", "logo": 1, "coverage": "full"}}]})";

TEST(HintStamina, TakesTheCostWithoutSaveOrNotice) {
    // The cost is taken whole or not at all: 4 stamina against a cost of 5 is refused and stays 4.
    struct Case {
        const char* name;
        int stamina, cost;
        bool taken;
        int left;
    };
    const Case cases[] = {
        {"plenty", 40, 5, true, 35},
        {"exactly the cost", 5, 5, true, 0},
        {"one short", 4, 5, false, 4},
        {"free pass", 0, 0, true, 0},
        {"a negative cost takes nothing", 10, -3, true, 10},
    };
    for (const Case& c : cases) {
        World w(Files{{"orders.json", kOrder}});
        w.s().stamina = c.stamina;
        // Drops what the setup may have saved, so has_save below can only report a write made by
        // the hint.
        w.forget_save();
        EXPECT_EQ(w.g().take_hint_stamina(c.cost), c.taken) << c.name;
        EXPECT_EQ(w.s().stamina, c.left) << c.name;
        EXPECT_EQ(w.changes(), 0) << c.name;
        EXPECT_FALSE(w.has_save()) << c.name;
    }
}

TEST(HintStamina, LeavingAfterTheHintRefundsOnlyTheOrder) {
    World w(Files{{"orders.json", kOrder}});
    const Record o = w.g().order_by_id("o_yu2");
    // The order's cost cancels out: 60 less the cost, less 5 for the hint, plus the cost again is
    // 55.
    const int cost = w.g().stamina_cost(o);
    w.s().stamina = 60;
    ASSERT_TRUE(w.g().begin_order(o));
    ASSERT_TRUE(w.g().take_hint_stamina(5));
    w.g().abort_order();
    EXPECT_EQ(w.s().stamina, 55) << "order cost " << cost << " back, the hint's kept";
    // The default of -1 makes a missing key fail. The hint writes no save itself, so its cost
    // first reaches the save through abort_order.
    EXPECT_EQ(get_int(w.saved(), "stamina", -1), 55) << "the leave's save writes the hint's cost";
}

// ---- the game-over table ----

Tables shipped() {
    // The port lives only for the loading; the tables are returned by value and outlast it.
    PlainPort port(DEADLINE_DATA_DIR "/..", std::filesystem::temp_directory_path().string());
    Tables t;
    t.load_all(port, DEADLINE_DATA_DIR);
    t.load_fish(port, DEADLINE_DATA_DIR);
    return t;
}

// An empty part matches at any position, so has_finding(all, "") asks whether there is any finding
// about gameover.json.
bool has_finding(const std::vector<std::string>& all, const std::string& part) {
    for (const auto& f : all)
        if (f.find("gameover.json") != std::string::npos && f.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(GameOverTable, ShippedTextsAreWholeAndFaultsAreReported) {
    const Tables t = shipped();
    for (const char* kind : {"broke", "giveup", "evict"}) {
        // Stops the test on a missing kind before the next line looks it up.
        ASSERT_TRUE(t.gameover.contains(kind)) << kind;
        EXPECT_FALSE(get_str(t.gameover[kind], "head").empty()) << kind;
    }
    EXPECT_FALSE(has_finding(validate_tables(t), "")) << "shipped table is clean";

    struct Case {
        const char* name;
        const char* table;
        const char* expect;
    };
    // In these raw strings \n stays two characters, which the JSON parser turns into a line break;
    // a blank line parts the paragraphs.
    const char* const whole = R"("head": "h", "stat": "第 %d 天 ¥%d")";
    const std::string ok = std::string(R"({"body": "一\n\n二\n\n三\n\n四", )") + whole + "}";
    // Each table has one fault and is otherwise whole, so the expected finding can be traced to
    // it.
    const std::string cases_json[] = {
        R"({"broke": )" + ok + R"(, "giveup": )" + ok + "}",
        R"({"broke": {"body": "一段", "head": "h", "stat": "第 %d 天 ¥%d"}, "giveup": )" + ok +
            R"(, "evict": )" + ok + "}",
        R"({"broke": {"body": "一\n\n二\n\n三\n\n四", "head": "h", "stat": "第 %d 天"}, "giveup": )" +
            ok + R"(, "evict": )" + ok + "}",
        R"({"broke": {"body": "一\n\n二\n\n三\n\n四", "stat": "%d %d"}, "giveup": )" + ok +
            R"(, "evict": )" + ok + "}",
    };
    // The cases point into cases_json, which must therefore outlive them unchanged.
    const Case cases[] = {
        {"a kind left out", cases_json[0].c_str(), "evict: missing"},
        {"one paragraph", cases_json[1].c_str(), "four paragraphs"},
        {"a stat without the balance", cases_json[2].c_str(), "the day and the balance"},
        {"no head", cases_json[3].c_str(), "missing \"head\""},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one fault from carrying over to the next and leaves the
        // shipped tables as loaded.
        Tables spoilt = t;
        spoilt.gameover = Record::parse(c.table);
        EXPECT_TRUE(has_finding(validate_tables(spoilt), c.expect)) << c.name;
    }
}

}  // namespace
}  // namespace dl::test
