/*
 * Tests that an ad blocks the screen while it plays, pays its reward exactly once when its time is
 * up, and does nothing when switched off or refused. Counting supplies gates that record each
 * call, and Rig puts an AdManager into a scene under a stepped clock. A test asks for an ad, calls
 * fire to step through it and then reads the counters.
 */
#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QVariantAnimation>
#include <cmath>

#include "audio_fixture.h"
#include "kit/clock.h"
#include "ui/common/ad_manager.h"

using dl::AdManager;

namespace {

// Gates that say yes and count how often they are asked and paid out.
struct Counting {
    int asked = 0, stamina = 0, doubled = 0, hints = 0;
    bool grant_double = true;
    // The lambdas hold this, so the Counting object must stay in place while a manager can still
    // call them. The first three gates share one counter, asked; the others each count one kind of
    // payout.
    AdManager::Gates gates() {
        auto yes = [this] { return ++asked, true; };
        return {yes,
                yes,
                yes,
                [this] { return ++stamina, true; },
                [this](const dl::Record&) { return ++doubled, grant_double; },
                [this] { ++hints; }};
    }
};

// The frame clock is stepped while a rig lives, so the reward's timing is exact.
struct Rig : audio_test::GameRig {
    QGraphicsScene scene{0, 0, 1600, 900};
    Counting count;
    AdManager* ads = nullptr;
    explicit Rig(bool enabled) {
        dl::clock::set_stepped(true);
        // The scene takes ownership in addItem, so the rig has no delete for ads.
        ads = enabled ? new AdManager(game, true, count.gates()) : new AdManager(game);
        scene.addItem(ads);
    }
    ~Rig() { dl::clock::set_stepped(false); }
    // Steps to the reward: still playing a frame before 2.05 s, paid out just after.
    void fire() {
        // An ad must already be playing. A failed ASSERT leaves only fire, not the test that
        // called it.
        ASSERT_NE(ads->overlay(), nullptr);
        // With a reward at 2050 ms, frames is 123: after 122 steps, about 2.033 s, the ad must
        // still be busy, and the 123rd pays out. The small subtraction keeps a rounding error from
        // adding a frame.
        const int frames = int(std::ceil(AdManager::REWARD_MS * 60 / 1000.0 - 1e-6));
        for (int i = 1; i < frames; ++i) dl::clock::step(1 / 60.0);
        EXPECT_TRUE(ads->busy());
        dl::clock::step(1 / 60.0);
        EXPECT_FALSE(ads->busy());
    }
};

// A button-like item on the screen below that counts the presses it gets.
struct Target : QGraphicsRectItem {
    int presses = 0;
    Target() : QGraphicsRectItem(600, 400, 200, 80) {}
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override {
        ++presses;
        e->accept();
    }
};

// Sends the events straight to the scene, so no view is needed, and sendEvent returns after they
// are handled. The release ends the mouse grab an accepted press starts; otherwise the next press
// would go to the same item.
void press(QGraphicsScene& scene, QPointF at) {
    QGraphicsSceneMouseEvent down(QEvent::GraphicsSceneMousePress);
    down.setScenePos(at);
    down.setButton(Qt::LeftButton);
    down.setButtons(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &down);
    QGraphicsSceneMouseEvent up(QEvent::GraphicsSceneMouseRelease);
    up.setScenePos(at);
    up.setButton(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &up);
}

}  // namespace

TEST(AdManager, SwitchedOffInThisBuild) {
    // Ties the test to the build switch: turning ADS_ENABLED on stops this file from compiling
    // until the expectations here are revised.
    static_assert(!dl::Game::ADS_ENABLED);
    Rig r(false);
    bool called = false;
    r.ads->watch_stamina();
    r.ads->watch_double(dl::Record{{"pay", 100}}, [&] { called = true; });
    r.ads->watch_hint_pass([&] { called = true; });
    // The condition never holds, so this uses up its whole limit and gives a delayed callback the
    // chance to show itself.
    audio_test::spin_until([] { return false; }, 50);
    EXPECT_FALSE(r.ads->busy());
    EXPECT_EQ(r.ads->overlay(), nullptr);
    EXPECT_TRUE(r.ads->childItems().isEmpty());
    EXPECT_FALSE(called);
}

TEST(AdManager, SwitchedOffAsksNoGate) {
    audio_test::GameRig g;
    Counting count;
    AdManager ads(g.game, false, count.gates());
    ads.watch_stamina();
    ads.watch_double(dl::Record::object(), [] {});
    ads.watch_hint_pass();
    // Gates are passed in here, so a zero proves that the switch is looked at before any of them.
    EXPECT_EQ(count.asked, 0);
    EXPECT_TRUE(ads.childItems().isEmpty());
}

