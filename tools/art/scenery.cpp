/*
 * Paints the pieces a backdrop is built from straight onto the caller's QPainter, in whatever
 * coordinates its transform sets. Later shapes cover earlier ones, so call order is depth order,
 * and finish_scene belongs last because it lays light, glows, grain and vignette over everything
 * already there. Variation comes from stepping a seed through rand01, so equal seeds repeat the
 * same draws. Several helpers return with their own pen and brush still set, so callers choose
 * theirs again before drawing more.
 */
#include "scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace art {

// Steps a 32-bit linear congruential generator in the caller's variable, relying on unsigned
// wraparound. The low eight bits, the least random ones, are dropped; the other 24 give a value
// from 0 up to but not including 1.
double rand01(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / double(1u << 24);
}

void rounded(QPainter& p, QRectF r, double rad, QColor fill, double line) {
    // A line width of zero or less means no outline at all; a zero-width Qt pen would still draw a
    // hairline.
    p.setPen(line > 0 ? ink_pen(line, 0.55) : Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, rad, rad);
}

void clouds(QPainter& p, QRectF r, const Light& l, uint32_t seed) {
    QColor c = l.night ? QColor(0xB8, 0xA8, 0xC8) : QColor(255, 255, 255);
    double a = l.night ? 0.16 : 0.8;
    for (int i = 0; i < 3; ++i) {
        // Each cloud is centred in the middle 60% of its own third, so the three spread out: for i
        // = 1, x lies between 0.4 and 0.6 of the width.
        double x = r.left() + (i + 0.2 + rand01(seed) * 0.6) / 3 * r.width();
        double y = r.top() + (0.15 + rand01(seed) * 0.4) * r.height();
        // The height cap keeps puffs in proportion in a wide, low rectangle.
        double s = std::min(r.width() * (0.035 + rand01(seed) * 0.03), r.height() * 0.12);
        for (int k = 0; k < 4; ++k)
            blob(p, QPointF(x + (k - 1.5) * s * 0.9, y - (k % 2) * s * 0.35), s * 0.8, s * 0.55,
                 alpha(c, a), seed + k, 0.05);
    }
}

void window(QPainter& p, QRectF r, const Light& l, QColor frame, bool curtains, QColor curtain) {
    p.save();
    sky(p, r, l);
    // Keeps clouds, glows and roofs inside the pane. The clip must be gone before the frame, sill
    // and curtains, which reach outside r.
    p.setClipRect(r);
    clouds(p, r, l, 31);
    if (l.night) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xF4, 0xD6));
        p.drawEllipse(QPointF(r.right() - r.width() * 0.25, r.top() + r.height() * 0.25),
                      r.width() * 0.06, r.width() * 0.06);
        glow(p, QPointF(r.right() - r.width() * 0.25, r.top() + r.height() * 0.25),
             r.width() * 0.25, QColor(0xFF, 0xF0, 0xD0), 0.35);
    } else {
        glow(p, QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.3), r.width() * 0.5,
             l.glow, 0.6);
    }
    // A soft row of far roofs.
    uint32_t s = 17;
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(mix(l.sky_bottom, pal::INK_SOFT, l.night ? 0.5 : 0.25), 0.7));
    // Seven roofs, 12 to 30% of the pane high; the extra unit of width hides seams between
    // neighbours.
    for (double x = r.left(); x < r.right(); x += r.width() / 7) {
        double hh = r.height() * (0.12 + rand01(s) * 0.18);
        p.drawRect(QRectF(x, r.bottom() - hh, r.width() / 7 + 1, hh));
    }
    p.restore();
    p.setPen(ink_pen(3, 0.5));
    // Without this the frame's drawRect would fill the pane and cover the sky.
    p.setBrush(Qt::NoBrush);
    QPen fp(frame, 16);
    fp.setJoinStyle(Qt::RoundJoin);
    p.setPen(fp);
    p.drawRect(r);
    p.setPen(QPen(frame, 9));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    rounded(p, QRectF(r.left() - 26, r.bottom() + 4, r.width() + 52, 20), 8, lighter(frame, 0.2));
    if (curtains) {
        for (int side : {-1, 1}) {
            QPainterPath c;
            double x = side < 0 ? r.left() - 40 : r.right() + 40;
            // Subtracting side moves the inner edge towards the pane on both sides. With left 1080
            // and width 400, x is 1040 and inner 1120, so the curtain top covers 40 units of
            // glass.
            double inner = x - side * r.width() * 0.2;
            c.moveTo(x, r.top() - 40);
            c.lineTo(inner, r.top() - 40);
            c.cubicTo(inner - side * 30, r.center().y(), inner + side * 40, r.bottom() - 40,
                      inner + side * 20, r.bottom() + 30);
            c.lineTo(x, r.bottom() + 30);
            c.closeSubpath();
            p.setPen(ink_pen(3, 0.45));
            QLinearGradient g(inner, 0, x, 0);
            g.setColorAt(0, curtain);
            g.setColorAt(1, darker(curtain, 0.12));
            p.setBrush(g);
            p.drawPath(c);
        }
        // Drawn after both curtains so the rod overlaps their top edges by two units.
        rounded(p, QRectF(r.left() - 70, r.top() - 52, r.width() + 140, 14), 7, darker(frame, 0.2));
    }
}

