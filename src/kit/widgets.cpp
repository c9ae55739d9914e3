/*
 * Supplies the basic items that screens are put together from: boxes, rules, pictures, a scrolling
 * area and tap catchers, with small layout and drawing helpers beside them. Widgets let the
 * pointer through unless told to stop it, and each type opts in or out in its constructor or
 * later. In the scroll area, dragging, the wheel, resizing and content changes all end in
 * set_scroll_y(), which clamps the offset, moves the content and updates the cue drawn on top. The
 * cue keeps no scroll state of its own but asks its area at each paint.
 */
#include "kit/widgets.h"

#include <QGraphicsEffect>

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "kit/clock.h"
#include "kit/picture_cache.h"

namespace dl {

// ---- Widget ----

Widget::Widget(QGraphicsItem* parent) : QGraphicsWidget(parent) {
    // Qt items accept every button by default; a plain widget must not, or it would block what
    // lies beneath it.
    setAcceptedMouseButtons(Qt::NoButton);
}

void Widget::set_ignore_pointer(bool ignore) {
    setAcceptedMouseButtons(ignore ? Qt::NoButton : Qt::AllButtons);
    setAcceptHoverEvents(!ignore);
}

// Unlike set_ignore_pointer(), this leaves hover handling as it was.
void Widget::set_stop_pointer(bool stop) {
    setAcceptedMouseButtons(stop ? Qt::AllButtons : Qt::NoButton);
}

void Widget::hoverEnterEvent(QGraphicsSceneHoverEvent* e) {
    Q_EMIT hover_entered();
    QGraphicsWidget::hoverEnterEvent(e);
}

void Widget::hoverLeaveEvent(QGraphicsSceneHoverEvent* e) {
    Q_EMIT hover_left();
    QGraphicsWidget::hoverLeaveEvent(e);
}

void Widget::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    // A stopping widget swallows the press so nothing beneath reacts.
    e->setAccepted(acceptedMouseButtons() & e->button());
}

// ---- Panel ----

Panel::Panel(const BoxStyle& box, QGraphicsItem* parent) : Widget(parent), stack_(vbox(0)) {
    setLayout(stack_);
    set_box(box);
}

void Panel::set_box(const BoxStyle& b) {
    // The bounding rect includes the box's overhang, so the scene has to be told before box_
    // changes.
    prepareGeometryChange();
    box_ = b;
    stack_->setContentsMargins(b.margins.left(), b.margins.top(), b.margins.right(),
                               b.margins.bottom());
    // An invisible box is a plain container: nothing to draw or cache.
    const bool empty = b.bg.alpha() == 0 && (b.border <= 0 || b.border_color.alpha() == 0) &&
                       !b.has_shadow() && b.ring <= 0 && b.patch.isNull();
    setFlag(QGraphicsItem::ItemHasNoContents, empty);
    setCacheMode(empty ? QGraphicsItem::NoCache : QGraphicsItem::DeviceCoordinateCache);
    update();
}

void Panel::add(QGraphicsLayoutItem* item, Qt::Alignment a) {
    stack_->addItem(item);
    // No alignment given: the item keeps the layout's default, and a label keeps the text
    // alignment it already has.
    if (!a) return;
    stack_->setAlignment(item, a);
    // Labels fill their row, so they align their own text.
    if (auto* l = dynamic_cast<Label*>(item)) l->set_align(a);
}

void Panel::set_shrink(bool shrink) {
    setSizePolicy(shrink ? QSizePolicy::Fixed : QSizePolicy::Preferred,
                  shrink ? QSizePolicy::Fixed : QSizePolicy::Preferred);
}

// Wider than the widget's size by the overhang, since the box may paint outside its own rect;
// without it those parts would be cut off or left behind.
QRectF Panel::boundingRect() const {
    return QRectF(QPointF(0, 0), size()) + box_.overhang();
}

