/*
 * Puts the city map together as layers, then lets signals carry the player's choice out of it.
 * build() lays down the backdrop, veil, vignette and drifting particles, then the HUD bar and the
 * pins, and asks the game once per place whether a dot is due. relayout() gives the HUD bar, pins
 * and legend their positions, so it has to run after they exist and again when the legend is
 * added. A press on a pin travels as its id through CityPin::pressed to location_selected. The
 * legend is a passing extra that fades in, holds and frees itself, so the screen keeps a guarded
 * pointer to it.
 */
#include "screens/city_screen.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <algorithm>

#include "kit/clock.h"
#include "kit/style.h"
#include "model/game.h"
#include "screens/world_kit.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/cover_picture.h"
#include "ui/hud/hud_bar.h"

namespace dl {

namespace {

// PIN_DX is half of PIN_MIN_W, so a card at its minimum width stands centred over its place; a
// wider card grows to the right.
constexpr qreal PIN_MIN_W = 224;
constexpr qreal PIN_DX = 112, PIN_DY = 46;
constexpr qreal ICON = 60;
constexpr qreal RED_R = 9, PINK_R = 7.5;
constexpr double VEIL = 0.18, VIGNETTE = 0.3;
// Together these give the legend 550 + 3200 + 650 = 4400 ms on the screen.
constexpr int LEGEND_IN_MS = 550, LEGEND_HOLD_MS = 3200, LEGEND_OUT_MS = 650;
const QColor& RED_DOT = Style::HOT_RED;
const QColor& PINK_DOT = Style::DOT_PINK;

// A filled circle with a white rim; decoration.
class Dot : public Widget {
  public:
    Dot(QGraphicsItem* parent, QColor c, qreal r) : Widget(parent), c_(c), r_(r) {
        set_ignore_pointer(true);
        resize(2 * r, 2 * r);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(Style::WHITE, 2.2));
        p->setBrush(c_);
        // The inset is half the pen's width, so the rim ends exactly at the widget's edge: with r
        // = 9 the ellipse is 15.8 wide and the 2.2 pen brings it to 18.
        p->drawEllipse(QRectF(1.1, 1.1, 2 * r_ - 2.2, 2 * r_ - 2.2));
    }

  private:
    QColor c_;
    qreal r_;
};

// The pink tile with one character, for a place without a picture.
class Tile : public Widget {
  public:
    Tile(const QString& glyph) : glyph_(glyph) {
        set_ignore_pointer(true);
        // Equal minimum and maximum sizes fix the tile at 60 by 66, so the row can neither stretch
        // nor squeeze it.
        setMinimumSize(ICON, 66);
        setMaximumSize(ICON, 66);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(Style::PINK);
        p->drawRoundedRect(rect(), 14, 14);
        p->setPen(Style::WHITE);
        p->setFont(Style::get().font(Style::TYPE_HEADING, true));
        p->drawText(rect(), Qt::AlignCenter, glyph_);
    }

