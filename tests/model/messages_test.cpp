/*
 * Tests the single waiting message and the replies offered for it. A message enters the slot
 * through queue_msg, queue_bond_message, queue_contest_checkin, set_pending_msg or finish_order.
 * msg_options then finds replies by sender and text, and resolve_msg or clear_pending_msg empties
 * the slot. The bond and check-in calls refuse while a message waits, whereas queue_msg replaces
 * it, so tests that queue several clear the slot in between. The fixtures build on RelationsTest
 * and use its tables, state, saved file and list of notices.
 */
#include <functional>

#include "fixture.h"
#include "quiet_run.h"

namespace dl::test {
namespace {

using Messages = RelationsTest;

TEST_F(Messages, HerEverydayMessageFillsTheSlotWithoutASave) {
    data("lines.json", R"({"yu": {"msgs": ["晚安", "今天的海报我很喜欢"]}, "man": {"msgs": []}})");
    // Either of yu's two lines is accepted, since the pick is not fixed here. Queueing raises no
    // notice and writes no save, unlike the bond and check-in calls, which do both.
    g().queue_msg("yu");
    const std::string text = get_str(g().state().pending_msg, "text");
    EXPECT_TRUE(text == "晚安" || text == "今天的海报我很喜欢") << text;
    EXPECT_EQ(get_str(g().state().pending_msg, "cid"), "yu");
    EXPECT_EQ(g().state().unread.get("yu", 0), 1);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(saved().is_null());

    // A later delivery replaces the waiting message; an empty list has the default line.
    g().queue_msg("man");
    EXPECT_EQ(g().state().pending_msg, (Record{{"cid", "man"}, {"text", "今天辛苦了，早点睡。"}}));
    // yu's unread mark outlives her replaced message, so man's makes two.
    EXPECT_EQ(g().unread_count(), 2);

    // Both ids are ignored: the waiting message and the count stay as they were.
    for (const char* id : {"anon", ""}) g().queue_msg(id);
    EXPECT_EQ(get_str(g().state().pending_msg, "cid"), "man");
    EXPECT_EQ(g().unread_count(), 2);
}

// 海报 reads as work on its own, yet together with 好累 the type is low, so the low words are tried
// before the work words. 单 counts in 这单 but not inside 菜单 or 简单, and a 简单 earlier in the text does
// not hide a later 这单.
TEST_F(Messages, TheFirstListWithAWordInTheTextDecidesTheType) {
    struct Case {
        const char *text, *type;
    } cases[] = {{"改海报改到好累", "low"},       {"这单你接吗", "work"},
                 {"突然想起你", "miss"},          {"今天天气好", "daily"},
                 {"有点在意那张图", "miss"},      {"我不想输了比赛", "low"},
                 {"菜单上的字太简单了", "daily"}, {"简单说，这单接不接", "work"},
                 {"撑伞去看海", "daily"},         {"", "daily"}};
    for (const Case& c : cases) EXPECT_EQ(g().msg_type(c.text), c.type) << c.text;
}

// Fills four sources of replies, each with its own wording, so the text that first() returns tells
// which source answered. The empty lists show that a source without replies hands on to the next
// one.
class ReplyOptions : public RelationsTest {
  protected:
    void SetUp() override {
        RelationsTest::SetUp();
        data("msg_reply_rules.json", R"([
          {"keys": ["下雨"], "options": []},
          {"keys": ["伞", "雨"], "options": [{"t": "带伞", "aff": 2, "bonus": 1}]}
        ])");
        data("msg_types.json", R"({"work": [], "low": [{"t": "抱抱", "aff": 3, "bonus": 0}],
                                    "daily": [{"t": "嗯嗯", "aff": 1, "bonus": 0}]})");
        data("msg_replies.json", R"({"yu": [{"t": "小雨的回复", "aff": 2, "bonus": 0}]})");
        data("dates_after_options.json",
             R"({"yu": [{"t": "昨天很开心", "aff": 4, "bonus": 0}], "man": []})");
    }
    // An empty string stands for no reply at all.
    std::string first(const std::string& cid, const std::string& text) {
        Record opts = g().msg_options(cid, text);
        return opts.empty() ? "" : get_str(opts[0], "t");
    }
};

