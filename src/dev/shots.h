// Named views for the screenshot mode (--shot) and the frame bench
// (--bench-frames). A view's own file registers it:
//   const ShotRegistrar shot("room_screen", [](const Ctx& c) { return new RoomScreen(c); });
#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QGraphicsWidget;

namespace dl {

class GameWindow;
struct Ctx;

// Makes the view, set up and ready to be added to the canvas.
using ShotFactory = std::function<QGraphicsWidget*(const Ctx& ctx)>;

struct ShotRegistrar {
    ShotRegistrar(const char* name, ShotFactory make);
};

std::vector<std::string> shot_names();
// Null for an unknown name.
QGraphicsWidget* make_shot(const std::string& name, const Ctx& ctx);

// Builds the view on the canvas, runs its entrances to their end, writes a
// PNG of the window size. Returns a process exit code.
int run_shot(GameWindow& w, const Ctx& ctx, const std::string& name, const QString& out,
             QSize size);
// Builds the view as run_shot does and prints its layout findings as one JSON
// line: exit 0 with none, 1 with some, 2 for an unknown view.
int run_audit(GameWindow& w, const Ctx& ctx, const std::string& name, QSize size);
// Steps the view's animations frame by frame as the window repaints them;
// prints the median, 95th percentile and worst frame after the first half
// second (and the worst of all), and how much was repainted.
int run_bench(GameWindow& w, const Ctx& ctx, const std::string& name, QSize size, int frames);

}  // namespace dl
