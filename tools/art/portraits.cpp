// Portraits: a bust per character on a 480x640 grid, transparent around the figure.
// Each client is told apart by her accent, hair silhouette and one or two accessories.
#include <QRadialGradient>

#include "portrait.h"

namespace art {

namespace {

// Each face's bones: set so that two of them never read alike with the hair covered.
FaceShape face_for_character(const std::string& id) {
    FaceShape f;
    if (id == "yu") {  // round and open, freckled
        f.width = 1.02, f.chin = 400, f.round = 1.0;
        f.eye_rx = 20, f.eye_ry = 25, f.eye_gap = 46, f.eye_y = 304;
        f.brow_angle = 2, f.brow_weight = 4.2, f.brow_len = 0.85, f.brow_gap = 40;
        f.nose = Nose::Button, f.mouth_w = 1.15, f.mouth_y = 360;
        f.freckles = true;
    } else if (id == "man") {  // long almond eyes set wide, small mouth, a beauty mark
        f.width = 0.95, f.chin = 412, f.round = 0.25;
        f.eye_rx = 22, f.eye_ry = 17, f.eye_gap = 50, f.eye_y = 298;
        f.brow_angle = -1, f.brow_weight = 3.4, f.brow_len = 1.15, f.brow_gap = 34;
        f.nose = Nose::Line, f.mouth_w = 0.8, f.mouth_y = 362;
        f.lower_lash = f.mole = true;
    } else if (id == "lin") {  // a long oval, small quiet eyes under heavy lids
        f.width = 0.93, f.chin = 424, f.round = 0.55;
        f.eye_rx = 16, f.eye_ry = 19, f.eye_gap = 42, f.eye_y = 300;
        f.lid = 0.3, f.brow_angle = 0, f.brow_weight = 5.0, f.brow_len = 1.0, f.brow_gap = 34;
        f.nose = Nose::Line, f.mouth_w = 0.8, f.mouth_y = 368;
    } else if (id == "zhi") {  // a broad square jaw, thick lively brows, a wide grin
        f.width = 1.06, f.chin = 404, f.round = 0.15;
        f.eye_rx = 17, f.eye_ry = 20, f.eye_gap = 46, f.eye_y = 302;
        f.brow_angle = 5, f.brow_weight = 8.0, f.brow_len = 1.05, f.brow_gap = 36;
        f.nose = Nose::Dot, f.mouth_w = 1.3, f.mouth_y = 358;
    } else if (id == "boss") {  // sharp chin, narrow lidded eyes, high arched brows, lipstick
        f.width = 0.96, f.chin = 414, f.round = 0.0;
        f.eye_rx = 21, f.eye_ry = 15, f.eye_gap = 45, f.eye_y = 300;
        f.lid = 0.35, f.brow_angle = 7, f.brow_weight = 3.6, f.brow_len = 1.1, f.brow_gap = 40;
        f.nose = Nose::Line, f.mouth_w = 0.95, f.mouth_y = 364;
        f.lips = QColor(0xC2, 0x4E, 0x5E), f.wing = f.mole = true;
    } else if (id == "su") {  // a soft oval, large gentle eyes, long lashes, low soft brows
        f.width = 0.98, f.chin = 410, f.round = 0.7;
        f.eye_rx = 19.5, f.eye_ry = 22, f.eye_gap = 44, f.eye_y = 304;
        f.lid = 0.12, f.brow_angle = -4, f.brow_weight = 3.2, f.brow_len = 1.15, f.brow_gap = 32;
        f.nose = Nose::Tick, f.mouth_w = 0.85, f.mouth_y = 362;
        f.lips = QColor(0xE0, 0x86, 0x90), f.lower_lash = true;
    } else if (id == "bai") {  // a small round young face, very large eyes, short brows high up
        f.width = 1.0, f.chin = 396, f.round = 0.85;
        f.eye_rx = 21, f.eye_ry = 28, f.eye_gap = 42, f.eye_y = 306;
        f.brow_angle = 0, f.brow_weight = 5.6, f.brow_len = 0.7, f.brow_gap = 46;
        f.nose = Nose::Dot, f.mouth_w = 0.75, f.mouth_y = 356;
    } else if (id == "lu") {  // a heart face, winged cat eyes, full tinted lips
        f.width = 1.03, f.chin = 410, f.round = 0.05;
        f.eye_rx = 20, f.eye_ry = 20, f.eye_gap = 45, f.eye_y = 300;
        f.brow_angle = 5, f.brow_weight = 4.6, f.brow_len = 1.0, f.brow_gap = 38;
        f.nose = Nose::Tick, f.mouth_w = 1.15, f.mouth_y = 360;
        f.lips = QColor(0xE0, 0x6A, 0x6A), f.wing = true;
    } else if (id == "rin") {  // narrow and sharp, flat straight brows, small level mouth
        f.width = 0.94, f.chin = 416, f.round = 0.1;
        f.eye_rx = 19, f.eye_ry = 17, f.eye_gap = 43, f.eye_y = 298;
        f.lid = 0.2, f.brow_angle = -3, f.brow_weight = 6.4, f.brow_len = 1.05, f.brow_gap = 30;
        f.nose = Nose::Line, f.mouth_w = 0.8, f.mouth_y = 364;
    } else if (id == "anon") {  // plain and a little guarded: small eyes, small mouth
        f.width = 1.0, f.chin = 408, f.round = 0.5;
        f.eye_rx = 15, f.eye_ry = 16, f.eye_gap = 44, f.eye_y = 302;
        f.brow_weight = 4.4, f.brow_len = 0.9, f.brow_gap = 34, f.nose = Nose::Dot;
        f.mouth_w = 0.85;
    } else {
        // A client the art does not know yet: bones picked by her id.
        const uint32_t h = hash_id(id);
        f.width = 0.94 + (h % 7) * 0.02;
        f.round = ((h >> 3) % 5) * 0.25;
        f.eye_ry = 17 + (h >> 6) % 9;
        f.brow_angle = double((h >> 10) % 9) - 4;
        f.nose = Nose((h >> 14) % 4);
    }
    return f;
}

}  // namespace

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
    l.face = face_for_character(id);
    return l;
}

