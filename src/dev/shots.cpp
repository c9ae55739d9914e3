#include "dev/shots.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsWidget>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "app/dev_modes.h"
#include "dev/layout_audit.h"
#include "kit/card_host.h"
#include "kit/clock.h"
#include "kit/game_window.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/ctx.h"

namespace dl {

namespace {

std::map<std::string, ShotFactory>& registry() {
    static std::map<std::string, ShotFactory> r;
    return r;
}

QGraphicsWidget* place(GameWindow& w, const Ctx& given, const std::string& name, QSize size) {
    // Cards open through a host over the canvas, as the router's in play.
    Ctx ctx = given;
    if (!ctx.cards) ctx.cards = new CardHost(w.root());
    QGraphicsWidget* v = make_shot(name, ctx);
    if (!v) {
        std::fprintf(stderr, "unknown view \"%s\"; known:", name.c_str());
        for (const auto& n : shot_names()) std::fprintf(stderr, " %s", n.c_str());
        std::fprintf(stderr, "\n");
        return nullptr;
    }
    w.fit_to(size);
    v->setParentItem(w.root());
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    return v;
}

// Entrances to their end; deferred deletes and relayouts done.
void finish_entrances(GameWindow& w) {
    for (int i = 0; i < 3; ++i) {
        finish_animations(w.game_scene());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace

ShotRegistrar::ShotRegistrar(const char* name, ShotFactory make) {
    registry()[name] = std::move(make);
}

std::vector<std::string> shot_names() {
    std::vector<std::string> out;
    for (const auto& [k, v] : registry()) out.push_back(k);
    return out;
}

QGraphicsWidget* make_shot(const std::string& name, const Ctx& ctx) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second(ctx);
}

int run_shot(GameWindow& w, const Ctx& ctx, const std::string& name, const QString& out,
             QSize size) {
    if (!place(w, ctx, name, size)) return 2;
    finish_entrances(w);
    const QImage img = w.render_frame(size);
    if (!img.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s: %dx%d -> %s\n", name.c_str(), size.width(), size.height(), qPrintable(out));
    return 0;
}

int run_audit(GameWindow& w, const Ctx& ctx, const std::string& name, QSize size) {
    if (!place(w, ctx, name, size)) return 2;
    finish_entrances(w);
    // The canvas as the window shows it at this size.
    w.fit_to(size);
    const Record found = layout_audit(w.game_scene(), audit_setup(w, ctx.game));
    const std::string line = found.dump(-1, ' ', false, Record::error_handler_t::replace);
    std::printf("%s\n", line.c_str());
    return found.empty() ? 0 : 1;
}

namespace {

// Counts what the window repaints: paint events on the viewport and the
// area of their regions.
class PaintCounter : public QObject {
  public:
    double area = 0;
    int paints = 0;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                area += double(r.width()) * r.height();
        }
        return QObject::eventFilter(o, e);
    }
};

double percentile(const std::vector<double>& sorted, double q) {
    const size_t i = size_t(std::ceil(q * double(sorted.size()))) - 1;
    return sorted[std::min(i, sorted.size() - 1)];
}

}  // namespace

int run_bench(GameWindow& w, const Ctx& ctx, const std::string& name, QSize size, int frames) {
    // Frames are stepped by hand, one 60th of a second each, and painted as on
    // screen: the view repaints what changed, through its item caches.
    clock::set_stepped(true);
    if (!place(w, ctx, name, size)) return 2;
    w.resize(size);
    w.show();
    // On a real window system the window paints once it is mapped.
    QElapsedTimer mapped;
    mapped.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && mapped.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    w.fit_to(size);
    PaintCounter counter;
    w.viewport()->installEventFilter(&counter);
    const int warm = std::min(30, frames - 1);
    std::vector<double> times;
    times.reserve(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        if (i == warm) counter.area = 0, counter.paints = 0;
        QElapsedTimer t;
        t.start();
        clock::step(1.0 / 60);
        // The scene's changes reach the view, the view's regions the window.
        for (int k = 0; k < 3; ++k) QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    w.viewport()->removeEventFilter(&counter);
    // The first frames build the item caches and play the entrances: the
    // figures are of the frames after them, the worst of all given apart.
    std::vector<double> settled(times.begin() + warm, times.end());
    std::sort(settled.begin(), settled.end());
    const double window = double(size.width()) * size.height();
    std::printf(
        "%s at %dx%d, %d frames: median %.2f ms, p95 %.2f ms, worst %.2f ms (%.2f ms after the "
        "first %d frames); repainted %.0f%% of the window a frame, %.1f paints\n",
        name.c_str(), size.width(), size.height(), frames, percentile(settled, 0.5),
        percentile(settled, 0.95), *std::max_element(times.begin(), times.end()), settled.back(),
        warm, 100.0 * counter.area / std::max(1.0, window * double(frames - warm)),
        double(counter.paints) / std::max(1, frames - warm));
    return 0;
}

namespace {

const DevModeRegistrar shot_mode("shot", 2, [](GameWindow& w, const Ctx& ctx, const LaunchArgs& a) {
    return run_shot(w, ctx, a.rest[0], QString::fromStdString(a.rest[1]), a.size);
});
const DevModeRegistrar audit_mode("audit", 1,
                                  [](GameWindow& w, const Ctx& ctx, const LaunchArgs& a) {
                                      return run_audit(w, ctx, a.rest[0], a.size);
                                  });
const DevModeRegistrar bench_mode("bench-frames", 1,
                                  [](GameWindow& w, const Ctx& ctx, const LaunchArgs& a) {
                                      return run_bench(w, ctx, a.rest[0], a.size, a.frames);
                                  });

}  // namespace

}  // namespace dl
