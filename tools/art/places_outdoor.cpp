// The villa, the pool and the riverside park, and the dispatch by picture key.
#include <QLinearGradient>

#include <cmath>

#include "places.h"

namespace art {

namespace {

// Fills a rolling ridge all the way down to y = 900. Layers must therefore be drawn from far to
// near, each later one with a larger y, or the nearer ridge would bury the farther. At night the
// colour moves 35% towards the tint that light_for uses for Night.
void hills(QPainter& p, const Light& l, double y, QColor c, uint32_t seed) {
    QPainterPath h;
    h.moveTo(0, 900);
    h.lineTo(0, y);
    for (int i = 0; i < 4; ++i) {
        double x0 = i * 400;
        // Each of the four segments spans 400 and starts where the last one ended, so the ridge
        // has no gaps. When rand01 gives 0.5, the control points lie 100 and 70 above y and the
        // end point 15 above it.
        h.cubicTo(x0 + 130, y - 60 - rand01(seed) * 80, x0 + 270, y - 40 - rand01(seed) * 60,
                  x0 + 400, y - rand01(seed) * 30);
    }
    h.lineTo(1600, 900);
    h.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(l.night ? mix(c, QColor(0x4A, 0x4C, 0x86), 0.35) : c);
    p.drawPath(h);
}

void street_lamp(QPainter& p, QPointF base, double hgt) {
    p.setPen(QPen(QColor(0x6E, 0x66, 0x70), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base - QPointF(0, hgt));
    // The head reaches 6 below the top of the post, so no gap shows. With base y 860 and height
    // 240 it spans 586 to 626, which is why the villa records its lamp at y = 600.
    rounded(p, QRectF(base.x() - 18, base.y() - hgt - 34, 36, 40), 10, QColor(0xFF, 0xF0, 0xC8));
}

void flowers(QPainter& p, QRectF r, uint32_t seed, int n) {
    const QColor cols[] = {pal::PINK, pal::GOLD, QColor(255, 255, 255), pal::LILAC};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        // r bounds the flower centres only; petals reach up to 11 beyond it.
        QPointF c(r.left() + rand01(seed) * r.width(), r.top() + rand01(seed) * r.height());
        p.setBrush(cols[i % 4]);
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            // Five petals sit 72 degrees apart on a circle of radius 6, and the gold dot drawn
            // afterwards covers the point where they meet.
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 6, 5, 5);
        }
        p.setBrush(pal::GOLD);
        p.drawEllipse(c, 3, 3);
    }
}

}  // namespace

// Works from sky to foreground, so the order of calls is the depth order. Lamps are collected for
// the four arched windows and the street lamp.
std::vector<Lamp> draw_villa(QPainter& p, const Light& l) {
    sky(p, QRectF(0, 0, 1600, 900), l);
    clouds(p, QRectF(0, 0, 1600, 420), l, 11);
    hills(p, l, 520, QColor(0xC9, 0xE0, 0xC2), 3);
    hills(p, l, 640, QColor(0xB2, 0xD4, 0xAA), 8);
    // The villa: cream walls, a peach roof, arched windows.
    const QColor wall(0xFF, 0xF8, 0xEE), roof(0xE8, 0xA0, 0x90);
    rounded(p, QRectF(520, 330, 620, 360), 10, wall);
    // The side wing overlaps the main house between x = 1000 and 1140 and has to come second to
    // stand in front of it.
    rounded(p, QRectF(1000, 400, 300, 290), 10, wall);
    QPainterPath r1;
    r1.moveTo(480, 340);
    r1.lineTo(830, 180);
    r1.lineTo(1180, 340);
    r1.closeSubpath();
    QPainterPath r2;
    r2.moveTo(980, 410);
    r2.lineTo(1150, 320);
    r2.lineTo(1330, 410);
    r2.closeSubpath();
    p.setPen(ink_pen(3, 0.55));
    p.setBrush(roof);
    p.drawPath(r1);
    // Drawn after the main roof because the two overlap; both also cover the top 10 of their
    // walls, hiding the wall edge.
    p.drawPath(r2);
    std::vector<Lamp> lamps;
    for (int i = 0; i < 4; ++i) {
        QRectF w(580 + i * 130, 400, 80, 120);
        QPainterPath a;
        a.moveTo(w.bottomLeft());
        a.lineTo(w.left(), w.top() + 40);
        // Qt measures angles anticlockwise from the right, so starting at 180 with a sweep of -180
        // goes from the left side over the top to the right. A positive sweep would bulge
        // downwards into the window.
        a.arcTo(QRectF(w.left(), w.top(), w.width(), 80), 180, -180);
        a.lineTo(w.bottomRight());
        a.closeSubpath();
        p.setPen(ink_pen(3, 0.55));
        p.setBrush(l.night ? QColor(0xFF, 0xE2, 0xA0) : lighter(pal::SKY, 0.35));
        p.drawPath(a);
        lamps.push_back({w.center(), 120});
    }
    rounded(p, QRectF(1090, 500, 110, 190), 50, QColor(0xC9, 0xA4, 0x80));
    // Hedges, a path and roses.
    for (int i = 0; i < 9; ++i)
        blob(p, QPointF(60 + i * 190, 720), 130, 70, i % 2 ? pal::SAGE : lighter(pal::SAGE, 0.2), i,
             0.1);
    QPainterPath path;
    // The path starts at the foot of the door, 1100 to 1190 at y = 690, and widens to 360 at the
    // bottom edge. It follows the hedges so that it cuts through them, and the flowers are
    // scattered over both.
    path.moveTo(1100, 690);
    path.cubicTo(1080, 780, 960, 840, 900, 900);
    path.lineTo(1260, 900);
    path.cubicTo(1220, 840, 1200, 760, 1190, 690);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xE2, 0xCE));
    p.drawPath(path);
    flowers(p, QRectF(0, 660, 1600, 120), 5, 40);
    tree(p, QPointF(250, 700), 330, lighter(pal::PINK, 0.1), 12);
    tree(p, QPointF(1440, 720), 300, pal::SAGE, 14);
    street_lamp(p, QPointF(1320, 860), 240);
    lamps.push_back({{1320, 600}, 200});
    return lamps;
}

