#include "screens/world_kit.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QPainter>
#include <cmath>

#include "kit/clock.h"
#include "kit/style.h"
#include "ui/common/cover_picture.h"

namespace dl {

namespace {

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
    advance(spec_.life);
    clock::every_frame(this, [this](double dt) {
        // Only where the particles were and are now is repainted: one rectangle
        // each, through the scene (an item's own updates merge into one).
        std::vector<QRectF> was(parts_.size());
        for (size_t i = 0; i < parts_.size(); ++i) was[i] = reach(parts_[i]);
        advance(dt);
        for (size_t i = 0; i < parts_.size(); ++i) {
            const QRectF r = was[i].united(reach(parts_[i]));
            if (!r.isEmpty() && scene()) scene()->update(mapRectToScene(r));
        }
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

void Drift::advance(double dt) {
    now_ += dt;
    for (Part& q : parts_)
        while (now_ - q.born >= spec_.life) spawn(q, q.born + spec_.life);
}

double Drift::fade(const Part& q) const {
    const double age = now_ - q.born;
    if (age < 0) return 0;
    const double k = age / spec_.life;
    return std::min({1.0, k / 0.12, (1.0 - k) / 0.18});
}

QPointF Drift::pos(const Part& q) const {
    const double age = now_ - q.born;
    return {q.p0.x() * size().width() + q.v0.x() * age + spec_.sway * std::sin(q.phase + age * 0.9),
            q.p0.y() * size().height() + q.v0.y() * age};
}

QRectF Drift::reach(const Part& q) const {
    if (sprite_.isNull() || fade(q) <= 0) return {};
    return sprite_reach(pos(q), QSizeF(sprite_.size()) * q.scale);
}

void Drift::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    if (sprite_.isNull() || size().isEmpty()) return;
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF base = sprite_.size();
    for (const Part& q : parts_) {
        const double age = now_ - q.born;
        const double fade = this->fade(q);
        if (fade <= 0) continue;
        const QPointF pos = this->pos(q);
        p->setOpacity(fade * spec_.opacity);
        draw_sprite(p, sprite_, pos, base * q.scale, spec_.spin ? q.rot0 + q.spin * age : 0);
    }
    p->setOpacity(1);
}

QRectF hud_rect(QSizeF screen, const Record& insets) {
    const qreal l = get_int(insets, "left", 0), t = get_int(insets, "top", 0);
    const qreal r = get_int(insets, "right", 0);
    return QRectF(20 + l, 18 + t, screen.width() - 40 - l - r, 120);
}

}  // namespace dl
