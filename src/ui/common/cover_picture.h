// A picture that covers its whole rectangle with its aspect ratio kept, the
// excess cut off; it follows its parent's size and never takes the pointer.
#pragma once

#include <QImage>
#include <QPixmap>
#include <functional>

#include "kit/widgets.h"

namespace dl {

class CoverPicture : public Widget {
    Q_OBJECT
  public:
    explicit CoverPicture(QGraphicsItem* parent, const QPixmap& pm = {});
    // A file's picture, read through the shared picture cache at the size it
    // covers (a zoom of its own scales that copy); a missing file draws nothing.
    CoverPicture(QGraphicsItem* parent, const QString& source);
    void set_pixmap(const QPixmap& pm);
    bool has_picture() const { return !pm_.isNull() || !file_.isEmpty() || !source_.isEmpty(); }
    // Only the picture at the window's resolution is kept: the file is read
    // again when that size changes. An overlay (a vignette) made for the device
    // size given may be drawn into that same picture, stretched smoothly over
    // that size: it may be made smaller than the size itself.
    void set_file(const QString& file, std::function<QImage(QSize)> overlay = {});
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

  private:
    void draw_cover(QPainter* p, const QPixmap& pm) const;
    void draw_file_cover(QPainter* p) const;
    QPixmap pm_;
    QString source_;
    QSize source_size_;
    QSize asked_;  // the device size pm_ was read for from source_
    QString file_;
    std::function<QImage(QSize)> overlay_;
    QImage shown_;  // the file's mode: the picture as drawn, device pixel for pixel
};

// A plain fill of one colour over its parent, reaching `bleed` px beyond each edge.
class FillLayer : public Widget {
    Q_OBJECT
  public:
    FillLayer(QGraphicsItem* parent, const QColor& color, qreal bleed = 0);
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;
    QRectF boundingRect() const override;

  private:
    QColor color_;
    qreal bleed_;
};

// Keeps w the size of its parent widget.
void fill_parent(QGraphicsWidget* w);

}  // namespace dl
