/*
 * Exercises how character stories and character events become due, get answered and are
 * remembered. Tests write affinity, day and progress straight into the state through s(), then ask
 * g() what it would offer and compare the record, the notices and the saved data. Stories take
 * precedence: while a stage is due, no event is offered, so the event tests first mark story
 * stages as seen. Stages count from 1 and events from 0, and an empty record means that nothing is
 * due or nothing was found.
 */
#include "fixture.h"

namespace dl::test {
namespace {

// The gaps and bad values are deliberate. Only yu has all four stages, man's third stage and su's
// whole entry are not maps, and zhi is absent. In the events below, yu has one entry more than is
// ever offered, man's second is broken and lin has none. The tests rely on these exact shapes.
const char* kStories = R"({
  "yu":  {"1": {"title": "雨一"}, "2": {"title": "雨二"}, "3": {"title": "雨三"}, "4": {"title": "雨四"}},
  "man": {"1": {"title": "满一"}, "2": {"title": "满二"}, "3": "not a map"},
  "lin": {"1": {"title": "林一"}},
  "su":  "not a map"
})";

const char* kEvents = R"({
  "yu":  [{"title": "e0"}, {"title": "e1", "day_min": 12}, {"title": "e2", "aff_min": 40},
          {"title": "e3"}],
  "man": [{"title": "m0"}, "not a map"],
  "zhi": [{"title": "z0"}]
})";

class Stories : public RelationsTest {
  protected:
    void SetUp() override {
        RelationsTest::SetUp();
        data("character_stories.json", kStories);
        data("character_events.json", kEvents);
        // No story or event is offered until the tutorial counts as done, so the tests that expect
        // an offer rely on this call.
        tutorial_done();
    }
};

TEST_F(Stories, StagesComeOneAtATimeAsAffinityGrows) {
    struct Case {
        int aff, day, seen, due;
    } cases[] = {
        {29, 1, 0, 0},   {30, 1, 0, 1},   {59, 1, 0, 1},  {60, 1, 1, 2},   {60, 1, 2, 0},
        {85, 1, 0, 1},   {85, 1, 1, 2},   {85, 1, 2, 3},  {85, 1, 3, 0},   {100, 28, 3, 0},
        {100, 29, 3, 4}, {100, 30, 3, 0}, {99, 29, 3, 0}, {100, 29, 4, 0}, {100, 29, 9, 0},
    };
    for (const Case& c : cases) {
        s().affinity.set("yu", c.aff);
        s().day = c.day;
        s().char_story_seen.set("yu", c.seen);
        EXPECT_EQ(g().character_story_next_stage("yu"), c.due)
            << "affinity " << c.aff << ", day " << c.day << ", seen " << c.seen;
    }
}

TEST_F(Stories, OnlyCharactersWithAStoryHaveADueStage) {
    for (const char* id : {"zhi", "su", "anon", ""}) {
        // 95 is past the first three thresholds, so a zero here comes from the missing or broken
        // story and not from low affinity.
        s().affinity.set(id, 95);
        EXPECT_EQ(g().character_story_next_stage(id), 0) << id;
    }
}

TEST_F(Stories, TheDueStoryGoesToTheMetCharacterWithTheHighestAffinity) {
    s().affinity.set("yu", 90);  // not met
    s().affinity.set("man", 70);
    s().affinity.set("lin", 70);
    meet({"man", "lin", "zhi"});
    s().affinity.set("zhi", 99);  // met, but without a story
    EXPECT_EQ(g().pending_character_story(), (Record{{"cid", "man"}, {"stage", 1}}))
        << "a tie goes to the earlier character";
    s().affinity.set("lin", 71);
    EXPECT_EQ(g().pending_character_story(), (Record{{"cid", "lin"}, {"stage", 1}}));
    // With two stages seen, the next needs 85, which neither 70 nor 71 reaches. That leaves zhi,
    // whose 99 counts for nothing without a story.
    s().char_story_seen.set("lin", 2);
    s().char_story_seen.set("man", 2);
    EXPECT_EQ(g().pending_character_story(), Record::object());
}

