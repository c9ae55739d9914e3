/*
 * Checks chats: what a topic costs and gives, the daily limits, and how a character later recalls
 * what was said, chosen or designed. A topic takes stamina and adds affinity through a capped
 * daily tally that its follow-up shares. Memories are kept in separate tables for chats, dates and
 * designs; a line is picked from the first one still fresh and untold, then marked as told in a
 * separate call. Greetings and flutter lines, by contrast, use up their text when read. Tests that
 * loop over cases reset the state themselves, since the rows share one game.
 */
#include "fixture.h"

namespace dl::test {
namespace {

// The gaps are used by the tests: yu's second topic has no aff, bai has a script with no topics,
// and zhi has no script at all.
const char* kChats = R"({
  "yu":  {"topics": [{"q": "一", "a": "答一", "aff": 8}, {"q": "二", "a": "答二"},
                     {"q": "三", "a": "答三", "aff": 2}]},
  "man": {"topics": [{"q": "q", "a": "a", "aff": 3}]},
  "lin": {"topics": [{"q": "q", "a": "a", "aff": 3}]},
  "su":  {"topics": [{"q": "q", "a": "a", "aff": 3}]},
  "bai": {"greeting": "……", "topics": []}
})";

// Adds a chat table to the shared relations fixture; a test that needs other texts replaces the
// table itself.
class Chat : public RelationsTest {
  protected:
    void SetUp() override {
        RelationsTest::SetUp();
        data("chat.json", kChats);
    }
};

TEST_F(Chat, ATopicTakesStaminaCountsTheChatAndGivesItsAffinity) {
    Record r = g().do_chat("yu", 0);
    // The aff in the reply is the gain really made, which equals the topic's 8 here because
    // nothing is halved or capped from 0.
    EXPECT_EQ(r, (Record{{"reply", "答一"}, {"aff", 8}}));
    // A chat costs 15 stamina, so 100 becomes 85.
    EXPECT_EQ(g().state().stamina, 85);
    EXPECT_EQ(g().state().chat_count, 1);
    EXPECT_EQ(g().state().chat_day.get("yu", -1), 1);
    EXPECT_EQ(g().affinity_of("yu"), 8);
    EXPECT_FALSE(g().can_chat("yu"));
    EXPECT_TRUE(g().can_chat("man"));
    // One notice from the affinity, one from the chat itself.
    EXPECT_EQ(notices, (std::vector<std::string>{"state_changed", "state_changed"}));
    EXPECT_EQ(saved()["chat_count"], 1);

    EXPECT_EQ(g().do_chat("yu", 1), Record::object()) << "once a day with each character";
}

TEST_F(Chat, RefusalsChangeNothing) {
    struct Case {
        const char* why;
        const char* id;
        int stamina, chat_count, chat_day;
    } cases[] = {
        {"no topics", "bai", 100, 0, -1},           {"no chat script", "zhi", 100, 0, -1},
        {"already chatted today", "yu", 100, 1, 1}, {"too tired", "yu", 14, 0, -1},
        {"three chats today", "yu", 100, 3, -1},
    };
    for (const Case& c : cases) {
        s().stamina = c.stamina;
        s().chat_count = c.chat_count;
        s().chat_day.clear();
        // A chat_day of -1 in the table means she has no entry. The entry equals the current day,
        // 1, in the one row where she was already chatted with.
        if (c.chat_day > 0) s().chat_day.set(c.id, c.chat_day);
        notices.clear();
        EXPECT_EQ(g().do_chat(c.id, 0), Record::object()) << c.why;
        EXPECT_EQ(g().state().stamina, c.stamina) << c.why;
        EXPECT_EQ(g().state().chat_count, c.chat_count) << c.why;
        EXPECT_EQ(g().affinity_of(c.id), 0) << c.why;
        EXPECT_TRUE(notices.empty()) << c.why;
    }
    // No row may have saved, which is checked once after the loop because a single save in it
    // would show here.
    EXPECT_TRUE(saved().is_null());
}

