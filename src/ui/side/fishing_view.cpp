/*
 * Runs one round of fishing: a cursor sweeps back and forth over a bar, the reel button stops it,
 * and where it stands against a randomly drawn zone decides the outcome. The free functions hold
 * the arithmetic and get the random source or the frame time as arguments, so they need no scene.
 * The view owns the zone and the cursor; the bar reads them through a reference and repaints when
 * told to. Control runs from the frame ticker through step to a single cast, which asks the game
 * for the result, and ends in close, which emits it and frees the view.
 */
#include "ui/side/fishing_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

#include "kit/clock.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cover_picture.h"

namespace dl {

namespace {
constexpr qreal CARD_MIN_W = 900;
constexpr qreal BAR_W = 800;
constexpr qreal BAR_H = 76;
constexpr qreal CURSOR_W = 8;
constexpr qreal BUTTON_W = 360;
constexpr qreal BUTTON_H = 76;
constexpr double ZONE_SPENT_OPACITY = 0.35;

// Mixes a towards b channel by channel: t = 0 gives a, t = 1 gives b. The alpha of both inputs is
// ignored, so a translucent mix has to ask for it, as the fish's shade does with 0.55.
QColor blend(const QColor& a, const QColor& b, double t, double alpha = 1.0) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(alpha));
}
// The pond's colours, mixed from the palette: deep water, the fish's shadow band, the float.
QColor water_deep() {
    return blend(Style::SAGE, Style::INK, 0.62);
}
QColor water_light() {
    return blend(Style::SAGE, Style::SKY, 0.35);
}
QColor cursor_yellow() {
    return blend(Style::GOLD, Style::CREAM, 0.62);
}
}  // namespace

// ---- rules ----

FishZone draw_fish_zone(Rng& rng) {
    FishZone z;
    // The width is drawn first because the range of the start depends on it: with w = 0.20 the
    // start lies between 0.12 and 0.66, so the end stays at or below 0.86. Swapping the two draws
    // would change the zones that a seeded generator gives.
    const double w = 0.18 + rng.unit() * (0.26 - 0.18);
    z.start = 0.12 + rng.unit() * ((0.86 - w) - 0.12);
    z.end = z.start + w;
    return z;
}

FishCursor draw_fish_cursor(Rng& rng) {
    FishCursor c;
    c.pos = 0.12 + rng.unit() * (0.88 - 0.12);
    // A start at 0.3 moves right and one at 0.7 moves left; exactly 0.5 goes left. The cursor thus
    // has at least half the bar ahead of it before the first bounce.
    c.dir = c.pos < 0.5 ? 1 : -1;
    return c;
}

FishCursor step_fish_cursor(FishCursor c, double dt) {
    c.pos += c.dir * FISH_CURSOR_SPEED * dt;
    // The overshoot is dropped, not reflected. From 0.99 a frame of 0.1 s adds 0.085, and 1.075
    // becomes 1.0 with the direction turned. However long a frame lasts, the position stays within
    // 0 and 1.
    if (c.pos >= 1.0) {
        c.pos = 1.0;
        c.dir = -1;
    } else if (c.pos <= 0.0) {
        c.pos = 0.0;
        c.dir = 1;
    }
    return c;
}

CastKind cast_kind(const FishZone& z, double pos) {
    if (pos < z.start || pos > z.end) return CastKind::Miss;
    // For a zone from 0.40 to 0.60 the middle is 0.50 and the limit 0.18 * 0.20 = 0.036, so 0.53
    // is perfect and 0.54 a plain hit. The miss test comes first, so this line only sees positions
    // inside the zone.
    return std::abs(pos - z.middle()) < 0.18 * z.width() ? CastKind::Perfect : CastKind::Hit;
}

