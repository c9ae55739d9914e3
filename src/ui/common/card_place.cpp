#include "ui/common/card_place.h"

#include <algorithm>
#include <cmath>

#include "kit/style.h"
#include "kit/widgets.h"

namespace dl {

void place_card(Panel* card, const QRectF& area, qreal w, qreal margin) {
    if (!card) return;
    const qreal width = std::min(w, area.width() - 2 * margin);
    const qreal h = std::min(fit_height(card, width), area.height() - 2 * margin);
    card->setGeometry(QRectF(area.x() + (area.width() - width) / 2,
                             area.y() + (area.height() - h) / 2, width, h));
    card->setTransformOriginPoint(width / 2, h / 2);
}

void whole_lines(const TextScrollPair& text, qreal max_h) {
    if (!text.scroll || !text.label) return;
    const qreal line = text.label->line_spacing();
    if (line <= 0) return;
    const qreal h = std::max(1.0, std::floor(max_h / line)) * line;
    text.scroll->setMinimumHeight(h);
    text.scroll->setPreferredHeight(h);
}

}  // namespace dl
