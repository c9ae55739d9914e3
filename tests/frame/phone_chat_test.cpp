// The phone's friend list and chat page: topics, reply, follow-up and the
// memory it writes, the end button, refusals and the tutorial's step.
#include "phone_fixture.h"

namespace dl::test {
namespace {

// Presses its way through the phone's friend list and chat pages and checks the page shown against
// the run's state. A test sets up the run first and then opens the phone, since pages are built
// from the state at that moment; with a friend's id it opens straight on her chat. A chat has two
// steps, a topic and then a follow-up, and first_in() takes the first choice of either. Between
// rounds the phone is closed and opened again, which gives a new page.
class PhoneChatTest : public PhoneTest {
  protected:
    // Presses the first button of a named box.
    void first_in(PhoneOverlay& p, const QString& box) {
        QGraphicsWidget* w = named(&p, box);
        // A failed assertion leaves this helper only, not the test that called it, so the name of
        // the box is printed with it.
        ASSERT_TRUE(w) << box.toStdString();
        ASSERT_FALSE(under<Button>(w).empty());
        under<Button>(w).front()->click();
        settle();
    }
};

TEST_F(PhoneChatTest, FriendListShowsNoticesUnreadAndStages) {
    RunState& s = game_->edit();
    // The line expected below says 2 days are left until day 5, so the run stands at day 3.
    s.scheduled_date = Record{{"cid", "yu"}, {"day", 5}};
    s.unread.set("man", 2);
    // One short of the next stage, which the list shows as 1 still to go.
    s.affinity.set("man", 29);
    PhoneOverlay& p = phone();
    Q_EMIT tile("chat")->opened();
    settle();
    EXPECT_EQ(p.view(), "chat");
    EXPECT_TRUE(shows(&p, "柚子 约了你：5 号（还有 2 天）"));
    // Whether the run has an order today is not set here, so the line about it is looked for only
    // when there is one.
    if (game_->has_order_today()) {
        EXPECT_TRUE(shows_part(&p, "发来消息：今天有单子可以做。"));
    }
    EXPECT_TRUE(shows(&p, "2 条新消息"));
    EXPECT_TRUE(shows(&p, "还差 1 到下一阶段"));
    EXPECT_TRUE(shows(&p, "柚子"));
    EXPECT_FALSE(shows(&p, "林砚"));  // not met yet
    // One "聊" per friend met, each opening her chat.
    std::vector<Button*> talks;
    for (Button* b : under<Button>(&p))
        if (b->text() == "聊") talks.push_back(b);
    ASSERT_EQ(talks.size(), 2u);
    talks.back()->click();
    settle();
    EXPECT_EQ(p.view(), "chat_one");
    EXPECT_EQ(p.chat_char(), "man");
    // The fallback of -1 keeps a missing entry from passing as read; the count has to be there and
    // be 0.
    EXPECT_EQ(game_->state().unread.get("man", -1), 0);  // read on opening
}

TEST_F(PhoneChatTest, ATopicAReplyAFollowUpAndTheWayBack) {
    PhoneOverlay& p = phone("yu");
    EXPECT_EQ(p.view(), "chat_one");
    QGraphicsWidget* topics = named(&p, "TutorialTopics");
    ASSERT_TRUE(topics);
    // The box holds the topic buttons and nothing else, each "「…」".
    for (QGraphicsItem* c : topics->childItems()) {
        auto* b = dynamic_cast<Button*>(c);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->text().startsWith("「")) << b->text().toStdString();
    }
    EXPECT_EQ(topics->childItems().size(), 3u);
    EXPECT_TRUE(shows(&p, "今天还能聊 3 次"));

    // Both figures are taken before the topic is pressed, so the checks below measure that one
    // press.
    const int stamina = game_->state().stamina;
    const int before = game_->affinity_of("yu");
    first_in(p, "TutorialTopics");
    EXPECT_EQ(p.view(), "chat_one");
    // The price of 15 goes through action_cost, so the test follows whatever the run makes of it.
    EXPECT_EQ(game_->state().stamina, stamina - game_->action_cost(15));
    EXPECT_GT(game_->affinity_of("yu"), before);
    EXPECT_TRUE(shows(&p, QStringLiteral("接着聊下去……（体力 -%1）").arg(game_->action_cost(15))));
    EXPECT_TRUE(shows(&p, "你怎么接？"));
    EXPECT_TRUE(shows_part(&p, "她的表情："));
    QGraphicsWidget* follow = named(&p, "ChatFollowups");
    ASSERT_TRUE(follow);
    ASSERT_EQ(under<Button>(follow).size(), 3u);
    // Copied out before the press, which moves the page on.
    const QString line = under<Button>(follow).front()->text();  // warm comes first
    const Record warm = get_obj(game_->chat_followups("yu"), "warm");
    EXPECT_EQ(line, "「" + qs(get_str(warm, "say")) + "」");

