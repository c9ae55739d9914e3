// The player's room, the cover paper and the title backdrop.
// The room's furniture stands where the room screen puts its hotspots:
// computer near (0.22, 0.74), bed near (0.72, 0.82), door near (0.86, 0.63).
#include <QLinearGradient>

#include <cmath>

#include "scenery.h"

namespace art {

namespace {

// Paints three full pictures: the player's room, a plain soft backdrop and the title view of
// towers across a river. Room and title are laid out on a 1600x900 grid scaled to the requested
// size, while the backdrop works directly in output pixels. Everything goes on from back to front,
// so the order of calls decides what hides what. The room takes its light from the phase; backdrop
// and title scatter their details from seeds fixed in the code, so adding a draw in the middle
// changes what comes after it.
void desk(QPainter& p, const Light& l) {
    rounded(p, QRectF(150, 560, 420, 26), 10, QColor(0xE2, 0xC0, 0x9C));
    rounded(p, QRectF(170, 586, 20, 190), 6, QColor(0xC9, 0xA4, 0x80));
    rounded(p, QRectF(530, 586, 20, 190), 6, QColor(0xC9, 0xA4, 0x80));
    rounded(p, QRectF(420, 586, 120, 110), 10, QColor(0xEB, 0xCF, 0xAE));
    // The computer: a soft cream monitor with a glowing screen.
    rounded(p, QRectF(236, 372, 250, 170), 18, QColor(0xF5, 0xEC, 0xE0));
    // The gradient runs over nearly the same heights as the screen below it, 388 to 522. Only the
    // screen's colours depend on the night flag; the furniture keeps its own by day and night.
    QLinearGradient g(0, 390, 0, 520);
    g.setColorAt(0, l.night ? QColor(0xBF, 0xD8, 0xF2) : QColor(0xD6, 0xE8, 0xF6));
    g.setColorAt(1, l.night ? QColor(0x8C, 0xA8, 0xD8) : pal::SKY);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(252, 388, 218, 134), 10, 10);
    rounded(p, QRectF(268, 404, 90, 60), 6, alpha(pal::PEACH, 0.9), 0);
    rounded(p, QRectF(368, 404, 86, 26), 6, alpha(pal::ROSE, 0.7), 0);
    rounded(p, QRectF(368, 438, 60, 14), 4, alpha(QColor(255, 255, 255), 0.8), 0);
    rounded(p, QRectF(340, 542, 44, 22), 4, QColor(0xE8, 0xDC, 0xCE));
    rounded(p, QRectF(300, 548, 124, 12), 5, QColor(0xEE, 0xE2, 0xD4));
    // Tablet, mug and a desk lamp.
    rounded(p, QRectF(440, 536, 96, 20), 6, pal::INK_SOFT);
    rounded(p, QRectF(184, 520, 34, 40), 8, pal::ROSE_SOFT);
    p.setPen(ink_pen(3, 0.5));
    p.setBrush(Qt::NoBrush);
    // The half turn from -90 to 90 degrees is the right-hand side of the circle, so the handle
    // bulges away from the mug.
    p.drawArc(QRectF(210, 528, 20, 20), -90 * 16, 180 * 16);
    p.drawLine(QPointF(520, 560), QPointF(540, 440));
    p.drawLine(QPointF(540, 440), QPointF(500, 400));
    QPainterPath shade;
    shade.moveTo(470, 390);
    shade.lineTo(520, 380);
    shade.lineTo(512, 420);
    shade.closeSubpath();
    p.setBrush(pal::GOLD);
    p.drawPath(shade);
    // Chair.
    rounded(p, QRectF(300, 600, 130, 120), 30, lighter(pal::ROSE, 0.55));
    // The chair stands over the computer's hotspot: 0.22 x 1600 and 0.74 x 900 give (352, 666),
    // inside the seat back above. Moving the desk group means moving that hotspot too.
    rounded(p, QRectF(355, 720, 20, 70), 6, pal::INK_SOFT);
}

// Layers run from the posts and mattress through the quilt to pillow, base board and plush. The
// hotspot works out at (1152, 738), which lies on the quilt.
void bed(QPainter& p) {
    rounded(p, QRectF(880, 520, 40, 300), 14, QColor(0xD9, 0xB8, 0x96));
    rounded(p, QRectF(1240, 600, 34, 220), 12, QColor(0xD9, 0xB8, 0x96));
    rounded(p, QRectF(900, 640, 360, 150), 30, QColor(0xFF, 0xFA, 0xF3));
    // Quilt with a soft check.
    QPainterPath q;
    q.moveTo(1040, 630);
    q.cubicTo(1120, 612, 1220, 626, 1260, 650);
    q.lineTo(1260, 790);
    q.lineTo(1000, 790);
    q.cubicTo(990, 720, 1000, 660, 1040, 630);
    p.setPen(ink_pen(3, 0.5));
    p.setBrush(lighter(pal::PINK, 0.3));
    p.drawPath(q);
    p.save();
    p.setClipPath(q);
    p.setPen(QPen(alpha(QColor(255, 255, 255), 0.6), 8));
    // Four slanting lines, from x 1040 to 1220, each drifting 30 to the left. They start above the
    // quilt and end below it, so the clip gives them clean ends along its curved edge.
    for (int x = 1040; x < 1280; x += 60) p.drawLine(x, 600, x - 30, 800);
    p.restore();
    rounded(p, QRectF(920, 600, 140, 70), 30, QColor(0xFF, 0xFD, 0xF8));
    rounded(p, QRectF(900, 790, 360, 34), 10, QColor(0xD9, 0xB8, 0x96));
    // A plush on the pillow.
    p.setPen(ink_pen(2.6, 0.5));
    p.setBrush(pal::CREAM);
    p.drawEllipse(QPointF(1090, 612), 30, 26);
    p.drawEllipse(QPointF(1072, 588), 10, 12);
    p.drawEllipse(QPointF(1108, 588), 10, 12);
    p.setBrush(pal::INK);
    p.drawEllipse(QPointF(1080, 610), 3, 3);
    p.drawEllipse(QPointF(1100, 610), 3, 3);
}

void door(QPainter& p, const Light& l) {
    rounded(p, QRectF(1300, 230, 190, 470), 10, QColor(0xC9, 0xA4, 0x80));
    // The leaf is inset 16 at the sides and top but ends at y 700 with the frame, so no strip of
    // frame crosses the threshold. The mat starts at that same height. The hotspot, (1376, 567) on
    // this grid, falls on the leaf.
    rounded(p, QRectF(1316, 246, 158, 454), 8, QColor(0xE6, 0xCB, 0xAA));
    rounded(p, QRectF(1336, 270, 118, 150), 8, lighter(QColor(0xE6, 0xCB, 0xAA), 0.25), 2);
    rounded(p, QRectF(1336, 450, 118, 210), 8, lighter(QColor(0xE6, 0xCB, 0xAA), 0.25), 2);
    p.setPen(ink_pen(2.5, 0.6));
    p.setBrush(pal::GOLD);
    p.drawEllipse(QPointF(1448, 480), 10, 10);
    // A wreath and a mat.
    p.setPen(QPen(pal::SAGE, 12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(1395, 330), 34, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::ROSE);
    p.drawEllipse(QPointF(1395, 298), 8, 8);
    rounded(p, QRectF(1310, 700, 170, 24), 12, l.night ? pal::LILAC : pal::MINT);
}

}  // namespace

// Width and height scale separately, so a size that is not 16:9 stretches the room but keeps the
// hotspot fractions true. Lamp positions are gathered while drawing and handed to finish_scene
// once all the furniture is down.
void draw_room(QPainter& p, int w, int h, Phase ph) {
    const Light l = light_for(ph);
    p.save();
    p.scale(w / 1600.0, h / 900.0);
    wall_stripes(p, QRectF(0, 0, 1600, 640), QColor(0xFB, 0xEE, 0xE4), QColor(0xF6, 0xE2, 0xD8),
                 56);
    rounded(p, QRectF(-10, 600, 1620, 40), 0, QColor(0xF0, 0xDC, 0xC8), 0);
    floor_planks(p, QRectF(0, 640, 1600, 260), QColor(0xE6, 0xC8, 0xA8));
    // Rug under the bed and desk.
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(pal::MINT, 0.8));
    p.drawEllipse(QPointF(760, 810), 420, 70);
    p.setBrush(alpha(lighter(pal::MINT, 0.4), 0.9));
    p.drawEllipse(QPointF(760, 810), 330, 48);