  private:
    QString glyph_;
};

// Packs the arguments into one particle layer. The sprite is a bare file name without folder or
// extension, and a spinning layer also gets the wider sway, 14 against 6.
DriftSpec city_drift(const char* sprite, int count, double life, QRectF area, double dir,
                     double spread, double v0, double v1, double s0, double s1, QColor tint,
                     double opacity, bool spin) {
    DriftSpec d;
    d.sprite = QStringLiteral("assets/ui/particles/%1.png").arg(QLatin1String(sprite));
    d.count = count;
    d.life = life;
    d.area = area;
    d.dir_deg = dir;
    d.spread_deg = spread;
    d.speed_min = v0, d.speed_max = v1;
    d.scale_min = s0, d.scale_max = s1;
    d.tint = tint;
    d.opacity = opacity;
    d.spin = spin;
    d.sway = spin ? 14 : 6;
    return d;
}

// The legend: a red-orange dot "新面孔", a pink dot "有委托"; it ignores the pointer.
class LegendPill : public Widget {
  public:
    explicit LegendPill(QGraphicsItem* parent) : Widget(parent) {
        set_ignore_pointer(true);
        Style& st = Style::get();
        one_ = st.label(QStringLiteral("新面孔"), Style::TYPE_SMALL, Style::INK, true);
        two_ = st.label(QStringLiteral("有委托"), Style::TYPE_SMALL, Style::INK, true);
        const QSizeF a = one_->effectiveSizeHint(Qt::PreferredSize);
        const QSizeF b = two_->effectiveSizeHint(Qt::PreferredSize);
        // The taller label plus 14 sets the height, but never below 40; the dots and labels are
        // then centred on half of it.
        h_ = std::max(std::max(a.height(), b.height()) + 14, 40.0);
        qreal x = PAD;
        // Places one dot and its label at the running x and moves x past them. The first dot has
        // its centre at 16 + 9 = 25 and its label starts at 16 + 18 + 8 = 42. The position and
        // radius are pushed together, so both vectors share one index.
        auto place = [&](Label* l, QSizeF s, qreal r) {
            dots_.push_back(QPointF(x + r, h_ / 2));
            radii_.push_back(r);
            x += 2 * r + GAP;
            l->setParentItem(this);
            l->set_ignore_pointer(true);
            l->setGeometry(QRectF(QPointF(x, (h_ - s.height()) / 2), s));
            x += s.width();
        };
        place(one_, a, RED_R);
        x += 22;
        place(two_, b, PINK_R);
        want_ = QSizeF(x + PAD, h_);
        // The labels are placed by hand without a layout, so the pill must set its own size;
        // sizeHint() reports the same one.
        resize(want_);
    }
    QSizeF sizeHint(Qt::SizeHint, const QSizeF&) const override { return want_; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(Style::HAIRLINE, 1));
        p->setBrush(Style::with_alpha(Style::PAPER_2, 0.94));
        p->drawRoundedRect(rect().adjusted(0.5, 0.5, -0.5, -0.5), h_ / 2, h_ / 2);
        // Colours are matched to dots by index, so the order here must follow the place() calls in
        // the constructor, and a further dot needs a further colour.
        const QColor colours[] = {RED_DOT, PINK_DOT};
        for (size_t i = 0; i < dots_.size(); ++i) {
            p->setPen(QPen(Style::WHITE, 2));
            p->setBrush(colours[i]);
            // One less than the radius leaves room for the outer half of the 2 wide pen.
            p->drawEllipse(dots_[i], radii_[i] - 1, radii_[i] - 1);
        }
    }

  private:
    static constexpr qreal PAD = 16, GAP = 8;
    Label* one_ = nullptr;
    Label* two_ = nullptr;
    std::vector<QPointF> dots_;
    std::vector<qreal> radii_;
    qreal h_ = 40;
    QSizeF want_;
};

// The look of compact_panel, for a card that is itself the hit area.
BoxStyle pin_box() {
    BoxStyle b = Style::get().panel_style(Style::PAPER, 16, 1, Style::HAIRLINE);
    b.margins = QMarginsF(14, 12, 14, 12);
    b.shadow_size = 8;
    b.shadow_offset = QPointF(0, 4);
    return b;
}

}  // namespace

// Turns a share of the screen into the card's top left. On a 1600 by 900 screen a 224 by 90 card
// with share (0.5, 0.5) lands at (688, 404). With share x 0.98 it would start at 1456 and is
// pulled back to 1600 - 16 - 224 = 1360.
QPointF pin_origin(QPointF share, QSizeF screen, QSizeF card, qreal margin) {
    const qreal x = share.x() * screen.width() - PIN_DX;
    const qreal y = share.y() * screen.height() - PIN_DY;
    // A card wider than the room between the margins would give an upper bound below the lower
    // one, which std::clamp does not allow. Raising the bound to the margin makes such a card
    // start at the margin and run over the far side.
    const qreal max_x = std::max(margin, screen.width() - margin - card.width());
    const qreal max_y = std::max(margin, screen.height() - margin - card.height());
    return {std::clamp(x, margin, max_x), std::clamp(y, margin, max_y)};
}

