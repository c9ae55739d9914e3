// Damaged saves of every kind: never a crash, always a sane state.
#include <gtest/gtest.h>

#include "fixture.h"
#include "model/save_fields.h"

using namespace dl;
using dl::test::World;

namespace {

void expect_sane(const Game& g) {
    const RunState& s = g.state();
    EXPECT_GE(s.day, 1);
    EXPECT_GE(s.stamina, 0);
    EXPECT_LE(s.stamina, g.stamina_max());
    EXPECT_GE(s.design_xp, 0);
    EXPECT_GE(s.music_vol, 0.0);
    EXPECT_LE(s.music_vol, 1.0);
    EXPECT_GE(s.music_choice, 0);
    EXPECT_LE(s.music_choice, 5);
    EXPECT_GE(s.ui_scale, -1);
    EXPECT_LE(s.ui_scale, 2);
    EXPECT_GE(s.deadline_day, 30);
    EXPECT_TRUE(s.pending.is_array());
    EXPECT_TRUE(s.owned.is_object());
    // The state can always be written and read back.
    Record o = g.save_object();
    EXPECT_NO_THROW(o.dump());
}

std::string late_save() {
    World w;
    Game& g = w.start();
    g.edit().money = 1234;
    g.edit().affinity.set("su", 70);
    g.edit().memory["su"] = {{"say", "「你好」"}, {"day", 3}};
    g.edit().pending = Record::array({{{"id", "desk"}, {"day", 4}}});
    g.save_game();
    return w.save_text();
}

}  // namespace

TEST(SaveRobustness, TruncatedAtEveryTenthByte) {
    const std::string full = late_save();
    for (size_t cut = 0; cut < full.size(); cut += 10) {
        World w;
        w.save(full.substr(0, cut));
        Game& g = w.start();
        expect_sane(g);
        EXPECT_TRUE(w.dir.exists("user/save/save_damaged_1.json")) << cut;
    }
}

TEST(SaveRobustness, WrongKindsForEveryKey) {
    const Record wrong[] = {"text",           1e300, -1e300,  Record::array({1}),
                            Record::object(), true,  nullptr, -1};
    for (const auto& f : save_fields()) {
        for (const auto& v : wrong) {
            World w;
            Record save = Record::object();
            save[f.key] = v;
            w.save(save.dump());
            Game& g = w.start();
            expect_sane(g);
        }
    }
}

TEST(SaveRobustness, DeepNestingAndInvalidText) {
    std::string deep(20000, '[');
    deep += std::string(20000, ']');
    const std::string cases[] = {
        deep,
        R"({"confession":")" + std::string("\xc3\x28\xa0\xa1") + R"("})",
        "{\"confess_target\":\"\xed\xa0\x80\"}",
        R"({"memory":{"su":)" + std::string(5000, '[') + std::string(5000, ']') + "}}",
        R"({"day":NaN,"money":Infinity})",
        "\0\0\0",
    };
    for (const auto& text : cases) {
        World w;
        w.save(text);
        Game& g = w.start();
        expect_sane(g);
        EXPECT_TRUE(g.save_game());
        EXPECT_TRUE(parse_json(w.save_text()).is_object());
    }
}