// The keyword rules come first. After them the type decides: for daily the character's own replies
// go before the type's list, for low the list goes before her own, and an empty work list passes
// on to her own. man ends with nothing for work, having no entry in msg_replies either.
TEST_F(ReplyOptions, TheFirstSourceWithRepliesWins) {
    struct Case {
        const char *what, *cid, *text, *first;
    } cases[] = {
        {"a matching rule without options is passed over", "man", "外面下雨了", "带伞"},
        {"any key of a rule matches", "man", "记得带伞", "带伞"},
        {"daily: her own replies before the type's", "yu", "今天天气好", "小雨的回复"},
        {"daily without her own: the type's list", "man", "今天天气好", "嗯嗯"},
        {"work with an empty type list: her own replies", "yu", "海报改好了", "小雨的回复"},
        {"low: the type's list before her own", "yu", "好累", "抱抱"},
        {"nothing anywhere", "man", "海报改好了", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(first(c.cid, c.text), c.first) << c.what;
}

TEST_F(ReplyOptions, TheDayAfterADateHerMessagesGetTheAfterDateReplies) {
    s().day = 5;
    // Day 4 is before today, 5, so yu's after-date list goes ahead of the keyword rule that 雨
    // would match.
    s().after_date_msg = Record{{"cid", "yu"}, {"day", 4}};
    EXPECT_EQ(first("yu", "外面下雨了"), "昨天很开心");
    EXPECT_EQ(first("lin", "外面下雨了"), "带伞") << "only for the one dated";
    s().after_date_msg = Record{{"cid", "yu"}, {"day", 5}};
    EXPECT_EQ(first("yu", "外面下雨了"), "带伞") << "not on the day of the date itself";
    s().after_date_msg = Record{{"cid", "man"}, {"day", 4}};
    EXPECT_EQ(first("man", "外面下雨了"), "带伞") << "an empty after-date list falls through";
    // -1 is six days back and still answers, so the marker has to be earlier than today, not
    // exactly yesterday.
    s().after_date_msg = Record{{"cid", "yu"}};
    EXPECT_EQ(first("yu", "外面下雨了"), "昨天很开心") << "a missing day counts as -1";
    // A bare comparison of the sender with the marker's missing cid could take two empty names for
    // a match.
    s().after_date_msg = Record::object();
    EXPECT_EQ(first("", "外面下雨了"), "带伞") << "an empty marker names nobody";
}

// The waiting message says which replies fit it; the keywords answer only for
// a message that says none, or names a kind without replies.
TEST_F(ReplyOptions, AMessageCarriesTheKindOfRepliesThatFitIt) {
    // By keywords alone the four texts below would get 带伞, 带伞, 不客气 and 带伞, so the first three
    // results can come only from the kind.
    data("msg_reply_rules.json", R"([
      {"keys": ["谢谢"], "kind": "thanks", "options": [{"t": "不客气", "aff": 2, "bonus": 0}]},
      {"keys": ["伞", "雨"], "options": [{"t": "带伞", "aff": 2, "bonus": 1}]}
    ])");
    // Here the kind is set by source, while a bond entry can carry its own under replies. A kind
    // may name a rule's kind, as thanks does, or a message type, as low and daily do. Nothing is
    // listed under "no".
    data("msg_kinds.json", R"({"checkin": "thanks", "bond_30": "low"})");
    data("bonds.json", R"({"man": {"30": "下雨了，好累", "60": {"text": "雨停了，谢谢你",
                                     "replies": "daily"}, "80": {"text": "下雨", "replies": "no"}}})");
    data("contest_checkins.json", R"({"21": {"man": "下雨了，稿子改好了吗"}})");
    meet({"man"});
    // 90 is above all three thresholds, so three bond calls in a row send 30, 60 and 80. The cases
    // below depend on that order.
    s().affinity.set("man", 90);
    s().day = 21;
    struct Case {
        const char* what;
        std::function<bool()> queue;
        const char* first;
    } cases[] = {
        {"a check-in: its source's kind", [&] { return g().queue_contest_checkin(); }, "不客气"},
        {"a bond: its source's kind", [&] { return g().queue_bond_message(); }, "抱抱"},
        {"a bond with its own kind", [&] { return g().queue_bond_message(); }, "嗯嗯"},
        {"a kind without replies: the keywords", [&] { return g().queue_bond_message(); }, "带伞"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.queue()) << c.what;
        // The replies are asked for while the message still waits, as its kind counts only then.
        // Clearing comes after, because the next queue call refuses a full slot.
        EXPECT_EQ(first("man", get_str(s().pending_msg, "text")), c.first) << c.what;
        g().clear_pending_msg();
    }
    EXPECT_EQ(first("man", "下雨了，好累"), "带伞") << "not the waiting message: the keywords";
}