// What the chat views are told: the first reason that holds, and how many
// topic chats the day's count and the stamina still allow.
TEST_F(Chat, TheVerdictAndTheChatsLeft) {
    // The chats left are the smaller of 3 minus the count and the stamina divided by 15, rounded
    // down: 29 stamina allows 1 and 14 allows 0. Having chatted with yu refuses her but still
    // leaves 2 for others, so the number and the verdict can differ.
    struct Case {
        const char* why;
        int stamina, chat_count;
        bool chatted;
        const char* reason;  // "" when allowed
        int left;
    } cases[] = {
        {"fresh", 100, 0, false, "", 3},
        {"one held", 100, 1, false, "", 2},
        {"stamina for one", 29, 0, false, "", 1},
        {"already chatted with her", 100, 1, true, "今天已经和她聊过了", 2},
        {"too tired", 14, 0, false, "体力不够，聊不动了", 0},
        {"three held", 100, 3, false, "今天已经聊够了", 0},
    };
    for (const Case& c : cases) {
        s().stamina = c.stamina;
        s().chat_count = c.chat_count;
        s().chat_day.clear();
        if (c.chatted) s().chat_day.set("yu", 1);
        const Verdict v = g().check_chat("yu");
        // An empty reason marks an allowed row, so ok is compared with whether the first character
        // is the terminator.
        EXPECT_EQ(v.ok, !*c.reason) << c.why;
        EXPECT_EQ(v.reason, c.reason) << c.why;
        EXPECT_EQ(g().chats_left(), c.left) << c.why;
        // The chat comes last in the loop because a successful one changes the stamina, the count
        // and her day, which the checks above read.
        EXPECT_EQ(g().do_chat("yu", 0).empty(), !v.ok) << c.why << ": the chat obeys it";
    }
}

TEST_F(Chat, TheFourthChatOfADayIsRefusedWithStaminaLeft) {
    for (const char* id : {"yu", "man", "lin"}) EXPECT_FALSE(g().do_chat(id, 0).empty()) << id;
    EXPECT_EQ(g().state().stamina, 55);
    EXPECT_EQ(g().do_chat("su", 0), Record::object());
    // can_chat() stays true although do_chat() has just refused, so it does not cover the day's
    // limit of three; check_chat() does.
    EXPECT_TRUE(g().can_chat("su"));
}

TEST_F(Chat, TheChatCostFollowsTheEquipmentsCostFactor) {
    data("shop.json", R"({"items": [{"id": "chair", "category": "equipment",
                                      "effect": {"type": "cost_cut", "value": 0.2}}]})");
    // The chair has to be owned for its cut to count. It lowers 15 to 12, exactly the stamina at
    // hand, so the chat must be allowed and leave 0.
    s().owned["chair"] = true;
    s().stamina = 12;  // 15 x 0.8
    EXPECT_FALSE(g().do_chat("man", 0).empty());
    EXPECT_EQ(g().state().stamina, 0);
}

TEST_F(Chat, TheTopicIndexIsClampedToHerList) {
    struct Case {
        int index;
        const char* reply;
        int aff;
    } cases[] = {{0, "答一", 8}, {1, "答二", 5},  {2, "答三", 2},
                 {3, "答三", 2}, {99, "答三", 2}, {-1, "答一", 8}};
    // Indexes 3 and 99 fall back to the last topic and -1 to the first.
    for (const Case& c : cases) {
        s().chat_day.clear();
        s().chat_count = 0;
        // Without clearing the tally, the first row's 8 would leave room for just 2 of the next
        // row's 5. Affinity goes back to 0 so that no gain is halved.
        s().chat_aff.clear();
        s().affinity.set("yu", 0);
        Record r = g().do_chat("yu", c.index);
        EXPECT_EQ(get_str(r, "reply"), c.reply) << c.index;
        EXPECT_EQ(get_int(r, "aff", -1), c.aff) << c.index << " (a topic without aff gives 5)";
    }
}