TEST_F(Stories, NothingIsDueWhileTheTutorialRunsOrBeforeItIsDone) {
    meet({"zhi", "lin"});
    s().affinity.set("lin", 40);
    struct Case {
        bool active, done, due;
    } cases[] = {
        {true, false, false}, {false, false, false}, {false, true, true}, {true, true, true}};
    // The done flag alone decides these rows: with active and done both set, things are still
    // offered.
    for (const Case& c : cases) {
        s().tutorial_active = c.active;
        s().guide_done = c.done;
        // At affinity 40 lin's first stage is due while unseen. Marking it seen below leaves her
        // waiting for 60, which clears the way for zhi's event; lin has no events of her own.
        s().char_story_seen.set("lin", 0);
        EXPECT_EQ(!g().pending_character_story().empty(), c.due) << c.active << c.done;
        s().char_story_seen.set("lin", 1);
        EXPECT_EQ(!g().pending_character_event().empty(), c.due) << c.active << c.done;
    }
}

TEST_F(Stories, ADueStageOfAnyCharacterHoldsBackEveryEvent) {
    meet({"yu", "zhi"});
    s().affinity.set("yu", 30);
    EXPECT_EQ(g().pending_character_story(), (Record{{"cid", "yu"}, {"stage", 1}}));
    EXPECT_EQ(g().pending_character_event(), Record::object());
    // Seeing stage 1 is enough to release the events, because stage 2 is not due at affinity 30.
    g().mark_character_story_seen("yu", 1);
    EXPECT_EQ(g().pending_character_event(), (Record{{"cid", "yu"}, {"index", 0}}));
}

TEST_F(Stories, AnEventWaitsForItsDayAndAffinity) {
    meet({"yu"});
    struct Case {
        int seen, day, aff;
        bool due;
    } cases[] = {{0, 1, 0, true},    {1, 11, 0, false}, {1, 12, 0, true},  {2, 12, 29, false},
                 {2, 12, 39, false}, {2, 12, 40, true}, {3, 30, 50, false}};
    // All four stages are marked seen so that no due story can hide the event under test, whatever
    // affinity a row sets.
    s().char_story_seen.set("yu", 4);
    for (const Case& c : cases) {
        s().char_events_seen.set("yu", c.seen);
        s().day = c.day;
        s().affinity.set("yu", c.aff);
        // The index offered equals the number of events already seen. Entry 1 waits for day 12 and
        // entry 2 for affinity 40, both inclusive. The last row has seen 3, and the fourth entry
        // is not offered although it carries no condition.
        Record want = c.due ? Record{{"cid", "yu"}, {"index", c.seen}} : Record::object();
        EXPECT_EQ(g().pending_character_event(), want)
            << "seen " << c.seen << ", day " << c.day << ", affinity " << c.aff;
    }
}

TEST_F(Stories, TheDueEventGoesToTheHighestAffinityAndSkipsBrokenEntries) {
    meet({"man", "zhi"});
    // Without this, man's first stage would be due at affinity 50 and hold back the events of both
    // characters.
    s().char_story_seen.set("man", 2);
    s().char_events_seen.set("man", 1);  // her next entry is not a map
    s().affinity.set("man", 50);
    s().affinity.set("zhi", 10);
    EXPECT_EQ(g().pending_character_event(), (Record{{"cid", "zhi"}, {"index", 0}}));
    s().char_events_seen.set("man", 0);
    EXPECT_EQ(g().pending_character_event(), (Record{{"cid", "man"}, {"index", 0}}));
    s().affinity.set("zhi", 50);
    EXPECT_EQ(g().pending_character_event(), (Record{{"cid", "man"}, {"index", 0}}))
        << "a tie goes to the earlier character";
}

