// Little objects in a 100x100 box: what gifts, shop items and poster products are drawn as.
#include <QPainterPathStroker>

#include <cmath>

#include "icons.h"

namespace art {

namespace {

// Turns an object's id into a kind of drawing and paints that kind in a tint the caller gives.
// motif_for chooses the kind name from the id, and motif hands it to motif_more first, then to the
// painters here, with this gift box for a name neither knows. Each painter layers simple shapes
// from back to front, so the order of its calls decides what covers what. Coordinates are fixed to
// the box, so the caller places and sizes the object through the painter's transform. Pen and
// brush are not put back in general: cup and tablet, for example, return with their own pen set.
void gift_box(QPainter& p, QColor c) {
    fill(p, rr({16, 44, 68, 46}, 6), c);
    fill(p, rr({10, 32, 80, 16}, 5), lighter(c, 0.2));
    QColor rib = mix(c, pal::ROSE, 0.6);
    fill(p, rr({44, 32, 12, 58}, 2), rib, 2.4);
    fill(p, ell({38, 24}, 12, 8), rib, 2.6);
    fill(p, ell({62, 24}, 12, 8), rib, 2.6);
    fill(p, ell({50, 28}, 6, 6), lighter(rib, 0.2), 2.4);
}

void bouquet(QPainter& p, QColor c, uint32_t s) {
    QPainterPath wrap;
    wrap.moveTo(30, 46);
    wrap.lineTo(70, 46);
    wrap.lineTo(54, 92);
    wrap.lineTo(46, 92);
    wrap.closeSubpath();
    fill(p, wrap, pal::CREAM);
    // The wrap is already down, so the two lowest flowers overlap its top edge at y 46 and seem to
    // stand in it.
    const QPointF at[] = {{36, 34}, {64, 34}, {50, 24}, {44, 44}, {58, 46}};
    for (int i = 0; i < 5; ++i) {
        QColor f = i % 2 ? lighter(c, 0.3) : c;
        // Bits 0 to 4 of s each decide whether one flower gets a touch of gold: s = 5 tints
        // flowers 0 and 2. Higher bits have no effect.
        if ((s >> i) & 1) f = mix(f, pal::GOLD, 0.3);
        fill(p, ell(at[i], 11, 11), f, 2.6);
        fill(p, ell(at[i], 4, 4), lighter(f, 0.5), 0);
    }
    fill(p, rr({40, 62, 20, 8}, 3), pal::ROSE, 2.4);
}

void cake(QPainter& p, QColor c) {
    fill(p, rr({18, 50, 64, 36}, 8), pal::CREAM);
    fill(p, rr({18, 50, 64, 14}, 7), c);
    fill(p, rr({24, 36, 52, 18}, 6), lighter(c, 0.35));
    fill(p, ell({50, 28}, 7, 7), pal::DANGER, 2.4);
    // The plate comes last and starts at y 84, so it covers the cake's lower edge at 86.
    fill(p, rr({10, 84, 80, 8}, 4), QColor(255, 255, 255));
}

void cup(QPainter& p, QColor c) {
    QPainterPath body;
    body.moveTo(22, 34);
    body.lineTo(70, 34);
    body.lineTo(64, 86);
    body.lineTo(28, 86);
    body.closeSubpath();
    fill(p, body, c);
    fill(p, rr({18, 26, 56, 12}, 5), QColor(255, 255, 255));
    fill(p, rr({30, 50, 32, 18}, 6), lighter(c, 0.55), 0);
    p.setPen(ink_pen(4, 0.7));
    // The straw starts on the lid's top edge at y 26, so nothing has to hide its lower end.
    p.drawLine(QPointF(52, 26), QPointF(60, 8));
}

void bottle(QPainter& p, QColor c) {
    fill(p, rr({40, 10, 20, 16}, 4), pal::INK_SOFT);
    fill(p, rr({26, 26, 48, 64}, 16), c);
    fill(p, rr({32, 46, 36, 24}, 5), QColor(255, 255, 255), 2.4);
    shine(p, {36, 36}, 4);
}

void book(QPainter& p, QColor c) {
    fill(p, rr({20, 14, 58, 74}, 6), c);
    fill(p, rr({70, 18, 10, 68}, 3), QColor(255, 255, 255), 2.4);
    fill(p, rr({30, 26, 36, 14}, 3), lighter(c, 0.5), 0);
    fill(p, heart_path({48, 60}, 18), lighter(c, 0.6), 0);
}

void ring(QPainter& p, QColor c) {
    p.setPen(QPen(darker(pal::GOLD, 0.2), 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 60), 24, 24);
    QPainterPath gem;
    gem.moveTo(38, 30);
    gem.lineTo(62, 30);
    gem.lineTo(68, 38);
    gem.lineTo(50, 52);
    gem.lineTo(32, 38);
    gem.closeSubpath();
    // Drawn after the hoop, because the stone from y 30 to 52 has to cover the hoop's top. The
    // tint colours only the stone.
    fill(p, gem, lighter(c, 0.2));
    shine(p, {44, 36}, 3);
}

void teddy(QPainter& p, QColor c) {
    fill(p, ell({30, 26}, 10, 10), c);
    fill(p, ell({70, 26}, 10, 10), c);
    fill(p, ell({50, 70}, 26, 22), c);
    // The head follows the ears and the body and overlaps both: the body starts at y 48 and the
    // head reaches down to 60, which hides the join.
    fill(p, ell({50, 40}, 24, 20), c);
    fill(p, ell({50, 46}, 9, 7), lighter(c, 0.5), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::INK);
    p.drawEllipse(QPointF(42, 36), 3, 3);
    p.drawEllipse(QPointF(58, 36), 3, 3);
    fill(p, heart_path({50, 72}, 18), pal::ROSE, 0);
}

void scarf(QPainter& p, QColor c) {
    // A knitted loop with two striped tails.
    QPainterPath loop;
    loop.moveTo(22, 26);
    loop.cubicTo(22, 56, 78, 56, 78, 26);
    QPainterPathStroker st;
    st.setWidth(18);
    st.setCapStyle(Qt::RoundCap);
    // The curve is open, so it is first turned into an outline 18 wide that can be filled like any
    // other shape.
    fill(p, st.createStroke(loop), c);
    for (int s : {0, 1}) {
        QRectF r(s ? 52 : 34, 44, 16, 40);
        p.save();
        // Moving the centre to the origin and back makes the tail turn about its own middle, while
        // the drawing below keeps using r's plain coordinates. With -8 and 8 degrees the lower
        // ends lean towards each other.
        p.translate(r.center());
        p.rotate(s ? 8 : -8);
        p.translate(-r.center());
        fill(p, rr(r, 4), s ? lighter(c, 0.15) : c);
        p.setPen(QPen(lighter(c, 0.6), 4));
        // With r from y 44 to 84 the stripes fall at 54, 64 and 74; the margin of 4 keeps one off
        // the bottom edge.
        for (double y = r.top() + 10; y < r.bottom() - 4; y += 10)
            p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
        p.setPen(icon_pen(2.4));
        // Fringe threads hang 7 below the tail; on the left one they start at x 37, 42 and 47.
        for (double x = r.left() + 3; x < r.right(); x += 5)
            p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() + 7));
        p.restore();
    }
    // The knot goes on last to hide where the tails, which begin at y 44, meet the loop.
    fill(p, rr({38, 38, 24, 14}, 6), darker(c, 0.1));
}