TEST(AdManager, PlaysAboveEverythingThenRewards) {
    Rig r(true);
    EXPECT_EQ(r.ads->zValue(), 240);
    r.ads->watch_stamina();
    EXPECT_TRUE(r.ads->busy());
    ASSERT_NE(r.ads->overlay(), nullptr);
    EXPECT_EQ(r.ads->overlay()->boundingRect(), r.scene.sceneRect());  // blocks the whole canvas
    EXPECT_EQ(r.count.stamina, 0);  // no reward before the bar has run
    r.fire();
    EXPECT_EQ(r.count.stamina, 1);
    EXPECT_FALSE(r.ads->busy());
    // The overlay may leave later than busy turns false, so its removal is waited for.
    EXPECT_TRUE(audio_test::spin_until([&] { return r.ads->childItems().isEmpty(); }));
}

TEST(AdManager, SecondRequestWhilePlayingIsDropped) {
    Rig r(true);
    bool hinted = false;
    r.ads->watch_stamina();
    r.ads->watch_hint_pass([&] { hinted = true; });
    r.ads->watch_stamina();
    EXPECT_EQ(r.ads->childItems().size(), 1);
    r.fire();
    EXPECT_EQ(r.count.stamina, 1);
    EXPECT_EQ(r.count.hints, 0);
    EXPECT_FALSE(hinted);
    // Once it is over a new ad may play.
    r.ads->watch_hint_pass([&] { hinted = true; });
    // There is no wait for the old overlay to go: a new request must be taken as soon as busy is
    // false.
    r.fire();
    EXPECT_EQ(r.count.hints, 1);
    EXPECT_TRUE(hinted);
}

TEST(AdManager, DoubleCallsBackOnlyWhenGranted) {
    for (bool granted : {true, false}) {
        SCOPED_TRACE(granted);
        Rig r(true);
        r.count.grant_double = granted;
        int shown = 0;
        r.ads->watch_double(dl::Record{{"pay", 240}}, [&] { ++shown; });
        r.fire();
        // The gate counts before it answers, so a refusal also gives 1; only the callback depends
        // on the answer.
        EXPECT_EQ(r.count.doubled, 1);
        EXPECT_EQ(shown, granted ? 1 : 0);
    }
}

TEST(AdManager, RefusingGateShowsNothing) {
    audio_test::GameRig g;
    Counting count;
    auto gates = count.gates();
    // Replaces one gate in a local copy; the rest still say yes, so the refusal can come only from
    // this one.
    gates.can_hint = [] { return false; };
    AdManager ads(g.game, true, gates);
    bool called = false;
    ads.watch_hint_pass([&] { called = true; });
    EXPECT_FALSE(ads.busy());
    EXPECT_TRUE(ads.childItems().isEmpty());
    EXPECT_FALSE(called);
}

// The bar fills linearly over two seconds.
TEST(AdManager, BarFillsOverTwoSeconds) {
    Rig r(true);
    r.ads->watch_stamina();
    auto* fill = r.ads->overlay()->findChild<QVariantAnimation*>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->duration(), AdManager::FILL_MS);
    EXPECT_EQ(fill->easingCurve().type(), QEasingCurve::Linear);
    // A quarter of 2000 ms; only a linear curve is sure to give 0.25 here.
    fill->setCurrentTime(500);
    EXPECT_NEAR(r.ads->overlay()->progress(), 0.25, 1e-9);
}

// Nothing below takes the pointer while the ad plays, and everything does again after.
TEST(AdManager, BlocksThePointerWhilePlaying) {
    Rig r(true);
    auto* below = new Target;
    r.scene.addItem(below);
    // Proves first that the point, the middle of the target, is reachable, so that the unchanged
    // count during the ad is due to the overlay.
    press(r.scene, {700, 440});
    EXPECT_EQ(below->presses, 1);
    r.ads->watch_stamina();
    press(r.scene, {700, 440});  // under the card and the dim
    EXPECT_EQ(below->presses, 1);
    r.fire();
    // The overlay must be gone before the last press, or it could still take it.
    EXPECT_TRUE(audio_test::spin_until([&] { return r.ads->childItems().isEmpty(); }));
    press(r.scene, {700, 440});
    EXPECT_EQ(below->presses, 2);
}
