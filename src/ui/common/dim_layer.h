// A full-size dim under a modal card: it fills its parent and, unless told
// otherwise, takes every press so nothing beneath reacts.
#pragma once

#include "kit/modal_card.h"
#include "kit/widgets.h"

namespace dl {

class DimLayer : public Widget {
    Q_OBJECT
  public:
    explicit DimLayer(QGraphicsItem* parent, qreal alpha = Backdrop::DIM,
                      bool takes_pointer = true);
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    qreal alpha_;
};

}  // namespace dl