void candle(QPainter& p, QColor c) {
    fill(p, rr({30, 40, 40, 48}, 8), c);
    fill(p, rr({26, 84, 48, 8}, 4), pal::GOLD);
    // Laid down before the flame, which would otherwise be washed over by the light.
    glow(p, {50, 26}, 20, QColor(0xFF, 0xE0, 0x9A), 0.7);
    QPainterPath f;
    f.moveTo(50, 14);
    f.cubicTo(60, 28, 56, 36, 50, 36);
    f.cubicTo(44, 36, 40, 28, 50, 14);
    fill(p, f, pal::GOLD, 2.2);
}

void chocolate(QPainter& p, QColor c) {
    fill(p, heart_path({50, 54}, 84), c);
    fill(p, heart_path({50, 54}, 60), QColor(0x8A, 0x5A, 0x44), 2.4);
    fill(p, rr({38, 44, 24, 6}, 3), pal::GOLD, 0);
}

void tablet(QPainter& p, QColor c) {
    fill(p, rr({14, 18, 72, 56}, 8), pal::INK_SOFT);
    fill(p, rr({20, 24, 60, 44}, 4), lighter(pal::SKY, 0.3), 0);
    fill(p, ell({46, 46}, 12, 10), alpha(c, 0.9), 0);
    p.setPen(QPen(darker(c, 0.3), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(64, 84), QPointF(84, 58));
}

void chair(QPainter& p, QColor c) {
    fill(p, rr({30, 14, 40, 40}, 12), c);
    fill(p, rr({24, 52, 52, 14}, 6), lighter(c, 0.2));
    fill(p, rr({46, 66, 8, 16}, 2), pal::INK_SOFT);
    fill(p, rr({26, 82, 48, 6}, 3), pal::INK_SOFT);
}

void lamp(QPainter& p, QColor c) {
    QPainterPath sh;
    sh.moveTo(32, 18);
    sh.lineTo(68, 18);
    sh.lineTo(80, 50);
    sh.lineTo(20, 50);
    sh.closeSubpath();
    // The light comes before the shade and the stand, so the shade covers its part above y 50.
    glow(p, {50, 56}, 30, QColor(0xFF, 0xE8, 0xB0), 0.6);
    fill(p, sh, c);
    fill(p, rr({46, 50, 8, 30}, 3), pal::INK_SOFT);
    fill(p, rr({30, 80, 40, 8}, 4), pal::INK_SOFT);
}

void pot_plant(QPainter& p, QColor c) {
    for (int i = 0; i < 5; ++i) {
        // Angles fan out around straight up, which is -pi/2 because y grows downwards; i from 0 to
        // 4 gives offsets from -0.9 to 0.9 radians.
        double a = -M_PI / 2 + (i - 2) * 0.45;
        QPainterPath lf;
        QPointF base(50, 58), tip(50 + std::cos(a) * 40, 58 + std::sin(a) * 40);
        // A vector across the leaf, a quarter of its length of 40. For i = 2 the tip is (50, 18)
        // and n is (10, 0); a quadratic curve reaches half way to its control point, so the leaf
        // bulges 5 to each side.
        QPointF n(-(tip - base).y() * 0.25, (tip - base).x() * 0.25);
        lf.moveTo(base);
        lf.quadTo((base + tip) / 2 + n, tip);
        lf.quadTo((base + tip) / 2 - n, base);
        fill(p, lf, i % 2 ? pal::SAGE : lighter(pal::SAGE, 0.25), 2.4);
    }
    QPainterPath pot;
    pot.moveTo(30, 58);
    pot.lineTo(70, 58);
    pot.lineTo(64, 90);
    pot.lineTo(36, 90);
    pot.closeSubpath();
    // The pot is filled after the leaves so that its rim at y 58 covers the point they all grow
    // from.
    fill(p, pot, c);
}

void snack(QPainter& p, QColor c) {
    QPainterPath bag;
    bag.moveTo(24, 20);
    bag.lineTo(76, 20);
    bag.lineTo(72, 88);
    bag.lineTo(28, 88);
    bag.closeSubpath();
    fill(p, bag, c);
    p.setPen(QPen(darker(c, 0.2), 3));
    for (int x = 26; x < 76; x += 6) p.drawLine(x, 20, x + 3, 26);
    fill(p, ell({50, 56}, 16, 14), QColor(255, 255, 255), 2.4);
    fill(p, star_path({50, 56}, 9, 4), pal::GOLD, 0);
}

void can(QPainter& p, QColor c) {
    fill(p, rr({30, 16, 40, 72}, 10), c);
    fill(p, rr({30, 16, 40, 10}, 5), QColor(0xDA, 0xDA, 0xE0));
    fill(p, rr({30, 44, 40, 18}, 2), QColor(255, 255, 255), 2.4);
    shine(p, {38, 34}, 4);
}

void bag(QPainter& p, QColor c) {
    p.setPen(QPen(darker(c, 0.4), 5));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
    // the upper half. Its ends at y 29 meet the body, which starts at 30.
    p.drawArc(QRectF(34, 12, 32, 34), 0, 180 * 16);
    fill(p, rr({20, 30, 60, 58}, 8), c);
    fill(p, heart_path({50, 60}, 24), lighter(c, 0.55), 0);
}

void headphones(QPainter& p, QColor c) {
    p.setPen(QPen(darker(c, 0.3), 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(20, 16, 60, 64), 0, 180 * 16);
    // The cups start at y 46 and cover the band's ends, which stop at y 48.
    fill(p, rr({12, 46, 20, 34}, 9), c);
    fill(p, rr({68, 46, 20, 34}, 9), c);
}

void pen(QPainter& p, QColor c) {
    p.save();
    p.translate(50, 50);
    // The pen is built upright around the origin and then turned about the box's centre; its point
    // at (0, 42) lands near (77, 82), at the lower right.
    p.rotate(-40);
    fill(p, rr({-8, -40, 16, 64}, 5), c);
    QPainterPath tip;
    tip.moveTo(-8, 24);
    tip.lineTo(8, 24);
    tip.lineTo(0, 42);
    tip.closeSubpath();
    fill(p, tip, pal::CREAM);
    p.restore();
}

void fish_prop(QPainter& p, QColor c) {
    QPainterPath f;
    f.moveTo(14, 50);
    f.cubicTo(30, 24, 66, 24, 78, 50);
    f.cubicTo(66, 76, 30, 76, 14, 50);
    fill(p, f, c);
    QPainterPath t;
    t.moveTo(76, 50);
    t.lineTo(94, 34);
    t.lineTo(94, 66);
    t.closeSubpath();
    // The tail's base at x 76 overlaps the body, which ends at 78, so no gap shows between them.
    fill(p, t, darker(c, 0.1));
    fill(p, ell({30, 46}, 4, 4), pal::INK, 0);
}

}  // namespace

std::string motif_for(const std::string& id,
                      const std::vector<std::pair<std::string, std::string>>& keywords,
                      const std::vector<std::string>& fallbacks) {
    // A word matches anywhere in the id and the first match wins, so list order matters: a
    // specific word must come before a shorter one it contains. An empty word would match every
    // id.
    for (const auto& [word, kind] : keywords)
        if (id.find(word) != std::string::npos) return kind;
    // The empty test also keeps the modulo from dividing by zero. "box" has no branch in motif or
    // motif_more, so it ends up as the gift box. Changing the number of fallbacks can move
    // unmatched ids to another kind.
    return fallbacks.empty() ? "box" : fallbacks[hash_id(id) % fallbacks.size()];
}

// Kind names are compared whole here, unlike the substring search in motif_for. The seed affects
// only the bouquet.
void motif(QPainter& p, const std::string& k, QColor c, uint32_t seed) {
    // A true result means the object is already painted, so going on would draw a second one over
    // it. A name present in both lists is therefore drawn by motif_more.
    if (motif_more(p, k, c)) return;
    if (k == "bouquet")
        bouquet(p, c, seed);
    else if (k == "cake")
        cake(p, c);
    else if (k == "cup")
        cup(p, c);
    else if (k == "bottle")
        bottle(p, c);
    else if (k == "book")
        book(p, c);
    else if (k == "ring")
        ring(p, c);
    else if (k == "teddy")
        teddy(p, c);
    else if (k == "scarf")
        scarf(p, c);
    else if (k == "candle")
        candle(p, c);
    else if (k == "chocolate")
        chocolate(p, c);
    else if (k == "tablet")
        tablet(p, c);
    else if (k == "chair")
        chair(p, c);
    else if (k == "lamp")
        lamp(p, c);
    else if (k == "plant")
        pot_plant(p, c);
    else if (k == "snack")
        snack(p, c);
    else if (k == "can")
        can(p, c);
    else if (k == "bag")
        bag(p, c);
    else if (k == "headphones")
        headphones(p, c);
    else if (k == "pen")
        pen(p, c);
    else if (k == "fish")
        fish_prop(p, c);
    else
        gift_box(p, c);
}

}  // namespace art
