// Pictures read from files at the size they are drawn at, in device pixels, so
// a small icon or a window-sized backdrop never keeps its full decode alive.
// Reads go past Qt's own pixmap cache, which would keep every full decode.
#pragma once

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class QGraphicsItem;
class QPainter;

namespace dl {

// Decoded pictures by file and size; the least recently asked-for go first
// once the kept pixels pass the limit.
class PictureCache {
  public:
    explicit PictureCache(int limit_kb = 24 * 1024);
    // The picture scaled to `size`, or the file's own pixels when `size` is
    // empty or not smaller than the file; null when the file cannot be read.
    QPixmap load(const QString& path, QSize size = {});
    int limit_kb() const { return int(cache_.maxCost()); }
    void set_limit_kb(int kb) { cache_.setMaxCost(kb); }
    int kept_kb() const { return int(cache_.totalCost()); }
    int kept() const { return int(cache_.count()); }
    void clear() { cache_.clear(); }

  private:
    QCache<QString, QPixmap> cache_;
};

// The one the views share.
PictureCache& pictures();

// The picture for a place of `logical` canvas units, at the device pixels the
// window draws that place with now.
QPixmap shown_picture(const QString& path, QSizeF logical);

// The same reading, kept nowhere: for pictures their item holds itself.
QImage decode_picture(const QString& path, QSize size = {});
// The file's own size, read from its header (invalid when it cannot be read).
QSize picture_size(const QString& path);
// Device pixels per unit of the item's coordinates as the painter draws it,
// leaving out the item's and its parents' own transforms (a pop or a zoom in
// flight), so a picture is decoded once for its place, not once a frame.
qreal view_scale(const QPainter* p, const QGraphicsItem* item);

}  // namespace dl
