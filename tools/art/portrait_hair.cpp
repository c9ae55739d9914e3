// Hair: the mass behind the head and the fringe and locks in front of the face.
#include <QLinearGradient>

#include "portrait.h"

namespace art {

namespace {

// Paints the hair in two passes around the head: back_hair lays the mass behind it, and
// front_hair, called once the head is drawn, adds fringe, strands, side locks and sheen. Both
// build outlines in grid coordinates and pass them to one shared fill. Its gradient runs between
// fixed heights, not the bounds of each piece, so pieces of the same depth match in tone where
// they meet. Look picks the shapes and the hair colour.
void fill_hair_shade(QPainter& p, const QPainterPath& path, const QColor& hair, double deeper) {
    QLinearGradient g(0, 120, 0, 600);
    g.setColorAt(0, lighter(darker(hair, deeper), 0.18));
    g.setColorAt(1, darker(hair, 0.15 + deeper));
    p.setPen(outline());
    p.setBrush(g);
    p.drawPath(path);
}

}  // namespace

void fill_hair(QPainter& p, const QPainterPath& path, const QColor& hair) {
    fill_hair_shade(p, path, hair, 0);
}

// Hair behind the head is drawn a shade deeper, so the face and fringe stand forward.
void fill_hair_back(QPainter& p, const QPainterPath& path, const QColor& hair) {
    // The extra 0.16 acts at both ends of the gradient: the foot, for one, is darkened by 0.31
    // instead of 0.15.
    fill_hair_shade(p, path, hair, 0.16);
}

// The switch only builds the outline, and the fill after it is shared; Pony alone also fills a
// piece of its own on the way.
void back_hair(QPainter& p, const Look& l) {
    QPainterPath b;
    switch (l.back) {
        case Back::None:
            // Leaves the whole method, so a look without back hair gets no bun or chignon either.
            return;
        case Back::Long:
        case Back::Wavy: {
            b.moveTo(240, 128);
            b.cubicTo(120, 128, 92, 220, 98, 330);
            b.cubicTo(102, 440, 82, 520, 104, 590);
            if (l.back == Back::Wavy) {
                for (int i = 0; i < 6; ++i) {
                    double x0 = 104 + i * 45;
                    // Six waves of 45 run from x 104 to exactly 374, where the straight hem also
                    // ends, so both styles can share the right-hand side below. The control point
                    // alternates between y 626 and 612 to make the hem uneven.
                    b.quadTo(x0 + 22, 626 - (i % 2) * 14, x0 + 45, 592);
                }
            } else {
                b.lineTo(374, 590);
            }
            b.cubicTo(396, 520, 378, 440, 382, 330);
            b.cubicTo(388, 220, 360, 128, 240, 128);
            break;
        }
        case Back::Bob:
            b.moveTo(240, 124);
            b.cubicTo(120, 124, 96, 220, 104, 330);
            b.cubicTo(108, 400, 118, 430, 150, 432);
            b.lineTo(330, 432);
            b.cubicTo(362, 430, 372, 400, 376, 330);
            b.cubicTo(384, 220, 360, 124, 240, 124);
            break;
        case Back::Pony:
            b.moveTo(318, 150);
            b.cubicTo(420, 120, 440, 260, 410, 380);
            b.cubicTo(400, 440, 430, 500, 400, 540);
            b.cubicTo(380, 470, 360, 420, 372, 330);
            b.cubicTo(380, 250, 350, 190, 318, 150);
            // The tail is filled first so that the cap covers its root. The path must then start
            // afresh: left in place, the tail would be painted again with the cap, and their
            // overlap would drop out under the default odd-even fill.
            fill_hair_back(p, b, l.hair);
            b = QPainterPath();
            b.moveTo(240, 128);
            b.cubicTo(130, 128, 108, 230, 118, 320);
            b.lineTo(362, 320);
            b.cubicTo(372, 230, 350, 128, 240, 128);
            break;
        case Back::LowTail:
            b.moveTo(240, 126);
            b.cubicTo(124, 126, 100, 230, 112, 340);
            b.cubicTo(118, 390, 160, 420, 200, 428);
            b.cubicTo(196, 500, 210, 560, 240, 600);
            b.cubicTo(270, 560, 284, 500, 280, 428);
            b.cubicTo(320, 420, 362, 390, 368, 340);
            b.cubicTo(380, 230, 356, 126, 240, 126);
            break;
        case Back::Short:
            b.moveTo(240, 126);
            b.cubicTo(124, 126, 104, 230, 114, 320);
            b.cubicTo(118, 360, 136, 372, 150, 372);
            b.lineTo(330, 372);
            b.cubicTo(344, 372, 362, 360, 366, 320);
            b.cubicTo(376, 230, 356, 126, 240, 126);
            break;
    }
    fill_hair_back(p, b, l.hair);
    if (l.bun) {
        QPainterPath bun;
        bun.addEllipse(QPointF(240, 116), 58, 50);
        // Uses the lighter fill, so the bun stands out from the mass; the fringe cap later covers
        // its lower part.
        fill_hair(p, bun, l.hair);
    }
    if (l.chignon) {
        // A neat low knot at the nape, showing past the right cheek.
        QPainterPath knot;
        knot.addEllipse(QPointF(352, 350), 46, 40);
        fill_hair_back(p, knot, l.hair);
        p.setPen(QPen(pal::GOLD, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(330, 318), QPointF(392, 300));
    }
}

// One cap outline serves three times: shifted as the shadow, filled as the hair, and as the clip
// for the strands. The shadow must come before the fill or it would darken the hair itself.
void front_hair(QPainter& p, const Look& l) {
    QPainterPath cap;
    cap.moveTo(126, 300);
    cap.cubicTo(112, 168, 178, 122, 240, 122);
    cap.cubicTo(302, 122, 368, 168, 354, 300);
    // The fringe, from the right temple back to the left.
    switch (l.bangs) {
        case Bangs::Straight:
            cap.lineTo(348, 246);
            for (int i = 0; i < 6; ++i) {
                double x = 348 - (i + 1) * 36;
                // Six scallops of 36 take the edge from x 348 to 132; the first ends at 312.
                cap.quadTo(x + 18, 250, x, 240);
            }
            cap.lineTo(132, 246);
            break;
        case Bangs::Swept:
            cap.cubicTo(330, 230, 300, 226, 268, 250);
            cap.cubicTo(250, 210, 200, 190, 168, 238);
            cap.cubicTo(160, 216, 148, 206, 140, 250);
            break;
        case Bangs::Parted:
            cap.cubicTo(352, 250, 320, 214, 282, 214);
            cap.cubicTo(262, 214, 250, 196, 240, 176);
            cap.cubicTo(228, 200, 206, 214, 190, 216);
            cap.cubicTo(160, 220, 134, 250, 126, 300);
            break;
        case Bangs::Choppy:
            cap.lineTo(344, 240);
            cap.lineTo(318, 222);
            cap.lineTo(300, 254);
            cap.lineTo(276, 218);
            cap.lineTo(252, 256);
            cap.lineTo(228, 216);
            cap.lineTo(204, 252);
            cap.lineTo(180, 220);
            cap.lineTo(160, 252);
            cap.lineTo(136, 236);
            break;
    }
    cap.closeSubpath();
    // The fringe's soft shadow on the forehead.
    p.save();
    p.setClipPath(face_path(l.face));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xB8, 0xA8, 110));
    // Clipped to the face, the shadow falls on skin alone, and the fill that follows leaves only
    // the strip of up to 12 units below the fringe showing.
    p.drawPath(cap.translated(0, 12));
    p.restore();
    fill_hair(p, cap, l.hair);
    // A few strands so the fringe reads as hair, not a cap.
    p.save();
    p.setClipPath(cap);
    p.setPen(QPen(alpha(darker(l.hair, 0.35), 0.55), 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        double x = 160 + i * 27;
        QPainterPath st;
        st.moveTo(240 + (x - 240) * 0.3, 130);
        // Strands fan out from the crown: for x = 160 the line starts at 216, bends towards 144
        // and ends at 148. They run down to y 270, and the clip cuts them off at the fringe.
        st.quadTo(x + (x - 240) * 0.2, 190, x + (x - 240) * 0.15, 270);
        p.drawPath(st);
    }
    p.restore();
    // Side locks framing the cheeks.
    if (l.back != Back::Pony) {
        const double len = (l.back == Back::Bob) ? 420 : (l.back == Back::Short ? 380 : 440);
        for (int s : {-1, 1}) {
            QPainterPath lock;
            // The sign s mirrors one lock about x 240, giving roots near 130 and 350; offsets with
            // +s point away from the face.
            double x = 240 + s * 110;
            lock.moveTo(x - s * 4, 220);
            lock.cubicTo(x + s * 22, 300, x + s * 14, len - 40, x + s * 6, len);
            lock.quadTo(x - s * 2, len + 10, x - s * 10, len - 12);
            lock.cubicTo(x - s * 18, len - 60, x - s * 22, 300, x - s * 4, 220);
            fill_hair(p, lock, l.hair);
        }
    }
    // A soft sheen across the crown.
    p.setPen(QPen(QColor(255, 255, 255, 80), 12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The sweep from 40 to 140 degrees is centred on the top of the ellipse.
    p.drawArc(QRectF(150, 148, 180, 120), 40 * 16, 100 * 16);
}

}  // namespace art
