// Hostile driver input: lines too deep to parse, arguments at the edges of
// int and double, ids that climb out of the folder, a save folder that takes
// no writes. Every line answers, nothing crashes, the run stays sound.
#include <gtest/gtest.h>

#include "fixture.h"
#include "hostile.h"
#include "sim/driver.h"

using namespace dl;

namespace {

class DriverInput : public ::testing::Test {
  protected:
    DriverInput() {
        sim::DriverOptions o;
        o.res_dir = std::string(DEADLINE_DATA_DIR) + "/..";
        o.save_dir = dir_.str();
        o.clock = 1.8e9;
        d_ = std::make_unique<sim::Driver>(o);
        d_->port().durable = false;
    }
    test::TempDir dir_;
    std::unique_ptr<sim::Driver> d_;
};

const std::string kOut = "../../../../elsewhere/x";

}  // namespace

// expected: the whole answer line, or "" when only ok:true matters.
TEST_F(DriverInput, EachLineAnswersWithinTheGamesRanges) {
    const std::string deep = test::nested(50000);
    const std::string ok_null = R"({"ok":true,"result":null})";
    const std::pair<std::string, std::string> script[] = {
        // Nesting is refused while parsed, in the line or in an argument.
        {deep, R"x({"ok":false,"error":"nested too deep (more than 64 levels)"})x"},
        {R"(["set","memory",{"su":)" + deep + "}]",
         R"x({"ok":false,"error":"nested too deep (more than 64 levels)"})x"},
        // Brackets inside text are not nesting.
        {R"(["get",")" + std::string(100, '[') + R"("])",
         R"({"ok":false,"error":"unknown field: )" + std::string(100, '[') + R"("})"},
        // One line, one answer: a NUL byte or a blank line is told, not cut or skipped.
        {std::string(R"(["get","money"])") + '\0' + "junk",
         R"({"ok":false,"error":"a NUL byte in the line"})"},
        {"", R"({"ok":false,"error":"empty line"})"},
        {" \t", R"({"ok":false,"error":"empty line"})"},
        {R"(["get","money\u0000x"])",
         R"({"ok":false,"error":"bad arguments: argument 1 must not hold a NUL character"})"},
        // Whole numbers only, within int: never bent to fit.
        {R"(["claim_pending",2147483648])",
         R"({"ok":false,"error":"bad arguments: argument 1 must be a whole number from -2147483648 to 2147483647"})"},
        {R"(["claim_pending",1.5])",
         R"({"ok":false,"error":"bad arguments: argument 1 must be a whole number from -2147483648 to 2147483647"})"},
        {R"(["set","day",1.5])",
         R"({"ok":false,"error":"bad arguments: argument 2 must be a whole number"})"},
        {R"(["get","day"])", R"({"ok":true,"result":1})"},
        {R"(["set","memory",{"su":)" + test::nested(kMaxJsonDepth - 4) + "}]", ok_null},
        // Arguments at the edges are held to the field's range.
        {R"(["set","money",1e308])", ok_null},
        {R"(["get","money"])", R"({"ok":true,"result":1000000000})"},
        {R"(["finish_order",{"id":"yu_1","client":"yu","pay":1e308},{"pay":1e308,"stars":2147483647}])",
         ""},
        {R"(["get","money"])", R"({"ok":true,"result":1000000000})"},
        {R"(["set","day",2147483647])", ok_null},
        {R"(["end_day"])", ""},
        {R"(["get","day"])", R"({"ok":true,"result":100000})"},
        {R"(["set","affinity",{"su":99}])", ok_null},
        {R"(["add_affinity","su",2147483647])", ok_null},
        {R"(["add_affinity","su",-2147483648])", ok_null},
        {R"(["add_chat_affinity","su",2147483647])", ""},
        {R"(["add_xp",2147483647])", ""},
        {R"(["add_xp",2147483647])", ""},
        {R"(["get","design_xp"])", R"({"ok":true,"result":1000000000})"},
        {R"(["set","gifts",{"milk_tea":2147483647}])", ok_null},
        {R"(["get","gifts"])", R"({"ok":true,"result":{"milk_tea":1000000}})"},
        {R"(["set","ng_plus_ready",true])", ok_null},
        {R"(["set","ng_plus_items",{"gifts":{"milk_tea":2147483647},"seeds":2147483647}])",
         ok_null},
        {R"(["ng_plus_item_count"])", R"({"ok":true,"result":9999})"},  // seeds do not count
        // A stall sells only at a rate a customer offered.
        {R"(["do_stall_rate",1e308])", R"({"ok":true,"result":{}})"},
        // A quality of -1e308 cannot pull the stamina maximum below zero.
        {R"(["set","owned",{"bed":true}])", ok_null},
        {R"(["set","item_quality",{"bed":-1e308}])", ok_null},
        {R"(["stamina_max"])", R"({"ok":true,"result":100})"},
        // Ids that would build a path outside the game's folders.
        {R"(["pick_confess_target",")" + kOut + R"("])", R"({"ok":true,"result":false})"},
        {R"(["set","confess_target",")" + kOut + R"("])", ok_null},
        {R"(["get","confess_target"])", R"({"ok":true,"result":""})"},
        {R"(["portrait",")" + kOut + R"(","calm"])", ok_null},
        {R"(["portrait","su",")" + kOut + R"("])", ok_null},
        {R"(["scene_bg",")" + kOut + R"("])", R"({"ok":true,"result":""})"},
    };
    for (const auto& [in, out] : script) {
        const std::string got = d_->handle_line(in);
        if (out.empty())
            EXPECT_EQ(parse_json(got)["ok"], true) << in.substr(0, 120) << " -> " << got;
        else
            EXPECT_EQ(got, out) << in.substr(0, 120);
        test::expect_sane(d_->game());
    }
}

