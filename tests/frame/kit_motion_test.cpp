// Motion effects: button feedback, scale lock, entrances, pulses, floating
// texts and sparkles, each run to its end instead of waited for.
#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>

#include "kit/clock.h"
#include "kit/game_window.h"
#include "kit/style.h"
#include "kit_util.h"

using namespace dl;

namespace {

// A scene without a window. It owns the root and, through it, the widgets a test adds, so raw
// pointers to them hold until the stage goes or an effect deletes its own item.
struct Stage {
    QGraphicsScene scene;
    Widget* root = new Widget;
    Stage() {
        scene.addItem(root);
        root->resize(1440, 810);
        QEvent on(QEvent::WindowActivate);  // focus needs an active scene
        QApplication::sendEvent(&scene, &on);
    }
    // The feedback is attached before the button has its place and size, so the pivot has to
    // follow the later geometry: 240 by 78 puts it at (120, 39).
    Button* button(QRectF r) {
        Button* b = Style::get().button("收 工", true);
        Style::get().juice_button(b);
        b->setParentItem(root);
        b->setGeometry(r);
        return b;
    }
    // Ripples are recognised by the tag in their item data. One that has ended still counts until
    // its deferred deletion has run.
    int ripples(Button* b) {
        int n = 0;
        for (QGraphicsItem* c : b->childItems()) n += c->data(0).toString() == "ripple";
        return n;
    }
    // Runs the animations to their end without waiting. Items that delete themselves afterwards
    // are still there until kit_test::flush().
    void settle() { finish_animations(&scene); }
};

}  // namespace

TEST(KitMotion, ButtonFeedbackReachesItsScales) {
    Stage st;
    Button* b = st.button({100, 100, 240, 78});
    // The button's middle in scene coordinates: 100 + 120 and 100 + 39.
    const QPointF c(220, 139);
    // The steps form one sequence, each starting from the state the last one left. After the
    // release the pointer is still over the button, yet the scale goes to 1.0 and not back to the
    // hover scale.
    struct Step {
        const char* what;
        std::function<void()> act;
        double scale;
    } steps[] = {
        {"focus", [&] { b->setFocus(); }, 1.015},
        {"blur", [&] { b->clearFocus(); }, 1.0},
        {"hover", [&] { kit_test::hover(st.scene, c); }, 1.02},
        {"press", [&] { kit_test::press(st.scene, c); }, 0.96},
        {"release", [&] { kit_test::release(st.scene, c); }, 1.0},
        {"leave",
         [&] {
             kit_test::hover(st.scene, {900, 700});
         },
         1.0},
    };
    for (const Step& s : steps) {
        s.act();
        st.settle();
        EXPECT_NEAR(b->scale(), s.scale, 1e-9) << s.what;
    }
    EXPECT_EQ(b->transformOriginPoint(), QPointF(120, 39));
}

TEST(KitMotion, RipplesReplaceEachOtherAndNeedRoom) {
    Stage st;
    Button* b = st.button({100, 100, 240, 78});
    kit_test::press(st.scene, {150, 120});
    EXPECT_EQ(st.ripples(b), 1);
    kit_test::release(st.scene, {150, 120});
    // Pressed again before anything has settled, so the first ripple is still growing when the
    // second one starts.
    kit_test::press(st.scene, {160, 120});
    EXPECT_EQ(st.ripples(b), 1);  // the first is gone
    kit_test::release(st.scene, {160, 120});
    st.settle();
    kit_test::flush();
    EXPECT_EQ(st.ripples(b), 0);  // removed when its growth ends

    Button* tiny = st.button({400, 100, 120, 16});
    tiny->setMinimumHeight(16);
    // Set again now that the minimum height is lowered, so that a larger minimum cannot hold the
    // button above 16.
    tiny->setGeometry(400, 100, 120, 16);
    kit_test::press(st.scene, {450, 108});
    EXPECT_EQ(st.ripples(tiny), 0);
    st.settle();
    EXPECT_NEAR(tiny->scale(), 0.96, 1e-9);  // the scale feedback still runs
}

