// The story scene's rules: her faces, who speaks, the lines it plays, the
// question, and the archive's rows.
#include "fixture.h"
#include "model/story_rules.h"

namespace {

using dl::Record;
using dl::test::with_nine;
using dl::test::World;

// Uneven on purpose: a number among the lines, an empty option, a string among the options, no
// stage 3, and a stage for lin with an empty list. The counts expected below depend on which of
// these are dropped and which get defaults.
const char* kStories = R"({
  "yu": {
    "1": {"title": "常客", "expr": "smile",
          "lines": [{"who": "yu", "text": "你来啦。"}, {"text": "旁白没有写是谁。"}, 7],
          "choice": {"prompt": "怎么回答？", "options": [
              {"t": "好", "aff": 3, "reply": "她笑了。"}, {}, "not an option"]}},
    "2": {"title": "涨租"},
    "4": {"title": "最后一杯"}
  },
  "lin": {"1": {"lines": []}}
})";

// lin lacks "happy" here, which the archive test uses for its fallback.
struct SceneWorld : World {
    SceneWorld()
        : World(
              with_nine({{"character_stories.json", kStories},
                         {"expressions.json", R"({"yu": ["calm", "happy"], "lin": ["calm"]})"}})) {}
};

// The opening face once compared the stage number with 60, so the day's face
// always replaced "happy"; affinity decides now.
TEST(StoryScene, TheOpeningFace) {
    struct Case {
        const char* named;
        int affinity;
        const char* shown;
    };
    // Only "happy" is weighed against affinity: 59 gives the day's face and 60 keeps it. An empty
    // name is treated as "happy", while "sad" is shown even at 10.
    const Case cases[] = {
        {"happy", 59, "daily"}, {"happy", 60, "happy"}, {"happy", 100, "happy"},
        {"", 30, "daily"},      {"", 75, "happy"},   // missing means "happy"
        {"sad", 10, "sad"},     {"shy", 90, "shy"},  // any other face as named
    };
    for (const auto& c : cases)
        EXPECT_EQ(dl::story_opening_face(c.named, c.affinity, "daily"), c.shown)
            << c.named << " at " << c.affinity;
}