void Panel::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    box_.paint(p, QRectF(QPointF(0, 0), size()));
}

// ---- Rule ----

Rule::Rule(bool vertical, const QColor& color, QGraphicsItem* parent)
    : Widget(parent), color_(color) {
    if (vertical) {
        setMinimumWidth(1), setMaximumWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        setMinimumHeight(1), setMaximumHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

void Rule::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    p->fillRect(QRectF(QPointF(0, 0), size()), color_);
}

// ---- Picture ----

Picture::Picture(QPixmap pm, qreal side, QGraphicsItem* parent)
    : Widget(parent), pm_(std::move(pm)), natural_(pm_.size()) {
    set_side(side);
}

Picture::Picture(const QString& file, qreal side, QGraphicsItem* parent)
    : Widget(parent), file_(file), natural_(picture_size(file)) {
    // Only the picture's size is asked for here; the pixmap is loaded at the first paint, when the
    // scale on screen is known.
    set_side(side);
}

void Picture::set_side(qreal side) {
    set_ignore_pointer(true);
    // A side of 0 or less sets no size limits and leaves the size to the layout or the caller.
    if (side > 0) {
        setMinimumSize(side, side);
        setPreferredSize(side, side);
        setMaximumSize(side, side);
    }
}

void Picture::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!file_.isEmpty() && natural_.isValid()) {
        // Whole pixels up, past the rounding a pop's scale leaves in k: a size
        // a hair over a whole pixel would read the picture a second time.
        const qreal k = view_scale(p, this);
        // At k = 1.5 a side of 100 asks for 150 pixels. At k = 1.000000001 the product is
        // 100.0000001, and taking off 1e-6 before rounding up keeps it at 100 instead of 101.
        const QSize want(int(std::ceil(size().width() * k - 1e-6)),
                         int(std::ceil(size().height() * k - 1e-6)));
        // Compared with the size last asked for, not with the pixmap received, so a load that
        // returns another size is not repeated at every paint.
        if (!want.isEmpty() && want != asked_) {
            pm_ = pictures().load(file_, want);
            asked_ = want;
        }
    }
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    p->drawPixmap(rect(), pm_, pm_.rect());
}

// ---- ScrollArea ----

namespace {

// The fades and the ▼ over a scroll area's content; it takes no pointer.
class ScrollCue : public QGraphicsItem {
  public:
    explicit ScrollCue(ScrollArea* area) : QGraphicsItem(area), area_(area) {
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        setZValue(1e6);  // over whatever the content stacks
    }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), area_->size()); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        const QRectF r = boundingRect();
        if (r.isEmpty() || (!area_->scroll_cue() && !area_->top_fade())) return;
        // At most a third of the height, so the two fades never meet: in an area 60 high each is
        // 20 or less.
        const qreal fade = std::min<qreal>(ScrollArea::FADE, r.height() / 3);
        // Over a picture there is no colour to fade into: only the arrows show, on plates.
        const QColor solid = area_->cue_color();
        // The same colour at zero opacity, so the gradient changes only in opacity and not in hue.
        QColor clear = solid;
        clear.setAlpha(0);
        if (solid.isValid() && area_->top_fade()) {
            QLinearGradient g(0, 0, 0, fade);
            g.setColorAt(0, solid), g.setColorAt(1, clear);
            p->fillRect(QRectF(0, 0, r.width(), fade), g);
        }
        if (area_->scroll_cue() && solid.isValid()) {
            QLinearGradient g(0, r.bottom() - fade, 0, r.bottom());
            // Solid from 70 % down, so the arrow stands on plain ground: of a fade 30 high, the
            // lowest 9 are opaque.
            g.setColorAt(0, clear), g.setColorAt(0.7, solid), g.setColorAt(1, solid);
            p->fillRect(QRectF(0, r.bottom() - fade, r.width(), fade), g);
        }
        // A ▼ for what lies below, a ▲ for what lies above: a fade alone is
        // too faint to say the text goes on.
        const qreal inset = solid.isValid() ? 0 : 8;
        const qreal h = ScrollArea::ARROW_W * 0.6;
        if (area_->top_fade()) arrow(p, QPointF(r.center().x(), r.top() + h / 2 + 3 + inset), true);
        if (area_->scroll_cue())
            arrow(p, QPointF(r.center().x(), r.bottom() - h / 2 - 3 - inset), false);
    }
    void resized() { prepareGeometryChange(); }

  private:
    // Drawn as a path so no font has to hold the glyph; on a plate over a picture.
    void arrow(QPainter* p, QPointF c, bool up) const {
        // y grows downwards, so a negative tip points up. With w = 20, h is 12: the up arrow has
        // its tip at -6 and its base at +6 from the centre.
        const qreal w = ScrollArea::ARROW_W, h = w * 0.6, tip = up ? -h / 2 : h / 2;
        p->setRenderHint(QPainter::Antialiasing);
        if (!area_->cue_color().isValid()) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(0xFF, 0xFD, 0xF8, 235));
            p->drawEllipse(c + QPointF(0, up ? 1 : -1), w * 0.95, w * 0.95);
        }
        QPainterPath tri;
        tri.moveTo(c + QPointF(-w / 2, -tip));
        tri.lineTo(c + QPointF(w / 2, -tip));
        tri.lineTo(c + QPointF(0, tip));
        tri.closeSubpath();
        p->fillPath(tri, QColor(0x8A, 0x6F, 0x66));
    }
    ScrollArea* area_;
};

}  // namespace

