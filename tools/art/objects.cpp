// One drawing per object the tables name: gifts, shop items and the products on posters.
// Each is what its id says, in a 100x100 box, with the shared outline and pastel fills.
#include <QPainterPathStroker>

#include <cmath>
#include <map>

#include "icons.h"
#include "scenery.h"

namespace art {

namespace {

using Draw = void (*)(QPainter&, QColor);

// These constants are shared by many drawings, so a change of shade spreads. STEEL, for one,
// colours the can rims, the pencil's ferrule, the camera's lens ring and the door of the washing
// machine.
const QColor WHITE(255, 255, 255);
const QColor WOOD(0xD9, 0xB8, 0x96);
// Used by the clay cup and by the vase on the potter's wheel. Both derive their shading from it
// with darker or lighter, so the details shift along with the base colour.
const QColor CLAY(0xC8, 0x8A, 0x66);
const QColor STEEL(0xC9, 0xCC, 0xD6);
const QColor DARK(0x6E, 0x63, 0x5E);

// Builds a closed polygon from its corners in the order given. Callers do not repeat the first
// corner: three points give a triangle. An empty list gives an empty path.
QPainterPath poly(std::initializer_list<QPointF> pts) {
    QPainterPath p;
    bool first = true;
    for (QPointF q : pts) {
        // The first corner must be a moveTo. A fresh QPainterPath starts at (0, 0), so opening
        // with lineTo would add an unwanted corner at the origin.
        if (first)
            p.moveTo(q);
        else
            p.lineTo(q);
        first = false;
    }
    // Adds the edge from the last corner back to the first and makes it a proper join, which
    // matters where the path is outlined as well as filled.
    p.closeSubpath();
    return p;
}

// Draws one straight line and leaves its pen set on the painter. Code that draws with p directly
// after a call must therefore set its own pen first. The brush is not touched.
void ln(QPainter& p, QPointF a, QPointF b, QColor c, double wd = 4) {
    // Round caps reach half the width past both endpoints, so a line of width 5 ending at y 94 is
    // painted down to about 96.5. Allow for that when placing ends near an edge.
    p.setPen(QPen(c, wd, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

// Draws a thick curve as a filled shape: the stroker turns the open path into the outline of a
// band wd wide, and that outline goes through fill like the other shapes. A plain pen stroke would
// be one flat colour with no edge of its own.
void stroke(QPainter& p, const QPainterPath& path, QColor c, double wd) {
    QPainterPathStroker st;
    st.setWidth(wd);
    st.setCapStyle(Qt::RoundCap);
    st.setJoinStyle(Qt::RoundJoin);
    fill(p, st.createStroke(path), c, 2.6);
}

// Suggests a paragraph with n ruled lines, the first at y0 and the last at y0 + (n - 1) * step.
// Odd rows stop 8 units short for a ragged right margin: with x1 at 82, three rows end at 82, 74
// and 82. With n at 0 nothing is drawn.
void text_lines(QPainter& p, double x0, double x1, double y0, int n, double step) {
    for (int i = 0; i < n; ++i)
        ln(p, {x0, y0 + i * step}, {x1 - (i % 2) * 8, y0 + i * step}, alpha(pal::INK_SOFT, 0.5), 3);
}

// Draws two wisps 12 units apart that start at y and rise 18 units, so callers need that much
// headroom. The bento passes 24 and its steam tops out at 6. The pen and the empty brush stay set
// afterwards.
void steam(QPainter& p, double x, double y) {
    p.setPen(QPen(alpha(pal::INK_SOFT, 0.55), 3, Qt::SolidLine, Qt::RoundCap));
    // drawPath fills even an open curve with the current brush, so a brush left by an earlier
    // shape would turn the wisps into solid blobs.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        QPainterPath s;
        s.moveTo(x + i * 12, y);
        // The two control points lie 6 units to the left and 6 to the right of the wisp's axis,
        // which bends it into an S while its ends stay on one vertical.
        s.cubicTo(x + i * 12 - 6, y - 6, x + i * 12 + 6, y - 10, x + i * 12, y - 18);
        p.drawPath(s);
    }
}

// ---- drinks and food ----

void milk_tea(QPainter& p, QColor c) {
    // Of the caller's colour only the lid makes use; the tea, pearls and straw are fixed so the
    // drink stays recognisable in any palette.
    fill(p, poly({{26, 30}, {74, 30}, {68, 90}, {32, 90}}), lighter(QColor(0xD8, 0xB0, 0x8A), 0.3));
    // Six pearls run from x 36 to 63.5, alternating between y 82 and 78. The .0 on the literals
    // here and in similar loops is needed: a non-constant int inside braces would be a narrowing
    // conversion to double, which is an error.
    for (int i = 0; i < 6; ++i)
        fill(p, ell({36.0 + i * 5.5, 82.0 - (i % 2) * 4}, 3.4, 3.4), DARK, 0);
    // The lid is painted after the cup to hide its top edge. It is 52 wide over a 48 wide opening,
    // so it overhangs by 2 on both sides.
    fill(p, ell({50, 30}, 26, 7), c);
    // The straw comes last because it starts on the lid, at y 30, and has to lie over it.
    ln(p, {56, 30}, {66, 4}, pal::ROSE, 6);
}

// The colour parameter is unnamed because this drawing has fixed colours, yet it must stay: the id
// table in draw_object stores plain function pointers, so each entry needs the same signature.
void clay_cup(QPainter& p, QColor) {
    // A thrown yunomi: uneven rim, glaze running halfway down the clay.
    QPainterPath cup;
    cup.moveTo(24, 30);
    cup.cubicTo(22, 60, 26, 84, 34, 88);
    cup.lineTo(66, 88);
    cup.cubicTo(74, 84, 78, 60, 76, 30);
    cup.cubicTo(60, 26, 40, 34, 24, 30);
    fill(p, cup, CLAY);
    // The glaze shape is cut wider than the cup, from x 20 to 80, and the clip trims it to the
    // curved walls. The save keeps that clip from leaking into later drawing.
    p.save();
    p.setClipPath(cup);
    QPainterPath glaze;
    glaze.moveTo(20, 20);
    glaze.lineTo(80, 20);
    glaze.lineTo(80, 52);
    // Makes the dripping lower edge from right to left, one curve per step, ending at x 20. The
    // remainder of x by 3 varies the depth of the control point: 76 gives 62, 68 gives 58, 60
    // gives 66. The first curve starts at 80, so it is 12 wide and the others 8.
    for (double x = 76; x > 20; x -= 8) glaze.quadTo(x - 4, 66 - int(x) % 3 * 4, x - 8, 52);
    glaze.closeSubpath();
    // Without this the current pen would draw a line along the drips and the top of the glaze.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9E, 0xC4, 0xB8));
    p.drawPath(glaze);
    p.setBrush(alpha(darker(CLAY, 0.25), 0.6));
    // Five specks on the bare clay, at y 74 and 79 in turn, below the deepest drip.
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(34 + i * 8, 74 + (i % 2) * 5), 1.6, 1.6);
    // Ends the clip and brings back the earlier pen and brush. Otherwise the outline and rim below
    // would be cut off at the cup's edge.
    p.restore();
    // The glaze was painted right up to the walls, so the same cup path is outlined again on top.
    // The empty brush keeps this pass from covering the glaze.
    p.setPen(icon_pen(3.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cup);
    // The mouth goes on last to cover the uneven top edge; its darker glaze tone reads as the
    // inside of the cup.
    fill(p, ell({50, 30}, 26, 5), darker(QColor(0x9E, 0xC4, 0xB8), 0.2), 2.4);
}

void cookies(QPainter& p, QColor) {
    fill(p, ell({50, 74}, 42, 14), WHITE);
    const QColor dough(0xE8, 0xB8, 0x7A);
    // Order gives the pile its depth: two cookies side by side, then a third, higher one painted
    // over both.
    for (QPointF at : {QPointF(34, 62), QPointF(66, 62), QPointF(50, 46)}) {
        fill(p, ell(at, 17, 15), dough);
        // The two bits of k place the chips in a two by two grid: k % 2 picks left or right, k / 2
        // picks the upper or lower row. For k = 2 the offset is (-6, 5).
        for (int k = 0; k < 4; ++k)
            fill(p, ell(at + QPointF((k % 2 ? 6 : -6), (k / 2 ? 5 : -4)), 2.6, 2.2), DARK, 0);
    }
}

void coffee_beans(QPainter& p, QColor c) {
    // Bag and folded top both derive from c, one lighter and one darker, so the fold stands out
    // whatever colour is passed.
    fill(p, poly({{24, 20}, {76, 20}, {80, 90}, {20, 90}}), lighter(c, 0.2));
    fill(p, rr({20, 14, 60, 12}, 3), darker(c, 0.15));
    fill(p, rr({34, 44, 32, 30}, 5), WHITE, 2.4);
    for (QPointF b : {QPointF(44, 56), QPointF(56, 62)}) {
        fill(p, ell(b, 6, 8), QColor(0x8A, 0x5A, 0x44), 2);
        // The crease runs from 6 above to 6 below the bean's centre and so stays inside its
        // half-height of 8.
        ln(p, b + QPointF(0, -6), b + QPointF(0, 6), lighter(QColor(0x8A, 0x5A, 0x44), 0.4), 1.6);
    }
}

void canned_coffee(QPainter& p, QColor) {
    const QColor brown(0xA8, 0x76, 0x58);
    fill(p, rr({32, 18, 36, 70}, 6), brown);
    // The steel bands are painted over the ends of the full-height body, from 18 to 26 and from 80
    // to 88. Their x and width must match the body's.
    fill(p, rr({32, 18, 36, 8}, 3), STEEL);
    fill(p, rr({32, 80, 36, 8}, 3), STEEL);
    fill(p, ell({50, 52}, 12, 14), pal::CREAM, 2.4);
    // The bean reuses the can's own brown, so the cream label seems to have a bean-shaped window
    // in it.
    fill(p, ell({50, 52}, 5, 7), brown, 0);
    ln(p, {50, 46}, {50, 58}, pal::CREAM, 1.6);
}

void energy(QPainter& p, QColor) {
    fill(p, rr({34, 12, 32, 78}, 8), pal::MINT);
    fill(p, rr({34, 12, 32, 8}, 3), STEEL);
    // The six corners go once round the bolt; the short steps at y 54 and y 46 are the notches
    // that make it a zigzag.
    fill(p, poly({{54, 30}, {40, 54}, {50, 54}, {44, 74}, {62, 46}, {52, 46}}), pal::GOLD, 2.4);
    shine(p, {40, 28}, 3);
}

void bento(QPainter& p, QColor) {
    fill(p, rr({12, 30, 76, 56}, 8), pal::DANGER);
    fill(p, rr({18, 36, 64, 44}, 4), pal::CREAM);
    // One full-height divider and one across the right half only make three compartments: rice on
    // the left, one piece at upper right and two at lower right.
    ln(p, {50, 36}, {50, 80}, pal::INK_SOFT, 2.4);
    ln(p, {50, 58}, {82, 58}, pal::INK_SOFT, 2.4);
    // Five grains fill rows of three: i % 3 is the column and i / 3 the row, so the last two land
    // at x 26 and 34 on the second row, y 60.
    for (int i = 0; i < 5; ++i)
        fill(p, ell({26.0 + (i % 3) * 8, 48.0 + (i / 3) * 12}, 4, 4), WHITE, 1.6);
    fill(p, ell({66, 47}, 9, 6), pal::GOLD, 2);
    fill(p, ell({62, 69}, 6, 5), pal::SAGE, 2);
    fill(p, ell({73, 69}, 4, 4), pal::DANGER, 1.6);
    steam(p, 40, 24);
}

void lunchbox(QPainter& p, QColor c) {
    // A stacked tin carrier with a handle.
    p.setPen(QPen(darker(STEEL, 0.4), 5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(30, 6, 40, 30), 0, 180 * 16);
    // Three tins of height 22 stand at y 22, 44 and 66 without gaps, ending at 88. Only the middle
    // one takes the caller's colour.
    for (int i = 0; i < 3; ++i) fill(p, rr({24, 22.0 + i * 22, 52, 22}, 6), i == 1 ? c : STEEL);
    // The side rails span 22 to 88, the exact height of the three tins, so they need to change
    // along with the loop above.
    ln(p, {22, 22}, {22, 88}, darker(STEEL, 0.4), 3);
    ln(p, {78, 22}, {78, 88}, darker(STEEL, 0.4), 3);
}

void bread(QPainter& p, QColor) {
    const QColor crust(0xD8, 0x9A, 0x5C);
    QPainterPath b;
    b.moveTo(12, 70);
    b.cubicTo(10, 30, 90, 30, 88, 70);
    b.lineTo(88, 80);
    b.lineTo(12, 80);
    b.closeSubpath();
    fill(p, b, crust);
    // Three parallel slashes, 16 units apart, each leaning 8 to the right over a drop of 14.
    for (int i = 0; i < 3; ++i)
        ln(p, {32.0 + i * 16, 48}, {40.0 + i * 16, 62}, lighter(crust, 0.5), 4);
}

void pancake(QPainter& p, QColor) {
    fill(p, ell({50, 80}, 42, 10), WHITE);
    const QColor cake(0xE8, 0xB8, 0x7A);
    // The stack is painted from the bottom up, at y 62, 50 and 38. A cake is 14 tall but the step
    // is 12, so each upper cake overlaps the one below by 2 and no plate shows between them.
    for (int i = 0; i < 3; ++i) fill(p, rr({16, 62.0 - i * 12, 68, 14}, 7), cake);
    QPainterPath syrup;
    syrup.moveTo(20, 42);
    syrup.cubicTo(40, 34, 60, 34, 80, 42);
    syrup.lineTo(78, 56);
    // From here back to the start the curves form the uneven lower edge of the syrup, with longer
    // runs at the two sides than in the middle.
    syrup.quadTo(74, 48, 70, 54);
    syrup.quadTo(50, 44, 30, 50);
    syrup.quadTo(24, 56, 20, 42);
    fill(p, syrup, QColor(0xC0, 0x78, 0x3C), 2.4);
    fill(p, rr({44, 28, 14, 10}, 2), QColor(0xFF, 0xEB, 0xA0), 2.2);
}

void noodle(QPainter& p, QColor c) {
    QPainterPath bowl;
    bowl.moveTo(10, 48);
    bowl.lineTo(90, 48);
    bowl.cubicTo(88, 76, 70, 88, 50, 88);
    bowl.cubicTo(30, 88, 12, 76, 10, 48);
    // The soup is a full ellipse centred on the rim at y 48. The bowl is painted later over its
    // front half, which leaves the back half visible behind the rim.
    fill(p, ell({50, 48}, 40, 9), QColor(0xF2, 0xD8, 0x9A));
    p.setPen(QPen(QColor(0xE8, 0xC0, 0x70), 2.5));
    // These are the top halves of four ellipses, 18 wide and 10 apart, so neighbours overlap like
    // strands. Their ends, at y 47, stop just above the bowl's rim.
    for (int i = 0; i < 4; ++i) p.drawArc(QRectF(22 + i * 10, 42, 18, 10), 0, 180 * 16);
    fill(p, bowl, c);
    p.setPen(QPen(WHITE, 3));
    p.drawLine(QPointF(20, 64), QPointF(80, 64));
    // The chopsticks follow the bowl so they lie over the noodles and the rim is not drawn across
    // them.
    ln(p, {58, 40}, {86, 8}, WOOD, 5);
    ln(p, {66, 42}, {92, 14}, WOOD, 5);
}

void hotpot(QPainter& p, QColor) {
    fill(p, rr({20, 78, 60, 12}, 4), DARK);
    fill(p, rr({10, 44, 80, 36}, 14), QColor(0xB8, 0xA0, 0x90));
    // This ellipse appears again as the clip below. The two must be the same, or the second broth
    // will spill over the pot or leave a gap.
    fill(p, ell({50, 46}, 40, 10), pal::DANGER);
    QPainterPath half;
    half.moveTo(50, 36);
    // The left edge of the second broth is an S from top to bottom. The other edges run out to x
    // 90 as straight lines and rely on the clip to become round.
    half.cubicTo(40, 42, 60, 50, 50, 56);
    half.lineTo(90, 56);
    half.lineTo(90, 36);
    half.closeSubpath();
    p.save();
    p.setClipPath(ell({50, 46}, 40, 10));
    fill(p, half, QColor(0xF4, 0xE0, 0xB8), 2.2);
    p.restore();
    // The handles are 12 wide and placed so that their inner ends land on x 10 and 90, the sides
    // of the pot.
    for (double x : {4.0, 96.0}) fill(p, rr({x - 6, 50, 12, 8}, 3), DARK);
    steam(p, 36, 30);
}

void skewer(QPainter& p, QColor) {
    for (int s = 0; s < 2; ++s) {
        // Both sticks are modelled upright around (0, 0). Saving inside the loop matters:
        // transforms add up, so without the restore the second stick would be shifted twice and
        // turned by 14 degrees instead of 28.
        p.save();
        p.translate(50, 50);
        p.rotate(s ? 28 : -14);
        ln(p, {0, -44}, {0, 44}, WOOD, 4);
        const QColor bits[] = {QColor(0xB8, 0x6A, 0x4C), pal::SAGE, QColor(0xB8, 0x6A, 0x4C),
                               pal::DANGER};
        // Pieces 13 tall start at -34, -19, -4 and 11, leaving gaps of 2. The last ends at 24, so
        // the stick shows a bare grip down to 44.
        for (int i = 0; i < 4; ++i) fill(p, rr({-9, -34.0 + i * 15, 18, 13}, 4), bits[i], 2.4);
        p.restore();
    }
}

void streetfood(QPainter& p, QColor) {
    // A paper boat of takoyaki with a pick.
    fill(p, poly({{10, 56}, {90, 56}, {78, 84}, {22, 84}}), pal::CREAM);
    // The balls come after the boat so they overlap its upper edge at y 56. They are 20 wide but
    // only 17 apart, which packs them closely.
    for (int i = 0; i < 4; ++i) {
        QPointF at(24 + i * 17, 52);
        fill(p, ell(at, 10, 10), QColor(0xD8, 0x9A, 0x5C), 2.4);
        ln(p, at + QPointF(-6, -2), at + QPointF(6, -4), QColor(0x7A, 0x4A, 0x30), 2.4);
    }
    ln(p, {60, 46}, {80, 12}, WOOD, 3);
    p.setPen(QPen(pal::SAGE, 2));
    // A point has no size of its own: the dot is as large as the pen, here 2 units. The eight
    // flecks alternate between y 44 and 47.
    for (int i = 0; i < 8; ++i) p.drawPoint(QPointF(20 + i * 8, 44 + (i % 2) * 3));
}

void dessert(QPainter& p, QColor c) {
    // A parfait glass.
    fill(p, poly({{22, 24}, {78, 24}, {58, 66}, {42, 66}}), alpha(WHITE, 0.9));
    // The layers are plain full-width rectangles, and the clip cuts them to the glass. The same
    // trapezoid is written three times, for glass, clip and outline, so edit all three together.
    p.save();
    p.setClipPath(poly({{22, 24}, {78, 24}, {58, 66}, {42, 66}}));
    p.fillRect(QRectF(0, 48, 100, 20), c);
    p.fillRect(QRectF(0, 36, 100, 12), pal::CREAM);
    p.restore();
    // The layers were painted over the glass edge, so it is drawn once more on top, with no brush
    // to keep the layers visible.
    p.setPen(icon_pen(3.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(poly({{22, 24}, {78, 24}, {58, 66}, {42, 66}}));
    fill(p, rr({46, 66, 8, 16}, 2), WHITE, 2.4);
    fill(p, ell({50, 86}, 18, 5), WHITE, 2.4);
    // The cream and cherry follow the outline so that they hide the rim, as if heaped above it.
    fill(p, ell({40, 20}, 12, 9), WHITE, 2.4);
    fill(p, ell({60, 20}, 12, 9), WHITE, 2.4);
    fill(p, ell({50, 10}, 6, 6), pal::DANGER, 2.4);
}

void cake_slice(QPainter& p, QColor c) {
    // The three faces share the corners (12, 50) and (88, 34). Moving that edge in one of them
    // opens a gap unless the other two follow.
    fill(p, poly({{12, 50}, {88, 34}, {88, 78}, {12, 88}}), pal::CREAM);
    fill(p, poly({{12, 50}, {88, 34}, {88, 46}, {12, 62}}), c, 2.4);
    fill(p, poly({{12, 50}, {50, 20}, {88, 34}}), lighter(c, 0.4));
    fill(p, ell({56, 24}, 7, 7), pal::DANGER, 2.4);
}

void birthday(QPainter& p, QColor c) {
    fill(p, rr({14, 52, 72, 34}, 8), lighter(c, 0.3));
    fill(p, ell({50, 52}, 36, 8), pal::CREAM);
    // Candles stand at x 32, 50 and 68. A candle starts at y 28 and its flame ends at 26, with the
    // tip at 14.
    for (int i = 0; i < 3; ++i) {
        const double x = 32 + i * 18;
        fill(p, rr({x - 3, 28, 6, 20}, 2), i == 1 ? pal::SKY : pal::PINK, 2.2);
        QPainterPath f;
        f.moveTo(x, 14);
        // Two mirrored curves run from the tip to the base and back, giving a teardrop that is
        // pointed above and round below.
        f.cubicTo(x + 6, 22, x + 4, 26, x, 26);
        f.cubicTo(x - 4, 26, x - 6, 22, x, 14);
        fill(p, f, pal::GOLD, 2);
    }
    p.setPen(QPen(pal::ROSE, 3));
    // A start of 180 degrees with a span of 180 draws the lower half of an ellipse, in Qt's
    // sixteenths of a degree. Six of them at 12 units fill the cake's width of 72 exactly.
    for (int i = 0; i < 6; ++i) p.drawArc(QRectF(14 + i * 12, 62, 12, 10), 180 * 16, 180 * 16);
}

void wedding(QPainter& p, QColor) {
    // The welcome sign on its easel, two rings on it.
    ln(p, {30, 60}, {18, 94}, WOOD, 5);
    ln(p, {70, 60}, {82, 94}, WOOD, 5);
    ln(p, {50, 60}, {50, 94}, WOOD, 5);
    fill(p, rr({16, 10, 68, 56}, 6), WHITE);
    p.setPen(QPen(pal::GOLD, 4));
    // The rings must be hollow. With a brush set, the second ring would cover part of the first
    // instead of linking with it.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(43, 34), 11, 11);
    p.drawEllipse(QPointF(57, 34), 11, 11);
    fill(p, heart_path({50, 56}, 10), pal::ROSE, 0);
    fill(p, ell({18, 14}, 8, 8), pal::PINK, 2.2);
    fill(p, ell({82, 62}, 8, 8), pal::PINK, 2.2);
}

void eggs(QPainter& p, QColor) {
    fill(p, rr({8, 56, 84, 30}, 6), QColor(0xCF, 0xB8, 0x98));
    // The eggs are painted over the tray, from y 40 to 64, while the tray begins at 56. Odd ones
    // are white and even ones cream.
    for (int i = 0; i < 4; ++i)
        fill(p, ell({20.0 + i * 20, 52}, 9, 12), i % 2 ? WHITE : QColor(0xF4, 0xDC, 0xC0));
    ln(p, {10, 70}, {90, 70}, darker(QColor(0xCF, 0xB8, 0x98), 0.2), 2.4);
}

void mango(QPainter& p, QColor) {
    QPainterPath m;
    m.moveTo(50, 22);
    m.cubicTo(84, 18, 92, 64, 64, 84);
    m.cubicTo(40, 98, 10, 80, 18, 52);
    m.cubicTo(24, 32, 36, 24, 50, 22);
    fill(p, m, QColor(0xF4, 0xB0, 0x48));
    // The blush is an ellipse that reaches past the right side of the fruit; clipping to the same
    // path trims it to the skin. Its alpha of 160 out of 255 lets the yellow show through.
    p.save();
    p.setClipPath(m);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0x80, 0x48, 160));
    p.drawEllipse(QPointF(70, 36), 24, 20);
    p.restore();
    QPainterPath leaf;
    leaf.moveTo(50, 22);
    leaf.quadTo(56, 4, 76, 8);
    leaf.quadTo(66, 24, 50, 22);
    // The leaf starts at (50, 22), the point where the fruit's outline begins and ends, and covers
    // that join.
    fill(p, leaf, pal::SAGE, 2.4);
    shine(p, {36, 44}, 5);
}

void yuzu_tea(QPainter& p, QColor) {
    // A jar of yuzu tea with slices inside.
    fill(p, rr({36, 10, 28, 12}, 3), pal::SAGE);
    // The jar starts at y 20 and the lid ends at 22, so the later jar overlaps the lid and the two
    // look joined.
    fill(p, rr({24, 20, 52, 70}, 12), alpha(QColor(0xF8, 0xD8, 0x70), 0.95));
    for (QPointF at : {QPointF(40, 46), QPointF(60, 62), QPointF(42, 74)}) {
        fill(p, ell(at, 9, 9), QColor(0xF4, 0xC0, 0x3C), 2);
        // A step of 1.05 radians is about 60 degrees. Each line runs through the centre to both
        // sides, so three lines make six segments. Their reach of 7 inside a radius of 9 leaves a
        // rim of peel.
        for (int k = 0; k < 3; ++k)
            ln(p, at + QPointF(std::cos(k * 1.05) * 7, std::sin(k * 1.05) * 7),
               at - QPointF(std::cos(k * 1.05) * 7, std::sin(k * 1.05) * 7), WHITE, 1.4);
    }
    fill(p, rr({30, 28, 40, 8}, 2), WHITE, 2);
}

void coldbrew(QPainter& p, QColor) {
    // A tall glass of jasmine tea with ice and a sprig.
    QPainterPath g = poly({{28, 16}, {72, 16}, {66, 90}, {34, 90}});
    fill(p, g, alpha(QColor(0xE8, 0xE0, 0x90), 0.9));
    // The points are the centres of the ice cubes: subtracting half the side, 7, from both
    // coordinates gives the corner that the 14 by 14 square needs.
    for (QPointF at : {QPointF(42, 36), QPointF(56, 48), QPointF(44, 62)})
        fill(p, rr({at.x() - 7, at.y() - 7, 14, 14}, 3), alpha(WHITE, 0.8), 2);
    fill(p, ell({62, 14}, 6, 6), WHITE, 2);
    fill(p, ell({70, 10}, 6, 6), WHITE, 2);
    // A leaf is two curves between the same pair of points. The separate control points bend them
    // apart, and the second curve closes the shape by returning to the start.
    QPainterPath lf;
    lf.moveTo(58, 16);
    lf.quadTo(66, 0, 84, 4);
    lf.quadTo(72, 18, 58, 16);
    fill(p, lf, pal::SAGE, 2);
}

void osmanthus(QPainter& p, QColor) {
    // A sprig: a branch with clusters of tiny gold flowers.
    QPainterPath br;
    br.moveTo(14, 90);
    br.cubicTo(40, 60, 50, 40, 84, 14);
    // The branch is an open curve, so it goes through stroke to gain a body and an edge instead of
    // being filled as an area.
    stroke(p, br, QColor(0x9A, 0x76, 0x58), 5);
    for (QPointF lf : {QPointF(30, 60), QPointF(62, 30)}) {
        QPainterPath l;
        // Everything is an offset from the base point lf, so both leaves have the same shape and
        // size and lean up and to the left.
        l.moveTo(lf);
        l.quadTo(lf + QPointF(-18, -4), lf + QPointF(-24, -18));
        l.quadTo(lf + QPointF(-4, -16), lf);
        fill(p, l, pal::SAGE, 2.4);
    }
    // A flower is four petals at offsets of plus and minus 4 from its centre. With a radius of 4,
    // neighbouring petals just touch.
    for (QPointF at : {QPointF(46, 62), QPointF(60, 46), QPointF(74, 30), QPointF(36, 76)})
        for (int k = 0; k < 4; ++k)
            fill(p, ell(at + QPointF((k % 2) * 8 - 4, (k / 2) * 8 - 4), 4, 4),
                 QColor(0xF4, 0xB8, 0x40), 1.8);
}

void coffee_mug(QPainter& p, QColor c) {
    fill(p, ell({50, 84}, 36, 8), WHITE);
    // The handle is a full ring centred on the mug's right side at x 74. The body comes after it
    // and hides the inner half, which leaves a loop.
    p.setPen(QPen(QColor(0x8D, 0x7C, 0x6E, 210), 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(74, 58), 10, 12);
    fill(p, rr({22, 36, 52, 46}, 12), c);
    // The coffee surface lies over the top edge of the body, and the cream heart is centred on
    // nearly the same point.
    fill(p, ell({48, 38}, 26, 6), QColor(0x9A, 0x66, 0x44), 2.4);
    fill(p, heart_path({48, 40}, 12), pal::CREAM, 0);
    steam(p, 40, 26);
}

void coffeecart(QPainter& p, QColor c) {
    fill(p, poly({{14, 30}, {86, 30}, {78, 14}, {22, 14}}), c);
    // The posts run from the awning's lower edge at 30 to y 50, two units behind the top of the
    // cart, which is painted next and hides their ends.
    ln(p, {24, 30}, {24, 50}, DARK, 3);
    ln(p, {76, 30}, {76, 50}, DARK, 3);
    fill(p, rr({16, 48, 68, 32}, 5), WOOD);
    fill(p, rr({40, 56, 20, 16}, 3), WHITE, 2.4);
    fill(p, ell({50, 62}, 5, 4), QColor(0x9A, 0x66, 0x44), 0);
    for (double x : {28.0, 72.0}) fill(p, ell({x, 84}, 8, 8), DARK);
}

void catcafe(QPainter& p, QColor c) {
    // A mug with cat ears and a face.
    fill(p, poly({{28, 36}, {34, 16}, {44, 32}}), c);
    fill(p, poly({{72, 36}, {66, 16}, {56, 32}}), c);
    p.setPen(QPen(darker(c, 0.3), 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(80, 58), 9, 12);
    fill(p, rr({22, 28, 56, 58}, 14), c);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::INK);
    p.drawEllipse(QPointF(40, 54), 3.5, 3.5);
    p.drawEllipse(QPointF(60, 54), 3.5, 3.5);
    fill(p, poly({{47, 60}, {53, 60}, {50, 64}}), pal::ROSE, 0);
    // The sign s mirrors the whiskers about x 50: the left pair runs from 36 to 24 and the right
    // pair from 64 to 76.
    for (int s : {-1, 1}) {
        ln(p, {50 + s * 14.0, 64}, {50 + s * 26.0, 62}, pal::INK_SOFT, 1.6);
        ln(p, {50 + s * 14.0, 68}, {50 + s * 26.0, 70}, pal::INK_SOFT, 1.6);
    }
}

// ---- stationery and paper ----

void markers(QPainter& p, QColor) {
    const QColor cs[] = {pal::ROSE, pal::SKY, pal::GOLD, pal::SAGE};
    for (int i = 0; i < 4; ++i) {
        // The four markers fan out from one pivot at (50, 86), at -27, -9, 9 and 27 degrees. The
        // painter is restored for each, so the angles are absolute and do not pile up.
        p.save();
        p.translate(50, 86);
        p.rotate(-27 + i * 18);
        // In local coordinates up is negative and the barrel ends 12 above the pivot, so the lower
        // ends stay slightly apart. The cap overlaps the barrel by 4.
        fill(p, rr({-7, -70, 14, 58}, 4), WHITE, 2.6);
        fill(p, rr({-7, -80, 14, 14}, 4), cs[i], 2.6);
        fill(p, rr({-7, -42, 14, 8}, 0), cs[i], 0);
        p.restore();
    }
}

void stickers(QPainter& p, QColor c) {
    fill(p, rr({16, 12, 64, 78}, 6), WHITE);
    fill(p, heart_path({34, 34}, 22), pal::PINK, 2.2);
    fill(p, star_path({62, 34}, 11, 5), pal::GOLD, 2.2);
    fill(p, ell({34, 60}, 9, 9), pal::SKY, 2.2);
    // One sticker half peeled off the sheet.
    fill(p, poly({{52, 52}, {72, 52}, {72, 62}, {62, 72}, {52, 72}}), c, 2.2);
    fill(p, poly({{72, 62}, {62, 72}, {76, 76}}), lighter(c, 0.6), 2.2);
}

void fountain_pen(QPainter& p, QColor c) {
    p.save();
    // The pen is modelled upright around (0, 0), cap end at -44 and nib tip at 40, and then tilted
    // as a whole. Parts can be edited in these straight coordinates without any trigonometry.
    p.translate(50, 50);
    p.rotate(45);
    fill(p, rr({-9, -44, 18, 48}, 8), QColor(0x4C, 0x5C, 0x8A));
    fill(p, rr({-9, -10, 18, 6}, 0), pal::GOLD, 2);
    QPainterPath nib;
    nib.moveTo(-8, 4);
    nib.lineTo(8, 4);
    // The two halves of the nib mirror each other about x 0 and meet in the point at y 40.
    nib.quadTo(6, 24, 0, 40);
    nib.quadTo(-6, 24, -8, 4);
    fill(p, nib, pal::GOLD);
    ln(p, {0, 20}, {0, 38}, darker(pal::GOLD, 0.4), 1.6);
    fill(p, ell({0, 18}, 2.4, 2.4), darker(pal::GOLD, 0.4), 0);
    // The caller's colour appears just in this line along the barrel; the rest of the pen is
    // fixed.
    ln(p, {7, -40}, {7, -16}, c, 3);
    p.restore();
}

void pencil(QPainter& p, QColor) {
    p.save();
    p.translate(50, 50);
    p.rotate(-45);
    fill(p, rr({-8, -40, 16, 58}, 1), pal::GOLD);
    fill(p, rr({-8, -46, 16, 10}, 3), pal::PINK);
    // The steel band spans -38 to -33 and is painted last of the three, which covers the seam
    // where the eraser, ending at -36, overlaps the wood.
    fill(p, rr({-8, -38, 16, 5}, 0), STEEL, 2);
    fill(p, poly({{-8, 18}, {8, 18}, {0, 40}}), QColor(0xF4, 0xDC, 0xB4));
    // Wood and lead share the tip at (0, 40). At y 30 the cone is about 3.6 wide on either side,
    // so the lead's 3 stays inside it.
    fill(p, poly({{-3, 30}, {3, 30}, {0, 40}}), pal::INK, 0);
    p.restore();
}

void article(QPainter& p, QColor c) {
    // A folded newspaper page: masthead, headline, a picture block and columns.
    fill(p, rr({12, 14, 76, 74}, 3), WHITE);
    fill(p, rr({18, 20, 64, 9}, 2), pal::INK_SOFT, 0);
    fill(p, rr({18, 34, 30, 26}, 2), c, 2);
    // The narrow column beside the picture has rows at 36, 44 and 52; the wide one beneath starts
    // at 66, clear of the picture's lower edge at 60.
    text_lines(p, 54, 82, 36, 3, 8);
    text_lines(p, 18, 82, 66, 3, 7);
}

void certificate(QPainter& p, QColor c) {
    fill(p, rr({8, 18, 84, 58}, 4), QColor(0xFF, 0xF4, 0xDC));
    p.setPen(QPen(pal::GOLD, 2));
    p.setBrush(Qt::NoBrush);
    // The inner rule keeps 6 units from the sheet on each side: 8 + 6 is 14, and the width of 84
    // shrinks by 12 to 72. Recompute it if the sheet is resized.
    p.drawRect(QRectF(14, 24, 72, 46));
    text_lines(p, 24, 76, 34, 3, 9);
    // The ribbon tails come before the seal, which then covers the place where they begin.
    fill(p, poly({{66, 70}, {62, 92}, {70, 86}, {76, 92}, {74, 70}}), c, 2.2);
    fill(p, star_path({70, 68}, 10, 7, 12), pal::DANGER, 2.2);
}

void invitation(QPainter& p, QColor c) {
    // An envelope sealed with a wax heart.
    fill(p, rr({10, 24, 80, 54}, 5), lighter(c, 0.55));
    p.setPen(icon_pen(3));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(10, 78), QPointF(40, 52));
    p.drawLine(QPointF(90, 78), QPointF(60, 52));
    // The flap is painted over the envelope with its tip at (50, 58). The wax seal is centred 2
    // units above that and hides the point.
    fill(p, poly({{10, 26}, {90, 26}, {50, 58}}), lighter(c, 0.3), 3);
    fill(p, ell({50, 56}, 10, 10), pal::DANGER, 2.4);
    fill(p, heart_path({50, 57}, 10), lighter(pal::DANGER, 0.4), 0);
}

void invitation2(QPainter& p, QColor c) {
    // A folded card stood open, a name line on the inside.
    fill(p, poly({{12, 22}, {48, 30}, {48, 90}, {12, 82}}), lighter(c, 0.3));
    fill(p, poly({{88, 22}, {52, 30}, {52, 90}, {88, 82}}), WHITE);
    // The lines climb to the right as the top edge of their panel does; level lines would flatten
    // the page.
    ln(p, {58, 56}, {82, 52}, pal::INK_SOFT, 3);
    ln(p, {58, 66}, {76, 63}, alpha(pal::INK_SOFT, 0.5), 3);
    fill(p, star_path({30, 52}, 10, 4), pal::GOLD, 2);
}

void magazine(QPainter& p, QColor c) {
    fill(p, rr({20, 8, 60, 84}, 3), c);
    fill(p, rr({26, 14, 48, 12}, 2), WHITE, 0);
    fill(p, ell({50, 52}, 12, 13), lighter(c, 0.6), 2.2);
    // The shoulders end at y 92, level with the bottom of the cover, so the figure looks cropped
    // by the page.
    fill(p, rr({32, 64, 36, 28}, 14), lighter(c, 0.6), 2.2);
    ln(p, {26, 84}, {46, 84}, WHITE, 3);
}

void menu(QPainter& p, QColor c) {
    fill(p, rr({22, 10, 56, 80}, 6), c);
    fill(p, rr({28, 16, 44, 68}, 4), pal::CREAM, 2.4);
    p.setPen(QPen(pal::INK_SOFT, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // This is the lower half of an ellipse whose middle is y 30, and the next line is drawn at
    // that height, so the two close into a bowl.
    p.drawArc(QRectF(36, 20, 28, 20), 180 * 16, 180 * 16);
    ln(p, {34, 30}, {66, 30}, pal::INK_SOFT, 3);
    text_lines(p, 34, 66, 50, 4, 8);
}

void notebook(QPainter& p, QColor c) {
    fill(p, rr({22, 10, 58, 80}, 5), c);
    for (int i = 0; i < 7; ++i) {
        p.setPen(QPen(DARK, 3));
        p.setBrush(Qt::NoBrush);
        // Starting at 90 degrees and spanning 180 draws the left half of each ring. The rings are
        // centred on x 22, the cover's edge, so the wire seems to come from the paper. The last
        // one starts at y 77.
        p.drawArc(QRectF(16, 14.0 + i * 10.5, 12, 8), 90 * 16, 180 * 16);
    }
    fill(p, rr({38, 24, 32, 12}, 2), WHITE, 2);
    ln(p, {42, 30}, {64, 30}, pal::INK_SOFT, 2);
}

void notice(QPainter& p, QColor) {
    // A notice taped to a wall, a water-drop on it.
    fill(p, rr({16, 12, 68, 78}, 2), WHITE);
    // The tape is partly transparent and overlaps the top of the sheet, so the paper shows through
    // it.
    fill(p, rr({38, 6, 24, 10}, 1), alpha(pal::GOLD, 0.8), 0);
    QPainterPath drop;
    drop.moveTo(50, 22);
    drop.cubicTo(62, 40, 62, 50, 50, 50);
    drop.cubicTo(38, 50, 38, 40, 50, 22);
    fill(p, drop, pal::SKY, 2.4);
    // The bar has to follow the drop, since it strikes it out.
    ln(p, {36, 28}, {64, 52}, pal::DANGER, 4);
    text_lines(p, 26, 74, 62, 3, 8);
}

void lettering(QPainter& p, QColor c) {
    // A sign with one big brushed character-stroke and an arrow.
    fill(p, rr({10, 18, 80, 64}, 8), pal::CREAM);
    QPainterPath s;
    // One path holds three separate brush strokes; each moveTo starts a new one without a joining
    // line. They are then widened together by a single call to stroke.
    s.moveTo(22, 34);
    s.cubicTo(40, 28, 50, 30, 54, 38);
    s.moveTo(38, 30);
    s.cubicTo(36, 50, 30, 62, 22, 68);
    s.moveTo(40, 48);
    s.cubicTo(48, 56, 54, 64, 58, 70);
    stroke(p, s, pal::INK, 7);
    fill(p, poly({{64, 44}, {78, 54}, {64, 64}}), c, 2.4);
}

void logo_card(QPainter& p, QColor c) {
    // A logo sheet: a mark in a circle, swatches beneath, the seventeenth version.
    fill(p, rr({12, 10, 76, 80}, 6), WHITE);
    fill(p, ell({50, 42}, 22, 22), c);
    fill(p, star_path({50, 42}, 14, 5, 4), WHITE, 0);
    // Swatches stand at x 26, 44 and 62. The first repeats the caller's colour, so it matches the
    // circle above; the other two are fixed.
    for (int i = 0; i < 3; ++i)
        fill(p, rr({26.0 + i * 18, 72, 12, 10}, 2),
             i == 0   ? c
             : i == 1 ? pal::INK_SOFT
                      : pal::CREAM,
             2);
}

void nameplate(QPainter& p, QColor c) {
    fill(p, poly({{10, 80}, {90, 80}, {80, 40}, {20, 40}}), c);
    // The base is painted after the sloping plate and overlaps its bottom edge by 2 units.
    fill(p, rr({8, 78, 84, 10}, 3), WOOD);
    fill(p, rr({28, 50, 44, 20}, 3), WHITE, 2.4);
    ln(p, {34, 60}, {66, 60}, pal::INK_SOFT, 3);
}

void doorplate(QPainter& p, QColor c) {
    // The corner radius is half the height, 26 of 52 and 20 of 40 for the inner plate, which turns
    // both ends into half circles. Keep that ratio when changing the height.
    fill(p, rr({14, 24, 72, 52}, 26), c);
    fill(p, rr({20, 30, 60, 40}, 20), WHITE, 2.4);
    // "302" as three drawn numerals.
    p.setPen(QPen(pal::INK, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The numerals are open curves, and a brush would fill the bays of the 3 and the 2.
    p.setBrush(Qt::NoBrush);
    QPainterPath n;
    n.moveTo(31, 42);
    n.quadTo(40, 36, 40, 44);
    n.quadTo(40, 49, 35, 50);
    n.quadTo(41, 51, 41, 56);
    n.quadTo(40, 63, 31, 59);
    // The zero is a complete ellipse added as its own subpath. The moveTo after it is needed so
    // that the 2 begins at its own place.
    n.addEllipse(QRectF(45, 41, 10, 18));
    n.moveTo(60, 44);
    n.quadTo(69, 36, 69, 46);
    n.lineTo(60, 59);
    n.lineTo(70, 59);
    p.drawPath(n);
    // Two screw heads at x 20 and 80, at mid height on the plate.
    fill(p, ell({20, 50}, 2.4, 2.4), STEEL, 1.6);
    fill(p, ell({80, 50}, 2.4, 2.4), STEEL, 1.6);
}

void sign(QPainter& p, QColor c) {
    // A wayfinding post with two arrow boards.
    fill(p, rr({46, 16, 8, 78}, 2), WOOD);
    fill(p, poly({{20, 20}, {74, 20}, {86, 30}, {74, 40}, {20, 40}}), c);
    fill(p, poly({{80, 48}, {26, 48}, {14, 58}, {26, 68}, {80, 68}}), lighter(c, 0.45));
    fill(p, rr({36, 90, 28, 6}, 2), DARK, 0);
}

void sketch(QPainter& p, QColor c) {
    // A loose sheet with a pencil drawing of a mark, the pencil lying across it.
    p.save();
    p.translate(50, 50);
    p.rotate(-6);
    fill(p, rr({-34, -40, 64, 78}, 2), QColor(0xFC, 0xF6, 0xE8));
    p.setPen(QPen(alpha(pal::INK_SOFT, 0.7), 2));
    p.setBrush(Qt::NoBrush);
    // Two slightly different ellipses around one centre look like a circle gone over twice by
    // hand.
    p.drawEllipse(QPointF(-2, -8), 18, 18);
    p.drawEllipse(QPointF(-2, -8), 14, 16);
    p.drawLine(QPointF(-14, 20), QPointF(12, 20));
    p.restore();
    p.save();
    p.translate(64, 70);
    p.rotate(-35);
    fill(p, rr({-4, -24, 8, 36}, 1), c, 2.4);
    fill(p, poly({{-4, 12}, {4, 12}, {0, 22}}), pal::CREAM, 2);
    p.restore();
}

void sketchbook(QPainter& p, QColor c) {
    // A sketchbook lying open: two pages with a drawing of a book on one.
    fill(p, poly({{6, 30}, {50, 38}, {94, 30}, {94, 82}, {50, 90}, {6, 82}}), darker(c, 0.1));
    // Both pages share the edge from (50, 36) to (50, 84), which is the fold, and are mirrored
    // about it.
    fill(p, poly({{10, 28}, {50, 36}, {50, 84}, {10, 76}}), WHITE);
    fill(p, poly({{90, 28}, {50, 36}, {50, 84}, {90, 76}}), WHITE);
    fill(p, rr({62, 44, 18, 24}, 2), lighter(c, 0.4), 2);
    p.setPen(QPen(alpha(pal::INK_SOFT, 0.6), 2.4));
    // The lines drop by 4 over their length because the left page slopes down towards the fold.
    p.drawLine(QPointF(18, 46), QPointF(42, 50));
    p.drawLine(QPointF(18, 56), QPointF(42, 60));
}

void sketchpad(QPainter& p, QColor c) {
    // A clipboard of review notes with red marks.
    fill(p, rr({16, 12, 68, 82}, 6), WOOD);
    fill(p, rr({22, 20, 56, 68}, 2), WHITE);
    fill(p, rr({36, 6, 28, 14}, 4), STEEL);
    text_lines(p, 30, 72, 34, 5, 10);
    p.setPen(QPen(pal::DANGER, 3));
    p.setBrush(Qt::NoBrush);
    // The red ring is centred on y 44, the second of the five text rows, and needs the empty brush
    // to leave that row readable.
    p.drawEllipse(QPointF(58, 44), 14, 8);
    ln(p, {28, 74}, {36, 82}, c, 3);
}

void portfolio(QPainter& p, QColor c) {
    // A zipped folder with a print peeking out.
    fill(p, rr({26, 10, 48, 40}, 2), WHITE);
    fill(p, rr({32, 16, 36, 24}, 2), pal::SKY, 0);
    // The folder is painted over the print from y 30 down. The print spans 10 to 50, so its upper
    // 20 units remain in view.
    fill(p, rr({8, 30, 84, 60}, 8), c);
    fill(p, rr({40, 24, 20, 10}, 4), DARK);
    ln(p, {14, 40}, {86, 40}, darker(c, 0.25), 2.4);
}

void portfolio_site(QPainter& p, QColor c) {
    // A browser window with a gallery grid.
    fill(p, rr({8, 16, 84, 68}, 8), WHITE);
    fill(p, rr({8, 16, 84, 14}, 7), lighter(c, 0.2), 3);
    for (int i = 0; i < 3; ++i) fill(p, ell({17.0 + i * 8, 23}, 2.6, 2.6), pal::INK_SOFT, 0);
    // The grid has two rows of three tiles. The sum of row and column decides the colour, so
    // direct neighbours differ as on a chessboard.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k)
            fill(p, rr({16.0 + k * 24, 36.0 + r * 22, 20, 18}, 3),
                 (r + k) % 2 ? pal::PEACH : pal::MINT, 2);
}

void fonts(QPainter& p, QColor c) {
    // A type specimen card: a big "A" with a small "a" and a licence tag.
    fill(p, rr({12, 12, 76, 76}, 8), WHITE);
    QPainterPath a;
    // The A is one path of two pieces: the legs with a flat top, then the crossbar. At y 56 the
    // legs are at about x 28 and 58, and the bar from 29 to 57 meets them.
    a.moveTo(22, 74);
    a.lineTo(40, 22);
    a.lineTo(46, 22);
    a.lineTo(64, 74);
    a.moveTo(29, 56);
    a.lineTo(57, 56);
    stroke(p, a, c, 8);
    fill(p, ell({72, 64}, 8, 9), WHITE, 4);
    // The stem stands at x 80, the right edge of the round part, 72 + 8, so the two join into a
    // small letter.
    ln(p, {80, 56}, {80, 74}, pal::INK, 4);
    fill(p, rr({60, 14, 26, 12}, 3), pal::GOLD, 2);
}

void poster(QPainter& p, QColor c) {
    fill(p, rr({20, 10, 60, 82}, 2), WHITE);
    fill(p, rr({26, 16, 48, 44}, 2), c, 0);
    fill(p, ell({40, 30}, 7, 7), WHITE, 0);
    // The hills stand on y 60 and stop at x 26 and 74, the picture's own bottom and sides, so no
    // clip is needed. Resize them with the picture.
    fill(p, poly({{26, 60}, {46, 36}, {60, 50}, {74, 40}, {74, 60}}), lighter(c, 0.5), 0);
    ln(p, {28, 70}, {68, 70}, pal::INK_SOFT, 4);
    ln(p, {28, 80}, {54, 80}, alpha(pal::INK_SOFT, 0.5), 3);
    fill(p, ell({50, 10}, 4, 4), pal::DANGER, 2);
}

void twoposters(QPainter& p, QColor c) {
    for (int s = 0; s < 2; ++s) {
        // The second poster starts at x 54 instead of 8, and the s * 6 terms lower all of its
        // parts by 6, so the pair hangs unevenly.
        const double x = s ? 54 : 8;
        fill(p, rr({x, 18.0 + s * 6, 38, 60}, 2), WHITE);
        fill(p, rr({x + 4, 22.0 + s * 6, 30, 30}, 2), s ? lighter(c, 0.4) : c, 0);
        ln(p, {x + 6, 62.0 + s * 6}, {x + 30, 62.0 + s * 6}, pal::INK_SOFT, 3);
    }
    fill(p, poly({{44, 84}, {56, 84}, {50, 92}}), pal::INK_SOFT, 0);
}

void picturebook(QPainter& p, QColor c) {
    fill(p, rr({10, 18, 80, 66}, 6), c);
    fill(p, rr({16, 24, 68, 54}, 4), lighter(pal::SKY, 0.45), 2);
    p.save();
    // The hill is centred at y 80, below the page's edge at 78, and the clip cuts it off there.
    // The clip shape repeats the page rectangle and must stay equal to it.
    p.setClipPath(rr({16, 24, 68, 54}, 4));
    fill(p, ell({66, 36}, 7, 7), pal::GOLD, 0);
    fill(p, ell({34, 80}, 30, 18), lighter(pal::SAGE, 0.3), 0);
    fill(p, ell({36, 54}, 8, 9), WHITE, 2);
    fill(p, poly({{30, 47}, {32, 38}, {37, 45}}), WHITE, 2);
    fill(p, poly({{42, 47}, {42, 38}, {36, 45}}), WHITE, 2);
    p.restore();
    p.setPen(icon_pen(3));
    // The rectangle is the same as the cover's. With a brush it would paint over the whole
    // picture; without one it merely redraws the edge.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 18, 80, 66), 6, 6);
}

void book_closed(QPainter& p, QColor c) {
    fill(p, rr({24, 10, 54, 80}, 4), c);
    // The spine strip shares its left edge and height with the cover, and a light line on the
    // opposite side stands for the pages.
    fill(p, rr({24, 10, 10, 80}, 3), darker(c, 0.15));
    fill(p, rr({42, 28, 28, 12}, 2), WHITE, 2);
    ln(p, {78, 16}, {78, 86}, WHITE, 4);
}

void books_standing(QPainter& p, QColor c) {
    const QColor cs[] = {c, pal::SKY, pal::GOLD, pal::SAGE};
    const double hts[] = {70, 60, 76, 54};
    double x = 14;
    for (int i = 0; i < 4; ++i) {
        // Widths alternate between 14 and 18. With a gap of 2, the books start at x 14, 30, 50 and
        // 66.
        const double bw = 14 + (i % 2) * 4;
        if (i == 3) {
            p.save();
            // The last book leans. Its lower left corner is moved to (72, 88) and serves as the
            // pivot, which is why its rectangle is given upwards from zero with a negative y.
            p.translate(x + 6, 88);
            p.rotate(16);
            fill(p, rr({0, -hts[i], bw, hts[i]}, 2), cs[i]);
            p.restore();
        } else {
            // The height is subtracted from 88, so books of different heights stand on one line:
            // 70 gives a top at 18 and 76 gives 12. The white band sits 10 below the top.
            fill(p, rr({x, 88 - hts[i], bw, hts[i]}, 2), cs[i]);
            ln(p, {x + 4, 98 - hts[i]}, {x + bw - 4, 98 - hts[i]}, WHITE, 2.4);
        }
        x += bw + 2;
    }
    // The shelf is last because tilting swings the leaning book's other corner about 5 units below
    // 88, and the shelf, 6 thick, covers it.
    fill(p, rr({8, 88, 84, 6}, 2), WOOD);
}

void bookstack(QPainter& p, QColor c) {
    const QColor cs[] = {pal::SAGE, c, pal::SKY, pal::PEACH, pal::GOLD};
    for (int i = 0; i < 5; ++i) {
        // The shift alternates sides and drifts right as the pile grows: -4, 7, -2, 9, 0. This
        // gives a casually stacked look without random numbers, so the drawing is the same on each
        // call.
        const double off = (i % 2 ? 6 : -4) + i;
        // Books are 13 tall at steps of 14, rising from y 80 to 24, and each is 3 narrower than
        // the one under it.
        fill(p, rr({16 + off, 80.0 - i * 14, 64 - i * 3.0, 13}, 3), cs[i]);
        ln(p, {22 + off, 86.5 - i * 14}, {70 + off - i * 3.0, 86.5 - i * 14}, WHITE, 1.6);
    }
}

void membercard(QPainter& p, QColor c) {
    p.save();
    // The origin becomes the middle of the card, so the stripe, chip and star are placed relative
    // to it and tilt along with it.
    p.translate(50, 52);
    p.rotate(-10);
    fill(p, rr({-40, -26, 80, 52}, 8), c);
    fill(p, rr({-40, -14, 80, 10}, 0), darker(c, 0.3), 0);
    fill(p, rr({-30, 4, 16, 12}, 3), pal::GOLD, 2);
    fill(p, star_path({24, 12}, 9, 4), WHITE, 0);
    p.restore();
}

void auction(QPainter& p, QColor) {
    // A gavel and its block.
    fill(p, rr({18, 78, 64, 12}, 5), QColor(0xA8, 0x76, 0x58));
    p.save();
    p.translate(50, 48);
    p.rotate(-35);
    // The handle precedes the head, which then covers its top end. The block under the gavel was
    // drawn before the transform and so stays level.
    fill(p, rr({-4, -6, 8, 48}, 3), WOOD);
    fill(p, rr({-24, -22, 48, 20}, 6), QColor(0xA8, 0x76, 0x58));
    fill(p, rr({-26, -22, 6, 20}, 2), pal::GOLD, 2);
    fill(p, rr({20, -22, 6, 20}, 2), pal::GOLD, 2);
    p.restore();
}

// ---- things to wear and use ----

void mask(QPainter& p, QColor c) {
    // A masquerade mask on a stick, for the murder-mystery game.
    ln(p, {76, 60}, {90, 94}, WOOD, 5);
    QPainterPath m;
    m.moveTo(8, 40);
    m.cubicTo(20, 26, 40, 30, 50, 40);
    m.cubicTo(60, 30, 80, 26, 92, 40);
    m.cubicTo(90, 58, 72, 68, 58, 60);
    m.quadTo(50, 54, 42, 60);
    m.cubicTo(28, 68, 10, 58, 8, 40);
    fill(p, m, c);
    fill(p, ell({31, 46}, 10, 6), pal::INK, 0);
    fill(p, ell({69, 46}, 10, 6), pal::INK, 0);
    for (int i = 0; i < 3; ++i) {
        QPainterPath f;
        f.moveTo(78, 34);
        // The index spreads the feathers from a common root: their tips land at (92, 8), (94, 16)
        // and (96, 24). The middle one is gold.
        f.quadTo(80 + i * 6, 10 + i * 4, 92 + i * 2, 8 + i * 8);
        f.quadTo(86 + i * 4, 22, 82, 36);
        fill(p, f, i == 1 ? pal::GOLD : lighter(c, 0.4), 2);
    }
}

void hanger(QPainter& p, QColor c) {
    QPainterPath h;
    h.moveTo(50, 38);
    h.lineTo(50, 30);
    h.cubicTo(50, 24, 60, 22, 60, 16);
    h.cubicTo(60, 8, 44, 8, 43, 16);
    // This starts a second piece for the triangle. closeSubpath acts on the current piece only, so
    // the hook stays open.
    h.moveTo(50, 38);
    h.lineTo(10, 66);
    h.lineTo(90, 66);
    h.closeSubpath();
    // An outlined line made in two passes: a wide stroke of 9 in the outline colour, then 4.5 in c
    // over it, which leaves a rim of 2.25 on both sides.
    p.setPen(QPen(icon_pen(3).color(), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(h);
    p.setPen(QPen(c, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(h);
    // A shirt sleeve hanging from it, folded.
    fill(p, poly({{20, 66}, {80, 66}, {74, 92}, {26, 92}}), lighter(c, 0.5), 3);
}

void glasses(QPainter& p, QColor c) {
    p.setPen(QPen(darker(c, 0.4), 6, Qt::SolidLine, Qt::RoundCap));
    // One pen and one brush serve both lenses, so the frame and the tint of the glass come from
    // the same two calls.
    p.setBrush(alpha(lighter(pal::SKY, 0.4), 0.9));
    p.drawRoundedRect(QRectF(8, 40, 36, 28), 12, 12);
    p.drawRoundedRect(QRectF(56, 40, 36, 28), 12, 12);
    p.setBrush(Qt::NoBrush);
    // The bridge starts at 20 degrees and spans 140, the upper part of the ellipse, so its ends
    // come down near the lens edges.
    p.drawArc(QRectF(42, 42, 16, 10), 20 * 16, 140 * 16);
    p.drawLine(QPointF(8, 46), QPointF(2, 36));
    p.drawLine(QPointF(92, 46), QPointF(98, 36));
    shine(p, {18, 48}, 4);
    shine(p, {66, 48}, 4);
}

void coat(QPainter& p, QColor c) {
    // The outline goes round from the neck: shoulder, cuff, armpit, hem, then the same in reverse.
    // The right half mirrors the left about x 50.
    QPainterPath b = poly({{30, 14},
                           {70, 14},
                           {90, 34},
                           {84, 50},
                           {76, 44},
                           {76, 92},
                           {24, 92},
                           {24, 44},
                           {16, 50},
                           {10, 34}});
    fill(p, b, c);
    fill(p, poly({{38, 14}, {50, 40}, {62, 14}}), WHITE, 2.6);
    // The front opening starts at the collar's lowest point, (50, 40), and runs to the hem at 92.
    // The buttons at y 52, 64 and 76 sit 6 units beside it.
    ln(p, {50, 40}, {50, 92}, darker(c, 0.3), 2.4);
    for (int i = 0; i < 3; ++i) fill(p, ell({56, 52.0 + i * 12}, 2.6, 2.6), darker(c, 0.4), 0);
    fill(p, rr({28, 64, 14, 4}, 2), darker(c, 0.2), 0);
}

void ballet(QPainter& p, QColor) {
    const QColor satin(0xF6, 0xC4, 0xC8);
    for (int s = 0; s < 2; ++s) {
        p.save();
        // One shoe is modelled around (0, 0) and drawn twice with its own place and angle, so a
        // change to its path alters the pair.
        p.translate(s ? 62 : 36, 60);
        p.rotate(s ? 14 : -8);
        QPainterPath shoe;
        shoe.moveTo(-10, -26);
        shoe.cubicTo(-16, 0, -12, 26, 0, 30);
        shoe.cubicTo(12, 26, 16, 0, 10, -26);
        shoe.cubicTo(6, -32, -6, -32, -10, -26);
        fill(p, shoe, satin);
        fill(p, ell({0, -8}, 6, 10), darker(satin, 0.12), 2);
        p.restore();
    }
    QPainterPath rib;
    // The ribbon is drawn after the restore, in box coordinates. It starts and ends at x 36 and
    // 62, the centres of the two shoes, and must follow them if they move.
    rib.moveTo(36, 46);
    rib.cubicTo(20, 20, 40, 10, 50, 22);
    rib.cubicTo(60, 10, 84, 20, 62, 46);
    p.setPen(QPen(pal::ROSE, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rib);
}

void yogamat(QPainter& p, QColor c) {
    // A rolled mat with its strap, a flat tail running out in front.
    fill(p, poly({{30, 70}, {92, 78}, {84, 92}, {22, 84}}), lighter(c, 0.3));
    fill(p, ell({30, 56}, 22, 22), c);
    fill(p, ell({30, 56}, 14, 14), lighter(c, 0.3), 2.4);
    fill(p, ell({30, 56}, 6, 6), darker(c, 0.2), 2.4);
    p.setPen(QPen(pal::INK_SOFT, 4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(20, 26, 20, 60), 90 * 16, 180 * 16);
}

void swimkid(QPainter& p, QColor) {
    // A duck swim ring on water.
    p.setPen(QPen(pal::SKY, 4, Qt::SolidLine, Qt::RoundCap));
    // Three arches of width 32 follow each other from x 4 to 100 and form an unbroken row of
    // waves.
    for (int i = 0; i < 3; ++i) p.drawArc(QRectF(4 + i * 32, 78, 32, 12), 0, 180 * 16);
    // Subtracting the smaller ellipse makes a real hole that shows what lies behind. The hole sits
    // 2 higher than the ring, which makes the near side look thicker.
    QPainterPath ring = ell({46, 62}, 34, 18).subtracted(ell({46, 60}, 18, 8));
    fill(p, ring, pal::GOLD);
    fill(p, ell({76, 34}, 13, 13), pal::GOLD);
    fill(p, poly({{86, 34}, {98, 36}, {86, 40}}), QColor(0xF4, 0x9A, 0x50), 2.2);
    fill(p, ell({78, 31}, 2.6, 2.6), pal::INK, 0);
    // The neck comes last to cover the joins with the head above and the ring below.
    fill(p, poly({{66, 44}, {86, 44}, {80, 56}, {64, 56}}), pal::GOLD);
}

void float_ring(QPainter& p, QColor c) {
    // An arm band pair: the learner's floats.
    for (int s = 0; s < 2; ++s) {
        // Bands 32 wide, centred on 34 and 66, meet exactly at x 50.
        const double x = s ? 66 : 34;
        fill(p, rr({x - 16, 26, 32, 52}, 14), s ? lighter(c, 0.25) : c);
        fill(p, ell({x, 52}, 7, 16), lighter(c, 0.7), 2.4);
        fill(p, ell({x + 8, 32}, 3, 3), WHITE, 0);
    }
}

void medal(QPainter& p, QColor c) {
    // The shape comes from motif. The final 0 stands where draw_object passes hash_id(id) for its
    // own motifs, so that argument is constant here.
    motif(p, "medal", c, 0);
}

void trophy(QPainter& p, QColor) {
    QPainterPath cup;
    cup.moveTo(28, 14);
    cup.lineTo(72, 14);
    cup.cubicTo(72, 44, 62, 56, 50, 56);
    cup.cubicTo(38, 56, 28, 44, 28, 14);
    p.setPen(QPen(darker(pal::GOLD, 0.3), 5));
    p.setBrush(Qt::NoBrush);
    // The handles are full rings; the cup is painted next and hides the parts that lie inside it.
    p.drawEllipse(QPointF(24, 28), 10, 10);
    p.drawEllipse(QPointF(76, 28), 10, 10);
    fill(p, cup, pal::GOLD);
    fill(p, rr({44, 56, 12, 16}, 2), darker(pal::GOLD, 0.15));
    fill(p, rr({30, 72, 40, 16}, 3), QColor(0xA8, 0x76, 0x58));
    fill(p, rr({40, 76, 20, 6}, 1), pal::CREAM, 0);
    shine(p, {38, 24}, 5);
}

void badge(QPainter& p, QColor c) {
    // A round pin badge with a sun, the camp's mark.
    fill(p, ell({50, 52}, 38, 38), c);
    fill(p, ell({50, 52}, 30, 30), WHITE, 2.4);
    fill(p, ell({50, 46}, 9, 9), pal::GOLD, 2);
    for (int i = 0; i < 8; ++i) {
        // Eight rays at steps of 45 degrees run from 13 to 18 units out from the sun's centre. The
        // first goes from (63, 46) to (68, 46). With a sun of radius 9, a gap of 4 remains.
        const double a = i * M_PI / 4;
        ln(p, {50 + std::cos(a) * 13, 46 + std::sin(a) * 13},
           {50 + std::cos(a) * 18, 46 + std::sin(a) * 18}, pal::GOLD, 2.6);
    }
    p.setPen(QPen(pal::SKY, 3));
    p.setBrush(Qt::NoBrush);
    // An upper half arc followed by a lower one, both centred on y 66, meet at (50, 66) and form a
    // single wave.
    p.drawArc(QRectF(30, 62, 20, 8), 0, 180 * 16);
    p.drawArc(QRectF(50, 62, 20, 8), 180 * 16, 180 * 16);
}

void ribbon(QPainter& p, QColor c) {
    // A rosette: pleated ring, number three, two tails.
    fill(p, poly({{38, 56}, {26, 94}, {38, 86}, {46, 96}, {50, 60}}), darker(c, 0.1));
    fill(p, poly({{62, 56}, {74, 94}, {62, 86}, {54, 96}, {50, 60}}), darker(c, 0.1));
    fill(p, star_path({50, 44}, 36, 28, 16), c);
    fill(p, ell({50, 44}, 20, 20), WHITE, 2.4);
    QPainterPath t;
    t.moveTo(44, 34);
    t.quadTo(56, 30, 54, 40);
    t.quadTo(52, 44, 48, 44);
    t.quadTo(56, 46, 54, 52);
    t.quadTo(52, 58, 44, 54);
    p.setPen(QPen(pal::INK, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
}

void rose(QPainter& p, QColor) {
    QPainterPath st;
    st.moveTo(50, 44);
    st.cubicTo(46, 64, 54, 76, 50, 96);
    // The stem starts at y 44, inside the flower head that reaches to 48, so the head painted
    // later hides its end.
    stroke(p, st, pal::SAGE, 5);
    QPainterPath lf;
    lf.moveTo(50, 70);
    lf.quadTo(66, 56, 76, 64);
    lf.quadTo(64, 76, 50, 70);
    fill(p, lf, pal::SAGE, 2.4);
    fill(p, ell({50, 30}, 20, 18), pal::DANGER);
    p.setPen(QPen(darker(pal::DANGER, 0.3), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Both arcs span 240 degrees, but they start at 30 and 200, so their openings face different
    // ways and suggest a spiral of petals.
    p.drawArc(QRectF(40, 20, 20, 18), 30 * 16, 240 * 16);
    p.drawArc(QRectF(45, 25, 10, 9), 200 * 16, 240 * 16);
    fill(p, poly({{32, 36}, {40, 50}, {50, 46}}), lighter(pal::DANGER, 0.2), 2.4);
    fill(p, poly({{68, 36}, {60, 50}, {50, 46}}), lighter(pal::DANGER, 0.2), 2.4);
}

void garden(QPainter& p, QColor c) {
    // A watering can over a row of sprouts.
    fill(p, rr({8, 80, 84, 12}, 4), QColor(0xB8, 0x8A, 0x66));
    for (int i = 0; i < 4; ++i) {
        // Sprouts stand at x 16, 38, 60 and 82, each a stalk with two leaves placed 4 units to
        // either side.
        const double x = 16 + i * 22;
        ln(p, {x, 80}, {x, 68}, pal::SAGE, 3);
        fill(p, ell({x - 4, 66}, 5, 3), pal::SAGE, 1.6);
        fill(p, ell({x + 4, 66}, 5, 3), pal::SAGE, 1.6);
    }
    // The spout comes before the can, whose body reaches x 66 and covers the spout's wide end.
    fill(p, poly({{60, 30}, {94, 12}, {96, 18}, {64, 40}}), c, 2.4);
    fill(p, rr({22, 24, 44, 34}, 10), c);
    p.setPen(QPen(darker(c, 0.3), 5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(28, 8, 30, 30), 30 * 16, 120 * 16);
}

void lantern(QPainter& p, QColor) {
    ln(p, {50, 2}, {50, 16}, DARK, 3);
    fill(p, rr({38, 14, 24, 6}, 2), DARK);
    fill(p, rr({38, 80, 24, 6}, 2), DARK);
    // The light is larger than the lantern, 40 against 32, and is painted first so that it shows
    // as a halo around the body.
    glow(p, {50, 50}, 40, QColor(0xFF, 0xD8, 0x90), 0.5);
    fill(p, ell({50, 50}, 32, 32), pal::DANGER);
    p.setPen(QPen(darker(pal::DANGER, 0.3), 2.4));
    p.setBrush(Qt::NoBrush);
    // The ribs keep the body's half-height of 32 and vary in width alone, so they meet at its top
    // and bottom like lines of longitude.
    for (double rx : {10.0, 22.0}) p.drawEllipse(QPointF(50, 50), rx, 32);
    for (int i = 0; i < 3; ++i) ln(p, {44.0 + i * 6, 86}, {44.0 + i * 6, 98}, pal::GOLD, 2.4);
}

void desklamp(QPainter& p, QColor c) {
    // An architect's arm lamp clamped to the desk edge.
    fill(p, rr({12, 84, 76, 8}, 2), WOOD);
    ln(p, {26, 84}, {40, 50}, DARK, 5);
    ln(p, {40, 50}, {64, 30}, DARK, 5);
    // The two arms share the point (40, 50), and the joint disc covers the place where they meet.
    fill(p, ell({40, 50}, 4, 4), c, 2);
    p.save();
    // The shade is modelled straight around its own centre and then turned by 30 degrees, opening
    // down and to the left.
    p.translate(68, 32);
    p.rotate(30);
    fill(p, poly({{-8, -8}, {8, -8}, {18, 14}, {-18, 14}}), c);
    p.restore();
    glow(p, {72, 70}, 22, QColor(0xFF, 0xE8, 0xB0), 0.6);
    // The clamp is last so that it covers the foot of the arm at (26, 84).
    fill(p, rr({18, 80, 18, 6}, 2), DARK);
}

void table_lamp(QPainter& p, QColor c) {
    motif(p, "lamp", c, 0);
}

void curtain(QPainter& p, QColor c) {
    // A stage: the proscenium, drawn curtains and a spot.
    fill(p, rr({6, 8, 88, 12}, 2), pal::GOLD);
    // The light is painted before the curtains so that they cut off its sides.
    glow(p, {50, 66}, 26, QColor(0xFF, 0xF0, 0xC0), 0.7);
    for (int s : {-1, 1}) {
        QPainterPath cu;
        // Multiplying by s mirrors one curtain about x 50. The gap is 12 wide at the top and opens
        // to 48 at the floor.
        cu.moveTo(50 + s * 44, 20);
        cu.lineTo(50 + s * 6, 20);
        cu.cubicTo(50 + s * 14, 48, 50 + s * 26, 62, 50 + s * 24, 92);
        cu.lineTo(50 + s * 44, 92);
        cu.closeSubpath();
        // Other colours are blended with the stage red, so the curtain keeps a reddish look; red
        // itself is passed through as it is.
        fill(p, cu, c == pal::DANGER ? c : mix(c, pal::DANGER, 0.6));
    }
    fill(p, rr({6, 88, 88, 8}, 2), WOOD);
}

void piano(QPainter& p, QColor) {
    // A grand piano seen from the side, lid raised.
    fill(p, poly({{14, 40}, {60, 14}, {66, 18}, {24, 44}}), DARK, 2.6);
    QPainterPath body;
    body.moveTo(10, 44);
    body.lineTo(56, 44);
    body.cubicTo(72, 44, 70, 32, 90, 36);
    body.lineTo(90, 60);
    body.lineTo(10, 60);
    body.closeSubpath();
    fill(p, body, QColor(0x4A, 0x40, 0x3C));
    fill(p, rr({10, 56, 36, 6}, 1), WHITE, 2);
    for (double x : {16.0, 80.0}) fill(p, rr({x - 3, 60, 6, 28}, 2), QColor(0x4A, 0x40, 0x3C));
    fill(p, rr({40, 80, 20, 6}, 2), pal::GOLD, 2);
}

void cello(QPainter& p, QColor) {
    const QColor wood(0xC0, 0x78, 0x48);
    QPainterPath b;
    b.moveTo(50, 22);
    b.cubicTo(70, 22, 72, 40, 64, 48);
    b.cubicTo(78, 56, 78, 88, 50, 90);
    b.cubicTo(22, 88, 22, 56, 36, 48);
    b.cubicTo(28, 40, 30, 22, 50, 22);
    // Neck, body and fingerboard go in that order: the body hides the neck's lower end at y 28,
    // and the fingerboard then lies over the body.
    fill(p, rr({46, 4, 8, 24}, 2), DARK);
    fill(p, b, wood);
    fill(p, rr({47, 24, 6, 52}, 2), DARK, 0);
    p.setPen(QPen(DARK, 2.4));
    // The left half of one ellipse and the right half of another form a mirrored pair of sound
    // holes that bulge away from the strings.
    p.drawArc(QRectF(34, 56, 8, 14), 90 * 16, 180 * 16);
    p.drawArc(QRectF(58, 56, 8, 14), 270 * 16, 180 * 16);
    ln(p, {50, 90}, {50, 98}, DARK, 3);
    ln(p, {10, 40}, {92, 80}, WOOD, 3);
}

void guitar(QPainter& p, QColor c) {
    p.save();
    // The guitar is modelled upright and symmetric about x 0, so the last two body curves repeat
    // the first two with x negated.
    p.translate(50, 50);
    p.rotate(35);
    fill(p, rr({-5, -46, 10, 44}, 2), QColor(0x7A, 0x52, 0x40));
    fill(p, rr({-8, -50, 16, 10}, 3), DARK);
    QPainterPath b;
    b.moveTo(0, -6);
    b.cubicTo(16, -8, 16, 8, 10, 12);
    b.cubicTo(24, 18, 22, 44, 0, 44);
    b.cubicTo(-22, 44, -24, 18, -10, 12);
    b.cubicTo(-16, 8, -16, -8, 0, -6);
    fill(p, b, c);
    fill(p, ell({0, 16}, 6, 6), DARK, 0);
    fill(p, rr({-8, 30, 16, 4}, 1), DARK, 0);
    p.restore();
}

void vinyl(QPainter& p, QColor c) {
    // A record half out of its sleeve.
    fill(p, rr({8, 16, 56, 68}, 3), c);
    fill(p, ell({60, 50}, 32, 32), QColor(0x3F, 0x36, 0x34));
    p.setPen(QPen(alpha(WHITE, 0.2), 1.6));
    p.setBrush(Qt::NoBrush);
    // The grooves have radii 14, 19, 24 and 29, between the label at 10 and the record's edge at
    // 32.
    for (int r = 14; r < 30; r += 5) p.drawEllipse(QPointF(60, 50), r, r);
    fill(p, ell({60, 50}, 10, 10), pal::GOLD, 2);
    fill(p, ell({60, 50}, 2, 2), WHITE, 0);
}

void camera(QPainter& p, QColor c) {
    // The viewfinder reaches down to y 32 while the body starts at 28, so the body painted next
    // covers its foot.
    fill(p, rr({30, 20, 22, 12}, 3), DARK);
    fill(p, rr({10, 28, 80, 54}, 10), c);
    // The grip band has square corners and the body's full width; the lens is then painted across
    // it.
    fill(p, rr({10, 40, 80, 30}, 0), darker(c, 0.3), 0);
    fill(p, ell({50, 55}, 22, 22), STEEL);
    fill(p, ell({50, 55}, 14, 14), QColor(0x4A, 0x50, 0x66));
    shine(p, {44, 49}, 4);
    fill(p, ell({78, 36}, 4, 4), pal::GOLD, 2);
}

void phone(QPainter& p, QColor c) {
    fill(p, rr({28, 8, 44, 84}, 9), DARK);
    fill(p, rr({32, 16, 36, 66}, 3), lighter(pal::SKY, 0.4), 0);
    // The new screen film peeling off one corner.
    fill(p, poly({{32, 16}, {68, 16}, {68, 60}, {52, 82}, {32, 82}}), alpha(WHITE, 0.55), 2);
    fill(p, poly({{68, 60}, {52, 82}, {72, 78}}), lighter(c, 0.5), 2);
    fill(p, rr({44, 10, 12, 3}, 1.5), pal::INK_SOFT, 0);
}

void laptop(QPainter& p, QColor c) {
    fill(p, rr({18, 20, 64, 44}, 5), DARK);
    fill(p, rr({22, 24, 56, 36}, 2), QColor(0x3C, 0x44, 0x66), 0);
    text_lines(p, 28, 64, 32, 3, 8);
    // The keyboard deck is wider at the front than at the back and starts at y 64, where the
    // screen ends.
    fill(p, poly({{8, 70}, {92, 70}, {86, 64}, {14, 64}}), STEEL);
    fill(p, rr({6, 70, 88, 6}, 3), darker(STEEL, 0.2));
    glow(p, {78, 18}, 10, c, 0.8);
    fill(p, ell({80, 14}, 7, 7), pal::GOLD, 2);
}

void drawing_tablet(QPainter& p, QColor c) {
    // 数位板: a flat pad with a dark drawing area, express keys and a pen, no screen.
    p.save();
    p.translate(50, 54);
    p.rotate(-8);
    fill(p, rr({-42, -28, 84, 56}, 8), QColor(0x5A, 0x54, 0x5A));
    fill(p, rr({-24, -20, 60, 40}, 3), QColor(0x3F, 0x3A, 0x40), 2);
    // The four keys sit to the left of the drawing area, 7 tall at steps of 10.
    for (int i = 0; i < 4; ++i) fill(p, rr({-36, -18.0 + i * 10, 7, 7}, 2), pal::INK_SOFT, 1.4);
    p.setPen(QPen(alpha(WHITE, 0.3), 1));
    // The loop starts at 1 because 0 would fall on the left edge. Lines at -9, 6 and 21 divide the
    // 60 wide area into quarters.
    for (int i = 1; i < 4; ++i) p.drawLine(QPointF(-24 + i * 15, -20), QPointF(-24 + i * 15, 20));
    p.restore();
    // The pen gets its own transform in box coordinates, so the pad's tilt of -8 degrees does not
    // add to its 35.
    p.save();
    p.translate(62, 46);
    p.rotate(35);
    fill(p, rr({-4, -34, 8, 52}, 4), c);
    fill(p, poly({{-4, 18}, {4, 18}, {0, 28}}), DARK, 2);
    p.restore();
}

void monitor(QPainter& p, QColor) {
    // 校色显示器: a monitor with a hood, colour bars on screen and a calibrator on it.
    fill(p, rr({44, 70, 12, 14}, 2), DARK);
    fill(p, rr({26, 82, 48, 8}, 3), DARK);
    fill(p, poly({{4, 14}, {96, 14}, {92, 20}, {8, 20}}), DARK, 2.4);
    fill(p, rr({8, 18, 84, 54}, 4), DARK);
    const QColor bars[] = {pal::DANGER, pal::GOLD, pal::SAGE, pal::SKY, pal::LILAC, WHITE};
    // With no pen the bars touch directly. Six at 12.4 span x 13 to 87.4, inside the casing from 8
    // to 92.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(bars[i]);
        p.drawRect(QRectF(13 + i * 12.4, 23, 12.4, 44));
    }
    // The cable comes down over the hood, and the sensor is painted after it to cover its lower
    // end.
    ln(p, {58, 12}, {58, 34}, pal::INK_SOFT, 2.4);
    fill(p, ell({58, 42}, 11, 11), QColor(0x4A, 0x44, 0x48));
    fill(p, ell({58, 42}, 5, 5), pal::SKY, 1.6);
}

void chip(QPainter& p, QColor c) {
    for (int i = 0; i < 5; ++i) {
        // One position serves all four sides: 28, 39, 50, 61 and 72 are used as x for the top and
        // bottom pins and as y for the left and right ones.
        const double t = 28 + i * 11;
        ln(p, {t, 8}, {t, 24}, STEEL, 4);
        ln(p, {t, 76}, {t, 92}, STEEL, 4);
        ln(p, {8, t}, {24, t}, STEEL, 4);
        ln(p, {76, t}, {92, t}, STEEL, 4);
    }
    // The pins reach in to 24 and 76, but the package covers 20 to 80, so they seem to come out
    // from beneath it.
    fill(p, rr({20, 20, 60, 60}, 8), QColor(0x4A, 0x50, 0x66));
    fill(p, rr({34, 34, 32, 32}, 4), c, 2);
    fill(p, ell({28, 28}, 2.6, 2.6), WHITE, 0);
}

void gamepad(QPainter& p, QColor c) {
    QPainterPath g;
    g.moveTo(24, 30);
    g.lineTo(76, 30);
    g.cubicTo(96, 30, 100, 82, 84, 82);
    g.cubicTo(74, 82, 70, 66, 60, 66);
    g.lineTo(40, 66);
    g.cubicTo(30, 66, 26, 82, 16, 82);
    g.cubicTo(0, 82, 4, 30, 24, 30);
    fill(p, g, c);
    // Two crossed bars centred on (29, 47) make the direction pad. The four buttons lie 8 units
    // from (70, 50) in a diamond.
    fill(p, rr({20, 44, 18, 6}, 2), DARK, 0);
    fill(p, rr({26, 38, 6, 18}, 2), DARK, 0);
    fill(p, ell({70, 42}, 4, 4), pal::DANGER, 1.6);
    fill(p, ell({78, 50}, 4, 4), pal::SKY, 1.6);
    fill(p, ell({62, 50}, 4, 4), pal::GOLD, 1.6);
    fill(p, ell({70, 58}, 4, 4), pal::SAGE, 1.6);
}

void wrench(QPainter& p, QColor c) {
    p.save();
    p.translate(50, 50);
    p.rotate(-45);
    fill(p, rr({-6, -18, 12, 58}, 5), c);
    // The jaw is cut out of the disc. The slot begins at -50, above the disc's top at -46, so it
    // breaks through the rim and the head is open instead of having a hole.
    QPainterPath head = ell({0, -28}, 18, 18).subtracted(rr({-7, -50, 14, 26}, 2));
    fill(p, head, STEEL);
    fill(p, ell({0, 34}, 3.4, 3.4), WHITE, 1.6);
    p.restore();
}

void laundry(QPainter& p, QColor c) {
    // A front-loading washing machine.
    fill(p, rr({16, 10, 68, 82}, 8), WHITE);
    fill(p, rr({16, 10, 68, 16}, 8), lighter(c, 0.3), 3);
    fill(p, ell({28, 18}, 3, 3), pal::SAGE, 1.4);
    fill(p, rr({50, 15, 24, 6}, 2), pal::INK_SOFT, 0);
    fill(p, ell({50, 58}, 24, 24), STEEL);
    fill(p, ell({50, 58}, 17, 17), lighter(pal::SKY, 0.2), 2.4);
    p.save();
    // The clip repeats the window's circle. The water is an ellipse wider than the window, and the
    // clip trims it so that only its top edge, at y 60, shows as a surface.
    p.setClipPath(ell({50, 58}, 17, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(c, 0.9));
    p.drawEllipse(QPointF(50, 72), 22, 12);
    p.restore();
}

void canvasbag(QPainter& p, QColor c) {
    p.setPen(QPen(darker(QColor(0xEE, 0xE2, 0xCC), 0.35), 5));
    p.setBrush(Qt::NoBrush);
    // The handles are upper half arcs ending at y 31. The bag starts at 30 and is painted over
    // those ends.
    p.drawArc(QRectF(28, 6, 18, 50), 0, 180 * 16);
    p.drawArc(QRectF(54, 6, 18, 50), 0, 180 * 16);
    fill(p, poly({{18, 30}, {82, 30}, {86, 92}, {14, 92}}), QColor(0xEE, 0xE2, 0xCC));
    fill(p, ell({50, 62}, 14, 14), c, 2.4);
    fill(p, ell({46, 58}, 4, 4), WHITE, 0);
}

void shoppingbag(QPainter& p, QColor c) {
    p.setPen(QPen(pal::INK_SOFT, 4));
    p.setBrush(Qt::NoBrush);
    // These arcs end at y 24, the bag's top edge, so the handles seem to rise from it.
    p.drawArc(QRectF(26, 10, 20, 28), 0, 180 * 16);
    p.drawArc(QRectF(54, 10, 20, 28), 0, 180 * 16);
    fill(p, poly({{14, 24}, {86, 24}, {80, 92}, {20, 92}}), c);
    // A darker panel over the right part of the bag shares its top, side and bottom corners and
    // suggests a second face.
    fill(p, poly({{50, 24}, {86, 24}, {80, 92}, {56, 92}}), darker(c, 0.12), 0);
    fill(p, ell({40, 58}, 14, 14), WHITE, 2.4);
    p.setPen(QPen(pal::DANGER, 3));
    // The slash and a small circle on either side of it make a percent sign on the white tag.
    p.drawLine(QPointF(32, 66), QPointF(48, 50));
    p.drawEllipse(QPointF(35, 53), 2.5, 2.5);
    p.drawEllipse(QPointF(45, 63), 2.5, 2.5);
}

// ---- places, vehicles, animals ----

void cabin(QPainter& p, QColor c) {
    const QColor log(0xB8, 0x82, 0x5C);
    fill(p, rr({18, 46, 64, 44}, 2), log);
    // Four seams at y 54, 64, 74 and 84 divide the wall into logs. The roof is painted afterwards
    // and covers the wall's top edge.
    for (int i = 0; i < 4; ++i)
        ln(p, {20, 54.0 + i * 10}, {80, 54.0 + i * 10}, darker(log, 0.25), 2.4);
    fill(p, poly({{8, 50}, {50, 16}, {92, 50}}), darker(c, 0.05));
    fill(p, rr({64, 18, 10, 18}, 1), QColor(0x9A, 0x86, 0x76));
    fill(p, rr({42, 64, 16, 26}, 2), darker(log, 0.3), 2.4);
    fill(p, rr({24, 58, 12, 12}, 2), QColor(0xFF, 0xE0, 0x9A), 2);
    tree(p, {90, 92}, 30, pal::SAGE, 3);
}

void house(QPainter& p, QColor c) {
    motif(p, "house", c, 0);
}

void storefront(QPainter& p, QColor c) {
    fill(p, rr({10, 30, 80, 60}, 3), pal::CREAM);
    // Five awning strips of 16 fill x 10 to 90 exactly. An odd number of strips gives both ends
    // the caller's colour.
    for (int i = 0; i < 5; ++i) {
        QPainterPath a;
        a.moveTo(10 + i * 16, 26);
        a.lineTo(26 + i * 16, 26);
        a.lineTo(26 + i * 16, 38);
        a.quadTo(18 + i * 16, 46, 10 + i * 16, 38);
        a.closeSubpath();
        fill(p, a, i % 2 ? WHITE : c, 2.4);
    }
    fill(p, rr({8, 16, 84, 12}, 3), darker(c, 0.2));
    fill(p, rr({18, 50, 34, 26}, 2), lighter(pal::SKY, 0.3), 2.4);
    fill(p, rr({60, 50, 20, 40}, 2), WOOD, 2.4);
    fill(p, rr({22, 56, 26, 8}, 2), pal::GOLD, 0);
}

void stall(QPainter& p, QColor c) {
    // A market table under a pitched tent, prints pinned up.
    fill(p, poly({{6, 34}, {50, 8}, {94, 34}}), c);
    // The lighter triangle lies on the left half of the tent and shares its peak and base, so the
    // roof looks lit from one side.
    fill(p, poly({{6, 34}, {50, 8}, {50, 34}}), lighter(c, 0.4), 0);
    ln(p, {12, 34}, {12, 92}, DARK, 3);
    ln(p, {88, 34}, {88, 92}, DARK, 3);
    for (int i = 0; i < 3; ++i)
        fill(p, rr({20.0 + i * 22, 40, 16, 20}, 1), i == 1 ? pal::SKY : pal::PEACH, 2);
    fill(p, rr({8, 66, 84, 10}, 2), WOOD);
    fill(p, poly({{12, 76}, {88, 76}, {82, 92}, {18, 92}}), lighter(c, 0.6), 2.6);
}

void gallery(QPainter& p, QColor c) {
    // A framed painting on an easel.
    ln(p, {50, 18}, {24, 94}, WOOD, 5);
    ln(p, {50, 18}, {76, 94}, WOOD, 5);
    ln(p, {50, 60}, {50, 90}, WOOD, 5);
    fill(p, rr({14, 14, 72, 52}, 2), pal::GOLD);
    fill(p, rr({20, 20, 60, 40}, 1), lighter(pal::SKY, 0.4), 2);
    fill(p, ell({34, 32}, 6, 6), c, 0);
    // The hills end at y 60 and x 20 and 80, the picture's own edges, so no clip is used.
    fill(p, poly({{20, 60}, {42, 36}, {58, 50}, {70, 42}, {80, 52}, {80, 60}}), pal::SAGE, 0);
    fill(p, rr({16, 64, 68, 6}, 2), WOOD);
}

void skyline(QPainter& p, QColor c) {
    const double hs[] = {40, 64, 30, 76, 50, 36};
    const double ws[] = {14, 16, 12, 14, 14, 12};
    double x = 6;
    for (int i = 0; i < 6; ++i) {
        // A building's top is 88 minus its height, which puts the whole row on one ground line.
        // Widths and heights are paired by index, so the two arrays need the same length.
        fill(p, rr({x, 88 - hs[i], ws[i], hs[i]}, 2), i % 2 ? c : lighter(c, 0.4), 2.4);
        // fill changes the painter's state, so the pen and the window colour are set again for
        // each building.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xF0, 0xC0));
        // Windows start 6 below the roof and repeat at 10 until y reaches 82. A height of 30 gives
        // two, at 64 and 74, and a height of 76 gives seven.
        for (double y = 94 - hs[i]; y < 82; y += 10) p.drawRect(QRectF(x + 4, y, 4, 4));
        x += ws[i] + 1;
    }
    fill(p, ell({76, 18}, 8, 8), pal::GOLD, 2);
    fill(p, rr({2, 86, 96, 6}, 2), pal::INK_SOFT, 0);
}

void nightpool(QPainter& p, QColor) {
    fill(p, rr({6, 8, 88, 84}, 10), QColor(0x3C, 0x44, 0x6E));
    fill(p, ell({70, 24}, 9, 9), QColor(0xFF, 0xF0, 0xC0), 0);
    // The crescent is made by covering part of the moon with a shifted disc in the night colour.
    // That colour must equal the background's, or the disc becomes visible.
    fill(p, ell({74, 21}, 8, 8), QColor(0x3C, 0x44, 0x6E), 0);
    fill(p, rr({6, 52, 88, 40}, 8), QColor(0x5A, 0x9A, 0xC0), 0);
    p.setPen(QPen(alpha(WHITE, 0.6), 2.4));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(16 + i * 14, 64 + i * 8), QPointF(36 + i * 14, 64 + i * 8));
    for (double x : {70.0, 84.0}) {
        p.setPen(QPen(STEEL, 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Each rail is an arch whose right end, at x + 10 and y 46, continues as a straight post.
        // That puts the posts at 80 and 94, which are the ends of the rungs below.
        p.drawArc(QRectF(x - 10, 36, 20, 20), 0, 180 * 16);
        p.drawLine(QPointF(x + 10, 46), QPointF(x + 10, 72));
    }
    ln(p, {80, 56}, {94, 56}, STEEL, 3);
    ln(p, {80, 64}, {94, 64}, STEEL, 3);
}

void truck(QPainter& p, QColor c) {
    fill(p, rr({6, 24, 58, 50}, 4), c);
    fill(p, poly({{64, 38}, {82, 38}, {94, 56}, {94, 74}, {64, 74}}), lighter(c, 0.4));
    fill(p, poly({{68, 42}, {80, 42}, {88, 56}, {68, 56}}), lighter(pal::SKY, 0.3), 2);
    fill(p, rr({14, 34, 24, 18}, 2), pal::CREAM, 2);
    fill(p, poly({{18, 48}, {26, 38}, {34, 48}}), c, 0);
    // The wheels come after the body so that they overlap its lower edge; the same two positions
    // serve tyre and hub.
    for (double x : {22.0, 78.0}) {
        fill(p, ell({x, 76}, 10, 10), DARK);
        fill(p, ell({x, 76}, 4, 4), STEEL, 0);
    }
}

void scooter(QPainter& p, QColor c) {
    // A little delivery scooter with its box.
    fill(p, rr({8, 28, 30, 26}, 4), pal::GOLD);
    QPainterPath b;
    b.moveTo(20, 58);
    b.lineTo(66, 58);
    // The body is one outline: floorboard, then the steering column up to y 22 and back down to
    // the front wheel. The seat, handlebar and wheels are painted over it.
    b.cubicTo(70, 40, 74, 30, 78, 22);
    b.lineTo(84, 24);
    b.cubicTo(80, 40, 80, 56, 84, 70);
    b.lineTo(20, 70);
    b.closeSubpath();
    fill(p, b, c);
    fill(p, rr({16, 50, 30, 8}, 4), DARK);
    ln(p, {72, 22}, {90, 18}, DARK, 4);
    for (double x : {26.0, 80.0}) fill(p, ell({x, 76}, 10, 10), DARK);
}

void car_side(QPainter& p, QColor c) {
    motif(p, "car", c, 0);
    // The roof sign is added after the motif so that it lies on top of the car.
    fill(p, rr({40, 20, 24, 10}, 2), WHITE, 2);
    fill(p, poly({{46, 22}, {58, 22}, {52, 28}}), pal::DANGER, 0);
}

void cat(QPainter& p, QColor c) {
    QPainterPath h;
    // The ears belong to the head's outline, so there is no line between ear and head, unlike
    // separate triangles painted behind it.
    h.moveTo(18, 30);
    h.lineTo(30, 8);
    h.lineTo(42, 26);
    h.lineTo(58, 26);
    h.lineTo(70, 8);
    h.lineTo(82, 30);
    h.cubicTo(94, 60, 76, 88, 50, 88);
    h.cubicTo(24, 88, 6, 60, 18, 30);
    fill(p, h, c);
    fill(p, poly({{30, 16}, {36, 28}, {26, 28}}), pal::PINK, 0);
    fill(p, poly({{70, 16}, {64, 28}, {74, 28}}), pal::PINK, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::INK);
    p.drawEllipse(QPointF(36, 52), 4, 6);
    p.drawEllipse(QPointF(64, 52), 4, 6);
    fill(p, poly({{46, 62}, {54, 62}, {50, 67}}), pal::ROSE, 0);
    // With s at -1 and 1 the whiskers are mirrored about x 50: the upper pair runs from 38 to 14
    // and from 62 to 86.
    for (int s : {-1, 1}) {
        ln(p, {50 + s * 12.0, 66}, {50 + s * 36.0, 62}, pal::INK_SOFT, 2);
        ln(p, {50 + s * 12.0, 70}, {50 + s * 34.0, 74}, pal::INK_SOFT, 2);
    }
}

void dog(QPainter& p, QColor) {
    const QColor fur(0xE8, 0xC8, 0x9A);
    fill(p, ell({50, 54}, 30, 30), fur);
    // A single ear is described by its distance from x 50, and s flips it to the other side. The
    // ears follow the head and so hang over its sides.
    for (int s : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(50 + s * 22, 30);
        ear.cubicTo(50 + s * 44, 30, 50 + s * 44, 60, 50 + s * 34, 66);
        ear.cubicTo(50 + s * 26, 60, 50 + s * 20, 44, 50 + s * 22, 30);
        fill(p, ear, QColor(0xA8, 0x76, 0x58));
    }
    fill(p, ell({50, 66}, 14, 11), WHITE, 2.4);
    fill(p, ell({50, 60}, 6, 4), pal::INK, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::INK);
    p.drawEllipse(QPointF(38, 46), 4, 4);
    p.drawEllipse(QPointF(62, 46), 4, 4);
    fill(p, ell({50, 76}, 5, 4), pal::ROSE, 2);
    // Bath bubbles.
    for (QPointF b : {QPointF(16, 20), QPointF(84, 16), QPointF(88, 30)})
        fill(p, ell(b, 6, 6), lighter(pal::SKY, 0.5), 2);
}

void picnic(QPainter& p, QColor c) {
    p.setPen(QPen(QColor(0xA8, 0x76, 0x58), 5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(26, 14, 48, 44), 0, 180 * 16);
    fill(p, poly({{12, 40}, {88, 40}, {80, 88}, {20, 88}}), QColor(0xE0, 0xB0, 0x7C));
    p.setPen(QPen(darker(QColor(0xE0, 0xB0, 0x7C), 0.25), 2));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(16, 50 + i * 10), QPointF(84, 50 + i * 10));
    // The cloth follows the weave lines so that it hides them along the basket's top edge. The
    // white checks then sit on it at steps of 15.
    fill(p, poly({{10, 40}, {90, 40}, {86, 52}, {14, 52}}), c, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(WHITE);
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(16 + i * 15, 42, 6, 8));
}

void party(QPainter& p, QColor c) {
    // A party hat and a popper with confetti.
    fill(p, poly({{20, 88}, {44, 20}, {68, 88}}), c);
    for (int i = 0; i < 3; ++i) fill(p, ell({36.0 + i * 8, 70.0 - i * 18}, 4, 4), WHITE, 0);
    fill(p, ell({44, 18}, 7, 7), pal::GOLD, 2.4);
    const QColor cs[] = {pal::SKY, pal::GOLD, pal::ROSE, pal::SAGE};
    for (int i = 0; i < 8; ++i) {
        p.save();
        // Confetti falls in three columns, x 70, 79 and 88, while y grows by 8 and the angle by 40
        // degrees per piece. The pattern is fixed, so repeated drawings match.
        p.translate(70 + (i % 3) * 9, 18 + i * 8);
        p.rotate(i * 40);
        fill(p, rr({-4, -2, 8, 4}, 1), cs[i % 4], 0);
        p.restore();
    }
}

void lecture(QPainter& p, QColor c) {
    // A lectern with a microphone, a building drawn on the board behind.
    fill(p, rr({8, 8, 60, 40}, 3), WHITE);
    fill(p, poly({{20, 42}, {20, 24}, {38, 14}, {56, 24}, {56, 42}}), lighter(c, 0.4), 2);
    fill(p, poly({{40, 52}, {88, 52}, {82, 92}, {46, 92}}), WOOD);
    fill(p, rr({36, 48, 56, 8}, 3), darker(WOOD, 0.1));
    ln(p, {70, 48}, {76, 30}, DARK, 3);
    fill(p, ell({77, 27}, 5, 6), DARK);
}

void pottery(QPainter& p, QColor) {
    // A vase taking shape on the wheel, with a trace of the potter's spiral.
    fill(p, ell({50, 86}, 40, 9), QColor(0x9A, 0x86, 0x76));
    fill(p, ell({50, 82}, 34, 6), STEEL, 2.4);
    QPainterPath v;
    v.moveTo(38, 16);
    v.lineTo(62, 16);
    v.cubicTo(58, 28, 56, 34, 66, 46);
    v.cubicTo(80, 62, 70, 80, 58, 82);
    v.lineTo(42, 82);
    v.cubicTo(30, 80, 20, 62, 34, 46);
    v.cubicTo(44, 34, 42, 28, 38, 16);
    fill(p, v, CLAY);
    // A flat ellipse over the straight top edge gives the vase an opening; its half-width of 12
    // equals half the top edge from 38 to 62.
    fill(p, ell({50, 16}, 12, 3.4), darker(CLAY, 0.3), 2.4);
    p.setPen(QPen(lighter(CLAY, 0.35), 2.4));
    p.setBrush(Qt::NoBrush);
    // Each lower arc starts 2 further right and is 4 narrower, so the three stay centred on x 50
    // while they shorten.
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(30 + i * 2, 52 + i * 8, 40 - i * 4, 8), 180 * 16, 180 * 16);
}

}  // namespace

// Draws the object for id and returns true, or draws nothing and returns false if neither table
// knows it, so a caller can fall back to something else. The drawings leave pen and brush changed;
// a caller that relies on its own should save the painter around the call.
bool draw_object(QPainter& p, const std::string& id, QColor c) {
    // Objects an older motif already draws as what they are.
    static const std::map<std::string, std::string> kept = {
        {"plush", "teddy"},     {"flowers", "bouquet"},   {"goggles", "goggles"},
        {"scarf", "scarf"},     {"candle", "candle"},     {"chair", "chair"},
        {"bed", "bed"},         {"printer", "printer"},   {"plant", "plant"},
        {"onigiri", "onigiri"}, {"dumbbell", "dumbbell"}, {"key", "key"},
        {"bottle", "bottle"}};
    // This table is searched first, so an id entered in both would use the motif and leave its own
    // function uncalled. The seed is taken from the id, not from the motif's name: "plush" is
    // hashed, though "teddy" is drawn.
    if (auto k = kept.find(id); k != kept.end()) {
        motif(p, k->second, c, hash_id(id));
        return true;
    }
    // Built once, on the first call that gets this far. Some ids differ from their function, such
    // as "tablet" or "float", and two may share one, as "milk_tea" and "milktea" do. If a key is
    // listed twice, the first entry wins without an error.
    static const std::map<std::string, Draw> by_id = {
        // gifts
        {"milk_tea", milk_tea},
        {"milktea", milk_tea},
        {"cookies", cookies},
        {"clay_cup", clay_cup},
        {"markers", markers},
        {"coffee_beans", coffee_beans},
        {"stickers", stickers},
        {"fountain_pen", fountain_pen},
        {"vinyl", vinyl},
        // shop
        {"tablet", drawing_tablet},
        {"monitor", monitor},
        {"fonts", fonts},
        {"portfolio_site", portfolio_site},
        {"lamp", table_lamp},
        {"canned_coffee", canned_coffee},
        {"bento", bento},
        {"energy", energy},
        // poster products
        {"article", article},
        {"auction", auction},
        {"badge", badge},
        {"ballet", ballet},
        {"birthday", birthday},
        {"book", book_closed},
        {"books", books_standing},
        {"bookstack", bookstack},
        {"bread", bread},
        {"cabin", cabin},
        {"cake", cake_slice},
        {"camera", camera},
        {"canvasbag", canvasbag},
        {"car", car_side},
        {"cat", cat},
        {"catcafe", catcafe},
        {"cello", cello},
        {"certificate", certificate},
        {"chip", chip},
        {"coat", coat},
        {"coffee", coffee_mug},
        {"coffeecart", coffeecart},
        {"coldbrew", coldbrew},
        {"curtain", curtain},
        {"desklamp", desklamp},
        {"dessert", dessert},
        {"dog", dog},
        {"doorplate", doorplate},
        {"eggs", eggs},
        {"float", float_ring},
        {"gallery", gallery},
        {"gamepad", gamepad},
        {"garden", garden},
        {"glasses", glasses},
        {"guitar", guitar},
        {"hanger", hanger},
        {"hotpot", hotpot},
        {"house", house},
        {"invitation", invitation},
        {"invitation2", invitation2},
        {"lantern", lantern},
        {"laptop", laptop},
        {"laundry", laundry},
        {"lecture", lecture},
        {"lettering", lettering},
        {"logo", logo_card},
        {"lunchbox", lunchbox},
        {"magazine", magazine},
        {"mango", mango},
        {"mask", mask},
        {"medal", medal},
        {"membercard", membercard},
        {"menu", menu},
        {"nameplate", nameplate},
        {"nightpool", nightpool},
        {"noodle", noodle},
        {"notebook", notebook},
        {"notice", notice},
        {"osmanthus", osmanthus},
        {"pancake", pancake},
        {"party", party},
        {"pencil", pencil},
        {"phone", phone},
        {"piano", piano},
        {"picnic", picnic},
        {"picturebook", picturebook},
        {"portfolio", portfolio},
        {"pottery", pottery},
        {"poster", poster},
        {"ribbon", ribbon},
        {"rose", rose},
        {"scooter", scooter},
        {"shoppingbag", shoppingbag},
        {"sign", sign},
        {"sketch", sketch},
        {"sketchbook", sketchbook},
        {"sketchpad", sketchpad},
        {"skewer", skewer},
        {"skyline", skyline},
        {"stall", stall},
        {"storefront", storefront},
        {"streetfood", streetfood},
        {"swimkid", swimkid},
        {"trophy", trophy},
        {"truck", truck},
        {"twoposters", twoposters},
        {"wedding", wedding},
        {"wrench", wrench},
        {"yogamat", yogamat},
        {"yuzu_tea", yuzu_tea},
    };
    // find is used because the table is const and a lookup must not add entries; an unknown id
    // simply gives end().
    auto it = by_id.find(id);
    if (it == by_id.end()) return false;
    // The colour is passed on in all cases; drawings with a fixed palette ignore it.
    it->second(p, c);
    return true;
}

}  // namespace art
