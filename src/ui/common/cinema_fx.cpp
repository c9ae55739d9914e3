/*
 * Builds decorative layers as children of an item, and reveals a label's text character by
 * character. Each layer class derives from Layer, which tracks the parent's size; subclasses react
 * through resized() or read size_ when painting. backdrop() puts its layers beneath the children
 * already there and fade_in() lays its cover on top, while the others keep the default z value, so
 * the order of calls decides how they stack. Particles and the push in run on animations owned by
 * their layer. A reveal is found again through its object name among the label's direct children,
 * so no separate record of running reveals is kept.
 */
#include "ui/common/cinema_fx.h"

#include <QAbstractAnimation>
#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>
#include <cmath>
#include <functional>
#include <random>
#include <utility>

#include "kit/game_window.h"
#include "kit/style.h"
#include "kit/widgets.h"

namespace dl::CinemaFx {

namespace {

// A parent that is not a widget has no size to ask for, so the whole canvas stands in for it.
QSizeF parent_size(QGraphicsItem* parent) {
    if (auto* w = dynamic_cast<QGraphicsWidget*>(parent)) return w->size();
    return canvas_size();
}

// A layer over its parent's whole rectangle that follows the parent's size.
class Layer : public QGraphicsObject {
  public:
    // Only a widget parent is followed; under any other parent the layer keeps the canvas size it
    // read here.
    explicit Layer(QGraphicsItem* parent) : QGraphicsObject(parent) {
        // With no accepted buttons, mouse presses go on to the items underneath, so a layer on top
        // does not block the controls.
        setAcceptedMouseButtons(Qt::NoButton);
        size_ = parent_size(parent);
        if (auto* w = dynamic_cast<QGraphicsWidget*>(parent))
            connect(w, &QGraphicsWidget::geometryChanged, this, [this, w] {
                // Must come before size_ changes: the scene still has to know the old bounding
                // rectangle to repaint and re-index it.
                prepareGeometryChange();
                size_ = w->size();
                resized();
            });
    }
    QRectF boundingRect() const override { return {QPointF(0, 0), size_}; }

  protected:
    // Runs after size_ holds the new value, so overrides can compute from it directly.
    virtual void resized() {}
    QSizeF size_;
};

class Fill : public Layer {
  public:
    Fill(QGraphicsItem* parent, const QColor& c) : Layer(parent), color_(c) {}
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->fillRect(boundingRect(), color_);
    }

  private:
    QColor color_;
};

// The picture covering its layer, scaled once to the device pixels it fills
// at rest: a push in (the item's scale, about its middle) stretches that one
// copy, so it covers the canvas at every window size and every step.
class Cover : public Layer {
  public:
    Cover(QGraphicsItem* parent, const QPixmap& pm) : Layer(parent), pm_(pm) {
        setProperty("backdrop", true);
        centre();
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        // A missing picture paints nothing, and an empty layer has no device size to scale to.
        if (pm_.isNull() || size_.isEmpty()) return;
        const QTransform t = p->worldTransform();
        // The painter's transform already contains the item's scale, so it is divided out to get
        // the size at rest. At scale 1.05 a 1920 pixel wide layer maps to 2016 device pixels, and
        // 2016 / 1.05 is 1920 again, so the stored copy stays valid during the push in.
        const qreal zoom = scale() > 0 ? scale() : 1.0;
        const QRectF dev = t.mapRect(boundingRect());
        const QSize want(int(std::ceil(dev.width() / zoom)), int(std::ceil(dev.height() / zoom)));
        if (want.isEmpty()) return;
        // A device pixel of rounding as the zoom moves is no new size.
        if (std::abs(shown_.width() - want.width()) > 1 ||
            std::abs(shown_.height() - want.height()) > 1)
            shown_ = scaled(want);
        // Pixel for pixel only when nothing needs resampling: no zoom, no rotation and a copy of
        // exactly the wanted size. A copy that is one pixel off is kept, but goes through the
        // smooth stretch below.
        if (zoom == 1.0 && t.type() <= QTransform::TxScale && shown_.size() == want) {
            p->save();
            // Drawing in device coordinates from a whole pixel keeps a fractional offset from
            // blurring the picture.
            p->setWorldTransform(QTransform());
            p->drawPixmap(QPointF(std::floor(dev.left()), std::floor(dev.top())), shown_);
            p->restore();
            return;
        }
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->drawPixmap(boundingRect(), shown_, QRectF(shown_.rect()));
    }

