/*
 * Checks what the game writes to its save file, how a load mends or drops what it finds there, and
 * how failed writes and backups behave. Most tests take the same path: a World provides a folder,
 * save text is planted in it, start() loads it, and the result is read from the state, from
 * save_object() or from the file itself. Planted text and port settings that the load depends on
 * must be in place before start(). Calling start() again on the same World stands for a restart,
 * so only what reached the file can come back. The tests share no World, and the key list and
 * helper at the top serve the first two.
 */
#include <gtest/gtest.h>

#include <set>

#include "fixture.h"
#include "model/save_fields.h"

using namespace dl;
using dl::test::World;

namespace {

// Spelled out here and not taken from save_fields(), so a field that is renamed, dropped or added
// there without a change here fails the test below. A new save key has to be entered in this set
// and in that test's count.
const std::set<std::string> kSaveKeys = {"money",
                                         "day",
                                         "stamina",
                                         "design_xp",
                                         "stars",
                                         "owned",
                                         "music_vol",
                                         "sfx_vol",
                                         "affinity",
                                         "affinity_seen",
                                         "insights",
                                         "meet_seen",
                                         "met_flags",
                                         "char_story_seen",
                                         "char_events_seen",
                                         "story_choices",
                                         "fish",
                                         "crops",
                                         "gifts",
                                         "done_orders",
                                         "dated_day",
                                         "date_count",
                                         "gift_count",
                                         "chat_count",
                                         "music_choice",
                                         "ui_scale",
                                         "achievements",
                                         "pending_moment",
                                         "repeat_done_day",
                                         "scheduled_date",
                                         "unread",
                                         "bond_seen",
                                         "after_seen",
                                         "contest_checkin_seen",
                                         "story_seen",
                                         "opening_choices",
                                         "opening_done",
                                         "memory",
                                         "last_style",
                                         "date_memory",
                                         "pending_fragment",
                                         "moment_idx",
                                         "line_turns",
                                         "guide_done",
                                         "tutorial_active",
                                         "tutorial_step",
                                         "tutorial_exclusive_unlocked",
                                         "city_legend_seen",
                                         "gift_day",
                                         "orders_today",
                                         "after_date_msg",
                                         "invites_done",
                                         "confession",
                                         "confess_target",
                                         "ending_seen",
                                         "idle_days",
                                         "seeds",
                                         "plots",
                                         "ap",
                                         "met_today",
                                         "story_step",
                                         "chat_day",
                                         "chat_aff_day",
                                         "chat_aff",
                                         "yu_arc",
                                         "rin_arc",
                                         "pending",
                                         "deadline_day",
                                         "broke_game",
                                         "pending_event",
                                         "mid_done",
                                         "contest_pick",
                                         "contest_tutorial_seen",
                                         "ng_plus_ready",
                                         "ng_plus_cash",
                                         "ng_plus_items",
                                         "contest_work",
                                         "item_quality",
                                         "fish_kinds",
                                         "used_day",
                                         "used_bought",
                                         "work_day",
                                         "part_time_days",
                                         "food_day",
                                         "contest_seen",
                                         "contest_reward_claimed",
                                         "ad_stamina_day",
                                         "ad_double_day",
                                         "hint_pass_until",
                                         "hint_offer_day",
                                         "stall_done_day",
                                         "current_order",
                                         "date_level",
                                         "day_start_money",
                                         "day_done",
                                         "day_rep",
                                         "day_income",
                                         "invite_pending"};

// A late-run state touching every kind of field.
void play_a_while(Game& g) {
    // The values must lie inside the ranges that a load enforces, as stamina 42 does within 0 to
    // 100 and music_vol 0.25 within 0 to 1. One outside them would come back changed and fail the
    // round trip for the wrong reason.
    RunState& s = g.edit();
    s.money = 4321;
    s.day = 17;
    s.stamina = 42;
    s.design_xp = 900;
    // Saved under the key stars, just as the members with a leading underscore below are saved
    // without it.
    s.stars_best.set("o1", 3);
    s.done_orders.set("o1", true);
    s.owned = {{"lamp", true}, {"tea", 2}};
    s.music_vol = 0.25;
    s.affinity.set("su", 64);
    s.affinity.set("yu", 12);
    s.met_flags.set("su", true);
    s.memory["su"] = {{"say", "「今天好热」"}, {"day", 16}};
    s.rin_arc.flags["trust"] = true;
    s.rin_arc.chapter = 2;
    s.yu_arc.last_msg_day = 5;
    s.pending = Record::array({{{"id", "lamp"}, {"day", 18}}});
    s.item_quality.set("chair", 0.8);
    s.hint_pass_until = 1.5e9;
    s.confession = "love";
    s.stall_done_day = 12;
    s.contest_work = {{"theme", "city"}, {"revisions", 2}};
    s._day_start_money = 4000;
    s._day_done = 2;
    s._day_rep = 1;
    s._day_income = 380;
    s.invite_pending = true;
}

}  // namespace

