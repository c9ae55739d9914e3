// The room's story cards and the close of the run: what each offers, what a
// press records, and that each reports once.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>

#include "kit_util.h"
#include "model/game.h"
#include "screens/ending_view.h"
#include "ui/story/confess_chain.h"
#include "ui/story/confession_view.h"
#include "ui/story/event_view.h"
#include "ui/story/fragment_view.h"
#include "ui/story/moment_view.h"
#include "ui/story/story_beat_view.h"

namespace {

using dl::Button;
using dl::Record;

// Both the caption and the wanted text go through this before they are compared, so "回家" finds a
// button captioned "回 家", whether the gap is an ASCII space or the ideographic U+3000.
QString bare(QString s) {
    s.remove(QChar(' '));
    s.remove(QChar(0x3000));
    return s;
}

class StoryCards : public ::testing::Test {
  protected:
    // Puts a set-up view on the canvas; it builds as it enters.
    template <class V>
    V* show(V* v) {
        // The view must have had its setup() by now, since it builds on entering. Parenting also
        // hands ownership to the root item, so a view the test does not delete itself stays on the
        // stage until the root goes.
        v->setParentItem(stage_.root);
        v->resize(stage_.root->size());
        kit_test::flush();
        return v;
    }
    // Visible buttons under item whose caption (spaces removed) is text.
    std::vector<Button*> buttons(QGraphicsItem* under, const QString& text) const {
        std::vector<Button*> found;
        for (QGraphicsItem* c : under->childItems()) {
            // A hidden item takes its whole subtree out of the search, so a button inside a hidden
            // card counts as gone.
            if (!c->isVisible()) continue;
            if (auto* b = dynamic_cast<Button*>(c); b && bare(b->text()) == bare(text))
                found.push_back(b);
            // The search is depth first and a match is stored before its own children are
            // searched, so front() in button() is the first match in stacking order.
            for (Button* b : buttons(c, text)) found.push_back(b);
        }
        return found;
    }
    // Null means no visible match, which the tests use to assert that a choice has been withdrawn.
    // Disabled buttons are still found, because the incident test has to look at the one that is
    // shut.
    Button* button(QGraphicsItem* under, const QString& text) const {
        auto all = buttons(under, text);
        return all.empty() ? nullptr : all.front();
    }
    // The click is sent through the scene at the button's centre rather than by calling the
    // button, so it takes the same path as a real press.
    void tap(Button* b) { kit_test::click(stage_.scene, kit_test::centre_of(b)); }
    QStringList labels(QGraphicsItem* under) const {
        QStringList all;
        for (QGraphicsItem* c : under->childItems()) {
            if (!c->isVisible()) continue;
            if (auto* l = dynamic_cast<dl::Label*>(c)) all << l->text();
            all << labels(c);
        }
        return all;
    }
    // The confession as a fresh start would load it.
    std::string saved_confession() {
        // A second Game on the same port with load_save on sees what was written out, while
        // tg_.game may already hold a newer answer in memory.
        dl::Game again{tg_.port, dl::GameOptions{.seed = 5, .load_save = true}};
        return again.state().confession;
    }
    // Hands Escape straight to the view's own handler; the result tells whether the view consumed
    // the key.
    static bool cancel(dl::View* v) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        return v->unhandled_key(&esc);
    }

    // Members are destroyed in reverse order, so the stage goes first, while the game its views
    // were built with still exists. Keep tg_ above stage_.
    kit_test::TestGame tg_;
    kit_test::Stage stage_;
};

TEST_F(StoryCards, TheBeatClosesOnceByButtonOrCancel) {
    // Each round uses both ways out but starts with a different one, so a close by key must also
    // block the button, and the reverse.
    for (bool by_key : {false, true}) {
        auto* v = new dl::StoryBeatView(tg_.ctx);
        v->setup(3, QStringLiteral("雨"), QStringLiteral("正文"));
        show(v);
        QSignalSpy done(v, &dl::View::done);
        EXPECT_TRUE(labels(v).contains(QStringLiteral("第 3 天 · 主线")));
        Button* go = button(v, QStringLiteral("继续"));
        ASSERT_TRUE(go);
        if (by_key) {
            EXPECT_TRUE(cancel(v)) << "the key is consumed";
            EXPECT_TRUE(cancel(v));
            tap(go);
        } else {
            tap(go);
            tap(go);
            cancel(v);
        }
        EXPECT_EQ(done.count(), 1) << (by_key ? "cancel" : "button");
        // Freed here so that the next round's clicks cannot land on this card.
        delete v;
    }
}

