/*
 * Checks the scenes, beats and epilogues that hang on the day, on affinity and on earlier answers.
 * A scene of the rin arc is first offered, which records nothing, and then either answered or, if
 * it has no real choice, marked as seen; that second step uses up the day. A story beat works the
 * other way round and is recorded as soon as it is taken. The yu arc is tested switched off, when
 * its calls must leave the state alone. Worlds are built with their own tables, and the tests set
 * day, flags and affinity directly.
 */
#include "fixture.h"

namespace {

using dl::test::with_nine;
using dl::test::World;

// In file order: an opener, a scene closed by an earlier cold answer, a
// late-opening one, a talk without a choice, and an early-only one.
const char* kRin = R"({"scenes": [
    "not a scene",
    {"title": "no id", "choice": {"options": [{"t": "a"}, {"t": "b"}]}},
    {"id": "first", "day_max": 14, "lines": [{"who": "rin", "text": "早。"}],
     "choice": {"prompt": "?", "options": [
        {"t": "warm", "aff": 5, "flags_add": ["kind"]},
        {"t": "cold", "aff": -3, "flags_add": ["cold", "curt"]}]}},
    {"id": "after_warm", "flags_all": ["kind"], "flags_none": ["cold"],
     "choice": {"options": [{"t": "a", "aff": 2}, {"t": "b"}]}},
    {"id": "liked", "aff_min": 40, "choice": {"options": [{"t": "a"}, {"t": "b"}]}},
    {"id": "talk", "choice": {"options": [{"t": "only"}]}},
    {"id": "late", "day_min": 20, "choice": {"options": []}}
]})";

// Met, at the given affinity, on day 10.
struct RinWorld : World {
    // The defaults keep some scenes shut: day 10 is within day_max 14 of "first" but before
    // day_min 20 of "late", and affinity 10 is below the 40 that "liked" asks for. She has to be
    // met, or nothing would be offered.
    explicit RinWorld(int rin_aff = 10) : World(with_nine({{"arcs/rin.json", kRin}})) {
        meet({"rin"});
        s().affinity.set("rin", rin_aff);
        s().day = 10;
    }
};

// Gives an empty string when nothing is offered, which lets a test use "" for that result. Calling
// it repeatedly is harmless, since an offer leaves no trace.
std::string offered_id(World& w) {
    return dl::get_str(w.g().take_rin_arc_scene(), "scene_id");
}

TEST(RinArc, OffersNothingWhileOffOrUnmetOrDuringTheTutorial) {
    RinWorld w;
    // Takes back the meeting made by the constructor, so that being unmet is the one reason for
    // the refusal.
    w.s().met_flags.erase("rin");
    EXPECT_TRUE(w.g().take_rin_arc_scene().empty());
    w.meet({"rin"});
    w.s().tutorial_active = true;
    EXPECT_TRUE(w.g().take_rin_arc_scene().empty());
    w.s().tutorial_active = false;
    EXPECT_EQ(offered_id(w), "first");
}

TEST(RinArc, TheOfferIsACopyCarryingItsId) {
    RinWorld w;
    // The two entries ahead of "first" are passed over, one for being a plain text and the other
    // for having no id.
    const dl::Record sc = w.g().take_rin_arc_scene();
    EXPECT_EQ(dl::get_str(sc, "scene_id"), "first");
    EXPECT_EQ(dl::get_str(sc, "id"), "first");
    EXPECT_EQ(dl::get_list(sc, "lines").size(), 1u);
    // The index is 2 because the two unusable entries still sit in the table. Had scene_id been
    // written into the table itself and not into a copy, it would show up here.
    EXPECT_FALSE(dl::get_list(w.g().tables().rin_arc_data, "scenes")[2].contains("scene_id"));
    EXPECT_FALSE(w.has_save()) << "offering records nothing";
}