    window(p, QRectF(600, 120, 300, 300), l, QColor(0xFF, 0xFA, 0xF4), true, pal::PEACH);
    light_shafts(p, 1600, 900, l, 620);
    shelf_books(p, QRectF(980, 200, 260, 90), 5);
    shelf_books(p, QRectF(980, 330, 220, 90), 9);
    // Pinned sketches above the desk.
    const QColor pins[] = {pal::ROSE, pal::SKY, pal::GOLD};
    for (int i = 0; i < 3; ++i) {
        // The sheets hang at x 190, 300 and 410, the middle one 30 lower. The loop count must
        // match the three colours in pins.
        QRectF r(190 + i * 110, 180 + (i % 2) * 30, 90, 110);
        rounded(p, r, 4, i == 1 ? pal::ROSE_SOFT : QColor(0xFF, 0xFD, 0xF8), 2);
        rounded(p, r.adjusted(14, 16, -14, -50), 4, alpha(pins[i], 0.5), 0);
        p.setPen(Qt::NoPen);
        p.setBrush(pins[i]);
        p.drawEllipse(QPointF(r.center().x(), r.top() + 4), 7, 7);
    }
    // Fairy lights along the top.
    p.setPen(ink_pen(2, 0.35));
    p.setBrush(Qt::NoBrush);
    QPainterPath string;
    string.moveTo(0, 60);
    // Eight swags of 200 cross the full width. A quadratic curve reaches only halfway to its
    // control point, so each one dips to y 85, not 110.
    for (int i = 0; i < 8; ++i) string.quadTo(100 + i * 200, 110, 200 + i * 200, 60);
    p.drawPath(string);
    std::vector<Lamp> lamps;
    for (int i = 0; i < 16; ++i) {
        // Two bulbs go to each swag, a quarter of the way in from either end. There the sine is
        // about 0.71, which puts them near y 87, some 8 below the string, so they seem to hang
        // from it.
        QPointF c(50 + i * 100, 60 + 38 * std::sin(M_PI * ((50 + i * 100) % 200) / 200.0));
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? pal::GOLD : lighter(pal::ROSE, 0.4));
        p.drawEllipse(c, 7, 9);
        lamps.push_back({c, 40});
    }
    desk(p, l);
    bed(p);
    door(p, l);
    plant(p, QPointF(640, 700), 120, 4, pal::PEACH);
    plant(p, QPointF(1240, 180), 60, 8, pal::SKY);
    // These two repeat positions from desk: the first is beside the lamp shade, the second on the
    // monitor's screen. Move them together with the furniture.
    lamps.push_back({{495, 430}, 260});
    lamps.push_back({{360, 450}, 200});
    // Going back to the caller's state and scaling again gives finish_scene a painter without the
    // pens and brushes left over from the furniture.
    p.restore();
    p.save();
    p.scale(w / 1600.0, h / 900.0);
    finish_scene(p, 1600, 900, l, lamps, true);
    p.restore();
}

