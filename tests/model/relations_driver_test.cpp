#include "fixture.h"
#include "sim/driver.h"

namespace dl::test {
namespace {

class RelationsDriver : public RelationsTest {
  protected:
    std::unique_ptr<sim::Driver> driver() {
        sim::DriverOptions o;
        o.res_dir = dir.file("res");
        o.data_dir = port->data_dir();
        o.save_dir = dir.file("user");
        return std::make_unique<sim::Driver>(o);
    }
};

TEST_F(RelationsDriver, AFirstMonthWithHerRunsThroughTheDriver) {
    data("meet.json", R"({"rin": {"line": "她递来一张名片。", "listen": "嗯。", "joke": "哈。"}})");
    data("chat.json", R"({"rin": {"topics": [{"q": "忙吗", "a": "还好", "aff": 4}]}})");
    data("bonds.json", R"({"rin": {"30": "谢谢你一直在。"}})");
    data(
        "character_stories.json",
        R"({"rin": {"1": {"title": "凛一", "choice": {"options": [{"t": "留下来帮忙", "aff": 5}]}}}})");
    auto d = driver();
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
    for (const Step& s : script) {
        Record out = d->handle(parse_json(s.cmd));
        ASSERT_EQ(out["ok"], true) << s.cmd << " -> " << out.dump();
        EXPECT_EQ(out["result"], parse_json(s.result)) << s.cmd;
    }
}

TEST_F(RelationsDriver, EveryRelationshipOperationIsReachableAndChecksItsArguments) {
    auto d = driver();
    for (const char* op : {"TIER_STEPS",
                           "TIER_NAMES",
                           "MEET_DAY",
                           "affinity_of",
                           "add_affinity",
                           "tier_of",
                           "tier_name",
                           "best_char",
                           "meet_day",
                           "is_met",
                           "can_meet",
                           "take_meet_for",
                           "CHAT_DAILY_AFF_CAP",
                           "can_chat",
                           "do_chat",
                           "add_chat_affinity",
                           "mem_fresh",
                           "design_record",
                           "design_summary",
                           "offline_design_line",
                           "memory_voice_line",
                           "offline_memory_line",
                           "set_chat_memory",
                           "queue_msg",
                           "queue_contest_checkin",
                           "queue_bond_message",
                           "msg_type",
                           "msg_options",
                           "resolve_msg",
                           "unread_count",
                           "mark_read",
                           "pending_msg",
                           "set_pending_msg",
                           "clear_pending_msg",
                           "character_story_progress",
                           "character_story_next_stage",
                           "pending_character_story",
                           "character_story_data",
                           "resolve_character_story_choice",
                           "mark_character_story_seen",
                           "character_story_choice",
                           "character_story_echo",
                           "character_event_progress",
                           "character_event_data",
                           "pending_character_event",
                           "resolve_character_event_choice",
                           "mark_character_event_seen"})
        EXPECT_TRUE(sim::ops().count(op)) << op;

    struct Bad {
        const char* cmd;
    } bad[] = {{R"(["do_chat","yu"])"},
               {R"(["add_affinity",3,4])"},
               {R"(["mem_fresh",[],3])"},
               {R"(["resolve_msg","2",0])"}};
    for (const Bad& b : bad) {
        Record out = d->handle(parse_json(b.cmd));
        EXPECT_EQ(out["ok"], false) << b.cmd;
    }
    EXPECT_EQ(d->handle(parse_json(R"(["TIER_STEPS"])"))["result"], parse_json("[20,40,60,80]"));
    EXPECT_EQ(d->handle(parse_json(R"(["MEET_DAY"])"))["result"]["rin"], 9);
}

}  // namespace
}  // namespace dl::test