// The shipped messages and the replies they get.
TEST(ShippedReplies, EachMessageGetsRepliesThatFitIt) {
    World w;
    // The World's own data has to go first: copy without an overwrite option fails on a file that
    // already exists.
    std::filesystem::remove_all(w.dir.file("res/data"));
    std::filesystem::copy(DEADLINE_DATA_DIR, w.dir.file("res/data"),
                          std::filesystem::copy_options::recursive);
    quiet(w.g(), 23);
    w.meet({"su", "zhi", "boss"});
    // Sender and text come from the slot itself, so the lookup is for the waiting message and its
    // kind applies.
    auto first = [&] {
        const Record& m = w.s().pending_msg;
        const Record opts = w.g().msg_options(get_str(m, "cid"), get_str(m, "text"));
        return opts.empty() ? std::string() : get_str(opts[0], "t");
    };
    // 苏婉's check-in asks how the player is, not for a work answer.
    w.s().affinity.set("su", 90);
    // A day already marked as seen sends no check-in, so the mark for 23 is removed first. The
    // same is done for zhi_30 in bond_seen below.
    w.s().contest_checkin_seen.erase("23");
    ASSERT_TRUE(w.g().queue_contest_checkin());
    EXPECT_EQ(get_str(w.s().pending_msg, "text"),
              "你的稿子，想必很好。不必给我看，我只想知道你还好吗。");
    EXPECT_EQ(first(), "我们都会赶上的");
    w.g().clear_pending_msg();

    // 知芷's bond 30 tells of a tired pupil: her everyday replies, not 「别硬撑」.
    w.s().bond_seen.erase("zhi_30");
    // su drops from 90 to 10, since a bond of her own could otherwise take the slot first. 35 puts
    // zhi past 30.
    w.s().affinity.set("su", 10);
    w.s().affinity.set("zhi", 35);
    ASSERT_TRUE(w.g().queue_bond_message());
    EXPECT_EQ(get_str(w.s().pending_msg, "cid"), "zhi");
    EXPECT_EQ(first(), "早点睡，明天还要早起");
    w.g().clear_pending_msg();

    // 顾岚's thanks for a 3★ delivery.
    Record r{{"stars", 3}, {"pay", 100}};
    // The slot was cleared just before, so the message found in it afterwards comes from
    // finish_order.
    w.g().finish_order(w.g().order_by_id("boss_1"), r);
    EXPECT_EQ(get_str(w.s().pending_msg, "cid"), "boss");
    EXPECT_EQ(first(), "不客气，应该的");
}

// msg_options picks the sender's line out of follow_by into follow and leaves the table itself out
// of the option. rin gets 「晚安。」, while man is not in the table and gets an empty string. Neither
// has an entry in msg_replies, so the shared daily list answers for both.
TEST_F(ReplyOptions, ASharedReplyFollowsUpInTheSendersVoice) {
    data("msg_types.json", R"({"daily": [{"t": "晚安", "aff": 1, "bonus": 0,
        "follow_by": {"yu": "「晚安呀。」", "rin": "「晚安。」"}}]})");
    struct Case {
        const char *cid, *follow;
    } cases[] = {{"man", ""}, {"rin", "「晚安。」"}};
    for (const Case& c : cases) {
        const Record opts = g().msg_options(c.cid, "今天天气好");
        ASSERT_EQ(opts.size(), 1u) << c.cid;
        EXPECT_EQ(get_str(opts[0], "follow"), c.follow) << c.cid;
        EXPECT_FALSE(opts[0].contains("follow_by")) << c.cid;
    }
}