  protected:
    void resized() override {
        centre();
        // Dropping the copy makes the next paint scale a fresh one from pm_ for the new size.
        shown_ = QPixmap();
    }

  private:
    void centre() { setTransformOriginPoint(size_.width() / 2, size_.height() / 2); }
    // The picture's middle, cut to cover a device rectangle of size s.
    QPixmap scaled(QSize s) const {
        QPixmap out(s);
        out.fill(Qt::transparent);
        QPainter q(&out);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture grows until both sides reach s, and the excess is cut evenly. A 1600 x 900
        // picture for 1000 x 1000 becomes about 1778 x 1000, drawn from x = -389.
        const QSizeF fit = QSizeF(pm_.size()).scaled(QSizeF(s), Qt::KeepAspectRatioByExpanding);
        q.drawPixmap(QRectF((s.width() - fit.width()) / 2, (s.height() - fit.height()) / 2,
                            fit.width(), fit.height()),
                     pm_, QRectF(pm_.rect()));
        return out;
    }
    QPixmap pm_;
    QPixmap shown_;
};

class Bar : public Layer {
  public:
    Bar(QGraphicsItem* parent, qreal h, bool bottom) : Layer(parent), h_(h), bottom_(bottom) {}
    // Narrower than the base rectangle, and computed from the live size_, so the bottom bar stays
    // on the lower edge when the parent is resized.
    QRectF boundingRect() const override {
        return {0, bottom_ ? size_.height() - h_ : 0, size_.width(), h_};
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->fillRect(boundingRect(), Style::with_alpha(Style::NIGHT, 0.9));
    }

  private:
    qreal h_;
    bool bottom_;
};

// Drives a callback once per animation frame, with the seconds since the last:
// an animation, so a shot that finishes the animations holds the particles still.
class Ticker : public QAbstractAnimation {
  public:
    Ticker(QObject* parent, std::function<void(double)> fn)
        : QAbstractAnimation(parent), fn_(std::move(fn)) {}
    // -1 means no defined length in Qt, so the ticker runs until it is stopped or destroyed with
    // its parent.
    int duration() const override { return -1; }

  protected:
    void updateCurrentTime(int t) override {
        // Animation time is in milliseconds since the start; last_ turns it into a step in
        // seconds.
        const double dt = (t - last_) / 1000.0;
        last_ = t;
        // After a stall of 3 s the callback gets 0.1 s, so particles resume where they were
        // instead of leaping ahead.
        if (dt > 0) fn_(std::min(dt, 0.1));
    }

  private:
    std::function<void(double)> fn_;
    int last_ = 0;
};

// Times are in seconds, and speeds in units per second. petals() and bokeh() fill this by
// position, so a field moved or inserted here must be matched in both lists.
struct EmitterSpec {
    QString sprite;
    QSize standin;
    double life;
    double preprocess;
    QRectF area;  // birth box in parent coordinates
    QPointF dir;
    double spread_deg;
    double speed_min, speed_max;
    QPointF accel;
    double scale_min, scale_max;
    QColor tint;  // multiplies the sprite
    bool spin;
};

// Particles with analytic motion: each is born at a random point with a random
// velocity and lives a fixed time; births are spread evenly over a lifetime.
class Emitter : public Layer {
  public:
    // The seed depends on amount alone, so the same amount and spec give the same particles on
    // every run.
    Emitter(QGraphicsItem* parent, int amount, EmitterSpec spec)
        : Layer(parent), spec_(std::move(spec)), rng_(0x5eed ^ uint32_t(amount * 977)) {
        sprite_ = tint(Style::get().picture(spec_.sprite, spec_.standin), spec_.tint);
        parts_.resize(size_t(std::max(0, amount)));
        // With a life of 9 s and 14 particles the births lie about 0.64 s apart, from 0 back to
        // -8.36.
        for (size_t i = 0; i < parts_.size(); ++i) {
            // Staggered so that after the run-ahead the screen is evenly filled.
            const double born = -spec_.life * double(i) / double(parts_.size());
            spawn(parts_[i], born);
        }
        // Runs before the ticker exists, so the first paint already shows particles in mid-flight.
        // Those past their life by then are reborn.
        advance(spec_.preprocess);
        auto* t = new Ticker(this, [this](double dt) {
            // Only where the particles were and are now is repainted: one rectangle
            // each, through the scene (an item's own updates merge into one).
            std::vector<QRectF> was(parts_.size());
            // The old places have to be taken before advance() moves the clock, because pos() and
            // fade() read now_.
            for (size_t i = 0; i < parts_.size(); ++i) was[i] = reach(parts_[i]);
            advance(dt);
            for (size_t i = 0; i < parts_.size(); ++i) {
                const QRectF r = was[i].united(reach(parts_[i]));
                if (!r.isEmpty() && scene()) scene()->update(mapRectToScene(r));
            }
        });
        t->start(QAbstractAnimation::DeleteWhenStopped);
    }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF base = sprite_.size();
        for (const Part& q : parts_) {
            const double age = now_ - q.born;
            const double fade = this->fade(q);
            if (fade <= 0) continue;
            const QPointF pos = this->pos(q);
            p->setOpacity(fade);
            draw_sprite(p, sprite_, pos, base * q.scale, spec_.spin ? q.rot0 + q.spin * age : 0);
        }
        p->setOpacity(1);
    }
    // The margin of 200 on each side leaves room for particles born or drifting outside the layer,
    // such as petals that start above its top edge.
    QRectF boundingRect() const override { return {QPointF(-200, -200), size_ + QSizeF(400, 400)}; }