    // Taken between topic and follow-up, so that the gain on the page is compared with the
    // follow-up's share alone.
    const int mid = game_->affinity_of("yu");
    const int chats = game_->state().chat_count;
    first_in(p, "ChatFollowups");
    const Record& mem = get_obj(game_->state().memory, "yu");
    EXPECT_EQ(get_str(mem, "say"), get_str(warm, "say"));
    EXPECT_EQ(get_int(mem, "day", 0), game_->state().day);
    EXPECT_EQ(game_->state().chat_count, chats);  // a follow-up is no chat
    const int gain = game_->affinity_of("yu") - mid;
    EXPECT_TRUE(
        shows(&p, QStringLiteral("好感 +%1 ｜ 现在 %2").arg(gain).arg(game_->affinity_of("yu"))));
    EXPECT_TRUE(shows(&p, "你说：「" + qs(get_str(warm, "say")) + "」"));
    // This chat was opened from the phone and not from a place, so the way back is the friend
    // list.
    EXPECT_FALSE(button(&p, "回到街上"));
    press(&p, "回到好友列表");
    EXPECT_EQ(p.view(), "chat");
    // Her page again today: the "again" line, no topics.
    router_->close_phone();
    settle();
    // A new overlay: p belonged to the phone just closed and must not be used from here on.
    PhoneOverlay& q = phone("yu");
    EXPECT_FALSE(named(&q, "TutorialTopics"));
    EXPECT_TRUE(shows(&q, qs(get_str(game_->chat_again("yu"), "again"))));
}

TEST_F(PhoneChatTest, TheDailyCapStillAnswersWithAGainOfNothing) {
    RunState& s = game_->edit();
    // The count of 10 holds for the day written beside it, so that day must be today for the cap
    // to apply.
    s.chat_aff_day = s.day;
    s.chat_aff.set("yu", 10);
    PhoneOverlay& p = phone("yu");
    const int before = game_->affinity_of("yu");
    first_in(p, "TutorialTopics");
    first_in(p, "ChatFollowups");
    // Neither the topic nor the follow-up adds anything at the cap, though both still run and the
    // page still answers.
    EXPECT_EQ(game_->affinity_of("yu"), before);
    EXPECT_TRUE(shows(&p, QStringLiteral("好感 +0 ｜ 现在 %1").arg(before)));
    EXPECT_TRUE(shows(&p, "她的表情：" + qs(face_caption(followup_face(*game_, "yu", "warm")))));
}

// The follow-up's line shows the gain really applied: halved from 80, stopped at 100.
TEST_F(PhoneChatTest, TheFollowUpShowsTheDampedGain) {
    struct Case {
        int aff;
        const char* line;
    };
    // yu's warm follow-up asks 6; the topic is held first, so the cap is set aside.
    const Case cases[] = {{80, "好感 +3 ｜ 现在 83"}, {98, "好感 +2 ｜ 现在 100"}};
    for (const Case& c : cases) {
        RunState& s = game_->edit();
        // The first round leaves her chatted with and stamina spent, so these three are put back
        // to let the second round hold its topic.
        s.chat_day.set("yu", -1);
        s.chat_count = 0;
        s.stamina = 100;
        PhoneOverlay& p = phone("yu");
        first_in(p, "TutorialTopics");
        // Set after the topic, whose own gain would otherwise move the starting figure.
        game_->edit().affinity.set("yu", c.aff);
        game_->edit().chat_aff.set("yu", 0);
        first_in(p, "ChatFollowups");
        EXPECT_TRUE(shows(&p, c.line)) << c.aff << ": " << labels(&p).join("|").toStdString();
        router_->close_phone();
        settle();
    }
}

TEST_F(PhoneChatTest, RefusalsReplaceTheTopics) {
    struct Case {
        const char* name;
        int chats, stamina;
        bool chatted;
        // Names the field of her chat_again record that the page must show; being worn out and
        // having chatted already have different lines.
        std::string line_key;
    };
    const Case cases[] = {
        {"three chats held", 3, 100, false, "tired"},
        {"too tired", 0, 10, false, "tired"},
        {"already chatted", 0, 100, true, "again"},
    };
    for (const Case& c : cases) {
        RunState& s = game_->edit();
        s.chat_count = c.chats;
        s.stamina = c.stamina;
        // -1 is no day of the run, so the first two rows are refused for their own reason and not
        // for an earlier chat.
        s.chat_day.set("man", c.chatted ? s.day : -1);
        PhoneOverlay& p = phone("man");
        EXPECT_FALSE(named(&p, "TutorialTopics")) << c.name;
        EXPECT_FALSE(shows(&p, "怎么接话？")) << c.name;
        EXPECT_TRUE(shows(&p, qs(get_str(game_->chat_again("man"), c.line_key)))) << c.name;
        // The friend list's buttons stay enabled.
        p.set_view("chat");
        p._rebuild();
        settle();
        for (Button* b : under<Button>(&p))
            if (b->text() == "聊") {
                // A refusal shows on her page and does not lock the list: her button can still be
                // pressed.
                EXPECT_FALSE(b->is_disabled()) << c.name;
            }
        router_->close_phone();
        settle();
    }
}

TEST_F(PhoneChatTest, FromAPlaceDuringTheTutorialTheChatEndsOnTheStreet) {
    RunState& s = game_->edit();
    s.tutorial_active = true;
    s.guide_done = false;
    s.tutorial_step = 3;
    PhoneOverlay& p = phone("yu");
    p.set_from_location(true);  // as the router does, after the page was built
    first_in(p, "TutorialTopics");
    // After the topic the follow-up is still open, so the way out is not offered yet.
    EXPECT_FALSE(button(&p, "回到街上"));
    first_in(p, "ChatFollowups");
    // The follow-up completes the tutorial's step, from 3 to 4; the topic alone is half of it.
    EXPECT_EQ(game_->state().tutorial_step, 4);
    EXPECT_FALSE(button(&p, "回到好友列表"));
    press(&p, "回到街上");
    EXPECT_FALSE(router_->phone());
}

TEST_F(PhoneChatTest, BackClosesThePhoneWhenOpenedFromAPlace) {
    PhoneOverlay& p = phone("yu");
    p.set_from_location(true);
    // Without the flag from a place, back would have the friend list to return to; with it the
    // phone goes away at once.
    p.back_button()->click();
    settle();
    EXPECT_FALSE(router_->phone());
}

TEST_F(PhoneChatTest, MemosOfYesterdayShowAndOfTodayNot) {
    struct Case {
        const char* name;
        // A 0 here means no memory of that kind is written for the row.
        int chat_day, date_day;
        bool chat_memo, date_memo;
    };
    const int today = 10;
    // With today at 10, a chat from day 9 shows and one from day 4 has faded. A date lasts longer:
    // day 3 still shows, day 2 does not.
    const Case cases[] = {
        {"yesterday's chat", today - 1, 0, true, false},
        {"today's chat", today, 0, false, false},
        {"a chat 6 days old", today - 6, 0, false, false},
        {"a date 7 days old", 0, today - 7, false, true},
        {"a date 8 days old", 0, today - 8, false, false},
    };
    for (const Case& c : cases) {
        RunState& s = game_->edit();
        s.day = today;
        // Both memories are emptied for each row, so a line on the page can come only from what
        // this row writes.
        s.memory = Record::object();
        s.date_memory = Record::object();
        if (c.chat_day) s.memory["man"] = Record{{"say", "记得这句"}, {"day", c.chat_day}};
        if (c.date_day)
            s.date_memory["man"] =
                Record{{"choice", "那家店"}, {"day", c.date_day}, {"place", "河边"}};
        PhoneOverlay& p = phone("man");
        EXPECT_EQ(shows_part(&p, "记得这句"), c.chat_memo) << c.name;
        EXPECT_EQ(shows_part(&p, "那家店"), c.date_memo) << c.name;
        router_->close_phone();
        settle();
    }
}

}  // namespace
}  // namespace dl::test
