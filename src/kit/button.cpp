// Button: state boxes, captions, icons and glyphs, clicks and click locks.
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "kit/game_window.h"
#include "kit/widgets.h"

namespace dl {

// Clicks arrive by left button or by key, so the item takes part in both mouse and focus handling.
Button::Button(const QString& text, QGraphicsItem* parent) : Widget(parent), text_(text) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setFocusPolicy(Qt::StrongFocus);
    setFlag(QGraphicsItem::ItemIsFocusable);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The painted picture is kept in device pixels, so a change of text, state or glyph shows only
    // after update().
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void Button::set_text(const QString& t) {
    text_ = t;
    updateGeometry();
    update();
}

void Button::set_font(const QFont& f) {
    font_value_ = f;
    updateGeometry();
    update();
}

// boundingRect() reads the overhang of the boxes, so the scene must hear of the change before the
// new box is stored, or it keeps stale bounds.
void Button::set_box(State s, const BoxStyle& b) {
    prepareGeometryChange();
    boxes_[s] = b;
    updateGeometry();
    update();
}

void Button::set_icon(const QPixmap& pm, int max_w) {
    icon_ = pm;
    icon_max_w_ = max_w;
    updateGeometry();
    update();
}

// The glyph is fitted into whatever size the button has and sizeHint() ignores it, so a repaint is
// enough here.
void Button::set_glyph(const QPixmap& pm, qreal inset) {
    glyph_ = pm;
    glyph_inset_ = inset;
    update();
}

// The order is the precedence: disabled hides a press, and a press or a held toggle hides the
// hover.
Button::State Button::state() const {
    if (!isEnabled()) return Disabled;
    if (down_ || held_) return Pressed;
    if (hovered_) return Hover;
    return Normal;
}

// Clearing down_ makes a later release return early, so no click follows. up() goes out only when
// a press was open, which keeps it paired with down().
void Button::cancel_press() {
    const bool was = down_;
    down_ = false;
    if (scene() && scene()->mouseGrabberItem() == this) ungrabMouse();
    clearFocus();
    update();
    if (was) Q_EMIT up();
}

// A click without a pointer, also used by the keys: the centre stands in for the press position. A
// click lock holds back clicked() alone; down() and up() are still sent.
void Button::click() {
    if (!isEnabled()) return;
    press_pos_ = rect().center();
    Q_EMIT down();
    Q_EMIT up();
    if (!click_locked_) Q_EMIT clicked();
}

// Only the Normal box's margins count, so a change of state never resizes the button.
QSizeF Button::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const {
    if (which == Qt::MaximumSize) return {1e6, 1e6};
    const QMarginsF m = boxes_[Normal].margins;
    const QFontMetricsF fm(font_value_);
    qreal w = text_.isEmpty() ? 0 : fm.horizontalAdvance(text_);
    qreal h = text_.isEmpty() ? 0 : fm.height();
    if (!icon_.isNull()) {
        // The icon is narrowed to its limit and keeps its proportions: a 64 x 48 picture with a
        // limit of 32 counts as 32 x 24, and beside a 50 px caption the content is 50 + 32 + 8 =
        // 90 wide.
        const qreal iw = std::min<qreal>(icon_max_w_, icon_.width());
        w += iw + (text_.isEmpty() ? 0 : 8);
        h = std::max(h, iw * icon_.height() / std::max(1, icon_.width()));
    }
    // With no width given, the minimum covers the caption but not the icon, so a layout may
    // squeeze the button down to its text and margins.
    if (which == Qt::MinimumSize && constraint.width() < 0)
        w = std::min(w, fm.horizontalAdvance(text_));
    const qreal least = touch_min_side();
    return {std::max(least, std::ceil(w + m.left() + m.right())),
            std::max(least, std::ceil(h + m.top() + m.bottom()))};
}

void Button::updateGeometry() {
    Widget::updateGeometry();
    // A view's own sizes win over the hint, so the least is laid into them;
    // each raise comes back here once and then finds nothing to do.
    const qreal least = touch_min_side();
    if (least <= 0) return;
    // Only the short side is set, so the other still follows the caption.
    const QSizeF lo = effectiveSizeHint(Qt::MinimumSize);
    if (lo.width() < least) setMinimumWidth(least);
    if (lo.height() < least) setMinimumHeight(least);
    const QSizeF pref = effectiveSizeHint(Qt::PreferredSize);
    if (pref.width() < least) setPreferredWidth(least);
    if (pref.height() < least) setPreferredHeight(least);
    // A view that fixed the height at 30 capped the maximum too; with a least of 44, raising only
    // the other two would leave the button at 30.
    const QSizeF hi = effectiveSizeHint(Qt::MaximumSize);
    if (hi.width() < least) setMaximumWidth(least);
    if (hi.height() < least) setMaximumHeight(least);
}

// Joins the overhang of all states and of the focus box, not just the one showing, so hover, press
// and focus need no geometry change. A shadow of size 10 shifted down by 4 adds 8 px above and 16
// below.
QRectF Button::boundingRect() const {
    QMarginsF o;
    for (const auto& b : boxes_) {
        const QMarginsF h = b.overhang();
        o = QMarginsF(std::max(o.left(), h.left()), std::max(o.top(), h.top()),
                      std::max(o.right(), h.right()), std::max(o.bottom(), h.bottom()));
    }
    const QMarginsF f = focus_box_.overhang();
    o = QMarginsF(std::max(o.left(), f.left()), std::max(o.top(), f.top()),
                  std::max(o.right(), f.right()), std::max(o.bottom(), f.bottom()));
    return QRectF(QPointF(0, 0), size()) + o;
}

// Shadow and ring lie outside this shape, so they catch neither hover nor press.
QPainterPath Button::shape() const {
    QPainterPath p;
    p.addRect(QRectF(QPointF(0, 0), size()));
    return p;
}

void Button::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF r(QPointF(0, 0), size());
    // A preview of zero or more replaces the state for drawing only; input still goes by the real
    // one.
    const State s = preview_ >= 0 ? State(preview_) : state();
    boxes_[s].paint(p, r);
    if (focused_ && s != Disabled) focus_box_.paint(p, r);
    if (!glyph_.isNull()) {
        const QRectF area = r.adjusted(glyph_inset_, glyph_inset_, -glyph_inset_, -glyph_inset_);
        QSizeF gs = QSizeF(glyph_.size()).scaled(area.size(), Qt::KeepAspectRatio);
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->drawPixmap(QRectF(area.center() - QPointF(gs.width() / 2, gs.height() / 2), gs), glyph_,
                      QRectF(glyph_.rect()));
    }
    const QFontMetricsF fm(font_value_);
    const qreal tw = text_.isEmpty() ? 0 : fm.horizontalAdvance(text_);
    qreal iw = 0, ih = 0;
    if (!icon_.isNull()) {
        iw = std::min<qreal>(icon_max_w_, icon_.width());
        ih = iw * icon_.height() / std::max(1, icon_.width());
    }
    const qreal gap = (iw > 0 && tw > 0) ? 8 : 0;
    // Icon, gap and caption are centred as one group: in a 200 px button, a 24 px icon and 60 px
    // text start at 100 - 46 = 54, the text at 86.
    qreal x = r.center().x() - (tw + iw + gap) / 2;
    if (iw > 0) {
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->drawPixmap(QRectF(x, r.center().y() - ih / 2, iw, ih), icon_, QRectF(icon_.rect()));
        x += iw + gap;
    }
    if (tw > 0) {
        p->setFont(font_value_);
        p->setPen(text_colors_[s]);
        // Centres the font's full height, not the letters at hand, so captions line up across
        // buttons: ascent 16 and descent 4 put the baseline 6 px below the middle.
        const qreal base = r.center().y() + (fm.ascent() - fm.descent()) / 2;
        p->drawText(QPointF(x, base), text_);
    }
}