TEST(KitMotion, DisabledButtonOnlyComesBackOnRelease) {
    Stage st;
    Button* b = st.button({100, 100, 240, 78});
    kit_test::press(st.scene, {150, 120});
    st.settle();
    EXPECT_NEAR(b->scale(), 0.96, 1e-9);
    b->set_disabled(true);  // lets go without a click
    st.settle();
    EXPECT_NEAR(b->scale(), 1.0, 1e-9);
    // Raised by hand to reach the handlers directly. While the button is disabled they must not
    // scale it, or it would end at 1.02 or 1.015.
    b->hover_entered();
    b->focus_gained();
    st.settle();
    EXPECT_NEAR(b->scale(), 1.0, 1e-9);
    // This is the ripple of the first press, ended but not yet flushed. Nothing since then has
    // added another.
    EXPECT_EQ(st.ripples(b), 1);
}

TEST(KitMotion, ScaleLockHoldsAtOne) {
    Stage st;
    Button* b = st.button({100, 100, 240, 78});
    // The lock holds back the ripple as well as the scale.
    Style::lock_button_scale(b);
    kit_test::hover(st.scene, {150, 120});
    kit_test::press(st.scene, {150, 120});
    st.settle();
    EXPECT_EQ(b->scale(), 1.0);
    EXPECT_EQ(st.ripples(b), 0);
    // The pointer lets go and leaves before the unlock, so the hover that follows is a fresh entry
    // and starts the feedback anew.
    kit_test::release(st.scene, {150, 120});
    kit_test::hover(st.scene, {900, 700});
    Style::unlock_button_scale(b);
    kit_test::hover(st.scene, {150, 120});
    st.settle();
    EXPECT_NEAR(b->scale(), 1.02, 1e-9);
    Style::lock_button_scale(nullptr);  // nothing happens
}

TEST(KitMotion, JuiceTwiceActsOnce) {
    Stage st;
    Button* b = st.button({100, 100, 240, 78});
    // st.button() has attached the feedback already, so this is the second call. One hover must
    // still leave a single animation.
    Style::get().juice_button(b);
    kit_test::hover(st.scene, {150, 120});
    EXPECT_EQ(b->findChildren<QAbstractAnimation*>("kept_feedback").size(), 1);
}

TEST(KitMotion, EntrancesEndVisibleAndWhole) {
    Stage st;
    auto* a = new Widget(st.root);
    auto* b = new Widget(st.root);
    auto* c = new Widget(st.root);
    for (Widget* w : {a, b, c}) w->resize(100, 60);
    Style::enter(a, 0.2);
    Style::enter_pop(b, 0.06);
    Style::pop_card(c);
    // The start values apply from the call, not from the end of the delay. Otherwise the widget
    // would show in full for a moment before its entrance.
    EXPECT_EQ(a->opacity(), 0.0);
    EXPECT_EQ(b->opacity(), 0.0);
    EXPECT_NEAR(b->scale(), 0.94, 1e-9);
    EXPECT_NEAR(c->scale(), 0.95, 1e-9);
    EXPECT_EQ(c->opacity(), 1.0);  // a pop leaves opacity alone
    EXPECT_EQ(b->transformOriginPoint(), QPointF(50, 30));
    b->resize(200, 100);  // the pivot follows the size
    EXPECT_EQ(b->transformOriginPoint(), QPointF(100, 50));
    // The count shows that there were animations to run.
    EXPECT_GT(finish_animations(&st.scene), 0);
    for (Widget* w : {a, b, c}) {
        EXPECT_EQ(w->opacity(), 1.0);
        EXPECT_NEAR(w->scale(), 1.0, 1e-9);
    }
    Style::enter_pop(nullptr);
}