// A gain of 3 or more asks for "happy", less asks for "calm", and a face she lacks gives the day's
// face. A gain of 5 without "happy" therefore shows "daily" even though she has "calm"; the rule
// does not step from one to the other.
TEST(StoryScene, TheFaceAfterAnAnswer) {
    struct Case {
        int aff;
        bool happy, calm;
        const char* shown;
    };
    const Case cases[] = {
        {3, true, true, "happy"},  {5, false, true, "daily"}, {2, true, true, "calm"},
        {0, true, false, "daily"}, {-1, true, true, "calm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dl::story_answer_face(c.aff, c.happy, c.calm, "daily"), c.shown) << c.aff;
}

TEST(StoryScene, WhoSpeaksAndHowFast) {
    SceneWorld w;
    struct Case {
        const char* who;
        const char* name;
        double cps;
        bool her;
    };
    // An empty speaker is the narrator. An id that is not in the character table still counts as
    // her, with a stock name and a speed of 66, so a typing error in the data shows up as a client
    // and not as narration.
    const Case cases[] = {
        {"narrator", "旁白", 68, false}, {"", "旁白", 68, false}, {"you", "你", 72, false},
        {"lin", "林", 50, true},         {"rin", "凛", 54, true}, {"stranger", "甲方", 66, true},
    };
    for (const auto& c : cases) {
        const dl::StorySpeaker s = dl::story_speaker(w.g(), c.who);
        EXPECT_EQ(s.name, c.name) << c.who;
        // Exact comparison is fine for these doubles, since whole numbers this small are
        // represented exactly.
        EXPECT_EQ(s.cps, c.cps) << c.who;
        EXPECT_EQ(s.her, c.her) << c.who;
    }
    EXPECT_EQ(dl::story_speaker(w.g(), "narrator").color, "INK_SOFT");
    EXPECT_EQ(dl::story_speaker(w.g(), "you").color, "INK");
    EXPECT_EQ(dl::story_speaker(w.g(), "lin").color, w.g().name_color("lin"));
}

TEST(StoryScene, HerMemoryLeadsEverySceneButAReplay) {
    SceneWorld w;
    w.s().day = 10;
    // Two days old on day 10, so within the four days a memory may lead a scene.
    w.s().memory["yu"] = Record{{"say", "下次带速写本"}, {"day", 8}};
    const Record& stage = w.g().character_story_data("yu", 1);
    const auto lines = dl::story_scene_lines(w.g(), "yu", stage, false);
    // The stage lists three entries, but the number 7 is skipped: one memory plus two lines makes
    // three. The line with no "who" is kept.
    ASSERT_EQ(lines.size(), 3u) << "the memory and the two lines that are records";
    EXPECT_EQ(dl::get_str(lines[0], "who"), "narrator");
    EXPECT_EQ(dl::get_str(lines[0], "text"), w.g().offline_memory_line("yu", 4));
    EXPECT_EQ(dl::get_str(lines[1], "text"), "你来啦。");
    // The last argument marks a replay, which leaves the memory out although it is still recent.
    EXPECT_EQ(dl::story_scene_lines(w.g(), "yu", stage, true).size(), 2u) << "a replay";

    // Day 5 seen from day 10 is five days ago, one more than allowed, so only the stage's own two
    // lines remain.
    w.s().memory["yu"] = Record{{"say", "太久以前"}, {"day", 5}};
    EXPECT_EQ(dl::story_scene_lines(w.g(), "yu", stage, false).size(), 2u) << "older than 4 days";
    EXPECT_TRUE(
        dl::story_scene_lines(w.g(), "lin", w.g().character_story_data("lin", 1), false).empty());
}

TEST(StoryScene, TheQuestionAndItsAnswersWithDefaults) {
    SceneWorld w;
    const Record& stage = w.g().character_story_data("yu", 1);
    EXPECT_EQ(dl::story_prompt(stage), "怎么回答？");
    const auto answers = dl::story_answers(stage);
    // The empty record is kept and filled with defaults: "……" as caption, a gain of 2 and no
    // reply. The bare string is dropped, which leaves two answers out of three entries.
    ASSERT_EQ(answers.size(), 2u) << "entries that are no records are passed over";
    EXPECT_EQ(answers[0].caption, "好");
    EXPECT_EQ(answers[0].aff, 3);
    EXPECT_EQ(answers[0].reply, "她笑了。");
    EXPECT_EQ(answers[1].caption, "……");
    EXPECT_EQ(answers[1].aff, 2);
    EXPECT_EQ(answers[1].reply, "");
    // Stage 2 has a title and no "choice" at all, so the prompt falls back to the stock question
    // and the answer list is empty.
    const Record& bare = w.g().character_story_data("yu", 2);
    EXPECT_EQ(dl::story_prompt(bare), "你准备怎么回答？");
    EXPECT_TRUE(dl::story_answers(bare).empty()) << "the scene then offers 收 好 at once";
}

// There are four rows whatever her progress. A row opens when her progress has reached it and the
// stage has content: at progress 4, rows 1, 2 and 4 are open and row 3 stays locked.
TEST(StoryScene, TheArchiveOpensStagesUpToHerProgress) {
    SceneWorld w;
    w.s().story_choices["yu"] = Record{{"1", "好"}};
    struct Case {
        int progress;
        std::vector<std::string> captions;
    };
    // A full-width space, written as an escape because it is hard to tell from a plain one in the
    // source.
    const std::string gap = "\u3000";
    const Case cases[] = {
        {0,
         {"第 1 章" + gap + "未解锁", "第 2 章" + gap + "未解锁", "第 3 章" + gap + "未解锁",
          "第 4 章" + gap + "未解锁"}},
        {2,
         {"第 1 章" + gap + "常客", "第 2 章" + gap + "涨租", "第 3 章" + gap + "未解锁",
          "第 4 章" + gap + "未解锁"}},
        // Stage 3 has no content: reached, but still locked.
        {4,
         {"第 1 章" + gap + "常客", "第 2 章" + gap + "涨租", "第 3 章" + gap + "未解锁",
          "第 4 章" + gap + "最后一杯"}},
    };
    for (const auto& c : cases) {
        w.s().char_story_seen.set("yu", c.progress);
        const auto rows = dl::archive_rows(w.g(), "yu");
        ASSERT_EQ(rows.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(rows[i].caption, c.captions[i]) << c.progress << " row " << i;
            // The expected flag is read off the expected caption, so the lock word and the open
            // flag cannot drift apart.
            EXPECT_EQ(rows[i].open, c.captions[i].find("未解锁") == std::string::npos);
        }
        // The answer to stage 1 is recorded before the loop, yet at progress 0 it must stay hidden
        // with its row.
        EXPECT_EQ(rows[0].answer, c.progress >= 1 ? "好" : "");
        EXPECT_EQ(rows[1].answer, "");
    }
    EXPECT_EQ(dl::archive_face(w.g(), "yu"), "happy");
    EXPECT_EQ(dl::archive_face(w.g(), "lin"), w.g().pick_expr("lin")) << "she has no happy face";
}

}  // namespace