TEST_F(ReplyOptions, AKeyInsideALongerWordIsNoMatch) {
    data("msg_reply_rules.json",
         R"([{"keys": ["单"], "options": [{"t": "接单", "aff": 1, "bonus": 0}]}])");
    // 单 is only part of 菜单 here, so the rule fails and the text falls through to the daily list.
    // In the next line a search that gave up after this first hit would miss 这单.
    EXPECT_EQ(first("man", "菜单写好了"), "嗯嗯");
    EXPECT_EQ(first("man", "菜单写好了，这单你接吗"), "接单") << "a later stand-alone use counts";
}

TEST_F(ReplyOptions, TheOptionsAreACopy) {
    Record opts = g().msg_options("man", "下雨");
    // If opts were a view of the loaded table, this write would change the reply for later
    // messages too.
    opts[0]["t"] = "changed";
    EXPECT_EQ(first("man", "下雨"), "带伞");
}

// One threshold a visit, lowest first, so a jump from 20 to 85 still reads 30, 60, 80.
TEST_F(Messages, BondMessagesComeLowestFirstOncePerThreshold) {
    data("bonds.json", R"({"yu": {"30": "三十", "60": "六十", "80": "八十"},
                            "man": {"30": "满三十", "60": "满六十", "80": ""}})");
    meet({"yu", "man"});
    s().affinity.set("yu", 85);
    s().affinity.set("man", 65);
    std::vector<std::string> sent;
    // Five messages are due, so the sixth turn meets the refusal, which must raise no notice. All
    // three of yu's come before man's two: the choice goes character by character, not threshold
    // by threshold.
    for (int i = 0; i < 6; ++i) {
        // Drops whatever clear_pending_msg raised on the turn before, so the list shows this call
        // alone.
        notices.clear();
        bool queued = g().queue_bond_message();
        if (!queued) {
            EXPECT_TRUE(notices.empty());
            break;
        }
        EXPECT_EQ(notices, (std::vector<std::string>{"state_changed"}));
        sent.push_back(get_str(g().state().pending_msg, "text"));
        g().clear_pending_msg();
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"三十", "六十", "八十", "满三十", "满六十"}));
    // Clearing the slot does not mark a message as read, so each one sent leaves its count behind.
    EXPECT_EQ(g().state().unread.get("yu", 0), 3);
    EXPECT_EQ(g().state().unread.get("man", 0), 2);
    EXPECT_EQ(saved()["bond_seen"], (Record{{"yu_30", true},
                                            {"yu_60", true},
                                            {"yu_80", true},
                                            {"man_30", true},
                                            {"man_60", true}}));
}

// A bond text naming a delivery waits for that order; once a higher one has
// been sent it never comes, so they still read upward.
TEST_F(Messages, ABondTextNamingADeliveryWaitsForIt) {
    data("bonds.json", R"({"bai": {"30": {"text": "谢谢你上次帮我改通知。", "needs": "bai_1"},
                                    "60": "我在手账上画了一个你。", "80": ""}})");
    meet({"bai"});
    // 40 reaches only the threshold of 30, so the bond for 60 cannot step in while this one waits.
    s().affinity.set("bai", 40);
    EXPECT_FALSE(g().queue_bond_message()) << "her notice is not done";
    EXPECT_FALSE(s().bond_seen.has("bai_30"));
    s().done_orders.set("bai_2", true);
    s().stars_best.set("bai_2", 3);
    EXPECT_FALSE(g().queue_bond_message()) << "another order of hers is not the one named";
    s().done_orders.set("bai_1", true);
    s().stars_best.set("bai_1", 1);
    EXPECT_FALSE(g().queue_bond_message()) << "a rejected notice is not thanked for";
    // The order was already marked done with one star. The second star is what releases the
    // message.
    s().stars_best.set("bai_1", 2);
    ASSERT_TRUE(g().queue_bond_message());
    EXPECT_EQ(get_str(s().pending_msg, "text"), "谢谢你上次帮我改通知。");

    // Passed over: 60 comes, and 30 is gone when its order is done later.
    World w(with_nine({{"bonds.json", R"({"bai": {"30": {"text": "改通知", "needs": "bai_1"},
                                                  "60": "手账"}})"}}));
    w.meet({"bai"});
    w.s().affinity.set("bai", 65);
    ASSERT_TRUE(w.g().queue_bond_message());
    EXPECT_EQ(get_str(w.s().pending_msg, "text"), "手账");
    w.g().clear_pending_msg();
    w.s().done_orders.set("bai_1", true);
    EXPECT_FALSE(w.g().queue_bond_message());
}

