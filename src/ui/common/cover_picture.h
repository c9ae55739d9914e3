// A picture that covers its whole rectangle with its aspect ratio kept, the
// excess cut off; it follows its parent's size and never takes the pointer.
#pragma once

#include <QPixmap>

#include "kit/widgets.h"

namespace dl {

class CoverPicture : public Widget {
    Q_OBJECT
  public:
    explicit CoverPicture(QGraphicsItem* parent, const QPixmap& pm = {});
    void set_pixmap(const QPixmap& pm);
    bool has_picture() const { return !pm_.isNull(); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    QPixmap pm_;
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
