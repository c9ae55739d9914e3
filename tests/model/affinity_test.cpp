/*
 * Checks how affinity rises and falls, and what is read from it: tiers, the best character and the
 * insight gained at 100. It also covers first meetings, which depend on the day and on a table of
 * texts. The tests write the state directly, run an operation, then compare the resulting state,
 * the list of notices and the saved record. Where saving itself is under test, forget_save() comes
 * first, so that what saved() returns can stem only from the operation that follows.
 */
#include "fixture.h"

namespace dl::test {
namespace {

using Affinity = RelationsTest;

TEST_F(Affinity, GainsAreHalvedFromEightyLossesNeverAndTheValueStaysInRange) {
    struct Case {
        int before, n, after;
    } cases[] = {
        // from 80 a gain is halved, rounded up, at least 1
        {80, 1, 81},
        {80, 2, 81},
        {80, 3, 82},
        {80, 5, 83},
        {80, 12, 86},
        // below 80 it is whole
        {79, 5, 84},
        // clamped at 100
        {99, 1, 100},
        {95, 12, 100},
        {100, 5, 100},
        // losses are never halved; the floor is 0
        {85, -5, 80},
        {3, -10, 0},
        {0, -1, 0},
        {50, 0, 50},
        {10, 2000000000, 100},
        {10, -2000000000, 0},
    };
    // The starting value is written directly, so no gain rule touches it. That value picks the
    // rate for the whole change: 79 + 5 is 84, with no halving of the part past 80, while 95 + 12
    // adds 6, makes 101 and stops at 100. In the two huge rows the sum still fits a 32-bit int, so
    // they exercise the clamp and not an overflow.
    for (const Case& c : cases) {
        s().affinity.set("lin", c.before);
        g().add_affinity("lin", c.n);
        EXPECT_EQ(g().affinity_of("lin"), c.after) << c.before << " + " << c.n;
    }
}

TEST_F(Affinity, ReachingOneHundredSavesThenNotifiesThenUnlocksTheInsightOnce) {
    s().affinity.set("yu", 99);
    std::vector<std::string> at_notice;
    // The probe reads the save from inside the notification, which is what proves the order: were
    // the save written after the notice, aff would not yet be 100 here. The insight must be in
    // that first save too, since it already reads true at state_changed, before insight_unlocked
    // fires.
    auto probe = [&](const char* what) {
        Record s = saved();
        at_notice.push_back(std::string(what) + " aff=" + to_text(s["affinity"]["yu"]) +
                            " insight=" + to_text(s["insights"]["yu"]));
    };
    auto c1 = g().state_changed.connect([&] { probe("state_changed"); });
    auto c2 = g().insight_unlocked.connect([&](const std::string&) { probe("insight"); });

    g().add_affinity("yu", 1);
    EXPECT_EQ(notices, (std::vector<std::string>{"state_changed", "insight_unlocked:yu"}));
    EXPECT_EQ(at_notice, (std::vector<std::string>{"state_changed aff=100 insight=true",
                                                   "insight aff=100 insight=true"}));

    // Falling and climbing back keeps the one insight and announces nothing more.
    notices.clear();
    // The loss is taken whole, 100 - 4 = 96. The gain of 20 is halved to 10 and 106 is clamped, so
    // 100 is reached a second time.
    g().add_affinity("yu", -4);
    EXPECT_EQ(g().affinity_of("yu"), 96);
    g().add_affinity("yu", 20);
    EXPECT_EQ(g().affinity_of("yu"), 100);
    EXPECT_EQ(notices, (std::vector<std::string>{"state_changed", "state_changed"}));
    EXPECT_TRUE(g().state().insights.get("yu", false));
}

// The stored insight flag decides whether to announce, not the climb: 90 + 15 is clamped to 100,
// but with the flag set beforehand state_changed stands alone.
TEST_F(Affinity, AnInsightRecordedByAnEarlierRunIsNotAnnouncedAgain) {
    s().affinity.set("su", 90);
    s().insights.set("su", true);
    g().add_affinity("su", 30);
    EXPECT_EQ(g().affinity_of("su"), 100);
    EXPECT_EQ(notices, (std::vector<std::string>{"state_changed"}));
}

TEST_F(Affinity, AChangeOfZeroStillWritesSavesAndNotifies) {
    g();
    forget_save();
    g().add_affinity("bai", 0);
    EXPECT_EQ(notices, (std::vector<std::string>{"state_changed"}));
    // The zero is stored as an entry of its own, so a character who had none now appears in the
    // saved table.
    EXPECT_EQ(saved()["affinity"], (Record{{"bai", 0}}));
}

TEST_F(Affinity, AnOperationThatGrantsAffinityNotifiesOnceMoreAfterItsOwnSave) {
    // The reply to a message lifts her to 100: the affinity's save, notice and
    // insight come first, then the reply's own save and notice.
    s().affinity.set("rin", 99);
    g().set_pending_msg("rin", "在吗");
    // From 99 a gain of whatever size ends at 100, so the expected notices do not depend on how
    // much this reply gives.
    g().resolve_msg(1, 0);
    EXPECT_EQ(notices,
              (std::vector<std::string>{"state_changed", "insight_unlocked:rin", "state_changed"}));
}

// The steps are the rule; the names come from the tier table, whatever they say.
TEST_F(Affinity, TiersFollowTheFourStepsAndTakeTheirNamesFromTheTable) {
    // The made-up names show that the tier number is used as an index into the list. Steps are 20
    // wide up to 79; 80 to 100 is one last tier, so 100 does not open a sixth.
    data("tiers.json", R"({"names": ["t0", "t1", "t2", "t3", "t4"]})");
    struct Case {
        int aff, tier;
    } cases[] = {{0, 0},  {19, 0}, {20, 1}, {39, 1}, {40, 2},
                 {59, 2}, {60, 3}, {79, 3}, {80, 4}, {100, 4}};
    for (const Case& c : cases) {
        s().affinity.set("zhi", c.aff);
        EXPECT_EQ(g().tier_of("zhi"), c.tier) << c.aff;
        EXPECT_EQ(g().tier_name("zhi"), "t" + std::to_string(c.tier)) << c.aff;
    }
    // An id without an affinity entry reads as 0 and so lands in the first tier.
    EXPECT_EQ(g().tier_of("nobody"), 0);
    EXPECT_EQ(g().tier_name("nobody"), "t0");
}

// A damaged tier table names what it can and leaves the rest blank.
TEST_F(Affinity, ATierTheTableDoesNotNameIsBlank) {
    // Affinity 20 gives index 1, which holds a number instead of a text; 90 gives index 4, beyond
    // the two entries. Both must yield an empty name, while tier_of() is unaffected by the table.
    data("tiers.json", R"({"names": ["t0", 7]})");
    s().affinity.set("zhi", 20);
    EXPECT_EQ(g().tier_name("zhi"), "") << "not a text";
    s().affinity.set("zhi", 90);
    EXPECT_EQ(g().tier_of("zhi"), 4);
    EXPECT_EQ(g().tier_name("zhi"), "") << "past the end";
}

// Dates and gifts add up in one score and are not compared one after the other: at equal affinity,
// one date beats nine gifts and equals ten. On that tie man wins because she comes before lin in
// the table.
TEST_F(Affinity, BestCharWeighsAffinityThenDatesThenGiftsAndTiesGoToTheEarlier) {
    EXPECT_EQ(g().best_char(), "yu") << "all zero: the first of the table, met or not";

    s().affinity.set("man", 50);
    s().gift_count.set("man", 9);
    s().affinity.set("lin", 50);
    s().date_count.set("lin", 1);
    EXPECT_EQ(g().best_char(), "lin") << "one date outweighs nine gifts";

    s().gift_count.set("man", 10);
    EXPECT_EQ(g().best_char(), "man") << "a tie goes to the earlier character";

    s().affinity.set("anon", 100);
    EXPECT_EQ(g().best_char(), "man") << "the online client never counts";
}

TEST_F(Affinity, BestCharIsEmptyWithOnlyTheOnlineClient) {
    // With no character in the table there is no candidate, so callers must be ready for an empty
    // id.
    data("orders.json", R"({"characters": {}, "orders": []})");
    EXPECT_EQ(g().best_char(), "");
}

// A meeting needs two things, that her day has come and that she is not met yet. An id without a
// listed day counts as day 1, which is why the stranger can be met at once. The online client
// counts as met from the start and so can't be met on any day tried.
TEST_F(Affinity, WhoCanBeMetDependsOnTheDay) {
    struct Case {
        int day;
        const char* id;
        bool can;
    } cases[] = {{1, "yu", true},    {1, "man", false},   {2, "man", true},
                 {8, "rin", false},  {9, "rin", true},    {30, "lu", true},
                 {1, "anon", false}, {30, "anon", false}, {1, "stranger", true}};
    for (const Case& c : cases) {
        s().day = c.day;
        EXPECT_EQ(g().can_meet(c.id), c.can) << c.id << " on day " << c.day;
    }
    const char* nine[] = {"yu", "man", "lin", "zhi", "boss", "su", "bai", "lu", "rin"};
    s().day = 1;
    for (const char* id : nine) EXPECT_EQ(g().can_meet(id), std::string(id) == "yu") << id;
    s().day = 9;
    for (const char* id : nine) EXPECT_TRUE(g().can_meet(id)) << id;
    EXPECT_EQ(g().meet_day("rin"), 9);
    EXPECT_EQ(g().meet_day("stranger"), 1);
    EXPECT_TRUE(g().is_met("anon"));
    EXPECT_FALSE(g().is_met("yu"));
    meet({"yu"});
    EXPECT_TRUE(g().is_met("yu"));
    EXPECT_FALSE(g().can_meet("yu")) << "a met character is not met again";
}

TEST_F(Affinity, TakingAFirstMeetingMarksHerAndSavesWithoutANotice) {
    data("meet.json",
         R"({"yu": {"line": "门铃响了。", "line2": "她抬头。", "line3": "「新来的？」",
                                  "listen": "她笑了。", "joke": "她翻了个白眼。"}})");
    g();
    forget_save();
    // The three lines are joined by blank lines into one text. Taking the meeting sets both
    // met_flags and meet_seen in the same save.
    Record r = g().take_meet_for("yu");
    EXPECT_EQ(r, (Record{{"id", "yu"},
                         {"text", "门铃响了。\n\n她抬头。\n\n「新来的？」"},
                         {"listen", "她笑了。"},
                         {"joke", "她翻了个白眼。"}}));
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(saved()["met_flags"]["yu"], true);
    EXPECT_EQ(saved()["meet_seen"]["yu"], true);

