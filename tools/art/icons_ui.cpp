// Interface icons, hearts, badges, the stamp and the particle sprites.
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "icons.h"

namespace art {

// Multiplies into the painter's current transform and does not undo it, so callers save first and
// call it once. At w = 64 a unit is 0.64 pixels and x 50 lands on pixel 32. The axes scale
// separately, so a box that is not square stretches the icon.
void icon_box(QPainter& p, int w, int h) {
    p.scale(w / 100.0, h / 100.0);
}

QPen icon_pen(double wd) {
    return ink_pen(wd, 0.8);
}

// Sets both pen and brush and leaves them set. Code that draws directly afterwards must choose its
// own, or it inherits these.
void fill(QPainter& p, const QPainterPath& path, QColor c, double wd) {
    // Width 0 has to become no pen at all, since Qt draws a pen of width 0 as a line one pixel
    // thick.
    p.setPen(wd > 0 ? icon_pen(wd) : QPen(Qt::NoPen));
    p.setBrush(c);
    p.drawPath(path);
}

// A flattened white ellipse at two thirds opacity. Call it after the shapes it should lie on.
void shine(QPainter& p, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(c, r, r * 0.7);
}

// s is a scale, not the width: the heart comes out about 0.79s wide and 0.77s high. The lower tip
// lies 0.38s below c and the notch 0.3s above it, so s = 90 at (50, 56) puts the tip at y 90.2 and
// the notch at y 29.
QPainterPath heart_path(QPointF c, double s) {
    QPainterPath h;
    h.moveTo(c + QPointF(0, s * 0.38));
    h.cubicTo(c + QPointF(-s * 0.62, -s * 0.05), c + QPointF(-s * 0.42, -s * 0.62),
              c + QPointF(0, -s * 0.3));
    // The right half mirrors the left with the sign of x turned, and ends where the path began.
    h.cubicTo(c + QPointF(s * 0.42, -s * 0.62), c + QPointF(s * 0.62, -s * 0.05),
              c + QPointF(0, s * 0.38));
    return h;
}

// Walks 2n corners, outer and inner by turns. ri close to ro gives a scalloped disc, as in
// draw_badge(), and a small ri gives sharp points.
QPainterPath star_path(QPointF c, double ro, double ri, int n) {
    QPainterPath s;
    for (int i = 0; i < n * 2; ++i) {
        // Starts at minus 90 degrees, which is straight up because y grows downwards. With n = 5
        // each step is 36 degrees; a star at (50, 54) with ro 42 has its first corner at (50, 12).
        double a = -M_PI / 2 + i * M_PI / n;
        double r = i % 2 ? ri : ro;
        QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

// The same h gives the same colour, so the order of the list is part of the result: 13 % 8 = 5
// picks LILAC. Moving an entry recolours whatever hashes to it.
QColor pick_colour(uint32_t h) {
    const QColor c[] = {pal::PINK,
                        pal::SKY,
                        pal::MINT,
                        pal::GOLD,
                        pal::PEACH,
                        pal::LILAC,
                        QColor(0xF4, 0xB8, 0x8C),
                        QColor(0x9E, 0xD6, 0xC8)};
    // The 8 must equal the number of colours above; a larger value would read past the end.
    return c[h % 8];
}

namespace {

QPainterPath rect_path(QRectF r, double rad) {
    QPainterPath p;
    p.addRoundedRect(r, rad, rad);
    return p;
}

QPainterPath circle(QPointF c, double r) {
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// Round caps make strokes that share an end point look joined, which the ticks, arrows and crosses
// below rely on.
void line(QPainter& p, QPointF a, QPointF b, QColor c, double wd) {
    p.setPen(QPen(c, wd, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

// Painted upwards in layers: the head covers the top of the shoulders and the hair covers the top
// of the head. The hair starts and ends at x 33 and 67, the sides of the head circle.
void person(QPainter& p, QColor c) {
    QPainterPath body;
    body.moveTo(22, 86);
    body.cubicTo(22, 62, 36, 56, 50, 56);
    body.cubicTo(64, 56, 78, 62, 78, 86);
    body.closeSubpath();
    fill(p, body, c);
    fill(p, circle({50, 36}, 17), pal::SKIN);
    QPainterPath hair;
    hair.moveTo(33, 36);
    hair.cubicTo(30, 14, 70, 14, 67, 36);
    hair.cubicTo(60, 26, 42, 26, 33, 36);
    fill(p, hair, pal::INK_SOFT, 2.4);
}

}  // namespace

// Each branch paints back to front, so the order of calls decides what covers what.
void draw_ui_icon(QPainter& p, int w, int h, const std::string& n) {
    p.save();
    icon_box(p, w, h);
    if (n == "icon_calendar") {
        fill(p, rect_path({14, 20, 72, 66}, 12), pal::CREAM);
        QPainterPath top;
        top.addRoundedRect(QRectF(14, 20, 72, 22), 12, 12);
        // The plain rectangle squares off the band's lower corners. The two shapes overlap between
        // y 32 and 42, and simplified() merges them; under Qt's default odd-even rule the overlap
        // would otherwise be left as a hole.
        top.addRect(QRectF(14, 32, 72, 10));
        fill(p, top.simplified(), pal::ROSE);
        for (double x : {34.0, 66.0}) fill(p, rect_path({x - 4, 12, 8, 18}, 4), pal::INK_SOFT, 2.4);
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(pal::INK_SOFT, 0.5));
        // The dot skipped in row 1, column 2 would stand at (58, 63), where the heart goes.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                if (!(r == 1 && c == 2)) p.drawEllipse(QPointF(28 + c * 15, 52 + r * 11), 3.5, 3.5);
        fill(p, heart_path({58, 64}, 16), pal::ROSE, 0);
    } else if (n == "icon_coin") {
        // The same disc 4 units lower and darker shows below the face as the coin's edge.
        fill(p, circle({50, 52}, 36), darker(pal::GOLD, 0.15));
        fill(p, circle({50, 48}, 36), pal::GOLD);
        fill(p, circle({50, 48}, 26), lighter(pal::GOLD, 0.3), 2.4);
        QColor ink = darker(pal::GOLD, 0.55);
        line(p, {40, 34}, {50, 46}, ink, 5);
        line(p, {60, 34}, {50, 46}, ink, 5);
        line(p, {50, 46}, {50, 64}, ink, 5);
        line(p, {41, 50}, {59, 50}, ink, 4);
        line(p, {41, 57}, {59, 57}, ink, 4);
        shine(p, {36, 30}, 6);
    } else if (n == "icon_stamina") {
        QPainterPath b;
        b.moveTo(58, 8);
        b.lineTo(24, 56);
        b.lineTo(46, 56);
        b.lineTo(40, 92);
        b.lineTo(78, 40);
        b.lineTo(55, 40);
        b.closeSubpath();
        fill(p, b, QColor(0xF6, 0xB6, 0x6E));
        shine(p, {50, 28}, 5);
    } else if (n == "icon_phone_v2") {
        fill(p, rect_path({28, 8, 44, 84}, 12), pal::ROSE);
        fill(p, rect_path({33, 18, 34, 58}, 6), pal::CREAM, 2.4);
        fill(p, heart_path({50, 46}, 20), pal::PINK, 0);
        fill(p, circle({50, 84}, 3.5), pal::CREAM, 0);
    } else if (n == "icon_music") {
        fill(p, circle({34, 74}, 13), pal::SKY);
        fill(p, circle({70, 66}, 13), pal::SKY);
        QPainterPath beam;
        beam.moveTo(43, 74);
        beam.lineTo(43, 22);
        beam.lineTo(79, 14);
        beam.lineTo(79, 66);
        // The beam is an open path, so the brush must be off or Qt would fill the space between
        // the stems. The stems stand at x 43 and 79, inside the right edge of each note head.
        p.setPen(QPen(darker(pal::SKY, 0.5), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(beam);
        line(p, {43, 30}, {79, 22}, darker(pal::SKY, 0.5), 8);
    } else if (n == "icon_sfx") {
        QPainterPath sp;
        sp.moveTo(14, 40);
        sp.lineTo(30, 40);
        sp.lineTo(50, 22);
        sp.lineTo(50, 78);
        sp.lineTo(30, 60);
        sp.lineTo(14, 60);
        sp.closeSubpath();
        fill(p, sp, pal::MINT);
        p.setPen(QPen(darker(pal::MINT, 0.5), 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The arcs start 60 degrees below three o'clock and sweep 120 degrees anticlockwise, so
        // both open to the right of the speaker. Angles are in sixteenths of a degree.
        p.drawArc(QRectF(46, 34, 22, 32), -60 * 16, 120 * 16);
        p.drawArc(QRectF(44, 22, 38, 56), -60 * 16, 120 * 16);
    } else if (n == "icon_ad") {
        fill(p, rect_path({10, 22, 80, 56}, 14), pal::GOLD);
        QPainterPath t;
        t.moveTo(42, 36);
        t.lineTo(64, 50);
        t.lineTo(42, 64);
        t.closeSubpath();
        fill(p, t, QColor(255, 255, 255), 0);
    } else if (n == "icon_back" || n == "icon_close") {
        // Back and close share this disc and differ in the strokes alone.
        fill(p, circle({50, 50}, 38), pal::ROSE_SOFT, 0);
        QColor c = pal::ROSE;
        if (n == "icon_back") {
            line(p, {56, 28}, {34, 50}, c, 10);
            line(p, {34, 50}, {56, 72}, c, 10);
        } else {
            line(p, {33, 33}, {67, 67}, c, 10);
            line(p, {67, 33}, {33, 67}, c, 10);
        }
    } else if (n == "icon_pc") {
        fill(p, rect_path({12, 16, 76, 52}, 9), pal::CREAM);
        fill(p, rect_path({19, 23, 62, 38}, 5), pal::SKY, 2.4);
        fill(p, rect_path({25, 29, 22, 14}, 3), pal::PEACH, 0);
        fill(p, rect_path({42, 68, 16, 10}, 2), pal::INK_SOFT, 2.4);
        fill(p, rect_path({28, 78, 44, 8}, 4), pal::CREAM);
    } else if (n == "icon_bed") {
        fill(p, rect_path({10, 30, 10, 56}, 4), QColor(0xD9, 0xB8, 0x96));
        fill(p, rect_path({14, 52, 76, 20}, 6), pal::CREAM);
        fill(p, rect_path({40, 44, 50, 28}, 10), pal::PINK);
        fill(p, rect_path({20, 40, 22, 14}, 7), QColor(255, 255, 255));
        fill(p, rect_path({14, 70, 76, 8}, 3), QColor(0xD9, 0xB8, 0x96));
        // Three strokes meeting end to end form a Z above the bed.
        line(p, {62, 16}, {74, 16}, darker(pal::SKY, 0.3), 4);
        line(p, {74, 16}, {62, 28}, darker(pal::SKY, 0.3), 4);
        line(p, {62, 28}, {74, 28}, darker(pal::SKY, 0.3), 4);
    } else if (n == "icon_door") {
        fill(p, rect_path({24, 8, 52, 86}, 6), QColor(0xC9, 0xA4, 0x80));
        fill(p, rect_path({30, 14, 40, 80}, 4), QColor(0xE6, 0xCB, 0xAA), 2.4);
        fill(p, circle({62, 56}, 4.5), pal::GOLD, 2);
        fill(p, heart_path({50, 34}, 18), pal::ROSE, 0);
    } else if (n == "icon_person") {
        person(p, pal::SAGE);
    } else if (n == "star_on" || n == "star_off") {
        // Both states use the same star, so switching between them does not shift the shape; the
        // fill, the outline width and the shine change.
        bool on = n == "star_on";
        fill(p, star_path({50, 54}, 42, 19), on ? pal::GOLD : QColor(0xEE, 0xE6, 0xDC),
             on ? 3.4 : 3);
        if (on) shine(p, {40, 38}, 6);
    } else if (n == "sum_done") {
        fill(p, circle({50, 50}, 38), lighter(pal::SAGE, 0.35));
        line(p, {32, 52}, {45, 65}, QColor(255, 255, 255), 9);
        line(p, {45, 65}, {70, 36}, QColor(255, 255, 255), 9);
    } else if (n == "sum_income") {
        // Stacks upwards from y 66 to 52 to 38. Each bar is 16 high and the step is 14, so each
        // covers 2 units of the one below, and the top one is the brightest. The 66.0 keeps the
        // value a double, as the braces require.
        for (int i = 0; i < 3; ++i) {
            fill(p, rect_path({22, 66.0 - i * 14, 48, 16}, 8),
                 i == 2 ? pal::GOLD : darker(pal::GOLD, 0.08));
        }
        line(p, {80, 70}, {80, 30}, pal::SAGE, 7);
        line(p, {80, 30}, {68, 42}, pal::SAGE, 7);
        line(p, {80, 30}, {92, 42}, pal::SAGE, 7);
    } else if (n == "sum_balance") {
        fill(p, rect_path({12, 26, 76, 56}, 12), pal::ROSE);
        fill(p, rect_path({54, 42, 36, 24}, 8), pal::ROSE_SOFT);
        fill(p, circle({66, 54}, 5), pal::GOLD, 2);
        fill(p, rect_path({20, 16, 52, 14}, 6), pal::CREAM, 2.4);
    } else if (n == "lock") {
        p.setPen(QPen(pal::INK_SOFT, 9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The upper half of the ellipse ends at y 36 on both sides. The two lines carry it down to
        // 46, and the body, painted next from y 42, hides their ends.
        p.drawArc(QRectF(30, 14, 40, 44), 0, 180 * 16);
        line(p, {30, 36}, {30, 46}, pal::INK_SOFT, 9);
        line(p, {70, 36}, {70, 46}, pal::INK_SOFT, 9);
        fill(p, rect_path({18, 42, 64, 46}, 10), pal::GOLD);
        fill(p, circle({50, 62}, 6), darker(pal::GOLD, 0.5), 0);
    } else if (n == "trophy") {
        QPainterPath cup;
        cup.moveTo(26, 14);
        cup.lineTo(74, 14);
        cup.cubicTo(74, 50, 62, 60, 50, 60);
        cup.cubicTo(38, 60, 26, 50, 26, 14);
        p.setPen(QPen(darker(pal::GOLD, 0.3), 6));
        p.setBrush(Qt::NoBrush);
        // The handles are full ellipses; the cup is painted over their inner parts.
        p.drawEllipse(QRectF(12, 20, 22, 24));
        p.drawEllipse(QRectF(66, 20, 22, 24));
        fill(p, cup, pal::GOLD);
        fill(p, rect_path({44, 58, 12, 18}, 3), darker(pal::GOLD, 0.15));
        fill(p, rect_path({28, 74, 44, 14}, 5), pal::ROSE);
        fill(p, star_path({50, 34}, 11, 5), QColor(255, 255, 255), 0);
    } else {
        // An unknown name still gets a disc, coloured by the hash of the name. There are eight
        // colours, so two such names can look alike.
        fill(p, circle({50, 50}, 36), pick_colour(hash_id(n)));
    }
    p.restore();
}

void draw_heart(QPainter& p, int w, int h, int level) {
    p.save();
    icon_box(p, w, h);
    const QColor cols[] = {QColor(0xF6, 0xE0, 0xE4), lighter(pal::PINK, 0.45), pal::PINK,
                           mix(pal::PINK, pal::ROSE, 0.6), pal::ROSE};
    // The clamp keeps the index inside the five colours: level 0 or below uses the first, 9 uses
    // the last. The star test below takes the level unclamped, so 9 gets the star as well.
    fill(p, heart_path({50, 56}, 90), cols[std::clamp(level, 1, 5) - 1], 4);
    shine(p, {34, 38}, 7);
    if (level >= 5) fill(p, star_path({78, 22}, 14, 6), pal::GOLD, 2.4);
    p.restore();
}

// The kind is tested twice, first for the colour and then for the emblem, so a new kind needs
// both. An unknown kind becomes a gold badge with a star.
void draw_badge(QPainter& p, int w, int h, const std::string& kind) {
    p.save();
    icon_box(p, w, h);
    QColor c = pal::GOLD;
    if (kind == "love")
        c = pal::ROSE;
    else if (kind == "friend")
        c = pal::SKY;
    else if (kind == "harem")
        c = QColor(0xB8, 0x9C, 0xD8);
    else if (kind == "evict")
        c = QColor(0xB0, 0x98, 0x88);
    else if (kind == "giveup")
        c = QColor(0xA8, 0xA8, 0xB0);
    // Ribbon tails, then a scalloped medal.
    for (int s : {-1, 1}) {
        // s mirrors the tail about x 50: the outer corner is at x 76 for 1 and 24 for -1. The
        // upper ends cross in the middle, where the medal painted next covers them.
        QPainterPath t;
        t.moveTo(50 + s * 6, 56);
        t.lineTo(50 + s * 26, 96);
        t.lineTo(50 + s * 16, 90);
        t.lineTo(50 + s * 10, 98);
        t.lineTo(50 - s * 8, 62);
        t.closeSubpath();
        fill(p, t, darker(c, 0.15), 2.6);
    }
    // Fourteen points with radii of 42 and 37 are shallow enough to read as a scalloped edge.
    fill(p, star_path({50, 44}, 42, 37, 14), lighter(c, 0.35));
    fill(p, QPainterPath([] {
             QPainterPath q;
             q.addEllipse(QPointF(50, 44), 30, 30);
             return q;
         }()),
         c);
    QColor ink(255, 255, 255);
    if (kind == "love")
        fill(p, heart_path({50, 48}, 40), ink, 0);
    else if (kind == "friend") {
        fill(p, circle({40, 44}, 11), ink, 0);
        fill(p, circle({60, 44}, 11), alpha(ink, 0.75), 0);
    } else if (kind == "harem") {
        for (int i = 0; i < 5; ++i) {
            // Five hearts 72 degrees apart on a circle of radius 14, the first at the top, (50,
            // 32).
            double a = -M_PI / 2 + i * 2 * M_PI / 5;
            fill(p, heart_path(QPointF(50 + std::cos(a) * 14, 46 + std::sin(a) * 14), 14), ink, 0);
        }
    } else if (kind == "evict") {
        fill(p, rect_path({34, 38, 32, 22}, 4), ink, 0);
        p.setPen(QPen(ink, 4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(43, 30, 14, 10), 3, 3);
    } else if (kind == "giveup") {
        line(p, {40, 26}, {40, 64}, ink, 4);
        QPainterPath f;
        f.moveTo(40, 28);
        // The lower edge repeats the upper curve 18 units further down, in reverse, so the flag
        // keeps an even height along its wave.
        f.cubicTo(52, 22, 56, 36, 66, 30);
        f.lineTo(66, 48);
        f.cubicTo(56, 54, 52, 40, 40, 46);
        f.closeSubpath();
        fill(p, f, ink, 0);
    } else {
        fill(p, star_path({50, 46}, 20, 8), ink, 0);
    }
    shine(p, {36, 28}, 5);
    p.restore();
}

// Give it a transparent layer of its own: the last step erases pixels and would also cut into a
// picture already beneath the stamp.
void draw_stamp(QPainter& p, int w, int h) {
    p.save();
    icon_box(p, w, h);
    const QColor red(0xC9, 0x4F, 0x4F);
    p.setPen(QPen(red, 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    p.setPen(QPen(red, 2));
    p.drawEllipse(QPointF(50, 50), 37, 37);
    for (int i = 0; i < 2; ++i) fill(p, star_path({i ? 78.0 : 22.0, 50}, 5, 2), red, 0);
    // Qt substitutes another font when this family is not installed, so the look of the text
    // depends on the machine.
    QFont f("Noto Serif CJK SC");
    f.setBold(true);
    // The size is in the painter's units, so it grows with the icon: at a width of 200 it is 44
    // pixels. Three characters take about 66 units, within the inner ring's 74.
    f.setPixelSize(22);
    p.setFont(f);
    // The stars just drawn with width 0 left no pen, and text is drawn with the pen, so it has to
    // be set here.
    p.setPen(red);
    p.drawText(QRectF(10, 30, 80, 40), Qt::AlignCenter, QString::fromUtf8("已交付"));
    // Ink that did not take: a few pale specks knocked out of the print.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // A fixed seed puts the specks in the same places on every run. The unsigned arithmetic wraps
    // round at 32 bits, which C++ defines.
    uint32_t s = 77;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        s = s * 1664525u + 1013904223u;
        // Drops the low eight bits, which repeat soonest in this kind of generator, and gives 0 to
        // 99.9 in steps of 0.1. The first round makes s 1142072648, so s >> 8 is 4461221 and x is
        // 22.1.
        double x = (s >> 8) % 1000 / 10.0;
        s = s * 1664525u + 1013904223u;
        double y = (s >> 8) % 1000 / 10.0;
        // In this mode the brush colour does not matter, only its alpha, here 90 to 209: the share
        // of the print that is removed.
        p.setBrush(QColor(0, 0, 0, 90 + int(s % 120)));
        // The radii run from 0.6 to 1.6 across and up to about 1.27 down, so the specks differ in
        // shape.
        p.drawEllipse(QPointF(x, y), 0.6 + (s % 7) / 6.0, 0.6 + (s % 5) / 6.0);
    }
    // Also puts back the composition mode; without it the caller's next drawing would erase too.
    p.restore();
}

// A kind other than petal, sparkle, bokeh or dust draws the leaf.
void draw_particle(QPainter& p, int w, int h, const std::string& kind) {
    p.save();
    icon_box(p, w, h);
    if (kind == "petal") {
        QPainterPath pe;
        pe.moveTo(50, 12);
        pe.cubicTo(80, 30, 78, 72, 50, 90);
        pe.cubicTo(22, 72, 20, 30, 50, 12);
        // The gradient spans the petal from its tip at y 12 to its base at y 90.
        QLinearGradient g(0, 12, 0, 90);
        g.setColorAt(0, QColor(0xFF, 0xE4, 0xEA));
        g.setColorAt(1, QColor(0xF4, 0xA6, 0xB8));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(pe);
        p.setPen(QPen(QColor(255, 255, 255, 160), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(50, 24), QPointF(50, 74));
    } else if (kind == "sparkle") {
        glow(p, {50, 50}, 46, QColor(0xFF, 0xF0, 0xC0), 0.6);
        QPainterPath s;
        s.moveTo(50, 6);
        // Each side bends towards a control point close to the centre, which makes the four sides
        // hollow and the tips, 44 units out, sharp.
        s.quadTo(54, 46, 94, 50);
        s.quadTo(54, 54, 50, 94);
        s.quadTo(46, 54, 6, 50);
        s.quadTo(46, 46, 50, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 252, 240));
        p.drawPath(s);
    } else if (kind == "bokeh") {
        QRadialGradient g(QPointF(50, 50), 48);
        g.setColorAt(0, QColor(255, 240, 214, 230));
        g.setColorAt(0.75, QColor(255, 232, 200, 190));
        // A brighter rim at about 44 of the 48 units. From there the alpha falls to 0 at the edge,
        // so the disc ends without a hard line.
        g.setColorAt(0.92, QColor(255, 246, 230, 230));
        g.setColorAt(1, QColor(255, 240, 214, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(50, 50), 48, 48);
    } else if (kind == "dust") {
        glow(p, {50, 50}, 48, QColor(255, 255, 255), 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawEllipse(QPointF(50, 50), 12, 12);
    } else {
        QPainterPath lf;
        lf.moveTo(20, 80);
        lf.cubicTo(20, 30, 50, 14, 84, 16);
        lf.cubicTo(86, 50, 66, 80, 20, 80);
        // The gradient and the vein below follow the same diagonal, x + y = 100, from the stem at
        // (20, 80) to the tip at (84, 16).
        QLinearGradient g(20, 80, 84, 16);
        g.setColorAt(0, QColor(0x8F, 0xB8, 0x7E));
        g.setColorAt(1, QColor(0xC8, 0xDE, 0x9C));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(lf);
        p.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 76), QPointF(70, 30));
    }
    p.restore();
}

}  // namespace art