TEST(RinArc, TheDaysLeftAreFilledInTheOfferedCopy) {
    RinWorld w;
    w.data("arcs/rin.json", R"({"scenes": [{"id": "eve", "lines": [
        {"who": "rin", "text": "还有 {left} 天。"}, {"text": "{left}"}],
        "choice": {"prompt": "剩{left}天", "options": [
            {"t": "{left} 天够了", "reply": "「{left} 天？」"}, {"t": "嗯", "reply": "嗯。"}]}}]})");
    // The table was replaced after the world had been built, so the game is started again to read
    // it, and she is met anew so that the scene can be offered.
    w.start();
    w.meet({"rin"});
    // The days left are counted to day 30, so day 26 gives 4. The placeholder is filled in the
    // spoken lines, the prompt, and both the text and the reply of an option.
    w.s().day = 26;
    const dl::Record sc = w.g().take_rin_arc_scene();
    EXPECT_EQ(sc["lines"][0]["text"], "还有 4 天。");
    EXPECT_EQ(sc["lines"][1]["text"], "4");
    EXPECT_EQ(sc["choice"]["prompt"], "剩4天");
    EXPECT_EQ(sc["choice"]["options"][0]["t"], "4 天够了");
    EXPECT_EQ(sc["choice"]["options"][0]["reply"], "「4 天？」");
    EXPECT_EQ(dl::get_list(w.g().tables().rin_arc_data, "scenes")[0]["lines"][0]["text"],
              "还有 {left} 天。")
        << "the table keeps its text";
}

TEST(RinArc, OneAnsweredSceneADay) {
    RinWorld w;
    ASSERT_EQ(offered_id(w), "first");
    EXPECT_EQ(offered_id(w), "first") << "unanswered: offered again the same day";
    // The answer, not the offer, sets last_meet_day, and that blocks further scenes until the day
    // changes. Option 0 also adds the flag "kind", which is what opens "after_warm" on day 11.
    w.g().resolve_rin_arc_choice("first", 0);
    EXPECT_EQ(w.s().rin_arc.last_meet_day, 10);
    EXPECT_TRUE(w.g().take_rin_arc_scene().empty()) << "answered today";
    w.s().day = 11;
    EXPECT_EQ(offered_id(w), "after_warm");
}

// The first scene in file order whose conditions hold is offered. On day 15 "first" has closed,
// "after_warm" lacks its flag and "liked" its affinity, so "talk" is next. "late" stands last, so
// it shows up only once "talk" has been seen.
TEST(RinArc, SceneConditions) {
    struct Case {
        const char* what;
        int day;
        int aff;
        std::vector<const char*> seen;
        std::vector<const char*> flags;
        const char* offered;
    };
    const Case cases[] = {
        {"day_max 14 holds on 14", 14, 10, {}, {}, "first"},
        {"day_max 14 closes on 15", 15, 10, {}, {}, "talk"},
        {"aff_min 40 not at 39", 10, 39, {"first"}, {}, "talk"},
        {"aff_min 40 at 40", 10, 40, {"first"}, {}, "liked"},
        {"flags_all met", 10, 10, {"first"}, {"kind"}, "after_warm"},
        {"flags_none passes it over", 10, 10, {"first"}, {"kind", "cold"}, "talk"},
        {"day_min 20", 20, 10, {"first", "talk"}, {}, "late"},
        {"nothing left", 12, 10, {"first", "talk"}, {}, ""},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh world, and last_meet_day is left alone, so the day's limit can't
        // hide what the conditions decide.
        RinWorld w(c.aff);
        w.s().day = c.day;
        for (const char* id : c.seen) w.s().rin_arc.seen[id] = true;
        for (const char* f : c.flags) w.s().rin_arc.flags[f] = true;
        EXPECT_EQ(offered_id(w), c.offered) << c.what;
    }
}

TEST(RinArc, AnAnswerAppliesItsAffinityAndFlagsOnce) {
    RinWorld w(10);
    w.g().resolve_rin_arc_choice("first", 1);
    EXPECT_EQ(w.g().affinity_of("rin"), 7) << "an answer worth -3";
    EXPECT_EQ(w.s().rin_arc.flags, (dl::Record{{"cold", true}, {"curt", true}}));
    EXPECT_TRUE(w.s().rin_arc.seen.contains("first"));
    // The affinity change sends a notice of its own before the answer sends one, hence two for a
    // single call.
    EXPECT_EQ(w.changes(), 2) << "the affinity, then the answer";

    w.forget_save();
    // The day is moved on so that the refusal comes from the scene having been seen and not from
    // the limit of one a day. Nothing of the second answer may stick: affinity stays 7, "kind" is
    // not added and last_meet_day remains 10.
    w.s().day = 11;
    w.g().resolve_rin_arc_choice("first", 0);
    EXPECT_EQ(w.g().affinity_of("rin"), 7);
    EXPECT_FALSE(w.s().rin_arc.flags.contains("kind"));
    EXPECT_EQ(w.s().rin_arc.last_meet_day, 10);
    EXPECT_EQ(w.changes(), 0);
}

