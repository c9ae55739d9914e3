/*
 * Puts a dim layer and a panel over a view and centres the panel again each time the view lays
 * out. open_card() stores the fit and creates the layer first, since relayout() reads both, and
 * starts the entrance once the geometry is set. A tap on the dim and the cancel key both lead to
 * dismiss(), and reported_, set through claim_report(), keeps either from calling it once the card
 * has reported.
 */
#include "kit/modal_card.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "kit/style.h"

namespace dl {

Backdrop::Backdrop(QGraphicsItem* parent, std::function<void()> tap, QColor tint, qreal alpha)
    : Widget(parent), tap_(std::move(tap)), colour_(tint.isValid() ? tint : Style::INK) {
    colour_.setAlphaF(float(alpha));
    set_stop_pointer(true);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    if (auto* p = parentWidget()) setGeometry(QRectF(QPointF(), p->size()));
}

void Backdrop::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    p->fillRect(rect(), colour_);
}

void Backdrop::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    e->accept();  // the release comes here, and nothing beneath sees the press
}

void Backdrop::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
    e->accept();
    if (tap_ && rect().contains(e->pos())) tap_();
}

void place_card(Panel* card, const QRectF& area, qreal w, qreal margin) {
    if (!card) return;
    // In an area 1440 wide with a margin of 40, a w of 1500 is cut to 1360. The height is measured
    // at the cut width, and the floor of 1 keeps both sizes positive in an area smaller than its
    // margins.
    const qreal width = std::max(1.0, std::min(w, area.width() - 2 * margin));
    const qreal h = std::max(1.0, std::min(fit_height(card, width), area.height() - 2 * margin));
    card->setGeometry(QRectF(area.x() + (area.width() - width) / 2,
                             area.y() + (area.height() - h) / 2, width, h));
    card->setTransformOriginPoint(width / 2, h / 2);
}

void hide_while(QGraphicsObject* under, QObject* card) {
    if (!under || !card) return;
    // By opacity, so no layout closes up the gap while the card is up.
    const qreal was = under->opacity();
    under->setOpacity(0);
    QObject::connect(card, &QObject::destroyed, under, [u = QPointer<QGraphicsObject>(under), was] {
        if (u) u->setOpacity(was);
    });
}

ModalCard::ModalCard(QGraphicsItem* parent) : View(parent) {
    set_stop_pointer(true);
}

void ModalCard::open_card(Panel* card, Fit fit, Tap tap, QColor tint) {
    fit_ = fit;
    std::function<void()> on_tap;
    if (tap == Tap::Dismisses)
        on_tap = [this] {
            if (!reported_) dismiss();
        };
    backdrop_ = new Backdrop(this, std::move(on_tap), tint);
    card_ = card;
    // stackBefore() works between siblings only, so the card needs this parent before the backdrop
    // is ordered against it.
    card_->setParentItem(this);
    // Just under the card: over any picture the view laid down before it.
    backdrop_->stackBefore(card_);
    card_->set_stop_pointer(true);
    relayout();
    if (fit.fade_in)
        Style::enter_pop(card_, 0.0, 0.96);
    else
        Style::pop_card(card_);
}

bool ModalCard::claim_report() {
    if (reported_) return false;
    reported_ = true;
    return true;
}

bool ModalCard::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    // After the report the key is still taken, so it goes no further, but dismiss() is not called.
    return reported_ || dismiss();
}

void ModalCard::relayout() {
    if (backdrop_) backdrop_->setGeometry(rect());
    if (!card_) return;
    qreal w = fit_.width;
    if (fit_.grow) w = std::max(w, card_->effectiveSizeHint(Qt::PreferredSize).width());
    place_card(card_, card_area(), w, fit_.margin);
}

}  // namespace dl