// The tally counts what was gained and not what was offered. From 0, a topic of 8 leaves 2 for the
// follow-up. From 84, 8 and 6 are halved to 4 and 3, so 7 is used and 3 is still free.
TEST_F(Chat, TopicAndFollowUpShareTheDailyCapOfTen) {
    struct Case {
        const char* what;
        int start, topic, follow, topic_gain, follow_gain, used;
    } cases[] = {
        {"cap reached by the follow-up", 0, 8, 6, 8, 2, 10},
        {"halved at 84, so the cap lasts longer", 84, 8, 6, 4, 3, 7},
        {"at 100 nothing is gained and no cap used", 100, 8, 6, 0, 0, 0},
        {"small gains stay under the cap", 10, 3, 6, 3, 6, 9},
    };
    for (const Case& c : cases) {
        s().affinity.set("lin", c.start);
        s().chat_aff.clear();
        EXPECT_EQ(g().add_chat_affinity("lin", c.topic), c.topic_gain) << c.what;
        EXPECT_EQ(g().add_chat_affinity("lin", c.follow), c.follow_gain) << c.what;
        EXPECT_EQ(g().state().chat_aff.get("lin", 0), c.used) << c.what;
        EXPECT_EQ(g().affinity_of("lin"), c.start + c.topic_gain + c.follow_gain) << c.what;
    }
    EXPECT_EQ(g().state().chat_aff_day, 1);
}

TEST_F(Chat, TheTallyBelongsToOneDayForEveryCharacter) {
    // This fills lin's cap for the day. man has a separate tally, so her 4 takes nothing from it,
    // nor does it reopen lin's.
    g().add_chat_affinity("lin", 10);
    g().add_chat_affinity("man", 4);
    EXPECT_EQ(g().add_chat_affinity("lin", 6), 0);
    // The tally is emptied as a whole when the day changes: a gain for lin is enough to drop man's
    // entry.
    s().day = 2;
    EXPECT_EQ(g().add_chat_affinity("lin", 6), 6);
    EXPECT_FALSE(g().state().chat_aff.has("man")) << "a new day starts an empty tally";
}