TEST(Save, WritesExactlyTheSaveKeys) {
    World w;
    Game& g = w.start();
    ASSERT_TRUE(g.save_game());
    Record saved = w.saved();
    ASSERT_TRUE(saved.is_object());
    std::set<std::string> keys;
    for (const auto& [k, v] : saved.items()) keys.insert(k);
    // Comparing whole sets makes a key too many fail as surely as a key too few.
    EXPECT_EQ(keys, kSaveKeys);
    // The sum is 91 + 1 + 1 + 4 + 1 = 98, in the order the message gives. It also catches an edit
    // that changes the set above by mistake along with the fields.
    EXPECT_EQ(keys.size(), 98u) << "91 keys, the order begun, the date scenes told, the day's "
                                   "counters and the invitation's card";
    EXPECT_EQ(w.save_text().find('\n'), std::string::npos) << "compact";
}

// Saves, starts a second game from the same folder and compares the two in their save form. Both
// copies are taken before the second start, so the comparison needs nothing more from the first
// game.
TEST(Save, RoundTripsALateRunState) {
    World w;
    Game& g = w.start();
    play_a_while(g);
    ASSERT_TRUE(g.save_game());
    Record before = g.save_object();
    const RinArcState arc = g.state().rin_arc;
    Game& again = w.start();
    EXPECT_EQ(again.save_object(), before);
    // Compared as a struct as well, because save_object() can only show what it writes: a member
    // of the arc left out of the save form would be missing on both sides above and go unnoticed
    // there.
    EXPECT_EQ(again.state().rin_arc, arc);
}

// The summary comes from a game that has only the file to go by, so the day's counters must have
// been saved. Earned is worked out from the money, 167 - 100 = 67, while done, rep and income come
// back as they were set.
TEST(Save, TheDaysSummarySurvivesARestart) {
    World w;
    Game& g = w.start();
    g.edit().money = 167;
    g.edit()._day_start_money = 100;
    g.edit()._day_done = 1;
    g.edit()._day_rep = 2;
    g.edit()._day_income = 67;
    ASSERT_TRUE(g.save_game());
    const Record summary = w.start().end_day();
    EXPECT_EQ(summary["done"], 1);
    EXPECT_EQ(summary["rep"], 2);
    EXPECT_EQ(summary["income"], 67);
    EXPECT_EQ(summary["earned"], 67);
}

