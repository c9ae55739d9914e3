// Faces: one set of eyes, brows and mouth per expression, drawn on the 480x640 portrait grid.
#include <QRadialGradient>

#include <cmath>

#include "art.h"
#include "portrait.h"

namespace art {

namespace {

enum class Eye { Open, Smile, Closed, Half, Wide, Aside, Narrow, Up };
enum class Brow { Soft, Raised, Sad, Angry, OneUp };
enum class Mouth { Smile, Grin, Flat, Frown, O, Wavy, Side, Pout };

struct Face {
    Eye eye;
    Brow brow;
    Mouth mouth;
    double blush;
    bool tear = false, vein = false, sweat = false, dots = false, bags = false, shine = false,
         lines = false;
};

Face face_for(const std::string& e) {
    if (e == "happy")
        return {Eye::Closed, Brow::Raised, Mouth::Grin, 0.7,   false,
                false,       false,        false,       false, true};
    if (e == "smile" || e == "daily5") return {Eye::Smile, Brow::Soft, Mouth::Smile, 0.55};
    if (e == "shy")
        return {Eye::Aside, Brow::Sad, Mouth::Wavy, 1.0,   false, false,
                false,      false,     false,       false, true};
    if (e == "sad") return {Eye::Open, Brow::Sad, Mouth::Frown, 0.25, true};
    if (e == "angry") return {Eye::Narrow, Brow::Angry, Mouth::Pout, 0.45, false, true};
    if (e == "surprised") return {Eye::Wide, Brow::Raised, Mouth::O, 0.3, false, false, true};
    if (e == "thinking")
        return {Eye::Up, Brow::OneUp, Mouth::Side, 0.25, false, false, false, true};
    // Faces the talk and the date turn to after an answer.
    if (e == "awkward") return {Eye::Aside, Brow::Sad, Mouth::Side, 0.3, false, false, true};
    if (e == "concern") return {Eye::Open, Brow::Sad, Mouth::Flat, 0.15};
    if (e == "smug") return {Eye::Half, Brow::OneUp, Mouth::Side, 0.45};
    if (e == "surprise")
        return {Eye::Wide, Brow::Raised, Mouth::Smile, 0.6,   false,
                false,     false,        false,        false, true};
    if (e == "tired")
        return {Eye::Half, Brow::Sad, Mouth::Flat, 0.15, false, false, true, false, true};
    return {Eye::Open, Brow::Soft, Mouth::Smile, 0.35};
}

void draw_eye(QPainter& p, QPointF c, bool left, Eye e, const QColor& iris) {
    const double s = left ? -1 : 1;  // outer corner side
    QPen lash = ink_pen(5.5, 0.92);
    p.setBrush(Qt::NoBrush);
    if (e == Eye::Closed) {
        QPainterPath a;
        a.moveTo(c + QPointF(-20, 6));
        a.quadTo(c + QPointF(0, -16), c + QPointF(20, 6));
        p.setPen(lash);
        p.drawPath(a);
        return;
    }
    if (e == Eye::Smile || e == Eye::Narrow || e == Eye::Half) {
        // Lid lowered over the iris; the lower part of the eye still shows.
        double top = e == Eye::Smile ? -4 : (e == Eye::Narrow ? 0 : 2);
        QPainterPath eye;
        eye.moveTo(c + QPointF(-19, top));
        eye.cubicTo(c + QPointF(-16, 18), c + QPointF(16, 18), c + QPointF(19, top));
        eye.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 253, 250));
        p.drawPath(eye);
        p.save();
        p.setClipPath(eye);
        p.setBrush(iris);
        p.drawEllipse(c + QPointF(0, 6), 12, 15);
        p.setBrush(darker(iris, 0.6));
        p.drawEllipse(c + QPointF(0, 7), 5.5, 7);
        p.restore();
        QPen lid = lash;
        if (e == Eye::Narrow) {
            lid.setWidthF(6);
            p.setPen(lid);
            p.drawLine(c + QPointF(-20, top - 2 + (left ? -4 : 4) * -1),
                       c + QPointF(20, top - 2 + (left ? 4 : -4) * -1));
        } else {
            p.setPen(lid);
            QPainterPath l;
            l.moveTo(c + QPointF(-21, top + 1));
            l.quadTo(c + QPointF(0, top - 5), c + QPointF(21, top + 1));
            p.drawPath(l);
        }
        if (e == Eye::Smile) {
            p.setPen(ink_pen(2.2, 0.5));
            QPainterPath low;
            low.moveTo(c + QPointF(-13, 19));
            low.quadTo(c + QPointF(0, 14), c + QPointF(13, 19));
            p.drawPath(low);
        }
        return;
    }
    const double rx = e == Eye::Wide ? 21 : 18.5, ry = e == Eye::Wide ? 26 : 23;
    QPointF look(0, 0);
    if (e == Eye::Aside) look = QPointF(-7, 5);
    if (e == Eye::Up) look = QPointF(6, -6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 253, 250));
    p.drawEllipse(c, rx, ry);
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, rx, ry);
    p.setClipPath(clip);
    const double ir = e == Eye::Wide ? 11 : 14.5;
    QRadialGradient g(c + look + QPointF(0, 4), ir * 1.4);
    g.setColorAt(0, lighter(iris, 0.35));
    g.setColorAt(1, iris);
    p.setBrush(g);
    p.drawEllipse(c + look + QPointF(0, 3), ir, ir * 1.2);
    p.setBrush(darker(iris, 0.65));
    p.drawEllipse(c + look + QPointF(0, 4), ir * 0.45, ir * 0.58);
    // The upper lid's shadow across the eye.
    p.setBrush(alpha(darker(iris, 0.5), 0.45));
    p.drawRect(QRectF(c.x() - rx, c.y() - ry, rx * 2, ry * 0.55));
    p.restore();
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c + look + QPointF(-4 * s - 1, -5), 4.6, 5.2);
    p.drawEllipse(c + look + QPointF(4 * s, 7), 2.2, 2.2);
    // Upper lash line with a small flick at the outer corner.
    p.setPen(lash);
    p.setBrush(Qt::NoBrush);
    QPainterPath l;
    l.moveTo(c + QPointF(-rx - 2, 2));
    l.quadTo(c + QPointF(0, -ry - 6), c + QPointF(rx + 2, 2));
    p.drawPath(l);
    p.drawLine(c + QPointF(s * (rx + 1), -2), c + QPointF(s * (rx + 7), -6));
}

