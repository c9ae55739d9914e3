// Indoor places: the tea shop, the studio, the office and the mall, on a 1600x900 grid.
#include <QLinearGradient>

#include <cmath>

#include "places.h"

namespace art {

namespace {

// Covers the whole 1600x900 grid, wall above floor_y and planks below, so it has to run before
// anything else in a room. The wall is 15% lighter at the top and reaches its full colour at the
// floor.
void shell(QPainter& p, QColor wall, QColor floor, double floor_y) {
    QLinearGradient g(0, 0, 0, floor_y);
    g.setColorAt(0, lighter(wall, 0.15));
    g.setColorAt(1, wall);
    p.fillRect(QRectF(0, 0, 1600, floor_y), g);
    floor_planks(p, QRectF(0, floor_y, 1600, 900 - floor_y), floor);
}

// base is the middle of the cup's underside, so passing the y of a shelf or counter top makes it
// stand there. Everything scales with s: at 60 the cup is 36 wide and 60 high, and the straw ends
// 81 above the base.
void cup(QPainter& p, QPointF base, double s, QColor c) {
    rounded(p, QRectF(base.x() - s * 0.3, base.y() - s, s * 0.6, s), s * 0.12, c, 2.4);
    rounded(p, QRectF(base.x() - s * 0.32, base.y() - s * 0.72, s * 0.64, s * 0.26), 4,
            lighter(c, 0.5), 0);
    p.setPen(ink_pen(3, 0.6));
    p.drawLine(base + QPointF(s * 0.08, -s), base + QPointF(s * 0.18, -s * 1.35));
}

void awning(QPainter& p, QRectF r, QColor a, QColor b) {
    int n = 8;
    double sw = r.width() / n;
    for (int i = 0; i < n; ++i) {
        QPainterPath s;
        s.moveTo(r.left() + i * sw, r.top());
        s.lineTo(r.left() + (i + 1) * sw, r.top());
        s.lineTo(r.left() + (i + 1) * sw, r.bottom());
        // The control point lies half a stripe below the edge, so the scallop hangs a quarter of a
        // stripe. For a 490 wide awning a stripe is 61.25 and the hang about 15.
        s.quadTo(r.left() + (i + 0.5) * sw, r.bottom() + sw * 0.5, r.left() + i * sw, r.bottom());
        s.closeSubpath();
        p.setPen(ink_pen(2.4, 0.5));
        // Even stripes take b, so the leftmost one has the second colour and the rightmost the
        // first.
        p.setBrush(i % 2 ? a : b);
        p.drawPath(s);
    }
}

}  // namespace

// Paints from back to front, since later shapes simply cover earlier ones. The light reaches only
// the shop window here; the lamp positions are returned in grid units for draw_place to hand on to
// finish_scene.
std::vector<Lamp> draw_tea(QPainter& p, const Light& l) {
    shell(p, QColor(0xF8, 0xDF, 0xD2), QColor(0xD9, 0xB4, 0x90), 640);
    // Wood wainscot and a big shop window onto the street.
    rounded(p, QRectF(-10, 470, 1620, 170), 0, QColor(0xE6, 0xC3, 0xA2), 0);
    for (int x = 20; x < 1600; x += 80)
        rounded(p, QRectF(x, 490, 60, 130), 8, QColor(0xEC, 0xCE, 0xB0), 2);
    window(p, QRectF(90, 120, 430, 320), l, QColor(0xB9, 0x8A, 0x6A), false);
    // Has to follow the window: it reaches down to y = 130 plus the scallops, covering the
    // window's top edge at 120, and overhangs it by 30 on both sides.
    awning(p, QRectF(60, 70, 490, 60), pal::ROSE, QColor(0xFF, 0xF8, 0xF1));
    // Menu board.
    rounded(p, QRectF(640, 110, 360, 240), 14, QColor(0x5E, 0x6E, 0x62));
    rounded(p, QRectF(656, 126, 328, 208), 10, QColor(0x6F, 0x80, 0x72), 0);
    p.setPen(QPen(QColor(255, 250, 240, 210), 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        double y = 160 + i * 36;
        // Odd rows end 50 earlier, at 810 instead of 860, so the text lines look uneven, while the
        // short strokes to their right stay in one column.
        p.drawLine(QPointF(690, y), QPointF(860 - (i % 2) * 50, y));
        p.drawLine(QPointF(910, y), QPointF(950, y));
    }
    cup(p, QPointF(1100, 330), 60, pal::PEACH);
    // Shelf of jars.
    rounded(p, QRectF(1080, 200, 420, 16), 5, QColor(0xC9, 0xA4, 0x80));
    rounded(p, QRectF(1080, 340, 420, 16), 5, QColor(0xC9, 0xA4, 0x80));
    const QColor jars[] = {pal::GOLD, pal::MINT, pal::PEACH, pal::PINK, pal::SKY};
    for (int i = 0; i < 6; ++i) {
        // Jars are 64 high from y = 136, so they end at 200, the top of the upper shelf. Five
        // colours serve six jars, hence the modulo: the sixth is gold again.
        rounded(p, QRectF(1100 + i * 66, 136, 48, 64), 14, alpha(jars[i % 5], 0.9), 2.4);
        rounded(p, QRectF(1106 + i * 66, 126, 36, 14), 5, QColor(0xC9, 0xA4, 0x80), 2);
        if (i < 5) cup(p, QPointF(1230 + i * 56, 340), 40, jars[(i + 2) % 5]);
    }
    // Counter with cups and a little till.
    rounded(p, QRectF(560, 560, 1100, 60), 16, QColor(0xF2, 0xE4, 0xD2));
    rounded(p, QRectF(580, 620, 1060, 240), 10, QColor(0xE0, 0xB8, 0x94));
    for (int x = 600; x < 1600; x += 120)
        rounded(p, QRectF(x, 640, 100, 200), 10, QColor(0xE8, 0xC6, 0xA4), 2);
    // The cups' base and the till's lower edge, 480 + 80, both equal the counter top at 560.
    // Moving the counter means moving these too.
    cup(p, QPointF(700, 560), 70, pal::CREAM);
    cup(p, QPointF(790, 560), 56, pal::ROSE_SOFT);
    rounded(p, QRectF(1000, 480, 120, 80), 12, pal::SKY);
    rounded(p, QRectF(1012, 492, 96, 30), 6, lighter(pal::SKY, 0.6), 0);
    plant(p, QPointF(1500, 540), 90, 3, pal::SKY);
    plant(p, QPointF(120, 760), 170, 6, pal::PEACH);
    // Stools.
    for (int i = 0; i < 3; ++i) {
        rounded(p, QRectF(280 + i * 100, 700, 80, 24), 12, pal::ROSE);
        // The leg is centred under the seat: 280 + 80 / 2 and 310 + 20 / 2 both give 320.
        rounded(p, QRectF(310 + i * 100, 724, 20, 120), 6, pal::INK_SOFT);
    }
    std::vector<Lamp> lamps;
    for (int i = 0; i < 4; ++i) {
        hanging_lamp(p, QPointF(680 + i * 240, 0), 80, 90, i % 2 ? pal::GOLD : pal::ROSE_SOFT);
        // The x formula must match the hanging_lamp call above, or the light will not sit on the
        // drawn lamp.
        lamps.push_back({QPointF(680 + i * 240, 130), 230});
    }
    return lamps;
}

std::vector<Lamp> draw_studio(QPainter& p, const Light& l) {
    shell(p, QColor(0xF3, 0xEE, 0xE6), QColor(0xD8, 0xC4, 0xAE), 660);
    // A wall of tall factory windows.
    for (int i = 0; i < 3; ++i)
        window(p, QRectF(120 + i * 290, 90, 240, 440), l, QColor(0x7D, 0x8B, 0x86), false);
    // Painted after the windows but before the furniture, so the pinboard, easel and table lie on
    // top of the shafts.
    light_shafts(p, 1600, 900, l, 160);
    // Pinboard with swatches.
    rounded(p, QRectF(1040, 120, 420, 270), 12, QColor(0xE8, 0xD2, 0xB4));
    const QColor sw[] = {pal::ROSE, pal::MINT, pal::SKY, pal::GOLD, pal::PEACH, pal::LILAC};
    for (int i = 0; i < 6; ++i) {
        // i % 3 picks the column and i / 3 the row, so swatch 4 goes to column 1, row 1, at (1195,
        // 266).
        QRectF r(1070 + (i % 3) * 125, 146 + (i / 3) * 120, 100, 96);
        rounded(p, r, 6, QColor(0xFF, 0xFD, 0xF8), 2);
        // The inset is 10 on three sides but 36 below, leaving an 80x50 colour patch above a blank
        // strip like a sample card.
        rounded(p, r.adjusted(10, 10, -10, -36), 4, sw[i], 0);
    }
    // Easel with a canvas in progress.
    p.setPen(QPen(QColor(0xB0, 0x86, 0x62), 12, Qt::SolidLine, Qt::RoundCap));
    // The legs come before the canvas, which hides their upper part and leaves the feet showing
    // down to y = 820.
    p.drawLine(QPointF(1160, 420), QPointF(1100, 820));
    p.drawLine(QPointF(1160, 420), QPointF(1230, 820));
    rounded(p, QRectF(1060, 440, 210, 250), 8, QColor(0xFF, 0xFB, 0xF4));
    // Without this the easel's thick brown pen, or whatever rounded left set, could outline the
    // paint patches. Both patches are translucent, so they blend where they overlap.
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(pal::SKY, 0.8));
    p.drawEllipse(QPointF(1140, 540), 60, 50);
    p.setBrush(alpha(pal::ROSE, 0.7));
    p.drawEllipse(QPointF(1200, 600), 46, 40);
    // Long worktable with papers and pots.
    rounded(p, QRectF(160, 610, 760, 34), 12, QColor(0xE2, 0xC0, 0x9C));
    rounded(p, QRectF(190, 644, 24, 190), 6, QColor(0xC9, 0xA4, 0x80));
    rounded(p, QRectF(870, 644, 24, 190), 6, QColor(0xC9, 0xA4, 0x80));
    for (int i = 0; i < 4; ++i)
        rounded(p, QRectF(230 + i * 150, 580 - (i % 2) * 6, 120, 30), 4,
                i % 2 ? pal::ROSE_SOFT : QColor(255, 253, 248), 2);
    rounded(p, QRectF(800, 540, 46, 70), 10, pal::SAGE);
    plant(p, QPointF(1400, 780), 180, 11, pal::MINT);
    plant(p, QPointF(960, 780), 120, 13, pal::PEACH);
    std::vector<Lamp> lamps;
    for (int i = 0; i < 3; ++i) {
        hanging_lamp(p, QPointF(300 + i * 300, 0), 70, 80, QColor(0x7D, 0x8B, 0x86));
        // Repeats the x of the lamp drawn just before it: 300, 600 and 900.
        lamps.push_back({QPointF(300 + i * 300, 115), 220});
    }
    return lamps;
}

// Builds the view first, then the window frame, then the room in front of it. The skyline uses the
// same random draws in every phase, so its buildings keep their shape and only the colours change
// at night.
std::vector<Lamp> draw_office(QPainter& p, const Light& l) {
    shell(p, QColor(0xEE, 0xEE, 0xEE), QColor(0xCF, 0xC8, 0xC4), 650);
    // Floor-to-ceiling glass onto the skyline.
    QRectF glass(0, 60, 1600, 520);
    p.save();
    sky(p, glass, l);
    clouds(p, glass, l, 5);
    uint32_t s = 44;
    // Row 1 is drawn over row 0, and is 80 lower and darker so that the two read as separate
    // depths. The inner loop has no step of its own because x advances by each building's width.
    for (int r = 0; r < 2; ++r)
        for (double x = -20; x < 1620;) {
            // When both rand01 calls give 0.5, a building is 150 wide and 270 high in the back
            // row, or 190 high in the front one.
            double bw = 90 + rand01(s) * 120, bh = 140 + rand01(s) * 260 - r * 80;
            QColor b = r ? mix(pal::SKY, pal::INK_SOFT, 0.25) : mix(pal::SKY, pal::CREAM, 0.5);
            if (l.night) b = mix(b, QColor(0x3A, 0x3A, 0x5E), 0.6);
            rounded(p, QRectF(x, 580 - bh, bw, bh), 6, b, 0);
            p.setPen(Qt::NoPen);
            p.setBrush(alpha(l.night ? QColor(0xFF, 0xE0, 0x9A) : QColor(255, 255, 255),
                             l.night ? 0.8 : 0.45));
            // The windows draw from the same generator as the building sizes, so changing this
            // grid also changes every building that follows.
            for (double wy = 600 - bh; wy < 560; wy += 30)
                for (double wx = x + 12; wx < x + bw - 14; wx += 22)
                    if (rand01(s) > 0.5) p.drawRect(QRectF(wx, wy, 10, 14));
            x += bw + 10;
        }
    p.restore();
    p.setPen(QPen(QColor(0x9A, 0xA4, 0xAE), 12));
    for (int x = 0; x <= 1600; x += 320) p.drawLine(x, 60, x, 580);
    p.drawLine(0, 60, 1600, 60);
    // Hides the feet of the buildings, which end at y = 580, and the lower ends of the frame bars.
    rounded(p, QRectF(-10, 570, 1620, 30), 0, QColor(0xD6, 0xDA, 0xDE));
    // Ceiling light strips.
    for (int i = 0; i < 4; ++i)
        rounded(p, QRectF(120 + i * 380, 14, 260, 18), 9, QColor(0xFF, 0xFB, 0xEE), 2);
    // Rows of desks with monitors.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 4; ++i) {
            // The front row is 120 lower and 60 to the right, and must be drawn second so that its
            // monitors cover the desks behind.
            double x = 80 + i * 390 + r * 60, y = 640 + r * 120;
            rounded(p, QRectF(x, y, 300, 28), 8, QColor(0xF5, 0xF2, 0xEE));
            rounded(p, QRectF(x + 20, y + 28, 14, 110), 4, QColor(0xB8, 0xB8, 0xBC));
            rounded(p, QRectF(x + 266, y + 28, 14, 110), 4, QColor(0xB8, 0xB8, 0xBC));
            rounded(p, QRectF(x + 70, y - 110, 160, 100), 10, QColor(0x56, 0x5E, 0x72));
            rounded(p, QRectF(x + 80, y - 100, 140, 80), 6,
                    l.night ? QColor(0x9F, 0xC4, 0xF0) : lighter(pal::SKY, 0.4), 0);
            rounded(p, QRectF(x + 136, y - 10, 30, 12), 3, QColor(0x8E, 0x94, 0xA2));
            // Alternates along and between the rows, so a desk with a plant has a cup on the other
            // desk of its column. The fourth argument comes out as 1, 3, 7 and 9, different for
            // each of these plants.
            if ((i + r) % 2)
                plant(p, QPointF(x + 270, y - 8), 48, i + r * 7, pal::ROSE_SOFT);
            else
                cup(p, QPointF(x + 262, y), 36, pal::PEACH);
        }
    plant(p, QPointF(1510, 880), 200, 21, pal::CREAM);
    std::vector<Lamp> lamps;
    // These x values are the centres of the ceiling strips: 120 + 260 / 2 = 250.
    for (int i = 0; i < 4; ++i) lamps.push_back({QPointF(250 + i * 380, 30), 260});
    // One per rear desk, on its screen: x + 150 with x = 80 gives 230, and y = 590 lies between
    // the screen's 540 and 620. The front row adds none.
    for (int i = 0; i < 4; ++i) lamps.push_back({QPointF(230 + i * 390, 590), 140});
    return lamps;
}

