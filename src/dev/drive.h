// The UI driver (deadline --drive): plays the real game offscreen (or in a
// real window when QT_QPA_PLATFORM names a window system) from
// standard input, one JSON array a line, one JSON answer a line, as
// deadline-sim does, on a frame clock that moves only by "wait".
#pragma once

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/router.h"
#include "kit/caption_button.h"
#include "model/json.h"

class QGraphicsScene;
class QGraphicsObject;

namespace dl {

class Button;
class Label;
class GameWindow;
class View;
struct Ctx;

namespace sim {
class Args;
class Driver;
}  // namespace sim

// ---- what the driver reads of the scene (drive_scene.cpp) ----

// A visible item that takes presses: a Button, or a kit widget that reports
// presses by a clicked() or pressed() signal (a map pin, a tile, a card), or
// carries the property "pressable". Its caption is the button's text, the
// label in its "icon_label" property, or else the item's first label.
struct Pressable {
    QPointer<QGraphicsObject> item;
    QString text, tooltip, view;
    bool enabled = true, primary = false;
};
// Topmost view first, in tree order; only items the pointer can reach at their centre.
std::vector<Pressable> visible_pressables(QGraphicsScene* scene);
// Shown: visible with an effective opacity above the driver's threshold.
bool seen(const QGraphicsItem* it);
// A press-taking kit widget that reports its presses (a Button, a pin, a tile).
bool is_pressable(QGraphicsObject* o);
Pressable describe_pressable(QGraphicsObject* o, const View* v);
QPointF centre_of(QGraphicsObject* o);
// The item a press at the point goes to: the topmost visible kit widget taking the button.
QGraphicsItem* press_target(QGraphicsScene* scene, QPointF at);
// Items of one view in tree (paint) order, leaving views inside it to themselves.
void own_items(QGraphicsItem* it, const std::function<void(QGraphicsItem*)>& fn);
// The shown views, topmost first.
std::vector<View*> shown_views(QGraphicsScene* scene);
// A widget's own rect (else the bounding rect) in scene coordinates.
QRectF scene_rect(QGraphicsItem* it);
// [x, y, w, h] rounded to a tenth.
Record rect_record(const QRectF& r);
// Every visible label text and button caption, topmost view first.
Record visible_texts(QGraphicsScene* scene);
// The topmost view's visible items, for debugging a script.
Record item_tree(QGraphicsScene* scene);
// The first label with text showing under an item, in tree order.
Label* first_label_under(QGraphicsItem* it);
// A press and release at a scene point, as the pointer gives them.
void press_at(QGraphicsScene* scene, QPointF at, Qt::MouseButton button = Qt::LeftButton);
// Finite animations still running under the scene's items (endless loops are ambience).
bool animating(QGraphicsScene* scene);

class UiDriver {
  public:
    UiDriver(GameWindow& window, const Ctx& ctx, QSize size);
    ~UiDriver();
    // One input line in, one answer line out; never throws.
    std::string handle_line(const std::string& line);
    Record handle(const Record& cmd);

    using Op = std::function<Record(UiDriver&, const sim::Args&)>;

    // ---- what the operations use ----
    Router& router() { return *router_; }
    GameWindow& window() { return window_; }
    QGraphicsScene* scene();
    QSize size() const { return size_; }
    sim::Driver& model() { return *model_; }
    QString screen_name() const;
    // True when the window shows on a window system (not offscreen).
    bool shown() const;
    // Posted events and deferred deletes, with no time passing.
    void flush();
    // Frames of 1/60 s.
    void frames(int n);
    // Steps until nothing animates and no timer waits, at most max_s; the seconds waited.
    double settle(double max_s);

  private:
    GameWindow& window_;
    QSize size_;
    QPointer<Router> router_;
    std::unique_ptr<sim::Driver> model_;
};

// The driver's operations by name (drive_ops.cpp).
const std::map<std::string, UiDriver::Op>& drive_ops();

// Thrown by an operation for an answer of ok:false with this message.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace dl
