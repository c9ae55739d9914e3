/*
 * Turns pointer, wheel and key input into a whole number from 0 to MAX and paints it as a filled
 * track with a round knob. Pointer input runs through press_at, drag_to and release, which share
 * held_; wheel and keys step the value directly. All of these end in change, the one place that
 * emits value_changed, while set_value writes the value silently.
 */
#include "ui/common/value_slider.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "kit/style.h"

namespace dl {

namespace {
constexpr qreal KNOB = 30, TRACK_H = 8, W = 240;
}

ValueSlider::ValueSlider(QGraphicsItem* parent) : Widget(parent) {
    set_stop_pointer(true);
    setFlag(ItemIsFocusable);
    // The track and knob stay drawn as they are; on a phone the band around
    // them that takes the finger grows to a fingertip.
    const qreal h = Style::get().touch(KNOB + 6);
    setMinimumSize(W, h);
    setPreferredSize(W, h);
    setMaximumHeight(h);
    setCursor(QCursor(Qt::PointingHandCursor));
}

QRectF ValueSlider::track() const {
    // The track is inset by half a knob at each end, so the knob stays inside the item at 0 and at
    // MAX. At width 240 it runs from 15 to 225.
    return QRectF(KNOB / 2, (size().height() - TRACK_H) / 2, size().width() - KNOB, TRACK_H);
}

int ValueSlider::value_at(qreal x) const {
    const QRectF t = track();
    // An item no wider than the knob has no track to divide by, so the value stays as it is.
    if (t.width() <= 0) return value_;
    // At width 240, x = 120 gives (120 - 15) / 210 * 100 = 50. A drag past either end is held at 0
    // or MAX.
    return std::clamp(int(std::lround((x - t.left()) / t.width() * MAX)), 0, MAX);
}

void ValueSlider::set_value(int v) {
    value_ = std::clamp(v, 0, MAX);
    update();
}

void ValueSlider::change(int v) {
    v = std::clamp(v, 0, MAX);
    // Moves within one step, and steps past an end, give no notice.
    if (v == value_) return;
    value_ = v;
    update();
    Q_EMIT value_changed(v);
}

void ValueSlider::press_at(qreal x) {
    held_ = true;
    change(value_at(x));
}

void ValueSlider::drag_to(qreal x) {
    if (held_) change(value_at(x));
}

void ValueSlider::release() {
    if (!held_) return;
    held_ = false;
    Q_EMIT released();
}

void ValueSlider::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    // An ignored press is offered to the items below, and the slider does not grab the mouse.
    if (e->button() != Qt::LeftButton) return e->ignore();
    e->accept();
    setFocus();
    press_at(e->pos().x());
}

void ValueSlider::mouseMoveEvent(QGraphicsSceneMouseEvent* e) {
    drag_to(e->pos().x());
}

void ValueSlider::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    release();
}

void ValueSlider::wheelEvent(QGraphicsSceneWheelEvent* e) {
    change(value_ + (e->delta() > 0 ? 1 : -1));
    e->accept();
}

void ValueSlider::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Down)
        change(value_ - 1);
    else if (e->key() == Qt::Key_Right || e->key() == Qt::Key_Up)
        change(value_ + 1);
    else
        return e->ignore();
    e->accept();
}

void ValueSlider::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF t = track();
    p->setPen(Qt::NoPen);
    p->setBrush(Style::PAPER_DIM);
    p->drawRoundedRect(t, TRACK_H / 2, TRACK_H / 2);
    const qreal x = t.left() + t.width() * value_ / MAX;
    p->setBrush(Style::ROSE);
    p->drawRoundedRect(QRectF(t.left(), t.top(), x - t.left(), t.height()), TRACK_H / 2,
                       TRACK_H / 2);
    const QRectF knob(x - KNOB / 2, (size().height() - KNOB) / 2, KNOB, KNOB);
    p->setBrush(Style::with_alpha(Style::SHADOW, 0.12));
    p->drawEllipse(knob.translated(0, 2));
    p->setBrush(Style::WHITE);
    p->setPen(QPen(Style::ROSE, 3));
    // Inset by half the pen's width of 3, so the outline stays within KNOB.
    p->drawEllipse(knob.adjusted(1.5, 1.5, -1.5, -1.5));
}

}  // namespace dl