ScrollArea::ScrollArea(QGraphicsItem* parent) : Widget(parent) {
    // Content taller than the area hangs outside it while scrolled; the clip hides that part.
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    set_stop_pointer(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    cue_ = new ScrollCue(this);
}

void ScrollArea::set_cue_color(const QColor& c) {
    cue_color_ = c;
    cue_->update();
}

// Finds the colour the fades run into: the one set by hand, else that of the nearest enclosing
// Panel with a background alpha of 200 or more. Thinner panels are passed over. With none found
// the result is invalid, which tells the cue to draw arrows on plates and no fades.
QColor ScrollArea::cue_color() const {
    if (cue_color_.isValid()) return cue_color_;
    QColor bg;
    for (QGraphicsItem* it = parentItem(); it; it = it->parentItem())
        if (auto* pn = dynamic_cast<Panel*>(it); pn && pn->box().bg.alpha() >= 200) {
            bg = pn->box().bg;
            break;
        }
    if (!bg.isValid()) return {};
    // A nearly opaque panel shows a little of the dim beneath it: the fade takes
    // the colour seen, made opaque, so it does not paint a lighter band.
    const qreal a = bg.alphaF();
    const QColor under(0x5A, 0x50, 0x4B);
    // For white at alpha 200, a is about 0.78, so red becomes 200 + 90 * 0.22, about 219.
    return QColor::fromRgbF(float(bg.redF() * a + under.redF() * (1 - a)),
                            float(bg.greenF() * a + under.greenF() * (1 - a)),
                            float(bg.blueF() * a + under.blueF() * (1 - a)));
}

// Half a pixel of slack keeps rounding from showing an arrow at either end. With a range of 100,
// offset 0 has content below only, 50 has both, and 99.8 has content above only.
void ScrollArea::update_cue() {
    const qreal m = max_scroll();
    const bool below = m > 0.5 && scroll_ < m - 0.5;
    const bool above = m > 0.5 && scroll_ > 0.5;
    if (above != cue_above_ || below != cue_below_) cue_->update();
    cue_above_ = above;
    if (below == cue_below_) return;
    // Stored before the signal goes out, so a slot that scrolls and comes back here compares with
    // the new state.
    cue_below_ = below;
    Q_EMIT scroll_cue_changed(below);
}

// The area owns its content and deletes the old one first, so the widget passed in must not be the
// current content. Null leaves the area empty.
void ScrollArea::set_content(QGraphicsWidget* w) {
    if (content_) delete content_.data();
    content_ = w;
    if (!w) return update_cue();
    w->setParentItem(this);
    w->setPos(0, 0);
    // A changed height can shrink the scroll range, so the offset is clamped again. Moving the
    // content triggers this once more, but the repeat sets the same position and ends there.
    connect(w, &QGraphicsWidget::geometryChanged, this, [this] { set_scroll_y(scroll_); });
    // A content whose layout changes asks to be measured again.
    class Watch : public QObject {
      public:
        explicit Watch(ScrollArea* a) : QObject(a), area(a) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::LayoutRequest)
                clock::after(area, 0, [a = QPointer<ScrollArea>(area)] {
                    // The area may be gone by the time this runs, hence the guarded pointer.
                    if (a) a->refit();
                });
            // Not consumed: the content still has to handle the request itself.
            return false;
        }
        ScrollArea* area;
    };
    w->installEventFilter(new Watch(this));
    refit();
}

