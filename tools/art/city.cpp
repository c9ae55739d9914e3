// The city map: a soft bird's-eye town with a river, roads, parks and one landmark per place.
// Landmarks sit just above where the map puts each place's pin (x, y from the place table).
#include <QLinearGradient>

#include <cmath>

#include "scenery.h"

namespace art {

namespace {

// The point c is not the centre of the drawing: walls run from 0.5 s above it to 0.2 s below, and
// the roof peaks at 0.95 s above. The eaves start at 0.46 s, slightly below the wall top, and
// reach 0.62 s to each side, so no gap shows between roof and walls.
void house(QPainter& p, QPointF c, double s, QColor wall, QColor roof, bool lit) {
    rounded(p, QRectF(c.x() - s * 0.5, c.y() - s * 0.5, s, s * 0.7), s * 0.08, wall, 2.4);
    QPainterPath r;
    r.moveTo(c.x() - s * 0.62, c.y() - s * 0.46);
    r.lineTo(c.x(), c.y() - s * 0.95);
    r.lineTo(c.x() + s * 0.62, c.y() - s * 0.46);
    r.closeSubpath();
    p.setPen(ink_pen(2.4, 0.55));
    p.setBrush(roof);
    p.drawPath(r);
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(0xFF, 0xE0, 0x9A) : lighter(pal::SKY, 0.3));
    p.drawRoundedRect(QRectF(c.x() - s * 0.3, c.y() - s * 0.32, s * 0.2, s * 0.2), 3, 3);
    p.drawRoundedRect(QRectF(c.x() + s * 0.1, c.y() - s * 0.32, s * 0.2, s * 0.2), 3, 3);
}

// Its foot is 0.2 s below c, the same as a house, so the two stand level when given the same c and
// s.
void tower(QPainter& p, QPointF c, double s, QColor col, bool lit) {
    rounded(p, QRectF(c.x() - s * 0.3, c.y() - s * 1.3, s * 0.6, s * 1.5), 8, col, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(0xFF, 0xE0, 0x9A) : QColor(255, 255, 255, 190));
    // Rows start at -1.18 s and step by 0.2 s, which gives seven, the last at 0.02 s. Columns at
    // -0.2, -0.04 and 0.12 s give three. All stay inside the wall, which is 0.6 s wide.
    for (double y = c.y() - s * 1.18; y < c.y() + s * 0.05; y += s * 0.2)
        for (double x = c.x() - s * 0.2; x < c.x() + s * 0.2; x += s * 0.16)
            p.drawRect(QRectF(x, y, s * 0.09, s * 0.1));
}

}  // namespace