void draw_brow(QPainter& p, QPointF c, bool left, Brow b, const QColor& hair) {
    const double s = left ? -1 : 1;
    double inner = 0, outer = 0, lift = 0;
    switch (b) {
        case Brow::Soft:
            break;
        case Brow::Raised:
            lift = -9;
            break;
        case Brow::Sad:
            inner = -7;
            outer = 5;
            break;
        case Brow::Angry:
            inner = 9;
            outer = -5;
            break;
        case Brow::OneUp:
            lift = left ? 0 : -10;
            inner = left ? 2 : 0;
            break;
    }
    QPen pen(darker(hair, 0.2), 5.2);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    QPainterPath path;
    path.moveTo(c + QPointF(-s * 16, inner + lift));
    path.quadTo(c + QPointF(s * 2, lift - 6 + (inner + outer) / 2),
                c + QPointF(s * 18, outer + lift + 3));
    p.drawPath(path);
}

void draw_mouth(QPainter& p, QPointF c, Mouth m) {
    QPen pen = ink_pen(3.6, 0.85);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    const QColor inside(0xC9, 0x6F, 0x7A);
    switch (m) {
        case Mouth::Smile:
            path.moveTo(c + QPointF(-13, -2));
            path.quadTo(c + QPointF(0, 9), c + QPointF(13, -2));
            p.drawPath(path);
            break;
        case Mouth::Grin:
            path.moveTo(c + QPointF(-18, -5));
            path.quadTo(c + QPointF(0, -1), c + QPointF(18, -5));
            path.quadTo(c + QPointF(0, 26), c + QPointF(-18, -5));
            p.setBrush(inside);
            p.drawPath(path);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xF2, 0xA0, 0xA8));
            p.drawEllipse(c + QPointF(0, 9), 8, 4);
            break;
        case Mouth::Flat:
            path.moveTo(c + QPointF(-9, 1));
            path.quadTo(c + QPointF(0, 3), c + QPointF(9, 1));
            p.drawPath(path);
            break;
        case Mouth::Frown:
            path.moveTo(c + QPointF(-12, 5));
            path.quadTo(c + QPointF(0, -5), c + QPointF(12, 5));
            p.drawPath(path);
            break;
        case Mouth::O:
            p.setBrush(inside);
            p.drawEllipse(c + QPointF(0, 3), 8, 10);
            break;
        case Mouth::Wavy:
            path.moveTo(c + QPointF(-12, 2));
            path.cubicTo(c + QPointF(-6, -4), c + QPointF(-2, 6), c + QPointF(2, 1));
            path.cubicTo(c + QPointF(5, -3), c + QPointF(9, 5), c + QPointF(12, 1));
            p.drawPath(path);
            break;
        case Mouth::Side:
            path.moveTo(c + QPointF(-4, 2));
            path.quadTo(c + QPointF(6, 4), c + QPointF(14, -3));
            p.drawPath(path);
            break;
        case Mouth::Pout:
            path.moveTo(c + QPointF(-13, 6));
            path.quadTo(c + QPointF(0, -6), c + QPointF(13, 6));
            path.quadTo(c + QPointF(0, 2), c + QPointF(-13, 6));
            p.setBrush(inside);
            p.drawPath(path);
            break;
    }
}

}  // namespace