  private:
    struct Part {
        double born;
        QPointF p0, v0;
        double scale, rot0, spin;
    };

    // Soft births and deaths instead of popping; 0 before birth.
    double fade(const Part& q) const {
        const double age = now_ - q.born;
        if (age < 0) return 0;
        const double k = age / spec_.life;
        // The smallest of full, rising and falling opacity wins. With a life of 9 s a particle is
        // opaque from 1.08 s (12 %) to 7.65 s (85 %), and reaches 0 at 9 s.
        return std::min({1.0, k / 0.12, (1.0 - k) / 0.15});
    }
    QPointF pos(const Part& q) const {
        const double age = now_ - q.born;
        // Position comes straight from the age rather than from adding up steps, so the frame rate
        // does not change the path.
        return q.p0 + q.v0 * age + 0.5 * spec_.accel * age * age;
    }
    // An invisible particle gives an empty rectangle, which adds nothing when united with its
    // other position, so births and deaths repaint just the visible place.
    QRectF reach(const Part& q) const {
        if (fade(q) <= 0) return {};
        return sprite_reach(pos(q), QSizeF(sprite_.size()) * q.scale);
    }

    // Pixels are premultiplied, so the colour channels take the tint's alpha as well as its
    // colour; otherwise they could exceed the pixel's own alpha. At tint alpha 0.5 and full red,
    // an opaque pixel with red 200 becomes red 100, alpha 127.
    static QPixmap tint(const QPixmap& src, const QColor& c) {
        QImage img = src.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < img.height(); ++y) {
            auto* px = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const QRgb v = px[x];
                px[x] = qRgba(int(qRed(v) * c.redF() * c.alphaF()),
                              int(qGreen(v) * c.greenF() * c.alphaF()),
                              int(qBlue(v) * c.blueF() * c.alphaF()), int(qAlpha(v) * c.alphaF()));
            }
        }
        return QPixmap::fromImage(img);
    }

    double uni(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

    // Takes the birth time from the caller, which may lie in the past; the particle then appears
    // already part of the way along its path.
    void spawn(Part& q, double born) {
        q.born = born;
        q.p0 = QPointF(uni(spec_.area.left(), spec_.area.right()),
                       uni(spec_.area.top(), spec_.area.bottom()));
        // Scene y grows downwards, so a direction of (0.2, 1.0) is about 79 degrees, mostly down.
        // A spread of 28 turns it by up to 28 degrees either way.
        const double a = std::atan2(spec_.dir.y(), spec_.dir.x()) +
                         qDegreesToRadians(uni(-spec_.spread_deg, spec_.spread_deg));
        const double sp = uni(spec_.speed_min, spec_.speed_max);
        q.v0 = QPointF(std::cos(a), std::sin(a)) * sp;
        q.scale = uni(spec_.scale_min, spec_.scale_max);
        q.rot0 = uni(0, 360);
        q.spin = uni(-40, 40);
    }

    // A reborn particle starts exactly one lifetime after its last birth, not at now_, which keeps
    // the even spacing. The loop catches up over several lifetimes if dt is long, and needs a life
    // above 0 to end.
    void advance(double dt) {
        now_ += dt;
        for (Part& q : parts_)
            while (now_ - q.born >= spec_.life) spawn(q, q.born + spec_.life);
    }

    EmitterSpec spec_;
    std::mt19937 rng_;
    QPixmap sprite_;
    std::vector<Part> parts_;
    double now_ = 0;
};

