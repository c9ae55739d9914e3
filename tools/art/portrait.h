// Internal to the portraits: the face is drawn separately from hair and clothes.
#pragma once

#include "art.h"

namespace art {
// tilt: degrees the outer eye corners are lifted (negative lowers them).
void draw_face(QPainter& p, const std::string& expr, const QColor& iris, const QColor& hair,
               double tilt);
}