TEST(RinArc, AZeroAnswerStillCountsAsTheDaysScene) {
    RinWorld w;
    w.s().rin_arc.seen["first"] = true;
    w.s().rin_arc.flags["kind"] = true;
    // Option 1 has no aff, which counts as 0. The scene must be recorded all the same, or it would
    // be offered again.
    w.g().resolve_rin_arc_choice("after_warm", 1);
    EXPECT_TRUE(w.s().rin_arc.seen.contains("after_warm"));
    EXPECT_EQ(w.g().affinity_of("rin"), 10);
}

TEST(RinArc, BadAnswersChangeNothing) {
    struct Case {
        const char* id;
        int index;
    };
    // "first" has two options, so index 2 is just past the end. A bad index is refused here and
    // not clamped, unlike the topic index of a chat.
    for (const Case& c : {Case{"", 0}, Case{"nowhere", 0}, Case{"first", 2}, Case{"first", -1}}) {
        RinWorld w;
        w.g().resolve_rin_arc_choice(c.id, c.index);
        EXPECT_TRUE(w.s().rin_arc.seen.empty()) << c.id << " " << c.index;
        // -1 is the value of last_meet_day before any scene has been recorded.
        EXPECT_EQ(w.s().rin_arc.last_meet_day, -1);
        EXPECT_EQ(w.g().affinity_of("rin"), 10);
        EXPECT_FALSE(w.has_save());
    }
}

TEST(RinArc, ASceneWithoutAChoiceIsRecordedWhenClosed) {
    RinWorld w;
    w.s().day = 20;
    w.s().rin_arc.seen["first"] = true;
    // On day 20 "late" is open as well, but "talk" comes earlier in the file. Its single option
    // does not make a choice, so it may be closed without an answer.
    ASSERT_EQ(offered_id(w), "talk");
    EXPECT_TRUE(w.g().mark_rin_arc_scene_seen("talk"));
    EXPECT_TRUE(w.s().rin_arc.seen.contains("talk"));
    EXPECT_EQ(w.s().rin_arc.last_meet_day, 20);
    EXPECT_TRUE(w.has_save());
    // Closing a scene saves but sends no notice, whereas an answer does both.
    EXPECT_EQ(w.changes(), 0);
    EXPECT_TRUE(w.g().take_rin_arc_scene().empty()) << "it was the day's scene";
    w.s().day = 21;
    EXPECT_EQ(offered_id(w), "late") << "not offered again";
    EXPECT_TRUE(w.g().mark_rin_arc_scene_seen("late")) << "no options at all";
}

TEST(RinArc, OnlyChoicelessUnseenScenesCanBeClosedUnanswered) {
    // "first" offers two options and so must be answered; the other two ids name no scene. All
    // three are refused without a save.
    for (const char* id : {"first", "", "nowhere"}) {
        RinWorld w;
        EXPECT_FALSE(w.g().mark_rin_arc_scene_seen(id)) << id;
        EXPECT_TRUE(w.s().rin_arc.seen.empty()) << id;
        EXPECT_FALSE(w.has_save()) << id;
    }
    RinWorld w;
    w.s().rin_arc.seen["talk"] = true;
    w.s().rin_arc.last_meet_day = 3;
    // A scene that was already seen must not count as today's, so last_meet_day keeps the 3 set
    // above.
    EXPECT_FALSE(w.g().mark_rin_arc_scene_seen("talk"));
    EXPECT_EQ(w.s().rin_arc.last_meet_day, 3);
}

// Gives the yu arc something in each part, a scene, an ambient entry, a message, an ending trace
// and a title, so that empty results can't be put down to empty tables.
const char* kYu = R"({
    "scenes": [{"id": "cup", "choice": {"options": [
        {"t": "a", "aff": 9, "confession": "love"}, {"t": "b"}]}}],
    "ambient": [{"id": "amb", "priority": 1}],
    "messages": [{"id": "m1", "text": "在吗？"}],
    "ending_traces": {"friend_yu": "trace"},
    "epilogue_titles": {"yu_leave": "各自"}
})";

