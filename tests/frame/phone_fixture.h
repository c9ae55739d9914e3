// The router over the room with the phone or a card on top, and lookups of
// what those views show: buttons by caption, labels, named boxes.
#pragma once

#include <QGraphicsSceneMouseEvent>

#include "router_fixture.h"
#include "ui/phone/phone_tile.h"
#include "ui/phone/phone_ui.h"

namespace dl::test {

// Drives the router with a phone page or card open and finds what is visible below a given root
// item. under() does the searching for all the other lookups and returns items in reading order,
// so a lookup by caption, name or app id gives the uppermost, then leftmost match, or null.
// Captions are compared through bare(), which drops plain and ideographic spaces, so "好 的" matches
// "好的". SetUp() prepares the run, phone() opens the phone, and press() acts and settles before the
// next lookup.
inline QString bare(QString s) {
    return s.remove(' ').remove(QChar(0x3000));
}

class PhoneTest : public RouterTest {
  protected:
    // A run on day 3 with yu and man met; the router shows the room.
    void SetUp() override {
        RouterTest::SetUp();
        // The run is filled in before start_router(), so the router and the room come up with this
        // state.
        RunState& s = game_->edit();
        s.day = 3;
        s.money = 3000;
        s.stamina = 100;
        s.met_flags.set("yu", true);
        s.met_flags.set("man", true);
        s.affinity.set("yu", 20);
        s.affinity.set("man", 40);
        start_router();
        router_->show_room();
        settle();
    }

    PhoneOverlay& phone(const QString& focus = {}) {
        router_->show_phone(focus);
        settle();
        // EXPECT, because gtest's ASSERT macros work only in functions returning void.
        EXPECT_TRUE(router_->phone());
        return *router_->phone();
    }

    template <class T>
    std::vector<T*> under(const QGraphicsItem* root) const {
        // root must not be null and is not part of the result. For tile() this means the phone is
        // already open.
        std::vector<T*> out;
        for (QGraphicsItem* it : window_->game_scene()->items(Qt::AscendingOrder))
            if (auto* t = dynamic_cast<T*>(it); t && t->isVisible() && root->isAncestorOf(t))
                out.push_back(t);
        // The scene's stacking order is not the tree order; sort by position.
        std::stable_sort(out.begin(), out.end(), [](T* a, T* b) {
            // Top to bottom, then left to right: (200,10), (0,10), (50,9) become (50,9), (0,10),
            // (200,10). Heights are compared exactly, and items at the same position keep their
            // stacking order.
            const QPointF pa = a->scenePos(), pb = b->scenePos();
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        return out;
    }

    std::vector<Button*> captioned(const QGraphicsItem* root) const {
        std::vector<Button*> out;
        // Icon buttons without text are dropped.
        for (Button* b : under<Button>(root))
            if (!b->text().isEmpty()) out.push_back(b);
        return out;
    }

    Button* button(const QGraphicsItem* root, const QString& caption) const {
        for (Button* b : under<Button>(root))
            if (bare(b->text()) == bare(caption)) return b;
        return nullptr;
    }

    QStringList labels(const QGraphicsItem* root) const {
        QStringList out;
        for (Label* l : under<Label>(root)) out << l->text();
        return out;
    }

    bool shows(const QGraphicsItem* root, const QString& text) const {
        // Needs the whole label text, spaces included; shows_part() finds a fragment.
        return labels(root).contains(text);
    }

    bool shows_part(const QGraphicsItem* root, const QString& part) const {
        for (const QString& t : labels(root))
            if (t.contains(part)) return true;
        return false;
    }

    QGraphicsWidget* named(const QGraphicsItem* root, const QString& name) const {
        for (QGraphicsWidget* w : under<QGraphicsWidget>(root))
            if (w->objectName() == name) return w;
        return nullptr;
    }

    AppTile* tile(const QString& app) const {
        for (AppTile* t : under<AppTile>(router_->phone()))
            if (t->app_id() == app) return t;
        return nullptr;
    }

    // Presses a caption and lets the page settle.
    void press(const QGraphicsItem* root, const QString& caption) {
        Button* b = button(root, caption);
        // A failure leaves press() only; the calling test runs on.
        ASSERT_TRUE(b) << caption.toStdString() << " among "
                       << labels(root).join("|").toStdString();
        b->click();
        settle();
    }

    void mouse_at(QEvent::Type t, QPointF at, Qt::MouseEventSource src) {
        // Goes straight to the scene, so the position is in scene coordinates. A move names no
        // button but holds the left one, and a release names the left one but holds none, as Qt
        // reports them. src lets a test pass the event off as one made from touch.
        QGraphicsSceneMouseEvent e(t);
        e.setScenePos(at);
        e.setScreenPos(at.toPoint());
        e.setButton(t == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        e.setButtons(t == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        // The press position is set to the event's own point, so a receiver cannot read the drag
        // distance from it.
        e.setButtonDownScenePos(Qt::LeftButton, at);
        e.setSource(src);
        e.setAccepted(false);
        QCoreApplication::sendEvent(window_->game_scene(), &e);
    }
};

}  // namespace dl::test
