// The two cards the room lays over itself: a phone message with its replies
// and an invitation to a date.
#include <QDir>
#include <QTemporaryDir>

#include "kit_util.h"
#include "phone_fixture.h"
#include "screens/room_screen.h"
#include "ui/rel/invite_view.h"
#include "ui/phone/msg_overlay.h"

namespace dl::test {
namespace {

// Lays message and invitation cards over the room and checks what they show, what an answer
// changes in the run and that a second answer changes nothing. The fixture's helpers build a card,
// and add() clears the other cards, opens it and settles, so a test starts with one card laid out.
// A message is also queued in the game, because the reply is credited from there and not from what
// the card shows; an invitation gets its script directly. One test runs a card without the room,
// on a game with no tables.
class CardTest : public PhoneTest {
  protected:
    template <class V>
    V* add(V* v) {
        // Alone over the room: whatever the room opened on its own goes first.
        router_->cards().close_all();
        // Settled once here, so that the closed cards are done with before the new one opens.
        settle();
        router_->cards().open(v);
        settle();
        return v;
    }
    // Queues the message and then shows it, with one sender for both. A test that wants the two to
    // differ has to build its card by hand.
    MsgOverlay* message(const QString& cid, const QString& text) {
        game_->set_pending_msg(cid.toStdString(), text.toStdString());
        auto* m = new MsgOverlay(ctx());
        m->setup(cid, text);
        return add(m);
    }
    InviteView* invite(const QString& cid, int day, const Record& script) {
        auto* v = new InviteView(ctx());
        v->setup(cid, day, script);
        return add(v);
    }
};

TEST_F(CardTest, TheMessageFitsItsAreaOrCuesTheRest) {
    struct Case {
        int chars;
        bool fits;
    };
    // A line, a few lines (which once got one line's height), and a letter.
    const Case cases[] = {{12, true}, {70, true}, {600, false}};
    for (const bool phone : {false, true}) {
        game_->edit().force_mobile_style = phone;
        for (const Case& c : cases) {
            // One character repeated, so the length of the message alone sets how many lines it
            // takes.
            MsgOverlay* m = message("yu", QString(c.chars, QChar(0x597D)));
            const std::vector<ScrollArea*> areas = under<ScrollArea>(m);
            ASSERT_EQ(areas.size(), 1u);
            ScrollArea* a = areas[0];
            // Half a unit of range still counts as fitting, so rounding in the layout does not
            // fail a card that shows its whole message.
            EXPECT_EQ(a->max_scroll() <= 0.5, c.fits) << phone << " " << c.chars;
            EXPECT_EQ(a->scroll_cue(), !c.fits) << phone << " " << c.chars;
            router_->cards().close_all();
            settle();
        }
    }
}

TEST_F(CardTest, AReplyCountsOnceAndSheAnswers) {
    MsgOverlay* m = message("yu", "今天的海报贴出去了");
    QGraphicsWidget* box = named(m, "TutorialMsgChoices");
    ASSERT_TRUE(box);
    const std::vector<Button*> replies = under<Button>(box);
    ASSERT_GE(replies.size(), 2u);
    EXPECT_EQ(captioned(m).size(), replies.size());  // the box holds every captioned button
    // Read before the first press, with the same sender and text as the card, so that opts[0] is
    // the reply behind replies[0].
    const Record opts = msg_replies(*game_, "yu", "今天的海报贴出去了");
    const int before = game_->affinity_of("yu");
    replies[0]->click();
    // Pressed with no settling in between, so the reply buttons are still there to take it.
    replies[1]->click();  // a second quick press does nothing
    EXPECT_TRUE(m->picked());
    // The rise is the first reply's alone; had the second press counted, its own would be added.
    EXPECT_EQ(game_->affinity_of("yu"), before + get_int(opts[0], "aff", 0));
    EXPECT_TRUE(game_->state().pending_msg.empty());
    settle();
    const std::vector<Button*> left = captioned(m);
    // Once settled, the replies have made way for a single primary button, the one that ends the
    // card.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0]->property("primary").toBool());
    const std::string own = get_str(opts[0], "follow");
    // A reply may have no follow-up of its own, and then there is no set line to look for.
    if (!own.empty()) {
        EXPECT_TRUE(shows(m, qs(own)));
    }
    int done = 0;
    QObject::connect(m, &MsgOverlay::done, [&done] { ++done; });
    left[0]->click();
    EXPECT_EQ(done, 1);
    // The card does not take the cancel action, and nothing it covers does.
    press_key(Qt::Key_Escape);
    EXPECT_FALSE(overlay("menu_overlay"));
}

TEST_F(CardTest, ItClosesOnGoodNightInTheEvening) {
    struct Case {
        int stamina;
        const char* caption;
    };
    // The caption goes by the stamina left: 50 still closes with the plain word, 20 with good
    // night.
    const Case cases[] = {{100, "好 的"}, {50, "好 的"}, {20, "晚 安"}};
    for (const Case& c : cases) {
        game_->edit().stamina = c.stamina;
        MsgOverlay* m = message("man", "随便聊聊");
        m->pick(0);
        settle();
        ASSERT_EQ(captioned(m).size(), 1u) << c.stamina;
        EXPECT_EQ(captioned(m)[0]->text(), c.caption) << c.stamina;
        // Removed at the end of each round so that the next starts without it.
        free_later(m);
        settle();
    }
}

// The room hands the card the queued message's own sender; the reply credits
// that sender. A card showing someone else still credits the queued sender.
TEST_F(CardTest, TheReplyCreditsTheQueuedSender) {
    game_->set_pending_msg("man", "图画好了");
    auto* m = new MsgOverlay(ctx());
    // Set up for someone other than the queued sender, which is why message() is not used here.
    m->setup("yu", "图画好了");
    add(m);
    const int yu = game_->affinity_of("yu"), man = game_->affinity_of("man");
    m->pick(0);
    EXPECT_EQ(game_->affinity_of("yu"), yu);
    EXPECT_GT(game_->affinity_of("man"), man);
}

TEST_F(CardTest, TheRoomOpensTheCardForTheQueuedSender) {
    game_->set_pending_msg("man", "图画好了，来看看？");
    router_->show_room();
    settle();
    MsgOverlay* card = nullptr;
    // The room opened this card by itself, so it has to be looked for among the overlays; with
    // none there, card stays null and the assertion ends the test.
    for (View* v : router_->overlays())
        if (auto* m = dynamic_cast<MsgOverlay*>(v)) card = m;
    ASSERT_NE(card, nullptr);
    // The card credits the queued sender; the room keeps the two the same.
    EXPECT_EQ(card->sender(), "man");
    EXPECT_EQ(get_str(game_->state().pending_msg, "cid"), "man");
    const int man = game_->affinity_of("man");
    card->pick(0);
    EXPECT_GT(game_->affinity_of("man"), man);
}

// A run whose tables give her no replies: the card offers its three fixed ones.
TEST_F(CardTest, FallbackReplyAsksAboutTomorrowsWork) {
    QTemporaryDir res, user;
    // The data folder exists but holds no tables, which is what brings the card down to its fixed
    // replies.
    QDir().mkpath(res.path() + "/data");
    PlainPort bare_port(res.path().toStdString(), user.path().toStdString());
    bare_port.quiet = true;
    Game bare(bare_port, GameOptions{.seed = 2, .load_save = false});
    bare.set_pending_msg("yu", "……");
    // Declared after the game, so it is destroyed first and the card on it goes before the game it
    // refers to.
    kit_test::Stage stage;
    auto* m = new MsgOverlay(Ctx{bare});
    m->setup("yu", "……");
    m->setParentItem(stage.root);
    QStringList captions;
    for (QGraphicsItem* it : stage.scene.items(Qt::AscendingOrder))
        if (auto* b = dynamic_cast<Button*>(it); b && !b->text().isEmpty()) captions << b->text();
    QStringList want{"早点休息", "明天还接单吗？", "请我喝一杯？"};
    // Both lists are sorted, since the order in which the scene returns its items is not what is
    // being tested.
    captions.sort();
    want.sort();
    EXPECT_EQ(captions, want);
    // Picks by index: 1 is the question about tomorrow's work, which adds 10 to grab_bonus and 2
    // to her affinity.
    m->pick(1);
    EXPECT_EQ(bare.state().grab_bonus, 10);
    EXPECT_EQ(bare.affinity_of("yu"), 2);
    bool follow = false;
    for (QGraphicsItem* it : stage.scene.items())
        if (auto* l = dynamic_cast<Label*>(it);
            l && l->isVisible() && l->text() == "「接。你明天来吗？」")
            follow = true;
    EXPECT_TRUE(follow);
}

// Five lines, two more than the card shows, so that a card without its limit of three would fail.
Record five_lines() {
    return Record{{"intro", "她叫住你。"},
                  {"lines", {"一", "二", "三", "四", "五"}},
                  {"gesture", "她把杯子推过来。"}};
}

TEST_F(CardTest, InvitationShowsItsDayAndFirstThreeLines) {
    struct Case {
        int today;
        const char* left;
    };
    // The days left are 14 less today: 4 from day 10 and 0 on the day itself. Day 16 would give
    // minus 2, and the card stops at 0.
    const Case cases[] = {{10, "距离赴约还有 4 天。那天她会在等你。"},
                          {14, "距离赴约还有 0 天。那天她会在等你。"},
                          {16, "距离赴约还有 0 天。那天她会在等你。"}};
    for (const Case& c : cases) {
        game_->edit().day = c.today;
        InviteView* v = invite("yu", 14, five_lines());
        EXPECT_TRUE(shows(v, c.left)) << c.today;
        EXPECT_TRUE(shows(v, "14 号 · 周日"));
        EXPECT_TRUE(shows(v, "柚子 · 14 号见？"));
        EXPECT_TRUE(shows(v, "柚子 · 主动约你"));
        // The intro, the first three of the five lines, then the gesture; the fourth and fifth are
        // dropped.
        EXPECT_EQ(v->body_lines(),
                  (QStringList{"她叫住你。", "一", "二", "三", "她把杯子推过来。"}));
        free_later(v);
        settle();
    }
    // An empty script still gives a card, with two fixed lines in place of the intro, lines and
    // gesture.
    InviteView* bare_card = invite("yu", 14, Record::object());
    EXPECT_EQ(bare_card->body_lines(), (QStringList{"她叫住你：「那天，有空吗？」",
                                                    "她没有看你，只把声音放轻：「就我们两个。」"}));
}

TEST_F(CardTest, InvitationAnswersOnce) {
    struct Case {
        const char* name;
        std::function<void(InviteView&)> first;
        int accepted, declined;
    };
    // Cancelling is an answer too: it counts as declined, the same as putting it off.
    const Case cases[] = {
        {"accept", [this](InviteView& v) { button(&v, "好，那天见")->click(); }, 1, 0},
        {"later", [this](InviteView& v) { button(&v, "那天再看")->click(); }, 0, 1},
        {"cancel", [this](InviteView&) { press_key(Qt::Key_Escape); }, 0, 1},
    };
    for (const Case& c : cases) {
        InviteView* v = invite("yu", 14, five_lines());
        int yes = 0, no = 0;
        QObject::connect(v, &InviteView::accepted, [&yes] { ++yes; });
        QObject::connect(v, &InviteView::declined, [&no] { ++no; });
        c.first(*v);
        // Nothing after the first answer counts.
        button(v, "好，那天见")->click();
        // The card is still up after its first answer, so these presses reach it, and the counts
        // must stay at one answer in all.
        button(v, "那天再看")->click();
        press_key(Qt::Key_Escape);
        EXPECT_EQ(yes, c.accepted) << c.name;
        EXPECT_EQ(no, c.declined) << c.name;
        EXPECT_FALSE(overlay("menu_overlay")) << c.name;
        free_later(v);
        settle();
    }
}

TEST_F(CardTest, InvitationRecallsOnlyAFreshChatOrDate) {
    struct Case {
        const char* name;
        bool chat, design;
        bool recall;
    };
    const Case cases[] = {
        {"a chat yesterday", true, false, true},
        {"a design only", false, true, false},
        {"nothing", false, false, false},
    };
    for (const Case& c : cases) {
        RunState& s = game_->edit();
        // Cleared for each row, or the chat written by the first would still be remembered in the
        // next two.
        s.memory = Record::object();
        s.last_style = Record::object();
        if (c.chat) s.memory["yu"] = Record{{"say", "茶叶蛋是不是又胖了"}, {"day", s.day - 1}};
        if (c.design)
            s.last_style["yu"] =
                Record{{"order_title", "夏日海报"}, {"day", s.day - 1}, {"tone", "peach"}};
        // Asked of the game directly, so the card is checked against the line the run itself
        // gives.
        const std::string mem = game_->offline_memory_line("yu", 5);
        InviteView* v = invite("yu", 14, five_lines());
        // The script gives five lines: intro, three lines, gesture. A recalled memory is a sixth,
        // added at the end.
        EXPECT_EQ(v->body_lines().size(), c.recall ? 6 : 5) << c.name;
        if (c.recall) {
            EXPECT_EQ(v->body_lines().last(), qs(mem)) << c.name;
        }
        free_later(v);
        settle();
    }
}

}  // namespace
}  // namespace dl::test
