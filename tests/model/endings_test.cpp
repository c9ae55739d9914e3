/*
 * Checks how a run ends. Affinity, the confession outcome and the picked target together decide
 * the text and achievement that ending_for returns, and close_run unlocks that achievement and
 * prepares the second run. In play the target is picked first and the outcome recorded after it,
 * because a stored outcome blocks any further pick or answer. The later tests send story
 * operations through the headless driver and check how rin's arc flags and the contest result
 * replace the texts told by default.
 */
#include "fixture.h"

#include "model/story_rules.h"
#include "sim/driver.h"

namespace {

using dl::Record;
using dl::test::with_nine;
using dl::test::World;

// A bare id is the love ending, _100 the one for full affinity and _friend the friendship. The
// gaps matter: su has no text at all, which lets a test reach the fallback.
const char* kEndings = R"({
    "harem": "大家都在。", "single": "一个人也很好。",
    "man": "曼的结局", "man_100": "曼的满分结局", "man_friend": "曼的朋友结局",
    "lin_friend": "琳的朋友结局", "yu": "柚的结局", "yu_friend": "柚的朋友结局"
})";
// One entry has a title, one lacks the field and one has it empty, so each way to a banner title
// can be tested.
const char* kAch = R"({"items": [
    {"id": "love_man", "title": "曼", "desc": "", "group": ""},
    {"id": "single", "desc": "no title"},
    {"id": "harem", "title": "", "desc": ""}
]})";

// Day 31 is the first day on which a confession can be due, so tests start there unless they set
// another day.
struct EndWorld : World {
    EndWorld() : World(with_nine({{"endings.json", kEndings}, {"achievements.json", kAch}})) {
        s().day = 31;
    }
    // Sets only the characters listed; the others keep the affinity they had, which lets a test
    // build up its state in several calls.
    void aff(std::initializer_list<std::pair<const char*, int>> list) {
        for (const auto& [cid, a] : list) s().affinity.set(cid, a);
    }
};

TEST(CanConfess, AfterTheLastNightWithALeaderAtEighty) {
    struct Case {
        const char* what;
        int day;
        int top;
        const char* confession;
        bool due;
    };
    // Three conditions must hold together: the day is past 30, the highest affinity is at least 80
    // and no outcome is stored. The rows at day 30 and at 79 miss by one. Choosing nobody counts
    // as an outcome, just as love and silence do.
    const Case cases[] = {
        {"day 31, leader at 85", 31, 85, "", true},
        {"day 31, leader at 80", 31, 80, "", true},
        {"still day 30", 30, 95, "", false},
        {"leader at 79", 31, 79, "", false},
        {"after love", 31, 95, "love", false},
        {"after silence", 32, 95, "silent", false},
        {"after choosing nobody", 31, 95, "none", false},
    };
    for (const Case& c : cases) {
        EndWorld w;
        w.s().day = c.day;
        w.aff({{"lin", c.top}, {"su", 40}});
        w.s().confession = c.confession;
        EXPECT_EQ(w.g().can_confess(), c.due) << c.what;
    }
}

TEST(ConfessionCandidates, MetCharactersAtEightyInTableOrder) {
    EndWorld w;
    // man misses by one point, and su has 100 but has not been met. rin is listed first and stands
    // higher than lin, yet lin comes first in the result, so the order is neither that of affinity
    // nor that of meeting.
    w.aff({{"rin", 90}, {"lin", 80}, {"man", 79}, {"su", 100}, {"anon", 100}});
    w.meet({"rin", "lin", "man"});
    EXPECT_EQ(w.g().confession_candidates(), (std::vector<std::string>{"lin", "rin"}));
    w.meet({"yu", "man", "lin", "zhi", "boss", "su", "bai", "lu", "rin"});
    // lin, rin and su keep their earlier values of 80, 90 and 100, so these six bring the count to
    // nine.
    w.aff({{"yu", 80}, {"man", 80}, {"zhi", 80}, {"boss", 80}, {"bai", 80}, {"lu", 80}});
    EXPECT_EQ(w.g().confession_candidates().size(), 9u) << "all nine qualify";
}