TEST_F(Messages, BondMessagesWaitForAnEmptySlotAndAMetCharacter) {
    data("bonds.json", R"({"yu": {"30": "三十"}, "lin": {"30": "林三十"}})");
    s().affinity.set("yu", 40);
    s().affinity.set("lin", 40);
    meet({"lin"});
    // A refusal must not use up the threshold: bond_seen stays empty, and lin's message goes out
    // once the slot is free.
    g().set_pending_msg("man", "在吗");
    EXPECT_FALSE(g().queue_bond_message());
    EXPECT_TRUE(g().state().bond_seen.empty());

    g().clear_pending_msg();
    EXPECT_TRUE(g().queue_bond_message());
    EXPECT_EQ(g().state().pending_msg, (Record{{"cid", "lin"}, {"text", "林三十"}}))
        << "yu is first in the table but not met";
    s().affinity.set("lin", 29);
    g().clear_pending_msg();
    EXPECT_FALSE(g().queue_bond_message());
}

// Sets day 21, which has lines for yu and man but none for lin. Day 23 has no entry at all. The
// tests below rest on these gaps.
class Checkins : public RelationsTest {
  protected:
    void SetUp() override {
        RelationsTest::SetUp();
        data("contest_checkins.json",
             R"({"21": {"yu": "小雨来打气", "man": "小满来打气"}, "22": {"yu": "又是小雨"}})");
        s().day = 21;
    }
};

TEST_F(Checkins, TheBestScoringMetCharacterSendsTheDaysCheckInOnce) {
    meet({"yu", "man"});
    s().affinity.set("yu", 40);
    s().affinity.set("man", 40);
    // Affinity is level at 40, so this single gift decides for man: gifts count toward the score.
    s().gift_count.set("man", 1);
    s().affinity.set("lin", 90);  // not met
    EXPECT_TRUE(g().queue_contest_checkin());
    EXPECT_EQ(g().state().pending_msg, (Record{{"cid", "man"}, {"text", "小满来打气"}}));
    EXPECT_EQ(g().state().unread.get("man", 0), 1);
    EXPECT_EQ(notices, (std::vector<std::string>{"state_changed"}));
    EXPECT_EQ(saved()["contest_checkin_seen"], (Record{{"21", true}}));

    g().clear_pending_msg();
    EXPECT_FALSE(g().queue_contest_checkin()) << "the day is used";
}

TEST_F(Checkins, TiesGoToTheEarlierCharacter) {
    meet({"yu", "man"});
    s().affinity.set("yu", 40);
    s().affinity.set("man", 40);
    // Both score the same, so a later character has to score strictly more to take the place of an
    // earlier one.
    EXPECT_TRUE(g().queue_contest_checkin());
    EXPECT_EQ(get_str(g().state().pending_msg, "cid"), "yu");
}

TEST_F(Checkins, RefusalsLeaveTheDayOpen) {
    EXPECT_FALSE(g().queue_contest_checkin()) << "nobody met";

    meet({"yu", "lin"});
    s().affinity.set("lin", 50);
    EXPECT_FALSE(g().queue_contest_checkin()) << "the best has no line; yu is not tried";
    EXPECT_TRUE(g().state().pending_msg.empty());

    g().set_pending_msg("su", "在吗");
    // yu now leads lin by 60 to 50 and has a line for the day, so the waiting message is the only
    // reason left to refuse.
    s().affinity.set("yu", 60);
    EXPECT_FALSE(g().queue_contest_checkin()) << "a message waits";

    g().clear_pending_msg();
    s().day = 23;
    EXPECT_FALSE(g().queue_contest_checkin()) << "no check-in that day";
    // None of the refusals marked the day as used, so 21 can still send its check-in.
    s().day = 21;
    EXPECT_TRUE(g().queue_contest_checkin()) << "later the same day it goes out";
    EXPECT_EQ(get_str(g().state().pending_msg, "text"), "小雨来打气");
}