// Draws around c with sizes in map units, so the caller must already have scaled the painter to
// the 1600x900 canvas. An id that has no branch gets a small plain house rather than nothing. The
// lit flag reaches only the houses and towers; the studio, mall, pool and country look the same
// with it on or off.
void landmark(QPainter& p, const std::string& id, QPointF c, bool lit) {
    const double s = 110;
    if (id == "home") {
        tower(p, c + QPointF(-24, 0), 84, QColor(0xF6, 0xD8, 0xCC), lit);
        house(p, c + QPointF(56, 10), 72, pal::CREAM, pal::ROSE, lit);
    } else if (id == "tea") {
        house(p, c, s, pal::CREAM, pal::ROSE, lit);
        rounded(p, QRectF(c.x() - s * 0.55, c.y() - s * 0.1, s * 1.1, s * 0.16), 6, pal::PINK, 2);
    } else if (id == "studio") {
        rounded(p, QRectF(c.x() - s * 0.7, c.y() - s * 0.5, s * 1.4, s * 0.7), 6,
                QColor(0xE8, 0xE2, 0xD8), 2.4);
        QPainterPath saw;
        saw.moveTo(c.x() - s * 0.7, c.y() - s * 0.5);
        // Four teeth of 0.35 s fill the 1.4 s width of the hall exactly. Each one climbs over 80%
        // of its width and drops over the rest: the first peaks at -0.42 s and lands at -0.35 s.
        // The path stays open, so the fill closes along the wall top but no ink line is drawn
        // there.
        for (int i = 0; i < 4; ++i) {
            saw.lineTo(c.x() - s * 0.7 + (i + 0.8) * s * 0.35, c.y() - s * 0.85);
            saw.lineTo(c.x() - s * 0.7 + (i + 1) * s * 0.35, c.y() - s * 0.5);
        }
        p.setPen(ink_pen(2.4, 0.55));
        p.setBrush(pal::SAGE);
        p.drawPath(saw);
    } else if (id == "office") {
        tower(p, c + QPointF(-36, 0), 96, lighter(pal::SKY, 0.1), lit);
        tower(p, c + QPointF(40, 10), 74, QColor(0xC9, 0xD2, 0xE6), lit);
    } else if (id == "mall") {
        rounded(p, QRectF(c.x() - s * 0.8, c.y() - s * 0.6, s * 1.6, s * 0.8), 12,
                QColor(0xFB, 0xE6, 0xD0), 2.4);
        p.setPen(ink_pen(2.4, 0.55));
        p.setBrush(pal::GOLD);
        // Chord angles are in sixteenths of a degree, so this is the upper half of the ellipse.
        // The box is centred at -0.6 s, the top edge of the mall, which makes the dome sit on the
        // roof line.
        p.drawChord(QRectF(c.x() - s * 0.4, c.y() - s * 0.95, s * 0.8, s * 0.7), 0, 180 * 16);
        rounded(p, QRectF(c.x() - s * 0.7, c.y() - s * 0.2, s * 1.4, s * 0.14), 5, pal::ROSE, 2);
    } else if (id == "villa") {
        blob(p, c + QPointF(0, 10), s * 0.9, s * 0.45, lighter(pal::SAGE, 0.3), 5, 0.05);
        house(p, c, s * 0.95, QColor(0xFF, 0xFA, 0xF2), QColor(0xE8, 0xA0, 0x90), lit);
    } else if (id == "pool") {
        rounded(p, QRectF(c.x() - s * 0.7, c.y() - s * 0.55, s * 1.4, s * 0.75), 14,
                QColor(0xF0, 0xF4, 0xF4), 2.4);
        rounded(p, QRectF(c.x() - s * 0.55, c.y() - s * 0.42, s * 1.1, s * 0.5), 10,
                QColor(0x8F, 0xD3, 0xD0), 0);
        p.setPen(QPen(QColor(255, 255, 255, 200), 3));
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(c.x() - s * 0.5, c.y() - s * 0.42 + i * s * 0.125),
                       QPointF(c.x() + s * 0.5, c.y() - s * 0.42 + i * s * 0.125));
    } else if (id == "country") {
        tree(p, c + QPointF(-40, 20), 80, pal::SAGE, 3);
        tree(p, c + QPointF(30, 10), 100, lighter(pal::SAGE, 0.2), 4);
        rounded(p, QRectF(c.x() - 10, c.y() + 10, 80, 12), 4, QColor(0xC9, 0xA4, 0x80));
    } else {
        house(p, c, s * 0.8, pal::CREAM, pal::PEACH, lit);
    }
}

