// The picture generator: every picture the game reads is drawn here with QPainter.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

// The look kit's palette, plus a few helpers of our own for the pictures.
namespace pal {
inline const QColor CREAM{0xFF, 0xF8, 0xF1};
inline const QColor PAPER_DIM{0xF8, 0xF0, 0xE7};
inline const QColor INK{0x3F, 0x33, 0x2C};
inline const QColor INK_SOFT{0x8D, 0x7C, 0x6E};
inline const QColor PINK{0xF2, 0xA6, 0xB5};
inline const QColor ROSE{0xC9, 0x6F, 0x83};
inline const QColor ROSE_SOFT{0xF8, 0xE6, 0xE9};
inline const QColor PEACH{0xF6, 0xC9, 0xBE};
inline const QColor MINT{0xBF, 0xE3, 0xD0};
inline const QColor SKY{0xA9, 0xC7, 0xE8};
inline const QColor GOLD{0xE8, 0xB9, 0x5A};
inline const QColor SAGE{0x6F, 0x97, 0x7E};
inline const QColor DANGER{0xB9, 0x4B, 0x43};
inline const QColor SKIN{0xFB, 0xE3, 0xD4};
inline const QColor LILAC{0xD8, 0xC4, 0xE8};
}  // namespace pal

// Time of day as the game names it in file names.
enum class Phase { Am, Pm, Night };
const char* phase_key(Phase p);

// Light of a time of day: the sky, the tint laid over a scene and the lamp glow.
struct Light {
    QColor sky_top, sky_bottom, tint, glow;
    double tint_alpha = 0, lamps = 0;  // lamps: 0 off .. 1 fully lit
    bool night = false;
};
Light light_for(Phase p);

struct CharacterArt {
    std::string id;
    QColor accent;
};

struct ItemArt {
    std::string id, category;
};

// What the tool reads from data/: the ids that decide which pictures exist.
struct Data {
    std::vector<CharacterArt> characters;
    std::vector<std::pair<std::string, std::vector<std::string>>> expressions;  // per cid
    struct Place {
        std::string id;
        double x = 0.5, y = 0.5;
    };
    std::vector<Place> places;
    std::vector<std::string> gifts, fish;
    std::vector<ItemArt> shop;
    std::vector<std::string> named_paths;  // every "assets/..." picture path in the tables
};
Data read_data(const std::string& dir);

// One picture to write: its path under assets/, size and drawing.
struct Job {
    std::string path;
    int w = 0, h = 0;
    std::function<void(QPainter&, int w, int h)> draw;
};
std::vector<Job> catalog(const Data& d);
QImage render(const Job& j);

// Shared drawing helpers.
uint32_t hash_id(const std::string& s);
QColor hex(const std::string& s, QColor def);
QColor mix(const QColor& a, const QColor& b, double t);
QColor alpha(QColor c, double a);
QColor lighter(const QColor& c, double t);  // toward white
QColor darker(const QColor& c, double t);   // toward ink
void paper_grain(QPainter& p, int w, int h, double strength, uint32_t seed = 7);
void soft_shadow(QPainter& p, QRectF r, double a = 0.18);
void glow(QPainter& p, QPointF c, double r, QColor col, double a);
void vignette(QPainter& p, int w, int h, double a, QColor col = pal::INK);
void apply_light(QPainter& p, int w, int h, const Light& l);
void sky(QPainter& p, QRectF r, const Light& l);
QPen ink_pen(double width, double a = 0.85);
void blob(QPainter& p, QPointF c, double rx, double ry, QColor fill, uint32_t seed,
          double wob = 0.08);

// Subjects.
void draw_portrait(QPainter& p, int w, int h, const CharacterArt& c, const std::string& expr);
void draw_room(QPainter& p, int w, int h, Phase ph);
void draw_soft_bg(QPainter& p, int w, int h);
void draw_title_base(QPainter& p, int w, int h);
void draw_title_logo(QPainter& p, int w, int h);
void draw_city(QPainter& p, int w, int h, Phase ph, const Data& d);
void draw_place(QPainter& p, int w, int h, const std::string& key, Phase ph);
void draw_scene(QPainter& p, int w, int h, const CharacterArt& c);
void draw_particle(QPainter& p, int w, int h, const std::string& kind);
void draw_ui_icon(QPainter& p, int w, int h, const std::string& name);
void draw_stamp(QPainter& p, int w, int h);
void draw_badge(QPainter& p, int w, int h, const std::string& kind);
void draw_heart(QPainter& p, int w, int h, int level);
void draw_app_icon(QPainter& p, int w, int h, const std::string& name);
void draw_section_icon(QPainter& p, int w, int h, const std::string& name);
void draw_action_icon(QPainter& p, int w, int h, const std::string& name);
void draw_place_icon(QPainter& p, int w, int h, const std::string& name);
void draw_gift(QPainter& p, int w, int h, const std::string& id);
void draw_shop_item(QPainter& p, int w, int h, const ItemArt& it);
void draw_fish(QPainter& p, int w, int h, const std::string& id);
void draw_prop(QPainter& p, int w, int h, const std::string& name);
// The object of a gift ("gifts"), shop item ("shop") or product ("props") without its plate,
// in a 100x100 box.
void draw_item_alone(QPainter& p, const std::string& folder, const std::string& id,
                     const std::string& category);

// The likeness check: no two objects and no two faces may be near copies of each other.
// Prints each pair that is and returns how many there are.
int check_likeness(const Data& d, bool verbose);

// Contact sheets for review.
bool write_sheet(const std::string& name, const std::string& out, const Data& d);

}  // namespace art
