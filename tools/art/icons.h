// Internal to the icons: every icon is drawn in a 100x100 box.
#pragma once

#include <string>
#include <vector>

#include "art.h"

namespace art {

// Scales the painter so the icon can be drawn in 100x100 units.
void icon_box(QPainter& p, int w, int h);
QPen icon_pen(double wd = 3.4);
void fill(QPainter& p, const QPainterPath& path, QColor c, double wd = 3.4);
inline QPainterPath rr(QRectF r, double rad) {
    QPainterPath p;
    p.addRoundedRect(r, rad, rad);
    return p;
}
inline QPainterPath ell(QPointF c, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}
void shine(QPainter& p, QPointF c, double r);
QPainterPath heart_path(QPointF c, double s);
QPainterPath star_path(QPointF c, double r_out, double r_in, int points = 5);
QColor pick_colour(uint32_t h);

// Small drawn objects for gifts, shop items and products, by kind; "box" is the fallback.
void motif(QPainter& p, const std::string& kind, QColor c, uint32_t seed);
bool motif_more(QPainter& p, const std::string& kind, QColor c);
// The drawing of a named object (gift, shop item, poster product); false when unknown.
bool draw_object(QPainter& p, const std::string& id, QColor c);
// The kind for an id: the first keyword found in it, else one of the fallbacks by hash.
std::string motif_for(const std::string& id,
                      const std::vector<std::pair<std::string, std::string>>& keywords,
                      const std::vector<std::string>& fallbacks);

}  // namespace art
