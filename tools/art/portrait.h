// Internal to the portraits: the look of each character and the parts drawn from it,
// all on the 480x640 portrait grid.
#pragma once

#include "art.h"

namespace art {

enum class Back { None, Long, Wavy, Bob, Pony, LowTail, Short };
enum class Bangs { Swept, Straight, Parted, Choppy };
enum class Top { Apron, Stripes, Turtle, Track, Blazer, Dress, Shirt, Scarf, Hoodie, Cardigan };

enum class Nose { Tick, Dot, Line, Button };

// The bones of a face: what tells two characters apart with their hair covered.
struct FaceShape {
    double width = 1.0;  // horizontal scale of the face about its middle
    double chin = 406;   // lowest point of the chin
    double round = 0.6;  // 0 a pointed chin .. 1 a round jaw
    double eye_rx = 18.5, eye_ry = 23;
    double eye_gap = 44;  // from the face's middle to each eye's centre
    double eye_y = 300;
    double lid = 0;         // 0 wide awake .. 0.45 heavy-lidded
    double brow_angle = 0;  // outer end lifted (+) or lowered (-), in grid units
    double brow_weight = 5.2;
    double brow_len = 1.0;
    double brow_gap = 38;  // above the eye's centre
    Nose nose = Nose::Tick;
    double mouth_w = 1.0;
    double mouth_y = 358;
    QColor lips = QColor(0, 0, 0, 0);  // a lip tint, when she wears one
    bool lower_lash = false, wing = false, freckles = false, mole = false;
};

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
    FaceShape face{};
};

Look look_for(const std::string& id, const std::string& expr);
QPen outline();
void fill_hair(QPainter& p, const QPainterPath& path, const QColor& hair);
void fill_hair_back(QPainter& p, const QPainterPath& path, const QColor& hair);
QPainterPath face_path(const FaceShape& f);
void back_hair(QPainter& p, const Look& l);
void front_hair(QPainter& p, const Look& l);
void body(QPainter& p, const Look& l, const QColor& accent);
void accessories(QPainter& p, const Look& l, const QColor& accent);
// Eyes, brows, nose and mouth of one expression on her own face.
void draw_face(QPainter& p, const std::string& expr, const Look& l);
// The marks of an expression that stand over the hair: sweat, a vein, thought dots, sparkles.
void draw_marks(QPainter& p, const std::string& expr);
// The head alone (neck, ears, face and features): what the likeness check compares.
void draw_head(QPainter& p, const Look& l, const std::string& expr);

}  // namespace art
