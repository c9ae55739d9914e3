/*
 * Draws one poster piece as a tinted shape with a drop shadow and centred text, or as a picture on
 * paper for a visual. setup() and set_variant() store what the piece is, then apply_size() turns
 * type and step into a fixed geometry and rescales the picture. paint() and text_px() only read
 * that geometry and the stored fields. Those fields are public, so writing type_id, size_idx or
 * tex directly changes neither the size nor the scaled picture until one of the two setters runs.
 */
#include "ui/order/poster_element.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "kit/style.h"

namespace dl {

namespace {

constexpr qreal SHADOW_DROP = 12, LOGO_SHADOW_DROP = 10;
constexpr qreal VISUAL_RADIUS = 22, TITLE_RADIUS = 20, TAG_RADIUS = 46;
constexpr qreal RING_W = 6, RING_INSET = 4;
constexpr qreal PICTURE_MARGIN = 0.06;  // of the width, each side

struct TextShare {
    double height;  // font size as a share of the element's height
    double width;   // the text may take this share of the width
};

// Titles and unknown types share the last row. A visual lands there too, but paint() returns
// before it would draw text.
TextShare share_of(const std::string& type) {
    if (type == "tag") return {0.44, 0.86};
    if (type == "logo") return {0.46, 0.72};
    return {0.54, 0.9};
}

QColor shadow_color() {
    return Style::with_alpha(Style::SHADOW, 0.16);
}

}  // namespace

QSizeF PosterElement::base_size(const std::string& type) {
    if (type == "visual") return {320, 320};
    if (type == "title") return {470, 132};
    if (type == "tag") return {340, 92};
    if (type == "logo") return {150, 150};
    return {300, 120};
}

QSizeF PosterElement::size_for(const std::string& type, int step) {
    return base_size(type) * SCALE[std::clamp(step, 0, 2)];
}

PosterElement::PosterElement(QGraphicsItem* parent) : Widget(parent) {
    set_ignore_pointer(true);
    apply_size();
}

void PosterElement::setup(const std::string& type, const std::string& t, int step,
                          const QString& text, const QPixmap& picture) {
    type_id = type;
    tone = t;
    size_idx = std::clamp(step, 0, 2);
    main_text = text;
    tex = picture;
    // apply_size() refills this only for a visual with a picture, so without the reset an earlier
    // picture would still be drawn on a visual set up with none.
    fitted_ = QPixmap();
    apply_size();
}

void PosterElement::set_variant(const std::string& t, int step) {
    tone = t;
    size_idx = std::clamp(step, 0, 2);
    apply_size();
    update();
}

void PosterElement::apply_size() {
    // Taken before the resize. A title at (100, 100) has its centre at (335, 166); at step 2 it is
    // 554.6 x 155.76 and moves to (57.7, 88.12).
    const QPointF centre = geometry().center();
    const bool placed = geometry().isValid();
    const QSizeF s = size_for(type_id, size_idx);
    prepareGeometryChange();
    // Both limits move to the new size before resize(), which is held within them; equal limits
    // also keep a layout from stretching the piece.
    setMinimumSize(s);
    setMaximumSize(s);
    resize(s);
    if (placed) setPos(centre - QPointF(s.width() / 2, s.height() / 2));
    setTransformOriginPoint(s.width() / 2, s.height() / 2);
    if (type_id == "visual" && !tex.isNull()) {
        const qreal m = s.width() * PICTURE_MARGIN;
        const QSize box = QSizeF(s.width() - 2 * m, s.height() - 2 * m).toSize();
        // Scaled once here, not on every frame a neighbour springs.
        fitted_ = tex.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
}

int PosterElement::text_px() const {
    const TextShare sh = share_of(type_id);
    const qreal h = size().height(), w = size().width();
    int px = std::max(1, int(h * sh.height));
    if (main_text.isEmpty()) return px;
    QFont f = type_id == "tag" ? Style::get().font_regular : Style::get().font_bold;
    f.setPixelSize(px);
    const qreal tw = QFontMetricsF(f).horizontalAdvance(main_text);
    // A step 1 title starts at int(132 x 0.54) = 71 px and may be 470 x 0.9 = 423 wide. Text 600
    // wide then shrinks to int(71 x 423 / 600) = 50 px.
    if (tw > w * sh.width) px = std::max(1, int(px * w * sh.width / tw));
    return px;
}

QRectF PosterElement::boundingRect() const {
    return QRectF(QPointF(0, 0), size()).adjusted(-2, -2, 2, SHADOW_DROP + 2);
}

void PosterElement::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const qreal w = size().width(), h = size().height();
    if (w <= 0 || h <= 0) return;
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    p->setPen(Qt::NoPen);
    const QRectF box(0, 0, w, h);
    const QColor fill = Style::tone_color(tone);

    QPainterPath shape;
    if (type_id == "logo")
        shape.addEllipse(box);
    else if (type_id == "visual")
        shape.addRoundedRect(box, VISUAL_RADIUS, VISUAL_RADIUS);
    else if (type_id == "tag")
        shape.addRoundedRect(box, std::min(TAG_RADIUS, h / 2), std::min(TAG_RADIUS, h / 2));
    else
        shape.addRoundedRect(box, TITLE_RADIUS, TITLE_RADIUS);

    p->setBrush(shadow_color());
    p->drawPath(shape.translated(0, type_id == "logo" ? LOGO_SHADOW_DROP : SHADOW_DROP));

    if (type_id == "visual") {
        p->setBrush(Style::tone_color("paper"));
        p->drawPath(shape);
        if (!fitted_.isNull())
            p->drawPixmap(QPointF((w - fitted_.width()) / 2, (h - fitted_.height()) / 2), fitted_);
        return;
    }

    // A soft light from above, so a flat fill reads as printed card.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, fill.lighter(106));
    g.setColorAt(1, fill);
    p->setBrush(g);
    p->drawPath(shape);
    if (type_id == "logo") {
        const qreal r = w / 2 - RING_INSET;
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(Style::INK, RING_W));
        // The pen straddles its path, so half its width comes off the radius. On a disc 150 wide
        // the path runs at 68 and the ring covers 65 to 71.
        p->drawEllipse(box.center(), r - RING_W / 2, r - RING_W / 2);
        p->setPen(Qt::NoPen);
    }

    if (main_text.isEmpty()) return;
    const int px = text_px();
    QFont f = type_id == "tag" ? Style::get().font_regular : Style::get().font_bold;
    f.setPixelSize(px);
    p->setFont(f);
    p->setPen(Style::INK);
    const qreal tw = QFontMetricsF(f).horizontalAdvance(main_text);
    // The point given is the baseline, hence the shift of 0.36 px sizes below the middle.
    p->drawText(QPointF((w - tw) / 2, h / 2 + 0.36 * px), main_text);
}

}  // namespace dl
