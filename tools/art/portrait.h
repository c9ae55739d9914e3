// Internal to the portraits: the look of each character and the parts drawn from it,
// all on the 480x640 portrait grid.
#pragma once

#include "art.h"

namespace art {

enum class Back { None, Long, Wavy, Bob, Pony, LowTail, Short };
enum class Bangs { Swept, Straight, Parted, Choppy };
enum class Top { Apron, Stripes, Turtle, Track, Blazer, Dress, Shirt, Scarf, Hoodie, Cardigan };

struct Look {
    QColor hair, iris;
    Back back;
    Bangs bangs;
    Top top;
    bool bun = false, chignon = false, beret = false, glasses = false, headband = false,
         hat = false, clip = false, phones = false, hood = false, braid = false, shades = false,
         earrings = false, pearls = false, lanyard = false, whistle = false, flower = false,
         ribbon = false;
    double tilt = 0;
};

Look look_for(const std::string& id, const std::string& expr);
QPen outline();
void fill_hair(QPainter& p, const QPainterPath& path, const QColor& hair);
void fill_hair_back(QPainter& p, const QPainterPath& path, const QColor& hair);
QPainterPath face_path();
void back_hair(QPainter& p, const Look& l);
void front_hair(QPainter& p, const Look& l);
void body(QPainter& p, const Look& l, const QColor& accent);
void accessories(QPainter& p, const Look& l, const QColor& accent);
// tilt: degrees the outer eye corners are lifted (negative lowers them).
void draw_face(QPainter& p, const std::string& expr, const QColor& iris, const QColor& hair,
               double tilt);

}  // namespace art
