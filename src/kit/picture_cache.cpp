/*
 * Decodes picture files and keeps the results in a cost-limited cache keyed by path and pixel
 * size. shown_picture turns canvas units into device pixels and asks the shared cache, which calls
 * decode_picture on a miss.
 */
#include "kit/picture_cache.h"

#include <QGraphicsItem>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "kit/game_window.h"

namespace dl {

namespace {

// The size is part of the key, so one file at two sizes makes two entries, such as a.png@64x32 and
// a.png@32x16.
QString key(const QString& path, QSize size) {
    return path + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
           QString::number(size.height());
}

}  // namespace

PictureCache::PictureCache(int limit_kb) {
    cache_.setMaxCost(std::max(0, limit_kb));
}

QPixmap PictureCache::load(const QString& path, QSize size) {
    // Folds empty sizes such as 0x5 into one, so they share a single full-size entry.
    if (size.isEmpty()) size = QSize();
    const QString k = key(path, size);
    if (const QPixmap* kept = cache_.object(k)) return *kept;
    QImage img = decode_picture(path, size);
    if (img.isNull()) return {};
    auto* pm = new QPixmap(QPixmap::fromImage(std::move(img)));
    // Copied before insert, because the cache owns pm from then on and deletes it at once if its
    // cost exceeds the limit.
    const QPixmap out = *pm;
    // A cost of at least 1: a picture too big for the limit is handed out, not kept.
    const qint64 kb = std::max<qint64>(1, qint64(pm->width()) * pm->height() * 4 / 1024);
    // A 512x512 picture costs 1024.
    cache_.insert(k, pm, kb);
    return out;
}

PictureCache& pictures() {
    static PictureCache shared;
    return shared;
}

QPixmap shown_picture(const QString& path, QSizeF logical) {
    qreal k = 1;
    if (const GameWindow* w = GameWindow::instance())
        k = w->canvas_scale() * w->devicePixelRatioF();
    return pictures().load(
        path, QSize(int(std::ceil(logical.width() * k)), int(std::ceil(logical.height() * k))));
}

QImage decode_picture(const QString& path, QSize size) {
    if (path.isEmpty()) return {};  // a name the assets do not hold
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize own = reader.size();
    if (!own.isValid()) return {};
    if (!size.isEmpty() && (size.width() < own.width() || size.height() < own.height())) {
        // Smooth scaling, as drawing the full picture smoothly at that size would.
        reader.setQuality(100);
        reader.setScaledSize(size);
    }
    return reader.read();
}

QSize picture_size(const QString& path) {
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.size();
}

qreal view_scale(const QPainter* p, const QGraphicsItem* item) {
    // Cancelling the item's scene transform leaves the view's part; the length of its mapped x
    // unit is the scale, floored above zero.
    const QTransform view = item->sceneTransform().inverted() * p->worldTransform();
    return std::max(std::hypot(view.m11(), view.m12()), 1e-6);
}

}  // namespace dl