void Button::hoverEnterEvent(QGraphicsSceneHoverEvent* e) {
    hovered_ = true;
    update();
    Widget::hoverEnterEvent(e);
}

void Button::hoverLeaveEvent(QGraphicsSceneHoverEvent* e) {
    hovered_ = false;
    update();
    Widget::hoverLeaveEvent(e);
}

void Button::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    down_ = true;
    press_pos_ = e->pos();
    update();
    Q_EMIT down();
    e->accept();
}

// down_ is already false when the press was cancelled or the button disabled meanwhile. A release
// outside the rectangle sends up() without a click, and held_ flips before clicked() so that
// listeners see the new state.
void Button::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
    if (!down_) return;
    down_ = false;
    update();
    Q_EMIT up();
    if (rect().contains(e->pos()) && !click_locked_) {
        if (toggle_mode_) held_ = !held_;
        Q_EMIT clicked();
    }
}

void Button::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        // Under a card the key is not the button's to take.
        if (scene() && !takes_keys(scene(), this)) return Widget::keyPressEvent(e);
        // Holding the key down gives one click; the repeats are still accepted, so they go no
        // further.
        if (!e->isAutoRepeat()) click();
        e->accept();
        return;
    }
    Widget::keyPressEvent(e);
}

void Button::focusInEvent(QFocusEvent* e) {
    focused_ = true;
    update();
    Q_EMIT focus_gained();
    Widget::focusInEvent(e);
}

void Button::focusOutEvent(QFocusEvent* e) {
    focused_ = false;
    update();
    Q_EMIT focus_lost();
    Widget::focusOutEvent(e);
}

QVariant Button::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemEnabledHasChanged && !value.toBool()) {
        // A button disabled mid-press lets go without a click.
        if (down_) {
            down_ = false;
            Q_EMIT up();
        }
        update();
    }
    return Widget::itemChange(change, value);
}

}  // namespace dl
