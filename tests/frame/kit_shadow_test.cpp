// Shadows drawn from nine slices of one blurred tile look like the whole box
// blurred, at any size and scale, and a new size blurs nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>

#include "kit/box_style.h"

using namespace dl;

namespace {

QImage canvas(QSize s) {
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The largest difference of alpha between two pictures.
int alpha_gap(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))));
    return worst;
}

}  // namespace

TEST(Shadow, NineSlicesMatchTheWholeBoxBlurred) {
    const QColor color = QColor::fromRgbF(0.1f, 0.06f, 0.04f, 0.35f);
    // On whole pixels the two agree to rounding; scaled or at a fraction of a
    // pixel the slices snap to whole device pixels, which moves a steep edge by
    // up to a pixel. A slice cut a few pixels off shows beyond these.
    struct Case {
        QSizeF box;
        qreal radius, blur, scale;
        QPointF at;
        int gap;
    };
    const Case cases[] = {
        {{300, 200}, 18, 12, 1.0, {3, 2}, 2},        // a panel
        {{520, 140}, 30, 26, 1.0, {1, 5}, 2},        // wide, a large radius and blur
        {{300, 200}, 18, 12, 1.0, {3.25, 2.5}, 14},  // at a fraction of a pixel
        {{300, 200}, 18, 12, 1.78, {3, 2}, 14},      // the canvas scaled onto 2560x1440
        {{240, 260}, 0, 8, 2.667, {2, 2}, 14},       // square corners at 4K
        {{61.5, 90}, 10, 3, 1.333, {0.5, 1}, 16},    // fractional size, a small blur
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.width());
        const int pad = int(std::ceil(c.blur)) + 2;
        const QRectF r(QPointF(pad, pad) + c.at, c.box);
        const QSize px = ((c.box + QSizeF(2 * pad + 8, 2 * pad + 8)) * c.scale).toSize();
        QImage sliced = canvas(px), whole = canvas(px);
        {
            QPainter p(&sliced);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(c.scale, c.scale);
            paint_shadow(&p, r, c.radius, c.blur, color);
        }
        {
            QPainter p(&whole);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(c.scale, c.scale);
            const QPixmap sh = shadow_pixmap(r.size(), c.radius, c.blur, color);
            p.drawPixmap(r.topLeft() - QPointF(pad, pad), sh);
        }
        EXPECT_LE(alpha_gap(sliced, whole), c.gap);
        // The shadow is there at all: darkest under the box's middle.
        EXPECT_GT(qAlpha(sliced.pixel(px.width() / 2, px.height() / 2)), 60);
    }
}

// A box that grows while it animates draws from the same tile: no picture of
// its size enters the pixmap cache (as the whole-box path would put it there).
TEST(Shadow, NewSizesBlurNothing) {
    QImage img = canvas({900, 700});
    QPainter p(&img);
    const QColor color(40, 30, 20, 90);
    const QString key = QStringLiteral("dl_shadow_650_416_18_12_%1").arg(color.rgba());
    paint_shadow(&p, QRectF(20, 20, 300, 200), 18, 12, color);  // the tile, once
    QPixmapCache::clear();
    for (int w = 300; w < 800; w += 7)
        paint_shadow(&p, QRectF(20, 20, w, 200 + w / 3), 18, 12, color);
    QPixmap found;
    EXPECT_FALSE(QPixmapCache::find(key, &found));
    (void)shadow_pixmap({650, 416}, 18, 12, color);
    EXPECT_TRUE(QPixmapCache::find(key, &found));
}