// Zero and negative amounts return early with no notice. This differs from add_affinity(), which
// writes and notifies even for 0.
TEST_F(Chat, AFollowUpWorthNothingChangesNothing) {
    g().add_chat_affinity("lin", 4);
    notices.clear();
    for (int n : {0, -3}) {
        EXPECT_EQ(g().add_chat_affinity("lin", n), 0);
        EXPECT_EQ(g().state().chat_aff.get("lin", 0), 4);
        EXPECT_EQ(g().affinity_of("lin"), 4);
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(Chat, TheTallyIsInTheSaveOfTheAffinityItGave) {
    // A follow-up is saved only by the affinity it adds; closing the game then
    // must not hand the day's cap back.
    g().add_chat_affinity("lin", 6);
    EXPECT_EQ(saved()["chat_aff"], (Record{{"lin", 6}}));
    // The tally of 6 comes back with the save, so a further 6 is cut to 4.
    EXPECT_EQ(reloaded()->add_chat_affinity("lin", 6), 4);
}

// The unlock needs the tutorial running, step 3 and yu, and each of the other rows breaks one of
// these. It marks her as met and sets _pool_day to -1 along with the unlock.
TEST_F(Chat, TheTutorialChatWithYuMeetsHerAndUnlocksHerOrder) {
    struct Case {
        const char* what;
        bool on;
        int step;
        const char* id;
        bool unlocked;
    } cases[] = {
        {"yu at step 3", true, 3, "yu", true},
        {"another character at step 3", true, 3, "man", false},
        {"yu at step 2", true, 2, "yu", false},
        {"yu with the tutorial off", false, 3, "yu", false},
    };
    for (const Case& c : cases) {
        s().tutorial_active = c.on;
        s().guide_done = !c.on;
        s().tutorial_step = c.step;
        s().tutorial_exclusive_unlocked = false;
        // With the meetings cleared, the chats still succeed, so do_chat() does not itself require
        // that she has been met.
        s().met_flags.clear();
        s().chat_day.clear();
        s().chat_count = 0;
        // Starts from the current day, so that the change to -1 can be told apart from a value
        // left by the row before.
        s()._pool_day = 1;
        notices.clear();
        EXPECT_FALSE(g().do_chat(c.id, 0).empty()) << c.what;
        EXPECT_EQ(g().state().tutorial_exclusive_unlocked, c.unlocked) << c.what;
        EXPECT_EQ(g().state().met_flags.get("yu", false), c.unlocked) << c.what;
        EXPECT_EQ(g().state()._pool_day, c.unlocked ? -1 : 1) << c.what;
        EXPECT_EQ(g().state().tutorial_step, c.step) << c.what << ": the step stays";
        EXPECT_EQ(std::count(notices.begin(), notices.end(), "tutorial_changed"), 0) << c.what;
        EXPECT_EQ(saved()["tutorial_exclusive_unlocked"], c.unlocked) << c.what;
    }
}

// A memory is fresh while today minus its day is at most the span: 8 - 5 = 3 is fresh at 3, 9 - 5
// = 4 is not. A record without a day, or with the day as a text, is not fresh.
TEST_F(Chat, MemoriesAreFreshWithinTheirSpan) {
    struct Case {
        Record rec;
        int today, days;
        bool fresh;
    } cases[] = {
        {Record{{"day", 5}}, 8, 3, true},     {Record{{"day", 5}}, 9, 3, false},
        {Record{{"day", 5}}, 5, 0, true},     {Record::object(), 1, 3, false},
        {Record{{"say", "嗯"}}, 1, 3, false}, {Record{{"day", "5"}}, 5, 3, false},
    };
    for (const Case& c : cases) {
        s().day = c.today;
        EXPECT_EQ(g().mem_fresh(c.rec, c.days), c.fresh) << c.rec.dump() << " on " << c.today;
    }
}

// Values out of range are clamped: logo 9 reads as the largest, title_size -4 as the smallest, and
// stars stay within 1 and 3. An unknown or missing tone reads as pink, and a missing logo or
// layout takes the middle word.
TEST_F(Chat, TheDesignSummaryNamesToneLogoLayoutAndStars) {
    struct Case {
        Record rec;
        const char* line;
    } cases[] = {
        {Record{{"tone", "sky"}, {"logo", 2}, {"title_size", 0}, {"stars", 3}},
         "上次交付 · 天蓝 / logo 大 / 留白 · ★3"},
        {Record{{"tone", "mint"}, {"logo", 0}, {"title_size", 2}, {"stars", 0}},
         "上次交付 · 薄荷绿 / logo 小 / 满版 · ★1"},
        {Record{{"tone", "red"}, {"logo", 9}, {"title_size", -4}, {"stars", 7}},
         "上次交付 · 粉色 / logo 大 / 留白 · ★3"},
        {Record{{"day", 1}}, "上次交付 · 粉色 / logo 中 / 适中 · ★1"},
        {Record{{"tone", "gold"}}, "上次交付 · 金色 / logo 中 / 适中 · ★1"},
    };
    for (const Case& c : cases) {
        s().last_style["su"] = c.rec;
        EXPECT_EQ(g().design_summary("su"), c.line) << c.rec.dump();
    }
    // A record that is not a map, or no record at all, gives an empty line instead of one made of
    // defaults.
    s().last_style["su"] = "not a map";
    EXPECT_EQ(g().design_summary("su"), "");
    EXPECT_EQ(g().design_summary("lu"), "");
}

TEST_F(Chat, HerDesignIsRecalledForSixDays) {
    // On day 10 a design from day 4 is 6 days old and recalled, one from day 3 is 7 days old and
    // is not. It also needs at least 2 stars. An empty or missing title is replaced by a general
    // one.
    s().day = 10;
    struct Case {
        Record rec;
        const char* line;
    } cases[] = {
        {Record{{"day", 3}, {"order_title", "春日茶饮"}, {"stars", 3}}, ""},
        {Record{{"day", 4}, {"order_title", "春日茶饮"}, {"stars", 3}},
         "她把你做的《春日茶饮》留在了店里。"},
        {Record{{"day", 10}, {"order_title", ""}, {"stars", 2}},
         "她把你做的《给她的设计》留在了店里。"},
        {Record{{"day", 10}, {"stars", 2}}, "她把你做的《给她的设计》留在了店里。"},
        {Record{{"day", 10}, {"order_title", "春日茶饮"}, {"stars", 1}}, ""},
        {Record{{"day", 10}, {"order_title", "春日茶饮"}}, ""},  // no stars: not known good
    };
    for (const Case& c : cases) {
        s().last_style["yu"] = c.rec;
        EXPECT_EQ(g().offline_design_line("yu"), c.line) << c.rec.dump();
    }
}

// Plain words are trimmed and put in 「」. A chat text that already stands in brackets or quotes
// goes as it is into chat_action, or into chat if she has no such template. An empty chat_action
// is different from a missing one: lin's line stays blank. Dates and echoes quote even a bracketed
// text, and a blank detail gives no line.
TEST_F(Chat, VoiceLinesFillHerTemplates) {
    data("memory_lines.json", R"({
      "yu":  {"chat": "她说你讲过{said}", "chat_action": "她记得你{said}",
              "date": "约会那天你选了{choice}", "echo": "她还记得{choice}"},
      "man": {"chat": "小满：{said}"},
      "lin": {"chat": "林：{said}", "chat_action": ""}
    })");
    struct Case {
        const char *cid, *kind, *detail, *line;
    } cases[] = {
        {"yu", "chat", "  明天见  ", "她说你讲过「明天见」"},
        {"yu", "chat", "（点点头）", "她记得你（点点头）"},
        {"yu", "chat", "「嗯」", "她记得你「嗯」"},
        {"yu", "chat", "   ", ""},
        {"yu", "date", "河边", "约会那天你选了「河边」"},
        {"yu", "echo", "（沉默）", "她还记得「（沉默）」"},
        {"man", "chat", "(wave)", "小满：(wave)"},
        {"man", "date", "河边", ""},
        {"lin", "chat", "（笑）", ""},
        {"lin", "chat", "好", "林：「好」"},
        {"su", "chat", "好", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g().memory_voice_line(c.cid, c.kind, c.detail), c.line)
            << c.cid << " " << c.kind << " " << c.detail;
}

// Each kind has its own span: the caller's for the chat, 5 days for the date, 6 for the design.
// The next kind is tried only when the one before it is stale, blank or already told.
TEST_F(Chat, SheRecallsTheChatThenTheDateThenTheDesign) {
    s().day = 10;
    s().memory["yu"] = Record{{"say", "下次请你喝茶"}, {"day", 6}};
    s().date_memory["yu"] = Record{{"choice", "去河边"}, {"day", 6}, {"place", "河边"}};
    s().last_style["yu"] = Record{{"day", 9}, {"order_title", "茶单"}, {"stars", 3}};
    EXPECT_EQ(g().offline_memory_line("yu", 3), "她记得上次约会，你选了「去河边」")
        << "a 4-day-old chat is stale at 3, the date's span is 5";
    EXPECT_EQ(g().offline_memory_line("yu", 4), "她记得上次你说过：「下次请你喝茶」");
    // Without an argument the span is 3; with 4 the chat would still be fresh and the lines would
    // differ.
    EXPECT_EQ(g().offline_memory_line("yu"), g().offline_memory_line("yu", 3));

    // The date is now 6 days old, past its span of 5, so the design from day 9 takes over until it
    // too is made stale below.
    s().date_memory["yu"]["day"] = 4;
    EXPECT_EQ(g().offline_memory_line("yu", 3), "她把你做的《茶单》留在了店里。");
    s().last_style["yu"]["day"] = 3;
    EXPECT_EQ(g().offline_memory_line("yu", 3), "");

    struct Case {
        const char *say, *line;
    } cases[] = {{"（挥挥手）", "她记得上次：（挥挥手）"},
                 {"(wave)", "她记得上次：(wave)"},
                 {"「好」", "她记得上次你说过：「「好」」"},
                 {"", ""}};
    for (const Case& c : cases) {
        s().memory["yu"] = Record{{"say", c.say}, {"day", 10}};
        EXPECT_EQ(g().offline_memory_line("yu", 3), c.line) << c.say;
    }
}

TEST_F(Chat, EachMemoryIsRecalledOnceAndTheMarkIsSaved) {
    s().day = 10;
    s().memory["yu"] = Record{{"say", "下次请你喝茶"}, {"day", 9}};
    s().date_memory["yu"] = Record{{"choice", "去河边"}, {"day", 8}, {"place", "河边"}};
    s().last_style["yu"] = Record{{"day", 9}, {"order_title", "茶单"}, {"stars", 3}};
    const char* const expected[] = {"她记得上次你说过：「下次请你喝茶」",
                                    "她记得上次约会，你选了「去河边」",
                                    "她把你做的《茶单》留在了店里。", ""};
    // Reading a line does not use it up; the mark does. The mark gets the same span as the read,
    // so both settle on the same memory. When nothing is left to tell, marking does nothing
    // harmful, as the last round shows.
    for (const char* line : expected) {
        EXPECT_EQ(g().offline_memory_line("yu", 3), line);
        g().mark_memory_told("yu", 3);
    }
    EXPECT_EQ(reloaded()->offline_memory_line("yu", 3), "") << "the marks survive a reload";

    g().set_chat_memory("yu", "明天见");
    EXPECT_EQ(g().offline_memory_line("yu", 3), "她记得上次你说过：「明天见」")
        << "a new memory is untold";
    // With a table name, the mark touches that table alone, so the new chat memory stays untold.
    // An unknown id or table name is ignored.
    g().mark_memory_told("yu", "date_memory");
    g().mark_memory_told("lulu", "memory");
    g().mark_memory_told("yu", "no_such_table");
    EXPECT_FALSE(dl::Game::memory_told(s().memory["yu"])) << "a mark names one table";
    EXPECT_FALSE(s().memory.contains("lulu")) << "no record is made for her";
}

// The mark is made only if there is a line to say. Below 100 and for an empty text nothing is
// recorded, so a line can't be used up before it has been shown.
TEST_F(Chat, HerLineAtAHundredIsSaidOnceARun) {
    data("after.json", R"({"yu": "「第二杯只给你。」", "lin": ""})");
    s().affinity.set("yu", 99);
    EXPECT_EQ(g().after_line("yu"), "");
    g().mark_after_seen("yu");
    EXPECT_FALSE(s().after_seen.get("yu", false)) << "nothing to mark below 100";

    s().affinity.set("yu", 100);
    EXPECT_EQ(g().after_line("yu"), "「第二杯只给你。」");
    g().mark_after_seen("yu");
    EXPECT_EQ(g().after_line("yu"), "");
    EXPECT_EQ(reloaded()->after_line("yu"), "") << "the mark is saved";

    s().affinity.set("lin", 100);
    g().mark_after_seen("lin");
    EXPECT_FALSE(s().after_seen.get("lin", false)) << "she has no line";
}

// Her rare greeting is rationed: each text once a run, then her everyday one.
TEST_F(Chat, HerGreetingByAffinityWithTheRareOneRationed) {
    data("chat.json", R"({
      "yu":  {"greeting": "g", "greeting_60": "g60", "greeting_80": ["g80a", "g80b"],
              "topics": []},
      "lin": {"greeting": "g", "greeting_80": "g80", "topics": []},
      "su":  {"topics": []}
    })");
    struct Case {
        const char* cid;
        int aff;
        const char* line;
    };
    // The rows build on each other and can't be reordered. yu uses up her two rare texts at 80 and
    // 95, so at 100 she drops to the greeting for 60; lin, who has none for 60, drops to the plain
    // one. A rare greeting may be a single text or a list, and su, without any greeting, gets the
    // dots.
    const Case cases[] = {
        {"yu", 0, "g"},     {"yu", 59, "g"},    {"yu", 60, "g60"},  {"yu", 79, "g60"},
        {"yu", 80, "g80a"}, {"yu", 95, "g80b"}, {"yu", 100, "g60"}, {"yu", 80, "g60"},
        {"lin", 90, "g80"}, {"lin", 90, "g"},   {"su", 90, "……"},
    };
    for (const Case& c : cases) {
        s().affinity.set(c.cid, c.aff);
        EXPECT_EQ(g().talk_greeting(c.cid), c.line) << c.cid << " " << c.aff;
    }
    s().affinity.set("yu", 90);
    EXPECT_EQ(reloaded()->talk_greeting("yu"), "g60") << "what was said is saved";
}

TEST_F(Chat, TheLineOfHerHeartIsSaidOnceEachTextARun) {
    data("romance.json", R"({"yu": {"flutter": ["f1", "f2"]}, "lin": {"flutter": "f"},
                             "su": {}})");
    // At 59 nothing is given and nothing used up, so f1 is still there at 60.
    s().affinity.set("yu", 59);
    EXPECT_EQ(g().flutter_line("yu"), "") << "only from 60";
    s().affinity.set("yu", 60);
    EXPECT_EQ(g().flutter_line("yu"), "f1");
    EXPECT_EQ(g().flutter_line("yu"), "f2");
    EXPECT_EQ(g().flutter_line("yu"), "");
    s().affinity.set("lin", 70);
    // A single text works like a list of one: it is said once and does not come back after a
    // reload. An entry without flutter gives an empty line.
    EXPECT_EQ(g().flutter_line("lin"), "f");
    EXPECT_EQ(reloaded()->flutter_line("lin"), "");
    s().affinity.set("su", 70);
    EXPECT_EQ(g().flutter_line("su"), "");
}

