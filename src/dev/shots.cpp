#include "dev/shots.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsWidget>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <map>

#include "app/dev_modes.h"
#include "kit/card_host.h"
#include "kit/game_window.h"
#include "kit/style.h"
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
    // Entrances to their end; deferred deletes and relayouts done.
    for (int i = 0; i < 3; ++i) {
        finish_animations(w.game_scene());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    const QImage img = w.render_frame(size);
    if (!img.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s: %dx%d -> %s\n", name.c_str(), size.width(), size.height(), qPrintable(out));
    return 0;
}

int run_bench(GameWindow& w, const Ctx& ctx, const std::string& name, QSize size, int frames) {
    if (!place(w, ctx, name, size)) return 2;
    // Frames are painted as on screen: through the view, with its item caches.
    w.resize(size);
    w.show();
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    w.fit_to(size);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    times.reserve(size_t(frames));
    QElapsedTimer pace;
    for (int i = 0; i < frames; ++i) {
        pace.start();
        QElapsedTimer t;
        t.start();
        QCoreApplication::processEvents();  // animations step
        w.viewport()->render(&img);
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        // Hold a 60 fps pace so the animations run as on screen.
        while (pace.elapsed() < 16) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double worst = sorted.back();
    // The first half second builds the item caches and plays the entrances.
    const size_t warm = std::min<size_t>(30, times.size() - 1);
    const double settled = *std::max_element(times.begin() + long(warm), times.end());
    std::printf(
        "%s at %dx%d, %d frames: median %.2f ms, worst %.2f ms (%.2f ms after the "
        "first %zu frames)\n",
        name.c_str(), size.width(), size.height(), frames, median, worst, settled, warm);
    return 0;
}

namespace {

const DevModeRegistrar shot_mode("shot", 2, [](GameWindow& w, const Ctx& ctx, const LaunchArgs& a) {
    return run_shot(w, ctx, a.rest[0], QString::fromStdString(a.rest[1]), a.size);
});
const DevModeRegistrar bench_mode("bench-frames", 1,
                                  [](GameWindow& w, const Ctx& ctx, const LaunchArgs& a) {
                                      return run_bench(w, ctx, a.rest[0], a.size, a.frames);
                                  });

}  // namespace

}  // namespace dl
