/*
 * Keeps two numbers for one bar: value is set at once and is what the caption prints, while
 * display eases toward it and drives the fill's width and colour. caption_size() settles whether
 * the caption fits inside, and track_width(), fill_width() and paint() all follow from that.
 */
#include "ui/common/stat_bar.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "kit/style.h"

namespace dl {

StatBar::StatBar(QGraphicsItem* parent) : Widget(parent) {}

void StatBar::set_values(int v, int m, const QString& c) {
    // At least 1, so the ratios never divide by zero and the clamp has a valid range: v = 5 with m
    // = 0 becomes 1/1.
    maximum = std::max(1, m);
    value = std::clamp(v, 0, maximum);
    caption = c;
    // Two eases running together would both write display. The stopped one deletes itself, and the
    // QPointer then turns null.
    if (anim_) anim_->stop();
    if (!scene()) {
        display = value;
    } else {
        auto* a = new QVariantAnimation(this);
        // Starts from what is on show, so a change in the middle of an ease doesn't jump.
        a->setStartValue(display);
        a->setEndValue(double(value));
        a->setDuration(420);
        a->setEasingCurve(QEasingCurve::OutQuad);
        connect(a, &QVariantAnimation::valueChanged, this, [this](const QVariant& x) {
            display = x.toDouble();
            update();
        });
        anim_ = a;
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
    update();
}

QString StatBar::text() const {
    return QStringLiteral("%1 %2/%3").arg(caption).arg(value).arg(maximum);
}

QColor StatBar::fill_color() const {
    const double ratio = std::clamp(display / maximum, 0.0, 1.0);
    // Bounds belong to the upper colour: exactly 0.2 is already BAR_MID. As display is what
    // counts, a fall from 60 to 10 of 100 passes through all three colours.
    if (ratio < 0.2) return Style::BAR_LOW;
    if (ratio < 0.5) return Style::BAR_MID;
    return Style::BAR_HIGH;
}

qreal StatBar::fill_width() const {
    const double ratio = std::clamp(display / maximum, 0.0, 1.0);
    // Never narrower than the bar is high, so the rounded ends keep their shape even at zero: a
    // track 200 by 20 fills 20 at value 0 and 100 at half.
    return std::max(size().height(), track_width() * ratio);
}

namespace {
constexpr double CAPTION_SHARE = 0.46;  // of the bar's height, inside it
constexpr double CAPTION_FITS = 0.62;   // the most of the height a caption inside may take
constexpr qreal BESIDE_GAP = 8;

QFont caption_font(int px) {
    QFont f = Style::get().font_bold;
    f.setPixelSize(px);
    return f;
}
}  // namespace

int StatBar::caption_size() const {
    return std::max(int(size().height() * CAPTION_SHARE), Style::get().scaled(Style::TYPE_MICRO));
}

bool StatBar::caption_beside() const {
    // The usual share of 0.46 fits, so only the readable floor can push the caption out: a bar 20
    // high holds up to 12.4, and a 13 px caption goes beside.
    return caption_size() > size().height() * CAPTION_FITS;
}

qreal StatBar::track_width() const {
    if (!caption_beside()) return size().width();
    const qreal tw =
        QFontMetricsF(caption_font(caption_size())).horizontalAdvance(text().trimmed());
    // The track gives way to the text but stays at least as wide as it is high, so the fill's own
    // minimum never overruns it.
    return std::max(size().height(), size().width() - tw - BESIDE_GAP);
}

void StatBar::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const qreal w = track_width(), h = size().height();
    if (w <= 0 || h <= 0) return;
    p->setRenderHint(QPainter::Antialiasing);
    const qreal r = int(h / 2);
    BoxStyle track;
    track.bg = Style::with_alpha(Style::TRACK, 0.95);
    track.radius = r;
    track.border = 2;
    track.border_color = Style::with_alpha(Style::INK, 0.18);
    track.paint(p, QRectF(0, 0, w, h));
    p->setPen(Qt::NoPen);
    QPainterPath fill;
    fill.addRoundedRect(QRectF(0, 0, fill_width(), h), r, r);
    p->setBrush(fill_color());
    p->drawPath(fill);
    const int fs = caption_size();
    const QFont f = caption_font(fs);
    p->setFont(f);
    const QString t = text().trimmed();
    const qreal tw = QFontMetricsF(f).horizontalAdvance(t);
    if (caption_beside()) {
        p->setPen(Style::INK_SOFT);
        p->drawText(QPointF(w + BESIDE_GAP, h / 2 + 0.36 * fs), t);
        return;
    }
    const QPointF at((w - tw) / 2, h / 2 + 0.36 * fs);
    // Two passes, so the caption reads where it crosses the fill's edge:
    // ink over the light track, white over the fill.
    p->save();
    p->setClipRect(QRectF(fill_width(), -1, w, h + 2));
    p->setPen(Style::INK);
    p->drawText(at, t);
    p->restore();
    p->save();
    p->setClipPath(fill);
    p->setPen(Style::WHITE);
    p->drawText(at, t);
    p->restore();
}

}  // namespace dl
