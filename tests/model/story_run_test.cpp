// Scripted runs through the driver on the shipped tables: every story stage,
// every event, both ways through the rin arc and every kind of ending.
#include <gtest/gtest.h>

#include <set>

#include "sim/driver.h"

namespace {

using dl::Record;
namespace sim = dl::sim;

// The order matters: the event test expects ties to be settled in this sequence, so it has to
// match the shipped table.
const char* const kCast[] = {"yu", "man", "lin", "zhi", "boss", "su", "bai", "lu", "rin"};

// Drives the game through named operations, as a script would, and touches the game object
// directly only to read its tables. SetUp builds a new driver for each test, and fresh_run can
// start over within one.
class StoryRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body is not run, so d_ may stay null in that
        // case. An operation that a new test relies on belongs in this list.
        for (const char* op : {"pending_character_story", "pending_character_event",
                               "take_rin_arc_scene", "resolve_rin_arc_choice",
                               "mark_rin_arc_scene_seen", "ending_for", "confession_candidates"})
            if (!sim::ops().count(op)) GTEST_SKIP() << "the story rules are not built in: " << op;
        sim::DriverOptions o;
        o.res_dir = DEADLINE_DATA_DIR "/..";
        o.data_dir = DEADLINE_DATA_DIR;
        // A fixed clock keeps the runs from depending on the time of the machine.
        o.clock = 1767225600;
        d_ = std::make_unique<sim::Driver>(o);
        fresh_run();
    }

    // Sends [op, arg, ...] and unwraps "result". A refused call is recorded as a failure but does
    // not stop the test: the caller then goes on with whatever result there is, or an empty
    // Record.
    Record call(const std::string& op, Record args = Record::array()) {
        Record cmd = Record::array({op});
        for (auto& a : args) cmd.push_back(a);
        Record r = d_->handle(cmd);
        EXPECT_TRUE(r.value("ok", false)) << op << " " << args.dump() << ": " << r.dump();
        return r.value("result", Record());
    }
    void set(const std::string& field, const Record& v) { call("set", Record::array({field, v})); }

    // A new run past the tutorial with everyone met.
    void fresh_run() {
        call("new_game");
        set("guide_done", true);
        set("tutorial_active", false);
        Record met = Record::object();
        for (const char* c : kCast) met[c] = true;
        set("met_flags", met);
    }
    // Writes the whole affinity table at once: cid gets hers and the others get all. With the
    // default empty cid no name matches, so everyone gets all.
    void affinities(int all, const std::string& cid = "", int hers = 0) {
        Record a = Record::object();
        for (const char* c : kCast) a[c] = c == cid ? hers : all;
        set("affinity", a);
    }

    std::unique_ptr<sim::Driver> d_;
};

TEST_F(StoryRun, EveryStageAndEveryEventPlays) {
    set("day", 29);  // the fourth stage comes only on day 29
    for (const char* c : kCast) {
        // She alone stands at 100 and the others at 0, so the pending story has to be hers.
        affinities(0, c, 100);
        // One turn is ask, read, answer, mark. Marking is what moves her on: without it the next
        // question would return the same stage, and the check on the stage number would fail.
        for (int stage = 1; stage <= 4; ++stage) {
            Record ref = call("pending_character_story");
            ASSERT_EQ(ref.value("cid", ""), c);
            ASSERT_EQ(ref.value("stage", 0), stage);
            Record story = call("character_story_data", Record::array({c, stage}));
            const Record& opts = story["choice"]["options"];
            ASSERT_FALSE(opts.empty()) << c << " stage " << stage;
            call("resolve_character_story_choice",
                 Record::array({c, stage, opts[0].value("aff", 2), opts[0].value("t", "")}));
            call("mark_character_story_seen", Record::array({c, stage}));
        }
        // The answers resolved above are what the echo quotes, so it must not be empty by now.
        EXPECT_FALSE(call("character_story_echo", Record::array({c})).get<std::string>().empty());
    }
    EXPECT_TRUE(call("pending_character_story").empty());

    // Every event's day and affinity have come; ties go to the table order.
    affinities(100);
    for (const char* c : kCast) {
        // Three events for each character, counted from 0. The fallback of -1 in the check below
        // keeps a missing index from passing as event 0.
        for (int index = 0; index < 3; ++index) {
            Record ref = call("pending_character_event");
            ASSERT_EQ(ref.value("cid", ""), c);
            ASSERT_EQ(ref.value("index", -1), index);
            Record ev = call("character_event_data", Record::array({c, index}));
            ASSERT_FALSE(ev["choice"]["options"].empty()) << c << " event " << index;
            call("resolve_character_event_choice", Record::array({c, index, 3}));
            call("mark_character_event_seen", Record::array({c, index}));
        }
    }
    EXPECT_TRUE(call("pending_character_event").empty());
}