TEST(EndingFor, EveryEndingFromAPreparedState) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> affinity;
        const char* confession;
        const char* target;
        Record ending;
    };
    // The outcome none gives the harem ending whatever the affinity. Otherwise the ending belongs
    // to the target or, with no target, to the leader, where a tie goes to the earlier character.
    // Love needs 80 and friendship 60; below that the run ends single with an empty cid. So love
    // for lin at 70 gives friend_lin, and at 50 it gives single, although man leads at 90.
    const Case cases[] = {
        {"nobody chosen among nine",
         {{"man", 100}},
         "none",
         "",
         {{"cid", ""}, {"text", "大家都在。"}, {"ach", "harem"}}},
        {"love at 85",
         {{"man", 85}},
         "love",
         "",
         {{"cid", "man"}, {"text", "曼的结局"}, {"ach", "love_man"}}},
        {"love at 100",
         {{"man", 100}},
         "love",
         "man",
         {{"cid", "man"}, {"text", "曼的满分结局"}, {"ach", "love_man"}}},
        {"love at 99",
         {{"man", 99}},
         "love",
         "man",
         {{"cid", "man"}, {"text", "曼的结局"}, {"ach", "love_man"}}},
        {"silence ends as friends",
         {{"man", 85}},
         "silent",
         "man",
         {{"cid", "man"}, {"text", "曼的朋友结局"}, {"ach", "friend_man"}}},
        {"no confession, leader at 60",
         {{"man", 60}, {"lin", 59}},
         "",
         "",
         {{"cid", "man"}, {"text", "曼的朋友结局"}, {"ach", "friend_man"}}},
        {"a tie goes to the earlier",
         {{"lin", 70}, {"man", 70}},
         "",
         "",
         {{"cid", "man"}, {"text", "曼的朋友结局"}, {"ach", "friend_man"}}},
        {"the picked one, though another leads",
         {{"man", 100}, {"yu", 82}},
         "love",
         "yu",
         {{"cid", "yu"}, {"text", "柚的结局"}, {"ach", "love_yu"}}},
        {"love for someone below 80 is friendship",
         {{"man", 95}, {"lin", 70}},
         "love",
         "lin",
         {{"cid", "lin"}, {"text", "琳的朋友结局"}, {"ach", "friend_lin"}}},
        {"everyone below 60",
         {{"man", 59}, {"rin", 20}},
         "",
         "",
         {{"cid", ""}, {"text", "一个人也很好。"}, {"ach", "single"}}},
        {"love for someone below 60",
         {{"man", 90}, {"lin", 50}},
         "love",
         "lin",
         {{"cid", ""}, {"text", "一个人也很好。"}, {"ach", "single"}}},
        {"a missing text falls back",
         {{"su", 66}},
         "",
         "",
         {{"cid", "su"}, {"text", "——完。"}, {"ach", "friend_su"}}},
        {"all at zero", {}, "", "", {{"cid", ""}, {"text", "一个人也很好。"}, {"ach", "single"}}},
    };
    for (const Case& c : cases) {
        EndWorld w;
        for (const auto& [cid, a] : c.affinity) w.s().affinity.set(cid, a);
        // Outcome and target are written straight into the state, so a row can combine them with
        // any affinity without going through the confession calls.
        w.s().confession = c.confession;
        w.s().confess_target = c.target;
        EXPECT_EQ(w.g().ending_for(), c.ending) << c.what;
    }
}

// Without a table the single ending has a default of its own, while the harem one gets the general
// closing text.
TEST(EndingFor, DefaultTextsWithoutAnEndingsTable) {
    World w(with_nine());
    w.s().confession = "none";
    EXPECT_EQ(dl::get_str(w.g().ending_for(), "text"), "——完。");
    w.s().confession = "";
    EXPECT_EQ(dl::get_str(w.g().ending_for(), "text"), "——这个月，你活下来了。");
}

TEST(Achievements, UnlockedOnce) {
    EndWorld w;
    EXPECT_TRUE(w.g().unlock_ach("love_man"));
    EXPECT_TRUE(w.s().achievements.get("love_man"));
    EXPECT_TRUE(w.has_save());
    EXPECT_EQ(w.changes(), 1);
    // Dropping the save first lets the loop see whether a refused unlock writes one.
    w.forget_save();
    // An id already unlocked, an empty one and yu_stay_love are all refused without a save or a
    // change. Being absent from the table is not the reason for the last, since contest_gold is
    // absent too and unlocks.
    for (const char* id : {"love_man", "", "yu_stay_love"}) {
        EXPECT_FALSE(w.g().unlock_ach(id)) << id;
        EXPECT_FALSE(w.has_save()) << id;
        EXPECT_EQ(w.changes(), 0) << id;
    }
    EXPECT_FALSE(w.s().achievements.has("yu_stay_love"));
    EXPECT_TRUE(w.g().unlock_ach("contest_gold")) << "ids outside the table unlock too";
}