QPainterPath face_path(const FaceShape& fs) {
    // Cheeks swell out at y 300; a round jaw keeps its width down to the chin.
    const double hw = 108 * fs.width, c = fs.chin, r = fs.round;
    auto x = [&](double dx) { return 240 + dx * fs.width; };
    QPainterPath f;
    f.moveTo(240 - hw, 258);
    f.cubicTo(240 - hw, 300 + 40 * r, x(-60 - 30 * r), c - 12 - 10 * r, 240, c);
    f.cubicTo(x(60 + 30 * r), c - 12 - 10 * r, 240 + hw, 300 + 40 * r, 240 + hw, 258);
    f.cubicTo(240 + hw, 170, x(60), 150, 240, 150);
    f.cubicTo(x(-60), 150, 240 - hw, 170, 240 - hw, 258);
    return f;
}

void draw_head(QPainter& p, const Look& l, const std::string& expr) {
    const QColor skin = pal::SKIN;
    const FaceShape& fs = l.face;
    // Neck with the chin's shadow.
    p.setPen(outline());
    p.setBrush(skin);
    p.drawRoundedRect(QRectF(205, 360, 70, 96), 28, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(darker(skin, 0.25), 0.35));
    p.drawEllipse(QPointF(240, fs.chin - 10), 40, 22);
    p.setPen(outline());
    p.setBrush(skin);
    p.drawEllipse(QPointF(240 - 106 * fs.width, 304), 14, 22);
    p.drawEllipse(QPointF(240 + 106 * fs.width, 304), 14, 22);
    const QPainterPath f = face_path(fs);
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
    p.fillRect(QRectF(230, 150, 130, 280), side);
    p.restore();
    draw_face(p, expr, l);
}

void draw_portrait(QPainter& p, int w, int h, const CharacterArt& c, const std::string& expr) {
    p.save();
    p.scale(w / 480.0, h / 640.0);
    const Look l = look_for(c.id, expr);
    glow(p, QPointF(240, 330), 250, lighter(c.accent, 0.2), 0.55);
    back_hair(p, l);
    body(p, l, c.accent);
    draw_head(p, l, expr);
    front_hair(p, l);
    accessories(p, l, c.accent);
    draw_marks(p, expr);
    p.restore();
}

}  // namespace art