void plant(QPainter& p, QPointF base, double s, uint32_t seed, QColor pot) {
    const QColor leaf = pal::SAGE;
    for (int i = 0; i < 7; ++i) {
        // Straight up is -pi/2 because y grows downwards; leaves fan out up to 1.1 radians either
        // side.
        double a = -M_PI / 2 + (rand01(seed) - 0.5) * 2.2;
        double len = s * (0.7 + rand01(seed) * 0.5);
        QPointF tip = base + QPointF(std::cos(a) * len, std::sin(a) * len) - QPointF(0, s * 0.2);
        QPainterPath lf;
        QPointF mid = (base + tip) / 2;
        // The base-to-tip vector turned by 90 degrees and scaled, so the two curves bulge to
        // opposite sides of the leaf.
        QPointF n(-(tip - base).y() * 0.22, (tip - base).x() * 0.22);
        lf.moveTo(base - QPointF(0, s * 0.2));
        lf.quadTo(mid + n, tip);
        lf.quadTo(mid - n, base - QPointF(0, s * 0.2));
        p.setPen(ink_pen(2.2, 0.45));
        p.setBrush(i % 2 ? leaf : lighter(leaf, 0.25));
        p.drawPath(lf);
    }
    // The pot comes last: its rim, at 0.22 s above base, hides the leaf roots at 0.2 s.
    QPainterPath potp;
    potp.moveTo(base + QPointF(-s * 0.32, -s * 0.22));
    potp.lineTo(base + QPointF(s * 0.32, -s * 0.22));
    potp.lineTo(base + QPointF(s * 0.24, s * 0.22));
    potp.lineTo(base + QPointF(-s * 0.24, s * 0.22));
    potp.closeSubpath();
    p.setPen(ink_pen(2.6, 0.55));
    p.setBrush(pot);
    p.drawPath(potp);
}

void tree(QPainter& p, QPointF base, double s, QColor leaf, uint32_t seed) {
    p.setPen(ink_pen(2.6, 0.45));
    p.setBrush(QColor(0xA8, 0x80, 0x64));
    p.drawRoundedRect(QRectF(base.x() - s * 0.07, base.y() - s * 0.55, s * 0.14, s * 0.55), 4, 4);
    for (int k = 0; k < 3; ++k) {
        // The outer crowns sit 0.8 s above the foot of the trunk and the middle one 0.98 s, which
        // gives a rounded top.
        QPointF c = base + QPointF((k - 1) * s * 0.22, -s * (0.8 + (k % 2) * 0.18));
        blob(p, c, s * 0.34, s * 0.3, k == 1 ? lighter(leaf, 0.15) : leaf, seed + k, 0.1);
    }
    blob(p, base + QPointF(-s * 0.08, -s * 1.0), s * 0.16, s * 0.1, alpha(lighter(leaf, 0.5), 0.6),
         seed + 9, 0.1);
}

