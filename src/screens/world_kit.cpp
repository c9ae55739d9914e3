/*
 * Paints drifting sprites, places the HUD strip and lays out buttons with an icon and a caption.
 * Drift advances one clock for its particles and renews those whose life is over; paint derives
 * place and fade from age, so no motion is stored between frames. CaptionButton keeps its text in
 * a child label, which caption_of can find from a plain Button pointer.
 */
#include "screens/world_kit.h"

#include <QCursor>
#include <QPainter>
#include <cmath>

#include "kit/clock.h"
#include "kit/style.h"
#include "ui/common/cover_picture.h"

namespace dl {

namespace {

// Scales each colour channel by the tint's share: 200 under a red of 0.5 becomes 100. Alpha stays
// as it was, so the channels still do not exceed it, as the premultiplied format requires.
QPixmap tinted(const QPixmap& src, const QColor& c) {
    QImage img = src.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb v = px[x];
            px[x] = qRgba(int(qRed(v) * c.redF()), int(qGreen(v) * c.greenF()),
                          int(qBlue(v) * c.blueF()), qAlpha(v));
        }
    }
    return QPixmap::fromImage(img);
}

}  // namespace

Drift::Drift(QGraphicsItem* parent, DriftSpec spec)
    : Widget(parent), spec_(std::move(spec)), rng_(0xD21F7u ^ uint32_t(spec_.count * 131)) {
    set_ignore_pointer(true);
    fill_parent(this);
    sprite_ = tinted(Style::get().picture(spec_.sprite, {64, 64}), spec_.tint);
    parts_.resize(size_t(std::max(0, spec_.count)));
    // Births spread evenly over one life, then a life run ahead: the air is full at once.
    for (size_t i = 0; i < parts_.size(); ++i)
        spawn(parts_[i], -spec_.life * double(i) / double(std::max<size_t>(1, parts_.size())));
    // With a life of 12 and four parts the births are 0, -3, -6 and -9; this renews them at 12, 9,
    // 6 and 3, so the ages start at 0, 3, 6 and 9.
    advance(spec_.life);
    clock::every_frame(this, [this](double dt) {
        advance(dt);
        update();
    });
}

void Drift::spawn(Part& q, double born) {
    q.born = born;
    q.p0 = QPointF(uni(spec_.area.left(), spec_.area.right()),
                   uni(spec_.area.top(), spec_.area.bottom()));  // shares; scaled at paint
    const double a = qDegreesToRadians(spec_.dir_deg + uni(-spec_.spread_deg, spec_.spread_deg));
    const double sp = uni(spec_.speed_min, spec_.speed_max);
    q.v0 = QPointF(std::cos(a), std::sin(a)) * sp;
    q.scale = uni(spec_.scale_min, spec_.scale_max);
    q.rot0 = uni(0, 360);
    q.spin = uni(-35, 35);
    q.phase = uni(0, 6.283);
}

// Loops to catch up after a long frame: with a life of 12, a part born at 0 is at time 30 reborn
// at 12, then 24, and is 6 old. The life must be above zero, or the loop would not end.
void Drift::advance(double dt) {
    now_ += dt;
    for (Part& q : parts_)
        while (now_ - q.born >= spec_.life) spawn(q, q.born + spec_.life);
}

void Drift::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    if (sprite_.isNull() || size().isEmpty()) return;
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF base = sprite_.size();
    const qreal w = size().width(), h = size().height();
    for (const Part& q : parts_) {
        const double age = now_ - q.born;
        if (age < 0) continue;
        const double k = age / spec_.life;
        // Rises over the first 12% of the life and falls over the last 18%: with a life of 12,
        // full from 1.44 to 9.84.
        const double fade = std::min({1.0, k / 0.12, (1.0 - k) / 0.18});
        if (fade <= 0) continue;
        const QPointF pos(
            q.p0.x() * w + q.v0.x() * age + spec_.sway * std::sin(q.phase + age * 0.9),
            q.p0.y() * h + q.v0.y() * age);
        p->setOpacity(fade * spec_.opacity);
        draw_sprite(p, sprite_, pos, base * q.scale, spec_.spin ? q.rot0 + q.spin * age : 0);
    }
    p->setOpacity(1);
}

// Insets that are absent count as 0. A 1280 wide screen with a left inset of 44 gives x 64 and
// width 1196.
QRectF hud_rect(QSizeF screen, const Record& insets) {
    const qreal l = get_int(insets, "left", 0), t = get_int(insets, "top", 0);
    const qreal r = get_int(insets, "right", 0);
    return QRectF(20 + l, 18 + t, screen.width() - 40 - l - r, 120);
}

CaptionButton::CaptionButton(const QString& icon_rel, const QString& caption, bool primary,
                             int caption_size, qreal icon_side, QGraphicsItem* parent)
    : Button(QString(), parent), primary_(primary), icon_side_(icon_side) {
    Style& st = Style::get();
    if (!icon_rel.isEmpty() && st.asset_exists(icon_rel)) {
        icon_ = new Picture(QPixmap(st.asset(icon_rel)), icon_side, this);
        icon_->set_ignore_pointer(true);
    }
    caption_ = st.label(caption, caption_size, primary ? QColor(Qt::white) : Style::INK, true);
    caption_->setParentItem(this);
    caption_->set_ignore_pointer(true);
    // Stored as a QObject pointer because caption_of asks the property for exactly that type.
    setProperty("icon_label", QVariant::fromValue(static_cast<QObject*>(caption_)));
    setProperty("primary", primary);
    setCursor(QCursor(Qt::PointingHandCursor));
}

QString CaptionButton::caption() const {
    return caption_->text();
}

void CaptionButton::set_caption(const QString& text) {
    caption_->set_text(text);
    place();
}

void CaptionButton::resizeEvent(QGraphicsSceneResizeEvent* e) {
    Button::resizeEvent(e);
    place();
}

QVariant CaptionButton::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemEnabledHasChanged && caption_) caption_->setOpacity(isEnabled() ? 1.0 : 0.55);
    return Button::itemChange(change, value);
}

// Centres icon, gap and caption as one block. In a row 200 wide, a 24 icon, the gap of 8 and a 68
// caption start at x 50, with the caption at 82.
void CaptionButton::place() {
    const QSizeF c = caption_->effectiveSizeHint(Qt::PreferredSize);
    const qreal iw = icon_ ? icon_side_ : 0;
    const QSizeF s = size();
    if (row_) {
        const qreal gap = icon_ ? 8 : 0;
        const qreal x0 = (s.width() - iw - gap - c.width()) / 2;
        if (icon_) icon_->setGeometry(QRectF(x0, (s.height() - iw) / 2, iw, iw));
        caption_->setGeometry(QRectF(QPointF(x0 + iw + gap, (s.height() - c.height()) / 2), c));
    } else {
        const qreal gap = icon_ ? 2 : 0;
        const qreal y0 = (s.height() - iw - gap - c.height()) / 2;
        if (icon_) icon_->setGeometry(QRectF((s.width() - iw) / 2, y0, iw, iw));
        caption_->setGeometry(QRectF(QPointF((s.width() - c.width()) / 2, y0 + iw + gap), c));
    }
}

// A button without the property yields a null pointer here, so its own text is the answer.
QString caption_of(const Button* b) {
    if (!b) return {};
    if (auto* l = qobject_cast<Label*>(b->property("icon_label").value<QObject*>()))
        return l->text();
    return b->text();
}

}  // namespace dl