// Sizes here follow w and h directly, with no grid, so the gradient always runs from corner to
// corner.
void draw_soft_bg(QPainter& p, int w, int h) {
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(0xFF, 0xF6, 0xEE));
    g.setColorAt(0.5, QColor(0xFC, 0xEC, 0xEA));
    g.setColorAt(1, QColor(0xF1, 0xF1, 0xE8));
    p.fillRect(QRect(0, 0, w, h), g);
    uint32_t s = 21;
    const QColor cols[] = {pal::PINK, pal::MINT, pal::SKY, pal::GOLD, pal::PEACH};
    for (int i = 0; i < 12; ++i) {
        QPointF c(rand01(s) * w, rand01(s) * h);
        // The radius is taken from the width alone, starting at 0.12 of it, so the blots stay
        // round whatever the shape of the picture. The five colours repeat in turn over the
        // twelve.
        glow(p, c, (0.12 + rand01(s) * 0.18) * w, cols[i % 5], 0.22);
    }
    paper_grain(p, w, h, 0.6, 1);
}

// Builds the view from the sky forwards: sun, clouds, birds, towers, river, trees, petals. The
// afternoon light is used for the clouds only; the other colours are set here.
void draw_title_base(QPainter& p, int w, int h) {
    const Light l = light_for(Phase::Pm);
    p.save();
    p.scale(w / 1600.0, h / 900.0);
    QLinearGradient g(0, 0, 0, 900);
    g.setColorAt(0, QColor(0xF4, 0xC8, 0xD6));
    g.setColorAt(0.5, QColor(0xFD, 0xDD, 0xCC));
    g.setColorAt(1, QColor(0xFF, 0xEE, 0xDC));
    p.fillRect(QRect(0, 0, 1600, 900), g);
    // A low sun behind the towers.
    glow(p, QPointF(1060, 560), 620, QColor(0xFF, 0xE0, 0xA8), 0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF2, 0xD8));
    // The sun's x of 1060 is repeated in the glow before it and in the reflections on the river,
    // so all three must move together.
    p.drawEllipse(QPointF(1060, 560), 110, 110);
    clouds(p, QRectF(0, 60, 1600, 420), l, 7);
    // Birds.
    p.setPen(QPen(alpha(pal::INK_SOFT, 0.6), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (QPointF b : {QPointF(300, 220), QPointF(340, 250), QPointF(1240, 190)}) {
        QPainterPath v;
        v.moveTo(b + QPointF(-14, -4));
        v.quadTo(b + QPointF(-6, -8), b);
        v.quadTo(b + QPointF(6, -8), b + QPointF(14, -4));
        p.drawPath(v);
    }
    // Three rows of towers, hazy far to clear near, in the kit's soft hues.
    uint32_t s = 12;
    const QColor far[] = {QColor(0xEE, 0xCC, 0xDC), QColor(0xF2, 0xD4, 0xD8)};
    const QColor mid[] = {QColor(0xE6, 0xB4, 0xC4), QColor(0xF0, 0xC0, 0xB4),
                          QColor(0xD8, 0xC0, 0xE0)};
    const QColor near[] = {QColor(0xD6, 0x9C, 0xB0), QColor(0xC9, 0x94, 0xAE),
                           QColor(0xDE, 0xA8, 0xA0)};
    // Nearer rows stand lower and are shorter: bases at y 640, 680 and 720, with a random part of
    // the height shrinking from 300 to 230 to 160. Far towers are painted first so that nearer
    // ones overlap them.
    for (int r = 0; r < 3; ++r) {
        double base = 640 + r * 40;
        double x = -40;
        // Colours go by the tower's place in the row; x starts left of the picture.
        for (size_t k = 0; x < 1640; ++k) {
            double bw = 70 + rand01(s) * 100, bh = 140 + rand01(s) * (300 - r * 70);
            // The divisors must match the lengths of the three palettes, two for the far row and
            // three for the others.
            QColor c = r == 0 ? far[k % 2] : r == 1 ? mid[k % 3] : near[k % 3];
            // Each tower runs 200 past its base, and the river painted later covers the foot, so
            // neither a gap nor a rounded bottom corner shows.
            rounded(p, QRectF(x, base - bh, bw, bh + 200), 10, c, 0);
            if (rand01(s) > 0.6)
                rounded(p, QRectF(x + bw * 0.3, base - bh - 24, bw * 0.3, 26), 4, c, 0);
            p.setPen(Qt::NoPen);
            p.setBrush(alpha(QColor(0xFF, 0xF3, 0xD6), r == 0 ? 0.45 : 0.8));
            for (double wy = base - bh + 22; wy < base - 10; wy += 34)
                for (double wx = x + 14; wx < x + bw - 18; wx += 26)
                    if (rand01(s) > 0.5) p.drawRoundedRect(QRectF(wx, wy, 12, 16), 3, 3);
            x += bw + 6 + rand01(s) * 24;
        }
    }
    // The river in front, with the sun's path on it.
    QLinearGradient rg(0, 720, 0, 900);
    rg.setColorAt(0, QColor(0xF8, 0xD2, 0xCC));
    rg.setColorAt(1, QColor(0xE8, 0xC4, 0xD6));
    // Has to follow the towers, whose feet it hides, and come before the glints that lie on it.
    p.fillRect(QRectF(0, 720, 1600, 180), rg);
    p.setPen(QPen(QColor(255, 244, 222, 200), 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {
        // Fourteen glints go from y 736 down to 879, while the fixed part of their half width
        // shrinks from 140 to 62, so the path narrows towards the viewer. The right side gets only
        // 0.6 of it, which keeps the path uneven.
        double y = 736 + i * 11, half = 140 - i * 6 + rand01(s) * 30;
        p.drawLine(QPointF(1060 - half, y), QPointF(1060 + half * 0.6, y));
    }
    p.setPen(QPen(QColor(255, 255, 255, 120), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 20; ++i) {
        double x = rand01(s) * 1600, y = 740 + rand01(s) * 150;
        p.drawLine(QPointF(x, y), QPointF(x + 30 + rand01(s) * 40, y));
    }
    // The bank covers y 712 to 724 and so hides the hard upper edge of the river at 720.
    rounded(p, QRectF(-10, 712, 1620, 12), 0, QColor(0xF6, 0xE2, 0xD6), 0);
    // Blossom trees at both edges, with a few petals in the air.
    tree(p, QPointF(120, 718), 300, lighter(pal::PINK, 0.15), 3);
    tree(p, QPointF(1500, 720), 340, lighter(pal::PINK, 0.05), 5);
    tree(p, QPointF(1360, 718), 180, lighter(pal::SAGE, 0.45), 8);
    for (int i = 0; i < 26; ++i) {
        QPointF c(rand01(s) * 1600, 100 + rand01(s) * 700);
        // Each petal is turned about its own centre; without the save and restore, the shifts and
        // turns would add up from one petal to the next.
        p.save();
        p.translate(c);
        p.rotate(rand01(s) * 180);
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(QColor(0xF8, 0xC4, 0xD0), 0.85));
        p.drawEllipse(QPointF(0, 0), 9, 5);
        p.restore();
    }
    p.restore();
    // Grain and vignette take the real w and h, so they must come after the restore; under the
    // grid's scale their size would be scaled a second time.
    paper_grain(p, w, h, 0.35, 2);
    vignette(p, w, h, 0.14);
}

}  // namespace art