TEST_F(StoryRun, BothWaysThroughTheRinArcSeeEveryScene) {
    // Lives outside the loop so that it gathers both ways, while path starts afresh for each pick.
    // A scene that only one answer leads to still counts as seen.
    std::set<std::string> seen_all;
    for (int pick : {0, 1}) {
        fresh_run();
        std::vector<std::string> path;
        for (int day = 1; day <= 30; ++day) {
            set("day", day);
            affinities(0, "rin", 90);  // the path, not the affinity gates, is under test
            Record scene = call("take_rin_arc_scene");
            // A day may have no scene; only days with one add to the path.
            if (scene.empty()) continue;
            const std::string id = scene.value("scene_id", "");
            path.push_back(id);
            seen_all.insert(id);
            // A scene with two or more options is settled by answering, the others by marking them
            // seen. Either way nothing may be left to take on the same day, which the check below
            // confirms.
            if (scene["choice"]["options"].size() >= 2)
                call("resolve_rin_arc_choice", Record::array({id, pick}));
            else
                call("mark_rin_arc_scene_seen", Record::array({id}));
            EXPECT_TRUE(call("take_rin_arc_scene").empty()) << "a second scene on day " << day;
        }
        ASSERT_FALSE(path.empty());
        // The answer given throughout decides the last scene: option 0 ends at breakfast, option 1
        // alone.
        EXPECT_EQ(path.back(), pick == 0 ? "r09_breakfast" : "r09_alone");
    }
    const Record& scenes = d_->game().tables().rin_arc_data["scenes"];
    // Every id in the shipped table must turn up in one of the two runs, so adding a scene that
    // neither run reaches fails here.
    for (const auto& s : scenes) EXPECT_TRUE(seen_all.count(s.value("id", ""))) << s["id"];
}

// Her last chapter's promise of breakfast outweighs an earlier "after the
// deadline": the deadline morning and the epilogue keep it.
TEST_F(StoryRun, RinsBreakfastAnswerInHerLastChapterIsKept) {
    // Stops at 29, which leaves the scene of day 30 open until her last chapter has been answered.
    for (int day = 1; day <= 29; ++day) {
        set("day", day);
        affinities(0, "rin", 90);
        Record scene = call("take_rin_arc_scene");
        if (scene.empty()) continue;
        const std::string id = scene.value("scene_id", "");
        if (scene["choice"]["options"].size() >= 2)
            call("resolve_rin_arc_choice", Record::array({id, 1}));  // 截稿之后再说吧
        else
            call("mark_rin_arc_scene_seen", Record::array({id}));
    }
    set("char_story_seen", Record{{"rin", 3}});
    // The day is still 29 from the loop, the day the fourth stage needs. With three stages marked
    // as seen, stage 4 is the one pending.
    affinities(0, "rin", 100);
    ASSERT_EQ(call("pending_character_story"), (Record{{"cid", "rin"}, {"stage", 4}}));
    call("resolve_character_story_choice", Record::array({"rin", 4, 5, "好，一起吃早饭"}));
    call("mark_character_story_seen", Record::array({"rin", 4}));

    set("day", 30);
    // Option 1 all the way leads to r09_alone in the test above; here the chapter's answer turns
    // the last scene to breakfast.
    EXPECT_EQ(call("take_rin_arc_scene").value("scene_id", ""), "r09_breakfast");
    // Both halves matter: the epilogue has to quote the breakfast and must not quote the earlier
    // refusal as well.
    const std::string epilogue = call("epilogue_for", Record::array({"love_rin"}));
    EXPECT_NE(epilogue.find("两碗豆浆"), std::string::npos) << epilogue;
    EXPECT_EQ(epilogue.find("截稿之后再说"), std::string::npos) << epilogue;
}

TEST_F(StoryRun, EveryKindOfEnding) {
    set("day", 31);
    const auto& t = d_->game().tables();
    for (const char* c : kCast) {
        struct Case {
            int aff;
            const char* confession;
            std::string ach;
        };
        // Confessing opens at 80, so 85 and 100 may and 70 may not. A "love" confession gives
        // love_ plus her id; staying silent, or being at 70 with no confession, gives friend_ plus
        // her id.
        const Case cases[] = {{85, "love", std::string("love_") + c},
                              {100, "love", std::string("love_") + c},
                              {85, "silent", std::string("friend_") + c},
                              {70, "", std::string("friend_") + c}};
        for (const auto& k : cases) {
            // Starting over keeps a confession set by one case from deciding the next.
            fresh_run();
            set("day", 31);
            // The others stay at 10, so she is clearly the closest.
            affinities(10, c, k.aff);
            EXPECT_EQ(call("can_confess").get<bool>(), k.aff >= 80) << c;
            set("confession", k.confession);
            set("confess_target", std::string(k.confession) == "love" ? c : "");
            Record e = call("ending_for");
            EXPECT_EQ(e.value("ach", ""), k.ach);
            // Her id is expected even in the cases where confess_target is empty, so the ending
            // has to find her without it.
            EXPECT_EQ(e.value("cid", ""), c);
        }
        // What the confession shows of her comes from the tables.
        EXPECT_TRUE(t.confess_lines.contains(c) && t.confess_scene.contains(c) &&
                    t.confess_after.contains(c))
            << c;
    }

    fresh_run();
    set("day", 31);
    // Nobody stands out at 20, and the run ends as "single".
    affinities(20);
    EXPECT_FALSE(call("can_confess").get<bool>());
    EXPECT_EQ(call("ending_for").value("ach", ""), "single");

    fresh_run();
    set("day", 31);
    // With everyone at 90 all nine can be confessed to. Choosing "none" among that many gives
    // "harem", not "single".
    affinities(90);
    EXPECT_EQ(call("confession_candidates").size(), 9u);
    set("confession", "none");
    EXPECT_EQ(call("ending_for").value("ach", ""), "harem");
}

}  // namespace
