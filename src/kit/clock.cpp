#include "kit/clock.h"

#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <QBasicTimer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace dl::clock {

namespace {

constexpr int FRAME_MS = 16;

QElapsedTimer& wall() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}

bool g_stepped = false;
double g_stepped_now = 0;

qint64 now_ms() {
    return qint64(std::llround(now() * 1000.0));
}

// Qt's animations read their time here. On the wall clock it ticks itself
// every frame; stepped, it advances only when step() says so.
class FrameDriver : public QAnimationDriver {
  public:
    qint64 elapsed() const override { return isRunning() ? now_ms() - start_ms_ : 0; }
    void tick() {
        if (isRunning()) advance();
    }
    // The clock was switched: Qt's time goes on from where it was.
    void follow_mode(qint64 kept) {
        start_ms_ = now_ms() - kept;
        if (g_stepped)
            frames_.stop();
        else if (isRunning())
            frames_.start(FRAME_MS, Qt::PreciseTimer, this);
    }

  protected:
    void start() override {
        start_ms_ = now_ms();
        QAnimationDriver::start();
        if (!g_stepped) frames_.start(FRAME_MS, Qt::PreciseTimer, this);
    }
    void stop() override {
        frames_.stop();
        QAnimationDriver::stop();
    }
    void timerEvent(QTimerEvent* e) override {
        if (e->timerId() == frames_.timerId()) tick();
    }

  private:
    qint64 start_ms_ = 0;
    QBasicTimer frames_;
};

FrameDriver* g_driver = nullptr;

// While stepped, one endless animation keeps Qt's timer running on this
// clock; otherwise Qt would wait out a group's pauses on the wall clock.
class KeepRunning : public QAbstractAnimation {
  public:
    int duration() const override { return -1; }

  protected:
    void updateCurrentTime(int) override {}
};
QPointer<KeepRunning> g_keep;

struct Timer {
    QPointer<QObject> owner;
    bool owned = false;
    std::function<void()> fn;
    bool alive() const { return !owned || owner; }
};
// Stepped timers by (due time, order of arming), so equal times fire in order.
std::map<std::pair<double, quint64>, Timer>& timers() {
    static std::map<std::pair<double, quint64>, Timer> t;
    return t;
}
quint64 g_armed = 0;

class Ticker;
std::vector<QPointer<Ticker>>& stepped_tickers() {
    static std::vector<QPointer<Ticker>> t;
    return t;
}

// A frame callback that reports the time since its last tick.
class Ticker : public QObject {
  public:
    Ticker(QObject* owner, std::function<void(double)> fn) : QObject(owner), fn_(std::move(fn)) {
        last_ = now();
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        if (g_stepped)
            stepped_tickers().emplace_back(this);
        else
            timer_.start(FRAME_MS);
    }
    void tick() {
        const double t = now();
        const double dt = t - last_;
        last_ = t;
        fn_(dt);
    }

  private:
    std::function<void(double)> fn_;
    QTimer timer_;
    double last_ = 0;
};

// Qt registers a started animation with its timer through queued calls, up
// to two deep; delivered before a step, every animation started before it
// moves in it.
void settle_starts() {
    for (int i = 0; i < 2; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

}  // namespace

double now() {
    return g_stepped ? g_stepped_now : double(wall().nsecsElapsed()) / 1e9;
}

void after(QObject* owner, int ms, std::function<void()> fn) {
    ms = std::max(0, ms);
    if (!g_stepped) {
        if (owner)
            QTimer::singleShot(ms, owner, std::move(fn));
        else
            QTimer::singleShot(ms, std::move(fn));
        return;
    }
    timers()[{g_stepped_now + ms / 1000.0, g_armed++}] =
        Timer{owner, owner != nullptr, std::move(fn)};
}

QObject* every_frame(QObject* owner, std::function<void(double dt)> fn) {
    return new Ticker(owner, std::move(fn));
}

void install() {
    if (g_driver || !QCoreApplication::instance()) return;
    // Kept to the end of the process: uninstalling it at the application's
    // exit would restart Qt's own driver after the event loop is gone.
    g_driver = new FrameDriver;
    g_driver->install();
}

void set_stepped(bool stepped) {
    install();
    if (stepped == g_stepped) return;
    const qint64 kept = g_driver ? g_driver->elapsed() : 0;
    g_stepped = stepped;
    g_stepped_now = 0;
    if (g_driver) g_driver->follow_mode(kept);
    if (stepped) {
        g_keep = new KeepRunning;
        g_keep->start(QAbstractAnimation::DeleteWhenStopped);
        settle_starts();
    } else {
        if (g_keep) g_keep->stop();
        timers().clear();
        stepped_tickers().clear();
    }
}

bool stepped() {
    return g_stepped;
}

void step(double dt) {
    if (!g_stepped) return;
    QCoreApplication::processEvents();
    settle_starts();
    g_stepped_now += dt;
    // Timers armed while these fire wait for the next frame, so a timer that
    // re-arms itself at 0 ms cannot hold the frame.
    const quint64 armed_before = g_armed;
    const double due = g_stepped_now + 1e-9;
    auto& t = timers();
    for (auto it = t.begin(); it != t.end() && it->first.first <= due;) {
        if (it->first.second >= armed_before) {
            ++it;
            continue;
        }
        Timer fire = std::move(it->second);
        it = t.erase(it);
        if (fire.alive() && fire.fn) fire.fn();
        it = t.begin();  // a callback may have changed the table
        while (it != t.end() && it->first.second >= armed_before && it->first.first <= due) ++it;
    }
    auto& ticks = stepped_tickers();
    std::erase_if(ticks, [](const QPointer<Ticker>& p) { return !p; });
    const std::vector<QPointer<Ticker>> now_ticking = ticks;
    for (const auto& tk : now_ticking)
        if (tk) tk->tick();
    if (g_driver) g_driver->tick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

int pending() {
    int n = 0;
    for (const auto& [key, t] : timers())
        if (t.alive()) ++n;
    return n;
}

}  // namespace dl::clock