// Three bands cover the background: wall to 500, deck from 470 to 530, water from 520 down. Their
// overlaps leave no unpainted strip, so keep them when moving any edge.
std::vector<Lamp> draw_pool(QPainter& p, const Light& l) {
    // A tiled hall with tall windows over the water.
    p.fillRect(QRectF(0, 0, 1600, 500), QColor(0xF0, 0xF4, 0xF4));
    for (int i = 0; i < 5; ++i)
        window(p, QRectF(80 + i * 300, 80, 240, 300), l, QColor(255, 255, 255), false);
    p.setPen(QPen(alpha(QColor(0x9E, 0xC4, 0xC4), 0.5), 2));
    // Tile joints run down to y = 496, but the deck drawn next hides those from 472 on, leaving
    // three visible.
    for (int y = 400; y < 520; y += 24) p.drawLine(0, y, 1600, y);
    rounded(p, QRectF(-10, 470, 1620, 60), 0, QColor(0xE8, 0xEE, 0xEC));
    QLinearGradient water(0, 520, 0, 900);
    water.setColorAt(0, QColor(0x9E, 0xDC, 0xDA));
    water.setColorAt(1, QColor(0x62, 0xB8, 0xC4));
    p.fillRect(QRectF(0, 520, 1600, 380), water);
    // Ripples and caustic light.
    uint32_t s = 5;
    p.setPen(QPen(QColor(255, 255, 255, 130), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 70; ++i) {
        double x = rand01(s) * 1600, y = 540 + rand01(s) * 350, len = 20 + rand01(s) * 50;
        // drawArc counts in sixteenths of a degree, hence the 16: the arc starts at 20 degrees and
        // spans 140, giving a shallow upward curve.
        p.drawArc(QRectF(x, y, len, 12), 20 * 16, 140 * 16);
    }
    // Lane ropes in the kit's colours.
    for (int k = 0; k < 3; ++k) {
        double y0 = 580 + k * 110;
        for (double x = 0; x < 1600; x += 26) {
            p.setPen(Qt::NoPen);
            // Floats alternate two rose, two white: indices 0 and 1 are below 2, while 2 and 3 are
            // not.
            p.setBrush(int(x / 26) % 4 < 2 ? pal::ROSE : QColor(255, 255, 255));
            // Ropes tilt about x = 800, more the nearer they are. The first is level; the third,
            // at y0 = 800, runs from 768 on the left to about 832 on the right.
            p.drawEllipse(QPointF(x, y0 + (x - 800) * 0.02 * k), 10, 8);
        }
    }
    // Backstroke pennants across the hall, and a ladder into the water.
    p.setPen(ink_pen(2, 0.4));
    p.drawLine(QPointF(0, 40), QPointF(1600, 40));
    for (int x = 10; x < 1600; x += 46) {
        QPainterPath f;
        f.moveTo(x, 40);
        f.lineTo(x + 34, 40);
        f.lineTo(x + 17, 68);
        f.closeSubpath();
        p.setPen(Qt::NoPen);
        // Integer division turns x back into the flag's index, since x is 10 + 46 * index: 148 /
        // 46 is 3, and 3 % 3 gives rose again.
        p.setBrush((x / 46) % 3 == 0   ? pal::ROSE
                   : (x / 46) % 3 == 1 ? QColor(255, 255, 255)
                                       : pal::SKY);
        p.drawPath(f);
    }
    p.setPen(QPen(QColor(0xC8, 0xD2, 0xD6), 9, Qt::SolidLine, Qt::RoundCap));
    // drawPath fills open paths as well, so without this the bent rails would be filled with the
    // last pennant's colour.
    p.setBrush(Qt::NoBrush);
    for (int x : {300, 350}) {
        QPainterPath rail;
        rail.moveTo(x, 600);
        // The rails start at y = 600, well below the waterline at 520, so the ladder seems to
        // enter the pool.
        rail.lineTo(x, 470);
        rail.quadTo(x, 440, x + 24, 444);
        p.drawPath(rail);
    }
    p.drawLine(QPointF(300, 530), QPointF(350, 530));
    p.drawLine(QPointF(300, 570), QPointF(350, 570));
    // Loungers and plants on the deck.
    for (int i = 0; i < 3; ++i)
        rounded(p, QRectF(1000 + i * 190, 450, 160, 36), 12, i % 2 ? pal::GOLD : pal::SKY);
    plant(p, QPointF(90, 480), 130, 2, pal::CREAM);
    plant(p, QPointF(920, 480), 100, 7, pal::CREAM);
    std::vector<Lamp> lamps;
    // The same centres as the tall windows: 80 + 240 / 2 = 200, then steps of 300.
    for (int i = 0; i < 5; ++i) lamps.push_back({QPointF(200 + i * 300, 40), 200});
    return lamps;
}

// Goes from the hills to the river and then the near bank. Its lamps belong to the single street
// lamp.
std::vector<Lamp> draw_park(QPainter& p, const Light& l) {
    sky(p, QRectF(0, 0, 1600, 900), l);
    clouds(p, QRectF(0, 0, 1600, 400), l, 23);
    hills(p, l, 430, QColor(0xC4, 0xD8, 0xD4), 2);
    hills(p, l, 500, QColor(0xB9, 0xD8, 0xB0), 6);
    // The river winding across.
    QPainterPath river;
    river.moveTo(0, 560);
    river.cubicTo(400, 520, 800, 620, 1600, 540);
    river.lineTo(1600, 680);
    // The far bank was traced left to right; the near one is traced back right to left, so closing
    // the path gives one band of water.
    river.cubicTo(900, 760, 500, 640, 0, 700);
    river.closeSubpath();
    QLinearGradient rg(0, 520, 0, 720);
    rg.setColorAt(0, l.night ? QColor(0x6C, 0x7C, 0xB0) : QColor(0xB6, 0xDA, 0xEE));
    rg.setColorAt(1, l.night ? QColor(0x50, 0x5E, 0x96) : QColor(0x8C, 0xC4, 0xE0));
    p.setPen(Qt::NoPen);
    p.setBrush(rg);
    p.drawPath(river);
    p.setPen(QPen(QColor(255, 255, 255, 150), 4, Qt::SolidLine, Qt::RoundCap));
    // The reeds further down continue this same sequence, so changing the number of ripples or
    // their rand01 calls also moves the reeds.
    uint32_t s = 9;
    for (int i = 0; i < 30; ++i) {
        double x = rand01(s) * 1600;
        double y = 590 + rand01(s) * 80;
        p.drawLine(QPointF(x, y), QPointF(x + 30 + rand01(s) * 40, y));
    }
    // Near bank with a pier, a bench and reeds.
    QPainterPath bank;
    bank.moveTo(0, 720);
    bank.cubicTo(500, 680, 1000, 760, 1600, 690);
    bank.lineTo(1600, 900);
    bank.lineTo(0, 900);
    // The bank's path is left open. Filling closes it anyway, and with no pen the missing left
    // edge cannot show.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xA6, 0xCF, 0x98));
    p.drawPath(bank);
    rounded(p, QRectF(700, 640, 260, 30), 6, QColor(0xC9, 0xA4, 0x80));
    for (int i = 0; i < 4; ++i)
        rounded(p, QRectF(716 + i * 70, 670, 14, 60), 4, QColor(0xA8, 0x80, 0x64));
    rounded(p, QRectF(1180, 740, 220, 22), 8, QColor(0xC9, 0xA4, 0x80));
    rounded(p, QRectF(1180, 700, 220, 20), 8, QColor(0xC9, 0xA4, 0x80));
    rounded(p, QRectF(1196, 762, 14, 60), 4, QColor(0xA8, 0x80, 0x64));
    rounded(p, QRectF(1370, 762, 14, 60), 4, QColor(0xA8, 0x80, 0x64));
    p.setPen(QPen(QColor(0x7E, 0xA6, 0x70), 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 40; ++i) {
        double x = 40 + rand01(s) * 560;
        double y = 760 + rand01(s) * 120;
        // Roots stay where they were drawn and only the tip leans, by up to 15 either way when
        // rand01 runs from 0 to 1. The blades are 50 to 100 tall.
        p.drawLine(QPointF(x, y), QPointF(x + (rand01(s) - 0.5) * 30, y - 50 - rand01(s) * 50));
    }
    flowers(p, QRectF(0, 780, 1600, 110), 13, 50);
    tree(p, QPointF(160, 560), 320, pal::SAGE, 3);
    tree(p, QPointF(1480, 560), 360, lighter(pal::SAGE, 0.2), 7);
    tree(p, QPointF(1080, 480), 200, lighter(pal::PINK, 0.15), 9);
    street_lamp(p, QPointF(1120, 860), 250);
    // The first lies in the lamp's head, which spans 576 to 616. The second is 40 above the foot
    // of the post, adding light near the ground.
    return {{{1120, 600}, 220}, {{1120, 820}, 160}};
}

// The country: terraced fields under far mountains, a farmhouse with a persimmon tree.
std::vector<Lamp> draw_country(QPainter& p, const Light& l) {
    sky(p, QRectF(0, 0, 1600, 900), l);
    clouds(p, QRectF(0, 0, 1600, 360), l, 57);
    hills(p, l, 360, QColor(0xB4, 0xC4, 0xD8), 31);
    hills(p, l, 430, QColor(0xA8, 0xC8, 0xB4), 37);
    // Terraces: bands of young rice and ripening grain stepping down the slope.
    const QColor bands[] = {QColor(0xC8, 0xDC, 0x8C), QColor(0xE8, 0xD0, 0x7C),
                            QColor(0xB4, 0xD4, 0x8C), QColor(0xEE, 0xDA, 0x8E)};
    for (int i = 0; i < 6; ++i) {
        // Terraces step down by 62 and each is filled to the bottom edge, so the next covers all
        // but a strip of it. Drawing them in any other order would hide the upper ones.
        const double y = 470 + i * 62;
        QPainterPath t;
        t.moveTo(0, y + 20);
        t.cubicTo(400, y - 10 - (i % 2) * 20, 1000, y + 30, 1600, y);
        t.lineTo(1600, 900);
        t.lineTo(0, 900);
        t.closeSubpath();
        p.setPen(ink_pen(2.4, 0.35));
        const QColor c = bands[i % 4];
        p.setBrush(l.night ? mix(c, QColor(0x4A, 0x4C, 0x86), 0.4) : c);
        p.drawPath(t);
        p.setPen(QPen(alpha(darker(c, 0.25), 0.35), 3, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 18; ++k) {
            // Odd terraces shift by 45, half the spacing of 90, so the crop strokes do not line up
            // from band to band.
            const double x = 40 + k * 90 + (i % 2) * 45;
            p.drawLine(QPointF(x, y + 40), QPointF(x + 6, y + 26));
        }
    }
    // A dirt road winding down to the front.
    QPainterPath road;
    road.moveTo(900, 470);
    // Grows from 40 wide at the top to 220 at the bottom for depth, and comes after all six
    // terraces so that none covers it.
    road.cubicTo(860, 600, 1100, 700, 980, 900);
    road.lineTo(1200, 900);
    road.cubicTo(1260, 700, 960, 600, 940, 470);
    road.closeSubpath();
    p.setPen(ink_pen(2.4, 0.35));
    p.setBrush(l.night ? QColor(0x8C, 0x80, 0x90) : QColor(0xE4, 0xC8, 0xA4));
    p.drawPath(road);
    // The farmhouse: white walls, a dark tiled roof with upturned eaves.
    rounded(p, QRectF(260, 340, 380, 190), 4, QColor(0xFB, 0xF4, 0xEA), 3);
    QPainterPath roof;
    roof.moveTo(220, 350);
    // The curve from the eave tip to the ridge bends inwards, which gives the upturned corner. The
    // tips at 220 and 680 overhang the walls by 40 on both sides.
    roof.quadTo(250, 340, 270, 290);
    roof.lineTo(630, 290);
    roof.quadTo(650, 340, 680, 350);
    roof.closeSubpath();
    p.setPen(ink_pen(3, 0.55));
    p.setBrush(QColor(0x6E, 0x6A, 0x78));
    p.drawPath(roof);
    p.setPen(QPen(alpha(QColor(0xFF, 0xFF, 0xFF), 0.25), 3));
    for (double x = 290; x < 620; x += 22) p.drawLine(QPointF(x, 296), QPointF(x - 4, 344));
    rounded(p, QRectF(410, 420, 80, 110), 4, QColor(0xA8, 0x80, 0x64), 3);
    const QColor win = l.night ? QColor(0xFF, 0xE0, 0x9A) : lighter(pal::SKY, 0.4);
    rounded(p, QRectF(300, 400, 70, 60), 4, win, 2.4);
    rounded(p, QRectF(530, 400, 70, 60), 4, win, 2.4);
    // The persimmon tree with its fruit, and a low fence.
    tree(p, QPointF(160, 560), 300, QColor(0x9C, 0xB8, 0x78), 61);
    p.setPen(ink_pen(2, 0.5));
    p.setBrush(QColor(0xF0, 0x8A, 0x3C));
    uint32_t s = 71;
    // Fruit goes on after the tree, otherwise the foliage would hide it.
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF(70 + rand01(s) * 190, 250 + rand01(s) * 120), 10, 10);
    for (int i = 0; i < 14; ++i)
        rounded(p, QRectF(40 + i * 60, 560 + (i % 2) * 2, 12, 60), 3, QColor(0xC9, 0xA4, 0x80), 2);
    // The rail follows the posts and so crosses in front of them. It runs from 30 to 870, past the
    // last post, which ends at 832.
    rounded(p, QRectF(30, 574, 840, 10), 4, QColor(0xC9, 0xA4, 0x80), 2);
    // A scarecrow in the near field.
    p.setPen(QPen(QColor(0xA8, 0x80, 0x64), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1340, 820), QPointF(1340, 600));
    p.drawLine(QPointF(1270, 660), QPointF(1410, 650));
    // The shirt covers the crossing of the two poles, leaving the arm ends and the lower post
    // visible. The head ends at y = 640, exactly where the shirt begins.
    rounded(p, QRectF(1300, 640, 80, 90), 12, pal::ROSE, 2.6);
    rounded(p, QRectF(1310, 580, 60, 60), 30, QColor(0xF2, 0xE0, 0xB8), 2.6);
    QPainterPath hat;
    hat.moveTo(1290, 592);
    hat.lineTo(1390, 592);
    hat.lineTo(1340, 556);
    hat.closeSubpath();
    p.setPen(ink_pen(2.6, 0.55));
    p.setBrush(pal::GOLD);
    p.drawPath(hat);
    // Centres of the two farmhouse windows: 300 + 35 and 530 + 35, at 400 + 30. Moving a window
    // means changing these.
    return {{{335, 430}, 120}, {{565, 430}, 120}};
}

// Picks the drawing by key and finishes it with the same Light. "park" has no branch of its own:
// it and any unmatched key reach the final else.
void draw_place(QPainter& p, int w, int h, const std::string& key, Phase ph) {
    const Light l = light_for(ph);
    p.save();
    // All places are drawn on a 1600x900 grid and scaled here, so 800x450 halves both axes.
    // Another aspect ratio stretches the picture rather than cropping it.
    p.scale(w / 1600.0, h / 900.0);
    std::vector<Lamp> lamps;
    if (key == "tea")
        lamps = draw_tea(p, l);
    else if (key == "studio")
        lamps = draw_studio(p, l);
    else if (key == "office")
        lamps = draw_office(p, l);
    else if (key == "mall")
        lamps = draw_mall(p, l);
    else if (key == "villa")
        lamps = draw_villa(p, l);
    else if (key == "pool")
        lamps = draw_pool(p, l);
    else if (key == "country")
        lamps = draw_country(p, l);
    else
        lamps = draw_park(p, l);
    // Runs before restore because the size and the lamp positions are still in grid units. The
    // last argument is true for tea, studio, office, mall and pool, and false for the villa, park
    // and country.
    finish_scene(p, 1600, 900, l, lamps, key != "villa" && key != "park" && key != "country");
    p.restore();
}

}  // namespace art