class Vignette : public Layer {
  public:
    Vignette(QGraphicsItem* parent, double strength) : Layer(parent), strength_(strength) {}
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        // Drawn pixel for pixel at the device's resolution, computed once per size.
        const QTransform t = p->worldTransform();
        const QRectF dev = t.mapRect(boundingRect());
        const QSize want(int(std::ceil(dev.width())), int(std::ceil(dev.height())));
        if (want.isEmpty()) return;
        // The shading is costly to compute for each pixel, so it is redone only when the device
        // size changes.
        if (cache_.size() != want) cache_ = render(want);
        if (t.type() <= QTransform::TxScale) {
            p->save();
            p->setWorldTransform(QTransform());
            p->drawImage(QPointF(std::floor(dev.left()), std::floor(dev.top())), cache_);
            p->restore();
        } else {
            // Under rotation or shear a device-aligned copy would not fit, so the picture goes
            // through the transform.
            p->drawImage(boundingRect(), cache_);
        }
    }

  private:
    QImage render(QSize s) const { return vignette_picture(s, strength_); }
    double strength_;
    QImage cache_;
};

// Rises from 0 at e0 to 1 at e1 with flat ends, and needs e0 below e1. Between 0.28 and 0.78, x =
// 0.53 gives t = 0.5 and a result of 0.5.
double smoothstep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Moves the new items beneath the older children. The caller must list those children before
// creating the items, or an item would be among its own siblings to go under. With no older
// children the creation order already serves.
void put_first(QGraphicsItem* parent, const QList<QGraphicsItem*>& before,
               std::initializer_list<QGraphicsItem*> items) {
    if (before.isEmpty()) return;
    // Starting from 0 means the items take the lowest z value of the older children, but never one
    // above 0.
    qreal zmin = 0;
    for (QGraphicsItem* c : before) zmin = std::min(zmin, c->zValue());
    for (QGraphicsItem* it : items) {
        it->setZValue(zmin);
        // Each item goes directly before the same sibling, so the list order is kept: the first
        // item ends up lowest.
        it->stackBefore(before.front());
    }
    (void)parent;
}

}  // namespace

VignetteSample vignette_at(double u, double v, double strength) {
    // Distance from the middle, slightly stretched across. At the corner (1, 1) it is about 0.725,
    // so with strength 0.55 e is about 0.53 and, as the glow is 0 there, alpha about 0.22.
    const double d = std::hypot(1.05 * (u - 0.5), v - 0.5);
    const double e = smoothstep(0.28, 0.78, d) * strength;
    // A faint warm glow around (0.16, 0.10), near the upper left, gone at a distance of 0.62.
    const double g = 0.055 * (1 - smoothstep(0.0, 0.62, std::hypot(u - 0.16, v - 0.10)));
    const double r = 0.10 + g * 1.0, gg = 0.06 + g * 0.83, b = 0.05 + g * 0.64;
    const double a = std::clamp(0.42 * e + 0.55 * g, 0.0, 1.0);
    // Colours are capped at 1 before the multiplication, so none exceeds alpha, as a premultiplied
    // pixel requires.
    return {std::min(1.0, r) * a, std::min(1.0, gg) * a, std::min(1.0, b) * a, a};
}

// Returns the cover only; the veil stays a separate child, so pushing the cover in does not scale
// the veil. The last argument is not read.
QGraphicsObject* backdrop(QGraphicsItem* parent, const QString& path, double dim, bool) {
    if (!parent) return nullptr;
    // Taken before the two layers are made, since constructing them adds them to the parent's
    // children.
    const QList<QGraphicsItem*> before = parent->childItems();
    // Read past the pixmap cache: the cover keeps the one copy it needs.
    const QString file = Style::get().asset(path);
    QImageReader reader(file);
    reader.setAutoTransform(true);
    // If the file is not found or cannot be read the pixmap is null: the cover then paints
    // nothing, but the veil still dims.
    const QPixmap pm = file.isEmpty() ? QPixmap() : QPixmap::fromImage(reader.read());
    auto* cover = new Cover(parent, pm);
    auto* veil = new Fill(parent, Style::with_alpha(Style::NIGHT, dim));
    put_first(parent, before, {cover, veil});
    return cover;
}

constexpr qreal ZOOM_TO = 1.05;

