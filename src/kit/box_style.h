// A box: a rounded fill with an optional border, soft drop shadow, focus ring
// outside the edge and inner margins for what it holds.
#pragma once

#include <QColor>
#include <QMarginsF>
#include <QPixmap>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace dl {

struct BoxStyle {
    QColor bg = Qt::transparent;
    qreal radius = 0;
    qreal border = 0;
    QColor border_color = Qt::transparent;
    QMarginsF margins;
    QColor shadow_color = Qt::transparent;
    qreal shadow_size = 0;  // blur reach in px
    QPointF shadow_offset;
    // A ring drawn `ring_expand` px outside the edge (focus).
    qreal ring = 0;
    QColor ring_color = Qt::transparent;
    qreal ring_expand = 0;
    // Nine-patch picture in place of the drawn fill (hud caps); edges kept as given.
    QPixmap patch;
    QMarginsF patch_edges;

    bool has_shadow() const { return shadow_size > 0 && shadow_color.alpha() > 0; }
    // How far the drawing reaches beyond the box's rectangle.
    QMarginsF overhang() const;
    void paint(QPainter* p, const QRectF& r) const;
};

// A blurred rounded rectangle of this size, cached by its parameters.
QPixmap shadow_pixmap(QSizeF size, qreal radius, qreal blur, const QColor& color);
// The soft shadow of the rounded rectangle `r`: nine slices of one tile blurred
// once per radius, blur and colour, so no size is ever blurred while drawing.
void paint_shadow(QPainter* p, const QRectF& r, qreal radius, qreal blur, const QColor& color);

}  // namespace dl