// Content 500 high in an area of 300 can scroll by 200; content that fits gives 0.
qreal ScrollArea::max_scroll() const {
    if (!content_) return 0;
    return std::max<qreal>(0, content_->size().height() - size().height());
}

void ScrollArea::set_scroll_y(qreal y) {
    scroll_ = std::clamp<qreal>(y, 0, max_scroll());
    if (content_) content_->setPos(0, -scroll_);
    update_cue();
}

// Measures the content at the area's width first and clamps second, because the new height decides
// how far it may scroll.
void ScrollArea::refit() {
    if (!content_) return;
    fit_height(content_, size().width());
    set_scroll_y(scroll_);
}

void ScrollArea::resizeEvent(QGraphicsSceneResizeEvent* e) {
    Widget::resizeEvent(e);
    static_cast<ScrollCue*>(cue_)->resized();
    refit();
}

// When nothing scrolls, or for another button, the press passes on to what lies beneath. The area
// then gets no release either, so tapped() comes only from areas that can scroll.
void ScrollArea::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    if (max_scroll() <= 0.5 || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    drag_y_ = press_y_ = e->pos().y();
    dragged_ = false;
    e->accept();
}

void ScrollArea::mouseMoveEvent(QGraphicsSceneMouseEvent* e) {
    // Once set it stays set until the next press, so a drag that returns to its start is still no
    // tap.
    if (std::abs(e->pos().y() - press_y_) > DRAG_AFTER) dragged_ = true;
    // Moves by the step since the last event: a pointer going from 100 up to 90 adds 10 to the
    // offset.
    set_scroll_y(scroll_ - (e->pos().y() - drag_y_));
    drag_y_ = e->pos().y();
}

void ScrollArea::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    if (!dragged_) Q_EMIT tapped();
}

void ScrollArea::wheelEvent(QGraphicsSceneWheelEvent* e) {
    if (max_scroll() <= 0) {
        e->ignore();
        return;
    }
    // One wheel notch is a delta of 120 and moves 64; turning towards the user gives a negative
    // delta and scrolls down.
    set_scroll_y(scroll_ - e->delta() / 120.0 * 64.0);
    e->accept();
}

// ---- helpers ----

