// The lines and buttons of the story cards, chosen from the game's state.
#include "model/story_rules.h"

#include "fixture.h"

namespace {

using dl::Record;
using dl::test::with_nine;
using dl::test::World;

// yu has her own lines and a voiced echo; lin has none of either.
struct StoryWorld : World {
    // with_nine gets only what tells the two apart: yu has an entry in each of her tables, while
    // lin has just the "calm" face and one stage 2 option. A line expected for lin below is
    // therefore a fallback.
    StoryWorld()
        : World(with_nine({
              {"confess.json", R"({"yu": "「第二杯一直留给你。」"})"},
              {"confess_scene.json", R"({"yu": "店门口的灯还亮着。"})"},
              {"confess_after.json", R"({"yu": {"love": "她笑了。", "silent": "她点点头。"}})"},
              {"expressions.json", R"({"yu": ["calm", "happy", "shy"], "lin": ["calm"]})"},
              {"memory_lines.json", R"({"yu": {"echo": "她还记得你那句{choice}。"}})"},
              {"exclusive_after.json", R"({"yu": "那张海报一直贴在门上。"})"},
              {"achievements.json", R"({"items": [{"id": "love_yu"}, {"id": "single"}]})"},
              {"character_stories.json", R"({
                  "yu": {"2": {"choice": {"options": [{"t": "我会来的", "aff": 6}]}}},
                  "lin": {"2": {"choice": {"options": [{"t": "慢慢来", "aff": 5}]}}}})"},
          })) {}
    // Replaces her whole record of choices with one answer, filed under stage "2" as a string key,
    // the same key the stories table uses.
    void told(const char* cid, const char* choice) {
        s().story_choices[cid] = Record{{"2", choice}};
    }
};

// A choice is open when the cash covers the cost, and exact cash is enough: -200 is shut at 150
// and open at 200. A gain stays open even with -10 in hand. INT_MIN has no positive counterpart in
// int, so a rule that negates the cost must do it in a wider type.
TEST(StoryRules, AnIncidentChoiceThatCostsMoneyWaitsForTheCash) {
    struct Case {
        Record choice;
        int money;
        bool open;
    };
    const Case cases[] = {
        {Record{{"money", -200}}, 150, false},
        {Record{{"money", -200}}, 200, true},
        {Record{{"money", -35}}, 0, false},
        {Record{{"stamina", -18}}, 0, true},  // stamina choices are always open
        {Record{{"money", 50}}, -10, true},   // a gain needs nothing
        {Record{{"money", INT_MIN}}, INT_MAX, false},
        {Record{{"t", "no cost"}}, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dl::incident_choice_open(c.choice, c.money), c.open)
            << c.choice.dump() << " with " << c.money;
        // A shut way out says why.
        EXPECT_EQ(dl::incident_choice_verdict(c.choice, c.money).reason.empty(), c.open);
    }
    // The price is stored as -200 but shown as a plain 200, next to the cash in hand.
    EXPECT_EQ(dl::incident_choice_verdict(Record{{"money", -200}}, 150).reason,
              "钱不够：要 ¥200，手头 ¥150");
}

// Text passed in wins over the table. With empty text yu gets her exclusive_after line, and lin,
// who has none there, gets an empty string rather than a stock line.
TEST(StoryRules, TheFragmentFallsBackToHerLaterText) {
    StoryWorld w;
    EXPECT_EQ(dl::fragment_text(w.g(), "yu", "新的一天"), "新的一天");
    EXPECT_EQ(dl::fragment_text(w.g(), "yu", ""), "那张海报一直贴在门上。");
    EXPECT_EQ(dl::fragment_text(w.g(), "lin", ""), "");
}

TEST(StoryRules, TheChainOffersNobodyOnlyToNineOrMore) {
    StoryWorld w;
    const std::vector<std::string> nine = {"yu", "man", "lin", "zhi", "boss",
                                           "su", "bai", "lu",  "rin"};
    // Two and eight lie below the threshold and nine on it, so the sizes expected are 2, 8 and 10.
    for (size_t n : {size_t(2), size_t(8), size_t(9)}) {
        const std::vector<std::string> ids(nine.begin(), nine.begin() + long(n));
        const auto picks = dl::chain_picks(w.g(), ids);
        const bool nobody = n >= 9;
        ASSERT_EQ(picks.size(), n + (nobody ? 1 : 0)) << n;
        // The way out for nobody comes first, carries an empty cid and is not the primary button.
        // Code that reads a cid from a pick has to allow for the empty one.
        if (nobody) {
            EXPECT_EQ(picks[0].caption, "我谁也不想辜负");
            EXPECT_EQ(picks[0].cid, "");
            EXPECT_FALSE(picks[0].primary);
        }
        // The extra row shifts the people by one, so the first person sits at index 1 for nine ids
        // and at 0 otherwise. She stays the primary pick in both cases.
        const auto& first = picks[nobody ? 1 : 0];
        EXPECT_EQ(first.caption, "选 小雨");
        EXPECT_EQ(first.cid, "yu");
        EXPECT_TRUE(first.primary);
        EXPECT_EQ(picks.back().cid, ids.back()) << "in the order given";
    }
}

