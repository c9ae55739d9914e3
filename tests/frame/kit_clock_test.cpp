// The stepped frame clock: timers, per-frame callbacks and Qt's animations
// move only when it is stepped, and all by the same time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>
#include <memory>
#include <string>
#include <vector>

#include "kit/clock.h"

namespace clk = dl::clock;

namespace {

struct Stepped : ::testing::Test {
    void SetUp() override { clk::set_stepped(true); }
    void TearDown() override { clk::set_stepped(false); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) clk::step(1 / 60.0);
    }
};

}  // namespace

TEST_F(Stepped, TimeMovesOnlyBySteps) {
    const double t0 = clk::now();
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < 30) QCoreApplication::processEvents();
    EXPECT_EQ(clk::now(), t0);
    frames(6);
    EXPECT_NEAR(clk::now() - t0, 0.1, 1e-9);
}

TEST_F(Stepped, TimersFireInDueOrderAndOnlyForLiveOwners) {
    std::vector<std::string> fired;
    QObject owner;
    auto gone = std::make_unique<QObject>();
    clk::after(&owner, 50, [&] { fired.push_back("b"); });
    clk::after(&owner, 20, [&] { fired.push_back("a"); });
    clk::after(gone.get(), 10, [&] { fired.push_back("gone"); });
    clk::after(&owner, 50, [&] { fired.push_back("c"); });  // same time: in arming order
    gone.reset();
    EXPECT_EQ(clk::pending(), 3);
    frames(1);
    EXPECT_EQ(fired, std::vector<std::string>{});
    frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
    frames(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(clk::pending(), 0);
}

// A timer that re-arms itself at 0 ms runs once a frame instead of holding it.
TEST_F(Stepped, ZeroTimerReArmedWaitsForTheNextFrame) {
    QObject owner;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        clk::after(&owner, 0, again);
    };
    clk::after(&owner, 0, again);
    frames(3);
    EXPECT_EQ(runs, 3);
}

TEST_F(Stepped, FrameCallbacksGetTheStep) {
    QObject owner;
    std::vector<double> dts;
    clk::every_frame(&owner, [&](double dt) { dts.push_back(dt); });
    frames(3);
    ASSERT_EQ(dts.size(), 3u);
    for (double dt : dts) EXPECT_NEAR(dt, 1 / 60.0, 1e-9);
}

// Animations, and the pauses between them in a group, follow the stepped
// clock: Qt would otherwise wait a pause out on the wall clock.
TEST_F(Stepped, AnimationsAndPausesFollowTheClock) {
    QObject target;
    target.setProperty("v", 0.0);
    auto* seq = new QSequentialAnimationGroup(&target);
    auto* a = new QPropertyAnimation(&target, "v");
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    a->setDuration(100);
    seq->addAnimation(a);
    seq->addPause(500);
    auto* b = new QPropertyAnimation(&target, "v");
    b->setStartValue(1.0);
    b->setEndValue(2.0);
    b->setDuration(100);
    seq->addAnimation(b);
    seq->start();
    frames(3);  // 50 ms
    EXPECT_NEAR(target.property("v").toDouble(), 0.5, 0.05);
    frames(9);  // 200 ms: in the pause
    EXPECT_DOUBLE_EQ(target.property("v").toDouble(), 1.0);
    const int held = seq->currentTime();
    EXPECT_NEAR(held, 200, 17);
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < 40) QCoreApplication::processEvents();
    EXPECT_EQ(seq->currentTime(), held);
    frames(30);  // 700 ms: done
    EXPECT_EQ(seq->state(), QAbstractAnimation::Stopped);
    EXPECT_DOUBLE_EQ(target.property("v").toDouble(), 2.0);
}

TEST(Clock, WallClockRunsTimersAndAnimations) {
    ASSERT_FALSE(clk::stepped());
    clk::install();
    QObject owner;
    bool fired = false;
    clk::after(&owner, 10, [&] { fired = true; });
    QVariantAnimation anim;
    anim.setStartValue(0.0);
    anim.setEndValue(1.0);
    anim.setDuration(30);
    anim.start();
    QElapsedTimer wall;
    wall.start();
    while ((!fired || anim.state() == QAbstractAnimation::Running) && wall.elapsed() < 2000)
        QCoreApplication::processEvents();
    EXPECT_TRUE(fired);
    EXPECT_EQ(anim.state(), QAbstractAnimation::Stopped);
    EXPECT_GT(clk::now(), 0.0);
}
