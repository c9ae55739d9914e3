// Building blocks shared by the room, the places and the city.
#pragma once

#include "art.h"

namespace art {

// A window onto the sky of the time of day, with a frame and optional curtains.
void window(QPainter& p, QRectF r, const Light& l, QColor frame, bool curtains,
            QColor curtain = pal::PEACH);
void clouds(QPainter& p, QRectF r, const Light& l, uint32_t seed);
void plant(QPainter& p, QPointF base, double s, uint32_t seed, QColor pot = pal::PEACH);
void tree(QPainter& p, QPointF base, double s, QColor leaf, uint32_t seed);
void shelf_books(QPainter& p, QRectF r, uint32_t seed);
void hanging_lamp(QPainter& p, QPointF top, double len, double s, QColor shade);
void floor_planks(QPainter& p, QRectF r, QColor wood);
void wall_stripes(QPainter& p, QRectF r, QColor base, QColor stripe, double step);
void rounded(QPainter& p, QRectF r, double rad, QColor fill, double line = 3);
void light_shafts(QPainter& p, int w, int h, const Light& l, double x0);
// The last pass of every backdrop: the light of the time of day, lamp glows, paper and vignette.
struct Lamp {
    QPointF at;
    double r;
};
void finish_scene(QPainter& p, int w, int h, const Light& l, const std::vector<Lamp>& lamps,
                  bool indoor);
double rand01(uint32_t& s);
// A place's building as the city map draws it, standing on c.
void landmark(QPainter& p, const std::string& id, QPointF c, bool lit);

}  // namespace art