TEST_F(Stories, TheLookupsHandOutOnlyMapsWithinRange) {
    EXPECT_EQ(get_str(g().character_story_data("yu", 4), "title"), "雨四");
    EXPECT_EQ(g().character_story_data("yu", 5), Record::object());
    EXPECT_EQ(g().character_story_data("man", 3), Record::object());
    EXPECT_EQ(g().character_story_data("su", 1), Record::object());
    EXPECT_EQ(g().character_story_data("zhi", 1), Record::object());

    EXPECT_EQ(get_str(g().character_event_data("yu", 2), "title"), "e2");
    // Index 3 does exist in the fixture for yu, but the lookup stops after the third event.
    // Negative indexes are answered with an empty record too.
    for (int index : {3, -1, 7}) EXPECT_EQ(g().character_event_data("yu", index), Record::object());
    EXPECT_EQ(g().character_event_data("man", 1), Record::object());
    EXPECT_EQ(g().character_event_data("lin", 0), Record::object());
}

TEST_F(Stories, AStoryAnswerIsRememberedAndGivesOnlyPositiveAffinity) {
    s().affinity.set("yu", 30);
    struct Case {
        int aff, after;
        std::vector<std::string> notices;
    } cases[] = {{3, 33, {"state_changed", "state_changed"}},
                 {0, 33, {"state_changed"}},
                 {-4, 33, {"state_changed"}}};
    for (const Case& c : cases) {
        // Cleared for each row so that the notices belong to one answer. The row worth 3 notifies
        // twice and raises 30 to 33; the rows worth 0 and -4 notify once and leave 33 alone.
        notices.clear();
        g().resolve_character_story_choice("yu", 1, c.aff, "陪她等雨停");
        EXPECT_EQ(g().affinity_of("yu"), c.after) << c.aff;
        EXPECT_EQ(notices, c.notices) << c.aff;
        EXPECT_EQ(g().character_story_choice("yu", 1), "陪她等雨停") << c.aff;
    }
    // A later answer to the same stage replaces the earlier one, in the saved data as well.
    g().resolve_character_story_choice("yu", 1, 0, "换个回答");
    EXPECT_EQ(saved()["story_choices"], (Record{{"yu", {{"1", "换个回答"}}}}));

    // Neither an empty answer nor an empty id leaves a record, so the choices stay as they were.
    g().resolve_character_story_choice("yu", 2, 0, "");
    g().resolve_character_story_choice("", 2, 5, "无主");
    EXPECT_EQ(g().character_story_choice("yu", 2), "");
    EXPECT_EQ(g().state().story_choices, (Record{{"yu", {{"1", "换个回答"}}}}));
}

