// Helpers for driving scene items as a pointer would.
#pragma once

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsWidget>
#include <QImage>
#include <QTemporaryDir>

#include "kit/widgets.h"
#include "model/game.h"
#include "model/plain_port.h"
#include "ui/common/ctx.h"

namespace kit_test {

// A Game on the real tables and a throwaway save folder, for widgets that read it.
struct TestGame {
    QTemporaryDir dir;
    dl::PlainPort port{DEADLINE_RES_DIR, dir.path().toStdString()};
    dl::Game game{port, dl::GameOptions{.seed = 5, .load_save = false}};
    dl::Ctx ctx{game};
    TestGame() { port.quiet = true; }
};

// A rectangle cached at the window's resolution that counts how often it is
// drawn into its cache.
class CountedRect : public QGraphicsRectItem {
  public:
    explicit CountedRect(const QRectF& r, QGraphicsItem* parent) : QGraphicsRectItem(r, parent) {
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }
    int paints = 0;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override {
        ++paints;
        QGraphicsRectItem::paint(p, o, w);
    }
};

// A scene with one canvas-sized root widget to put items on.
struct Stage {
    QGraphicsScene scene;
    dl::Widget* root = new dl::Widget;
    Stage() {
        scene.addItem(root);
        root->resize(1440, 810);
    }
};

inline void mouse(QGraphicsScene& s, QEvent::Type t, QPointF at, Qt::MouseButton b = Qt::LeftButton,
                  bool held = true) {
    QGraphicsSceneMouseEvent e(t);
    e.setScenePos(at);
    e.setScreenPos(at.toPoint());
    e.setButton(t == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : b);
    e.setButtons(t == QEvent::GraphicsSceneMouseRelease || !held ? Qt::NoButton
                                                                 : Qt::MouseButtons(b));
    e.setButtonDownScenePos(b, at);
    e.setLastScenePos(at);
    e.setModifiers(Qt::NoModifier);
    e.setAccepted(false);
    QApplication::sendEvent(&s, &e);
}
inline void press(QGraphicsScene& s, QPointF at) {
    mouse(s, QEvent::GraphicsSceneMousePress, at);
}
// A pointer passing over (no button held) and one dragging (held).
inline void hover(QGraphicsScene& s, QPointF at) {
    mouse(s, QEvent::GraphicsSceneMouseMove, at, Qt::LeftButton, false);
}
inline void drag(QGraphicsScene& s, QPointF at) {
    mouse(s, QEvent::GraphicsSceneMouseMove, at);
}
inline void release(QGraphicsScene& s, QPointF at) {
    mouse(s, QEvent::GraphicsSceneMouseRelease, at);
}
inline void click(QGraphicsScene& s, QPointF at) {
    press(s, at);
    release(s, at);
}
inline QPointF centre_of(const QGraphicsWidget* w) {
    return w->mapToScene(w->rect().center());
}
// Runs the deferred deletes.
inline void flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
// Lets timers run for a while.
inline void wait_ms(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
// A resource folder with the given pictures (paths under it), each size x size.
inline void add_picture(const QTemporaryDir& dir, const QString& rel, int size = 32) {
    const QString path = dir.path() + "/" + rel;
    QDir().mkpath(QFileInfo(path).path());
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::red);
    img.save(path);
}

}  // namespace kit_test
