/*
 * Checks the tutorial's step counter, the delayed change of interface size, the limits on sound
 * settings and the one-time game-over requests. Each test builds its own World, starts a Game from
 * it, drives the Game through its calls and reads back the state, the save or the port's counters.
 * The two tests of tutorial signals share a recorder that puts both signals in one log, so their
 * order is checked as well as their number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"

using namespace dl;
using dl::test::World;

namespace {
struct Notices {
    // Declared before the connections, so it is destroyed after them. The callbacks hold this
    // object's address, so it must stay in place while they are connected.
    std::vector<std::string> log;
    Connection a, b;
    explicit Notices(Game& g)
        : a(g.state_changed.connect([this] { log.push_back("state"); })),
          b(g.tutorial_changed.connect([this] { log.push_back("tutorial"); })) {}
};
}  // namespace

TEST(Tutorial, OffUntilANewGameStartsIt) {
    World w;
    Game& g = w.start();
    Notices n(g);
    EXPECT_FALSE(g.tutorial_on());
    // Before new_game the step stays 0 and neither call emits anything, not even the refresh.
    g.advance_tutorial(3);
    g.tutorial_refresh();
    EXPECT_EQ(g.state().tutorial_step, 0);
    EXPECT_TRUE(n.log.empty());
    g.new_game();
    EXPECT_TRUE(g.tutorial_on());
    EXPECT_EQ(n.log, (std::vector<std::string>{"state"}));
}

TEST(Tutorial, AdvanceSavesThenEmitsBothEvenWithoutAMove) {
    World w;
    Game& g = w.start();
    g.new_game();
    Notices n(g);
    // Steps stop at 6, so asking for 9 stores and saves 6.
    g.advance_tutorial(9);
    EXPECT_EQ(g.state().tutorial_step, 6);
    EXPECT_EQ(w.saved()["tutorial_step"], 6);
    // Already at 6, this call moves nothing yet emits the pair again, which is why the log holds
    // four entries.
    g.advance_tutorial(6);
    EXPECT_EQ(n.log, (std::vector<std::string>{"tutorial", "state", "tutorial", "state"}));
    n.log.clear();
    g.tutorial_refresh();
    EXPECT_EQ(n.log, (std::vector<std::string>{"tutorial"}));
}

TEST(Tutorial, EnteringPlacesMovesOnlyTheirSteps) {
    struct Case {
        int step;
        const char* place;
        // Only "tea" at step 2 and "mall" at step 4 move on, by one; entering "mall" again at 5
        // leaves it at 5.
        int after;
    } cases[] = {{2, "tea", 3},  {1, "tea", 1},  {4, "mall", 5},
                 {5, "mall", 5}, {2, "mall", 2}, {4, "tea", 4}};
    for (const auto& c : cases) {
        World w;
        Game& g = w.start();
        g.new_game();
        g.advance_tutorial(c.step);
        g.tutorial_enter_location(c.place);
        EXPECT_EQ(g.state().tutorial_step, c.after) << c.step << c.place;
    }
}

TEST(Tutorial, SkipAndFinishEndIt) {
    for (bool skip : {true, false}) {
        World w;
        Game& g = w.start();
        g.new_game();
        g.advance_tutorial(3);
        // Set by hand so that the check below shows that neither ending clears it.
        g.edit().tutorial_exclusive_unlocked = true;
        skip ? g.skip_tutorial() : g.finish_tutorial();
        EXPECT_FALSE(g.tutorial_on());
        EXPECT_TRUE(g.state().guide_done);
        EXPECT_EQ(g.state().tutorial_step, 6);
        EXPECT_TRUE(g.state().tutorial_exclusive_unlocked) << "x1 stays offered";
        g.new_game();
        EXPECT_TRUE(g.tutorial_on()) << "every new run starts at the intro card";
        EXPECT_EQ(g.state().tutorial_step, 0);
    }
}

TEST(Display, SizeChangeWaitsForTheNextForcedApply) {
    World w;
    w.port->window_ = true;
    Game& g = w.start();
    // Counted after the start, so only canvas applies from here on matter.
    int applies = w.port->canvas_applies;
    g.set_ui_scale(1);
    EXPECT_FALSE(g.state().ui_scale_pending) << "already the current size";
    g.set_ui_scale(7);
    EXPECT_EQ(g.state().ui_scale, 2);
    EXPECT_TRUE(g.state().ui_scale_pending);
    g.apply_ui_scale();
    g.begin_phone_ui();
    g.end_phone_ui();
    EXPECT_EQ(w.port->canvas_applies, applies) << "nothing while pending";
    // The second argument forces the apply: the canvas takes the new size and the pending flag is
    // cleared.
    g.apply_ui_scale(false, true);
    EXPECT_EQ(w.port->canvas.width, 1280);
    EXPECT_FALSE(g.state().ui_scale_pending);
    EXPECT_EQ(g.ui_multiplier(), 1.0);
    EXPECT_EQ(g.content_ui_multiplier(), 1.0);
}

TEST(Settings, VolumesAndTrackStayInRange) {
    struct Case {
        // NaN must become 0: stored as it is, it would fail the comparison, since NaN equals
        // nothing.
        double vol, expected;
    } cases[] = {{0.35, 0.35}, {-1, 0}, {7, 1}, {std::nan(""), 0}};
    World w;
    Game& g = w.start();
    for (const auto& c : cases) {
        g.set_music_vol(c.vol);
        g.set_sfx_vol(c.vol);
        EXPECT_EQ(g.state().music_vol, c.expected) << c.vol;
        EXPECT_EQ(g.state().sfx_vol, c.expected) << c.vol;
    }
    // Tracks are held to 0 through 5, so -2 gives 0 and 9 gives 5.
    for (auto [track, expected] : {std::pair{3, 3}, {-2, 0}, {9, 5}}) {
        g.set_music_choice(track);
        EXPECT_EQ(g.state().music_choice, expected);
    }
}

TEST(Settings, GameOverRequestsAreTakenOnce) {
    World w;
    // Written before the start so that the Game loads the request; the first take then clears it.
    w.save(R"({"broke_game":true})");
    Game& g = w.start();
    EXPECT_TRUE(g.take_broke_request());
    EXPECT_FALSE(g.take_broke_request());
    EXPECT_FALSE(g.take_giveup_request());
}
