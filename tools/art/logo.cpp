// The title logo: the game's name set in the serif CJK face on a paper tag.
#include <QFont>
#include <QLinearGradient>
#include <QPainterPathStroker>

#include "icons.h"

namespace art {

// Paints back to front in a fixed 1200 by 560 space that the first scale maps onto w by h, so
// other proportions stretch the picture. The tilted tag goes down first, then the title as a
// filled path, then the calendar page, sparkles and subtitle. The tilted and clipped parts each
// sit in their own save and restore, so neither a rotation nor a clip reaches what follows.
void draw_title_logo(QPainter& p, int w, int h) {
    p.save();
    p.scale(w / 1200.0, h / 560.0);
    // A tilted paper tag with a rose rim behind the name.
    p.save();
    p.translate(600, 270);
    p.rotate(-2.5);
    soft_shadow(p, QRectF(-470, 150, 940, 80), 0.25);
    p.setPen(QPen(alpha(pal::ROSE, 0.55), 5));
    p.setBrush(alpha(pal::CREAM, 0.92));
    p.drawRoundedRect(QRectF(-450, -190, 900, 360), 60, 60);
    p.setPen(QPen(alpha(pal::ROSE, 0.35), 3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-424, -164, 848, 308), 46, 46);
    p.restore();

    QFont f("Noto Serif CJK SC");
    f.setWeight(QFont::Black);
    f.setPixelSize(230);
    QPainterPath text;
    text.addText(0, 0, f, QString::fromUtf8("截稿日"));
    const QRectF b = text.boundingRect();
    // The glyphs were laid out with their baseline at y 0, so the measured box is used to bring
    // their centre to (600, 262), whatever font Qt picked. b still holds the box from before this
    // move.
    text.translate(600 - b.center().x(), 262 - b.center().y());
    QPainterPathStroker st;
    st.setWidth(26);
    st.setJoinStyle(Qt::RoundJoin);
    // The 26-wide stroke reaches 13 beyond the glyph edges; uniting it with the text closes the
    // inside, giving one solid backing.
    const QPainterPath rim = st.createStroke(text).united(text);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(pal::INK, 0.18));
    p.drawPath(rim.translated(0, 10));
    p.setBrush(QColor(255, 253, 248));
    p.drawPath(rim);
    QLinearGradient g(0, b.top() + 150, 0, b.bottom() + 150);
    g.setColorAt(0, QColor(0xE0, 0x8A, 0x9C));
    g.setColorAt(1, QColor(0xA9, 0x56, 0x6A));
    p.setBrush(g);
    p.drawPath(text);
    // Sheen on the upper strokes.
    p.save();
    p.setClipPath(text);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(0, 0, 1200, 200));
    p.restore();

    // A small calendar page at the corner, day 30 circled, and a few sparkles.
    p.save();
    p.translate(1010, 92);
    p.rotate(8);
    fill(
        p,
        [] {
            QPainterPath q;
            q.addRoundedRect(QRectF(-70, -60, 140, 130), 18, 18);
            return q;
        }(),
        QColor(255, 255, 255));
    fill(
        p,
        [] {
            QPainterPath q;
            q.addRoundedRect(QRectF(-70, -60, 140, 38), 18, 18);
            // Squares off the header's lower corners: both shapes end at y -22, and simplified
            // merges them into one outline.
            q.addRect(QRectF(-70, -40, 140, 18));
            return q.simplified();
        }(),
        pal::ROSE);
    QFont nf("Noto Sans CJK SC");
    nf.setBold(true);
    nf.setPixelSize(64);
    p.setFont(nf);
    p.setPen(pal::INK);
    // The box spans y -22 to 70, so the number centres on y 24, like the ellipse drawn round it.
    p.drawText(QRectF(-70, -22, 140, 92), Qt::AlignCenter, "30");
    p.setPen(QPen(alpha(pal::DANGER, 0.8), 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 24), 52, 40);
    p.restore();
    for (QPointF c : {QPointF(170, 90), QPointF(1080, 420), QPointF(120, 420)})
        fill(p, star_path(c, 26, 8, 4), pal::GOLD, 0);

    QFont sf("Noto Sans CJK SC");
    sf.setPixelSize(34);
    sf.setLetterSpacing(QFont::AbsoluteSpacing, 14);
    sf.setBold(true);
    p.setFont(sf);
    p.setPen(pal::INK_SOFT);
    p.drawText(QRectF(0, 400, 1200, 60), Qt::AlignCenter, "DEADLINE  ·  30 DAYS");
    p.restore();
}

}  // namespace art