// Paints back to front: ground, town blocks, river, roads, bridges, trees, landmarks, then light.
// Each layer may cover the ones before it, so moving a step changes what is hidden.
void draw_city(QPainter& p, int w, int h, Phase ph, const Data& d) {
    const Light l = light_for(ph);
    p.save();
    // Everything below uses 1600x900 coordinates whatever the output size; a target with another
    // aspect ratio stretches the map.
    p.scale(w / 1600.0, h / 900.0);
    p.fillRect(QRectF(0, 0, 1600, 900), QColor(0xF3, 0xEE, 0xDC));
    // The seed is fixed and no random draw depends on the phase, so the town has the same layout
    // at morning, afternoon and night. Adding or removing a draw shifts everything scattered after
    // it.
    uint32_t s = 71;
    // Green patches and blocks of town between the roads.
    for (int i = 0; i < 18; ++i)
        blob(p, QPointF(rand01(s) * 1600, rand01(s) * 900), 80 + rand01(s) * 120,
             50 + rand01(s) * 70, alpha(pal::MINT, 0.7), i, 0.15);
    const QColor roofs[] = {pal::ROSE, QColor(0xE8, 0xA0, 0x90), pal::SKY, pal::GOLD, pal::SAGE};
    for (int gy = 0; gy < 6; ++gy)
        for (int gx = 0; gx < 10; ++gx) {
            if (rand01(s) < 0.3) continue;
            // Blocks are 120 wide on a 165 pitch, which leaves 45 between them. The last column
            // runs from 1507 to 1627 and is cut by the canvas edge.
            QRectF b(gx * 165 + 22, gy * 155 + 26, 120, 104);
            rounded(p, b, 18, QColor(0xFB, 0xF3, 0xE6), 0);
            // A few little houses per block, their roofs in the kit's colours.
            for (int k = 0; k < 3; ++k) {
                if (rand01(s) < 0.25) continue;
                QPointF c(b.left() + 26 + k * 34, b.top() + 52 + (k % 2) * 34);
                // Neighbouring houses in a block take consecutive colours: at gx 2, gy 1 the
                // indices are 7, 8 and 9 modulo 5, so 2, 3 and 4.
                house(p, c, 28, QColor(0xFF, 0xFC, 0xF6), roofs[(gx * 3 + gy + k) % 5], l.night);
            }
        }
    // The river.
    QPainterPath river;
    river.moveTo(1600, 80);
    river.cubicTo(1240, 160, 1180, 420, 880, 470);
    river.cubicTo(560, 520, 420, 720, 0, 760);
    QPen rp(QColor(0xA9, 0xD2, 0xEC), 90, Qt::SolidLine, Qt::RoundCap);
    p.setPen(rp);
    // Without this the open curve would be filled as an area instead of stroked as a band.
    p.setBrush(Qt::NoBrush);
    p.drawPath(river);
    // A narrower, paler stroke along the same path leaves a darker rim of 23 on each side.
    p.setPen(QPen(QColor(0xC6, 0xE3, 0xF4), 44, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    // Roads: soft white avenues with dashed centres.
    QPen road(QColor(0xFF, 0xFC, 0xF6), 26, Qt::SolidLine, Qt::RoundCap);
    p.setPen(road);
    for (int x = 160; x < 1600; x += 330) p.drawLine(x, 0, x + 40, 900);
    for (int y = 170; y < 900; y += 310) p.drawLine(0, y, 1600, y + 30);
    QPen dash(alpha(pal::GOLD, 0.7), 3, Qt::DashLine);
    // The dashes are a second pass over the same lines, after all the white is down, so no
    // crossing road hides them. Both pairs of loops must keep the same numbers.
    p.setPen(dash);
    for (int x = 160; x < 1600; x += 330) p.drawLine(x, 0, x + 40, 900);
    for (int y = 170; y < 900; y += 310) p.drawLine(0, y, 1600, y + 30);
    // Bridges across the river where the avenues meet it.
    for (double t : {0.3, 0.68}) {
        p.save();
        p.translate(river.pointAtPercent(t));
        // The path angle is counter-clockwise and the painter turns clockwise, hence the minus
        // sign. Local x then runs along the river and y across it, where the deck's 132 length
        // passes the 90 wide water by 21 at each end.
        p.rotate(-river.angleAtPercent(t));
        rounded(p, QRectF(-26, -66, 52, 132), 10, QColor(0xF2, 0xE4, 0xD2), 2.4);
        p.setPen(QPen(alpha(pal::INK_SOFT, 0.5), 3));
        p.drawLine(QPointF(-18, -60), QPointF(-18, 60));
        p.drawLine(QPointF(18, -60), QPointF(18, 60));
        p.restore();
    }
    // Trees along the banks and in the parks.
    for (int i = 0; i < 40; ++i) {
        QPointF c(rand01(s) * 1600, rand01(s) * 900);
        blob(p, c, 18, 16, i % 3 ? pal::SAGE : lighter(pal::PINK, 0.1), i, 0.12);
    }
    std::vector<Lamp> lamps;
    for (const auto& pl : d.places) {
        // Place positions are fractions of the canvas. A place at 0.5, 0.5 puts its landmark at
        // 800, 380, which is 70 above the pin point.
        QPointF c(pl.x * 1600, pl.y * 900 - 70);
        soft_shadow(p, QRectF(c.x() - 90, c.y() - 10, 180, 50), 0.2);
        landmark(p, pl.id, c, l.night);
        lamps.push_back({c - QPointF(0, 30), 160});
    }
    // Street lamps follow the lean of the avenues, which drift 40 to the right over the full
    // height: at y 500 a lamp stands about 22 right of the avenue's top. Four per avenue, at y 100
    // to 700.
    for (int x = 160; x < 1600; x += 330)
        for (int y = 100; y < 900; y += 200) lamps.push_back({QPointF(x + 40.0 * y / 900, y), 34});
    if (l.night) {
        // The pale paper of the map needs a deeper dusk than a painted sky does.
        p.save();
        // Multiply lives inside its own save and restore so that the glows and the finishing pass
        // blend normally. It comes after the landmarks, so they darken along with the ground.
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.fillRect(QRectF(0, 0, 1600, 900), alpha(QColor(0x70, 0x6E, 0xAE), 0.55));
        p.restore();
    }
    // The light of the hour: fresh from the upper left in the morning, warm from the right later.
    if (ph == Phase::Am) glow(p, QPointF(0, 0), 1100, QColor(0xFF, 0xF6, 0xD8), 0.5);
    if (ph == Phase::Pm) glow(p, QPointF(1600, 0), 1300, QColor(0xFF, 0xC0, 0x88), 0.45);
    finish_scene(p, 1600, 900, l, lamps, false);
    p.restore();
}

}  // namespace art