QString pin_picture(const QString& id) {
    static const char* const known[] = {"home",  "tea",     "office", "pool",
                                        "villa", "country", "mall"};
    // The studio is the one place whose picture has another name than its id.
    if (id == QLatin1String("studio")) return QStringLiteral("press");
    for (const char* k : known)
        if (id == QLatin1String(k)) return id;
    // An empty name tells CityPin to draw the tile with pin_glyph() instead.
    return {};
}

QString pin_glyph(const QString& id) {
    if (id == QLatin1String("home")) return QStringLiteral("家");
    if (id == QLatin1String("tea")) return QStringLiteral("茶");
    if (id == QLatin1String("office")) return QStringLiteral("楼");
    if (id == QLatin1String("studio")) return QStringLiteral("办");
    if (id == QLatin1String("pool")) return QStringLiteral("泳");
    // Ids without a character of their own, among them villa, country and mall, share this one.
    return QStringLiteral("店");
}

// One character who can be met is enough, so the search stops at the first; a place with an empty
// list gets no dot.
bool place_has_new_face(Game& g, const Record& loc) {
    for (const std::string& c : get_str_list(loc, "chars"))
        if (g.can_meet(c)) return true;
    return false;
}

// A commission counts when its client is among the characters of this place and its id is not in
// the failed list. The first match settles the answer.
bool place_has_commission(Game& g, const Record& loc) {
    const std::vector<std::string> chars = get_str_list(loc, "chars");
    const auto& failed = g.state().failed_ids;
    for (const Record& o : g.pool_today()) {
        const std::string client = get_str(o, "client"), id = get_str(o, "id");
        if (std::find(chars.begin(), chars.end(), client) == chars.end()) continue;
        if (std::find(failed.begin(), failed.end(), id) != failed.end()) continue;
        return true;
    }
    return false;
}

// Builds the card as icon, then name over subtitle. Everything inside ignores the pointer, so
// hover and presses reach the card itself. The dots are children outside the row layout, which is
// why place_dots() has to position them.
CityPin::CityPin(const Record& loc, bool red, bool pink, QGraphicsItem* parent)
    : Panel(pin_box(), parent), red_(red), pink_(pink) {
    Style& st = Style::get();
    id_ = qs(get_str(loc, "id"));
    // A record without coordinates puts its pin at the middle of the screen.
    share_ = QPointF(get_real(loc, "x", 0.5), get_real(loc, "y", 0.5));
    setMinimumWidth(PIN_MIN_W);
    set_shrink(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setProperty("pressable", true);
    setCursor(QCursor(Qt::PointingHandCursor));

    auto* row = hbox(12);
    const QString pic = pin_picture(id_);
    const QString rel = QStringLiteral("assets/icons/places/%1.png").arg(pic);
    Widget* icon = nullptr;
    // The tile steps in both for a place with no picture name and for a named picture whose file
    // is missing.
    if (!pic.isEmpty() && st.asset_exists(rel))
        icon = new Picture(st.asset(rel), ICON);
    else
        icon = new Tile(pin_glyph(id_));
    icon->set_ignore_pointer(true);
    row->addItem(icon);
    row->setAlignment(icon, Qt::AlignVCenter);
    auto* col = vbox(2);
    // Without a name the place shows its id.
    Label* name = st.label(qs(get_str(loc, "name", get_str(loc, "id"))), Style::TYPE_BUTTON,
                           Style::INK, true);
    Label* sub = st.label(qs(get_str(loc, "sub")), Style::TYPE_SMALL, Style::INK_SOFT, false);
    for (Label* l : {name, sub}) {
        l->set_ignore_pointer(true);
        col->addItem(l);
    }
    auto* text = holder(col);
    text->set_ignore_pointer(true);
    row->addItem(text);
    row->setAlignment(text, Qt::AlignVCenter);
    auto* line = holder(row);
    line->set_ignore_pointer(true);
    add(line);

    // The legend's words as tooltips: the dots say what they mean to the tools.
    if (red_) {
        red_dot_ = new Dot(this, RED_DOT, RED_R);
        red_dot_->setToolTip(QStringLiteral("新面孔"));
    }
    if (pink_) {
        pink_dot_ = new Dot(this, PINK_DOT, PINK_R);
        pink_dot_->setToolTip(QStringLiteral("有委托"));
    }
    for (Widget* d : {red_dot_, pink_dot_})
        if (d) d->setZValue(5);
}

// The dots hang from the right edge and must follow the width. A resize can also arrive during the
// constructor before the dots are made, hence the null tests in place_dots().
void CityPin::resizeEvent(QGraphicsSceneResizeEvent* e) {
    Panel::resizeEvent(e);
    place_dots();
}

// The dots stick out over the top right corner. At width 224 the red one stands at x 211.4 and
// ends 5.4 beyond the card. A pink one beside it stands at 191.4 and is 15 wide, which leaves a
// gap of 5; alone it stands at 212.
void CityPin::place_dots() {
    const qreal w = size().width();
    if (red_dot_) red_dot_->setPos(w - RED_R * 1.4, -RED_R * 0.6);
    // Just left of the red dot, or in its place when there is none.
    const qreal pink_x = red_dot_ ? w - RED_R * 1.4 - 2 * PINK_R - 5 : w - PINK_R * 1.6;
    if (pink_dot_) pink_dot_->setPos(pink_x, -PINK_R * 0.5);
}

// The primary, secondary and middle buttons open the place; the wheel is no press.
void CityPin::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    // The place opens on the press, without waiting for the release.
    const Qt::MouseButton b = e->button();
    if (b != Qt::LeftButton && b != Qt::RightButton && b != Qt::MiddleButton) {
        e->ignore();
        return;
    }
    e->accept();
    Q_EMIT pressed(id_);
}