// Upper and lower shop rows come from one loop, then the atrium pieces go on top of them. Lamps
// are gathered while the shops are drawn, one for each of the ten.
std::vector<Lamp> draw_mall(QPainter& p, const Light& l) {
    shell(p, QColor(0xFB, 0xF2, 0xEA), QColor(0xEE, 0xE2, 0xD6), 700);
    // Glass roof.
    QRectF roof(200, 0, 1200, 150);
    sky(p, roof, l);
    p.setPen(QPen(QColor(0xC9, 0xBE, 0xB4), 8));
    for (int x = 200; x <= 1400; x += 150) p.drawLine(x, 0, x, 150);
    // Two floors of shop fronts with striped awnings.
    const QColor fronts[] = {pal::ROSE_SOFT, lighter(pal::MINT, 0.3), lighter(pal::SKY, 0.3),
                             lighter(pal::GOLD, 0.5), pal::PEACH};
    std::vector<Lamp> lamps;
    for (int floor = 0; floor < 2; ++floor) {
        double top = 180 + floor * 270;
        for (int i = 0; i < 5; ++i) {
            QRectF shop(40 + i * 310, top, 280, 220);
            // Shifting by two per floor keeps a shop from having its own colour directly below:
            // column 0 is fronts[0] upstairs and fronts[2] downstairs.
            QColor c = fronts[(i + floor * 2) % 5];
            rounded(p, shop, 10, c);
            // The display window: warm glass with a few goods on show.
            QRectF glass = shop.adjusted(30, 70, -30, -20);
            QLinearGradient gl(glass.topLeft(), glass.bottomRight());
            gl.setColorAt(0, QColor(0xFF, 0xFB, 0xF2));
            gl.setColorAt(1, lighter(c, 0.3));
            p.setPen(ink_pen(3, 0.5));
            p.setBrush(gl);
            p.drawRoundedRect(glass, 6, 6);
            const QColor goods[] = {pal::ROSE, pal::SKY, pal::GOLD, pal::SAGE, pal::LILAC};
            for (int k = 0; k < 3; ++k) {
                // The middle item starts 14 lower and is 14 shorter, so all three end 14 above the
                // bottom of the glass, as if on one shelf.
                QRectF g(glass.left() + 20 + k * 62, glass.bottom() - 70 + (k % 2) * 14, 44,
                         56 - (k % 2) * 14);
                rounded(p, g, k == 1 ? 22 : 8, goods[(i + k + floor) % 5], 2.4);
            }
            p.setPen(QPen(QColor(255, 255, 255, 170), 6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(glass.topLeft() + QPointF(20, 40), glass.topLeft() + QPointF(50, 10));
            // It ends at top + 60 and its scallops hang about 8 more, just clear of the glass that
            // starts at top + 70.
            awning(p, QRectF(shop.left() + 10, top + 20, shop.width() - 20, 40), darker(c, 0.25),
                   QColor(255, 252, 246));
            // 30 below the shop's centre is top + 140, close to the middle of the display glass.
            lamps.push_back({shop.center() + QPointF(0, 30), 160});
        }
        rounded(p, QRectF(0, top + 220, 1600, 26), 0, QColor(0xE4, 0xD8, 0xCC));
        p.setPen(QPen(alpha(QColor(255, 255, 255), 0.8), 4));
        p.drawLine(0, int(top + 210), 1600, int(top + 210));
    }
    // Escalator and a round planter in the atrium.
    QPainterPath esc;
    esc.moveTo(980, 880);
    esc.lineTo(1300, 460);
    esc.lineTo(1380, 460);
    esc.lineTo(1080, 880);
    esc.closeSubpath();
    p.setPen(ink_pen(3, 0.5));
    p.setBrush(QColor(0xDD, 0xE3, 0xEA));
    p.drawPath(esc);
    p.setPen(QPen(alpha(pal::INK_SOFT, 0.5), 3));
    for (int i = 1; i < 12; ++i) {
        double t = i / 12.0;
        // Interpolates both sides of the ramp: 320 and 300 are their x runs and 420 the shared
        // rise. At t = 0.5 the tread goes from (1140, 670) to (1230, 670). These numbers must
        // follow the outline above.
        p.drawLine(QPointF(980 + 320 * t, 880 - 420 * t), QPointF(1080 + 300 * t, 880 - 420 * t));
    }
    p.setPen(QPen(QColor(0x9A, 0xA4, 0xAE), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(972, 870), QPointF(1296, 446));
    p.drawLine(QPointF(1078, 876), QPointF(1386, 452));
    p.setPen(ink_pen(3, 0.5));
    p.setBrush(QColor(0xF2, 0xE6, 0xDA));
    // The planter comes before the tree and the two plants, which stand in it 140 to either side
    // of its centre.
    p.drawEllipse(QPointF(520, 800), 220, 60);
    tree(p, QPointF(520, 790), 260, pal::SAGE, 4);
    plant(p, QPointF(380, 800), 90, 5, pal::ROSE);
    plant(p, QPointF(660, 800), 90, 6, pal::GOLD);
    // Hanging banners.
    for (int i = 0; i < 3; ++i) {
        QPainterPath b;
        double x = 380 + i * 420;
        // The banners hang from the roof's lower edge at y = 150 and are drawn last, over the shop
        // fronts. The point at y = 270 cuts the swallowtail notch.
        b.moveTo(x, 150);
        b.lineTo(x + 90, 150);
        b.lineTo(x + 90, 300);
        b.lineTo(x + 45, 270);
        b.lineTo(x, 300);
        b.closeSubpath();
        p.setPen(ink_pen(2.4, 0.5));
        p.setBrush(i == 1 ? pal::GOLD : pal::ROSE);
        p.drawPath(b);
    }
    return lamps;
}

}  // namespace art
