/*
 * Tests what carries over when the story starts again. new_game resets the run but keeps settings
 * and achievements. prepare_ng_plus copies cash and items into the ng_plus fields, and
 * start_new_game_plus starts over and hands out a share of that copy. The inheritance tests set
 * the ng_plus fields by hand instead of preparing them, so each mode can be tried with exact
 * amounts.
 */
#include <gtest/gtest.h>

#include <set>

#include "fixture.h"

using namespace dl;
using dl::test::World;

TEST(NewGame, KeepsSettingsAndAchievementsAndResetsTheRest) {
    World w;
    w.data("msg_types.json", R"({"daily":[{"t":"好","aff":1,"bonus":0}]})");
    // The saved values differ from those of a new game, so one that is left behind shows: seeds,
    // for example, must go from 7 to 2.
    w.save(R"({"money":900,"day":12,"music_vol":0.3,"sfx_vol":0.1,"ui_scale":2,"music_choice":1,
               "achievements":{"single":true},"affinity":{"su":50},"guide_done":true,
               "tutorial_step":6,"owned":{"desk":true},"rin_arc":{"chapter":3},"seeds":7})");
    Game& g = w.start();
    int notices = 0;
    auto conn = g.state_changed.connect([&] { ++notices; });
    g.new_game();
    const RunState& s = g.state();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(s.music_vol, 0.3);
    EXPECT_EQ(s.sfx_vol, 0.1);
    EXPECT_EQ(s.ui_scale, 2);
    EXPECT_TRUE(s.achievements.has("single"));
    // music_choice is not among the kept settings: the saved 1 becomes 5, although both volumes
    // stay.
    EXPECT_EQ(s.music_choice, 5);
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(s.day, 1);
    EXPECT_EQ(s.stamina, 100);
    EXPECT_EQ(s.seeds, 2);
    EXPECT_TRUE(s.affinity.empty());
    EXPECT_TRUE(s.tutorial_active);
    EXPECT_FALSE(s.guide_done);
    EXPECT_EQ(s.tutorial_step, 0);
    EXPECT_FALSE(s.opening_done);
    EXPECT_EQ(s.rin_arc, RinArcState{});
    EXPECT_EQ(s._day_start_money, 0);
    EXPECT_FALSE(g.tables().msg_types.empty()) << "tables are not reloaded or cleared";
    EXPECT_EQ(w.saved()["money"], 0) << "saved at once";
}

TEST(NewGame, SnapshotIsTakenAndCountedOnlyWhenReady) {
    World w;
    Game& g = w.start();
    // A debt is not carried over: -40 goes into the snapshot as 0.
    g.edit().money = -40;
    g.edit().gifts.set("rose", 3);
    g.edit().item_quality.set("desk", 0.6);
    // The roses and the desk are already held, but nothing counts until prepare_ng_plus has run.
    EXPECT_EQ(g.ng_plus_item_count(), 0);
    int notices = 0;
    auto conn = g.state_changed.connect([&] { ++notices; });
    g.prepare_ng_plus();
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(g.state().ng_plus_cash, 0);
    // The roses and the desk; the two seeds of a new game show nowhere and do not count.
    EXPECT_EQ(g.ng_plus_item_count(), 3 + 1);
    g.edit().gifts.set("rose", 9);
    EXPECT_EQ(g.ng_plus_item_count(), 4) << "the snapshot is a deep copy";
    EXPECT_TRUE(w.saved()["ng_plus_ready"].get<bool>());
}

TEST(NewGame, SecondPlaythroughInheritsCashOrHalfTheItems) {
    // Cash is halved and rounded down, 1235 to 617. Items are halved by the piece and rounded up:
    // 3 roses and a desk give 2, a single rose gives 1, and 2 roses with 3 carp give 3. A mode
    // other than these two grants nothing.
    struct Case {
        const char* mode;
        int cash;
        const char* items;
        int money, granted;
    } cases[] = {
        {"cash", 1235, R"({"gifts":{},"seeds":2,"fish_kinds":{},"item_quality":{}})", 617, 0},
        {"cash", 0, R"({})", 0, 0},
        // Seeds show nowhere: none is offered or drawn.
        {"items", 500, R"({"seeds":2})", 0, 0},
        {"items", 500, R"({"gifts":{"rose":3},"seeds":2,"item_quality":{"desk":0.5}})", 0, 2},
        {"items", 0, R"({"gifts":{"rose":1}})", 0, 1},
        {"items", 0, R"({"gifts":{"rose":2},"seeds":0,"fish_kinds":{"carp":3}})", 0, 3},
        {"other", 800, R"({"seeds":4})", 0, 0},
    };
    for (const auto& c : cases) {
        World w;
        Game& g = w.start(11);
        g.edit().ng_plus_ready = true;
        g.edit().ng_plus_cash = c.cash;
        g.edit().ng_plus_items = parse_json(c.items);
        int notices = 0;
        auto conn = g.state_changed.connect([&] { ++notices; });
        g.start_new_game_plus(c.mode);
        const RunState& s = g.state();
        // The reset and the inheritance together must raise a single notice, not one each.
        EXPECT_EQ(notices, 1) << c.mode;
        EXPECT_EQ(s.money, c.money);
        EXPECT_EQ(s._day_start_money, c.money);
        EXPECT_FALSE(s.ng_plus_ready);
        int got = 0;
        for (const auto& [id, n] : s.gifts) got += n;
        // A new game brings two seeds of its own. They are taken off so that only inherited pieces
        // are counted.
        got += s.seeds - 2;
        for (const auto& [id, n] : s.fish_kinds) got += n;
        got += static_cast<int>(s.item_quality.size());
        EXPECT_EQ(got, c.granted) << c.mode << " " << c.items;
        int fish = 0;
        for (const auto& [id, n] : s.fish_kinds) fish += n;
        // fish holds the total over fish_kinds, so an inherited fish has to raise both.
        EXPECT_EQ(s.fish, fish);
        for (const auto& [id, q] : s.item_quality) {
            // A drawn item must be marked as owned too, and it keeps the quality it had in the
            // snapshot.
            EXPECT_EQ(s.owned[id], true);
            EXPECT_EQ(q, 0.5);
        }
        EXPECT_EQ(w.saved()["money"], c.money) << "saved after the inheritance";
    }
}

TEST(NewGame, ItemInheritanceIsRandomButSeeded) {
    auto run = [](uint64_t seed) {
        World w;
        Game& g = w.start(seed);
        g.edit().ng_plus_ready = true;
        // Six single gifts with one-letter ids: half is three, so the string has three letters. A
        // gift drawn twice would make it shorter.
        g.edit().ng_plus_items = parse_json(R"({"gifts":{"a":1,"b":1,"c":1,"d":1,"e":1,"f":1}})");
        g.start_new_game_plus("items");
        std::string ids;
        for (const auto& [id, n] : g.state().gifts) ids += id;
        return ids;
    };
    EXPECT_EQ(run(3), run(3));
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        std::string ids = run(seed);
        EXPECT_EQ(ids.size(), 3u);
        seen.insert(ids);
    }
    // Twenty seeds must give at least four different results; a draw that ignored the seed would
    // give just one.
    EXPECT_GT(seen.size(), 3u);
}
