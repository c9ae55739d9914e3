/*
 * Draws a portrait card in layers: the plate, then the picture or a drawn bust, then the mood
 * badge. setup() only finds the file and its natural size; the pixels are read in paint(), once
 * the device size is known, and kept until that size changes or setup() runs again. The item is
 * cached at device resolution, so new values show only because setup() ends with update().
 */
#include "ui/common/portrait_frame.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "kit/picture_cache.h"
#include "kit/style.h"
#include "model/game.h"

namespace dl {

namespace {

// Multiplies each channel by its factor, cut to a whole number and capped at 255, with alpha left
// alone: at 1.03 a red of 210 becomes 216, and 250 gives 257, held to 255. The conversion to
// ARGB32 guarantees four bytes a pixel, which the QRgb cast needs, and colours not premultiplied
// by alpha.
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

// The mark of a mood, drawn in white across a badge of radius r centred on c. Every face the
// portraits are drawn with has its own; the plain face and any unknown one a quiet dot.
void mood_mark(QPainter* p, const QString& expr, QPointF c, qreal r, const QFont& bold) {
    const QColor white = Style::WHITE;
    auto text = [&](const QString& sym, qreal scale) {
        QFont f = bold;
        // At least 1, since a font refuses a pixel size of zero.
        const int fs = std::max(1, int(r * scale));
        f.setPixelSize(fs);
        p->setFont(f);
        p->setPen(white);
        const qreal tw = QFontMetricsF(f).horizontalAdvance(sym);
        // drawText takes the left end of the baseline, so the text starts half its width left of
        // the centre and its baseline sits 0.36 of the font size below it. With r = 10 and scale
        // 1.15, fs is 11 and the baseline lies 3.96 under c.
        p->drawText(QPointF(c.x() - tw / 2, c.y() + 0.36 * fs), sym);
    };
    // The stroke grows with the badge but stays at 1.5 or more, which takes over for radii under
    // about 8.8.
    QPen pen(white, std::max(1.5, r * 0.17), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    // Marks are laid out in units of the radius from the centre, y growing downward: with r = 20,
    // (-0.45, -0.1) is 9 left and 2 up.
    auto at = [&](qreal x, qreal y) { return c + QPointF(x * r, y * r); };
    QPainterPath path;
    if (expr == QLatin1String("happy")) {
        text(QStringLiteral("♪"), 1.15);
    } else if (expr == QLatin1String("angry")) {
        text(QStringLiteral("！"), 1.15);
    } else if (expr == QLatin1String("smile") || expr == QLatin1String("daily5")) {
        path.moveTo(at(-0.45, -0.1));
        // A quadratic curve goes only halfway to its control point: the middle of this one dips to
        // y = 0.225, not 0.55.
        path.quadTo(at(0, 0.55), at(0.45, -0.1));
        p->drawPath(path);
    } else if (expr == QLatin1String("concern")) {
        path.moveTo(at(-0.45, 0.25));
        path.quadTo(at(0, -0.35), at(0.45, 0.25));
        p->drawPath(path);
    } else if (expr == QLatin1String("smug")) {
        path.moveTo(at(-0.45, 0.15));
        path.quadTo(at(0.15, 0.35), at(0.5, -0.3));
        p->drawPath(path);
    } else if (expr == QLatin1String("sad")) {
        // A drop that ends at the point where it began, so the outline is closed and can be filled
        // without a pen.
        path.moveTo(at(0, -0.6));
        path.cubicTo(at(-0.1, -0.3), at(-0.38, 0), at(-0.38, 0.2));
        path.cubicTo(at(-0.38, 0.6), at(0.38, 0.6), at(0.38, 0.2));
        path.cubicTo(at(0.38, 0), at(0.1, -0.3), at(0, -0.6));
        p->setPen(Qt::NoPen);
        p->setBrush(white);
        p->drawPath(path);
    } else if (expr == QLatin1String("shy")) {
        for (qreal x : {-0.25, 0.2}) p->drawLine(at(x - 0.12, 0.35), at(x + 0.12, -0.35));
    } else if (expr == QLatin1String("awkward")) {
        path.moveTo(at(-0.5, 0));
        path.cubicTo(at(-0.25, -0.4), at(-0.05, 0.4), at(0.15, 0));
        path.cubicTo(at(0.3, -0.3), at(0.45, 0.2), at(0.5, 0));
        p->drawPath(path);
    } else if (expr == QLatin1String("surprised")) {
        for (qreal x : {-0.22, 0.22}) {
            p->drawLine(at(x, -0.5), at(x, 0.1));
            // With the round cap, a point comes out as a dot as wide as the pen.
            p->drawPoint(at(x, 0.42));
        }
    } else if (expr == QLatin1String("thinking")) {
        p->setPen(Qt::NoPen);
        p->setBrush(white);
        for (qreal x : {-0.4, 0.0, 0.4}) p->drawEllipse(at(x, 0.05), r * 0.11, r * 0.11);
    } else if (expr == QLatin1String("tired")) {
        path.moveTo(at(-0.35, -0.35));
        path.lineTo(at(0.35, -0.35));
        path.lineTo(at(-0.35, 0.35));
        path.lineTo(at(0.35, 0.35));
        p->drawPath(path);
    } else {
        text(QStringLiteral("·"), 1.15);
    }
}

}  // namespace

// The game is held by reference and read again at each setup(), so it must outlive the frame.
PortraitFrame::PortraitFrame(const Game& game, QGraphicsItem* parent)
    : Widget(parent), game_(game) {
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void PortraitFrame::setup(const QString& id, const QString& e, bool badge) {
    char_id = id;
    expr = e;
    show_badge = badge;
    // Must be cleared even if the next picture has the same size: read_picture() compares sizes
    // only and would keep the old face.
    picture_ = QPixmap();
    file_.clear();
    natural_ = QSize();
    accent = Style::hex(game_.accent(id.toStdString()), Style::PINK);
    const std::string rel = game_.portrait(id.toStdString(), e.toStdString());
    // With no path, natural_ stays invalid; has_picture() is then false and paint() draws the
    // bust.
    if (!rel.empty()) file_ = qs(game_.asset_path(rel));
    if (!file_.isEmpty()) natural_ = picture_size(file_);
    update();
}

void PortraitFrame::read_picture(QSize device) {
    // A picture kept at this size is already tinted; a new size starts again from the untinted
    // load, so tints never add up.
    if (!picture_.isNull() && picture_.size() == device) return;
    picture_ = pictures().load(file_, device);
    // tinted() returns a new pixmap of the same size, so the size check above still holds on the
    // next paint.
    if (!picture_.isNull() && expr == QLatin1String("happy"))
        picture_ = tinted(picture_, 1.03f, 1.0f, 0.99f);
    else if (!picture_.isNull() && expr == QLatin1String("angry"))
        picture_ = tinted(picture_, 1.0f, 0.97f, 0.97f);
}

qreal PortraitFrame::badge_radius() const {
    return size().width() * 0.115;
}

// The centre lies 1.55 radii in from the top and right edges, leaving 0.55 of a radius clear. On a
// card 200 wide the radius is 23 and the centre is at (164.35, 35.65).
QPointF PortraitFrame::badge_center() const {
    const qreal r = badge_radius();
    return {size().width() - 1.55 * r, 1.55 * r};
}

// The margin makes room for the plate's shadow, of size 14. The device cache cuts off whatever is
// painted outside this rectangle, so a larger shadow needs a larger margin.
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
    plate.bg = Style::with_alpha(Style::PAPER_2, 0.96);
    plate.radius = int(std::min(w, h) * 0.1);
    plate.border = 4;
    QColor edge = accent;
    edge.setAlphaF(0.85f);
    plate.border_color = edge;
    plate.shadow_color = Style::with_alpha(Style::SHADOW, 0.12);
    plate.shadow_size = 14;
    plate.paint(p, QRectF(0, 0, w, h));

    if (natural_.isValid()) {
        const qreal inset = w * 0.035;
        const QSizeF area(w - 2 * inset, h - 2 * inset);
        const QSizeF s = QSizeF(natural_).scaled(area, Qt::KeepAspectRatio);
        // Centred across and standing on the bottom inset, so spare height is left above. A square
        // picture on a 200 by 300 card has an inset of 7, is drawn 186 by 186, and starts at (7,
        // 107).
        const QRectF target((w - s.width()) / 2, h - inset - s.height(), s.width(), s.height());
        const qreal k = view_scale(p, this);
        // Asks for the device pixels the target covers, rounded up, but never more than the file
        // holds: 186 wide at a view scale of 1.5 asks for 279, while at 3 a picture 400 wide is
        // read at 400 and stretched by drawPixmap.
        read_picture(QSize(int(std::ceil(s.width() * k)), int(std::ceil(s.height() * k)))
                         .boundedTo(natural_));
        p->drawPixmap(target, picture_, QRectF(picture_.rect()));
        if (char_id == QLatin1String("anon")) {
            // The online client is the hooded figure everywhere, with her caption below.
            QFont f = st.font_bold;
            f.setPixelSize(std::max(1, int(w * 0.075)));
            const QString cap = QStringLiteral("线上客户");
            const QFontMetricsF fm(f);
            const qreal tw = fm.horizontalAdvance(cap), ph = fm.height() * 1.3;
            // One height wider than the text, half at each end: the room its semicircular ends
            // take.
            const QRectF pill((w - tw) / 2 - ph * 0.5, h * 0.9 - ph / 2, tw + ph, ph);
            p->setPen(Qt::NoPen);
            p->setBrush(Style::with_alpha(Style::PAPER, 0.92));
            p->drawRoundedRect(pill, ph / 2, ph / 2);
            p->setFont(f);
            p->setPen(Style::INK_SOFT);
            p->drawText(pill, Qt::AlignCenter, cap);
        }
    } else {
        // A client without a picture: a drawn bust.
        p->setPen(QPen(Style::INK, 5));
        p->setBrush(Style::PAPER_2);
        const QPointF head(w * 0.5, h * 0.32);
        const qreal hr = w * 0.12;
        p->drawEllipse(head, hr, hr);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(Style::ROSE, 6, Qt::SolidLine, Qt::RoundCap));
        // Arc angles count sixteenths of a degree, counterclockwise from three o'clock, so this is
        // the upper half of the circle.
        p->drawArc(QRectF(head.x() - hr, head.y() - hr, 2 * hr, 2 * hr), 0, 180 * 16);
        const QPointF sc(w * 0.5, h * 0.58);
        const qreal sr = w * 0.22;
        p->setPen(QPen(Style::INK, 7, Qt::SolidLine, Qt::RoundCap));
        p->drawArc(QRectF(sc.x() - sr, sc.y() - sr, 2 * sr, 2 * sr), 0, 180 * 16);
        p->drawLine(QPointF(sc.x() - sr, sc.y()), QPointF(sc.x() - sr, h * 0.64));
        p->drawLine(QPointF(sc.x() + sr, sc.y()), QPointF(sc.x() + sr, h * 0.64));
        p->setPen(Qt::NoPen);
        p->setBrush(Style::SAGE);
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
        p->setBrush(Style::with_alpha(Style::NIGHT, 0.1));
        p->drawEllipse(c + QPointF(0, 3), r, r);
        p->setBrush(accent);
        p->drawEllipse(c, r, r);
        p->setPen(QPen(Style::with_alpha(Style::WHITE, 0.85), 2));
        p->setBrush(Qt::NoBrush);
        // Drawn one pixel in, so the outer edge of the 2 px ring meets the disc's edge instead of
        // passing it.
        p->drawEllipse(c, r - 1, r - 1);
        mood_mark(p, expr, c, r, st.font_bold);
    }
}

}  // namespace dl
