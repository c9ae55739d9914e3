#include "ui/common/cover_picture.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace dl {

namespace {

// Read past the pixmap cache, which would keep the full picture alive.
QPixmap read(const QString& file) {
    QImageReader reader(file);
    reader.setAutoTransform(true);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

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

void CoverPicture::set_file(const QString& file, std::function<QImage(QSize)> overlay) {
    file_ = file;
    overlay_ = std::move(overlay);
    pm_ = QPixmap();
    shown_ = QImage();
    setCacheMode(QGraphicsItem::NoCache);  // it keeps its own, the one copy
    update();
}

QVariant CoverPicture::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Hidden under a screen that covers the canvas, it holds no picture.
    if (change == ItemVisibleHasChanged && !value.toBool()) shown_ = QImage();
    return Widget::itemChange(change, value);
}

void CoverPicture::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    if (file_.isEmpty()) {
        draw_cover(p, pm_);
        return;
    }
    // As a device cache would: drawn once at the device's pixels, then blitted.
    const QTransform t = p->worldTransform();
    if (t.type() > QTransform::TxScale) {
        draw_cover(p, read(file_));
        return;
    }
    const QRectF dev = t.mapRect(boundingRect());
    const QPoint at(int(std::floor(dev.left())), int(std::floor(dev.top())));
    const QSize want(int(std::ceil(dev.right())) - at.x(), int(std::ceil(dev.bottom())) - at.y());
    if (want.isEmpty()) return;
    if (shown_.size() != want) {
        shown_ = QImage(want, QImage::Format_ARGB32_Premultiplied);
        shown_.fill(Qt::transparent);
        QPainter c(&shown_);
        c.setRenderHints(p->renderHints());
        c.setWorldTransform(t * QTransform::fromTranslate(-at.x(), -at.y()));
        draw_cover(&c, read(file_));  // the full picture lives only for this
        if (overlay_) {
            c.setWorldTransform(QTransform());
            c.drawImage(QPointF(std::floor(dev.left()) - at.x(), std::floor(dev.top()) - at.y()),
                        overlay_(QSize(int(std::ceil(dev.width())), int(std::ceil(dev.height())))));
        }
    }
    p->save();
    p->setWorldTransform(QTransform());
    p->drawImage(at, shown_);
    p->restore();
}

void CoverPicture::draw_cover(QPainter* p, const QPixmap& pm) const {
    if (pm.isNull() || size().isEmpty()) return;
    const QSizeF src = pm.size();
    const qreal k = std::max(size().width() / src.width(), size().height() / src.height());
    const QSizeF shown(size().width() / k, size().height() / k);
    const QRectF from(
        QPointF((src.width() - shown.width()) / 2, (src.height() - shown.height()) / 2), shown);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    p->drawPixmap(rect(), pm, from);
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