// Her chat frames take turns as each memory is told, so no one frame carries them all.
TEST_F(Chat, HerMemoryFramesTakeTurns) {
    data("memory_lines.json", R"({"yu": {"chat": ["甲{said}", "乙{said}"]},
                                  "lin": {"chat": "林{said}"}})");
    const char* const frames[] = {"甲「一」", "乙「二」", "甲「三」"};
    int day = 1;
    for (const char* want : frames) {
        s().day = day++;
        // Cuts the spoken word out of the expected line by bytes: in UTF-8 the frame's character
        // and the opening quote take 3 bytes each, so the word starts at 6 and is 3 long.
        const std::string said = std::string(want).substr(3 + 3, 3);
        g().set_chat_memory("yu", said);
        EXPECT_EQ(g().offline_memory_line("yu"), want);
        // The mark moves the turn on, not the reading, so without it the second memory would use
        // the first frame again. With two frames, the third memory returns to the first.
        g().mark_memory_told("yu");
    }
    EXPECT_EQ(g().memory_voice_line("lin", "chat", "好"), "林「好」") << "a lone frame stays";
}

TEST_F(Chat, SheRecallsInHerOwnVoiceWhenSheHasOne) {
    data("memory_lines.json", R"({"yu": {"chat": "她笑着重复{said}", "date": "她说起{choice}"}})");
    s().memory["yu"] = Record{{"say", "好"}, {"day", 1}};
    EXPECT_EQ(g().offline_memory_line("yu"), "她笑着重复「好」");
    // A chat memory with nothing said is passed over even while fresh, which lets the date be
    // recalled in her own template.
    s().memory["yu"]["say"] = "";
    s().date_memory["yu"] = Record{{"choice", "看海"}, {"day", 1}};
    EXPECT_EQ(g().offline_memory_line("yu"), "她说起「看海」");
}

// set_chat_memory() stamps the record with the current day and saves by itself, so the caller need
// not save. It sends no notice because it leaves the affinity alone.
TEST_F(Chat, TheFollowUpsMemoryIsSavedWithoutANotice) {
    s().day = 4;
    g().set_chat_memory("man", "（比了个耶）");
    EXPECT_EQ(g().state().memory["man"], (Record{{"say", "（比了个耶）"}, {"day", 4}}));
    EXPECT_EQ(saved()["memory"]["man"]["say"], "（比了个耶）");
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace dl::test