void draw_face(QPainter& p, const std::string& expr, const QColor& iris, const QColor& hair,
               double tilt) {
    const Face f = face_for(expr);
    const QPointF le(196, 300), re(284, 300), mouth(240, 358);
    if (f.blush > 0) {
        for (QPointF c : {QPointF(180, 338), QPointF(300, 338)})
            glow(p, c, 30, QColor(0xF4, 0x8C, 0x9C), 0.55 * f.blush);
    }
    if (f.lines) {
        p.setPen(ink_pen(2.4, 0.35));
        for (double cx : {180.0, 300.0})
            for (int i = -1; i <= 1; ++i)
                p.drawLine(QPointF(cx + i * 9 - 4, 344), QPointF(cx + i * 9 + 4, 332));
    }
    if (f.bags) {
        p.setPen(ink_pen(2.2, 0.28));
        for (QPointF c : {le, re}) {
            QPainterPath b;
            b.moveTo(c + QPointF(-14, 22));
            b.quadTo(c + QPointF(0, 30), c + QPointF(14, 22));
            p.drawPath(b);
        }
    }
    // Her eye line: a lifted outer corner reads sharp, a lowered one gentle.
    for (bool left : {true, false}) {
        const QPointF c = left ? le : re;
        p.save();
        p.translate(c);
        p.rotate(left ? tilt : -tilt);
        p.translate(-c);
        draw_eye(p, c, left, f.eye, iris);
        p.restore();
    }
    draw_brow(p, le + QPointF(0, -38), true, f.brow, hair);
    draw_brow(p, re + QPointF(0, -38), false, f.brow, hair);
    // Nose: a tiny soft tick.
    p.setPen(ink_pen(2.4, 0.35));
    p.drawLine(QPointF(242, 326), QPointF(238, 334));
    draw_mouth(p, mouth, f.mouth);

    if (f.tear) {
        QPainterPath t;
        t.moveTo(182, 320);
        t.quadTo(170, 345, 180, 352);
        t.quadTo(192, 345, 182, 320);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xA9, 0xD4, 0xF2, 230));
        p.drawPath(t);
    }
    if (f.sweat) {
        QPainterPath t;
        t.moveTo(338, 222);
        t.quadTo(322, 252, 336, 258);
        t.quadTo(352, 252, 338, 222);
        p.setPen(ink_pen(2, 0.4));
        p.setBrush(QColor(0xC8, 0xE6, 0xF8, 235));
        p.drawPath(t);
    }
    if (f.vein) {
        p.setPen(QPen(QColor(0xD9, 0x5B, 0x5B), 5, Qt::SolidLine, Qt::RoundCap));
        const QPointF c(330, 200);
        for (int i = 0; i < 4; ++i) {
            double a = M_PI / 4 + i * M_PI / 2;
            QPointF d(std::cos(a), std::sin(a));
            QPointF n(-d.y(), d.x());
            p.drawLine(c + d * 6 + n * 6, c + d * 15);
        }
    }
    if (f.dots) {
        p.setPen(ink_pen(2.4, 0.45));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawEllipse(QPointF(372, 214), 8, 8);
        p.drawEllipse(QPointF(392, 186), 12, 12);
        p.drawEllipse(QPointF(420, 148), 22, 18);
    }
    if (f.shine) {
        for (QPointF c : {QPointF(112, 200), QPointF(378, 172)}) {
            QPainterPath s;
            s.moveTo(c + QPointF(0, -14));
            s.quadTo(c, c + QPointF(14, 0));
            s.quadTo(c, c + QPointF(0, 14));
            s.quadTo(c, c + QPointF(-14, 0));
            s.quadTo(c, c + QPointF(0, -14));
            p.setPen(Qt::NoPen);
            p.setBrush(alpha(pal::GOLD, 0.9));
            p.drawPath(s);
        }
    }
}

}  // namespace art
