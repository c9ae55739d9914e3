#include "kit/clock.h"

#include <QElapsedTimer>
#include <QTimer>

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

// A frame timer that reports the time since its last tick.
class Ticker : public QObject {
  public:
    Ticker(QObject* owner, std::function<void(double)> fn) : QObject(owner), fn_(std::move(fn)) {
        last_ = now();
        connect(&timer_, &QTimer::timeout, this, [this] {
            const double t = now();
            const double dt = t - last_;
            last_ = t;
            fn_(dt);
        });
        timer_.start(FRAME_MS);
    }

  private:
    std::function<void(double)> fn_;
    QTimer timer_;
    double last_ = 0;
};

}  // namespace

double now() {
    return double(wall().nsecsElapsed()) / 1e9;
}

void after(QObject* owner, int ms, std::function<void()> fn) {
    QTimer::singleShot(std::max(0, ms), owner, std::move(fn));
}

QObject* every_frame(QObject* owner, std::function<void(double dt)> fn) {
    return new Ticker(owner, std::move(fn));
}

}  // namespace dl::clock
