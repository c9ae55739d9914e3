/*
 * Paints the ink colour at a given alpha over the parent's whole rectangle, which fill_parent
 * keeps matched when the parent is resized.
 */
#include "ui/common/dim_layer.h"

#include <QPainter>

#include "kit/style.h"
#include "ui/common/cover_picture.h"

namespace dl {

DimLayer::DimLayer(QGraphicsItem* parent, qreal alpha, bool takes_pointer)
    : Widget(parent), alpha_(alpha) {
    if (takes_pointer)
        set_stop_pointer(true);
    else
        set_ignore_pointer(true);
    fill_parent(this);
}

void DimLayer::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    // Works on a copy, so the shared INK keeps its own alpha.
    QColor c = Style::INK;
    c.setAlphaF(float(alpha_));
    p->fillRect(rect(), c);
}

}  // namespace dl
