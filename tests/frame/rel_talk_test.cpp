// The face-to-face talk: greeting, topics, answer, follow-up, memory and the
// end lines, with the gains the chat rules allow; freed once by its opener.
#include <QSignalSpy>

#include "app/router_test_access.h"
#include "kit_util.h"
#include "rel_fixture.h"
#include "ui/common/cinema_fx.h"
#include "ui/rel/offline_talk_view.h"

namespace dl::test {
namespace {

// Plays the face-to-face talk with real tables and presses, following it from greeting to topic,
// answer, follow-up and end button. Each step is checked on two sides: what the view shows, and
// what the run keeps in chat count, affinity, stamina and memory. A topic counts as a chat and
// uses part of the day's gain; a follow-up draws on what is left of that gain and writes the
// memory. The scripted tests replace yu's tables before opening the view, so their numbers do not
// depend on the shipped texts.
class TalkTest : public RelTest {
  protected:
    // With settled false the view is returned while her line is still being typed, as the skip and
    // cancel tests need.
    OfflineTalkView* open(const char* cid, bool settled = true) {
        auto* v = new OfflineTalkView(ctx());
        v->setup(QString::fromLatin1(cid));
        return show(v, settled);
    }
    int aff(const char* cid) const { return game_->affinity_of(cid); }
    // Gives yu a fixed topic list and follow-ups for the case at hand.
    void script_yu(const Record& topics, const Record& more) {
        // Works on a copy and swaps only the topics, so her greetings remain. The follow-ups are
        // replaced whole, which means an empty record leaves her with none.
        Record chat = game_->chat_for("yu");
        chat["topics"] = topics;
        set_table(&Tables::chats, "yu", chat);
        set_table(&Tables::chat_more, "yu", more);
    }
};

TEST_F(TalkTest, GreetingByAffinityBand) {
    const Record chat = game_->chat_for("yu");
    const Record& rare = get_list(chat, "greeting_80");
    // Two rows below read the second entry or count on there being no third, so another length has
    // to stop the test here.
    ASSERT_EQ(rare.size(), 2u);
    struct Case {
        int aff;
        std::string line;
    };
    // Her rare greeting is said once each text, then her everyday one comes back.
    for (const Case& c : {Case{10, get_str(chat, "greeting")},
                          Case{60, get_str(chat, "greeting_60")}, Case{85, to_text(rare[0])},
                          Case{85, to_text(rare[1])}, Case{85, get_str(chat, "greeting_60")}}) {
        // Only the affinity is reset between rows. Which rare greetings she has used carries over
        // from one view to the next, so the three rows at 85 must stay in this order.
        game_->edit().affinity.set("yu", c.aff);
        OfflineTalkView* v = open("yu");
        EXPECT_EQ(v->line_text().toStdString(), c.line) << c.aff;
        EXPECT_EQ(v->hint_text(), "点击选项接话");
        EXPECT_EQ(captions(v).size(), 4) << "three topics and 离开";
        v->free();
        settle();
    }
}

TEST_F(TalkTest, ATopicThenAFollowUpRemembersTheLineBeforeItsGain) {
    script_yu(Record::parse(R"([{"q": "猫叫什么", "a": "茶叶蛋。", "aff": 5}])"),
              Record::parse(R"({"warm": [{"say": "它很可爱", "reply": "是吧。", "aff": 4,
                                           "after": "（她笑了。）"}],
                                "quiet": [{"say": "（点点头）", "reply": "嗯。"}]})"));
    game_->edit().affinity.set("yu", 20);
    OfflineTalkView* v = open("yu");
    // Captions are read from top to bottom, so 离开 stands above the topic.
    EXPECT_EQ(captions(v), (QStringList{"离开", "「猫叫什么」"}));
    ASSERT_TRUE(press_quoted(v));
    EXPECT_EQ(game_->state().chat_count, 1);
    // 20 plus 5. Half of the day's 10 is now used, so the follow-up's default of 6 is cut to 5 and
    // she ends at 30.
    EXPECT_EQ(aff("yu"), 25);
    EXPECT_EQ(v->line_text(), "「茶叶蛋。」");
    EXPECT_EQ(v->hint_text(), "她说完，等你接话。");
    // A line opening with （ is shown without 「」; the tones come in their order.
    EXPECT_EQ(captions(v), (QStringList{"离开", "「它很可爱」", "（点点头）"}));

    // The memory is saved before the follow-up's gain: a listener on the save
    // sees it already there with the affinity not yet raised.
    ASSERT_TRUE(press(v, "（点点头）"));
    EXPECT_EQ(get_str(game_->state().memory["yu"], "say"), "（点点头）");
    EXPECT_EQ(get_int(game_->state().memory["yu"], "day", 0), 12);
    EXPECT_EQ(aff("yu"), 30) << "a follow-up without aff gives 6, up to the cap of 10";
    EXPECT_EQ(v->hint_text(), "好感 +5 ｜ 现在 30");
    EXPECT_EQ(captions(v), (QStringList{"回到街上"}));
    EXPECT_EQ(game_->state().chat_count, 1) << "a follow-up is not a chat";
}