TEST(Achievements, BannerTitles) {
    EndWorld w;
    EXPECT_EQ(w.g().ach_title("love_man"), "曼");
    EXPECT_EQ(w.g().ach_title("single"), "隐藏成就") << "no title";
    EXPECT_EQ(w.g().ach_title("harem"), "隐藏成就") << "empty title";
    EXPECT_EQ(w.g().ach_title("missing"), "隐藏成就");
}

TEST(RunClose, UnlocksOnceMarksAndPreparesTheSecondRun) {
    EndWorld w;
    w.meet({"man"});
    w.aff({{"man", 90}});
    ASSERT_TRUE(w.g().record_confession("love"));
    // The money held when the run closes is what the second run is given, so 2400 must turn up in
    // ng_plus_cash.
    w.s().money = 2400;
    const Record first = w.g().close_run();
    EXPECT_EQ(first["ending"], w.g().ending_for());
    EXPECT_EQ(dl::get_str(first["ending"], "ach"), "love_man");
    EXPECT_TRUE(dl::get_bool(first, "fresh", false));
    EXPECT_TRUE(w.s().ending_seen);
    EXPECT_TRUE(w.s().ng_plus_ready);
    EXPECT_EQ(w.s().ng_plus_cash, 2400);
    const Record saved = w.saved();
    EXPECT_TRUE(dl::get_bool(saved, "ending_seen", false));
    EXPECT_TRUE(dl::get_bool(saved, "ng_plus_ready", false));
    // The default is true here and false in the first check, so a missing field fails in both
    // places.
    EXPECT_FALSE(dl::get_bool(w.g().close_run(), "fresh", true)) << "the banner shows once";
}

TEST(ConfessionChoices, HeldUnsavedUntilTheSceneSaves) {
    EndWorld w;
    // This puts a save with an empty confession on disk, so the later check can tell a held answer
    // from a written one. Its default of "?" keeps a missing field from passing as empty.
    w.g().save_game();
    EXPECT_FALSE(w.g().hold_confession("maybe"));
    EXPECT_TRUE(w.g().hold_confession("silent"));
    EXPECT_EQ(w.s().confession, "silent");
    EXPECT_EQ(dl::get_str(w.saved(), "confession", "?"), "") << "not saved yet";
    EXPECT_FALSE(w.g().hold_confession("love")) << "one outcome a run";
    EXPECT_FALSE(w.g().record_confession("love"));
    EXPECT_EQ(w.s().confession, "silent");
}

TEST(ConfessionChoices, StoredOnceAndSavedQuietly) {
    EndWorld w;
    EXPECT_FALSE(w.g().record_confession("maybe"));
    // Picking someone stores the target and leaves the outcome open. Recording then closes the
    // matter: it saves without announcing a change, and both a second answer and a second pick are
    // refused, so the target stays lin.
    EXPECT_TRUE(w.g().pick_confess_target("lin"));
    EXPECT_EQ(w.s().confess_target, "lin");
    EXPECT_EQ(w.s().confession, "");
    EXPECT_TRUE(w.g().record_confession("love"));
    EXPECT_EQ(w.s().confession, "love");
    EXPECT_TRUE(w.has_save());
    EXPECT_EQ(w.changes(), 0);
    EXPECT_FALSE(w.g().record_confession("silent")) << "one outcome a run";
    EXPECT_FALSE(w.g().pick_confess_target("man"));
    EXPECT_EQ(w.s().confess_target, "lin");

    EndWorld nobody;
    // An empty id means nobody is chosen. It stores the outcome none by itself, so no
    // record_confession call follows.
    EXPECT_TRUE(nobody.g().pick_confess_target(""));
    EXPECT_EQ(nobody.s().confession, "none");
    EXPECT_EQ(dl::get_str(nobody.g().ending_for(), "ach"), "harem");
}

TEST(EndingFor, ConfessionThenEndingEndToEnd) {
    // Day 31, one met character at 85: she alone is the candidate.
    struct Case {
        const char* answer;
        const char* ach;
    };
    for (const Case& c : {Case{"love", "love_man"}, Case{"silent", "friend_man"}}) {
        EndWorld w;
        w.meet({"man"});
        w.aff({{"man", 85}, {"lin", 70}});
        ASSERT_TRUE(w.g().can_confess());
        // lin at 70 is below 80 and is no candidate. With no pick made, the answer goes to the
        // leader, man.
        ASSERT_EQ(w.g().confession_candidates(), std::vector<std::string>{"man"});
        ASSERT_TRUE(w.g().record_confession(c.answer));
        EXPECT_FALSE(w.g().can_confess());
        EXPECT_EQ(dl::get_str(w.g().ending_for(), "ach"), c.ach) << c.answer;
    }
}

