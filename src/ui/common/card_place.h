// Where the story cards sit: a card at its preferred height, centred in the
// area it is given, never wider than the area allows.
#pragma once

#include <QRectF>

namespace dl {

class Panel;
struct TextScrollPair;

// Centres card in area at width w (cut to the area less a margin) and keeps
// its scale pivot in its middle, so pop-ins grow from the centre.
void place_card(Panel* card, const QRectF& area, qreal w, qreal margin = 40);

// Cuts a text scroll's height down to whole lines of its text (at most
// max_h, at least one line), so no line shows cut in half at its foot.
void whole_lines(const TextScrollPair& text, qreal max_h);

}  // namespace dl
