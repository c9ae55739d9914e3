// The city map: a soft bird's-eye town with a river, roads, parks and one landmark per place.
// Landmarks sit just above where the map puts each place's pin (x, y from the place table).
#include <QLinearGradient>

#include <cmath>

#include "scenery.h"

namespace art {

namespace {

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

void tower(QPainter& p, QPointF c, double s, QColor col, bool lit) {
    rounded(p, QRectF(c.x() - s * 0.3, c.y() - s * 1.3, s * 0.6, s * 1.5), 8, col, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(0xFF, 0xE0, 0x9A) : QColor(255, 255, 255, 190));
    for (double y = c.y() - s * 1.18; y < c.y() + s * 0.05; y += s * 0.2)
        for (double x = c.x() - s * 0.2; x < c.x() + s * 0.2; x += s * 0.16)
            p.drawRect(QRectF(x, y, s * 0.09, s * 0.1));
}

}  // namespace

void landmark(QPainter& p, const std::string& id, QPointF c, bool lit) {
    const double s = 90;
    if (id == "home") {
        tower(p, c + QPointF(-20, 0), 70, QColor(0xF6, 0xD8, 0xCC), lit);
        house(p, c + QPointF(50, 10), 60, pal::CREAM, pal::ROSE, lit);
    } else if (id == "tea") {
        house(p, c, s, pal::CREAM, pal::ROSE, lit);
        rounded(p, QRectF(c.x() - s * 0.55, c.y() - s * 0.1, s * 1.1, s * 0.16), 6, pal::PINK, 2);
    } else if (id == "studio") {
        rounded(p, QRectF(c.x() - s * 0.7, c.y() - s * 0.5, s * 1.4, s * 0.7), 6, QColor(0xE8, 0xE2, 0xD8), 2.4);
        QPainterPath saw;
        saw.moveTo(c.x() - s * 0.7, c.y() - s * 0.5);
        for (int i = 0; i < 4; ++i) {
            saw.lineTo(c.x() - s * 0.7 + (i + 0.8) * s * 0.35, c.y() - s * 0.85);
            saw.lineTo(c.x() - s * 0.7 + (i + 1) * s * 0.35, c.y() - s * 0.5);
        }
        p.setPen(ink_pen(2.4, 0.55));
        p.setBrush(pal::SAGE);
        p.drawPath(saw);
    } else if (id == "office") {
        tower(p, c + QPointF(-30, 0), 80, lighter(pal::SKY, 0.1), lit);
        tower(p, c + QPointF(35, 10), 60, QColor(0xC9, 0xD2, 0xE6), lit);
    } else if (id == "mall") {
        rounded(p, QRectF(c.x() - s * 0.8, c.y() - s * 0.6, s * 1.6, s * 0.8), 12, QColor(0xFB, 0xE6, 0xD0), 2.4);
        p.setPen(ink_pen(2.4, 0.55));
        p.setBrush(pal::GOLD);
        p.drawChord(QRectF(c.x() - s * 0.4, c.y() - s * 0.95, s * 0.8, s * 0.7), 0, 180 * 16);
        rounded(p, QRectF(c.x() - s * 0.7, c.y() - s * 0.2, s * 1.4, s * 0.14), 5, pal::ROSE, 2);
    } else if (id == "villa") {
        blob(p, c + QPointF(0, 10), s * 0.9, s * 0.45, lighter(pal::SAGE, 0.3), 5, 0.05);
        house(p, c, s * 0.95, QColor(0xFF, 0xFA, 0xF2), QColor(0xE8, 0xA0, 0x90), lit);
    } else if (id == "pool") {
        rounded(p, QRectF(c.x() - s * 0.7, c.y() - s * 0.55, s * 1.4, s * 0.75), 14, QColor(0xF0, 0xF4, 0xF4), 2.4);
        rounded(p, QRectF(c.x() - s * 0.55, c.y() - s * 0.42, s * 1.1, s * 0.5), 10, QColor(0x8F, 0xD3, 0xD0), 0);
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

void draw_city(QPainter& p, int w, int h, Phase ph, const Data& d) {
    const Light l = light_for(ph);
    p.save();
    p.scale(w / 1600.0, h / 900.0);
    p.fillRect(QRectF(0, 0, 1600, 900), QColor(0xF3, 0xEE, 0xDC));
    uint32_t s = 71;
    // Green patches and blocks of town between the roads.
    for (int i = 0; i < 18; ++i)
        blob(p, QPointF(rand01(s) * 1600, rand01(s) * 900), 80 + rand01(s) * 120, 50 + rand01(s) * 70,
             alpha(pal::MINT, 0.7), i, 0.15);
    const QColor blocks[] = {pal::ROSE_SOFT, QColor(0xFB, 0xE7, 0xD6), lighter(pal::SKY, 0.55),
                             lighter(pal::GOLD, 0.65)};
    for (int gy = 0; gy < 6; ++gy)
        for (int gx = 0; gx < 10; ++gx) {
            if (rand01(s) < 0.35) continue;
            QRectF b(gx * 165 + 22, gy * 155 + 26, 120, 104);
            rounded(p, b, 18, blocks[(gx + gy) % 4], 0);
            for (int k = 0; k < 3; ++k) {
                QRectF r(b.left() + 12 + k * 36, b.top() + 14 + (k % 2) * 34, 28, 28);
                rounded(p, r, 6, alpha(QColor(255, 255, 255), 0.65), 0);
            }
        }
    // The river.
    QPainterPath river;
    river.moveTo(1600, 80);
    river.cubicTo(1240, 160, 1180, 420, 880, 470);
    river.cubicTo(560, 520, 420, 720, 0, 760);
    QPen rp(QColor(0xA9, 0xD2, 0xEC), 90, Qt::SolidLine, Qt::RoundCap);
    p.setPen(rp);
    p.setBrush(Qt::NoBrush);
    p.drawPath(river);
    p.setPen(QPen(QColor(0xC6, 0xE3, 0xF4), 44, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    // Roads: soft white avenues with dashed centres.
    QPen road(QColor(0xFF, 0xFC, 0xF6), 26, Qt::SolidLine, Qt::RoundCap);
    p.setPen(road);
    for (int x = 160; x < 1600; x += 330) p.drawLine(x, 0, x + 40, 900);
    for (int y = 170; y < 900; y += 310) p.drawLine(0, y, 1600, y + 30);
    QPen dash(alpha(pal::GOLD, 0.7), 3, Qt::DashLine);
    p.setPen(dash);
    for (int x = 160; x < 1600; x += 330) p.drawLine(x, 0, x + 40, 900);
    for (int y = 170; y < 900; y += 310) p.drawLine(0, y, 1600, y + 30);
    // Bridges over the river.
    for (QPointF b : {QPointF(530, 640), QPointF(1150, 330)})
        rounded(p, QRectF(b.x() - 30, b.y() - 70, 60, 140), 10, QColor(0xE8, 0xD8, 0xC4), 2.4);
    // Trees along the banks and in the parks.
    for (int i = 0; i < 40; ++i) {
        QPointF c(rand01(s) * 1600, rand01(s) * 900);
        blob(p, c, 18, 16, i % 3 ? pal::SAGE : lighter(pal::PINK, 0.1), i, 0.12);
    }
    std::vector<Lamp> lamps;
    for (const auto& pl : d.places) {
        QPointF c(pl.x * 1600, pl.y * 900 - 70);
        soft_shadow(p, QRectF(c.x() - 90, c.y() - 10, 180, 50), 0.2);
        landmark(p, pl.id, c, l.night);
        lamps.push_back({c - QPointF(0, 30), 160});
    }
    for (int x = 160; x < 1600; x += 330)
        for (int y = 100; y < 900; y += 200) lamps.push_back({QPointF(x + 40.0 * y / 900, y), 60});
    finish_scene(p, 1600, 900, l, lamps, false);
    p.restore();
}

}  // namespace art