void slow_zoom(QGraphicsObject* cover) {
    if (!cover) return;
    // The cover keeps its own copy at the window's resolution and stretches
    // it; a whole-window repaint only when the picture has grown by a device
    // pixel, a few times a second, not on every frame of the push in.
    const GameWindow* w = GameWindow::instance();
    const qreal px = w ? w->canvas_scale() * w->devicePixelRatioF() : 1.0;
    // The smallest scale change that widens the picture by one device pixel. At 1920 device pixels
    // it is 1 / 1920, so the growth of 0.05 takes about 96 steps over 35 s.
    const qreal step = 1.0 / std::max<qreal>(1.0, cover->boundingRect().width() * px);
    // Owned by the cover, so the animation ends with it and the captured pointer stays valid.
    auto* zoom = new QVariantAnimation(cover);
    zoom->setStartValue(1.0);
    zoom->setEndValue(ZOOM_TO);
    zoom->setDuration(35000);
    zoom->setEasingCurve(QEasingCurve::OutSine);
    QObject::connect(zoom, &QVariantAnimation::valueChanged, cover,
                     [cover, step](const QVariant& v) {
                         const qreal k = v.toReal();
                         // Compared with the scale last applied, so skipped small changes add up.
                         // The second test lets the end value through even when the last change is
                         // under a step.
                         if (std::abs(k - cover->scale()) >= step || k >= ZOOM_TO)
                             cover->setScale(k);
                     });
    zoom->start(QAbstractAnimation::DeleteWhenStopped);
}

QGraphicsObject* petals(QGraphicsItem* parent, int amount) {
    if (!parent) return nullptr;
    const QSizeF vis = canvas_size();
    // The birth box runs from 60 above the top edge to 12 below it, across the canvas width read
    // here; petals then fall and gather speed.
    EmitterSpec s{QStringLiteral("assets/ui/particles/petal.png"),
                  {64, 64},
                  9.0,
                  4.0,
                  QRectF(0, -24 - 36, vis.width(), 72),
                  {0.2, 1.0},
                  28,
                  18,
                  38,
                  {3, 7},
                  0.12,
                  0.28,
                  Style::with_alpha(Style::BLUSH, 0.55),
                  true};
    return new Emitter(parent, amount, s);
}

QGraphicsObject* bokeh(QGraphicsItem* parent, int amount) {
    if (!parent) return nullptr;
    const QSizeF vis = canvas_size();
    // Births cover the whole canvas and the drift is upward, with negative y in both direction and
    // acceleration. These sprites do not turn.
    EmitterSpec s{QStringLiteral("assets/ui/particles/bokeh.png"),
                  {96, 96},
                  10.0,
                  5.0,
                  QRectF(QPointF(0, 0), vis),
                  {0.1, -1.0},
                  45,
                  4,
                  12,
                  {0, -2},
                  0.25,
                  0.65,
                  Style::with_alpha(Style::GLOW_WARM, 0.22),
                  false};
    return new Emitter(parent, amount, s);
}

void letterbox(QGraphicsItem* parent, qreal height) {
    if (!parent) return;
    new Bar(parent, height, false);
    new Bar(parent, height, true);
}

QGraphicsObject* fade_in(QGraphicsItem* parent) {
    if (!parent) return nullptr;
    // Sharing the highest z value is enough: among equals the item added last is drawn on top.
    qreal zmax = 0;
    for (QGraphicsItem* c : parent->childItems()) zmax = std::max(zmax, c->zValue());
    auto* cover = new Fill(parent, Style::NIGHT);
    cover->setZValue(zmax);
    auto* a = new QPropertyAnimation(cover, "opacity",
                                     parent->toGraphicsObject()
                                         ? static_cast<QObject*>(parent->toGraphicsObject())
                                         : static_cast<QObject*>(cover));
    a->setStartValue(1.0);
    a->setEndValue(0.0);
    a->setDuration(350);
    a->start(QAbstractAnimation::DeleteWhenStopped);
    // After 350 ms the cover stays a child of the parent at opacity 0, where the scene does not
    // draw it.
    return cover;
}

