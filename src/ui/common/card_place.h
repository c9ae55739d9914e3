// Whole lines for the story cards' text.
#pragma once

#include <QRectF>

namespace dl {

struct TextScrollPair;

// Cuts a text scroll's height down to whole lines of its text (at most
// max_h, at least one line), so no line shows cut in half at its foot.
void whole_lines(const TextScrollPair& text, qreal max_h);

}  // namespace dl
