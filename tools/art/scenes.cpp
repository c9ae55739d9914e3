// Each character's own scene picture (assets/scenes/<id>.png): the room her story happens in,
// on the 1600x900 grid in the afternoon light, with the objects of her work in it.
#include <QLinearGradient>

#include <cmath>

#include "icons.h"
#include "scenery.h"

namespace art {

namespace {

const QColor WOOD(0xD9, 0xB8, 0x96);
const QColor WOOD_DARK(0xB0, 0x86, 0x62);
const QColor WHITE(255, 253, 248);

void wall(QPainter& p, QColor c, double floor_y, QColor floor) {
    QLinearGradient g(0, 0, 0, floor_y);
    g.setColorAt(0, lighter(c, 0.15));
    g.setColorAt(1, c);
    p.fillRect(QRectF(0, 0, 1600, floor_y), g);
    floor_planks(p, QRectF(0, floor_y, 1600, 900 - floor_y), floor);
}

// One of the object drawings, standing in the scene in a box of side s.
void thing(QPainter& p, const std::string& id, QPointF top_left, double s, QColor c) {
    p.save();
    p.translate(top_left);
    p.scale(s / 100, s / 100);
    if (!draw_object(p, id, c)) motif(p, id, c, 1);
    p.restore();
}

void desk(QPainter& p, QRectF top, QColor c) {
    rounded(p, top, 10, c);
    rounded(p, QRectF(top.left() + 20, top.bottom(), 22, 900 - top.bottom()), 6, darker(c, 0.15));
    rounded(p, QRectF(top.right() - 42, top.bottom(), 22, 900 - top.bottom()), 6, darker(c, 0.15));
}

void frame_pic(QPainter& p, QRectF r, QColor a, QColor b) {
    rounded(p, r, 4, WHITE, 3);
    rounded(p, r.adjusted(12, 12, -12, -12), 2, a, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.drawEllipse(r.center() + QPointF(r.width() * 0.12, r.height() * 0.08), r.width() * 0.2,
                  r.height() * 0.2);
}

// 小棠: a design studio of long shared desks, big screens and a wall of pinned work.
std::vector<Lamp> studio_of_bai(QPainter& p, const Light& l) {
    wall(p, QColor(0xF6, 0xEE, 0xF0), 640, QColor(0xE0, 0xD2, 0xC4));
    window(p, QRectF(80, 90, 360, 380), l, QColor(0x9A, 0x8C, 0x96), false);
    light_shafts(p, 1600, 900, l, 120);
    // The mood wall: prints, swatches and sticky notes.
    rounded(p, QRectF(520, 80, 760, 360), 10, QColor(0xFA, 0xF4, 0xEC), 3);
    const QColor sw[] = {pal::PINK, pal::MINT, pal::SKY, pal::GOLD, pal::LILAC, pal::PEACH};
    for (int i = 0; i < 6; ++i)
        frame_pic(p, QRectF(550 + i * 118, 110 + (i % 2) * 24, 100, 130), sw[i], sw[(i + 3) % 6]);
    for (int i = 0; i < 9; ++i)
        rounded(p, QRectF(560 + i * 78, 300 + (i % 3) * 30, 52, 52), 3,
                i % 2 ? pal::GOLD : lighter(pal::PINK, 0.3), 2);
    rounded(p, QRectF(1330, 80, 200, 420), 8, QColor(0xE8, 0xD8, 0xE8), 3);
    for (int i = 0; i < 4; ++i) rounded(p, QRectF(1350, 100 + i * 96, 160, 80), 4, sw[i], 2);
    // Two desks of screens and tablets.
    desk(p, QRectF(120, 600, 1360, 40), QColor(0xF2, 0xE6, 0xDA));
    for (int i = 0; i < 3; ++i) {
        thing(p, "monitor", QPointF(200 + i * 420, 430), 180, pal::SKY);
        thing(p, "tablet", QPointF(380 + i * 420, 530), 100, pal::PINK);
    }
    plant(p, QPointF(1520, 590), 110, 5, pal::PINK);
    std::vector<Lamp> lamps;
    for (int i = 0; i < 3; ++i) {
        hanging_lamp(p, QPointF(320 + i * 420, 0), 60, 90, WHITE);
        lamps.push_back({QPointF(320 + i * 420, 110), 220});
    }
    return lamps;
}

// 顾岚: the front desk of an office, with files, a wall clock and the rota board.
std::vector<Lamp> desk_of_boss(QPainter& p, const Light&) {
    wall(p, QColor(0xE8, 0xE4, 0xDE), 620, QColor(0xC8, 0xBC, 0xB2));
    wall_stripes(p, QRectF(0, 420, 1600, 200), QColor(0xDC, 0xD2, 0xC8), QColor(0xD2, 0xC6, 0xBA),
                 60);
    // The company name over the desk.
    rounded(p, QRectF(520, 80, 560, 110), 12, QColor(0x5E, 0x54, 0x5A), 3);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::GOLD);
    p.drawEllipse(QPointF(590, 135), 32, 32);
    for (int i = 0; i < 4; ++i) rounded(p, QRectF(650 + i * 100, 120, 80, 30), 4, WHITE, 0);
    // Clock and rota board.
    rounded(p, QRectF(160, 90, 150, 150), 75, WHITE, 4);
    p.setPen(ink_pen(6, 0.8));
    p.drawLine(QPointF(235, 165), QPointF(235, 115));
    p.drawLine(QPointF(235, 165), QPointF(270, 180));
    rounded(p, QRectF(1200, 90, 300, 300), 8, WHITE, 3);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            rounded(p, QRectF(1220 + c * 70, 110 + r * 54, 60, 40), 3,
                    (r + c) % 3 ? pal::ROSE_SOFT : pal::MINT, 1.6);
    // Filing cabinets behind.
    for (int i = 0; i < 2; ++i) {
        rounded(p, QRectF(140 + i * 170, 300, 150, 330), 6, QColor(0xB8, 0xBC, 0xC8), 3);
        for (int k = 0; k < 3; ++k)
            rounded(p, QRectF(185 + i * 170, 340 + k * 100, 60, 16), 6, QColor(0x8C, 0x90, 0xA0),
                    2);
    }
    // The long reception desk with trays, a phone and the nameplate.
    rounded(p, QRectF(400, 520, 900, 40), 10, QColor(0xF4, 0xEC, 0xE2));
    rounded(p, QRectF(420, 560, 860, 300), 8, QColor(0x7A, 0x6A, 0x70));
    for (int i = 0; i < 4; ++i)
        rounded(p, QRectF(450 + i * 210, 590, 180, 240), 6, QColor(0x86, 0x76, 0x7C), 2);
    for (int i = 0; i < 3; ++i)
        rounded(p, QRectF(450, 500 - i * 16, 160, 14), 3, i % 2 ? WHITE : pal::SKY, 2);
    thing(p, "nameplate", QPointF(780, 430), 110, pal::GOLD);
    thing(p, "laptop", QPointF(980, 400), 140, pal::SKY);
    plant(p, QPointF(1440, 760), 200, 9, QColor(0xB8, 0xBC, 0xC8));
    return {{{800, 300}, 320}};
}

// 凛: an agency's meeting room: a glass wall onto the towers, a pitch on the big screen.
std::vector<Lamp> agency_of_rin(QPainter& p, const Light& l) {
    wall(p, QColor(0xDD, 0xE0, 0xEC), 660, QColor(0xB8, 0xB8, 0xC8));
    window(p, QRectF(60, 60, 700, 520), l, QColor(0x6C, 0x70, 0x86), false);
    p.save();
    p.setClipRect(QRectF(60, 60, 700, 520));
    uint32_t s = 41;
    for (double x = 60; x < 760; x += 80) {
        const double hh = 160 + rand01(s) * 260;
        rounded(p, QRectF(x, 580 - hh, 70, hh), 4, alpha(QColor(0x9C, 0xA4, 0xC4), 0.85), 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xF0, 0xC8, 200));
        for (double y = 600 - hh; y < 570; y += 30) p.drawRect(QRectF(x + 14, y, 14, 12));
    }
    p.restore();
    for (double x : {290.0, 520.0})
        rounded(p, QRectF(x, 60, 10, 520), 0, QColor(0x6C, 0x70, 0x86), 0);
    // The presentation screen with a chart and the agency's brand posters.
    rounded(p, QRectF(860, 90, 520, 300), 10, QColor(0x3C, 0x40, 0x56), 4);
    rounded(p, QRectF(880, 110, 480, 260), 4, QColor(0x4C, 0x5C, 0xA8), 0);
    for (int i = 0; i < 5; ++i)
        rounded(p, QRectF(920 + i * 80, 330 - 40 - i * 36, 50, 60 + i * 36), 3,
                i == 4 ? pal::GOLD : lighter(QColor(0x7E, 0x8C, 0xC9), 0.3), 0);
    frame_pic(p, QRectF(1420, 100, 140, 190), QColor(0x7E, 0x8C, 0xC9), pal::GOLD);
    frame_pic(p, QRectF(1420, 320, 140, 190), pal::PINK, pal::SKY);
    // The long table with chairs, a laptop and a coffee.
    rounded(p, QRectF(300, 600, 1100, 60), 28, QColor(0xF0, 0xF0, 0xF4));
    for (int i = 0; i < 5; ++i) {
        rounded(p, QRectF(360 + i * 210, 680, 120, 110), 30, QColor(0x3C, 0x40, 0x56), 3);
        rounded(p, QRectF(410 + i * 210, 790, 20, 90), 6, QColor(0x6C, 0x70, 0x86), 0);
    }
    thing(p, "laptop", QPointF(520, 470), 150, pal::SKY);
    thing(p, "coffee", QPointF(760, 520), 90, QColor(0x7E, 0x8C, 0xC9));
    thing(p, "portfolio", QPointF(1000, 500), 110, QColor(0x7E, 0x8C, 0xC9));
    return {{{1120, 240}, 300}};
}

// 柚子: behind her own counter, jars of yuzu and the kettle on.
std::vector<Lamp> counter_of_yu(QPainter& p, const Light& l) {
    wall(p, QColor(0xFB, 0xE8, 0xC8), 700, QColor(0xD8, 0xB0, 0x88));
    window(p, QRectF(1080, 80, 400, 320), l, WOOD_DARK, true, pal::ROSE_SOFT);
    tree(p, QPointF(1270, 420), 200, pal::SAGE, 4);
    // Tiled back wall and open shelves.
    p.setPen(QPen(alpha(WOOD_DARK, 0.25), 2));
    for (double y = 440; y < 700; y += 40) p.drawLine(QPointF(0, y), QPointF(1600, y));
    for (int r = 0; r < 2; ++r) {
        rounded(p, QRectF(80, 220 + r * 170, 880, 18), 6, WOOD);
        for (int i = 0; i < 6; ++i)
            thing(p, "yuzu_tea", QPointF(100 + i * 145, 100 + r * 170), 120, pal::GOLD);
    }
    // The counter, a kettle, cups and a menu.
    rounded(p, QRectF(0, 600, 1600, 50), 14, QColor(0xF2, 0xE4, 0xD2));
    rounded(p, QRectF(0, 650, 1600, 250), 0, QColor(0xE6, 0xB8, 0x8A));
    for (int x = 20; x < 1600; x += 130)
        rounded(p, QRectF(x, 670, 110, 200), 10, QColor(0xEC, 0xC6, 0x9E), 2);
    thing(p, "milk_tea", QPointF(300, 470), 140, pal::PEACH);
    thing(p, "clay_cup", QPointF(480, 510), 100, pal::PEACH);
    thing(p, "menu", QPointF(1280, 440), 170, pal::SAGE);
    // A kettle on the little stove.
    rounded(p, QRectF(720, 560, 220, 40), 8, QColor(0x8C, 0x80, 0x7A));
    QPainterPath k;
    k.addEllipse(QPointF(830, 510), 80, 56);
    p.setPen(ink_pen(3, 0.6));
    p.setBrush(pal::MINT);
    p.drawPath(k);
    p.setPen(QPen(QColor(0x8C, 0x80, 0x7A), 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(770, 420, 120, 80), 20 * 16, 140 * 16);
    std::vector<Lamp> lamps;
    for (int i = 0; i < 3; ++i) {
        hanging_lamp(p, QPointF(260 + i * 360, 0), 50, 80, i % 2 ? pal::GOLD : pal::PEACH);
        lamps.push_back({QPointF(260 + i * 360, 90), 200});
    }
    return lamps;
}

// 阿曼: an attic painting room under a skylight, canvases leaning on every wall.
std::vector<Lamp> attic_of_man(QPainter& p, const Light& l) {
    wall(p, QColor(0xF4, 0xE6, 0xEA), 660, QColor(0xC8, 0xA8, 0x90));
    // The sloping roof with its skylight.
    QPainterPath roof;
    roof.moveTo(0, 0);
    roof.lineTo(1600, 0);
    roof.lineTo(1600, 60);
    roof.lineTo(0, 360);
    roof.closeSubpath();
    p.setPen(ink_pen(3, 0.5));
    p.setBrush(QColor(0xE6, 0xD0, 0xD6));
    p.drawPath(roof);
    p.save();
    QTransform t;
    t.shear(0, -0.19);
    p.setTransform(t, true);
    window(p, QRectF(300, 140, 420, 200), l, QColor(0x9A, 0x76, 0x80), false);
    p.restore();
    light_shafts(p, 1600, 900, l, 300);
    // Canvases leaning against the wall.
    const QColor cs[] = {pal::PINK, pal::SKY, pal::GOLD, pal::MINT, pal::LILAC};
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(880 + i * 140, 660);
        p.rotate(-6 + i * 3);
        rounded(p, QRectF(-70, -260 + i * 20, 150, 260 - i * 20), 4, WHITE, 3);
        rounded(p, QRectF(-58, -248 + i * 20, 126, 236 - i * 20), 2, alpha(cs[i], 0.8), 0);
        p.restore();
    }
    // The easel and the painter's stool and table.
    thing(p, "gallery", QPointF(120, 300), 460, pal::PINK);
    rounded(p, QRectF(620, 620, 260, 30), 8, WOOD);
    rounded(p, QRectF(640, 650, 18, 200), 4, WOOD_DARK);
    rounded(p, QRectF(842, 650, 18, 200), 4, WOOD_DARK);
    const QColor pots[] = {pal::ROSE, pal::SKY, pal::GOLD};
    for (int i = 0; i < 3; ++i) rounded(p, QRectF(650 + i * 70, 560, 50, 60), 10, pots[i], 2.4);
    thing(p, "markers", QPointF(780, 480), 110, pal::PINK);
    return {{{520, 240}, 260}};
}

// 林砚: a reading room of tall shelves, a green lamp and her desk of open books.
std::vector<Lamp> library_of_lin(QPainter& p, const Light& l) {
    wall(p, QColor(0xE8, 0xDE, 0xCC), 680, QColor(0xB8, 0x94, 0x74));
    for (int c = 0; c < 3; ++c) {
        const double x = c == 2 ? 1120 : 60 + c * 330;
        rounded(p, QRectF(x, 60, 300, 620), 6, QColor(0xA8, 0x80, 0x64), 3);
        for (int r = 0; r < 5; ++r)
            shelf_books(p, QRectF(x + 12, 76 + r * 120, 276, 110), 7 + c * 5 + r);
    }
    window(p, QRectF(760, 90, 300, 400), l, QColor(0x7A, 0x6A, 0x5A), true, pal::MINT);
    rounded(p, QRectF(1440, 60, 140, 620), 6, QColor(0xA8, 0x80, 0x64), 3);
    for (int r = 0; r < 5; ++r) shelf_books(p, QRectF(1450, 76 + r * 120, 120, 110), 31 + r);
    // The reading desk with the lamp and a stack.
    desk(p, QRectF(520, 620, 760, 40), QColor(0x9A, 0x70, 0x54));
    thing(p, "desklamp", QPointF(560, 420), 210, pal::SAGE);
    thing(p, "bookstack", QPointF(820, 480), 150, pal::ROSE);
    thing(p, "notebook", QPointF(1010, 520), 110, pal::SKY);
    thing(p, "glasses", QPointF(1130, 560), 80, pal::INK_SOFT);
    return {{{690, 560}, 240}};
}

// 知芷: the changing room by the pool: lockers, a bench, towels and the lane board.
std::vector<Lamp> lockers_of_zhi(QPainter& p, const Light&) {
    wall(p, QColor(0xD8, 0xEE, 0xEE), 700, QColor(0xC4, 0xDC, 0xDC));
    // Small square tiles.
    p.setPen(QPen(alpha(WHITE, 0.8), 2));
    for (double y = 20; y < 700; y += 50) p.drawLine(QPointF(0, y), QPointF(1600, y));
    for (double x = 20; x < 1600; x += 50) p.drawLine(QPointF(x, 0), QPointF(x, 700));
    const QColor doors[] = {pal::SKY, QColor(0x8F, 0xD3, 0xD0), pal::GOLD};
    for (int i = 0; i < 8; ++i) {
        rounded(p, QRectF(60 + i * 120, 120, 110, 520), 6, doors[i % 3], 3);
        for (int k = 0; k < 4; ++k)
            rounded(p, QRectF(80 + i * 120, 150 + k * 12, 70, 6), 3, alpha(WHITE, 0.8), 0);
        rounded(p, QRectF(140 + i * 120, 360, 12, 40), 6, darker(doors[i % 3], 0.3), 0);
    }
    // The lane board with swim times, and the clock.
    rounded(p, QRectF(1080, 100, 440, 300), 10, WHITE, 3);
    for (int r = 0; r < 6; ++r) {
        rounded(p, QRectF(1100, 120 + r * 44, 40, 32), 4, pal::SKY, 2);
        rounded(p, QRectF(1160, 128 + r * 44, 300 - (r % 3) * 40, 16), 6, alpha(pal::INK_SOFT, 0.4),
                0);
    }
    rounded(p, QRectF(1260, 430, 130, 130), 65, WHITE, 4);
    p.setPen(ink_pen(5, 0.8));
    p.drawLine(QPointF(1325, 495), QPointF(1325, 455));
    p.drawLine(QPointF(1325, 495), QPointF(1360, 505));
    // Bench with her kit.
    rounded(p, QRectF(160, 660, 1100, 40), 12, WOOD);
    for (double x : {220.0, 1180.0}) rounded(p, QRectF(x, 700, 26, 160), 6, WOOD_DARK);
    thing(p, "goggles", QPointF(300, 560), 110, QColor(0x8F, 0xD3, 0xD0));
    thing(p, "float", QPointF(700, 560), 110, pal::GOLD);
    thing(p, "medal", QPointF(880, 560), 100, pal::SKY);
    rounded(p, QRectF(440, 610, 200, 50), 16, pal::PINK, 2.4);
    rounded(p, QRectF(460, 590, 160, 30), 12, lighter(pal::PINK, 0.4), 2.4);
    return {{{800, 80}, 360}};
}

// 苏婉: the villa's glasshouse tea room: arched panes, palms and the piano.
std::vector<Lamp> glasshouse_of_su(QPainter& p, const Light& l) {
    wall(p, QColor(0xEE, 0xE6, 0xF2), 700, QColor(0xE4, 0xD8, 0xCC));
    for (int i = 0; i < 4; ++i) {
        const QRectF r(80 + i * 370, 80, 320, 560);
        window(p, r, l, QColor(0xF4, 0xF0, 0xF6), false);
        p.setPen(ink_pen(6, 0.3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(r.left(), r.top() - 10, r.width(), 180), 0, 180 * 16);
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        p.drawLine(QPointF(r.left(), r.top() + 280), QPointF(r.right(), r.top() + 280));
    }
    tree(p, QPointF(200, 760), 330, pal::SAGE, 12);
    thing(p, "piano", QPointF(520, 360), 420, pal::LILAC);
    // The small round table set for tea.
    rounded(p, QRectF(1060, 640, 340, 30), 15, WHITE);
    rounded(p, QRectF(1216, 670, 28, 190), 8, QColor(0xC8, 0xB8, 0xD8));
    thing(p, "coffee", QPointF(1100, 560), 90, pal::LILAC);
    thing(p, "cake", QPointF(1230, 560), 90, pal::PINK);
    thing(p, "flowers", QPointF(1460, 480), 130, pal::LILAC);
    plant(p, QPointF(1520, 860), 160, 21, pal::LILAC);
    return {{{900, 200}, 320}};
}

// 露露: her photo set: a paper backdrop, a ring light and a rail of clothes.
std::vector<Lamp> set_of_lu(QPainter& p, const Light&) {
    wall(p, QColor(0xF0, 0xE4, 0xD8), 720, QColor(0xC8, 0xB0, 0x9A));
    // The sweep of backdrop paper from its roll.
    rounded(p, QRectF(420, 60, 760, 40), 20, QColor(0x8C, 0x80, 0x7A), 3);
    QPainterPath sweep;
    sweep.moveTo(440, 100);
    sweep.lineTo(1160, 100);
    sweep.lineTo(1160, 640);
    sweep.quadTo(1160, 760, 1280, 800);
    sweep.lineTo(320, 800);
    sweep.quadTo(440, 760, 440, 640);
    sweep.closeSubpath();
    p.setPen(ink_pen(3, 0.5));
    p.setBrush(QColor(0xF6, 0xC2, 0x8B));
    p.drawPath(sweep);
    // The ring light on its stand.
    p.setPen(QPen(QColor(0x5A, 0x54, 0x5A), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1340, 420), QPointF(1340, 860));
    p.drawLine(QPointF(1340, 860), QPointF(1280, 880));
    p.drawLine(QPointF(1340, 860), QPointF(1400, 880));
    glow(p, QPointF(1340, 300), 200, QColor(0xFF, 0xF6, 0xE0), 0.6);
    p.setPen(QPen(QColor(0x5A, 0x54, 0x5A), 34));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(1340, 300), 110, 110);
    p.setPen(QPen(QColor(0xFF, 0xFB, 0xF0), 22));
    p.drawEllipse(QPointF(1340, 300), 110, 110);
    thing(p, "phone", QPointF(1290, 250), 100, pal::PINK);
    // The clothes rail.
    p.setPen(QPen(QColor(0x8C, 0x80, 0x7A), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 260), QPointF(360, 260));
    p.drawLine(QPointF(70, 260), QPointF(70, 860));
    p.drawLine(QPointF(350, 260), QPointF(350, 860));
    const QColor coats[] = {pal::GOLD, pal::PINK, pal::MINT, pal::SKY};
    for (int i = 0; i < 4; ++i) thing(p, "coat", QPointF(50 + i * 62, 236), 160, coats[i]);
    thing(p, "camera", QPointF(700, 560), 170, QColor(0xF6, 0xC2, 0x8B));
    thing(p, "shoppingbag", QPointF(480, 680), 130, pal::ROSE);
    return {{{1340, 300}, 360}};
}

// The online client: a desk at night, lit only by the laptop and its chat.
std::vector<Lamp> desk_of_anon(QPainter& p, const Light&) {
    wall(p, QColor(0x4C, 0x48, 0x62), 640, QColor(0x5E, 0x54, 0x66));
    window(p, QRectF(1000, 80, 420, 320), light_for(Phase::Night), QColor(0x3C, 0x38, 0x50), true,
           QColor(0x7C, 0x70, 0x90));
    desk(p, QRectF(200, 600, 1200, 40), QColor(0x7A, 0x6A, 0x70));
    glow(p, QPointF(760, 460), 360, QColor(0xC8, 0xD8, 0xFF), 0.45);
    thing(p, "laptop", QPointF(560, 300), 400, pal::SKY);
    // Chat bubbles floating from the screen.
    for (int i = 0; i < 3; ++i) {
        const QRectF b(260 + i * 30, 160 + i * 110, 240 - i * 30, 70);
        rounded(p, b, 30, i == 1 ? pal::PINK : WHITE, 3);
        p.setPen(QPen(alpha(pal::INK_SOFT, 0.6), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(b.topLeft() + QPointF(30, 35), b.topRight() + QPointF(-40, 35));
    }
    thing(p, "coffee", QPointF(1060, 520), 100, QColor(0xB0, 0x89, 0x68));
    return {{{760, 440}, 320}};
}

}  // namespace

void draw_scene(QPainter& p, int w, int h, const CharacterArt& c) {
    const Light l = light_for(c.id == "anon" ? Phase::Night : Phase::Pm);
    p.save();
    p.scale(w / 1600.0, h / 900.0);
    std::vector<Lamp> lamps;
    if (c.id == "bai")
        lamps = studio_of_bai(p, l);
    else if (c.id == "boss")
        lamps = desk_of_boss(p, l);
    else if (c.id == "rin")
        lamps = agency_of_rin(p, l);
    else if (c.id == "yu")
        lamps = counter_of_yu(p, l);
    else if (c.id == "man")
        lamps = attic_of_man(p, l);
    else if (c.id == "lin")
        lamps = library_of_lin(p, l);
    else if (c.id == "zhi")
        lamps = lockers_of_zhi(p, l);
    else if (c.id == "su")
        lamps = glasshouse_of_su(p, l);
    else if (c.id == "lu")
        lamps = set_of_lu(p, l);
    else
        lamps = desk_of_anon(p, l);
    finish_scene(p, 1600, 900, l, lamps, true);
    p.restore();
}

}  // namespace art