QString cast_status_text(CastKind k, const QString& fish_name) {
    const QString name = fish_name.isEmpty() ? QStringLiteral("鱼") : fish_name;
    switch (k) {
        case CastKind::Perfect:
            return QStringLiteral("完美收竿！钓到了 %1。").arg(name);
        case CastKind::Hit:
            return QStringLiteral("上钩了！钓到了 %1。").arg(name);
        // A miss leaves the switch for the shared return below, which uses no fish name.
        case CastKind::Miss:
            break;
    }
    return QStringLiteral("脱钩了……鱼影从钩边滑了过去。");
}

// ---- the bar: water, the fish's shadow and the float, from one geometry ----

// The still water under the moving parts, painted once per size and scale.
class Water : public Widget {
  public:
    explicit Water(QGraphicsItem* parent) : Widget(parent) {
        set_ignore_pointer(true);
        // The cached pixmap spares the gradient and the arcs a repaint each time the float above
        // them moves.
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        // Qt paints children over their parent by default. Without this flag the water would cover
        // the shadow band and the float, which FishBar paints itself.
        setFlag(QGraphicsItem::ItemStacksBehindParent);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, blend(water_deep(), water_light(), 0.25));
        g.setColorAt(1, water_deep());
        p->setPen(QPen(blend(water_deep(), Style::INK, 0.4), 2));
        p->setBrush(g);
        p->drawRoundedRect(r.adjusted(1, 1, -1, -1), 18, 18);
        QColor ripple = Style::CREAM;
        ripple.setAlphaF(0.12f);
        p->setPen(QPen(ripple, 1.4, Qt::SolidLine, Qt::RoundCap));
        p->setBrush(Qt::NoBrush);
        // Fixed strides scatter the ripples without a random source, so each repaint gives the
        // same picture. At 800 by 76, i = 3 gives x = 40 + 291 = 331, y = 16 + 69 % 48 = 37 and a
        // width of 36 + 39 = 75. The divisor for y must not be zero, so the bar has to be at least
        // 29 high. Arc angles count in sixteenths of a degree.
        for (int i = 0; i < 9; ++i) {
            const qreal x = 40 + std::fmod(i * 97.0, r.width() - 120);
            const qreal y = 16 + (i * 23) % int(r.height() - 28);
            const qreal w = 36 + (i * 13) % 40;
            p->drawArc(QRectF(x, y, w, 10), 20 * 16, 140 * 16);
        }
    }
};

class FishBar : public Widget {
  public:
    FishBar(const FishingView& view, QGraphicsItem* parent) : Widget(parent), view_(view) {
        set_ignore_pointer(true);
        // Equal minimum, preferred and maximum sizes keep the layout from stretching the bar.
        setMinimumSize(BAR_W, BAR_H);
        setPreferredSize(BAR_W, BAR_H);
        setMaximumSize(BAR_W, BAR_H);
        water_ = new Water(this);
        fill_parent(water_);
    }
    FishBarGeometry geometry_now() const {
        // The real width is known after layout; until then the design width.
        const qreal w = size().width() > 1 ? size().width() : BAR_W;
        const qreal h = size().height() > 1 ? size().height() : BAR_H;
        return FishBarGeometry{w, h, CURSOR_W};
    }
    void set_zone_opacity(double o) {
        zone_opacity_ = o;
        update();
    }
    double zone_opacity() const { return zone_opacity_; }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        const FishBarGeometry g = geometry_now();
        p->setRenderHint(QPainter::Antialiasing);

