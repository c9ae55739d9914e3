// Clothes and accessories: what makes each silhouette hers below the chin and on top.
#include <QLinearGradient>

#include <cmath>

#include "portrait.h"

namespace art {

// Dresses the figure in fixed 480x640 grid coordinates and supplies the ink pen that the hair and
// head code also use. draw_portrait calls body after the hair behind the head and before the head,
// so the neck and chin lie over the collar. It calls accessories after the fringe, so hats,
// glasses and clips lie over hair and face. Flags in Look choose the extras and the client's
// accent tints them. Pen and brush are left as last set, so a new block must set its own.
QPen outline() {
    return ink_pen(3.2, 0.72);
}

// Works in three layers: the torso with its outline, the garment detail clipped to that torso,
// then unclipped neckwear. A new Top value needs both a cloth colour and a case in the switch.
void body(QPainter& p, const Look& l, const QColor& accent_in) {
    // A very dark accent would sit heavy in the pastel set: clothes take a softened version.
    const QColor accent = accent_in.lightnessF() < 0.35 ? lighter(accent_in, 0.22) : accent_in;
    // The pale cloth is the fallback: Turtle, Dress, Scarf and Cardigan keep it, while the two
    // tests below swap in cream or the full accent.
    const QColor soft = lighter(accent, 0.35);
    QPainterPath torso;
    torso.moveTo(28, 640);
    torso.cubicTo(28, 560, 60, 500, 130, 480);
    torso.cubicTo(160, 470, 186, 454, 200, 442);
    torso.lineTo(280, 442);
    torso.cubicTo(294, 454, 320, 470, 350, 480);
    torso.cubicTo(420, 500, 452, 560, 452, 640);
    torso.closeSubpath();
    QColor cloth = soft;
    if (l.top == Top::Shirt || l.top == Top::Apron || l.top == Top::Stripes)
        cloth = QColor(0xFF, 0xFB, 0xF4);
    if (l.top == Top::Blazer || l.top == Top::Track || l.top == Top::Hoodie) cloth = accent;
    QLinearGradient g(0, 466, 0, 640);
    g.setColorAt(0, lighter(cloth, 0.1));
    g.setColorAt(1, darker(cloth, 0.08));
    p.setPen(outline());
    p.setBrush(g);
    p.drawPath(torso);
    p.save();
    // The clip lets the details be plain oversized shapes. Stripes span the whole grid and the
    // apron runs to y 680, yet neither leaves the shoulders or sleeves. The NoPen set next holds
    // until a case chooses its own pen.
    p.setClipPath(torso);
    p.setPen(Qt::NoPen);
    switch (l.top) {
        case Top::Stripes:
            p.setBrush(alpha(accent, 0.8));
            // Gives five stripes, at y 486, 520, 554, 588 and 622, each 14 high with 20 of cloth
            // between them.
            for (int y = 486; y < 640; y += 34) p.drawRect(QRectF(0, y, 480, 14));
            break;
        case Top::Apron:
            p.setBrush(accent);
            p.drawRoundedRect(QRectF(150, 520, 180, 160), 26, 26);
            p.drawRect(QRectF(160, 466, 22, 70));
            p.drawRect(QRectF(298, 466, 22, 70));
            p.setBrush(lighter(accent, 0.5));
            p.drawRoundedRect(QRectF(200, 570, 80, 44), 12, 12);
            break;
        case Top::Turtle:
            p.setBrush(darker(soft, 0.08));
            p.drawRoundedRect(QRectF(192, 430, 96, 54), 26, 26);
            p.setPen(QPen(alpha(darker(soft, 0.3), 0.5), 2.5));
            // Seven ribs from x 204 to 276, even about the middle at 240. The neck drawn later
            // reaches y 456 and hides their upper ends.
            for (int x = 204; x < 284; x += 12) p.drawLine(x, 446, x, 480);
            break;
        case Top::Track:
            p.setBrush(QColor(255, 255, 255, 230));
            p.drawRect(QRectF(234, 470, 12, 200));
            p.drawRect(QRectF(60, 560, 26, 100));
            p.drawRect(QRectF(394, 560, 26, 100));
            break;
        case Top::Blazer:
        // Both open fronts share one V and differ in cloth and in the colour of the inset. The
        // path is left open because a fill closes it implicitly; only the two slanting edges are
        // then inked, with no line across the top.
        case Top::Cardigan: {
            QPainterPath v;
            v.moveTo(190, 466);
            v.lineTo(240, 590);
            v.lineTo(290, 466);
            p.setBrush(l.top == Top::Blazer ? QColor(0xFF, 0xFB, 0xF4) : lighter(accent, 0.7));
            p.drawPath(v);
            p.setPen(outline());
            p.drawLine(QPointF(190, 466), QPointF(240, 600));
            p.drawLine(QPointF(290, 466), QPointF(240, 600));
            break;
        }
        case Top::Dress:
            p.setBrush(lighter(accent, 0.6));
            p.drawEllipse(QPointF(240, 470), 70, 34);
            break;
        case Top::Scarf:
            p.setBrush(accent);
            p.drawEllipse(QPointF(240, 478), 96, 34);
            p.drawRoundedRect(QRectF(250, 480, 44, 120), 18, 18);
            p.setBrush(lighter(accent, 0.5));
            for (int y = 500; y < 600; y += 24) p.drawRect(QRectF(250, y, 44, 8));
            break;
        case Top::Hoodie:
            p.setBrush(darker(accent, 0.12));
            // The ellipse reaches up to y 436, above the shoulder line; the clip trims it, and the
            // neck later covers its middle.
            p.drawEllipse(QPointF(240, 476), 118, 40);
            p.setPen(ink_pen(3, 0.4));
            p.drawLine(QPointF(214, 500), QPointF(210, 580));
            p.drawLine(QPointF(266, 500), QPointF(270, 580));
            break;
        case Top::Shirt: {
            p.setBrush(lighter(accent, 0.15));
            p.drawRect(QRectF(0, 520, 160, 120));
            p.drawRect(QRectF(320, 520, 160, 120));
            p.setPen(outline());
            p.setBrush(QColor(255, 255, 255));
            // Both collar points go into one path so they are filled and inked together. They
            // touch only at (240, 506), so neither cuts a hole in the other.
            QPainterPath c;
            c.moveTo(196, 462);
            c.lineTo(240, 506);
            c.lineTo(206, 520);
            c.closeSubpath();
            c.moveTo(284, 462);
            c.lineTo(240, 506);
            c.lineTo(274, 520);
            c.closeSubpath();
            p.drawPath(c);
            break;
        }
    }
    // Drops the clip before the neckwear, since some of it stands above the shoulders: the
    // headphone cups start at y 448, where the torso's edge is lower.
    p.restore();
    if (l.pearls) {
        p.setPen(ink_pen(1.5, 0.3));
        p.setBrush(QColor(0xFF, 0xFA, 0xF2));
        for (int i = 0; i <= 10; ++i) {
            double t = i / 10.0;
            // Eleven beads follow half a sine wave: t = 0 gives (188, 474), t = 0.5 the lowest
            // bead at (240, 508), and t = 1 gives (292, 474).
            p.drawEllipse(QPointF(188 + 104 * t, 474 + 34 * std::sin(t * M_PI)), 6, 6);
        }
    }
    if (l.lanyard) {
        p.setPen(QPen(alpha(pal::SKY, 1), 6));
        p.drawLine(QPointF(206, 470), QPointF(226, 560));
        p.drawLine(QPointF(274, 470), QPointF(254, 560));
        p.setPen(outline());
        p.setBrush(QColor(255, 255, 255));
        // The card starts at y 556 and is painted after the straps, so it hides their ends at y
        // 560.
        p.drawRoundedRect(QRectF(212, 556, 56, 70), 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(pal::SKY, 0.8));
        p.drawRect(QRectF(220, 566, 40, 14));
    }
    if (l.whistle) {
        p.setPen(QPen(pal::ROSE, 4));
        p.drawLine(QPointF(200, 470), QPointF(228, 548));
        p.drawLine(QPointF(280, 470), QPointF(252, 548));
        p.setPen(outline());
        p.setBrush(pal::GOLD);
        p.drawRoundedRect(QRectF(222, 542, 36, 24), 10, 10);
    }
    if (l.phones) {
        p.setPen(QPen(darker(accent, 0.45), 12, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // sweep from 200 to 340 degrees is centred on 270, so the band hangs below the neck.
        p.drawArc(QRectF(150, 400, 180, 130), 200 * 16, 140 * 16);
        p.setPen(outline());
        p.setBrush(lighter(accent, 0.2));
        p.drawRoundedRect(QRectF(140, 448, 40, 56), 16, 16);
        p.drawRoundedRect(QRectF(300, 448, 40, 56), 16, 16);
    }
}

// Each block stands alone, and their order is the paint order: with several flags set, a later
// block covers an earlier one. The accent arrives as given, without the softening body applies to
// dark ones.
void accessories(QPainter& p, const Look& l, const QColor& accent) {
    if (l.glasses) {
        p.setPen(QPen(darker(accent, 0.55), 4.5));
        p.setBrush(QColor(255, 255, 255, 40));
        // The lenses sit 44 either side of the middle, so their inner rims fall at x 230 and 250,
        // where the bridge ends. They don't follow FaceShape: changing eye_gap or eye_y leaves
        // them in place.
        p.drawEllipse(QPointF(196, 302), 34, 30);
        p.drawEllipse(QPointF(284, 302), 34, 30);
        p.drawLine(QPointF(230, 298), QPointF(250, 298));
    }
    if (l.headband) {
        QPainterPath hb;
        hb.moveTo(130, 230);
        hb.cubicTo(170, 170, 310, 170, 350, 230);
        p.setPen(QPen(accent, 18, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hb);
    }
    if (l.flower) {
        const QPointF c(320, 150);
        p.setPen(ink_pen(2.2, 0.55));
        p.setBrush(lighter(accent, 0.25));
        for (int i = 0; i < 5; ++i) {
            double a = i * 2 * M_PI / 5;
            // Petals stand 72 degrees apart on a circle of radius 15, the first at (335, 150).
            // With a radius of 12 they overlap, and the gold centre goes on last to cover the
            // join.
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 15, 12, 12);
        }
        p.setBrush(pal::GOLD);
        p.drawEllipse(c, 8, 8);
        p.setPen(QPen(darker(pal::GOLD, 0.3), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(200, 86), QPointF(300, 138));
    }
    if (l.clip) {
        p.setPen(ink_pen(2.2, 0.6));
        p.setBrush(lighter(accent, 0.3));
        p.drawRoundedRect(QRectF(286, 182, 48, 14), 6, 6);
        p.setBrush(pal::GOLD);
        p.drawEllipse(QPointF(296, 178), 7, 7);
    }
    if (l.ribbon) {
        p.setPen(ink_pen(2.4, 0.6));
        p.setBrush(darker(accent, 0.2));
        QPainterPath r;
        r.moveTo(240, 430);
        r.lineTo(204, 412);
        r.lineTo(206, 452);
        r.closeSubpath();
        r.moveTo(240, 430);
        r.lineTo(276, 412);
        r.lineTo(274, 452);
        r.closeSubpath();
        p.drawPath(r);
        // The knot hides the point where the two loops meet.
        p.drawEllipse(QPointF(240, 430), 9, 9);
    }
    if (l.earrings) {
        p.setPen(ink_pen(1.6, 0.5));
        p.setBrush(pal::GOLD);
        p.drawEllipse(QPointF(134, 336), 7, 7);
        p.drawEllipse(QPointF(346, 336), 7, 7);
    }
    if (l.braid) {
        p.setPen(outline());
        p.setBrush(lighter(l.hair, 0.1));
        // Painted from the top down at y 330 to 466. Each link is 40 high but only 34 below the
        // last, so it overlaps the one above like a plait.
        for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(126 - i * 2, 330 + i * 34), 22, 20);
        p.setBrush(accent);
        p.drawEllipse(QPointF(116, 506), 10, 10);
    }
    if (l.shades) {
        p.setPen(ink_pen(3, 0.75));
        p.setBrush(alpha(darker(accent, 0.35), 0.92));
        p.drawRoundedRect(QRectF(168, 150, 62, 34), 14, 14);
        p.drawRoundedRect(QRectF(250, 150, 62, 34), 14, 14);
        p.drawLine(QPointF(230, 162), QPointF(250, 162));
        p.setPen(QPen(QColor(255, 255, 255, 140), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(180, 160), QPointF(192, 156));
        p.drawLine(QPointF(262, 160), QPointF(274, 156));
    }
    if (l.beret) {
        QPainterPath b;
        b.moveTo(118, 196);
        b.cubicTo(110, 110, 250, 70, 356, 120);
        b.cubicTo(392, 140, 380, 190, 350, 196);
        b.cubicTo(280, 176, 180, 176, 118, 196);
        p.setPen(outline());
        p.setBrush(accent);
        p.drawPath(b);
        p.setPen(ink_pen(5, 0.7));
        p.drawLine(QPointF(250, 86), QPointF(256, 70));
    }
    if (l.hat) {
        p.setPen(outline());
        p.setBrush(QColor(0xF6, 0xE7, 0xC8));
        // The brim comes first so the crown can stand on it; the crown reuses the same pen and
        // brush.
        p.drawEllipse(QPointF(240, 170), 210, 52);
        QPainterPath crown;
        crown.moveTo(150, 168);
        crown.cubicTo(150, 60, 330, 60, 330, 168);
        crown.closeSubpath();
        p.drawPath(crown);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRect(QRectF(151, 138, 178, 24));
        p.setPen(outline());
        p.drawEllipse(QPointF(330, 150), 20, 16);
    }
    if (l.hood) {
        QPainterPath h;
        // One closed band: up and over the outer edge, then back along the inner one. The gap
        // between x 130 and 350 at the foot keeps the face open.
        h.moveTo(90, 470);
        h.cubicTo(70, 250, 140, 96, 240, 96);
        h.cubicTo(340, 96, 410, 250, 390, 470);
        h.lineTo(350, 470);
        h.cubicTo(376, 300, 330, 160, 240, 160);
        h.cubicTo(150, 160, 104, 300, 130, 470);
        h.closeSubpath();
        p.setPen(outline());
        p.setBrush(accent);
        p.drawPath(h);
    }
}

}  // namespace art