void shelf_books(QPainter& p, QRectF r, uint32_t seed) {
    rounded(p, QRectF(r.left(), r.bottom() - 12, r.width(), 14), 4, QColor(0xD9, 0xB8, 0x96));
    const QColor cols[] = {pal::ROSE, pal::SKY, pal::SAGE, pal::GOLD, pal::PEACH, pal::LILAC};
    double x = r.left() + 10;
    // A book is under 30 wide, so one that starts before this limit still ends inside r.
    while (x < r.right() - 30) {
        double bw = 14 + rand01(seed) * 16, bh = r.height() * (0.55 + rand01(seed) * 0.4);
        // The colour index reuses the state left by the two draws above, so adding or removing a
        // draw changes colours as well as sizes.
        rounded(p, QRectF(x, r.bottom() - 12 - bh, bw, bh), 3, cols[seed % 6], 2);
        x += bw + 3;
    }
}

void hanging_lamp(QPainter& p, QPointF top, double len, double s, QColor shade) {
    p.setPen(ink_pen(2.5, 0.6));
    p.drawLine(top, top + QPointF(0, len));
    QPainterPath sh;
    QPointF c = top + QPointF(0, len);
    sh.moveTo(c + QPointF(-s * 0.2, 0));
    sh.lineTo(c + QPointF(s * 0.2, 0));
    sh.lineTo(c + QPointF(s * 0.5, s * 0.45));
    sh.lineTo(c + QPointF(-s * 0.5, s * 0.45));
    sh.closeSubpath();
    p.setPen(ink_pen(2.6, 0.55));
    p.setBrush(shade);
    p.drawPath(sh);
    p.setBrush(QColor(0xFF, 0xF2, 0xC8));
    // Centred just below the shade's lower edge, so the bulb pokes out beneath it.
    p.drawEllipse(c + QPointF(0, s * 0.48), s * 0.14, s * 0.09);
}

void floor_planks(QPainter& p, QRectF r, QColor wood) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, darker(wood, 0.06));
    g.setColorAt(1, lighter(wood, 0.08));
    p.fillRect(r, g);
    p.setPen(QPen(alpha(darker(wood, 0.3), 0.25), 2));
    // Gaps widen towards the viewer for perspective: lines fall 30, 63.6 and about 101.2 below the
    // top.
    for (double y = r.top() + 30; y < r.bottom(); y += 30 + (y - r.top()) * 0.12)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
}

void wall_stripes(QPainter& p, QRectF r, QColor base, QColor stripe, double step) {
    p.fillRect(r, base);
    p.setPen(Qt::NoPen);
    p.setBrush(stripe);
    // step must be positive, or x never reaches the right edge.
    for (double x = r.left(); x < r.right(); x += step)
        p.drawRect(QRectF(x, r.top(), step * 0.35, r.height()));
}

void light_shafts(QPainter& p, int w, int h, const Light& l, double x0) {
    if (l.night) return;
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QPainterPath s;
        double x = x0 + i * 120;
        s.moveTo(x, 0);
        s.lineTo(x + 70, 0);
        // Shafts widen as they fall: at w = 1600 they go from 70 to 150 wide, and being 120 apart
        // they overlap near the floor, where the gradient has almost faded out.
        s.lineTo(x + 70 + w * 0.35, h);
        s.lineTo(x + w * 0.3, h);
        s.closeSubpath();
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, alpha(l.glow, 0.22));
        g.setColorAt(1, alpha(l.glow, 0));
        p.setBrush(g);
        p.drawPath(s);
    }
    p.restore();
}

void finish_scene(QPainter& p, int w, int h, const Light& l, const std::vector<Lamp>& lamps,
                  bool indoor) {
    // A copy, so the indoor tint changes only the light pass; the glows and vignette below still
    // read l.
    Light lit = l;
    if (indoor && l.night) {
        // Inside, the evening is lamp-lit: a dimmer, warmer cast than the sky outside.
        lit.tint = QColor(0x5E, 0x4C, 0x7C);
        lit.tint_alpha = 0.42;
    }
    apply_light(p, w, h, lit);
    if (l.lamps > 0) {
        p.save();
        // Screen blending can only brighten. Glows follow apply_light so its tint does not dull
        // them, and the restore keeps this mode from reaching the grain and vignette.
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        for (const auto& lp : lamps) glow(p, lp.at, lp.r, l.glow, 0.5 * l.lamps);
        p.restore();
    }
    paper_grain(p, w, h, 0.3, 3);
    vignette(p, w, h, l.night ? 0.32 : 0.16, l.night ? QColor(0x20, 0x1C, 0x38) : pal::INK);
}

}  // namespace art
