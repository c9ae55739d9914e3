// Portraits: a bust per character on a 480x640 grid, transparent around the figure.
// Each client is told apart by her accent, hair silhouette and one or two accessories.
#include <QRadialGradient>

#include "portrait.h"

namespace art {

Look look_for(const std::string& id, const std::string& expr) {
    Look l{QColor(0x5A, 0x3A, 0x32), QColor(0x7A, 0x52, 0x40), Back::Long, Bangs::Swept,
           Top::Shirt};
    if (id == "yu") {
        l = {QColor(0x5E, 0x3B, 0x33), QColor(0x9A, 0x5B, 0x4E), Back::Short, Bangs::Parted,
             Top::Apron};
        l.bun = l.flower = true;
        l.tilt = 2;
    } else if (id == "man") {
        l = {QColor(0x33, 0x36, 0x4D), QColor(0x4F, 0x74, 0xA8), Back::Bob, Bangs::Straight,
             Top::Stripes};
        l.beret = true;
    } else if (id == "lin") {
        l = {QColor(0x7A, 0x4B, 0x36), QColor(0x5E, 0x7D, 0x4E), Back::Long, Bangs::Parted,
             Top::Turtle};
        l.glasses = true;
        l.tilt = -2;
    } else if (id == "zhi") {
        l = {QColor(0x2C, 0x2C, 0x34), QColor(0x2F, 0x8C, 0x88), Back::Pony, Bangs::Choppy,
             Top::Track};
        l.headband = l.whistle = true;
        l.tilt = 3;
    } else if (id == "boss") {
        l = {QColor(0x4A, 0x2C, 0x2A), QColor(0x8A, 0x5A, 0x36), Back::Short, Bangs::Swept,
             Top::Blazer};
        l.chignon = l.earrings = true;
        l.tilt = 7;
        if (expr == "daily5") {
            l.back = Back::Wavy;
            l.chignon = false;
            l.top = Top::Cardigan;
        }
    } else if (id == "su") {
        l = {QColor(0x9C, 0x6B, 0x48), QColor(0x8E, 0x6A, 0xA8), Back::Wavy, Bangs::Parted,
             Top::Dress};
        l.hat = l.pearls = true;
        l.tilt = -6;
    } else if (id == "bai") {
        l = {QColor(0x2B, 0x26, 0x24), QColor(0x6B, 0x5E, 0x56), Back::LowTail, Bangs::Straight,
             Top::Shirt};
        l.lanyard = l.ribbon = true;
        l.tilt = -4;
    } else if (id == "lu") {
        l = {QColor(0xA8, 0x6B, 0x3C), QColor(0xB0, 0x6A, 0x2E), Back::Wavy, Bangs::Swept,
             Top::Scarf};
        l.braid = l.shades = true;
        l.tilt = 5;
    } else if (id == "rin") {
        l = {QColor(0x2E, 0x34, 0x50), QColor(0x4C, 0x5C, 0xA8), Back::Short, Bangs::Swept,
             Top::Hoodie};
        l.clip = l.phones = true;
        l.tilt = 9;
    } else if (id == "anon") {
        l = {QColor(0x4B, 0x3A, 0x30), QColor(0x6E, 0x55, 0x45), Back::Short, Bangs::Choppy,
             Top::Hoodie};
        l.hood = true;
    } else {
        // A client the art does not know yet: a look picked by her id.
        uint32_t h = hash_id(id);
        l.back = Back(h % 6 + 1);
        l.bangs = Bangs((h >> 4) % 4);
        l.top = Top((h >> 8) % 9);
        l.clip = (h >> 12) & 1;
    }
    return l;
}

QPainterPath face_path() {
    QPainterPath f;
    f.moveTo(132, 258);
    f.cubicTo(132, 332, 178, 396, 240, 406);
    f.cubicTo(302, 396, 348, 332, 348, 258);
    f.cubicTo(348, 170, 300, 150, 240, 150);
    f.cubicTo(180, 150, 132, 170, 132, 258);
    return f;
}

namespace {

void head(QPainter& p, const QColor& skin) {
    // Neck with the chin's shadow.
    p.setPen(outline());
    p.setBrush(skin);
    p.drawRoundedRect(QRectF(205, 360, 70, 96), 28, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(darker(skin, 0.25), 0.35));
    p.drawEllipse(QPointF(240, 396), 40, 22);
    p.setPen(outline());
    p.setBrush(skin);
    p.drawEllipse(QPointF(134, 304), 14, 22);
    p.drawEllipse(QPointF(346, 304), 14, 22);
    const QPainterPath f = face_path();
    QRadialGradient g(QPointF(230, 280), 170);
    g.setColorAt(0, lighter(skin, 0.35));
    g.setColorAt(1, skin);
    p.setBrush(g);
    p.drawPath(f);
    p.save();
    p.setClipPath(f);
    QLinearGradient side(230, 0, 350, 0);
    side.setColorAt(0, alpha(darker(skin, 0.2), 0));
    side.setColorAt(1, alpha(darker(skin, 0.2), 0.28));
    p.fillRect(QRectF(230, 150, 130, 260), side);
    p.restore();
}

}  // namespace

void draw_portrait(QPainter& p, int w, int h, const CharacterArt& c, const std::string& expr) {
    p.save();
    p.scale(w / 480.0, h / 640.0);
    const Look l = look_for(c.id, expr);
    glow(p, QPointF(240, 330), 250, lighter(c.accent, 0.2), 0.55);
    back_hair(p, l);
    body(p, l, c.accent);
    head(p, pal::SKIN);
    draw_face(p, expr, l.iris, l.hair, l.tilt);
    front_hair(p, l);
    accessories(p, l, c.accent);
    p.restore();
}

}  // namespace art
