// More small objects, mostly for the products drawn on posters.
#include <cmath>

#include "icons.h"

namespace art {

namespace {

// Paints a second set of small objects, reached through motif_more, which reports whether it knew
// the name so that motif can carry on with its own list. The painters stack fixed shapes from back
// to front and rely on later ones to hide joins. This helper rules text lines for paper, making
// every second one 10 shorter so the block looks like writing.
void lines(QPainter& p, double x0, double x1, double y0, int n, double step, QColor c) {
    p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < n; ++i)
        p.drawLine(QPointF(x0, y0 + i * step), QPointF(x1 - (i % 2) * 10, y0 + i * step));
}

void paper(QPainter& p, QColor c) {
    fill(p, rr({24, 12, 56, 76}, 6), QColor(255, 253, 248));
    fill(p, rr({32, 20, 40, 22}, 4), c, 0);
    // Four lines at y 54, 63, 72 and 81, ending by turns at x 72 and 62.
    lines(p, 32, 72, 54, 4, 9, alpha(pal::INK_SOFT, 0.55));
    fill(p, star_path({70, 80}, 8, 3.5), pal::GOLD, 0);
}

void medal(QPainter& p, QColor c) {
    // The strips mirror each other about x 50 and cross near the bottom; the right one, drawn
    // second, lies on top.
    for (int s : {-1, 1}) {
        QPainterPath t;
        t.moveTo(50 + s * 4, 10);
        t.lineTo(50 + s * 24, 10);
        t.lineTo(50 + s * 10, 50);
        t.lineTo(50 - s * 6, 50);
        t.closeSubpath();
        fill(p, t, s < 0 ? c : lighter(c, 0.3), 2.6);
    }
    // The disc reaches up to y 40 and so hides the strips' ends at y 50.
    fill(p, ell({50, 64}, 24, 24), pal::GOLD);
    fill(p, star_path({50, 64}, 13, 6), lighter(pal::GOLD, 0.5), 0);
}

void house_m(QPainter& p, QColor c) {
    fill(p, rr({20, 44, 60, 44}, 5), pal::CREAM);
    QPainterPath roof;
    roof.moveTo(12, 48);
    roof.lineTo(50, 16);
    roof.lineTo(88, 48);
    roof.closeSubpath();
    // The roof's lower edge at y 48 overlaps the walls, which start at 44, so it must follow them.
    fill(p, roof, c);
    fill(p, rr({42, 62, 16, 26}, 3), darker(c, 0.2), 2.4);
    fill(p, rr({26, 54, 12, 12}, 2), lighter(pal::SKY, 0.3), 2);
    fill(p, rr({62, 54, 12, 12}, 2), lighter(pal::SKY, 0.3), 2);
}

void note(QPainter& p, QColor c) {
    fill(p, ell({50, 50}, 38, 38), pal::INK_SOFT);
    p.setPen(QPen(alpha(QColor(255, 255, 255), 0.25), 2));
    p.setBrush(Qt::NoBrush);
    // Rings at radius 18, 24 and 30, between the label at 12 and the rim at 38.
    for (int r = 18; r < 36; r += 6) p.drawEllipse(QPointF(50, 50), r, r);
    fill(p, ell({50, 50}, 12, 12), c, 2.4);
    fill(p, ell({50, 50}, 3, 3), QColor(255, 255, 255), 0);
}

void fruit(QPainter& p, QColor c) {
    fill(p, ell({50, 58}, 32, 30), mix(c, pal::GOLD, 0.6));
    QPainterPath leaf;
    leaf.moveTo(50, 28);
    leaf.quadTo(62, 12, 76, 18);
    leaf.quadTo(66, 32, 50, 28);
    fill(p, leaf, pal::SAGE, 2.4);
    shine(p, {38, 46}, 6);
}

void car(QPainter& p, QColor c) {
    QPainterPath b;
    b.moveTo(10, 66);
    b.lineTo(10, 52);
    b.lineTo(28, 48);
    b.lineTo(38, 32);
    b.lineTo(66, 32);
    b.lineTo(78, 48);
    b.lineTo(90, 52);
    b.lineTo(90, 66);
    b.closeSubpath();
    fill(p, b, c);
    fill(p, rr({42, 36, 20, 12}, 3), lighter(pal::SKY, 0.4), 2);
    // The wheels come after the body, because their upper halves cover its lower edge at y 66.
    for (double x : {28.0, 72.0}) fill(p, ell({x, 68}, 10, 10), pal::INK_SOFT);
}

void dumbbell(QPainter& p, QColor c) {
    fill(p, rr({30, 44, 40, 12}, 5), pal::INK_SOFT);
    for (double x : {14.0, 70.0}) fill(p, rr({x, 28, 16, 44}, 6), c);
}

void buoy(QPainter& p, QColor c) {
    QPainterPath r = ell({50, 50}, 38, 38).subtracted(ell({50, 50}, 18, 18));
    fill(p, r, QColor(255, 255, 255));
    p.save();
    // Pies run to the centre, so without this clip the colour would fill the hole. Their radius of
    // 40 exceeds the ring's 38, so they still reach its outer edge.
    p.setClipPath(r);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // i takes 0 and 2, giving quarters that start at 45 and 225 degrees: the top and the bottom.
    for (int i = 0; i < 4; i += 2) p.drawPie(QRectF(10, 10, 80, 80), (45 + i * 90) * 16, 90 * 16);
    p.restore();
}

// The tint is left unnamed because the key is gold whatever colour is passed; the parameter keeps
// the call like its neighbours'.
void key(QPainter& p, QColor) {
    fill(p, ell({34, 40}, 20, 20).subtracted(ell({34, 40}, 8, 8)), pal::GOLD);
    fill(p, rr({48, 36, 40, 9}, 4), pal::GOLD);
    fill(p, rr({72, 44, 8, 14}, 2), pal::GOLD);
    fill(p, rr({60, 44, 6, 10}, 2), pal::GOLD);
}

void goggles(QPainter& p, QColor c) {
    p.setPen(QPen(darker(c, 0.3), 6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(8, 30, 84, 50), 20 * 16, 140 * 16);
    for (double x : {32.0, 68.0}) fill(p, ell({x, 56}, 17, 13), lighter(c, 0.3));
    // The lenses end at x 49 and start again at 51, so this bridge from 46 to 54 closes the gap.
    fill(p, rr({46, 52, 8, 6}, 2), darker(c, 0.3), 0);
    shine(p, {26, 52}, 4);
}

void bed(QPainter& p, QColor c) {
    fill(p, rr({12, 30, 10, 52}, 4), QColor(0xD9, 0xB8, 0x96));
    fill(p, rr({16, 52, 72, 22}, 6), pal::CREAM);
    fill(p, rr({40, 46, 48, 28}, 10), c);
    // Drawn after the blanket, so the pillow lies over its edge between x 40 and 44.
    fill(p, rr({22, 42, 22, 14}, 7), QColor(255, 255, 255));
    fill(p, rr({16, 72, 72, 8}, 3), QColor(0xD9, 0xB8, 0x96));
}

void printer(QPainter& p, QColor c) {
    fill(p, rr({30, 14, 40, 26}, 3), QColor(255, 255, 255));
    fill(p, rr({12, 36, 76, 34}, 8), c);
    // The upper sheet went down before the body and looks fed into it; this one goes on top and
    // looks as if it comes out.
    fill(p, rr({28, 60, 44, 28}, 3), QColor(255, 255, 255));
    fill(p, ell({76, 46}, 4, 4), pal::SAGE, 0);
}

void onigiri(QPainter& p, QColor) {
    QPainterPath t;
    t.moveTo(50, 14);
    t.cubicTo(66, 14, 92, 70, 82, 82);
    // The lowest point of this curve is at y 88, half way along, which is where the dark wrap ends
    // too.
    t.cubicTo(70, 90, 30, 90, 18, 82);
    t.cubicTo(8, 70, 34, 14, 50, 14);
    fill(p, t, QColor(255, 255, 255));
    fill(p, rr({34, 58, 32, 30}, 4), QColor(0x4A, 0x5A, 0x4E));
}

}  // namespace

// Returns false without touching the painter when the name is unknown, which lets motif try its
// own kinds on an unchanged painter. A new kind needs its branch before the final else.
bool motif_more(QPainter& p, const std::string& k, QColor c) {
    if (k == "paper")
        paper(p, c);
    else if (k == "medal")
        medal(p, c);
    else if (k == "house")
        house_m(p, c);
    else if (k == "note")
        note(p, c);
    else if (k == "fruit")
        fruit(p, c);
    else if (k == "car")
        car(p, c);
    else if (k == "dumbbell")
        dumbbell(p, c);
    else if (k == "buoy")
        buoy(p, c);
    else if (k == "key")
        key(p, c);
    else if (k == "goggles")
        goggles(p, c);
    else if (k == "bed")
        bed(p, c);
    else if (k == "printer")
        printer(p, c);
    else if (k == "onigiri")
        onigiri(p, c);
    else
        return false;
    return true;
}

}  // namespace art
