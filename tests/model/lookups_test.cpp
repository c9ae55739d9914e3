/*
 * Tests the game's lookups against small data sets: phases of the day, daily lines and
 * expressions, character fallbacks, picture paths and canvas sizes. Tables, saves and port
 * settings go into a World before start(), which returns the Game to query. Later changes go
 * through edit(), the port or the resource folder, and the next lookup has to follow them without
 * a restart.
 */
#include <gtest/gtest.h>

#include "fixture.h"

using namespace dl;
using dl::test::World;

namespace {
const char* kOrders = R"({"characters":{"su":{"name":"苏","accent":"000000"},"yu":{"name":"宇"}},
  "orders":[{"id":"o1","client":"su"}]})";
}

TEST(Lookups, PhaseFollowsTheShareOfStaminaLeft) {
    World w;
    Game& g = w.start();
    // 67 and 66, and 34 and 33, lie on either side of the two borders, so moving a border by one
    // point fails a case.
    struct Case {
        int stamina, phase;
        const char* name;
    } cases[] = {{100, 0, "上午"}, {67, 0, "上午"}, {66, 1, "下午"},
                 {34, 1, "下午"},  {33, 2, "晚上"}, {0, 2, "晚上"}};
    for (const auto& c : cases) {
        g.edit().stamina = c.stamina;
        EXPECT_EQ(g.phase(), c.phase) << c.stamina;
        EXPECT_EQ(g.phase_name(), c.name);
    }
    g.edit().stamina = 10;
    EXPECT_EQ(g.room_tex(), "assets/room_night.jpg");
    EXPECT_EQ(g.city_tex(), "assets/city_night.jpg");
}

TEST(Lookups, PickExprAndIdleLineCycleByDay) {
    World w;
    // The number added to the day is 2 for su and 4 for boss, the length of the id. Without angry,
    // su has calm, happy and shy, and index 0 is calm. lu has only angry, so nothing is left and
    // calm steps in. boss alternates between calm and daily5, neither of them in this table.
    w.data("expressions.json",
           R"({"su":["calm","happy","angry","shy"],"lu":["angry"],"boss":["sad"]})");
    w.data("idle.json", R"({"su":["a","b","c","d","e"]})");
    Game& g = w.start();
    g.edit().day = 1;
    EXPECT_EQ(g.idle_line("su"), "d") << "(1 + 2) mod 5";
    EXPECT_EQ(g.idle_line("zhi"), "");
    EXPECT_EQ(g.pick_expr("su"), "calm") << "angry left out: (1 + 2) mod 3";
    EXPECT_EQ(g.pick_expr("lu"), "calm");
    EXPECT_EQ(g.pick_expr("nobody"), "calm");
    EXPECT_EQ(g.pick_expr("boss"), "calm") << "(1 + 4) mod 2";
    g.edit().day = 2;
    EXPECT_EQ(g.pick_expr("boss"), "daily5");
    EXPECT_TRUE(g.has_expr("su", "shy"));
    EXPECT_FALSE(g.has_expr("zhi", "calm"));
}

TEST(Lookups, CharacterFallbacksAndColours) {
    World w;
    w.data("orders.json", kOrders);
    Game& g = w.start();
    EXPECT_EQ(get_str(g.character("ghost"), "name"), "甲方");
    EXPECT_EQ(g.accent("ghost"), "F7A8B8");
    EXPECT_EQ(g.accent("yu"), "F7A8B8") << "no accent key";
    // 16 % of 255 is 40.8, rounded to 41, which is 29 in hex on each channel.
    EXPECT_EQ(g.name_color("su"), "292929") << "black 16 % toward white";
    EXPECT_TRUE(g.order_by_id("gig_1").empty());
    EXPECT_EQ(g.speech_speed("lin"), 50);
    EXPECT_EQ(g.speech_speed("anon"), 66);
}

TEST(Lookups, PicturesAreFoundInOrderOrNotAtAll) {
    World w;
    Game& g = w.start();
    // The files pile up, so each step shows which one beats those already there: su.webp before
    // su_shy.png before su.png.
    EXPECT_EQ(g.portrait("su", "shy"), "");
    w.dir.write("res/assets/characters/su.png", "x");
    EXPECT_EQ(g.portrait("su", "shy"), "assets/characters/su.png");
    w.dir.write("res/assets/characters/su_shy.png", "x");
    EXPECT_EQ(g.portrait("su", "shy"), "assets/characters/su_shy.png");
    w.dir.write("res/assets/characters/su.webp", "x");
    EXPECT_EQ(g.portrait("su", "shy"), "assets/characters/su.webp");

    EXPECT_EQ(g.scene_bg("su"), "");
    w.dir.write("res/assets/scenes/su.png", "x");
    EXPECT_EQ(g.scene_bg("su"), "assets/scenes/su.png");
    w.dir.write("res/assets/places/villa_am.jpg", "x");
    EXPECT_EQ(g.scene_bg("su"), "assets/places/villa_am.jpg");
}

TEST(Display, CanvasBySizeSettingAndMobileTreatment) {
    struct Case {
        int ui_scale, w, h;
    } cases[] = {{-1, 1440, 810}, {-7, 1440, 810}, {0, 1600, 900}, {1, 1440, 810}, {2, 1280, 720}};
    for (const auto& c : cases) {
        World w;
        w.port->window_ = true;
        w.save(R"({"ui_scale":)" + std::to_string(c.ui_scale) + "}");
        w.start();
        EXPECT_EQ(w.port->canvas.width, c.w) << c.ui_scale;
        EXPECT_EQ(w.port->canvas.height, c.h);
        EXPECT_FALSE(w.port->canvas.viewport_stretch);
    }
    World web;
    web.port->window_ = true;
    web.port->os_name_ = "Web";
    Game& g = web.start();
    EXPECT_FALSE(g.is_mobile_platform());
    // Web counts as mobile only with touch. It is switched on after start(), so the canvas has to
    // be applied by hand.
    web.port->touch_ = true;
    EXPECT_TRUE(g.is_mobile_platform());
    g.apply_ui_scale();
    EXPECT_TRUE(web.port->canvas.viewport_stretch && web.port->canvas.expand_aspect);
}
