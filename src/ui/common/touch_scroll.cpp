/*
 * Sorts each left press into a tap or a vertical drag, whether it lands on a child or on the area
 * itself: the event filter and the area's own mouse handlers feed the same on_press(), on_move()
 * and on_release(). Starting a drag locks the buttons' clicks and takes the mouse grab. A release,
 * a new press, a change of visibility or scene, or UNLOCK_MS without a further move unlocks them.
 */
#include "ui/common/touch_scroll.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <cmath>

#include "kit/clock.h"

namespace dl {

TouchScroll::TouchScroll(QGraphicsItem* parent) : ScrollArea(parent) {
    // Every press, move and release below the area passes through here first.
    setFiltersChildEvents(true);
}

// Walks the whole subtree with its own stack, so buttons nested at any depth are found; their
// order means nothing.
std::vector<Button*> TouchScroll::buttons() const {
    std::vector<Button*> out;
    const QList<QGraphicsItem*> kids = childItems();
    std::vector<QGraphicsItem*> todo(kids.begin(), kids.end());
    while (!todo.empty()) {
        QGraphicsItem* it = todo.back();
        todo.pop_back();
        if (auto* b = dynamic_cast<Button*>(it)) out.push_back(b);
        for (QGraphicsItem* c : it->childItems()) todo.push_back(c);
    }
    return out;
}

void TouchScroll::lock() {
    if (!locked_.empty()) return;
    for (Button* b : buttons())
        if (b->isEnabled() && !b->click_locked()) {
            // Only buttons locked here are recorded, so unlock() leaves alone a lock that
            // something else had set.
            b->set_click_locked(true);
            locked_.emplace_back(b);
        }
}

void TouchScroll::unlock() {
    ++unlock_armed_;  // a pending unlock is void
    for (auto& b : locked_)
        if (b) b->set_click_locked(false);
    locked_.clear();
}

void TouchScroll::on_press(QPointF scene_pos) {
    unlock();
    tracking_ = true;
    dragging_ = false;
    start_ = last_ = scene_pos;
}

bool TouchScroll::on_move(QPointF scene_pos) {
    if (!tracking_) return false;
    // Distances in canvas pixels, whatever the item's own scale.
    const QPointF local = mapFromScene(scene_pos), local_start = mapFromScene(start_);
    // Sideways movement never starts a drag, however long.
    if (!dragging_ && std::abs(local.y() - local_start.y()) > DRAG_START) {
        dragging_ = true;
        lock();
        // The pressed button lets go without reporting; the area takes the pointer.
        for (Button* b : buttons())
            if (b->is_down()) b->cancel_press();
        grabMouse();
    }
    if (!dragging_) {
        // Kept current before the drag starts, so the content first moves by the latest move
        // alone, not by the whole threshold.
        last_ = scene_pos;
        return false;
    }
    // Every drag move voids the timer before it, so the unlock comes only after the moves stop.
    clock::after(this, UNLOCK_MS, [this, armed = ++unlock_armed_] {
        if (armed == unlock_armed_) unlock();
    });
    // The content follows the pointer in whole pixels; the rest carries over.
    const qreal dy = local.y() - mapFromScene(last_).y();
    const int step = int(std::trunc(dy));
    if (step != 0) {
        set_scroll_y(scroll_y() - step);
        // Moves last_ by just the part used: for dy = 2.5 the step is 2, last_ advances 0.8 of the
        // way, and 0.5 is left for the next move. At step 0 it stays put, so slow movement adds
        // up.
        last_.setY(last_.y() + (scene_pos.y() - last_.y()) * step / dy);
    }
    return true;
}

bool TouchScroll::on_release() {
    const bool was = dragging_;
    if (was) {
        for (Button* b : buttons()) {
            if (b->is_down()) b->cancel_press();
            b->update();
        }
        if (scene() && scene()->mouseGrabberItem() == this) ungrabMouse();
    }
    unlock();
    tracking_ = false;
    dragging_ = false;
    // True makes the filter swallow the release and keeps mouseReleaseEvent() from reporting a
    // tap.
    return was;
}

bool TouchScroll::sceneEventFilter(QGraphicsItem*, QEvent* e) {
    if (!isVisible()) return false;
    // Hover and other events come through here too: cast only a mouse event.
    switch (e->type()) {
        case QEvent::GraphicsSceneMousePress: {
            auto* me = static_cast<QGraphicsSceneMouseEvent*>(e);
            if (me->button() == Qt::LeftButton) on_press(me->scenePos());
            // Passed on, so the button under the pointer still gets its press; only a drag takes
            // it away.
            return false;
        }
        case QEvent::GraphicsSceneMouseMove:
            return on_move(static_cast<QGraphicsSceneMouseEvent*>(e)->scenePos());
        case QEvent::GraphicsSceneMouseRelease:
            return on_release();
        default:
            return false;
    }
}

void TouchScroll::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    on_press(e->scenePos());
    e->accept();
}

void TouchScroll::mouseMoveEvent(QGraphicsSceneMouseEvent* e) {
    on_move(e->scenePos());
}

void TouchScroll::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    if (!on_release()) Q_EMIT tapped();
}

QVariant TouchScroll::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemVisibleHasChanged || change == ItemSceneHasChanged) {
        // No release may follow once the area is hidden or moved, and the buttons must not stay
        // locked.
        unlock();
        if (change == ItemSceneHasChanged) tracking_ = dragging_ = false;
    }
    return ScrollArea::itemChange(change, value);
}

}  // namespace dl