void CityPin::hoverEnterEvent(QGraphicsSceneHoverEvent* e) {
    Panel::hoverEnterEvent(e);
    // Scaling leaves the geometry set by relayout() alone, so neighbouring pins do not move; the
    // pivot set there keeps the growth even on all sides.
    Style::scale_control(this, 1.04, 0.12);
}

void CityPin::hoverLeaveEvent(QGraphicsSceneHoverEvent* e) {
    Panel::hoverLeaveEvent(e);
    Style::scale_control(this, 1.0, 0.12);
}

CityScreen::CityScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("CityScreen"));
}

void CityScreen::refresh_top() {
    // There is no HUD bar until build() has run, and a refresh before that does nothing.
    if (hud_) hud_->refresh();
}

bool CityScreen::unhandled_key(QKeyEvent* e) {
    // Keys other than cancel are reported as not taken.
    if (!is_cancel(e)) return false;
    Q_EMIT back_pressed();
    return true;
}

void CityScreen::build() {
    Game& g = ctx_.game;
    Style& st = Style::get();
    new CoverPicture(this, st.picture(qs(g.city_tex()), {1600, 900}));
    QColor veil = Style::CREAM;
    veil.setAlphaF(VEIL);
    new FillLayer(this, veil);
    CinemaFx::vignette(this, VIGNETTE);

    // Dust over the whole map, light spots upper right, petals over the top.
    new Drift(this, city_drift("dust", 16, 14, {0, 0.15, 1, 0.9}, -90, 20, 4, 10, 0.12, 0.26,
                               Style::DUST, 0.6, false));
    new Drift(this, city_drift("bokeh", 5, 9, {0.6, 0.05, 0.4, 0.4}, -90, 25, 3, 8, 0.35, 0.7,
                               Style::GLOW_WARM, 0.32, false));
    new Drift(this, city_drift("petal", 8, 10, {-0.05, -0.05, 0.8, 0.3}, 35, 15, 22, 40, 0.14, 0.26,
                               Style::BLUSH, 0.75, true));

    hud_ = new HudBar(ctx_);
    hud_->setObjectName(QStringLiteral("HudBar"));
    hud_->setParentItem(this);
    connect(hud_, &HudBar::date_pressed, this, &CityScreen::date_pressed);
    connect(hud_, &HudBar::phone_pressed, this, &CityScreen::phone_pressed);
    connect(hud_, &HudBar::menu_pressed, this, &CityScreen::menu_pressed);
    // The lambda captures this, so the connection must not outlive the screen; its handle is kept
    // in on_change_.
    on_change_ = g.state_changed.connect([this] { refresh_top(); });
    refresh_top();

    int i = 0;
    for (const Record& loc : g.location_list()) {
        auto* pin =
            new CityPin(loc, place_has_new_face(g, loc), place_has_commission(g, loc), this);
        // The z values put the legend, at 4, over any pin it overlaps.
        pin->setZValue(2);
        connect(pin, &CityPin::pressed, this, [this](const QString& id) {
            ctx_.play("page");
            Q_EMIT location_selected(id);
        });
        pins_.push_back(pin);
        // The first value rises by 0.03 for each pin: 0.03, 0.06, 0.09 and so on.
        Style::enter_pop(pin, 0.03 + 0.03 * i++, 0.97);
    }
    // Runs after the loop because it walks pins_; a pin added later would stay unplaced until the
    // next pass.
    relayout();
    build_legend();
}