TEST_F(StoryCards, TheIncidentShutsTheChoiceTheCashCannotPay) {
    dl::Game& g = tg_.game;
    g.edit().day = 18;
    // 150 does not cover the 200 repair, so that button is shut. Stamina 10 does not cover the 18
    // of the other choice either, yet that one stays open: a lack of stamina does not close a
    // choice.
    g.edit().money = 150;
    g.edit().stamina = 10;
    g.edit().pending_event =
        Record{{"id", "pc"},
               {"title", "电脑罢工了"},
               {"text", "屏幕黑了。"},
               {"choices", Record::array({Record{{"t", "送修（-¥200）"}, {"money", -200}},
                                          Record{{"t", "自己修"}, {"stamina", -18}}})}};
    auto* v = new dl::EventView(tg_.ctx);
    v->setup(g.state().pending_event);
    show(v);
    QSignalSpy done(v, &dl::View::done);
    EXPECT_TRUE(labels(v).contains(QStringLiteral("第 18 天 · 意外")));
    Button* pay = button(v, QStringLiteral("送修（-¥200）"));
    Button* fix = button(v, QStringLiteral("自己修"));
    ASSERT_TRUE(pay && fix);
    EXPECT_TRUE(pay->is_disabled());
    EXPECT_FALSE(fix->is_disabled());
    EXPECT_FALSE(cancel(v)) << "no way out but a choice";
    tap(pay);
    EXPECT_EQ(done.count(), 0);
    tap(fix);
    tap(fix);
    EXPECT_EQ(done.count(), 1);
    // 10 - 18 would give -8, but stamina stops at 0. The money below is still 150 because the tap
    // on the shut button took nothing.
    EXPECT_EQ(g.state().stamina, 0);
    EXPECT_EQ(g.state().money, 150);
    // The answer files the event under its own id in mid_done and empties pending_event.
    EXPECT_TRUE(g.state().mid_done.get("pc", false));
    EXPECT_TRUE(g.state().pending_event.empty());
}

TEST_F(StoryCards, TheMomentTakesALikeOrATapBeside) {
    for (bool beside : {false, true}) {
        auto* v = new dl::MomentView(tg_.ctx);
        // This id belongs to no character, which is what brings out the fallback name checked
        // below.
        v->setup(QStringLiteral("nobody_known"), QStringLiteral("新菜单上墙啦"));
        show(v);
        QSignalSpy done(v, &dl::View::done);
        EXPECT_TRUE(labels(v).contains(QStringLiteral("刚刚 · 朋友圈")));
        EXPECT_TRUE(labels(v).contains(QStringLiteral("甲方"))) << "the fallback name";
        // The second tap lands before the room has taken the card away.
        for (int i = 0; i < 2; ++i) {
            if (beside)
                kit_test::click(stage_.scene, QPointF(20, 20));
            else
                tap(button(v, QStringLiteral("点赞")));
        }
        EXPECT_EQ(done.count(), 1) << "a card reports once";
        EXPECT_FALSE(cancel(v)) << "the room opens its menu over it";
        delete v;
    }
}

TEST_F(StoryCards, TheFragmentShowsHerLaterTextWhenHandedNone) {
    // The expected text comes from the game's table, not from a literal, so rewording the content
    // does not break the test. The guard after it makes sure there is a text to look for.
    const std::string later = dl::get_str(tg_.game.tables().exclusive_after, "yu");
    ASSERT_FALSE(later.empty());
    auto* v = new dl::FragmentView(tg_.ctx);
    v->setup(QStringLiteral("yu"), QString());
    show(v);
    QSignalSpy done(v, &dl::View::done);
    EXPECT_TRUE(labels(v).contains(QString::fromStdString(later)));
    EXPECT_TRUE(labels(v).contains(QStringLiteral("她的后来")));
    tap(button(v, QStringLiteral("收好")));
    tap(button(v, QStringLiteral("收好")));
    EXPECT_EQ(done.count(), 1);
}