// The chain's pick is the ending's whatever the answer: silence to her is her
// friend ending, or the single one below 60, never the leader's.
TEST(EndingFor, TheChainsPickHoldsThroughASilentAnswer) {
    struct Case {
        const char* answer;
        int picked_aff;
        const char* cid;
        const char* ach;
    };
    // At 60 silence still ends in friendship. At 59 it ends single, although yu stands at 95.
    const Case cases[] = {
        {"love", 85, "man", "love_man"},
        {"silent", 85, "man", "friend_man"},
        {"silent", 60, "man", "friend_man"},
        {"silent", 59, "", "single"},
    };
    for (const Case& c : cases) {
        EndWorld w;
        w.meet({"yu", "man"});
        w.aff({{"yu", 95}, {"man", 85}});
        ASSERT_EQ(w.g().confession_candidates(), (std::vector<std::string>{"yu", "man"}));
        ASSERT_TRUE(w.g().pick_confess_target("man"));  // the second of the two
        ASSERT_TRUE(w.g().record_confession(c.answer));
        // The affinity is lowered only now because man must have at least 80 to be among the
        // candidates checked above.
        w.aff({{"man", c.picked_aff}});
        const Record e = w.g().ending_for();
        EXPECT_EQ(dl::get_str(e, "cid"), c.cid) << c.answer << " at " << c.picked_aff;
        EXPECT_EQ(dl::get_str(e, "ach"), c.ach) << c.answer << " at " << c.picked_aff;
    }
}

// Each topic answers through the headless driver, records as objects.
TEST(StoryDriver, OperationsAreReachable) {
    World w(with_nine(
        {{"endings.json", kEndings}, {"gifts.json", R"([{"id": "pen", "price": 20, "aff": 5}])"}}));
    dl::sim::DriverOptions opts;
    opts.data_dir = w.g().data_dir();
    dl::sim::Driver d(opts);
    // The lines share one run, so their order counts: the money set first pays for the pen, which
    // must be bought before it is given. One gift leaves yu far below 60, hence the single ending,
    // and the second unlock of the same id answers false. Arguments are counted after the
    // operation's name, so the contest call with four lacks argument 5.
    const std::pair<const char*, const char*> lines[] = {
        {R"(["set","money",50])", R"({"ok":true,"result":null})"},
        {R"(["buy_gift","pen"])", R"({"ok":true,"result":true})"},
        {R"(["give_gift","yu","pen"])", R"({"ok":true,"result":{"aff":5,"loved":false}})"},
        {R"(["date_pref_title","rin"])", R"({"ok":true,"result":""})"},
        {R"(["check_invite"])", R"({"ok":true,"result":{}})"},
        {R"(["take_story_beat"])", R"({"ok":true,"result":{}})"},
        {R"(["save_contest_work","a","b","peach",1])",
         R"({"ok":false,"error":"bad arguments: missing argument 5"})"},
        {R"(["contest_prize_amount","gold"])", R"({"ok":true,"result":3000})"},
        {R"(["available_insights"])", R"({"ok":true,"result":[]})"},
        {R"(["ending_for"])",
         R"({"ok":true,"result":{"cid":"","text":"一个人也很好。","ach":"single"}})"},
        {R"(["unlock_ach","single"])", R"({"ok":true,"result":true})"},
        {R"(["unlock_ach","single"])", R"({"ok":true,"result":false})"},
        {R"(["mark_rin_arc_scene_seen","x"])", R"({"ok":true,"result":false})"},
    };
    for (const auto& [in, out] : lines) EXPECT_EQ(d.handle_line(in), out) << in;
}

}  // namespace

namespace {

// Her arc's flags and the contest's result choose how her confession, ending,
// epilogue and chapter lines are told.
const char* kTurns = R"({"rin": {
    "confess": [{"if_flags": ["shared_coffee"], "text": "两杯咖啡。"}],
    "rin": [{"if_rank": ["gold"], "text": "金奖的结局"}, {"if_rank": ["none"], "text": "落选的结局"}],
    "love_rin": [{"if_flags": ["breakfast_promise"], "if_none": ["after_deadline"], "text": "早饭的后记"}]
}})";

