/*
 * Draws one app tile of the phone's home screen and decides when a press on it opens the app. A
 * real mouse press emits opened at once, while touches, and mouse events synthesised from them, go
 * through the shared TapTracker so that a drag does not open anything. touch_seen_ marks a running
 * touch sequence and keeps synthesised mouse events from feeding the tracker a second time. The
 * icon's place is worked out in icon_rect, which both layout and painting use.
 */
#include "ui/phone/phone_tile.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTouchEvent>

#include "kit/style.h"

namespace dl {

namespace {
constexpr qreal ICON = AppTile::ICON_SIDE;
constexpr qreal DOT = 20;
constexpr qreal CAPTION_GAP = 10;
const QColor& DOT_RED = Style::HOT_RED;
}  // namespace

// Sets up sizes, input flags and the caption, which is a child label placed later by resizeEvent.
// Touch events must be accepted explicitly, or Qt would not deliver them to sceneEvent.
AppTile::AppTile(const QString& app_id, const QString& caption, const QString& glyph,
                 const QColor& plate, const QPixmap& icon, bool dot, QGraphicsItem* parent)
    : Widget(parent), app_id_(app_id), glyph_(glyph), plate_(plate), icon_(icon), dot_(dot) {
    Style& st = Style::get();
    setObjectName(QStringLiteral("AppTile_") + app_id);
    setMinimumSize(220, 178);
    setPreferredSize(260, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(QCursor(Qt::PointingHandCursor));
    setAcceptTouchEvents(true);
    setProperty("pressable", true);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    set_stop_pointer(true);
    caption_ = st.label(caption, Style::TYPE_BODY, Style::INK, true);
    caption_->setParentItem(this);
    caption_->set_align(Qt::AlignHCenter | Qt::AlignTop);
    // The caption is part of the tile's hit area: presses on it reach the tile.
    caption_->set_ignore_pointer(true);
    Style::hover_pop(this, 1.018);
}

QRectF AppTile::icon_rect() const {
    const qreal cap = caption_ ? caption_->effectiveSizeHint(Qt::PreferredSize).height() : 0;
    // The icon shrinks when the tile is too low for it. A height of 200 with a caption of 24
    // leaves at most 200 - 24 - 10 - 8 = 158; the 8 is a margin of 4 above and 4 below.
    const qreal side = std::min(ICON, size().height() - cap - CAPTION_GAP - 8);
    const qreal top = std::max<qreal>(4, (size().height() - side - CAPTION_GAP - cap) / 2);
    return QRectF((size().width() - side) / 2, top, side, side);
}

void AppTile::resizeEvent(QGraphicsSceneResizeEvent* e) {
    Widget::resizeEvent(e);
    // Uses the new size, so the base class must have handled the event first. The pivot is set
    // again at the end because the tile's middle has moved.
    const QRectF ic = icon_rect();
    const qreal cap = caption_->effectiveSizeHint(Qt::PreferredSize).height();
    caption_->setGeometry(QRectF(0, ic.bottom() + CAPTION_GAP, size().width(), cap));
    Style::center_pivot(this);
}

QRectF AppTile::boundingRect() const {
    // Must enclose everything paint draws. If the shadow's size or offset grows there, these
    // margins have to grow too, or its edge is clipped or leaves traces.
    return rect().adjusted(-14, -10, 14, 18);  // the tile's soft shadow
}

void AppTile::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    Style& st = Style::get();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r = rect().adjusted(2, 2, -2, -2);
    // A soft tile behind the icon so the grid reads as a home screen.
    BoxStyle tile = st.flat_style(Style::with_alpha(Style::PAPER_2, 0.9), 30, 1, Style::HAIRLINE);
    tile.shadow_color = Style::with_alpha(Style::SHADOW, 0.08);
    tile.shadow_size = 10;
    tile.shadow_offset = QPointF(0, 4);
    tile.paint(p, r);

    const QRectF ic = icon_rect();
    if (!icon_.isNull()) {
        p->drawPixmap(ic, icon_, icon_.rect());
        if (dot_) {
            // The dot's centre lies 20 * 0.35 = 7 px in from the icon's top right corner; with a
            // radius of 10 it hangs 3 px over both edges, plus its white rim.
            const QPointF c(ic.right() - DOT * 0.35, ic.top() + DOT * 0.35);
            p->setPen(QPen(Style::WHITE, 3));
            p->setBrush(DOT_RED);
            p->drawEllipse(c, DOT / 2, DOT / 2);
        }
        return;
    }
    // No icon file: the app's colour with its glyph.
    QLinearGradient g(ic.topLeft(), ic.bottomLeft());
    g.setColorAt(0, plate_.lighter(112));
    g.setColorAt(1, plate_);
    p->setPen(Qt::NoPen);
    p->setBrush(g);
    p->drawRoundedRect(ic, ic.width() * 0.26, ic.width() * 0.26);
    p->setPen(Style::WHITE);
    // The glyph scales with the icon: a width of 100 gives a size of 36.
    p->setFont(st.font(int(ic.width() * 0.36), true));
    p->drawText(ic, Qt::AlignCenter, glyph_);
}

// A mouse press that no touch made opens the tile at once, whatever devices
// the machine has; a press synthesised from a touch follows the touch rule.
void AppTile::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    // Other buttons are ignored so that the event can pass to items below. Accepting the left
    // press makes this tile receive the moves and the release that follow.
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    e->accept();
    if (e->source() == Qt::MouseEventNotSynthesized) {
        Q_EMIT opened();
        return;
    }
    // During a touch sequence the tracker already has its starting point, and a second press would
    // reset it.
    if (!touch_seen_) tap_.press(e->scenePos().x(), e->scenePos().y());
}

void AppTile::mouseMoveEvent(QGraphicsSceneMouseEvent* e) {
    if (e->source() != Qt::MouseEventNotSynthesized && !touch_seen_)
        tap_.move(e->scenePos().x(), e->scenePos().y());
}

void AppTile::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
    // A real mouse has already opened the tile on the press, so its release must not open it
    // again.
    if (e->source() == Qt::MouseEventNotSynthesized || touch_seen_) return;
    if (tap_.release(e->scenePos().x(), e->scenePos().y())) Q_EMIT opened();
}

bool AppTile::sceneEvent(QEvent* e) {
    switch (e->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            auto* t = static_cast<QTouchEvent*>(e);
            // Without a point there is no position to track, so the event goes to the base class.
            if (t->points().isEmpty()) break;
            // Only the first finger counts. Scene coordinates keep the distances independent of
            // the tile's own hover scaling.
            const QPointF at = t->points().first().scenePosition();
            if (e->type() == QEvent::TouchBegin) {
                touch_seen_ = true;
                tap_.press(at.x(), at.y());
            } else if (e->type() == QEvent::TouchUpdate) {
                tap_.move(at.x(), at.y());
            } else {
                touch_seen_ = false;
                if (tap_.release(at.x(), at.y())) Q_EMIT opened();
            }
            e->accept();
            // Accepting the begin event is what makes Qt send the updates and the end of the same
            // touch.
            return true;
        }
        case QEvent::TouchCancel:
            touch_seen_ = false;
            // A cancelled touch is dropped without calling release, so it can never open the tile.
            tap_.active = false;
            e->accept();
            return true;
        default:
            break;
    }
    // Mouse events also arrive through here; the base class passes them on to the mouse handlers
    // above.
    return Widget::sceneEvent(e);
}

}  // namespace dl