// The confession and the ending quote her warmest answer, never a cold one.
TEST(StoryEcho, IsHerWarmestAnswerAndNeverACold) {
    World w(with_nine({{"character_stories.json", R"({"yu": {
      "1": {"choice": {"options": [{"t": "暖一", "aff": 6}, {"t": "冷一", "aff": 1}]}},
      "2": {"choice": {"options": [{"t": "暖二", "aff": 5}, {"t": "冷二", "aff": 2}]}},
      "3": {"choice": {"options": [{"t": "暖三", "aff": 6}, {"t": "平三", "aff": 4}]}},
      "4": {"choice": {"options": [{"t": "冷四", "aff": 3}]}}}})"}}));
    // An answer counts as warm from an affinity of 4 upwards: the option worth 4 is echoed, the
    // one worth 3 is not.
    struct Case {
        std::vector<std::pair<int, const char*>> answers;
        const char* echo;
    } cases[] = {
        {{}, ""},
        {{{1, "冷一"}, {2, "冷二"}, {4, "冷四"}}, ""},      // only cold answers: no echo
        {{{1, "冷一"}, {2, "暖二"}, {4, "冷四"}}, "暖二"},  // not the latest, the warm one
        {{{1, "暖一"}, {2, "暖二"}}, "暖一"},               // the warmest
        {{{1, "暖一"}, {3, "暖三"}}, "暖三"},               // a tie goes to the later
        {{{3, "平三"}}, "平三"},
        {{{1, "她改过的回答"}}, ""},  // no longer among the options
    };
    for (const Case& c : cases) {
        // Starts each row without answers, or a warm one from an earlier row would be echoed here.
        w.s().story_choices = Record::object();
        // The affinity passed is 0 on purpose. Warmth comes from looking up the remembered text
        // among the stage's options, which is why a text that is no longer listed gives no echo.
        for (const auto& [stage, text] : c.answers)
            w.g().resolve_character_story_choice("yu", stage, 0, text);
        EXPECT_EQ(w.g().character_story_echo("yu"), c.echo) << c.answers.size();
    }
    EXPECT_EQ(w.g().character_story_echo(""), "");
    w.s().story_choices["man"] = "not a map";
    EXPECT_EQ(w.g().character_story_echo("man"), "");
}

// A story mark stores the stage itself, while an event mark stores the index plus one, so marking
// event 1 gives a progress of 2. The two lower marks change no progress but still notify, hence
// four notices.
TEST_F(Stories, SeenMarksOnlyGrowAndIgnoreAnEmptyId) {
    g().mark_character_story_seen("yu", 3);
    g().mark_character_story_seen("yu", 2);
    EXPECT_EQ(g().character_story_progress("yu"), 3);
    g().mark_character_event_seen("yu", 1);
    g().mark_character_event_seen("yu", 0);
    EXPECT_EQ(g().character_event_progress("yu"), 2);
    EXPECT_EQ(notices, std::vector<std::string>(4, "state_changed"));
    EXPECT_EQ(saved()["char_story_seen"], (Record{{"yu", 3}}));
    EXPECT_EQ(saved()["char_events_seen"], (Record{{"yu", 2}}));

    notices.clear();
    g().mark_character_story_seen("", 2);
    g().mark_character_event_seen("", 0);
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(g().state().char_story_seen.has(""));
}

TEST_F(Stories, AfterHerThirdEventNoMoreAreOffered) {
    meet({"yu"});
    s().char_story_seen.set("yu", 4);
    s().affinity.set("yu", 50);
    s().day = 12;
    // Affinity 50 and day 12 satisfy every entry's condition from the start, so only the seen
    // count moves the offer along. Three answers worth 2 take 50 to 56.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(g().pending_character_event(), (Record{{"cid", "yu"}, {"index", index}}));
        g().resolve_character_event_choice("yu", index, 2);
        g().mark_character_event_seen("yu", index);
    }
    EXPECT_EQ(g().affinity_of("yu"), 56);
    EXPECT_EQ(g().pending_character_event(), Record::object()) << "her fourth entry stays unplayed";
    // Marking index 3 would count as four events, yet the progress reads 3.
    g().mark_character_event_seen("yu", 3);
    EXPECT_EQ(g().character_event_progress("yu"), 3);
}

TEST_F(Stories, AnEventAnswerWorthNothingStillSavesAndNotifies) {
    s().affinity.set("zhi", 20);
    // Zero and negative values both leave affinity at 20, with one notice for each answer.
    for (int aff : {0, -2}) g().resolve_character_event_choice("zhi", 0, aff);
    EXPECT_EQ(g().affinity_of("zhi"), 20);
    EXPECT_EQ(notices, std::vector<std::string>(2, "state_changed"));
    EXPECT_FALSE(saved().is_null());
}

TEST_F(Stories, ProgressReadsClampToTheStagesAndEvents) {
    // The caps are fixed at 4 stages and 3 events and do not follow the character's own data: lin
    // has one stage and no events here, yet 7 reads as 4 and 5 as 3. Negative marks and unknown
    // ids read as 0.
    s().char_story_seen.set("lin", 7);
    s().char_events_seen.set("lin", 5);
    EXPECT_EQ(g().character_story_progress("lin"), 4);
    EXPECT_EQ(g().character_event_progress("lin"), 3);
    s().char_story_seen.set("lin", -2);
    EXPECT_EQ(g().character_story_progress("lin"), 0);
    EXPECT_EQ(g().character_story_progress("nobody"), 0);
}

}  // namespace
}  // namespace dl::test