// rin has a default text in each table and turns in arc_turns.json that replace it when their
// conditions hold. She is met and at 90, enough for love but short of full affinity.
struct TurnWorld : World {
    TurnWorld()
        : World(with_nine({{"endings.json", R"({"rin": "凛的结局", "rin_friend": "凛的朋友结局"})"},
                           {"epilogues.json", R"({"love_rin": "凛的后记"})"},
                           {"confess_scene.json", R"({"rin": "一杯冰美式。"})"},
                           {"arc_turns.json", kTurns},
                           {"character_stories.json", R"({"rin": {"4": {"lines": [
                               {"text": "速写本。"},
                               {"if_flags": ["took_stairs"], "text": "楼梯间。"},
                               {"if_none": ["took_stairs"], "text": "电梯口。"}],
                               "choice": {"options": [{"t": "好", "aff": 5},
                                   {"t": "一起吃早饭", "aff": 5, "if_flags": ["breakfast_promise"]},
                                   {"t": "嗯", "aff": 3}]}}}})"}})) {
        s().day = 31;
        meet({"rin"});
        s().affinity.set("rin", 90);
    }
    void flags(std::initializer_list<const char*> on) {
        // The flags are replaced, not added to, so each call states the whole set and nothing is
        // left over from the call before.
        s().rin_arc.flags = Record::object();
        for (const char* f : on) s().rin_arc.flags[f] = true;
    }
};

std::vector<std::string> texts_of(const std::vector<Record>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(dl::get_str(l, "text"));
    return out;
}

}  // namespace

TEST(ArcTurns, HerLinesAndAnswersFollowHerFlags) {
    TurnWorld w;
    const Record& ch4 = w.g().character_story_data("rin", 4);
    using V = std::vector<std::string>;
    w.flags({});
    EXPECT_EQ(texts_of(dl::story_scene_lines(w.g(), "rin", ch4, true)),
              (V{"速写本。", "电梯口。"}));
    // The breakfast answer needs a flag that is not set, so two of the three options remain. Once
    // it is set, it appears at index 1, its place in the table.
    EXPECT_EQ(dl::story_answers(w.g(), "rin", ch4).size(), 2u);
    w.flags({"took_stairs", "breakfast_promise"});
    EXPECT_EQ(texts_of(dl::story_scene_lines(w.g(), "rin", ch4, true)),
              (V{"速写本。", "楼梯间。"}));
    EXPECT_EQ(dl::story_answers(w.g(), "rin", ch4)[1].caption, "一起吃早饭");
    // Other characters have no arc flags: a conditioned line of theirs is left out.
    EXPECT_FALSE(w.g().line_holds("lin", Record{{"if_flags", {"took_stairs"}}}));
    // took_stairs is set for rin at this point, but it does not count for lin, so a condition that
    // forbids it holds.
    EXPECT_TRUE(w.g().line_holds("lin", Record{{"if_none", {"took_stairs"}}}));
}

TEST(ArcTurns, ConfessionEndingAndEpilogueFollowHerArcAndTheContest) {
    struct Case {
        std::initializer_list<const char*> flags;
        const char *scene, *epilogue;
    };
    // The second row meets the conditions of both turns. The third has the breakfast flag too, but
    // after_deadline is listed under if_none and rules the turn out, so the default epilogue
    // stands.
    for (const Case& c :
         {Case{{}, "一杯冰美式。", "凛的后记"},
          Case{{"shared_coffee", "breakfast_promise"}, "两杯咖啡。", "早饭的后记"},
          Case{{"breakfast_promise", "after_deadline"}, "一杯冰美式。", "凛的后记"}}) {
        TurnWorld w;
        w.flags(c.flags);
        EXPECT_EQ(dl::confession_text(w.g(), "rin"), c.scene);
        ASSERT_TRUE(w.g().pick_confess_target("rin"));
        ASSERT_TRUE(w.g().record_confession("love"));
        // No entry was handed in: the result is "none", so the gold turn never holds.
        EXPECT_EQ(dl::get_str(w.g().ending_for(), "text"), "落选的结局");
        EXPECT_EQ(w.g().epilogue_for("love_rin"), c.epilogue);
    }
    TurnWorld w;  // her friend ending has no turn: the table's text stands
    // No target is picked, so the silence goes to rin as the leader.
    ASSERT_TRUE(w.g().record_confession("silent"));
    EXPECT_EQ(dl::get_str(w.g().ending_for(), "text"), "凛的朋友结局");
}
