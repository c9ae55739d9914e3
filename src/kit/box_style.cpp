#include "kit/box_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace dl {

namespace {

// Three box-blur passes approximate a gaussian closely enough for shadows.
void box_blur_alpha(QImage& img, int r) {
    if (r < 1) return;
    const int w = img.width(), h = img.height();
    // One detach up front: bits() on a shared image copies it.
    uchar* const base = img.bits();
    const qsizetype bpl = img.bytesPerLine();
    std::vector<int> line(size_t(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int n = horizontal ? w : h, m = horizontal ? h : w;
        const qsizetype step = horizontal ? 1 : bpl;
        for (int j = 0; j < m; ++j) {
            uchar* const first = horizontal ? base + j * bpl : base + j;
            for (int i = 0; i < n; ++i) line[size_t(i)] = first[i * step];
            int sum = 0;
            const int win = 2 * r + 1;
            for (int i = -r; i <= r; ++i) sum += line[size_t(std::clamp(i, 0, n - 1))];
            for (int i = 0; i < n; ++i) {
                first[i * step] = uchar(sum / win);
                sum += line[size_t(std::clamp(i + r + 1, 0, n - 1))];
                sum -= line[size_t(std::clamp(i - r, 0, n - 1))];
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

int shadow_pad(qreal blur) {
    return int(std::ceil(blur)) + 2;
}

// A w x h rounded rectangle inside `pad` px of clear space, blurred and filled
// with the colour.
QPixmap blurred_box(int w, int h, int pad, qreal radius, qreal blur, const QColor& color) {
    QImage mask(w + 2 * pad, h + 2 * pad, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(pad, pad, w, h), radius, radius);
    }
    box_blur_alpha(mask, std::max(1, int(std::lround(blur / 3.0))));
    QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        p.drawImage(0, 0, mask);  // alpha only
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(out.rect(), color);
    }
    return QPixmap::fromImage(out);
}

// The shadow of a box at least 2 * corner + 1 px on each side, drawn from one
// blurred square: its corners kept, its middle row and column stretched. The
// middle lies past the reach of the corners' curve and blur, so the stretched
// slices equal what blurring the whole box would give.
struct ShadowTile {
    QPixmap pm;
    int corner = 0;  // px from the tile's edge to its middle row and column
};

int tile_corner(qreal radius, qreal blur) {
    return int(std::ceil(radius)) + 2 * shadow_pad(blur);
}

const ShadowTile& shadow_tile(qreal radius, qreal blur, const QColor& color) {
    // A few dozen styles at most: tiles stay for the session (a guard clears
    // them all should some caller make styles without end).
    static std::map<std::tuple<qreal, qreal, QRgb>, ShadowTile> tiles;
    const auto key = std::make_tuple(radius, blur, color.rgba());
    auto it = tiles.find(key);
    if (it != tiles.end()) return it->second;
    if (tiles.size() >= 256) tiles.clear();
    const int pad = shadow_pad(blur);
    const int inner = 2 * (tile_corner(radius, blur) - pad) + 1;
    ShadowTile t{blurred_box(inner, inner, pad, radius, blur, color), tile_corner(radius, blur)};
    return tiles.emplace(key, std::move(t)).first->second;
}

// Draws the tile over `to` (its outer rectangle, the pad included) in device
// pixels, so the slices meet on whole pixels and leave no seams when scaled.
void paint_nine(QPainter* p, const ShadowTile& t, const QRectF& to) {
    const QTransform world = p->worldTransform();
    const qreal scale = std::sqrt(std::abs(world.determinant()));
    const QRect dev = world.mapRect(to).toAlignedRect();
    const int c = t.corner, n = t.pm.width();
    const int dc = std::max(1, int(std::lround(c * scale)));
    const int xs[4] = {dev.left(), dev.left() + dc, dev.right() + 1 - dc, dev.right() + 1};
    const int ys[4] = {dev.top(), dev.top() + dc, dev.bottom() + 1 - dc, dev.bottom() + 1};
    const int ss[4] = {0, c, n - c, n};
    p->setWorldTransform(QTransform());
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRect d(QPoint(xs[col], ys[row]), QPoint(xs[col + 1] - 1, ys[row + 1] - 1));
            if (d.isEmpty()) continue;
            p->drawPixmap(
                d, t.pm, QRect(QPoint(ss[col], ss[row]), QPoint(ss[col + 1] - 1, ss[row + 1] - 1)));
        }
    p->setWorldTransform(world);
}

}  // namespace

QPixmap shadow_pixmap(QSizeF size, qreal radius, qreal blur, const QColor& color) {
    const int w = int(std::ceil(size.width())), h = int(std::ceil(size.height()));
    const QString key = QStringLiteral("dl_shadow_%1_%2_%3_%4_%5")
                            .arg(w)
                            .arg(h)
                            .arg(radius)
                            .arg(blur)
                            .arg(color.rgba());
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    pm = blurred_box(w, h, shadow_pad(blur), radius, blur, color);
    QPixmapCache::insert(key, pm);
    return pm;
}

void paint_shadow(QPainter* p, const QRectF& r, qreal radius, qreal blur, const QColor& color) {
    const int pad = shadow_pad(blur);
    const int corner = tile_corner(radius, blur) - pad;
    const QTransform::TransformationType kind = p->worldTransform().type();
    const bool plain = kind <= QTransform::TxScale;
    if (plain && r.width() >= 2 * corner + 1 && r.height() >= 2 * corner + 1) {
        paint_nine(p, shadow_tile(radius, blur, color), r.adjusted(-pad, -pad, pad, pad));
        return;
    }
    // Small boxes (and rotated painters): one blurred picture of this size.
    const QPixmap sh = shadow_pixmap(r.size(), radius, blur, color);
    const qreal off = (sh.width() - std::ceil(r.width())) / 2;
    p->drawPixmap(r.topLeft() - QPointF(off, off), sh);
}

QMarginsF BoxStyle::overhang() const {
    qreal l = 0, t = 0, r = 0, b = 0;
    if (has_shadow()) {
        const qreal s = shadow_size + 2;
        l = std::max(l, s - shadow_offset.x());
        r = std::max(r, s + shadow_offset.x());
        t = std::max(t, s - shadow_offset.y());
        b = std::max(b, s + shadow_offset.y());
    }
    if (ring > 0) {
        const qreal s = ring_expand + ring;
        l = std::max(l, s), t = std::max(t, s), r = std::max(r, s), b = std::max(b, s);
    }
    return {l, t, r, b};
}

void BoxStyle::paint(QPainter* p, const QRectF& r) const {
    const qreal rad = std::max<qreal>(0, std::min(radius, std::min(r.width(), r.height()) / 2));
    if (has_shadow()) {
        paint_shadow(p, r.translated(shadow_offset), rad, shadow_size, shadow_color);
    }
    p->setRenderHint(QPainter::Antialiasing);
    if (!patch.isNull()) {
        // Nine-patch: corners kept, edges and centre stretched.
        const QMarginsF e = patch_edges;
        const QRectF src(QPointF(0, 0), patch.size());
        auto cut = [](const QRectF& a, const QMarginsF& m, int col, int row) {
            const qreal xs[4] = {a.left(), a.left() + m.left(), a.right() - m.right(), a.right()};
            const qreal ys[4] = {a.top(), a.top() + m.top(), a.bottom() - m.bottom(), a.bottom()};
            return QRectF(QPointF(xs[col], ys[row]), QPointF(xs[col + 1], ys[row + 1]));
        };
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p->drawPixmap(cut(r, e, col, row), patch, cut(src, e, col, row));
    } else {
        const qreal bw = std::max<qreal>(0, border);
        const bool edge = bw > 0 && border_color.alpha() > 0;
        // The border lies inside the edge and the fill inside the border, as a
        // style box draws them; no path arithmetic, so it stays cheap.
        if (bg.alpha() > 0) {
            p->setPen(Qt::NoPen);
            p->setBrush(bg);
            if (edge) {
                const qreal ir = std::max<qreal>(0, rad - bw);
                p->drawRoundedRect(r.adjusted(bw, bw, -bw, -bw), ir, ir);
            } else {
                p->drawRoundedRect(r, rad, rad);
            }
        }
        if (edge) {
            const qreal h = bw / 2;
            p->setPen(QPen(border_color, bw));
            p->setBrush(Qt::NoBrush);
            const qreal mr = std::max<qreal>(0, rad - h);
            p->drawRoundedRect(r.adjusted(h, h, -h, -h), mr, mr);
        }
    }
    if (ring > 0 && ring_color.alpha() > 0) {
        const qreal e = ring_expand + ring / 2;
        const QRectF rr = r.adjusted(-e, -e, e, e);
        p->setPen(QPen(ring_color, ring));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(rr, rad + e, rad + e);
    }
}

}  // namespace dl
