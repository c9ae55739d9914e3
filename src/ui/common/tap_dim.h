// A dim layer under a modal card whose tap closes the card (the album's
// overlays); it takes every press, so nothing beneath reacts.
#pragma once

#include <functional>

#include "ui/common/dim_layer.h"

namespace dl {

class TapDim : public DimLayer {
  public:
    TapDim(QGraphicsItem* parent, qreal alpha, std::function<void()> tap)
        : DimLayer(parent, alpha), tap_(std::move(tap)) {}

  protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override {
        if (tap_) tap_();
    }

  private:
    std::function<void()> tap_;
};

}  // namespace dl