TEST_F(StoryCards, TheChainHearsEachCandidateThenOffersHerName) {
    auto* v = new dl::ConfessChain(tg_.ctx);
    v->setup({"yu", "lin"});
    show(v);
    QSignalSpy picked(v, &dl::ConfessChain::picked);
    const QString yu = QString::fromStdString(dl::get_str(tg_.game.character("yu"), "name"));
    const QString lin = QString::fromStdString(dl::get_str(tg_.game.character("lin"), "name"));
    EXPECT_TRUE(labels(v).contains(yu));
    tap(button(v, QStringLiteral("继续听")));
    // The next candidate is built in response to the tap, so pending work has to run before the
    // labels are read.
    kit_test::flush();
    EXPECT_TRUE(labels(v).contains(lin));
    tap(button(v, QStringLiteral("继续听")));
    kit_test::flush();
    EXPECT_TRUE(labels(v).contains(QStringLiteral("现在轮到你")));
    EXPECT_FALSE(button(v, QStringLiteral("我谁也不想辜负"))) << "fewer than nine";
    ASSERT_TRUE(button(v, QStringLiteral("选 ") + yu));
    // The second name is tapped after the pick has been made. One report, carrying "lin", shows
    // that the first pick stands and that the signal passes the id, not the displayed name.
    tap(button(v, QStringLiteral("选 ") + lin));
    tap(button(v, QStringLiteral("选 ") + yu));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked[0][0].toString(), QStringLiteral("lin"));
}

TEST_F(StoryCards, TheConfessionAnswerIsSavedOnlyOnTheWayHome) {
    for (bool love : {true, false}) {
        dl::Game& g = tg_.game;
        // Without this clear and save, the second round would start with "love" from the first
        // still in the save, and the check for an empty saved answer would fail.
        g.edit().confession.clear();
        g.save_game();
        auto* v = new dl::ConfessionView(tg_.ctx);
        v->setup(QStringLiteral("yu"));
        show(v);
        QSignalSpy done(v, &dl::View::done);
        tap(button(v, love ? QStringLiteral("把话说出口") : QStringLiteral("什么也没说")));
        kit_test::flush();
        // The answer is in the live state at once; the save follows with the button home.
        EXPECT_EQ(g.state().confession, love ? "love" : "silent");
        EXPECT_FALSE(button(v, QStringLiteral("把话说出口"))) << "one answer";
        EXPECT_FALSE(button(v, QStringLiteral("什么也没说")));
        EXPECT_EQ(saved_confession(), "") << "not saved before 回 家";
        Button* home = button(v, QStringLiteral("回家"));
        ASSERT_TRUE(home);
        tap(home);
        tap(home);
        EXPECT_EQ(done.count(), 1);
        EXPECT_EQ(saved_confession(), love ? "love" : "silent");
        delete v;
    }
}

TEST_F(StoryCards, TheEndingHoldsItsTitleButtonBehindTheEpilogue) {
    dl::Game& g = tg_.game;
    const std::string ach = "love_yu";
    // The rest depends on this ending having an epilogue, since that is what puts the "后来呢？"
    // button ahead of the title button.
    ASSERT_FALSE(g.epilogue_for(ach).empty());
    auto* v = new dl::EndingView(tg_.ctx);
    v->setup(QStringLiteral("yu"), QStringLiteral("结局正文"), QString::fromStdString(ach));
    show(v);
    kit_test::wait_ms(450);  // the card fades in; a press lands once it shows
    QSignalSpy title(v, &dl::EndingView::title_pressed);
    EXPECT_TRUE(labels(v).contains(QStringLiteral("结局正文")));
    EXPECT_TRUE(labels(v).contains(QStringLiteral("大赛：未提交")));
    EXPECT_FALSE(button(v, QStringLiteral("回到标题")));
    tap(button(v, QStringLiteral("后来呢？")));
    kit_test::flush();
    EXPECT_FALSE(button(v, QStringLiteral("后来呢？")));
    EXPECT_TRUE(labels(v).contains(QString::fromStdString(g.epilogue_for(ach))));
    tap(button(v, QStringLiteral("回到标题")));
    EXPECT_EQ(title.count(), 1);
    delete v;

    // The single ending: nobody chosen.
    v = new dl::EndingView(tg_.ctx);
    // An empty id stands for nobody chosen, so no label may start with the "你选择了" line.
    v->setup(QString(), QStringLiteral("一个人"), QStringLiteral("single"));
    show(v);
    for (const QString& l : labels(v)) EXPECT_FALSE(l.startsWith(QStringLiteral("你选择了")));
    delete v;
}

}  // namespace