        // The fish's shadow: a soft green band with the fish's outline in it.
        const QRectF zr = g.zone_rect(view_.zone());
        // The saved state confines the opacity to the band, its rims and the fish. The float is
        // painted after the restore, so it stays bright on a spent zone and shows where the cursor
        // stopped.
        p->save();
        p->setOpacity(zone_opacity_);
        QLinearGradient band(zr.topLeft(), zr.topRight());
        QColor edge = Style::MINT, core = Style::MINT;
        edge.setAlphaF(0.16f);
        core.setAlphaF(0.42f);
        band.setColorAt(0, edge);
        band.setColorAt(0.5, core);
        band.setColorAt(1, edge);
        p->setPen(Qt::NoPen);
        p->setBrush(band);
        p->drawRoundedRect(zr.adjusted(0, 6, 0, -6), 12, 12);
        QColor rim = Style::MINT;
        rim.setAlphaF(0.7f);
        p->setPen(QPen(rim, 1.5, Qt::DashLine));
        p->drawLine(QPointF(zr.left(), zr.top() + 8), QPointF(zr.left(), zr.bottom() - 8));
        p->drawLine(QPointF(zr.right(), zr.top() + 8), QPointF(zr.right(), zr.bottom() - 8));
        draw_fish(p, zr);
        p->restore();

        // The float: a pale stripe with a faint glow, its centre at the cursor's share.
        const QRectF cr = g.cursor_rect(view_.cursor().pos);
        QColor glow = cursor_yellow();
        glow.setAlphaF(0.22f);
        p->setPen(Qt::NoPen);
        p->setBrush(glow);
        p->drawRoundedRect(cr.adjusted(-5, 2, 5, -2), 7, 7);
        p->setBrush(cursor_yellow());
        p->drawRoundedRect(cr, 3, 3);
    }

  private:
    static void draw_fish(QPainter* p, const QRectF& zr) {
        const QPointF c = zr.center();
        // The fish follows the zone's width up to a cap: a zone 142 wide gives a length of about
        // 88, one 200 wide would give 124 and is held at 96.
        const qreal len = std::min(zr.width() * 0.62, 96.0);
        const qreal h = std::min(zr.height() * 0.36, len * 0.38);
        QPainterPath fish;
        fish.moveTo(c.x() - len / 2, c.y());
        fish.cubicTo(c.x() - len * 0.2, c.y() - h, c.x() + len * 0.25, c.y() - h * 0.8,
                     c.x() + len * 0.34, c.y());
        fish.cubicTo(c.x() + len * 0.25, c.y() + h * 0.8, c.x() - len * 0.2, c.y() + h,
                     c.x() - len / 2, c.y());
        fish.moveTo(c.x() + len * 0.3, c.y());
        fish.lineTo(c.x() + len / 2, c.y() - h * 0.55);
        fish.lineTo(c.x() + len * 0.44, c.y());
        fish.lineTo(c.x() + len / 2, c.y() + h * 0.55);
        fish.closeSubpath();
        QColor shade = blend(water_deep(), Style::INK, 0.55, 0.55);
        p->setPen(Qt::NoPen);
        p->setBrush(shade);
        p->drawPath(fish);
    }

    // Borrowed, not owned: the bar sits inside this view's card and must not outlive the view.
    const FishingView& view_;
    Water* water_ = nullptr;
    double zone_opacity_ = 1.0;
};

// ---- the view ----

FishingView::FishingView(const Ctx& ctx, QGraphicsItem* parent) : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("FishingView"));
    // Both draws happen here and not in build, so zone() and cursor() already hold the round's
    // values before any widget exists.
    zone_ = draw_fish_zone(ctx_.game.rng());
    cursor_ = draw_fish_cursor(ctx_.game.rng());
}

