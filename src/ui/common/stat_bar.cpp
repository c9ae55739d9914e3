#include "ui/common/stat_bar.h"

#include <QPainter>

#include "kit/style.h"

namespace dl {

StatBar::StatBar(QGraphicsItem* parent) : Widget(parent) {}

void StatBar::set_values(int v, int m, const QString& c) {
    maximum = std::max(1, m);
    value = std::clamp(v, 0, maximum);
    caption = c;
    if (anim_) anim_->stop();
    if (!scene()) {
        display = value;
    } else {
        auto* a = new QVariantAnimation(this);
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
    if (ratio < 0.2) return QColor(0xC9, 0x55, 0x3F);
    if (ratio < 0.5) return QColor(0xE0, 0xA3, 0x3E);
    return QColor(0x6F, 0xA3, 0x5B);
}

qreal StatBar::fill_width() const {
    const double ratio = std::clamp(display / maximum, 0.0, 1.0);
    return std::max(size().height(), size().width() * ratio);
}

void StatBar::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const qreal w = size().width(), h = size().height();
    if (w <= 0 || h <= 0) return;
    p->setRenderHint(QPainter::Antialiasing);
    const qreal r = int(h / 2);
    BoxStyle track;
    track.bg = QColor::fromRgbF(0.88f, 0.84f, 0.8f, 0.95f);
    track.radius = r;
    track.border = 2;
    track.border_color = QColor::fromRgbF(0.36f, 0.3f, 0.26f, 0.18f);
    track.paint(p, QRectF(0, 0, w, h));
    p->setPen(Qt::NoPen);
    p->setBrush(fill_color());
    p->drawRoundedRect(QRectF(0, 0, fill_width(), h), r, r);
    QFont f = Style::get().font_bold;
    const int fs = std::max(1, int(h * 0.46));
    f.setPixelSize(fs);
    p->setFont(f);
    p->setPen(Qt::white);
    const QString t = text();
    const qreal tw = QFontMetricsF(f).horizontalAdvance(t);
    p->drawText(QPointF((w - tw) / 2, h / 2 + 0.36 * fs), t);
}

}  // namespace dl
