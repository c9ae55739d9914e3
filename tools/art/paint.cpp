/*
 * Supplies the colour arithmetic, time-of-day palettes and painting effects that the pictures are
 * built from, and turns a job into an image. light_for makes the Light that sky and apply_light
 * read. The effects paint straight onto the caller's painter, and those that change its pen,
 * brush, transform or mode put it back afterwards. Scatter and wobble come from a small integer
 * generator started from given or fixed seeds, not from a clock. The only state that outlives a
 * call is the set of grain tiles.
 */
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "art.h"

namespace art {

const char* phase_key(Phase p) {
    switch (p) {
        case Phase::Am:
            return "am";
        case Phase::Pm:
            return "pm";
        case Phase::Night:
            return "night";
    }
    return "am";
}

// The morning case sets neither lamps nor night, so both keep the values a new Light starts with.
// Only Night sets night, which is what makes sky add stars.
Light light_for(Phase p) {
    Light l;
    switch (p) {
        case Phase::Am:
            l.sky_top = QColor(0xB9, 0xD8, 0xF0);
            l.sky_bottom = QColor(0xFF, 0xF1, 0xE0);
            l.tint = QColor(0xFF, 0xF6, 0xE2);
            l.tint_alpha = 0.06;
            l.glow = QColor(0xFF, 0xF0, 0xC8);
            break;
        case Phase::Pm:
            l.sky_top = QColor(0xF6, 0xC6, 0xA8);
            l.sky_bottom = QColor(0xFF, 0xE4, 0xC2);
            l.tint = QColor(0xFF, 0xB0, 0x78);
            l.tint_alpha = 0.22;
            l.glow = QColor(0xFF, 0xC9, 0x8A);
            l.lamps = 0.25;
            break;
        case Phase::Night:
            l.sky_top = QColor(0x3E, 0x3F, 0x6E);
            l.sky_bottom = QColor(0x9A, 0x7D, 0xA6);
            l.tint = QColor(0x4A, 0x4C, 0x86);
            l.tint_alpha = 0.34;
            l.glow = QColor(0xFF, 0xC8, 0x7A);
            l.lamps = 1.0;
            l.night = true;
            break;
    }
    return l;
}

uint32_t hash_id(const std::string& s) {
    uint32_t h = 2166136261u;
    // This is 32-bit FNV-1a: xor first, then multiply, wrapping modulo 2^32. Reading bytes as
    // unsigned stops those above 127 from being sign-extended into the hash.
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

QColor hex(const std::string& s, QColor def) {
    QColor c(QString::fromStdString("#" + s));
    // The length test matters because QColor also accepts other digit counts, such as three; here
    // "fff" yields def and "ffffff" yields white.
    return (s.size() == 6 && c.isValid()) ? c : def;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Rounds to nearest, so 0 to 255 at t = 0.5 gives 128. t is not clamped; callers keep it
    // within 0 to 1.
    auto f = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(f(a.red(), b.red()), f(a.green(), b.green()), f(a.blue(), b.blue()),
                  f(a.alpha(), b.alpha()));
}

QColor alpha(QColor c, double a) {
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

QColor lighter(const QColor& c, double t) {
    return mix(c, QColor(255, 255, 255), t);
}
QColor darker(const QColor& c, double t) {
    return mix(c, pal::INK, t);
}

QPen ink_pen(double width, double a) {
    QPen pen(alpha(pal::INK, a), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

namespace {
// One noise tile, shared by every picture: cheap grain that reads as paper.
const QImage& grain_tile(uint32_t seed) {
    static QImage tiles[4];
    QImage& t = tiles[seed % 4];
    static std::once_flag once[4];
    // Each of the four slots is filled once, even with several threads asking. The first seed to
    // reach a slot decides its pattern: after seed 1, seed 5 gets the same tile.
    std::call_once(once[seed % 4], [&] {
        t = QImage(256, 256, QImage::Format_ARGB32_Premultiplied);
        uint32_t s = seed * 2654435761u + 1;
        for (int y = 0; y < 256; ++y) {
            auto* row = reinterpret_cast<QRgb*>(t.scanLine(y));
            for (int x = 0; x < 256; ++x) {
                s = s * 1664525u + 1013904223u;
                int v = int(s >> 24);
                int a = v > 128 ? (v - 128) / 3 : 0;
                int dark = (s >> 8) & 1;
                int c = dark ? 60 : 255;
                // The premultiplied format needs colour scaled by alpha. With v = 255, a is 42, so
                // a light speck stores 42 per channel and a dark one 60 * 42 / 255 = 9.
                row[x] = qRgba(c * a / 255, c * a / 255, c * a / 255, a);
            }
        }
    });
    return t;
}
}  // namespace

void paper_grain(QPainter& p, int w, int h, double strength, uint32_t seed) {
    p.save();
    p.setOpacity(strength);
    p.fillRect(QRect(0, 0, w, h), QBrush(grain_tile(seed)));
    p.restore();
}

void soft_shadow(QPainter& p, QRectF r, double a) {
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, alpha(QColor(0x5A, 0x40, 0x38), a));
    g.setColorAt(1, alpha(QColor(0x5A, 0x40, 0x38), 0));
    p.save();
    p.translate(r.center());
    // Squashes a circle into the ellipse so the round gradient fades evenly to the rim: a 200x50
    // rectangle scales y by 0.25. The max avoids dividing by a zero width.
    p.scale(1, r.height() / std::max(1.0, r.width()));
    p.translate(-r.center());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r.center(), r.width() / 2, r.width() / 2);
    p.restore();
}

void glow(QPainter& p, QPointF c, double r, QColor col, double a) {
    QRadialGradient g(c, r);
    g.setColorAt(0, alpha(col, a));
    g.setColorAt(0.4, alpha(col, a * 0.45));
    g.setColorAt(1, alpha(col, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

void vignette(QPainter& p, int w, int h, double a, QColor col) {
    // The radius is half the diagonal, so full strength a is reached exactly in the corners.
    QRadialGradient g(QPointF(w / 2.0, h / 2.0), std::hypot(w, h) / 2);
    g.setColorAt(0.55, alpha(col, 0));
    g.setColorAt(1, alpha(col, a));
    p.fillRect(QRect(0, 0, w, h), g);
}

void apply_light(QPainter& p, int w, int h, const Light& l) {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    // Multiplying with a part-transparent tint only moves pixels part of the way: at night an
    // opaque pixel's red is scaled by 1 - 0.34 * (1 - 74/255), about 0.76.
    p.fillRect(QRect(0, 0, w, h), alpha(l.tint, l.tint_alpha));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.restore();
}

void sky(QPainter& p, QRectF r, const Light& l) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, l.sky_top);
    g.setColorAt(1, l.sky_bottom);
    p.fillRect(r, g);
    if (l.night) {
        p.save();
        p.setPen(Qt::NoPen);
        uint32_t s = 99;
        for (int i = 0; i < 40; ++i) {
            s = s * 1664525u + 1013904223u;
            double x = r.left() + (s % 10000) / 10000.0 * r.width();
            s = s * 1664525u + 1013904223u;
            double y = r.top() + (s % 10000) / 10000.0 * r.height() * 0.6;
            p.setBrush(alpha(QColor(255, 246, 220), 0.35 + (s % 50) / 100.0));
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
        }
        p.restore();
    }
}

void blob(QPainter& p, QPointF c, double rx, double ry, QColor fill, uint32_t seed, double wob) {
    QPainterPath path;
    const int n = 14;
    std::vector<QPointF> pts;
    uint32_t s = seed | 1;
    for (int i = 0; i < n; ++i) {
        s = s * 1664525u + 1013904223u;
        // k runs from 1 - wob to just under 1 + wob, so wob is the largest relative change in
        // radius.
        double k = 1.0 + wob * ((s % 1000) / 500.0 - 1.0);
        double a = 2 * M_PI * i / n;
        pts.emplace_back(c.x() + std::cos(a) * rx * k, c.y() + std::sin(a) * ry * k);
    }
    path.moveTo((pts[n - 1] + pts[0]) / 2);
    // The jittered points are control points and the curve passes through the midpoints between
    // them, which keeps the closed outline free of corners.
    for (int i = 0; i < n; ++i) path.quadTo(pts[i], (pts[i] + pts[(i + 1) % n]) / 2);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QImage render(const Job& j) {
    QImage img(j.w, j.h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    j.draw(p, j.w, j.h);
    p.end();
    return img;
}

}  // namespace art
