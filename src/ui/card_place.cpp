/*
 * Sizes a card to its content within the margins of an area and centres it there.
 */
#include "ui/card_place.h"

#include <algorithm>

#include "kit/widgets.h"

namespace dl {

void place_card(Panel* card, const QRectF& area, qreal w, qreal margin) {
    if (!card) return;
    const qreal width = std::min(w, area.width() - 2 * margin);
    // The width is settled first because the fitted height depends on it. In an area 300 high with
    // a margin of 20, h is at most 260.
    const qreal h = std::min(fit_height(card, width), area.height() - 2 * margin);
    card->setGeometry(QRectF(area.x() + (area.width() - width) / 2,
                             area.y() + (area.height() - h) / 2, width, h));
    // With the origin in its middle, a scaled card stays centred.
    card->setTransformOriginPoint(width / 2, h / 2);
}

}  // namespace dl