TEST(YuArc, SwitchedOffItGivesAndChangesNothing) {
    // The rest of the test holds only with the switch off, so it stops here otherwise.
    ASSERT_FALSE(dl::Game::yu_arc_enabled);
    World w(with_nine({{"arcs/yu.json", kYu}, {"epilogues.json", R"({"yu_leave": "x"})"}}));
    // From here the state is made as favourable as it can be: met, affinity 90, past day 30,
    // ending seen and yu as the target. If a call forgot the switch, it would have something to
    // give or to change.
    w.meet({"yu"});
    w.s().affinity.set("yu", 90);
    w.s().day = 31;
    w.s().ending_seen = true;
    w.s().confess_target = "yu";
    EXPECT_TRUE(w.g().take_yu_arc_scene().empty());
    w.g().resolve_yu_arc_choice("cup", 0);
    w.g().queue_yu_arc_message();
    EXPECT_EQ(w.s().yu_arc, dl::YuArcState{});
    EXPECT_TRUE(w.s().pending_msg.empty());
    EXPECT_TRUE(w.s().confession.empty());
    EXPECT_EQ(w.g().affinity_of("yu"), 90);
    EXPECT_EQ(w.g().yu_ending_trace(), "");
    EXPECT_EQ(w.g().yu_ending_trace_memory(), "");
    // The card is not empty when the arc is off. It still carries a fixed title and expression,
    // but no trace text.
    EXPECT_EQ(w.g().yu_ending_trace_card(),
              (dl::Record{{"title", "她留下的东西"}, {"expr", "calm"}}));
    EXPECT_EQ(w.g().epilogue_title("yu_leave"), "");
    EXPECT_FALSE(w.has_save());
    EXPECT_EQ(w.changes(), 0);
}

TEST(YuArc, ChapterAndFormOfAddress) {
    World w(with_nine());
    struct Case {
        int day;
        int chapter;
        const char* address;
    };
    // The rows fix the edges: chapter 1 runs through day 7, chapter 2 from 8 through 15, and
    // chapter 3 starts on 16. The form of address changes once by day, together with chapter 2.
    for (const Case& c :
         {Case{1, 1, "新搬来的"}, Case{7, 1, "新搬来的"}, Case{8, 2, "常客"}, Case{15, 2, "常客"},
          Case{16, 3, "常客"}, Case{24, 4, "常客"}, Case{31, 4, "常客"}}) {
        w.s().day = c.day;
        EXPECT_EQ(w.g().yu_chapter(), c.chapter) << c.day;
        EXPECT_EQ(w.g().yu_address(), c.address) << c.day;
    }
    // A flag overrides the day's form of address. With both set, second_cup comes before
    // asked_her_name.
    w.s().yu_arc.flags["second_cup"] = true;
    w.s().yu_arc.flags["asked_her_name"] = true;
    EXPECT_EQ(w.g().yu_address(), "第二杯") << "the first flag of the list wins";
}

// The keys are out of order on purpose, so beats have to be sorted by day and not told in file
// order.
const char* kBeats = R"({
    "7": {"title": "第七天", "body": "b7"},
    "1": {"title": "开张", "body": "还有 {left} 天截稿，{left} 天。"},
    "3": {"title": "第三天", "body": "b3"},
    "x": {"title": "not a day"}
})";

TEST(StoryBeats, DueBeatsComeOldestFirstAndOnce) {
    World w(with_nine({{"story_beats.json", kBeats}}));
    // On day 5 the beats of days 1 and 3 are due and that of day 7 is not, so the calls give two
    // beats and then an empty record.
    w.s().day = 5;
    const dl::Record late = w.g().take_story_beat();
    EXPECT_EQ(dl::get_str(late, "title"), "开张");
    EXPECT_EQ(dl::get_int(late, "day", 0), 5) << "a late beat is told as today's";
    EXPECT_TRUE(w.has_save());
    EXPECT_EQ(w.changes(), 0) << "taking a beat saves without a notice";
    // The mark is kept under the beat's own key, "1", and not under the day it was told.
    EXPECT_TRUE(w.s().story_seen.get("1"));
    EXPECT_EQ(dl::get_str(w.g().take_story_beat(), "title"), "第三天");
    EXPECT_TRUE(w.g().take_story_beat().empty());
    w.s().day = 7;
    EXPECT_EQ(dl::get_str(w.g().take_story_beat(), "title"), "第七天");
    w.s().day = 40;
    EXPECT_TRUE(w.g().take_story_beat().empty()) << "a key that is not a day never shows";
}