// Runs the same five questions for someone with her own tables and someone without. Only yu has
// been told something, so her text ends with the echo after a blank line, while lin gets the stock
// scene with no echo part.
TEST(StoryRules, ConfessionLinesFallBackQuietly) {
    StoryWorld w;
    w.told("yu", "我会来的");
    struct Case {
        const char* cid;
        std::string line, face, text, love, silent;
    };
    // yu's template has no quotation marks around {choice}; the rule adds 「」 when it fills the
    // answer in. lin is expected to show "happy" although her expression list holds only "calm".
    const Case cases[] = {
        {"yu", "「第二杯一直留给你。」", "shy",
         "店门口的灯还亮着。\n\n她还记得你那句「我会来的」。", "她笑了。", "她点点头。"},
        {"lin", "「我喜欢你。」", "happy",
         "她站在楼下，好像有话要说。\n\n风有点大，她把头发别到耳后。\n\n「……嗯。」",
         "「我也是。」她说完，低下头笑了。", "她等了一会儿，点点头：「那我回去了。」"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cid);
        EXPECT_EQ(dl::chain_line(w.g(), c.cid), c.line);
        EXPECT_EQ(dl::confession_face(w.g(), c.cid), c.face);
        EXPECT_EQ(dl::confession_text(w.g(), c.cid), c.text);
        // The flag picks the reply: true gives the "love" text, false the "silent" one.
        EXPECT_EQ(dl::confession_reply(w.g(), c.cid, true), c.love);
        EXPECT_EQ(dl::confession_reply(w.g(), c.cid, false), c.silent);
    }
}

// A recorded choice is needed before there is an echo at all. With one, yu's own template is used
// and lin gets the stock sentence; without one, as for man, the line is empty.
TEST(StoryRules, TheEchoIsHerVoiceOrTheStockLineOrNothing) {
    StoryWorld w;
    w.told("yu", "我会来的");
    w.told("lin", "慢慢来");
    EXPECT_EQ(dl::story_echo_line(w.g(), "yu"), "她还记得你那句「我会来的」。");
    EXPECT_EQ(dl::story_echo_line(w.g(), "lin"), "她记得你说过：「慢慢来」");
    EXPECT_EQ(dl::story_echo_line(w.g(), "man"), "") << "no recorded choice";
    EXPECT_EQ(dl::story_echo_line(w.g(), ""), "") << "single and harem endings";
}

TEST(StoryRules, EndingBadgeAndName) {
    struct Case {
        const char *ach, *badge, *name;
    };
    // The prefix counts with its underscore: "friend_lin" earns the friend badge, but "friendly"
    // falls through to "love", as does an empty id. Three ids of the yu line have names of their
    // own, and the rest share one name.
    const Case cases[] = {
        {"love_yu", "love", "大赛之后 · 结局"},    {"friend_lin", "friend", "大赛之后 · 结局"},
        {"single", "single", "大赛之后 · 结局"},   {"harem", "harem", "大赛之后 · 结局"},
        {"", "love", "大赛之后 · 结局"},           {"friendly", "love", "大赛之后 · 结局"},
        {"yu_stay_love", "love", "柚子线 · 留下"}, {"yu_second_shop", "love", "柚子线 · 第二家店"},
        {"yu_leave", "love", "柚子线 · 各自留下"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dl::ending_badge(c.ach), c.badge) << c.ach;
        EXPECT_EQ(dl::ending_name(c.ach), c.name) << c.ach;
    }
}

// Ids that the achievements table does not list could once make the recap
// read more than the whole.
TEST(StoryRules, TheRecapCountsOnlyListedAchievements) {
    StoryWorld w;
    w.s().money = 3260;
    w.s().done_orders.set("a", true);
    w.s().done_orders.set("b", true);
    w.s().achievements.set("love_yu", true);
    // Neither this id nor the next is in the fixture's table, which lists love_yu and single.
    // Three flags are set, yet the recap reads 1/2.
    w.s().achievements.set("retired_id", true);
    w.s().achievements.set("another_old_one", true);
    // The day is not set by this test, and the recap still opens with 30 days.
    EXPECT_EQ(dl::ending_recap(w.g()), "30 天 · 接了 2 单 · 存款 ¥3260 · 成就 1/2");
}

// Nothing about a contest is set up here, so this pins the line a plain new state gives.
TEST(StoryRules, TheContestLineWithoutAnEntry) {
    StoryWorld w;
    EXPECT_EQ(dl::ending_contest_line(w.g()), "大赛：未提交");
}

}  // namespace