// Each row plants a small save and reads one key back in its save form. Numbers are cut to whole
// ones and held in range: day 3.9 gives 3, and deadline_day 20 gives 30. An old rent_due_day
// counts only where deadline_day is absent, so 35 alone is used but 40 beside 33 is not. Text is
// not read as a number ("12" gives 0), though a number becomes text for confession.
TEST(Save, LoadRulesAndClamps) {
    struct Case {
        const char* save;
        // The only key compared. A save that breaks two fields, such as both volumes, needs a
        // second row to check the other one.
        const char* key;
        Record expected;
    } cases[] = {
        {R"({})", "music_choice", 0},
        // A save from before the day's counters: the day starts afresh at its money.
        {R"({"money":300})", "day_start_money", 300},
        {R"({"money":300,"day_done":2})", "day_done", 0},
        {R"({"money":300,"day_start_money":120,"day_done":2})", "day_done", 2},
        {R"({"money":300,"day_start_money":120,"day_income":-5})", "day_income", 0},
        {R"({})", "invite_pending", false},
        {R"({"music_choice":9})", "music_choice", 5},
        {R"({"deadline_day":20})", "deadline_day", 30},
        {R"({"rent_due_day":35})", "deadline_day", 35},
        {R"({"deadline_day":33,"rent_due_day":40})", "deadline_day", 33},
        {R"({})", "deadline_day", 30},
        {R"({"day":0})", "day", 1},
        {R"({"day":-4})", "day", 1},
        {R"({"day":3.9})", "day", 3},
        {R"({"stamina":1500})", "stamina", 100},
        {R"({"stamina":-3})", "stamina", 0},
        {R"({"design_xp":-10})", "design_xp", 0},
        {R"({"music_vol":7,"sfx_vol":-1})", "music_vol", 1.0},
        {R"({"sfx_vol":-1})", "sfx_vol", 0.0},
        {R"({"ui_scale":5})", "ui_scale", 2},
        {R"({"tutorial_step":9})", "tutorial_step", 6},
        {R"({"ap":-1})", "ap", 0},
        {R"({"scheduled_date":{"cid":"su","day":31}})", "scheduled_date", Record::object()},
        {R"({"scheduled_date":{"cid":"su"}})", "scheduled_date", {{"cid", "su"}}},
        {R"({"scheduled_date":{"cid":"../x","day":3}})", "scheduled_date", Record::object()},
        {R"({"affinity":"lots"})", "affinity", Record::object()},
        {R"({"money":1e300})", "money", kMoneyMax},
        {R"({"money":-1e300})", "money", -kMoneyMax},
        {R"({"money":"NaN"})", "money", 0},
        {R"({"money":"12"})", "money", 0},
        {R"({"hint_pass_until":1e300})", "hint_pass_until", 1e12},
        {R"({"confession":7})", "confession", "7"},
        {R"({"opening_done":false})", "opening_done", false},
        {R"({"rin_arc":{"chapter":3,"junk":1}})",
         "rin_arc",
         {{"seen", Record::object()},
          {"flags", Record::object()},
          {"last_meet_day", -1},
          {"chapter", 3}}},
        {R"({"rin_arc":[1]})",
         "rin_arc",
         {{"seen", Record::object()},
          {"flags", Record::object()},
          {"last_meet_day", -1},
          {"chapter", 1}}},
        {R"({"pending":[{"id":"a"},3,"x"]})", "pending", Record::array({{{"id", "a"}}})},
        {R"({"stars":{"o1":2.7,"o2":"x"}})", "stars", {{"o1", 2}}},
    };
    // A new World for each row, so no row can find a save, a copy aside or a backup from the one
    // before.
    for (const auto& c : cases) {
        World w(test::with_nine());
        w.save(c.save);
        Game& g = w.start();
        EXPECT_EQ(g.save_object()[c.key], c.expected) << c.save;
    }
}

// Some state is worked out at load and not read from the file. An insight needs affinity 100 and a
// character in the table: su has both, yu stops at 99, and anon is not in orders.json, which
// therefore must be written before the start.
TEST(Save, LoadRebuildsInsightsCountersAndTheSnapshot) {
    World w;
    w.data("orders.json", R"({"characters":{"su":{},"yu":{}},"orders":[]})");
    w.save(R"({"money":-50,"affinity":{"su":100,"yu":99,"anon":100},"ending_seen":true,
               "gifts":{"rose":2},"seeds":3,"fish_kinds":{"carp":1},"item_quality":{"desk":0.7}})");
    Game& g = w.start();
    EXPECT_TRUE(g.state().insights.has("su"));
    EXPECT_FALSE(g.state().insights.has("yu"));
    EXPECT_FALSE(g.state().insights.has("anon"));
    // The save has no day_start_money, so the day starts at the money it holds, even when that is
    // a debt.
    EXPECT_EQ(g.state()._day_start_money, -50);
    EXPECT_TRUE(g.state().ng_plus_ready);
    // The ending was seen but the save has no snapshot, so the load makes one. Money of -50
    // carries over as 0: a debt does not follow into the next run.
    EXPECT_EQ(g.state().ng_plus_cash, 0);
    // Two roses, one carp and the desk with its quality make 4.
    EXPECT_EQ(g.ng_plus_item_count(), 2 + 1 + 1);  // the seeds show nowhere
    EXPECT_FALSE(w.saved().contains("ng_plus_ready")) << "loading does not save the snapshot";
}

TEST(Save, NoSaveKeepsTheFreshStateAndWritesNothing) {
    World w;
    Game& g = w.start();
    EXPECT_TRUE(g.is_fresh());
    // The value of a run with no save at all. A save that exists but lacks the key gives 0
    // instead, as the first row of LoadRulesAndClamps shows.
    EXPECT_EQ(g.state().music_choice, 5);
    EXPECT_FALSE(w.dir.exists("user/save/save.json"));
}

// The four texts fail in different ways: JSON that is not an object, an empty file, an object cut
// short, and bytes that are not UTF-8. The copy aside must match byte for byte, even when it is
// empty.
TEST(Save, UnreadableSaveIsKeptAsideAndTheRunStartsFresh) {
    for (const char* text : {"[1,2]", "", "{\"money\":5", "\xff\xfe"}) {
        World w;
        w.save(text);
        Game& g = w.start();
        EXPECT_EQ(g.state().money, 0);
        EXPECT_EQ(w.dir.read("user/save/save_damaged_1.json"), text);
        g.save_game();
        EXPECT_EQ(w.dir.read("user/save/save_damaged_1.json"), text) << "a later save keeps it";
    }
}

