#include "kit/box_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <cmath>
#include <vector>

namespace dl {

namespace {

// Three box-blur passes approximate a gaussian closely enough for shadows.
void box_blur_alpha(QImage& img, int r) {
    if (r < 1) return;
    const int w = img.width(), h = img.height();
    std::vector<int> line(size_t(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int n = horizontal ? w : h, m = horizontal ? h : w;
        for (int j = 0; j < m; ++j) {
            auto px = [&](int i) -> uchar& {
                uchar* base = img.bits();
                return horizontal ? base[j * img.bytesPerLine() + i]
                                  : base[i * img.bytesPerLine() + j];
            };
            for (int i = 0; i < n; ++i) line[size_t(i)] = px(i);
            int sum = 0;
            const int win = 2 * r + 1;
            for (int i = -r; i <= r; ++i) sum += line[size_t(std::clamp(i, 0, n - 1))];
            for (int i = 0; i < n; ++i) {
                px(i) = uchar(sum / win);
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

}  // namespace

QPixmap shadow_pixmap(QSizeF size, qreal radius, qreal blur, const QColor& color) {
    const int w = int(std::ceil(size.width())), h = int(std::ceil(size.height()));
    const int pad = int(std::ceil(blur)) + 2;
    const QString key = QStringLiteral("dl_shadow_%1_%2_%3_%4_%5")
                            .arg(w)
                            .arg(h)
                            .arg(radius)
                            .arg(blur)
                            .arg(color.rgba());
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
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
    pm = QPixmap::fromImage(out);
    QPixmapCache::insert(key, pm);
    return pm;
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
        const QPixmap sh = shadow_pixmap(r.size(), rad, shadow_size, shadow_color);
        const qreal pad = (sh.width() - std::ceil(r.width())) / 2;
        p->drawPixmap(r.topLeft() + shadow_offset - QPointF(pad, pad), sh);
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
