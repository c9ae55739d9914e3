/*
 * Plays JSON commands through sim::Driver and holds its answers against fixed text or the live
 * Game's own values. The first test is one long script in which each step builds on the state left
 * by the steps before it, across a reload as well. The second looks at how arguments are read and
 * refused, and the third checks the driver's rule tables against the rules' own behaviour.
 * Commands go in either parsed, through handle(), or as raw text, through handle_line(), which
 * answers in text too.
 */
#include "fixture.h"
#include "sim/driver.h"

namespace dl::test {
namespace {

class RelationsDriver : public RelationsTest {
  protected:
    // Each call builds a separate driver, owned by the caller. Tables come from the fixture's data
    // folder and saves go under the fixture's own directory, so the script's reload reads back
    // only what this test wrote.
    std::unique_ptr<sim::Driver> driver() {
        sim::DriverOptions o;
        o.res_dir = dir.file("res");
        o.data_dir = port->data_dir();
        o.save_dir = dir.file("user");
        return std::make_unique<sim::Driver>(o);
    }
};

TEST_F(RelationsDriver, AFirstMonthWithHerRunsThroughTheDriver) {
    // These tables supply the texts the script expects back. The story option carries aff 5, yet
    // the script later passes 2 when it resolves that choice, and it is the 2 that counts.
    data("meet.json", R"({"rin": {"line": "她递来一张名片。", "listen": "嗯。", "joke": "哈。"}})");
    data("chat.json", R"({"rin": {"topics": [{"q": "忙吗", "a": "还好", "aff": 4}]}})");
    data("bonds.json", R"({"rin": {"30": "谢谢你一直在。"}})");
    data(
        "character_stories.json",
        R"({"rin": {"1": {"title": "凛一", "choice": {"options": [{"t": "留下来帮忙", "aff": 5}]}}}})");
    // Made only once the four tables are written, since the answers below quote them.
    auto d = driver();
    // Both fields are JSON text. The order of the script matters: reading notices also empties the
    // list, so each list holds only what was raised since the last reading, and a plain set raises
    // none. Affinity runs 28, then 4 from the chat, 6 from the first bonus, 0 from the second, 2
    // from the message and 2 from the story choice, which gives the 42 read after the reload.
    struct Step {
        const char *cmd, *result;
    } script[] = {
        {R"(["set","day",9])", "null"},
        {R"(["can_meet","rin"])", "true"},
        {R"(["take_meet_for","rin"])",
         R"({"id":"rin","text":"她递来一张名片。","listen":"嗯。","joke":"哈。"})"},
        {R"(["notices"])", "[]"},
        {R"(["set","affinity",{"rin":28}])", "null"},
        {R"(["do_chat","rin",0])", R"({"reply":"还好","aff":4})"},
        {R"(["notices"])", R"(["state_changed","state_changed"])"},
        {R"(["set_chat_memory","rin","（点头）"])", "null"},
        {R"(["add_chat_affinity","rin",6])", "6"},
        {R"(["add_chat_affinity","rin",6])", "0"},
        {R"(["offline_memory_line","rin"])", R"("她记得上次：（点头）")"},
        {R"(["tier_name","rin"])", R"("熟识")"},
        {R"(["queue_bond_message"])", "true"},
        {R"(["pending_msg"])", R"({"cid":"rin","text":"谢谢你一直在。"})"},
        {R"(["unread_count"])", "1"},
        {R"(["msg_options","rin","谢谢你一直在。"])", "[]"},
        {R"(["resolve_msg",2,0])", "null"},
        {R"(["answer_msg","rin","那就说好了。"])", R"("那就说好了。")"},
        {R"(["mark_read","rin"])", "null"},
        {R"(["get","unread"])", R"({"rin":0})"},
        {R"(["pending_character_story"])", "{}"},
        {R"(["set","guide_done",true])", "null"},
        {R"(["pending_character_story"])", R"({"cid":"rin","stage":1})"},
        {R"(["resolve_character_story_choice","rin",1,2,"留下来帮忙"])", "null"},
        {R"(["mark_character_story_seen","rin",1])", "null"},
        {R"(["notices"])",
         R"(["state_changed","state_changed","state_changed","state_changed","state_changed","state_changed","state_changed"])"},
        {R"(["reload"])", "null"},
        {R"(["character_story_echo","rin"])", R"("留下来帮忙")"},
        {R"(["affinity_of","rin"])", "42"},
        {R"(["best_char"])", R"("rin")"},
        {R"(["notices"])", "[]"},
        {R"(["set","affinity",{"rin":99}])", "null"},
        {R"(["add_affinity","rin",5])", "null"},
        {R"(["notices"])", R"(["state_changed",["insight_unlocked","rin"]])"},
    };
    // A refused command stops the test, because later steps need its effect; a wrong result is
    // only recorded and the script goes on.
    for (const Step& s : script) {
        Record out = d->handle(parse_json(s.cmd));
        ASSERT_EQ(out["ok"], true) << s.cmd << " -> " << out.dump();
        EXPECT_EQ(out["result"], parse_json(s.result)) << s.cmd;
    }
}

// Each answer of the driver is the member's own, read by its parameter kinds:
// text, whole numbers (a fraction or one past an int is refused), reals, bools, records, trailing
// defaults; a wrong or missing argument names the first one at fault.
TEST_F(RelationsDriver, ArgumentsAreReadByTheMembersKindsAndAnswersByItsResult) {
    auto d = driver();
    // Here the answer is the whole reply as text, so the wording of errors and the order of keys
    // count. The refused calls must leave no trace: affinity is 25 after the accepted 25.0 and
    // still 25 after three more refusals. With both arguments wrong, as in 3 and "x", the error
    // names argument 1.
    struct Step {
        const char *cmd, *answer;
    } script[] = {
        {R"(["tier_name","zhi"])", R"({"ok":true,"result":"陌生"})"},
        {R"(["add_affinity","zhi",25.9])",
         R"({"ok":false,"error":"bad arguments: argument 2 must be a whole number from -2147483648 to 2147483647"})"},
        {R"(["add_affinity","zhi",2147483648])",
         R"({"ok":false,"error":"bad arguments: argument 2 must be a whole number from -2147483648 to 2147483647"})"},
        {R"(["add_affinity","zhi",25.0])", R"({"ok":true,"result":null})"},
        {R"(["affinity_of","zhi"])", R"({"ok":true,"result":25})"},
        {R"(["add_affinity","zhi"])",
         R"({"ok":false,"error":"bad arguments: missing argument 2"})"},
        {R"(["add_affinity","zhi","5"])",
         R"({"ok":false,"error":"bad arguments: argument 2 must be a number"})"},
        {R"(["add_affinity",3,"x"])",
         R"({"ok":false,"error":"bad arguments: argument 1 must be text"})"},
        {R"(["affinity_of","zhi"])", R"({"ok":true,"result":25})"},
        {R"(["mem_fresh",[],3])",
         R"({"ok":false,"error":"bad arguments: argument 1 must be an object"})"},
        {R"(["mem_fresh",{"day":1},3])", R"({"ok":true,"result":true})"},
        {R"(["design_reaction","zhi","yes",1])",
         R"({"ok":false,"error":"bad arguments: argument 2 must be a bool"})"},
        {R"(["set_music_vol","loud"])",
         R"({"ok":false,"error":"bad arguments: argument 1 must be a number"})"},
        {R"(["set_music_vol",0.25])", R"({"ok":true,"result":null})"},
        {R"(["get","music_vol"])", R"({"ok":true,"result":0.25})"},
        {R"(["apply_ui_scale",1])",
         R"({"ok":false,"error":"bad arguments: argument 1 must be a bool"})"},
        {R"(["apply_ui_scale"])", R"({"ok":true,"result":null})"},
        {R"(["resolve_msg","2",0])",
         R"({"ok":false,"error":"bad arguments: argument 1 must be a number"})"},
        {R"(["confession_candidates"])", R"({"ok":true,"result":[]})"},
        {R"(["character","zhi"])", R"({"ok":true,"result":{"name":"知"}})"},
        {R"(["no_such_op"])", R"({"ok":false,"error":"unknown operation: no_such_op"})"},
    };
    for (const Step& s : script) EXPECT_EQ(d->handle_line(s.cmd), s.answer) << s.cmd;

    // A trailing default stands for the member's own; extra arguments are ignored.
    auto result = [&](const char* cmd) { return d->handle(parse_json(cmd))["result"]; };
    // A memory has to be stored first; otherwise the two calls compared below could both return an
    // empty line and agree without proving anything about the default of 3.
    result(R"(["set_chat_memory","zhi","（点头）"])");
    ASSERT_NE(result(R"(["offline_memory_line","zhi"])"), "");
    EXPECT_EQ(result(R"(["offline_memory_line","zhi"])"),
              result(R"(["offline_memory_line","zhi",3])"));
    // The tier is 1 because the script above left zhi at affinity 25, so this line depends on that
    // loop having run.
    EXPECT_EQ(result(R"(["tier_of","zhi","extra",1])"), 1);
    // Static members and pairs.
    EXPECT_EQ(result(R"(["text_hash","yu_1"])"), Game::text_hash("yu_1"));
    // A pair comes back as a two-element array. The expected size is taken from the live game, so
    // the test fixes the shape of the answer and not the numbers.
    const Record size = result(R"(["phone_canvas_size"])");
    const auto [w, h] = d->game().phone_canvas_size();
    EXPECT_EQ(size, Record::array({w, h}));
}

// The rule tables the driver shows are the ones the rules use: each step is
// where the tier rises, each meeting day is the first day she can be met.
TEST_F(RelationsDriver, TheTablesItShowsAreTheOnesTheRulesRead) {
    auto d = driver();
    auto result = [&](const std::string& cmd) { return d->handle(parse_json(cmd))["result"]; };
    const Record steps = result(R"(["TIER_STEPS"])");
    const Record names = result(R"(["TIER_NAMES"])");
    ASSERT_FALSE(steps.empty());
    // Steps are the borders between tiers, so there is one more name than there are steps.
    ASSERT_EQ(names.size(), steps.size() + 1);
    for (size_t i = 0; i < steps.size(); ++i) {
        const int at = steps[i].get<int>();
        // Both sides of each border are tried. For the first step, at - 1 must still be tier 0 and
        // at must be tier 1; for the second, 1 and 2. This needs the steps to rise.
        for (int aff : {at - 1, at}) {
            result("[\"set\",\"affinity\",{\"su\":" + std::to_string(aff) + "}]");
            const int tier = static_cast<int>(i) + (aff == at ? 1 : 0);
            EXPECT_EQ(result(R"(["tier_of","su"])"), tier) << aff;
            EXPECT_EQ(result(R"(["tier_name","su"])"), names[static_cast<size_t>(tier)]) << aff;
        }
    }
    const Record days = result(R"(["MEET_DAY"])");
    // Guards the loop below, which would pass without checking anything if the table came back
    // empty.
    ASSERT_TRUE(days.contains("rin"));
    for (const auto& [cid, day] : days.items()) {
        const std::string id = "\"" + cid + "\"";
        EXPECT_EQ(result("[\"meet_day\"," + id + "]"), day) << cid;
        // A meeting day of 1 has no earlier day to try. For a day of 9, day 8 must refuse the
        // meeting and day 9 must allow it.
        if (day.get<int>() > 1) {
            result("[\"set\",\"day\"," + std::to_string(day.get<int>() - 1) + "]");
            EXPECT_EQ(result("[\"can_meet\"," + id + "]"), false) << cid;
        }
        result("[\"set\",\"day\"," + day.dump() + "]");
        EXPECT_EQ(result("[\"can_meet\"," + id + "]"), true) << cid;
    }
}

}  // namespace
}  // namespace dl::test