    EXPECT_EQ(g().take_meet_for("yu"), Record::object()) << "a second meeting is refused";
}

TEST_F(Affinity, MeetingRefusalsChangeNothing) {
    g();
    forget_save();
    // Each id is refused for its own reason: anon already counts as met, man opens on day 2 and
    // rin on day 9.
    for (const char* id : {"anon", "man", "rin"})
        EXPECT_EQ(g().take_meet_for(id), Record::object()) << id;
    EXPECT_TRUE(g().state().met_flags.empty());
    EXPECT_TRUE(saved().is_null()) << "a refusal does not save";
}

TEST_F(Affinity, TheMeetingTextJoinsOnlyThePresentParagraphs) {
    data("meet.json", R"({"yu": {"line": "一", "line3": "三"},
                           "man": "not a map",
                           "lin": {"line2": "二"}})");
    // Day 9 is late enough for each of the nine to be met, so the day can't refuse a row.
    s().day = 9;
    struct Case {
        const char* id;
        const char* text;
    } cases[] = {
        {"yu", "一\n\n三"}, {"man", "你认识了小满。"}, {"zhi", "你认识了知。"}, {"lin", "二"}};
    // A separator appears only between paragraphs that exist, so lin's lone line2 has none before
    // it. An entry that is absent (zhi) or not a map (man) gives a sentence built from her name.
    // Missing listen and joke texts come back as empty strings.
    for (const Case& c : cases) {
        Record r = g().take_meet_for(c.id);
        EXPECT_EQ(get_str(r, "text"), c.text) << c.id;
        EXPECT_EQ(r["listen"], "");
        EXPECT_EQ(r["joke"], "");
    }
}

}  // namespace
}  // namespace dl::test