// Outside the editor, a save in the project folder is taken over when the user folder has none,
// and the original stays. In the editor the game uses the project's own file directly, so
// save_path() points into res.
TEST(Save, ProjectSaveIsCopiedToTheUserFolderOnce) {
    World w;
    w.dir.write("res/save/save.json", R"({"money":77})");
    Game& g = w.start();
    EXPECT_EQ(g.state().money, 77);
    EXPECT_EQ(parse_json(w.save_text())["money"], 77);
    EXPECT_TRUE(w.dir.exists("res/save/save.json")) << "the project copy stays";

    World editor;
    // Set before start(), since the start already has to know which folder to load from.
    editor.port->in_editor_ = true;
    editor.dir.write("res/save/save.json", R"({"money":9})");
    Game& e = editor.start();
    EXPECT_EQ(e.save_path(), editor.dir.file("res/save/save.json"));
    EXPECT_EQ(e.state().money, 9);
}

TEST(Save, AFailedWriteReportsAndKeepsTheOldFile) {
    World w;
    w.save(R"({"money":10})");
    Game& g = w.start();
    g.edit().money = 99;
    // Turned on only after the start, so the load runs as usual and the one warning counted below
    // comes from this save.
    w.port->fail_writes = true;
    EXPECT_FALSE(g.save_game());
    EXPECT_EQ(w.port->warnings.size(), 1u);
    EXPECT_EQ(w.saved()["money"], 10);
}

// Four rounds go into three slots. After the third they hold 3, 2, 1; the fourth shifts them to 4,
// 3, 2, and the oldest, with money 1, drops out. No fourth file may appear.
TEST(Save, BackupsRotateNewestFirst) {
    World w;
    Game& g = w.start();
    // True means that nothing is at risk, not that a backup was made: with no save there is
    // nothing to copy.
    EXPECT_TRUE(g.backup_save()) << "no save: nothing to lose";
    EXPECT_FALSE(w.dir.exists("user/save/save_backup_1.json"));

    for (int money : {1, 2, 3, 4}) {
        g.edit().money = money;
        ASSERT_TRUE(g.save_game());
        EXPECT_TRUE(g.backup_save());
    }
    auto money_in = [&](int gen) {
        return parse_json(
            w.dir.read("user/save/save_backup_" + std::to_string(gen) + ".json"))["money"];
    };
    EXPECT_EQ(money_in(1), 4);
    EXPECT_EQ(money_in(2), 3);
    EXPECT_EQ(money_in(3), 2);
    EXPECT_FALSE(w.dir.exists("user/save/save_backup_4.json"));

    // Now a save exists, so a backup that cannot be written must report false and leave a warning,
    // unlike the call at the top.
    w.port->fail_writes = true;
    EXPECT_FALSE(g.backup_save());
    EXPECT_FALSE(w.port->warnings.empty());
}

// The second row marks the edge of a fresh run: 2 seeds, empty gifts and a tutorial step are still
// no progress, while 3 seeds are. Money counts in both directions, so a debt of 20 ends freshness
// too. In the last row the entry for yu is enough, although its affinity is 0.
TEST(Save, IsFreshLooksAtProgressAndWhatWasCarriedOver) {
    struct Case {
        const char* save;
        bool fresh;
    } cases[] = {{R"({})", true},
                 {R"({"seeds":2,"money":0,"gifts":{},"tutorial_step":1})", true},
                 {R"({"money":500})", false},
                 {R"({"money":-20})", false},
                 {R"({"gifts":{"rose":1}})", false},
                 {R"({"seeds":3})", false},
                 {R"({"fish":2,"fish_kinds":{"carp":2}})", false},
                 {R"({"item_quality":{"desk":0.7}})", false},
                 {R"({"day":2})", false},
                 {R"({"design_xp":1})", false},
                 {R"({"done_orders":{"x1":true}})", false},
                 {R"({"met_flags":{"yu":true}})", false},
                 {R"({"owned":{"desk":true}})", false},
                 {R"({"affinity":{"yu":0}})", false}};
    for (const auto& c : cases) {
        World w;
        w.save(c.save);
        EXPECT_EQ(w.start().is_fresh(), c.fresh) << c.save;
    }
}
