#include "ui/common/cover_picture.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "kit/picture_cache.h"

namespace dl {

namespace {

// Rows of the file read at once into a cover drawn from it: the full decode
// of a backdrop never lives whole, only a band of about a megabyte.
constexpr int BAND_PIXELS = 1 << 18;
// Rows read past each band's edges, so smooth scaling samples the same
// neighbours as it would in the whole picture.
constexpr int BAND_MARGIN = 4;

// The rectangle of the picture a cover of `box` shows: its middle, the excess cut off.
QRectF cover_source(QSizeF src, QSizeF box) {
    const qreal k = std::max(box.width() / src.width(), box.height() / src.height());
    const QSizeF shown(box.width() / k, box.height() / k);
    return QRectF(QPointF((src.width() - shown.width()) / 2, (src.height() - shown.height()) / 2),
                  shown);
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

CoverPicture::CoverPicture(QGraphicsItem* parent, const QString& source) : CoverPicture(parent) {
    source_ = source;
    source_size_ = picture_size(source);
}

void CoverPicture::set_pixmap(const QPixmap& pm) {
    pm_ = pm;
    update();
}

void CoverPicture::set_file(const QString& file, std::function<QImage(QSize)> overlay) {
    file_ = file;
    overlay_ = std::move(overlay);
    pm_ = QPixmap();
    source_.clear();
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
        if (!source_.isEmpty() && source_size_.isValid() && !size().isEmpty()) {
            const QSizeF src = source_size_;
            const qreal k = std::max(size().width() / src.width(), size().height() / src.height()) *
                            view_scale(p, this);
            const QSize want(int(std::ceil(src.width() * k)), int(std::ceil(src.height() * k)));
            if (want != asked_) {
                pm_ = pictures().load(source_, want);
                asked_ = want;
            }
        }
        draw_cover(p, pm_);
        return;
    }
    // As a device cache would: drawn once at the device's pixels, then blitted.
    const QTransform t = p->worldTransform();
    if (t.type() > QTransform::TxScale) {
        draw_cover(p, QPixmap::fromImage(decode_picture(file_)));
        return;
    }
    const QRectF dev = t.mapRect(boundingRect());
    const QPoint at(int(std::floor(dev.left())), int(std::floor(dev.top())));
    const QSize want(int(std::ceil(dev.right())) - at.x(), int(std::ceil(dev.bottom())) - at.y());
    if (want.isEmpty()) return;
    if (shown_.size() != want) {
        // A cover whose edges fall on whole pixels is opaque to the last one:
        // it needs no alpha, and three bytes a pixel keep a quarter less.
        const bool whole = QRectF(at, want) == dev;
        shown_ = QImage(want, whole ? QImage::Format_RGB888 : QImage::Format_ARGB32_Premultiplied);
        shown_.fill(Qt::transparent);  // black where there is no alpha: all drawn over
        QPainter c(&shown_);
        c.setRenderHints(p->renderHints());
        c.setWorldTransform(t * QTransform::fromTranslate(-at.x(), -at.y()));
        draw_file_cover(&c);
        if (overlay_) {
            c.setWorldTransform(QTransform());
            c.setRenderHint(QPainter::SmoothPixmapTransform);
            const QSize over(int(std::ceil(dev.width())), int(std::ceil(dev.height())));
            c.drawImage(QRectF(QPointF(std::floor(dev.left()) - at.x(),
                                       std::floor(dev.top()) - at.y()),
                               QSizeF(over)),
                        overlay_(over));
        }
    }
    p->save();
    p->setWorldTransform(QTransform());
    p->drawImage(at, shown_);
    p->restore();
}

void CoverPicture::draw_cover(QPainter* p, const QPixmap& pm) const {
    if (pm.isNull() || size().isEmpty()) return;
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    p->drawPixmap(rect(), pm, cover_source(pm.size(), size()));
}

void CoverPicture::draw_file_cover(QPainter* p) const {
    QImageReader head(file_);
    const QSize src = head.size();
    if (!src.isValid() || size().isEmpty()) return;
    const bool bands = head.supportsOption(QImageIOHandler::ClipRect);
    const int rows = bands ? std::max(16, BAND_PIXELS / src.width()) : src.height();
    if (rows >= src.height()) {
        draw_cover(p, QPixmap::fromImage(decode_picture(file_)));
        return;
    }
    // Picture pixels to device pixels: the cover's source rectangle onto the item.
    const QRectF from = cover_source(src, size());
    const QTransform to_item =
        QTransform::fromTranslate(-from.left(), -from.top()) *
        QTransform::fromScale(size().width() / from.width(), size().height() / from.height());
    const QTransform to_device = to_item * p->worldTransform();
    const QTransform world = p->worldTransform();
    const QRectF dev = world.mapRect(rect());
    const int left = int(std::round(dev.left())), right = int(std::round(dev.right()));
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    for (int y0 = 0; y0 < src.height(); y0 += rows) {
        const int y1 = std::min(src.height(), y0 + rows);
        // Device rows from this band's top edge to the next one's, whole rows:
        // the bands meet without a gap or a row drawn twice.
        const qreal t =
            y0 == 0 ? dev.top() : std::max(dev.top(), to_device.map(QPointF(0, y0)).y());
        const qreal b = y1 == src.height()
                            ? dev.bottom()
                            : std::min(dev.bottom(), to_device.map(QPointF(0, y1)).y());
        const int top = int(std::round(t)), bottom = int(std::round(b));
        if (bottom <= top || right <= left) continue;
        const int r0 = std::max(0, y0 - BAND_MARGIN), r1 = std::min(src.height(), y1 + BAND_MARGIN);
        QImageReader reader(file_);
        reader.setAutoTransform(true);
        reader.setClipRect(QRect(0, r0, src.width(), r1 - r0));
        const QImage band = reader.read();
        if (band.isNull()) continue;
        p->save();
        p->setWorldTransform(QTransform());
        p->setClipRect(QRect(left, top, right - left, bottom - top));
        p->setWorldTransform(QTransform::fromTranslate(0, r0) * to_item * world);
        p->drawImage(QPointF(0, 0), band);
        p->restore();
    }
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
