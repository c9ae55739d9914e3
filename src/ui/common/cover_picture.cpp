#include "ui/common/cover_picture.h"

#include <QPainter>

namespace dl {

void fill_parent(QGraphicsWidget* w) {
    auto* p = w->parentWidget();
    if (!p) return;
    w->setGeometry(QRectF(QPointF(), p->size()));
    QObject::connect(p, &QGraphicsWidget::geometryChanged, w, [w] {
        if (auto* pw = w->parentWidget()) w->setGeometry(QRectF(QPointF(), pw->size()));
    });
}

CoverPicture::CoverPicture(QGraphicsItem* parent, const QPixmap& pm) : Widget(parent), pm_(pm) {
    set_ignore_pointer(true);
    // Scaled once per size, not on every frame the particles above it move.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    fill_parent(this);
}

void CoverPicture::set_pixmap(const QPixmap& pm) {
    pm_ = pm;
    update();
}

void CoverPicture::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    if (pm_.isNull() || size().isEmpty()) return;
    const QSizeF src = pm_.size();
    const qreal k = std::max(size().width() / src.width(), size().height() / src.height());
    const QSizeF shown(size().width() / k, size().height() / k);
    const QRectF from(
        QPointF((src.width() - shown.width()) / 2, (src.height() - shown.height()) / 2), shown);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    p->drawPixmap(rect(), pm_, from);
}

FillLayer::FillLayer(QGraphicsItem* parent, const QColor& color, qreal bleed)
    : Widget(parent), color_(color), bleed_(bleed) {
    set_ignore_pointer(true);
    fill_parent(this);
}

QRectF FillLayer::boundingRect() const {
    return rect().adjusted(-bleed_, -bleed_, bleed_, bleed_);
}

void FillLayer::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    p->fillRect(boundingRect(), color_);
}

}  // namespace dl