TEST_F(TalkTest, AFollowUpPastTheDailyCapGainsNothingAndFloatsNothing) {
    // The topic alone uses up the day's 10, taking her from 50 to 60, so nothing is left for the 6
    // that the follow-up asks.
    script_yu(Record::parse(R"([{"q": "q", "a": "a", "aff": 10}])"),
              Record::parse(R"({"joke": [{"say": "逗你的", "reply": "哼。", "aff": 6}]})"));
    game_->edit().affinity.set("yu", 50);
    OfflineTalkView* v = open("yu");
    ASSERT_TRUE(press_quoted(v));
    EXPECT_EQ(aff("yu"), 60);
    ASSERT_TRUE(press_quoted(v));
    // The hint still reports the gain as zero; only the floating text is left out.
    EXPECT_EQ(v->hint_text(), "好感 +0 ｜ 现在 60");
    EXPECT_FALSE(shown(v).contains("+0 好感"));
    // Her face follows the affinity asked and the tone, not the gain.
    EXPECT_TRUE(v->current_face() == "smug" || v->current_face() == "happy" ||
                v->current_face() == "smile")
        << v->current_face().toStdString();
}

TEST_F(TalkTest, AtEightyFiveATopicGainIsHalvedAndHerFaceDrops) {
    script_yu(Record::parse(R"([{"q": "q", "a": "a", "aff": 6}])"), Record::object());
    game_->edit().affinity.set("yu", 85);
    OfflineTalkView* v = open("yu");
    ASSERT_TRUE(press_quoted(v));
    // 6 is halved to 3. Her face goes by the halved figure: 3 lies in the band below 5, which
    // prefers awkward, where 6 would have preferred a smile.
    EXPECT_EQ(aff("yu"), 88);
    EXPECT_TRUE(v->current_face() == "awkward" || v->current_face() == "concern" ||
                v->current_face() == "calm")
        << v->current_face().toStdString();
}

TEST_F(TalkTest, TiredAndNoTopicLinesEndTheTalk) {
    struct Case {
        int chats, stamina;
        bool topics;
        const char* button;
    };
    // Taken from the game rather than written as a number, so the second row is one point short
    // whatever the action costs in this run.
    const int cost = game_->action_cost(15);
    for (const Case& c :
         {Case{3, 100, true, "听她的，先回去"}, Case{0, cost - 1, true, "听她的，先回去"},
          Case{0, 100, false, "那明天见"}}) {
        game_->edit().chat_count = c.chats;
        game_->edit().stamina = c.stamina;
        Record chat = game_->chat_for("man");
        // The change stays in the tables after this row, so the row without topics has to come
        // last.
        if (!c.topics) chat["topics"] = Record::array();
        set_table(&Tables::chats, "man", chat);
        OfflineTalkView* v = open("man");
        EXPECT_EQ(captions(v), (QStringList{c.button})) << c.button;
        // These end lines offer a single way out, so the usual leave button must not stand beside
        // it.
        EXPECT_FALSE(button(v, "离开"));
        QSignalSpy closed(v, &View::closed);
        ASSERT_TRUE(press(v, c.button));
        EXPECT_EQ(closed.size(), 1);
        EXPECT_EQ(game_->state().stamina, c.stamina) << "nothing is spent";
        v->free();
        settle();
    }
    const std::string tired = get_str(game_->chat_again("man"), "tired");
    // The last row left her without topics, so getting the tired line here also shows that the
    // chat limit is checked before the topics are.
    game_->edit().chat_count = 3;
    EXPECT_EQ(open("man")->line_text().toStdString(), tired);
}

TEST_F(TalkTest, TheThirdChatOfTheDayIsOfferedAndTheFourthIsTired) {
    // Two chats done leaves exactly one. The count belongs to the day and not to a character, so
    // talking to lin makes zhi tired.
    game_->edit().chat_count = 2;
    OfflineTalkView* v = open("lin");
    ASSERT_TRUE(press_quoted(v));
    EXPECT_EQ(game_->state().chat_count, 3);
    v->free();
    settle();
    EXPECT_EQ(captions(open("zhi")), (QStringList{"听她的，先回去"}));
}

TEST_F(TalkTest, ARefusedChatShowsNothingNew) {
    OfflineTalkView* v = open("yu");
    const QStringList before = captions(v);
    const QString line = v->line_text();
    // The day's chats run out while the topics are still on screen.
    game_->edit().chat_count = 3;
    // The press itself succeeds because the button is still there. The refusal comes after it, and
    // must leave the line and the topics as they were.
    ASSERT_TRUE(press_quoted(v));
    EXPECT_EQ(captions(v), before);
    EXPECT_EQ(v->line_text(), line);
    EXPECT_FALSE(shown(v).contains("好感"));
}