// A beat that names its day in words ("截稿前夜") is told that day or dropped;
// one that does not may come late.
TEST(StoryBeats, ABeatNamingItsDayIsNotToldLate) {
    const char* beats = R"({
        "18": {"title": "深夜的江", "body": "b18"},
        "29": {"title": "截稿前夜", "body": "明天就是截稿日。", "names_day": true},
        "30": {"title": "截稿日", "body": "第三十天。", "names_day": true}
    })";
    // On day 30 the beat of day 29 is dropped because it names its day, while that of day 18 is
    // told twelve days late. On day 31 both beats that name their day are gone.
    struct Case {
        int day;
        std::vector<std::string> titles;
    } cases[] = {{29, {"深夜的江", "截稿前夜"}}, {30, {"深夜的江", "截稿日"}}, {31, {"深夜的江"}}};
    for (const Case& c : cases) {
        World w(with_nine({{"story_beats.json", beats}}));
        w.s().day = c.day;
        std::vector<std::string> told;
        // Taking a beat marks it as told, so the loop ends once no due beat is left.
        for (dl::Record b = w.g().take_story_beat(); !b.empty(); b = w.g().take_story_beat())
            told.push_back(dl::get_str(b, "title"));
        EXPECT_EQ(told, c.titles) << c.day;
    }
}

TEST(StoryBeats, LeftIsTheDaysToTheDeadline) {
    struct Case {
        int day;
        const char* body;
    };
    // The number is 30 minus the current day, held at 0, so day 31 does not show -1. The beat
    // belongs to day 1 in each row, which shows that the count follows the day of telling: told on
    // day 26 it says 4, not 29. Both placeholders in the text are filled.
    for (const Case& c : {Case{1, "还有 29 天截稿，29 天。"}, Case{26, "还有 4 天截稿，4 天。"},
                          Case{30, "还有 0 天截稿，0 天。"}, Case{31, "还有 0 天截稿，0 天。"}}) {
        World w(with_nine({{"story_beats.json", kBeats}}));
        w.s().day = c.day;
        const dl::Record beat = w.g().take_story_beat();
        EXPECT_EQ(dl::get_str(beat, "body"), c.body) << c.day;
        EXPECT_EQ(dl::get_str(beat, "title"), "开张");
    }
}

TEST(Epilogues, TheFullAffinityEndingHasItsOwn) {
    World w(with_nine(
        {{"epilogues.json", R"({"love_zhi": "周末的泳池。", "love_zhi_100": "她的游泳学校。"})"}}));
    w.s().confession = "love";
    struct Case {
        // Three things have to hold for the _100 text: the confession is "love", her affinity is
        // 100, and the target is either her or left empty. If one fails, the ordinary text is
        // used.
        const char* what;
        const char* target;
        int aff;
        const char* text;
    } cases[] = {{"at eighty", "zhi", 80, "周末的泳池。"},
                 {"at full affinity", "zhi", 100, "她的游泳学校。"},
                 {"full affinity with someone else confessed to", "rin", 100, "周末的泳池。"},
                 {"the only candidate: no target was picked", "", 100, "她的游泳学校。"}};
    // The id asked for is love_zhi throughout; epilogue_for() itself looks for the _100 variant.
    for (const Case& c : cases) {
        w.s().confess_target = c.target;
        w.s().affinity.set("zhi", c.aff);
        EXPECT_EQ(w.g().epilogue_for("love_zhi"), c.text) << c.what;
    }
    w.s().confess_target = "zhi";
    w.s().affinity.set("zhi", 100);
    w.s().confession = "none";
    EXPECT_EQ(w.g().epilogue_for("love_zhi"), "周末的泳池。") << "no confession, no lover's ending";
}

TEST(Epilogues, TextsAndTheFormOfAddress) {
    World w(with_nine(
        {{"epilogues.json", R"({"love_rin": "她叫你{address}。", "single": "一个人。"})"}}));
    // {address} is filled when the text is read, with the same forms yu_address() gives by day, so
    // one epilogue reads differently on day 31 and day 3.
    w.s().day = 31;
    EXPECT_EQ(w.g().epilogue_for("love_rin"), "她叫你常客。");
    w.s().day = 3;
    EXPECT_EQ(w.g().epilogue_for("love_rin"), "她叫你新搬来的。");
    // An ending without a text yields an empty string, and so do the title, tail and state asked
    // for below.
    EXPECT_EQ(w.g().epilogue_for("friend_rin"), "");
    for (const char* ach : {"love_rin", "friend_yu", "single", "harem"}) {
        EXPECT_EQ(w.g().epilogue_title(ach), "") << ach;
        EXPECT_EQ(w.g().epilogue_tail(ach), "") << ach;
        EXPECT_EQ(w.g().epilogue_state(ach), "") << ach;
    }
}

}  // namespace