QImage vignette_shading(QSize s, double strength) {
    // Computed at half size: the shading has no edges.
    const QSize half((s.width() + 1) / 2, (s.height() + 1) / 2);
    QImage img(half, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < half.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Sampled at pixel centres, so the picture is not shifted by half a pixel: with 540 rows
        // the first v is 0.5 / 540.
        const double v = (y + 0.5) / half.height();
        for (int x = 0; x < half.width(); ++x) {
            const VignetteSample c = vignette_at((x + 0.5) / half.width(), v, strength);
            px[x] = qRgba(int(c.r * 255 + 0.5), int(c.g * 255 + 0.5), int(c.b * 255 + 0.5),
                          int(c.a * 255 + 0.5));
        }
    }
    return img;
}

QImage vignette_picture(QSize s, double strength) {
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(), QSizeF(s)), vignette_shading(s, strength));
    return img;
}

QGraphicsObject* vignette(QGraphicsItem* parent, double strength) {
    if (!parent) return nullptr;
    return new Vignette(parent, strength);
}

namespace {
constexpr const char* TYPEWRITER = "typewriter";

// What a reveal runs when it ends, kept on the reveal itself.
class Then : public QObject {
  public:
    Then(QObject* parent, std::function<void()> fn) : QObject(parent), fn(std::move(fn)) {}
    std::function<void()> fn;
};

// Stops the label's reveal; the reveal's then is handed back, not run.
std::function<void()> stop_reveal(Label* label) {
    // Stays empty if no reveal runs or the running one has nothing to call.
    std::function<void()> then;
    for (auto* a :
         label->findChildren<QAbstractAnimation*>(TYPEWRITER, Qt::FindDirectChildrenOnly)) {
        for (QObject* c : a->children())
            if (auto* t = dynamic_cast<Then*>(c)) then = std::exchange(t->fn, {});
        // The callback was taken out above, because stopping at the very end can still emit
        // finished, whose handler would otherwise run it a second time.
        a->stop();
        // Deletion waits for the event loop, so the name is cleared to hide this animation from
        // later lookups by name.
        a->setObjectName({});
        a->deleteLater();
    }
    return then;
}
}  // namespace

void typewrite(Label* label, const QString& text, double cps, double delay,
               std::function<void()> then) {
    if (!label) return;
    // The result is dropped on purpose of the contract: starting a new text cancels the old reveal
    // without running its callback.
    stop_reveal(label);
    label->set_text(text);
    label->set_visible_chars(0);
    const int n = label->char_count();
    // Nothing to reveal: the callback runs at once, before this function returns and without the
    // delay.
    if (n == 0) {
        if (then) then();
        return;
    }
    // 110 characters at 55 per second take 2 s; 5 characters would take 0.09 s and are held to
    // 0.25 s. The tiny lower bound keeps a rate of 0 from dividing by zero.
    const double secs = std::max(0.25, n / std::max(1e-6, cps));
    auto* seq = new QSequentialAnimationGroup(label);
    seq->setObjectName(TYPEWRITER);
    if (delay > 0) seq->addPause(int(std::lround(delay * 1000)));
    auto* reveal = new QVariantAnimation;
    reveal->setStartValue(0.0);
    reveal->setEndValue(double(n));
    reveal->setDuration(int(std::lround(secs * 1000)));
    QPointer<Label> lp(label);
    QObject::connect(reveal, &QVariantAnimation::valueChanged, label, [lp](const QVariant& v) {
        if (lp) lp->set_visible_chars(int(v.toDouble()));
    });
    seq->addAnimation(reveal);
    if (then) {
        // Owned by the group, so the callback lives as long as the reveal and stop_reveal() can
        // find it among the group's children.
        auto* t = new Then(seq, std::move(then));
        QObject::connect(seq, &QAbstractAnimation::finished, label, [lp, t] {
            if (lp) lp->set_visible_chars(-1);
            // Emptied before the call, so a callback that starts or finishes a reveal on this
            // label cannot trigger itself again.
            if (auto fn = std::exchange(t->fn, {})) fn();
        });
    }
    seq->start(QAbstractAnimation::DeleteWhenStopped);
}

void finish_typewrite(Label* label) {
    if (!label) return;
    auto then = stop_reveal(label);
    label->set_visible_chars(-1);
    // Last, because the callback may start another text on this label, which the lines above would
    // then cut short. Without a running reveal nothing is called.
    if (then) then();
}

// The group is also running during its opening pause, so this is true before the first character
// shows.
bool is_typing(const Label* label) {
    if (!label) return false;
    for (auto* a : label->findChildren<QAbstractAnimation*>(TYPEWRITER, Qt::FindDirectChildrenOnly))
        if (a->state() != QAbstractAnimation::Stopped) return true;
    return false;
}

}  // namespace dl::CinemaFx