TEST(KitMotion, StaggerCountsWidgetsOnly) {
    Stage st;
    auto* group = new Widget(st.root);
    new QGraphicsRectItem(0, 0, 10, 10, group);  // not a widget
    std::vector<Widget*> kids;
    for (int i = 0; i < 3; ++i) kids.push_back(new Widget(group));
    Style::stagger_children(group, 0.02, 0.03);
    // In milliseconds: 20 + 30 * i. If the plain rectangle took a turn, the first widget would
    // wait 50 instead of 20.
    const int expect[] = {20, 50, 80};
    for (int i = 0; i < 3; ++i) {
        auto groups = kids[size_t(i)]->findChildren<QSequentialAnimationGroup*>();
        ASSERT_EQ(groups.size(), 1);
        // The delay is the first entry of each widget's sequence, a pause before the entrance
        // itself.
        auto* pause = qobject_cast<QPauseAnimation*>(groups[0]->animationAt(0));
        ASSERT_TRUE(pause);
        EXPECT_EQ(pause->duration(), expect[i]);
        EXPECT_EQ(kids[size_t(i)]->opacity(), 0.0);
    }
}

TEST(KitMotion, PulseNeedsTheSceneAndDoesNotStack) {
    // Outside a scene the pulse starts nothing. No parent or scene owns this widget, so the test
    // deletes it.
    auto* loose = new Widget;
    loose->resize(40, 40);
    Style::pulse(loose);
    EXPECT_TRUE(loose->findChildren<QAbstractAnimation*>().isEmpty());
    delete loose;

    Stage st;
    auto* w = new Widget(st.root);
    w->setMinimumSize(80, 40);
    Style::pulse(w);  // not laid out: the pivot uses the minimum size
    EXPECT_EQ(w->transformOriginPoint(), QPointF(40, 20));
    Style::pulse(w);
    EXPECT_EQ(w->findChildren<QAbstractAnimation*>("kept_pulse").size(), 1);
    st.settle();
    EXPECT_NEAR(w->scale(), 1.0, 1e-9);
}

TEST(KitMotion, ScaleControlAndHoverPop) {
    Stage st;
    auto* w = new Widget(st.root);
    w->setGeometry(0, 0, 100, 100);
    Style::scale_control(w, 1.5, 0.2);
    // Called while the first scaling is still under way: the later target wins, and the two do not
    // add up.
    Style::scale_control(w, 1.25, 0.2);
    st.settle();
    EXPECT_NEAR(w->scale(), 1.25, 1e-9);
    Style::hover_pop(w, 1.1);
    kit_test::hover(st.scene, {50, 50});
    st.settle();
    EXPECT_NEAR(w->scale(), 1.1, 1e-9);
    kit_test::hover(st.scene, {500, 500});
    st.settle();
    // Leaving returns to 1.0, not to the 1.25 the widget had before the pointer came.
    EXPECT_NEAR(w->scale(), 1.0, 1e-9);
}

TEST(KitMotion, FloatTextRisesFadesAndGoes) {
    Stage st;
    Style::get().float_text(st.root, "+3 好感", {300, 400});
    ASSERT_EQ(st.root->childItems().size(), 1);
    auto* l = dynamic_cast<Label*>(st.root->childItems().front());
    ASSERT_TRUE(l);
    EXPECT_EQ(l->zValue(), 20);
    EXPECT_EQ(l->outline_width(), 4);
    EXPECT_EQ(l->opacity(), 0.0);
    EXPECT_EQ(l->font_size(), 24);
    EXPECT_TRUE(l->ignores_pointer());
    auto* seq = l->findChild<QSequentialAnimationGroup*>();
    ASSERT_TRUE(seq);
    EXPECT_EQ(seq->totalDuration(), 1080);
    st.settle();
    // That is 58 above the height of 400 the text was given.
    EXPECT_EQ(l->y(), 342);
    EXPECT_EQ(l->opacity(), 0.0);
    // The label outlives its animation until this call, which is why it can still be read above.
    // After it, l must not be used.
    kit_test::flush();
    EXPECT_TRUE(st.root->childItems().isEmpty());
    Style::get().float_text(nullptr, "x", {});
}

