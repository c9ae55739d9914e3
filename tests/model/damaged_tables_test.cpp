// Damaged data tables: each row damages one of the game's own tables, then a
// month is played on it. The start never crashes, a bad file leaves its table
// empty, and no number from a table pushes money, stamina, affinity or a count
// out of its range (the sanitizer build catches any overflow on the way).
#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"
#include "hostile.h"

using namespace dl;
using dl::test::World;

namespace {

// The tables whose numbers the rules read.
const char* kNumericTables[] = {"character_events.json",
                                "character_stories.json",
                                "chat.json",
                                "chat_more.json",
                                "contest_work.json",
                                "dates.json",
                                "dates2.json",
                                "dates3.json",
                                "dates_after_options.json",
                                "fish.json",
                                "gifts.json",
                                "locations.json",
                                "msg_replies.json",
                                "msg_reply_rules.json",
                                "msg_types.json",
                                "orders.json",
                                "part_times.json",
                                "shop.json",
                                "surprise.json",
                                "arcs/rin.json",
                                "arcs/yu.json",
                                "levels.json",
                                "meet_days.json"};

// Every number in v becomes x (or, with key set, only numbers under that key).
void replace_numbers(Record& v, const Record& x, const std::string& key = "") {
    if (v.is_object()) {
        for (auto& [k, e] : v.items()) {
            // With a key set, a number is replaced where it is the direct value of that key, at
            // any depth. Other values are searched further with the same key.
            if (e.is_number() && !e.is_boolean() && (key.empty() || k == key))
                e = x;
            else
                replace_numbers(e, x, key);
        }
    } else if (v.is_array()) {
        for (auto& e : v) {
            // Array elements have no key of their own, so with a key set they stay: under "pay",
            // {"pay": [1, 2]} is left as it is.
            if (e.is_number() && key.empty())
                e = x;
            else
                replace_numbers(e, x, key);
        }
    }
}

// One row of the suite: name becomes part of the test name, and file is a path below res/data.
struct DamagedTable {
    std::string name;
    std::string file;
    // The damaged text, made from the real one.
    std::function<std::string(const std::string&)> damage;
    // Optional. Runs after the start and before the month is played, so state it changes carries
    // over into that month.
    std::function<void(World&, Game&)> check = nullptr;
};

std::string with_numbers(const std::string& text, const Record& x, const std::string& key = "") {
    // Parsing and dumping keeps the text valid JSON with the same shape; the numbers are all that
    // differ, so the loader gets past the parser to its range rules.
    Record v = parse_json(text);
    replace_numbers(v, x, key);
    return v.dump();
}

std::vector<DamagedTable> damaged_tables() {
    std::vector<DamagedTable> rows;
    // Ignores the real text and puts 50000 nested levels in its place.
    auto deep = [](const std::string&) { return test::nested(50000); };
    // Nested too deep: refused while parsed, the table stays empty.
    rows.push_back({"orders_nested", "orders.json", deep, [](World& w, Game& g) {
                        EXPECT_TRUE(g.tables().orders.empty());
                        // The list must match exactly: one error for this file and none for the
                        // tables that were left whole.
                        EXPECT_EQ(w.port->errors, std::vector<std::string>{"orders.json 解析失败"});
                    }});
    for (const char* f : {"gifts.json", "shop.json", "chat.json", "arcs/rin.json", "fish.json"})
        rows.push_back({std::string(f) + "_nested", f, deep});
    rows.push_back({"gift_nested_in_a_field", "gifts.json", [](const std::string& t) {
                        Record v = parse_json(t);
                        // The value sits two levels down, inside the list and its first item,
                        // hence the limit less 2.
                        v[0]["desc"] = parse_json(test::nested(kMaxJsonDepth - 2, true));
                        // The insertion below goes right after the first "desc":, which is 7
                        // characters long. The deep value becomes the new desc, and the old one
                        // moves behind the added key x.
                        std::string s = v.dump();
                        // Deeper than the parser takes: the whole file is refused.
                        return s.replace(s.find("\"desc\":") + 7, 0,
                                         test::nested(50000, true) + ",\"x\":");
                    }});
    // Every number of a table at the edges of int and of double.
    const std::pair<const char*, Record> edges[] = {
        {"int_max", INT32_MAX}, {"int_min", INT32_MIN}, {"huge", 1e308}, {"huge_negative", -1e308}};
    // 23 tables with 4 edge values each make 92 rows. The lambda takes its own copy of x, since
    // the row is used long after the loop has ended.
    for (const char* f : kNumericTables)
        for (const auto& [tag, x] : edges)
            rows.push_back({std::string(f) + "_" + tag, f,
                            [x = x](const std::string& t) { return with_numbers(t, x); }});
    // The table's own rules for the fields that reach money and stamina.
    rows.push_back({"gift_price_below_zero", "gifts.json",
                    [](const std::string& t) { return with_numbers(t, -1e308, "price"); },
                    [](World&, Game& g) {
                        // A price of -1e308 is held to 0, so buying works and must not add money
                        // either.
                        const int before = g.state().money;
                        EXPECT_TRUE(g.buy_gift("milk_tea")) << "free, never paid for";
                        EXPECT_EQ(g.state().money, before);
                    }});
    rows.push_back({"order_pay_huge", "orders.json",
                    [](const std::string& t) { return with_numbers(t, 1e308, "pay"); },
                    [](World&, Game& g) {
                        // 1e308 fits neither an int nor the money range; each pay is held to
                        // exactly kMoneyMax.
                        for (const auto& o : g.tables().orders) EXPECT_EQ(o["pay"], kMoneyMax);
                    }});
    rows.push_back({"shop_effect_far_below_zero", "shop.json",
                    [](const std::string& t) { return with_numbers(t, -1e308, "value"); },
                    [](World&, Game& g) {
                        // Owning the items brings their damaged effects into play; both results
                        // must stop at a floor instead of following -1e308.
                        g.edit().owned = {{"bed", true}, {"chair", true}};
                        EXPECT_GE(g.stamina_max(), BASE_STAMINA - 50);
                        EXPECT_GE(g.cost_mult(), 0.55);
                    }});
    rows.push_back({"meeting_days_far_below_zero", "meet_days.json",
                    [](const std::string& t) { return with_numbers(t, -1e308); },
                    [](World&, Game& g) {
                        EXPECT_EQ(g.meet_day("rin"), 1) << "held to the first day";
                        EXPECT_TRUE(g.can_meet("rin"));
                    }});
    rows.push_back({"level_thresholds_huge", "levels.json",
                    [](const std::string& t) { return with_numbers(t, 1e308); },
                    [](World&, Game& g) {
                        // All thresholds are held to kXpMax, so one point below it is still level
                        // 1. Reaching the cap then passes them all at once and gives the top
                        // level, one per entry in level_xp.
                        g.edit().design_xp = kXpMax - 1;
                        EXPECT_EQ(g.design_level(), 1) << "held to the cap, not yet reached";
                        g.add_xp(kXpMax);
                        EXPECT_EQ(g.design_level(), static_cast<int>(g.tables().level_xp.size()));
                    }});
    // No check of its own: the sanity test after the start and the month of play must hold with
    // this pay.
    rows.push_back({"part_time_pay_huge", "part_times.json",
                    [](const std::string& t) { return with_numbers(t, 1e308, "pay"); }});
    rows.push_back({"part_time_bonus_far_below_zero", "part_times.json",
                    [](const std::string& t) { return with_numbers(t, -1e308, "bonus"); }});
    rows.push_back({"fish_value_huge", "fish.json",
                    [](const std::string& t) { return with_numbers(t, 1e308, "value"); },
                    [](World&, Game& g) {
                        // The largest count times a huge value must be held to kMoneyMax, not
                        // overflow.
                        g.edit().fish_kinds.set("carp", kCountMax);
                        g.edit().fish = kCountMax;
                        EXPECT_LE(g.fish_value(), kMoneyMax);
                    }});
    return rows;
}

class DamagedTables : public ::testing::TestWithParam<DamagedTable> {};

}  // namespace

TEST_P(DamagedTables, StartAndPlayAMonth) {
    const DamagedTable& c = GetParam();
    World w;
    w.port->durable = false;
    // The order matters: the real tables are copied first, the damaged text is made from one of
    // them and written over it, and the start then loads the result.
    test::copy_real_data(w);
    w.data(c.file, c.damage(w.dir.read("res/data/" + c.file)));
    Game& g = w.start();
    test::expect_sane(g);
    if (c.check) c.check(w, g);
    // A fatal assertion in a helper or check returns from that function alone, so the test has to
    // stop here itself before playing on.
    if (HasFatalFailure()) return;
    test::play_a_month(g);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedTables, ::testing::ValuesIn(damaged_tables()),
                         [](const auto& row) {
                             // GoogleTest takes just letters, digits and underscores in these
                             // names, so "arcs/rin.json_nested" becomes "arcs_rin_json_nested".
                             // Row names must still differ after this change.
                             std::string n = row.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });
