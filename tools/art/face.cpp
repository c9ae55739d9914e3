// Faces: the features of one expression laid on a character's own face shape, on the
// 480x640 portrait grid. Every expression carries one mark that still reads at card size.
#include <QRadialGradient>

#include <cmath>

#include "art.h"
#include "portrait.h"

namespace art {

namespace {

enum class Eye { Open, Smile, Closed, Half, Wide, Aside, Narrow, Up, Down };
enum class Brow { Soft, Raised, Sad, Worried, Angry, OneUp, Uneven };
enum class Mouth { Smile, Open, Grin, Flat, Frown, O, Wavy, Smirk, Pout, Worry, Grimace };

// The recipe for one expression. The features and blush, tear, bags and lines are read by
// draw_face; vein, sweat, dots, shine and shock are read by draw_marks. A new flag needs a reader
// in one of the two.
struct Expr {
    Eye eye;
    Brow brow;
    Mouth mouth;
    double blush = 0.3;
    bool tear = false, vein = false, sweat = false, dots = false, bags = false, shine = false,
         lines = false, shock = false;
};

// Starts from the calm face, so "calm" and any unknown name give the same result. Each match
// replaces the whole recipe, which resets the flags to false, and the part after the comma then
// sets a flag. Setting the flag before the assignment would lose it.
Expr expr_for(const std::string& e) {
    Expr x{Eye::Open, Brow::Soft, Mouth::Smile};
    if (e == "happy") x = {Eye::Closed, Brow::Raised, Mouth::Grin, 0.7}, x.shine = true;
    if (e == "smile" || e == "daily5") x = {Eye::Smile, Brow::Soft, Mouth::Open, 0.55};
    if (e == "shy") x = {Eye::Down, Brow::Sad, Mouth::Wavy, 1.0}, x.lines = true;
    if (e == "sad") x = {Eye::Down, Brow::Worried, Mouth::Frown, 0.2}, x.tear = true;
    if (e == "angry") x = {Eye::Narrow, Brow::Angry, Mouth::Pout, 0.45}, x.vein = true;
    if (e == "surprised") x = {Eye::Wide, Brow::Raised, Mouth::O, 0.35}, x.shock = true;
    if (e == "thinking") x = {Eye::Up, Brow::OneUp, Mouth::Flat, 0.2}, x.dots = true;
    if (e == "tired") x = {Eye::Half, Brow::Sad, Mouth::Flat, 0.1}, x.bags = true;
    // The faces a talk turns to after an answer.
    if (e == "awkward") x = {Eye::Aside, Brow::Uneven, Mouth::Grimace, 0.25}, x.sweat = true;
    if (e == "concern") x = {Eye::Open, Brow::Worried, Mouth::Worry, 0.1};
    if (e == "smug") x = {Eye::Half, Brow::OneUp, Mouth::Smirk, 0.5};
    return x;
}

const QColor kWhite(255, 253, 250);

// Draws an iris and its pupil, with r as the horizontal radius and ry_scale turning it into the
// vertical one. The gradient runs to 1.4 r, past the rim, so the edge stays a little lighter than
// the plain colour. It does no clipping: callers set the eye's outline as the clip first, or the
// iris would spill over the lids.
void iris_at(QPainter& p, QPointF c, double r, double ry_scale, const QColor& iris, double pupil) {
    QRadialGradient g(c + QPointF(0, 2), r * 1.4);
    g.setColorAt(0, lighter(iris, 0.35));
    g.setColorAt(1, iris);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r * ry_scale);
    p.setBrush(darker(iris, 0.65));
    p.drawEllipse(c + QPointF(0, 1), r * pupil, r * pupil * ry_scale * 1.1);
}

// One eye centred on c; s is -1 for her right eye (the picture's left), +1 for the other.
void draw_eye(QPainter& p, QPointF c, double s, Eye e, const QColor& iris, const FaceShape& fs) {
    const QPen lash = ink_pen(6, 0.92);
    const double rx = fs.eye_rx, ry = fs.eye_ry;
    p.setBrush(Qt::NoBrush);
    // A single arch: the ends sit 6 below the centre and the control point is above it, so the
    // curve bows upward. No white or iris is drawn.
    if (e == Eye::Closed) {
        QPainterPath a;
        a.moveTo(c + QPointF(-rx, 6));
        a.quadTo(c + QPointF(0, -ry * 0.8), c + QPointF(rx, 6));
        p.setPen(ink_pen(7, 0.92));
        p.drawPath(a);
        return;
    }
    if (e == Eye::Smile) {
        // Cheeks pushed up: the lower lid arches up across the iris, the top stays open.
        const double top_cut = fs.lid * 0.6;
        const double lid_y = c.y() - ry + 2 * ry * top_cut;
        QPainterPath ball;
        ball.addEllipse(c, rx, ry);
        QPainterPath keep;
        keep.moveTo(c.x() - rx - 4, lid_y);
        keep.lineTo(c.x() + rx + 4, lid_y);
        keep.lineTo(c.x() + rx + 4, c.y() + ry * 0.45);
        // The lower edge has its ends at 0.45 ry and its control point at -0.25 ry, so it passes
        // 0.1 ry below the centre in the middle. The iris reaches about 0.7 ry down, which means
        // its lower part is hidden.
        keep.quadTo(c.x(), c.y() - ry * 0.25, c.x() - rx - 4, c.y() + ry * 0.45);
        keep.closeSubpath();
        const QPainterPath shown = ball.intersected(keep);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawPath(shown);
        p.save();
        p.setClipPath(shown);
        iris_at(p, c + QPointF(0, 2), rx * 0.74, ry / rx * 0.95, iris, 0.45);
        p.restore();
        p.setBrush(QColor(255, 255, 255, 235));
        // Drawn after the clip is lifted. The offset is +3 for the picture's left eye and -5 for
        // the right, so both glints lean towards the nose.
        p.drawEllipse(c + QPointF(-4 * s - 1, -ry * 0.3), rx * 0.22, rx * 0.25);
        p.setPen(lash);
        p.setBrush(Qt::NoBrush);
        QPainterPath top;
        if (top_cut > 0.05) {
            top.moveTo(c + QPointF(-rx - 3, lid_y - c.y() + 3));
            top.quadTo(c + QPointF(0, lid_y - c.y() - 5), c + QPointF(rx + 3, lid_y - c.y() + 3));
        } else {
            top.moveTo(c + QPointF(-rx - 2, 2));
            top.quadTo(c + QPointF(0, -ry - 6), c + QPointF(rx + 2, 2));
        }
        p.drawPath(top);
        p.setPen(ink_pen(4.6, 0.8));
        QPainterPath low;
        low.moveTo(c + QPointF(-rx * 0.95, ry * 0.4));
        low.quadTo(c + QPointF(0, -ry * 0.3), c + QPointF(rx * 0.95, ry * 0.4));
        p.drawPath(low);
        return;
    }
    // An almond, or a lidded eye, clipped from the round one.
    double top_cut = fs.lid;  // fraction of the eye hidden under the upper lid
    // A floor and an offset together: a face with lid 0.1 gets 0.5, and one with lid 0.3 gets
    // 0.65. Half is therefore at least half shut, and also lower than that face's normal lid.
    if (e == Eye::Half) top_cut = std::max(0.5, fs.lid + 0.35);
    if (e == Eye::Narrow) top_cut = std::max(0.45, fs.lid + 0.3);
    if (e == Eye::Wide) top_cut = 0;
    const double erx = e == Eye::Wide ? rx * 1.1 : rx, ery = e == Eye::Wide ? ry * 1.15 : ry;
    QPainterPath ball;
    ball.addEllipse(c, erx, ery);
    QPainterPath shown = ball;
    // Turns the hidden fraction into a height: 0 is the top of the eye, 0.5 its centre line.
    const double lid_y = c.y() - ery + 2 * ery * top_cut;
    if (top_cut > 0) {
        QPainterPath below;
        // The lid slants up to her outer corner under the narrow look, level otherwise.
        const double slant = e == Eye::Narrow ? 6 : 0;
        // For s = +1 the left end, next to the nose, drops by 6 and the right end rises by 6; s =
        // -1 mirrors this. The margins of 4 keep the cutting shape wider than the eye, so its
        // sides never trim the outline.
        below.moveTo(c.x() - erx - 4, lid_y + s * slant);
        below.lineTo(c.x() + erx + 4, lid_y - s * slant);
        below.lineTo(c.x() + erx + 4, c.y() + ery + 4);
        below.lineTo(c.x() - erx - 4, c.y() + ery + 4);
        below.closeSubpath();
        shown = ball.intersected(below);
    }
    // The gaze offset is not multiplied by s, so both eyes look to the same side of the picture.
    // Mirroring it would make them cross or drift apart.
    QPointF look(0, 0);
    if (e == Eye::Aside) look = QPointF(-erx * 0.42, 2);  // both eyes slide the same way
    if (e == Eye::Up) look = QPointF(erx * 0.3, -ery * 0.3);
    if (e == Eye::Down) look = QPointF(0, ery * 0.3);
    if (e == Eye::Half) look = QPointF(erx * 0.3, ery * 0.15);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPath(shown);
    p.save();
    p.setClipPath(shown);
    // The wide eye is larger but its iris is smaller, 0.55 rx against the usual 0.76 rx, and the
    // pupil shrinks too. The ring of white this leaves carries the surprise.
    const double ir = e == Eye::Wide ? erx * 0.5 : erx * 0.76;
    iris_at(p, c + look + QPointF(0, 3), ir, ery / erx * 0.95, iris, e == Eye::Wide ? 0.35 : 0.45);
    p.setBrush(alpha(darker(iris, 0.5), 0.4));
    // Shade cast by the upper lid, from the lid line down. It has to stay before the restore,
    // because the clip trims this rectangle to the eye's shape.
    p.drawRect(QRectF(c.x() - erx, lid_y - 1, erx * 2, ery * 0.45));
    p.restore();
    p.setBrush(QColor(255, 255, 255, 235));
    // Glints move with the gaze. Half and Narrow go without them, which leaves those looks dull or
    // hard.
    if (e != Eye::Half && e != Eye::Narrow) {
        p.drawEllipse(c + look + QPointF(-4 * s - 1, -ery * 0.22), erx * 0.25, erx * 0.28);
        p.drawEllipse(c + look + QPointF(4 * s, ery * 0.32), 2.2, 2.2);
    }
    // The upper lash line, following the lid.
    p.setPen(lash);
    p.setBrush(Qt::NoBrush);
    QPainterPath l;
    // Below a cut of 0.05 the lid is treated as fully open and the lash arches over the eye
    // instead of following a lid line. The slant here must equal the one used for the cut, or the
    // lash would part from the edge of the white.
    if (top_cut > 0.05) {
        const double slant = e == Eye::Narrow ? 6 : 0;
        l.moveTo(c + QPointF(-erx - 3, lid_y - c.y() + s * slant + 3));
        l.quadTo(c + QPointF(0, lid_y - c.y() - 5),
                 c + QPointF(erx + 3, lid_y - c.y() - s * slant + 3));
    } else {
        l.moveTo(c + QPointF(-erx - 2, 2));
        l.quadTo(c + QPointF(0, -ery - 6), c + QPointF(erx + 2, 2));
    }
    p.drawPath(l);
    const double corner_y = top_cut > 0.05 ? lid_y - c.y() + 2 : -2;
    // The flick at the outer corner starts on the lash line. A winged face gets 12 out and 9 up,
    // others 5 out and 4 up. Multiplying by s keeps it on the side away from the nose.
    if (fs.wing)
        p.drawLine(c + QPointF(s * (erx + 1), corner_y), c + QPointF(s * (erx + 13), corner_y - 9));
    else
        p.drawLine(c + QPointF(s * (erx + 1), corner_y), c + QPointF(s * (erx + 6), corner_y - 4));
    if (fs.lower_lash) {
        p.setPen(ink_pen(2.6, 0.6));
        QPainterPath lo;
        lo.moveTo(c + QPointF(s * erx * 0.2, ery + 2));
        lo.quadTo(c + QPointF(s * erx * 0.8, ery - 1), c + QPointF(s * (erx + 2), ery * 0.45));
        p.drawPath(lo);
    }
}

// Builds one brow as a curve from the end near the nose to the outer end. Since s mirrors x only,
// the same heights serve both sides.
void draw_brow(QPainter& p, QPointF c, double s, Brow b, const QColor& hair, const FaceShape& fs) {
    // inner/outer: heights of the ends, lift: the whole brow; positive is down.
    double inner = 0, outer = -fs.brow_angle, lift = 0;
    switch (b) {
        case Brow::Soft:
            break;
        case Brow::Raised:
            lift = -14;
            break;
        // Sad, OneUp and Uneven adjust the face's own brow angle, so the character's shape still
        // shows through. Worried and Angry overwrite it, which makes them read the same on each
        // face.
        case Brow::Sad:
            inner = -6, outer += 6;
            break;
        case Brow::Worried:
            inner = -14, outer = 8, lift = -2;
            break;
        // The inner end is 12 down and the outer 8 up, a fall of 20 towards the nose before the
        // extra 3 added to the outer end below.
        case Brow::Angry:
            inner = 12, outer = -8;
            break;
        case Brow::OneUp:
            // Only the brow on the picture's right goes up; the other one presses down at its
            // inner end. Uneven uses the same side.
            if (s > 0)
                lift = -14, outer -= 4;
            else
                inner = 4;
            break;
        case Brow::Uneven:
            if (s > 0)
                lift = -10;
            else
                inner = -6, outer += 4;
            break;
    }
    const double len = 17 * fs.brow_len;
    QPen pen(darker(hair, 0.2), fs.brow_weight);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(c + QPointF(-s * len * 0.95, inner + lift));
    // The control point sits 6 above the mean of the two ends, so a level brow still bows a
    // little.
    path.quadTo(c + QPointF(s * 2, lift - 6 + (inner + outer) / 2),
                c + QPointF(s * len * 1.05, outer + lift + 3));
    p.drawPath(path);
}

// Each mouth is a path around c with y growing downwards, so a curve whose control point is below
// its ends smiles and one above them frowns. The brush starts empty: line mouths rely on that, and
// the open ones set a fill just before drawing.
void draw_mouth(QPainter& p, QPointF c, Mouth m, const FaceShape& fs) {
    const double w = fs.mouth_w;
    QPen pen = ink_pen(4.4, 0.88);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    const QColor inside(0xC9, 0x6F, 0x7A);
    const QColor tongue(0xF2, 0xA0, 0xA8);
    // Width scales with the character's mouth but height does not: with mouth_w 1.2, at(12, -2)
    // lies 14.4 to the side and still 2 up.
    auto at = [&](double x, double y) { return c + QPointF(x * w, y); };
    switch (m) {
        case Mouth::Smile:
            path.moveTo(at(-12, -2));
            path.quadTo(at(0, 8), at(12, -2));
            p.drawPath(path);
            break;
        case Mouth::Open:
            // An open smile: a flat top lip over a round lower one.
            path.moveTo(at(-16, -3));
            path.quadTo(at(0, 0), at(16, -3));
            path.quadTo(at(0, 20), at(-16, -3));
            p.setBrush(inside);
            p.drawPath(path);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255));
            // The teeth have no outline. The bar is narrower than the lips, 11 against 16, so the
            // corners of the mouth stay dark.
            p.drawRect(QRectF(at(-11, -2), at(11, 2)));
            break;
        case Mouth::Grin:
            path.moveTo(at(-22, -6));
            path.quadTo(at(0, -2), at(22, -6));
            path.quadTo(at(0, 30), at(-22, -6));
            p.setBrush(inside);
            p.drawPath(path);
            p.setPen(Qt::NoPen);
            p.setBrush(tongue);
            p.drawEllipse(at(0, 11), 10 * w, 5);
            break;
        case Mouth::Flat:
            path.moveTo(at(-10, 1));
            path.quadTo(at(0, 3), at(10, 1));
            p.drawPath(path);
            break;
        // The ends are at 7 and the control point at -7, so the middle of the curve lies at 0,
        // above the corners.
        case Mouth::Frown:
            path.moveTo(at(-14, 7));
            path.quadTo(at(0, -7), at(14, 7));
            p.drawPath(path);
            break;
        case Mouth::Worry:
            // A small open mouth pulled down at the corners.
            path.moveTo(at(-12, 6));
            path.quadTo(at(0, -6), at(12, 6));
            path.quadTo(at(0, 2), at(-12, 6));
            p.setBrush(inside);
            p.drawPath(path);
            break;
        case Mouth::O:
            p.setBrush(inside);
            // Uses c directly, so the round mouth is the same size on each face whatever mouth_w
            // says.
            p.drawEllipse(c + QPointF(0, 5), 10, 13);
            break;
        case Mouth::Wavy:
            path.moveTo(at(-12, 2));
            path.cubicTo(at(-6, -4), at(-2, 6), at(2, 1));
            path.cubicTo(at(5, -3), at(9, 5), at(12, 1));
            p.drawPath(path);
            break;
        case Mouth::Grimace:
            // A wide wobbling line with clenched teeth showing: the awkward laugh.
            path.moveTo(at(-18, 0));
            path.lineTo(at(18, -2));
            path.lineTo(at(16, 8));
            path.lineTo(at(-16, 8));
            path.closeSubpath();
            p.setBrush(QColor(255, 255, 255));
            p.drawPath(path);
            p.setPen(ink_pen(2.4, 0.6));
            for (double x : {-8.0, 0.0, 8.0}) p.drawLine(at(x, 0), at(x, 8));
            break;
        case Mouth::Smirk:
            // One corner pulled well up, the other flat.
            path.moveTo(at(-12, 3));
            path.quadTo(at(6, 8), at(18, -8));
            p.drawPath(path);
            p.drawLine(at(18, -8), at(21, -4));
            break;
        case Mouth::Pout:
            // The upper edge is the same curve as Frown. A second curve back to the start closes
            // it, leaving a filled opening about 4.5 high in the middle.
            path.moveTo(at(-14, 7));
            path.quadTo(at(0, -7), at(14, 7));
            path.quadTo(at(0, 2), at(-14, 7));
            p.setBrush(inside);
            p.drawPath(path);
            break;
    }
    // A fully transparent lip colour means no lip tint. The wide or round mouths skip it as well,
    // since the small ellipse below the line would land inside them.
    if (fs.lips.alpha() > 0 && m != Mouth::O && m != Mouth::Grin && m != Mouth::Grimace) {
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(fs.lips, 0.55));
        p.drawEllipse(c + QPointF(0, 8), 9 * w, 3.4);
    }
}

void draw_nose(QPainter& p, const FaceShape& fs) {
    // The nose has no position of its own: it sits 4 below the midpoint between eyes and mouth, so
    // moving either one moves it. The x values are fixed around 240, the middle of the 480 wide
    // grid.
    const double y = (fs.eye_y + fs.mouth_y) / 2 + 4;
    switch (fs.nose) {
        case Nose::Tick:
            p.setPen(ink_pen(2.6, 0.4));
            p.drawLine(QPointF(243, y - 4), QPointF(238, y + 4));
            break;
        case Nose::Dot:
            p.setPen(Qt::NoPen);
            p.setBrush(alpha(darker(pal::SKIN, 0.35), 0.6));
            p.drawEllipse(QPointF(240, y + 2), 3, 2.4);
            break;
        case Nose::Line: {
            p.setPen(ink_pen(2.6, 0.42));
            p.setBrush(Qt::NoBrush);
            QPainterPath n;
            n.moveTo(246, y - 18);
            n.quadTo(248, y, 240, y + 5);
            p.drawPath(n);
            break;
        }
        case Nose::Button:
            p.setPen(ink_pen(2.6, 0.4));
            p.setBrush(Qt::NoBrush);
            // Starts at 200 degrees and spans 140, ending at 340. That is the underside of the
            // ellipse, even on both sides of its lowest point at 270.
            p.drawArc(QRectF(233, y - 4, 14, 10), 200 * 16, 140 * 16);
            break;
    }
}

}  // namespace

// Lays the features over a head that is already painted. Skin details go first so the eyes and
// mouth stay crisp on top of them, and the tear goes last so it runs over all of them. Positions
// come from the character's shape, while the expression picks which variants are drawn.
void draw_face(QPainter& p, const std::string& expr, const Look& l) {
    const Expr f = expr_for(expr);
    const FaceShape& fs = l.face;
    // Half the distance between the eyes, scaled by face width. The cheeks, freckles and mole hang
    // from it, so they move along when the eyes are set wider.
    const double gap = fs.eye_gap * fs.width;
    const QPointF le(240 - gap, fs.eye_y), re(240 + gap, fs.eye_y), mouth(240, fs.mouth_y);
    const double cheek_y = fs.eye_y + 38, cheek_dx = gap + 16;
    if (f.blush > 0) {
        for (double s : {-1.0, 1.0})
            glow(p, QPointF(240 + s * cheek_dx, cheek_y), 30, QColor(0xF4, 0x8C, 0x9C),
                 0.55 * f.blush);
    }
    if (fs.freckles) {
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(QColor(0xC8, 0x8A, 0x6A), 0.55));
        // Three freckles per cheek, 9 apart, with the middle one 6 lower. The factor s mirrors
        // them about the centre line.
        for (double s : {-1.0, 1.0})
            for (int i = 0; i < 3; ++i)
                p.drawEllipse(QPointF(240 + s * (cheek_dx - 10 + i * 9), cheek_y - 6 + (i % 2) * 6),
                              2.2, 2.2);
    }
    if (fs.mole) {
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(pal::INK, 0.7));
        p.drawEllipse(QPointF(240 + gap + 14, fs.eye_y + 30), 2.4, 2.4);
    }
    // Three slanted strokes on each cheek, laid over the blush.
    if (f.lines) {
        p.setPen(ink_pen(2.6, 0.4));
        for (double s : {-1.0, 1.0})
            for (int i = -1; i <= 1; ++i)
                p.drawLine(QPointF(240 + s * cheek_dx + i * 9 - 4, cheek_y + 6),
                           QPointF(240 + s * cheek_dx + i * 9 + 4, cheek_y - 6));
    }
    if (f.bags) {
        p.setPen(ink_pen(2.4, 0.35));
        for (QPointF c : {le, re}) {
            QPainterPath b;
            // Starts at the bottom edge of the round eye, so larger eyes push the bags lower.
            b.moveTo(c + QPointF(-14, fs.eye_ry));
            b.quadTo(c + QPointF(0, fs.eye_ry + 8), c + QPointF(14, fs.eye_ry));
            p.drawPath(b);
        }
    }
    // Her eye line: a lifted outer corner reads sharp, a lowered one gentle.
    for (double s : {-1.0, 1.0}) {
        const QPointF c = s < 0 ? le : re;
        // Moving to the eye's centre, turning and moving back pivots the eye in place; without the
        // two moves it would swing around the picture's corner. The opposite signs mirror the
        // turn, so a positive tilt lifts both outer corners.
        p.save();
        p.translate(c);
        p.rotate(s < 0 ? l.tilt : -l.tilt);
        p.translate(-c);
        draw_eye(p, c, s, f.eye, l.iris, fs);
        p.restore();
    }
    // Brows are placed outside the tilt and stay level with it. Larger eyes or a larger brow_gap
    // move them up: with eye_ry 24 and brow_gap 20 the offset is -22.
    for (double s : {-1.0, 1.0})
        draw_brow(p, (s < 0 ? le : re) + QPointF(0, -fs.eye_ry - fs.brow_gap + 22), s, f.brow,
                  l.hair, fs);
    draw_nose(p, fs);
    draw_mouth(p, mouth, f.mouth, fs);

    // One tear, under the picture's left eye. Both curves meet at the starting point, which gives
    // the drop its pointed top.
    if (f.tear) {
        QPainterPath t;
        const QPointF c = le + QPointF(-10, fs.eye_ry + 6);
        t.moveTo(c);
        t.quadTo(c + QPointF(-12, 25), c + QPointF(-2, 32));
        t.quadTo(c + QPointF(10, 25), c);
        p.setPen(ink_pen(2, 0.35));
        p.setBrush(QColor(0xA9, 0xD4, 0xF2, 235));
        p.drawPath(t);
    }
}

// Draws the signs that float around the head. It looks the expression up again and takes no Look,
// so the positions are fixed on the 480x640 grid and do not follow the face shape. The painter
// must use that grid when this is called.
void draw_marks(QPainter& p, const std::string& expr) {
    const Expr f = expr_for(expr);
    if (f.sweat) {
        // A big drop at the temple: the mark of the awkward face.
        QPainterPath t;
        t.moveTo(346, 200);
        t.quadTo(322, 244, 344, 254);
        t.quadTo(368, 244, 346, 200);
        p.setPen(ink_pen(2.6, 0.5));
        p.setBrush(QColor(0xC8, 0xE6, 0xF8, 240));
        p.drawPath(t);
    }
    if (f.vein) {
        p.setPen(QPen(QColor(0xD9, 0x5B, 0x5B), 6, Qt::SolidLine, Qt::RoundCap));
        const QPointF c(330, 200);
        for (int i = 0; i < 4; ++i) {
            // Four strokes at 45, 135, 225 and 315 degrees. Each begins 6 out and 6 to the side
            // and ends 16 out on the diagonal, so all are skewed the same way around an empty
            // middle.
            double a = M_PI / 4 + i * M_PI / 2;
            QPointF d(std::cos(a), std::sin(a));
            QPointF n(-d.y(), d.x());
            p.drawLine(c + d * 6 + n * 6, c + d * 16);
        }
    }
    if (f.dots) {
        p.setPen(ink_pen(2.4, 0.45));
        p.setBrush(QColor(255, 255, 255, 235));
        // Three bubbles that grow as they rise to the right, from 8 to 22 across the radius,
        // leading away from the head.
        p.drawEllipse(QPointF(372, 214), 8, 8);
        p.drawEllipse(QPointF(392, 186), 12, 12);
        p.drawEllipse(QPointF(420, 148), 22, 18);
    }
    if (f.shock) {
        // Three strokes springing off the crown.
        p.setPen(QPen(alpha(pal::INK, 0.8), 7, Qt::SolidLine, Qt::RoundCap));
        // Leaving out 0 keeps the space straight above the head clear and gives two strokes on
        // each side, 0.32 and 0.64 radians from the vertical. They run from 190 to 220 away from a
        // point inside the head, so they fan out around it.
        for (int i : {-2, -1, 1, 2}) {
            const double a = -M_PI / 2 + i * 0.32;
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(QPointF(240, 290) + d * 190, QPointF(240, 290) + d * 220);
        }
    }
    if (f.shine) {
        for (QPointF c : {QPointF(112, 200), QPointF(378, 172)}) {
            QPainterPath s;
            s.moveTo(c + QPointF(0, -16));
            // Using the centre as the control point of all four curves pulls the sides inwards,
            // which turns a diamond into a sparkle with four thin points.
            s.quadTo(c, c + QPointF(16, 0));
            s.quadTo(c, c + QPointF(0, 16));
            s.quadTo(c, c + QPointF(-16, 0));
            s.quadTo(c, c + QPointF(0, -16));
            p.setPen(Qt::NoPen);
            p.setBrush(alpha(pal::GOLD, 0.9));
            p.drawPath(s);
        }
    }
}

}  // namespace art