TEST(KitMotion, SparkleBurst) {
    Stage st;
    Style::sparkle_burst(st.root, {200, 200}, Style::GOLD, 0);
    EXPECT_TRUE(st.root->childItems().isEmpty());
    Style::sparkle_burst(st.root, {200, 200}, Style::GOLD, 1);
    ASSERT_EQ(st.root->childItems().size(), 1);
    QGraphicsObject* sq = st.root->childItems().front()->toGraphicsObject();
    EXPECT_EQ(sq->boundingRect().size(), QSizeF(5, 5));
    st.settle();
    // A 5 by 5 square centred on (200, 200) starts at 197.5. It flies 52 units at an angle of 0.35
    // radians, ending near (246.3, 215.3).
    const QPointF flown = QPointF(197.5, 197.5) + 52.0 * QPointF(std::cos(0.35), std::sin(0.35));
    EXPECT_NEAR(sq->pos().x(), flown.x(), 1e-6);
    EXPECT_NEAR(sq->pos().y(), flown.y(), 1e-6);
    EXPECT_NEAR(sq->scale(), 0.2, 1e-9);
    kit_test::flush();
    EXPECT_TRUE(st.root->childItems().isEmpty());

    // With more sparks the sides differ: the first three are 5, 8 and 11, read in the order they
    // were added.
    Style::sparkle_burst(st.root, {0, 0}, Style::GOLD, 12);
    std::vector<qreal> sides;
    for (QGraphicsItem* it : st.root->childItems()) sides.push_back(it->boundingRect().width());
    ASSERT_EQ(sides.size(), 12u);
    EXPECT_EQ(sides[0], 5);
    EXPECT_EQ(sides[1], 8);
    EXPECT_EQ(sides[2], 11);
}

// A card that shakes moves its cached contents by whole window pixels: a
// fraction of one would draw every text on it again each frame of the shake.
TEST(KitMotion, ShakeMovesCachedContentWithoutRedrawingIt) {
    for (const QSize window : {QSize(1920, 1080), QSize(2560, 1440), QSize(1366, 768)}) {
        SCOPED_TRACE(window.width());
        clock::set_stepped(true);
        GameWindow w;
        w.resize(window);
        w.fit_to(window);
        auto* card = new Widget(w.root());
        // The position and the scale put the card off the window's pixel grid, so rounding in
        // canvas units is not enough. At 1920 wide, one window pixel is 0.75 canvas units.
        card->setGeometry(QRectF(300.3, 200.7, 400, 300));
        card->setScale(0.97);
        auto* text = new kit_test::CountedRect(QRectF(10, 10, 200, 40), card);
        text->setBrush(Qt::darkRed);
        const QPointF home = card->pos();
        QImage frame(window, QImage::Format_ARGB32_Premultiplied);
        // This first frame paints the text once and fills its cache. The count must still be 1
        // after the whole shake.
        w.viewport()->render(&frame);
        Style::shake(card);
        qreal left = 0, right = 0;
        // 24 steps of 1/60 s make 0.4 s, and the shake must be over by then, as the card is
        // expected back home.
        for (int f = 0; f < 24; ++f) {
            clock::step(1.0 / 60);
            left = std::min(left, card->x() - home.x());
            right = std::max(right, card->x() - home.x());
            w.viewport()->render(&frame);
        }
        EXPECT_EQ(text->paints, 1);
        EXPECT_LT(left, -4);  // it swung both ways, about its swing
        EXPECT_GT(right, 4);
        // The rounded moves must not add up to a drift, or repeated shakes would carry the card
        // away.
        EXPECT_EQ(card->pos(), home);
        clock::set_stepped(false);
    }
}