TEST_F(TalkTest, CancelDuringHerAnswerKeepsTheChatAndWritesNoMemory) {
    OfflineTalkView* v = open("yu", false);
    QSignalSpy closed(v, &View::closed);
    // Clicks directly because press_quoted() settles afterwards, which would finish the answer
    // before the cancel could interrupt it.
    for (Button* b : buttons(v))
        if (b->text().startsWith("「")) {
            b->click();
            break;
        }
    EXPECT_TRUE(v->typing());
    press_key(Qt::Key_Escape);
    press_key(Qt::Key_Escape);
    EXPECT_EQ(closed.size(), 1);
    // The chat is counted when the topic is picked, so leaving halfway does not give it back.
    // Memory comes from a follow-up, and none was chosen.
    EXPECT_EQ(game_->state().chat_count, 1);
    EXPECT_FALSE(game_->state().memory.contains("yu"));
}

TEST_F(TalkTest, AClickFinishesTheLineAndSetsItsHint) {
    OfflineTalkView* v = open("yu", false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(v->typing());
    EXPECT_EQ(v->hint_text(), "点击跳过");
    // Skipping has to put up the same hint as typing to the end does; otherwise 点击跳过 would stay
    // beside options that are ready.
    kit_test::click(*window_->game_scene(), QPointF(700, 120));
    EXPECT_FALSE(v->typing());
    EXPECT_EQ(v->hint_text(), "点击选项接话");
}

TEST_F(TalkTest, TheFlutterLineShowsOnceSheReachesSixty) {
    script_yu(Record::parse(R"([{"q": "q", "a": "a", "aff": 1}])"),
              Record::parse(R"({"warm": [{"say": "s", "reply": "r", "aff": 1}]})"));
    game_->edit().affinity.set("yu", 58);
    OfflineTalkView* v = open("yu");
    ASSERT_TRUE(press_quoted(v));
    // One short of the threshold. The follow-up's 1 brings her to exactly 60, which is enough for
    // the line to appear.
    EXPECT_EQ(aff("yu"), 59);
    ASSERT_TRUE(press_quoted(v));
    EXPECT_EQ(aff("yu"), 60);
    const Record& flutter = get_list(get_obj(game_->tables().romance, "yu"), "flutter");
    ASSERT_FALSE(flutter.empty());
    EXPECT_TRUE(shown(v).contains(qs("（" + to_text(flutter[0]) + "）")));
}

TEST_F(TalkTest, WithoutFollowUpsOnlyKeepingItEnds) {
    script_yu(Record::parse(R"([{"q": "q", "a": "a"}])"), Record::object());
    OfflineTalkView* v = open("yu");
    ASSERT_TRUE(press_quoted(v));
    // With no follow-up to choose, the talk offers only its end button, and since the player said
    // nothing back there is nothing to remember.
    EXPECT_EQ(captions(v), (QStringList{"收 好"}));
    ASSERT_TRUE(press(v, "收 好"));
    EXPECT_TRUE(v->has_closed());
    EXPECT_FALSE(game_->state().memory.contains("yu"));
}

TEST_F(TalkTest, TheRememberedPosterShowsTheMarkThatWasMade) {
    // Her first order with a logo text: the card reads that text, as the workbench drew it.
    std::string title, mark;
    // Takes the first order that has both this client and a logo text; the assertion after the
    // loop stops the test if there is none.
    for (const Record& o : game_->tables().orders)
        if (get_str(o, "client") == "lu" && !get_str(o, "logo_text").empty()) {
            title = get_str(o, "title");
            mark = get_str(o, "logo_text");
            break;
        }
    ASSERT_FALSE(mark.empty());
    struct Case {
        const char* name;
        std::string order_title, want;
    };
    const std::string name = get_str(game_->character("lu"), "name");
    for (const Case& c : {Case{"her order of that title", title, mark},
                          Case{"a title no order has: her name", "没有这一单", name},
                          Case{"no design yet: her name", "", name}}) {
        // Cleared for each row so that the last one has no entry for her at all, rather than one
        // with an empty title.
        game_->edit().last_style = Record::object();
        if (!c.order_title.empty())
            game_->edit().last_style["lu"] = Record{{"order_title", c.order_title}, {"stars", 2}};
        EXPECT_EQ(poster_logo_text(*game_, "lu").toStdString(), c.want) << c.name;
    }
}

TEST_F(TalkTest, TheRouterFreesTheTalkOnceAndThePlaceStays) {
    start_router();
    router_->show_location("tea");
    settle();
    RouterTestAccess::open_chat(*router_, "yu");
    settle();
    QPointer<View> talk = overlay("offline_talk_view");
    ASSERT_TRUE(talk);
    QSignalSpy closed(talk.data(), &View::closed);
    // Within one frame the key, a press on its end button and the router's
    // own free all ask it to go: it reports once and is freed once, later.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sending the event directly has the key handled before the call returns, with no frame
    // passing before the two requests that follow.
    QCoreApplication::sendEvent(window_.get(), &esc);
    static_cast<OfflineTalkView*>(talk.data())->end_talk();
    talk->free();
    EXPECT_TRUE(talk) << "freed later, not at once";
    settle();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(talk);
    // Closing the talk uncovers the place it was opened from.
    EXPECT_EQ(screen(), "location_screen");
}

}  // namespace
}  // namespace dl::test
