#include "ui/common/portrait_frame.h"

#include <QPainter>
#include <QPainterPath>

#include "kit/style.h"
#include "model/game.h"

namespace dl {

namespace {

QPixmap tinted(const QPixmap& src, float r, float g, float b) {
    QImage img = src.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = px[x];
            px[x] = qRgba(std::min(255, int(qRed(c) * r)), std::min(255, int(qGreen(c) * g)),
                          std::min(255, int(qBlue(c) * b)), qAlpha(c));
        }
    }
    return QPixmap::fromImage(img);
}

}  // namespace

PortraitFrame::PortraitFrame(const Game& game, QGraphicsItem* parent)
    : Widget(parent), game_(game) {
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void PortraitFrame::setup(const QString& id, const QString& e, bool badge) {
    char_id = id;
    expr = e;
    show_badge = badge;
    picture_ = QPixmap();
    accent = QColor(0xF7, 0xA8, 0xB8);
    accent = QColor(QStringLiteral("#") + qs(game_.accent(id.toStdString())));
    const std::string rel = game_.portrait(id.toStdString(), e.toStdString());
    if (!rel.empty()) picture_ = QPixmap(qs(game_.asset_path(rel)));
    if (!picture_.isNull() && expr == QLatin1String("happy"))
        picture_ = tinted(picture_, 1.03f, 1.0f, 0.99f);
    else if (!picture_.isNull() && expr == QLatin1String("angry"))
        picture_ = tinted(picture_, 1.0f, 0.97f, 0.97f);
    update();
}

qreal PortraitFrame::badge_radius() const {
    return size().width() * 0.115;
}

QPointF PortraitFrame::badge_center() const {
    const qreal r = badge_radius();
    return {size().width() - 1.55 * r, 1.55 * r};
}

QRectF PortraitFrame::boundingRect() const {
    return QRectF(QPointF(0, 0), size()).adjusted(-18, -18, 18, 18);
}

void PortraitFrame::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const qreal w = size().width(), h = size().height();
    if (w <= 0 || h <= 0) return;
    Style& st = Style::get();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);

    BoxStyle plate;
    plate.bg = QColor::fromRgbF(1.0f, 0.99f, 0.97f, 0.96f);
    plate.radius = int(std::min(w, h) * 0.1);
    plate.border = 4;
    QColor edge = accent;
    edge.setAlphaF(0.85f);
    plate.border_color = edge;
    plate.shadow_color = QColor::fromRgbF(0.4f, 0.3f, 0.26f, 0.12f);
    plate.shadow_size = 14;
    plate.paint(p, QRectF(0, 0, w, h));

    if (!picture_.isNull() && char_id != QLatin1String("anon")) {
        const qreal inset = w * 0.035;
        const QSizeF area(w - 2 * inset, h - 2 * inset);
        const QSizeF s = QSizeF(picture_.size()).scaled(area, Qt::KeepAspectRatio);
        const QRectF target((w - s.width()) / 2, h - inset - s.height(), s.width(), s.height());
        p->drawPixmap(target, picture_, QRectF(picture_.rect()));
    } else {
        // The drawn bust of the online client.
        p->setPen(QPen(Style::INK, 5));
        p->setBrush(QColor::fromRgbF(1.0f, 0.99f, 0.95f));
        const QPointF head(w * 0.5, h * 0.32);
        const qreal hr = w * 0.12;
        p->drawEllipse(head, hr, hr);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(Style::ROSE, 6, Qt::SolidLine, Qt::RoundCap));
        p->drawArc(QRectF(head.x() - hr, head.y() - hr, 2 * hr, 2 * hr), 0, 180 * 16);
        const QPointF sc(w * 0.5, h * 0.58);
        const qreal sr = w * 0.22;
        p->setPen(QPen(Style::INK, 7, Qt::SolidLine, Qt::RoundCap));
        p->drawArc(QRectF(sc.x() - sr, sc.y() - sr, 2 * sr, 2 * sr), 0, 180 * 16);
        p->drawLine(QPointF(sc.x() - sr, sc.y()), QPointF(sc.x() - sr, h * 0.64));
        p->drawLine(QPointF(sc.x() + sr, sc.y()), QPointF(sc.x() + sr, h * 0.64));
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0x7E, 0x9C, 0x87));
        p->drawEllipse(QPointF(w * 0.7, h * 0.3), w * 0.032, w * 0.032);
        QFont f = st.font_bold;
        f.setPixelSize(std::max(1, int(w * 0.075)));
        p->setFont(f);
        p->setPen(Style::INK_SOFT);
        const QString cap = QStringLiteral("线上客户");
        const qreal tw = QFontMetricsF(f).horizontalAdvance(cap);
        p->drawText(QPointF((w - tw) / 2, h * 0.84), cap);
    }

    if (show_badge) {
        const qreal r = badge_radius();
        const QPointF c = badge_center();
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgbF(0, 0, 0, 0.1f));
        p->drawEllipse(c + QPointF(0, 3), r, r);
        p->setBrush(accent);
        p->drawEllipse(c, r, r);
        p->setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.85f), 2));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(c, r - 1, r - 1);
        const QString sym = expr == QLatin1String("happy")   ? QStringLiteral("♪")
                            : expr == QLatin1String("angry") ? QStringLiteral("！")
                                                             : QStringLiteral("·");
        QFont f = st.font_bold;
        const int fs = std::max(1, int(r * 1.15));
        f.setPixelSize(fs);
        p->setFont(f);
        p->setPen(Qt::white);
        const qreal tw = QFontMetricsF(f).horizontalAdvance(sym);
        p->drawText(QPointF(c.x() - tw / 2, c.y() + 0.36 * fs), sym);
    }
}

}  // namespace dl
