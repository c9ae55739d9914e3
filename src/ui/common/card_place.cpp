/*
 * Pins a text scroll's minimum and preferred height to a whole number of line spacings, doing
 * nothing without a scroll, label or positive spacing.
 */
#include "ui/common/card_place.h"

#include <algorithm>
#include <cmath>

#include "kit/style.h"
#include "kit/widgets.h"

namespace dl {

void whole_lines(const TextScrollPair& text, qreal max_h) {
    if (!text.scroll || !text.label) return;
    const qreal line = text.label->line_spacing();
    if (line <= 0) return;
    // With max_h 100 and a spacing of 30 this gives 3 * 30 = 90.
    const qreal h = std::max(1.0, std::floor(max_h / line)) * line;
    text.scroll->setMinimumHeight(h);
    text.scroll->setPreferredHeight(h);
}

}  // namespace dl