// A save folder that takes no writes (the port refuses them: the tests run as
// root, who can write anywhere): the operations still answer, the
// failure is told once per kind (and again after a save succeeds), and the
// port's warnings reach the log.
TEST_F(DriverInput, SaveFailuresAreToldOncePerKind) {
    auto answer = [&](const std::string& line) { return parse_json(d_->handle_line(line)); };
    auto failures = [&] {
        int n = 0;
        const Record notices = answer(R"(["notices"])")["result"];
        for (const auto& x : notices) n += x.is_array() && x[0] == "save_failed";
        return n;
    };
    answer(R"(["log"])");
    d_->port().fail_writes = true;
    EXPECT_EQ(answer(R"(["end_day"])")["ok"], true);
    EXPECT_EQ(answer(R"(["save_game"])")["result"], false);
    EXPECT_EQ(answer(R"(["end_day"])")["ok"], true);
    EXPECT_EQ(failures(), 1) << "once, not on every save";
    const Record log = answer(R"(["log"])")["result"];
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(log[0].get<std::string>().starts_with("warning: save failed (")) << log.dump();
    EXPECT_EQ(answer(R"(["log"])")["result"], Record::array()) << "each line once";
    EXPECT_EQ(Game::save_failure_text("write"), "存档写入失败，进度没有保存");

    d_->port().fail_writes = false;
    EXPECT_EQ(answer(R"(["save_game"])")["result"], true);
    d_->port().fail_writes = true;
    answer(R"(["end_day"])");
    EXPECT_EQ(failures(), 1) << "told again after a save went through";
}

// Every operation with arguments at the edges: an answer for each, and a run
// that stays within its ranges (under the sanitizers, with no overflow).
TEST_F(DriverInput, EveryOperationTakesEdgeArguments) {
    const Record order = {{"id", "yu_1"},       {"client", "yu"},     {"pay", 1e308},
                          {"stars", INT32_MAX}, {"money", INT32_MAX}, {"stamina", INT32_MIN},
                          {"aff", INT32_MAX},   {"price", -1e308},    {"level", -1e308},
                          {"cid", kOut},        {"day", INT32_MAX}};
    const Record values[] = {INT32_MAX, INT32_MIN, 1e308, -1e308,
                             kOut,      "",        order, Record::array({1e308, kOut})};
    std::vector<Record> arg_lists = {Record::array()};
    for (const auto& v : values) {
        arg_lists.push_back(Record::array({v}));
        arg_lists.push_back(Record::array({"su", v}));
        arg_lists.push_back(Record::array({order, v}));
        arg_lists.push_back(Record::array({v, v, v, v, v}));
    }
    int answered = 0;
    for (const auto& [name, op] : sim::ops()) {
        for (const auto& args : arg_lists) {
            Record line = Record::array({name});
            for (const auto& a : args) line.push_back(a);
            const Record got = parse_json(d_->handle_line(line.dump()));
            ASSERT_TRUE(got.is_object() && got.contains("ok")) << line.dump();
            answered += 1;
        }
        SCOPED_TRACE(name);
        test::expect_sane(d_->game());
        if (HasFailure()) return;
    }
    EXPECT_GT(answered, 1000);
}

// A save can fail while the game starts (a run copied from the project folder
// is saved at once), before anyone listens: the kind is kept for the listener.
TEST(SaveFailures, AFailureAtTheStartIsKeptForLaterListeners) {
    test::World w;
    w.dir.write("res/save/save.json", R"({"money":5})");
    w.port->fail_writes = true;
    Game& g = w.start();
    EXPECT_EQ(g.state().money, 5);
    EXPECT_EQ(g.save_failures(), (std::set<std::string>{"folder"}));
    w.port->fail_writes = false;
    EXPECT_TRUE(g.save_game());
    EXPECT_TRUE(g.save_failures().empty());
}