void FishingView::build() {
    Style& st = Style::get();

    BoxStyle box = st.panel_style(Style::PAPER_2, 30);
    box.margins = QMarginsF(50, 40, 50, 40);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(16);
    card_->add(st.label(QStringLiteral("公 园 · 钓 鱼"), Style::TYPE_HERO, Style::INK, true),
               Qt::AlignHCenter);
    card_->add(
        st.label(QStringLiteral("等游标进入鱼影时收竿。"), Style::TYPE_BODY, Style::INK_SOFT),
        Qt::AlignHCenter);
    card_->add(fixed_spacer(0, 4));
    bar_ = new FishBar(*this, nullptr);
    card_->add(bar_, Qt::AlignHCenter);
    card_->add(fixed_spacer(0, 2));
    status_ = st.label(QStringLiteral("水面很静。"), Style::TYPE_BUTTON, Style::INK, true);
    status_->set_align(Qt::AlignHCenter);
    card_->add(status_, Qt::AlignHCenter);
    card_->add(fixed_spacer(0, 4));

    reel_ = st.button(QStringLiteral("收 竿"), true, Style::TYPE_HEADING);
    quit_ = st.button(QStringLiteral("不 钓 了"), false, Style::TYPE_LEAD);
    for (Button* b : {reel_, quit_}) {
        b->setPreferredSize(BUTTON_W, BUTTON_H);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        st.juice_button(b);
        card_->add(b, Qt::AlignHCenter);
    }
    quit_->setPreferredHeight(64);
    // One button has two jobs: it casts while the cursor runs and closes the view afterwards.
    connect(reel_, &Button::clicked, this, [this] { running_ ? cast() : close(); });
    connect(quit_, &Button::clicked, this, [this] { close(); });
    open_card(card_, {.width = CARD_MIN_W, .grow = true, .margin = 20, .fade_in = true}, Tap::Holds,
              blend(water_deep(), Style::SKY, 0.1, 1));

    ticker_ = clock::every_frame(this, [this](double dt) { step(dt); });
}

void FishingView::set_cursor(FishCursor c) {
    cursor_ = c;
    // The bar is null until build, and the position can be set before that. It is taken as given,
    // without clamping.
    if (bar_) bar_->update();
}

void FishingView::step(double dt) {
    if (!running_) return;
    cursor_ = step_fish_cursor(cursor_, dt);
    if (bar_) bar_->update();
}

void FishingView::cast() {
    if (!running_) return;
    // Cleared before anything else, so the cursor stays where it was judged and go_fish is asked
    // once per view.
    running_ = false;
    // The cast comes from the reel button and not from the ticker's own callback, so the ticker
    // can be deleted at once.
    delete ticker_;
    ticker_ = nullptr;
    reel_->set_text(QStringLiteral("收 起"));
    const CastKind kind = cast_kind(zone_, cursor_.pos);
    // The game is told of a miss as well. An empty result is a refusal and gets its own line.
    result_ = ctx_.game.go_fish(kind != CastKind::Miss);
    const Record& caught = get_obj(result_, "caught");
    // A good position alone is not enough: a perfect cast whose result names no fish is shown and
    // sounded as a miss.
    const bool hit = kind != CastKind::Miss && !caught.empty();
    // The place opens this only with the stamina for a cast; a refusal still says why.
    status_->set_text(result_.empty() ? QStringLiteral("没力气了，改天再来。")
                                      : cast_status_text(hit ? kind : CastKind::Miss,
                                                         qs(get_str(caught, "name"))));
    ctx_.play(hit ? "good" : "bad");

    // The bar is the animation's parent and the connection's context, so freeing the view in
    // mid-fade ends both.
    auto* fade = new QVariantAnimation(bar_);
    fade->setStartValue(1.0);
    fade->setEndValue(ZONE_SPENT_OPACITY);
    fade->setDuration(250);
    connect(fade, &QVariantAnimation::valueChanged, bar_,
            [bar = bar_](const QVariant& v) { bar->set_zone_opacity(v.toDouble()); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    quit_->hide();
    const QPointF centre = bar_->mapToItem(card_, bar_->rect().center());
    Style::sparkle_burst(card_, centre, hit ? Style::GOLD : Style::SKY, 18);
    relayout();
    // Follows relayout because the new text changes the label's size, and with it the centre to
    // scale around.
    Style::center_pivot(status_);
    status_->setScale(1.18);
    Style::scale_control(status_, 1.0, 0.22, QEasingCurve::OutBack);
}

void FishingView::close() {
    if (!claim_report()) return;
    // result_ is a member passed by reference, so it is emitted before the view is freed. Without
    // a cast it is still the empty record.
    Q_EMIT finished(result_);
    free();
}

}  // namespace dl