void CityScreen::build_legend() {
    Game& g = ctx_.game;
    // On false no pill is made and legend_ stays null, which relayout() accepts.
    if (!g.mark_city_legend_seen()) return;

    auto* pill = new LegendPill(this);
    pill->setZValue(4);
    // legend_ is a QPointer and turns null when the pill is deleted, so a relayout after the fade
    // does not touch a dead widget.
    legend_ = pill;

    // Fade in, hold, fade out, gone; the hold is a frame-clock timer.
    pill->setOpacity(0);
    // No start value is set, so the animation starts from the opacity at that moment. The pill is
    // its parent, so the animation cannot outlive it.
    auto fade = [pill](qreal to, int ms) {
        auto* a = new QPropertyAnimation(pill, "opacity", pill);
        a->setEndValue(to);
        a->setDuration(ms);
        return a;
    };
    fade(1.0, LEGEND_IN_MS)->start(QAbstractAnimation::DeleteWhenStopped);
    // The pill may be gone when the timer fires. fade holds a bare pointer to it, so the guard has
    // to be tested before fade is called.
    QPointer<Widget> guard(pill);
    // Both fades count from here: the way out starts after 550 + 3200 = 3750 ms, and the pill is
    // released when that animation finishes.
    clock::after(pill, LEGEND_IN_MS + LEGEND_HOLD_MS, [guard, fade] {
        if (!guard) return;
        QPropertyAnimation* out = fade(0.0, LEGEND_OUT_MS);
        QObject::connect(out, &QAbstractAnimation::finished, guard, [guard] { free_later(guard); });
        out->start(QAbstractAnimation::DeleteWhenStopped);
    });
    // The pass in build() ran before the legend existed, so a second one is needed to place it.
    relayout();
}

void CityScreen::relayout() {
    if (!hud_) return;
    const Record ins = ctx_.game.safe_insets();
    const QRectF hud = hud_rect(size(), ins);
    hud_->setGeometry(hud);
    for (CityPin* pin : pins_) {
        const QSizeF s = pin->effectiveSizeHint(Qt::PreferredSize);
        // The height is the preferred one, while the width is held to at least 224, the value
        // PIN_DX is based on.
        const QSizeF card(std::max(PIN_MIN_W, s.width()), s.height());
        pin->setGeometry(QRectF(pin_origin(pin->share(), size(), card), card));
        // Called directly because setGeometry() with an unchanged size sends no resize event. The
        // pivot comes after the geometry since it depends on the size.
        pin->place_dots();
        Style::center_pivot(pin);
    }
    if (legend_) {
        // The legend hangs 8 below the HUD bar and 6 in from its left edge, so the bar's rectangle
        // must be known first.
        legend_->setPos(hud.left() + 6, hud.bottom() + 8);
    }
}

}  // namespace dl