// A message that can come on several days takes the count from the game,
// whichever way it reaches the slot.
TEST_F(Messages, TheDaysLeftAreFilledInWhereAMessageIsQueued) {
    // The count is 30 minus the day: 29 on day 1, 18 on day 12, 3 on day 27 and 0 on day 30. Both
    // marks in this text have to be replaced, not just the first.
    data("lines.json", R"({"yu": {"msgs": ["还有 {left} 天，{left} 天。"]}})");
    data("contest_checkins.json", R"({"27": {"yu": "只剩{left}天了。"}})");
    data("bonds.json", R"({"yu": {"30": "离截稿还有 {left} 天。"}})");
    meet({"yu"});
    struct Case {
        int day;
        const char* how;
        const char* text;
    };
    for (const Case& c :
         {Case{1, "msg", "还有 29 天，29 天。"}, Case{30, "msg", "还有 0 天，0 天。"},
          Case{27, "checkin", "只剩3天了。"}, Case{12, "bond", "离截稿还有 18 天。"}}) {
        g().clear_pending_msg();
        s().day = c.day;
        s().affinity.set("yu", 35);
        const std::string how = c.how;
        if (how == "msg") g().queue_msg("yu");
        if (how == "checkin") {
            EXPECT_TRUE(g().queue_contest_checkin());
        }
        if (how == "bond") {
            EXPECT_TRUE(g().queue_bond_message());
        }
        EXPECT_EQ(get_str(g().state().pending_msg, "text"), c.text) << c.how << " on day " << c.day;
    }
}

TEST_F(Messages, AReplyGivesItsAffinityToTheSenderAndEmptiesTheSlot) {
    s().affinity.set("su", 10);
    g().set_pending_msg("su", "在吗");
    // The first number goes to the sender's affinity, 10 - 2 = 8, and the second to grab_bonus.
    g().resolve_msg(-2, 5);
    EXPECT_EQ(g().affinity_of("su"), 8);
    EXPECT_EQ(g().state().grab_bonus, 5);
    EXPECT_TRUE(g().state().pending_msg.empty());
    // The list was not cleared after set_pending_msg, so the two notices cover both calls.
    EXPECT_EQ(notices, (std::vector<std::string>{"state_changed", "state_changed"}));

    notices.clear();
    // With an empty slot there is no sender, so the call changes nothing: the bonus is not added
    // either, and no notice goes out.
    g().resolve_msg(3, 1);
    EXPECT_EQ(g().affinity_of("su"), 8);
    EXPECT_EQ(g().state().grab_bonus, 5);
    EXPECT_TRUE(notices.empty());
}

TEST_F(Messages, UnreadCountsAddUpAndAReadMarkSavesQuietly) {
    s().unread.set("yu", 2);
    s().unread.set("lin", 3);
    EXPECT_EQ(g().unread_count(), 5);
    g().mark_read("lin");
    EXPECT_EQ(g().unread_count(), 2);
    // A sender whose messages are read keeps an entry of 0; the key is not removed.
    EXPECT_EQ(saved()["unread"], (Record{{"yu", 2}, {"lin", 0}}));
    EXPECT_TRUE(notices.empty());
}

TEST_F(Messages, TheSlotIsNeitherSavedNorKeptOverARestart) {
    g().set_pending_msg("yu", "晚安");
    EXPECT_EQ(g().state().pending_msg, (Record{{"cid", "yu"}, {"text", "晚安"}}));
    g().save_game();
    // The slot is left out of the save, so a message still waiting at a restart is gone.
    EXPECT_FALSE(saved().contains("pending_msg"));
    EXPECT_TRUE(reloaded()->state().pending_msg.empty());
    g().clear_pending_msg();
    EXPECT_TRUE(g().state().pending_msg.empty());
}

}  // namespace
}  // namespace dl::test