QGraphicsLinearLayout* vbox(qreal spacing) {
    auto* l = new QGraphicsLinearLayout(Qt::Vertical);
    // Without this Qt would take the outer margins from the widget style.
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

QGraphicsLinearLayout* hbox(qreal spacing) {
    auto* l = new QGraphicsLinearLayout(Qt::Horizontal);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

// The widget takes over the layout and only arranges items; it paints nothing.
Widget* holder(QGraphicsLayout* layout, QGraphicsItem* parent) {
    auto* w = new Widget(parent);
    w->setFlag(QGraphicsItem::ItemHasNoContents);
    w->setLayout(layout);
    return w;
}

// Sizes a widget to the height its content needs at this width. Wrapped text may report its true
// height only after the layout has run, so it measures, lays out and measures again, up to four
// times, until the change is under half a pixel. If 100 turns into 130, a second pass runs at 130
// and stops when 130 comes back.
qreal fit_height(QGraphicsWidget* w, qreal width) {
    qreal h = w->effectiveSizeHint(Qt::PreferredSize, QSizeF(width, -1)).height();
    for (int i = 0; i < 4; ++i) {
        w->resize(width, h);
        if (w->layout()) w->layout()->activate();
        const qreal again = w->effectiveSizeHint(Qt::PreferredSize, QSizeF(width, -1)).height();
        if (std::abs(again - h) < 0.5) break;
        h = again;
    }
    w->resize(width, h);
    return h;
}

Widget* spacer(qreal w, qreal h) {
    auto* s = new Widget;
    s->setFlag(QGraphicsItem::ItemHasNoContents);
    s->setMinimumSize(w, h);
    s->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return s;
}

namespace {

// Qt keeps an effect's source picture until the item or a child changes.
class SubtreeCache : public QGraphicsEffect {
  protected:
    void draw(QPainter* p) override {
        QPoint offset;
        const QPixmap pm = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
        // With no picture to be had, the item is drawn directly.
        if (pm.isNull()) return drawSource(p);
        const QTransform world = p->worldTransform();
        // The pixmap and its offset are already in device pixels, so the painter's transform must
        // not apply a second time; it is put back afterwards.
        p->setWorldTransform(QTransform());
        p->drawPixmap(offset, pm);
        p->setWorldTransform(world);
    }
};

}  // namespace

TapCatcher::TapCatcher(QGraphicsItem* parent, std::function<void(QPointF)> fn,
                       Qt::MouseButtons buttons)
    : Widget(parent), fn_(std::move(fn)), buttons_(buttons) {
    set_stop_pointer(true);
}

void TapCatcher::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    e->accept();
    // Every press is swallowed, but only the chosen buttons call fn, which gets the point in the
    // parent's coordinates.
    if ((e->button() & buttons_) && fn_) fn_(mapToParent(e->pos()));
}

void draw_sprite(QPainter* p, const QPixmap& sprite, QPointF pos, QSizeF s, qreal angle) {
    const QRectF from(sprite.rect());
    // pos is the sprite's centre in both branches; the unturned case skips saving and rotating the
    // painter.
    if (angle == 0) {
        p->drawPixmap(QRectF(pos - QPointF(s.width() / 2, s.height() / 2), s), sprite, from);
        return;
    }
    p->save();
    p->translate(pos);
    p->rotate(angle);
    p->drawPixmap(QRectF(QPointF(-s.width() / 2, -s.height() / 2), s), sprite, from);
    p->restore();
}

QRectF sprite_reach(QPointF pos, QSizeF s) {
    // Half the diagonal covers the sprite at any angle: 30 by 40 gives 25 + 2, so a square of 54
    // around pos.
    const qreal half = std::hypot(s.width(), s.height()) / 2 + 2;  // the smoothing's fringe
    return QRectF(pos - QPointF(half, half), QSizeF(2 * half, 2 * half));
}

void cache_subtree(QGraphicsItem* item) {
    // Null, or an item that is no QGraphicsObject, is left alone. The item owns the effect, which
    // replaces any earlier one.
    if (auto* o = item ? item->toGraphicsObject() : nullptr) o->setGraphicsEffect(new SubtreeCache);
}

Widget* fixed_spacer(qreal w, qreal h) {
    Widget* s = spacer(w, h);
    s->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    s->setPreferredSize(w, h);
    // A width of 0 leaves the width without a cap; the height is always capped at h.
    s->setMaximumSize(w > 0 ? w : 16777215.0, h);  // Qt's largest widget size
    return s;
}

}  // namespace dl
