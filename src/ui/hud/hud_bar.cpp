/*
 * Shows the game's day, cash, stamina and mail, and turns presses into signals or an offer to
 * watch an ad. When the bar first enters a scene, itemChange builds the controls, subscribes to
 * state_changed and fills them through refresh, which then runs again on each change. refresh
 * compares the state with the last_ values from its previous run, so only a number that changed is
 * animated. Animations start only while live(). dot_shown_, poked_ and wiggle_ together decide
 * when the phone asks for attention.
 */
#include "ui/hud/hud_bar.h"

#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/ad_manager.h"
#include "ui/common/confirm_view.h"

namespace dl {

namespace {

constexpr qreal MIN_H = 108;
constexpr qreal ICON = 40;
constexpr qreal PHONE = 112, PHONE_GLYPH = 64, PHONE_GLYPH_PHONE = 92;
constexpr qreal DOT = 22;
constexpr qreal BAR_W = 112, BAR_H = 7;
constexpr int LOW_STAMINA = 20;
// References rather than copies: the colours are read when used, so it does not matter which
// file's statics are set up first.
const QColor& RISE_TINT = Style::RISE_AMBER;  // warm
const QColor& FALL_TINT = Style::FALL_ROSE;   // pink

// The red mail dot with its white border.
class Dot : public Widget {
  public:
    explicit Dot(QGraphicsItem* parent) : Widget(parent) {
        // Lets a press on the dot reach the phone button under it.
        set_ignore_pointer(true);
        resize(DOT, DOT);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(Style::WHITE, 3));
        p->setBrush(Style::DANGER);
        p->drawEllipse(rect().adjusted(1.5, 1.5, -1.5, -1.5));
    }
};

// Takes seconds, so 0.1 becomes 100 ms. No start value is set, so the animation begins from
// whatever the property holds when it starts. The caller must start it or add it to a group, which
// then owns it.
QPropertyAnimation* tween(QObject* o, const char* prop, const QVariant& to, double s,
                          QEasingCurve::Type curve = QEasingCurve::Linear) {
    auto* a = new QPropertyAnimation(o, prop);
    a->setEndValue(to);
    a->setDuration(int(s * 1000));
    a->setEasingCurve(curve);
    return a;
}

// Scaling and turning use the item's origin, by default its top left corner. A widget not yet laid
// out has no size, so its minimum size stands in.
void pivot_center(QGraphicsWidget* w) {
    QSizeF s = w->size();
    if (s.width() < 1 || s.height() < 1) s = w->minimumSize();
    w->setTransformOriginPoint(s.width() / 2, s.height() / 2);
}

}  // namespace

QString HudBar::weekday(int day) {
    static const char16_t names[] = u"一二三四五六日";
    // The second modulo keeps the index in 0..6 for days below 1 too. Day 1 gives 0 (一), day 8
    // gives 0 again, and day 0 gives 6 (日).
    const int i = ((day - 1) % 7 + 7) % 7;
    return QString(QChar(names[i]));
}

HudBar::HudBar(const Ctx& ctx, QGraphicsItem* parent) : Widget(parent), ctx_(ctx) {
    set_ignore_pointer(true);  // presses between the controls go on to the holder
    setMinimumHeight(MIN_H);
}

QVariant HudBar::itemChange(GraphicsItemChange change, const QVariant& value) {
    // This notice also comes when the item leaves a scene, with scene() null. The capsule_ test
    // keeps a return to a scene from building and subscribing twice.
    if (change == ItemSceneHasChanged && scene() && !capsule_) {
        build();
        on_change_ = ctx_.game.state_changed.connect([this] { refresh(); });
        // The labels are built empty, so they are filled here without waiting for the first
        // change.
        refresh();
    }
    return Widget::itemChange(change, value);
}

void HudBar::build() {
    Style& st = Style::get();
    BoxStyle cap = st.panel_style(Style::with_alpha(Style::PAPER_2, 0.92), 999);
    cap.margins = QMarginsF(18, 10, 26, 10);
    capsule_ = new Panel(cap, this);
    capsule_->set_shrink(true);
    auto* row = hbox(18);

    // The date block: icon, main line over the sub line's chip.
    date_ = new Button;
    date_->setToolTip(QStringLiteral("日历"));
    BoxStyle plain;
    plain.radius = 18;
    BoxStyle hover = plain;
    hover.bg = Style::with_alpha(Style::WHITE, 0.6);
    date_->set_box(Button::Normal, plain);
    date_->set_box(Button::Hover, hover);
    date_->set_box(Button::Pressed, hover);
    date_->set_box(Button::Disabled, plain);
    auto* date_row = hbox(10);
    date_row->setContentsMargins(6, 2, 6, 2);
    date_row->addItem(new Picture(
        st.picture(QStringLiteral("assets/ui/icons_v2/icon_calendar.png"), {64, 64}), ICON));
    auto* lines = vbox(4);
    main_ = st.label({}, Style::TYPE_BUTTON, Style::INK, true);
    // The text lets presses through to the date button that holds it.
    main_->set_ignore_pointer(true);
    lines->addItem(main_);
    BoxStyle chip = st.flat_style(Style::ROSE_SOFT, 9, 0);
    chip.margins = QMarginsF(9, 2, 9, 3);
    auto* chip_panel = new Panel(chip);
    chip_panel->set_shrink(true);
    chip_panel->set_ignore_pointer(true);
    // The day's sub line is read at a glance: a step larger on the phone.
    sub_ = st.label({}, st.phone_arrangement() ? Style::TYPE_CAPTION : Style::TYPE_MICRO,
                    Style::ROSE_DARK, true);
    sub_->set_ignore_pointer(true);
    chip_panel->add(sub_);
    lines->addItem(chip_panel);
    lines->setAlignment(chip_panel, Qt::AlignLeft);
    date_row->addItem(lines);
    date_->setLayout(date_row);
    st.juice_button(date_);
    connect(date_, &Button::clicked, this, [this] {
        ctx_.play("page");
        Q_EMIT date_pressed();
    });
    row->addItem(date_);
    row->addItem(st.hairline(true));

    // Cash.
    auto* cash_row = hbox(8);
    coin_ =
        new Picture(st.picture(QStringLiteral("assets/ui/icons_v2/icon_coin.png"), {64, 64}), ICON);
    cash_row->addItem(coin_);
    cash_ = st.label({}, Style::TYPE_BUTTON, Style::INK, true);
    cash_->set_ignore_pointer(true);
    // A fixed vertical policy keeps the label from being stretched to the row's height.
    cash_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    cash_row->addItem(cash_);
    cash_row->setAlignment(cash_, Qt::AlignVCenter);
    for (int i = 0; i < cash_row->count(); ++i)
        cash_row->setAlignment(cash_row->itemAt(i), Qt::AlignVCenter);
    row->addItem(holder(cash_row));

    // Stamina: the value over its thin bar, and the ad's "+".
    auto* sta_row = hbox(8);
    bolt_ = new Picture(st.picture(QStringLiteral("assets/ui/icons_v2/icon_stamina.png"), {64, 64}),
                        ICON);
    sta_row->addItem(bolt_);
    auto* sta_col = vbox(3);
    stamina_ = st.label({}, Style::TYPE_BUTTON, Style::INK, true);
    stamina_->set_ignore_pointer(true);
    stamina_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sta_col->addItem(stamina_);
    bar_ = new ThinBar;
    sta_col->addItem(bar_);
    Widget* sta_box = holder(sta_col);
    sta_box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sta_row->addItem(sta_box);
    sta_row->setAlignment(sta_row->itemAt(1), Qt::AlignVCenter);
    ad_ = st.button(QStringLiteral("+"), true, Style::TYPE_BODY);
    ad_->setToolTip(QStringLiteral("看广告回复 20 点体力，每天一次"));
    connect(ad_, &Button::clicked, this, [this] { ask_stamina_ad(); });
    sta_row->addItem(ad_);
    sta_row->setAlignment(ad_, Qt::AlignVCenter);
    for (int i = 0; i < sta_row->count(); ++i)
        sta_row->setAlignment(sta_row->itemAt(i), Qt::AlignVCenter);
    row->addItem(holder(sta_row));
    for (int i = 0; i < row->count(); ++i) row->setAlignment(row->itemAt(i), Qt::AlignVCenter);
    capsule_->add(row);

    // On the phone the glyph fills more of its plate, so a thumb sees where to go.
    const qreal glyph = st.phone_arrangement() ? PHONE_GLYPH_PHONE : PHONE_GLYPH;
    phone_ = st.icon_button(QStringLiteral("icon_phone_v2"), QStringLiteral("手机"), int(PHONE),
                            int(glyph), false);
    // The phone is a child of the bar, not of the capsule's row, so resizeEvent has to place it.
    phone_->setParentItem(this);
    connect(phone_, &Button::clicked, this, [this] {
        ctx_.play("page");
        // Remembers that this mail was noticed, so the next refresh does not start the wiggle
        // again. The dot stays until the mail is gone.
        poked_ = true;
        stop_wiggle();
        Q_EMIT phone_pressed();
    });
    // As a child of the phone the dot turns with it, and its position is in the phone's
    // coordinates.
    dot_ = new Dot(phone_);
    dot_->hide();
}

void HudBar::resizeEvent(QGraphicsSceneResizeEvent* e) {
    Widget::resizeEvent(e);
    // A resize can come before build, when the controls are still null.
    if (!capsule_) return;
    const QSizeF c = capsule_->effectiveSizeHint(Qt::PreferredSize);
    // The capsule takes its own preferred width, not the bar's, and is at least MIN_H - 8 = 100
    // high.
    capsule_->setGeometry(
        QRectF(QPointF(0, 0), QSizeF(c.width(), std::max(c.height(), MIN_H - 8))));
    // Pinned to the right edge: in a bar 1000 wide the phone starts at 888. The origin set next
    // makes the wiggle turn about its centre.
    phone_->setGeometry(QRectF(size().width() - PHONE, 0, PHONE, PHONE));
    phone_->setTransformOriginPoint(PHONE / 2, PHONE / 2);
    place_dot();
}

void HudBar::place_dot() {
    dot_->setPos(PHONE - DOT - 16, 14);
    dot_->setTransformOriginPoint(DOT / 2, DOT / 2);
}

void HudBar::refresh() {
    Game* g = &ctx_.game;
    if (!capsule_) return;
    const RunState& s = g->state();

    const int day = g->shown_day();
    main_->set_text(QStringLiteral("第 %1 天 · 周%2").arg(day).arg(weekday(day)));
    // last_day_ is empty on the first run, so filling the label does not count as a change of day.
    // Cash and stamina follow the same rule.
    if (last_day_ && *last_day_ != s.day && live()) {
        pivot_center(main_);
        auto* seq = new QSequentialAnimationGroup(main_);
        seq->addAnimation(tween(main_, "scale", 1.06, 0.1));
        seq->addAnimation(tween(main_, "scale", 1.0, 0.22, QEasingCurve::OutBack));
        seq->start(QAbstractAnimation::DeleteWhenStopped);
    }
    last_day_ = s.day;

    QString sub = qs(g->phase_name());
    if (!s.scheduled_date.empty()) {
        // With today at 10 and a date on day 12 the line ends in " · 12号有约"; on day 12 itself it
        // ends in " · 约".
        const int d = get_int(s.scheduled_date, "day", 0);
        sub += d == s.day ? QStringLiteral(" · 约") : QStringLiteral(" · %1号有约").arg(d);
    }
    sub_->set_text(sub);
    // The block is a button holding a layout: it takes the layout's size.
    const QSizeF block = date_->layout()->effectiveSizeHint(Qt::PreferredSize);
    date_->setMinimumSize(block);
    date_->setPreferredSize(block);

    cash_->set_text(QStringLiteral("¥%1").arg(s.money));
    if (last_cash_ && *last_cash_ != s.money) {
        pulse_value(cash_, s.money > *last_cash_);
        pulse_icon(coin_, -0.07);
    }
    last_cash_ = s.money;

    const int max = g->stamina_max();
    stamina_->set_text(QStringLiteral("%1/%2").arg(s.stamina).arg(max));
    // 19 is low and 20 is not.
    const bool low = s.stamina < LOW_STAMINA;
    // The colour has to be set before pulse_value, which reads it as the colour to fade back to.
    stamina_->set_color(low ? Style::DANGER : Style::INK);
    if (last_stamina_ && *last_stamina_ != s.stamina) {
        pulse_value(stamina_, s.stamina > *last_stamina_);
        pulse_icon(bolt_, 0.09);
    }
    // At least 1, because ThinBar::paint divides by the maximum.
    bar_->set_maximum(std::max(1, max));
    // The first fill jumps to its value; later ones slide while the bar is live.
    bar_->set_value(s.stamina, last_stamina_.has_value() && live());
    bar_->set_fill(low ? Style::DANGER : Style::SAGE);
    last_stamina_ = s.stamina;

    const bool mail = g->has_mail_ready() || g->unread_count() > 0;
    if (mail) {
        // Only the step from no mail to mail clears poked_ and pops the dot. More mail arriving
        // while the dot is lit does not restart a wiggle the player has stopped.
        if (!dot_shown_) {
            poked_ = false;
            dot_->show();
            pop_dot();
        }
        // Called on each refresh with unnoticed mail: a running wiggle is left alone, and one that
        // could not start before gets another chance.
        if (!poked_) start_wiggle();
    } else {
        poked_ = false;
        dot_->hide();
        stop_wiggle();
    }
    dot_shown_ = mail;

    ad_->setVisible(g->can_watch_stamina_ad());
}

void HudBar::pulse_value(Label* l, bool rise) {
    if (!live()) return;
    const QColor base = l->color();
    pivot_center(l);
    auto* grow = new QSequentialAnimationGroup(l);
    grow->addAnimation(tween(l, "scale", 1.1, 0.08));
    grow->addAnimation(tween(l, "scale", 1.0, 0.18, QEasingCurve::OutBack));
    auto* tint = new QVariantAnimation(l);
    tint->setStartValue(rise ? RISE_TINT : FALL_TINT);
    tint->setEndValue(base);
    // As long as the growth and the return together, 80 + 180 ms.
    tint->setDuration(260);
    QPointer<Label> p(l);
    connect(tint, &QVariantAnimation::valueChanged, l, [p](const QVariant& c) {
        if (p) p->set_color(c.value<QColor>());
    });
    // The group owns both animations, so it starts them together and frees them together.
    auto* both = new QParallelAnimationGroup(l);
    both->addAnimation(grow);
    both->addAnimation(tint);
    both->start(QAbstractAnimation::DeleteWhenStopped);
}

void HudBar::pulse_icon(Widget* icon, qreal tilt) {
    if (!live()) return;
    // One slot per icon, so a coin pulse does not cut off a bolt pulse.
    QPointer<QAbstractAnimation>& slot = icon == coin_ ? coin_pulse_ : bolt_pulse_;
    // Two pulses running on one icon would both write its scale and rotation.
    if (slot) slot->stop();  // deletes itself
    pivot_center(icon);
    // tilt is in radians and the rotation property in degrees: 0.09 becomes about 5.2, and -0.07
    // about -4.0, which turns the other way.
    const qreal degrees = tilt * 180.0 / M_PI;
    auto* out = new QParallelAnimationGroup;
    out->addAnimation(tween(icon, "scale", 1.14, 0.09));
    out->addAnimation(tween(icon, "rotation", degrees, 0.09));
    auto* back = new QParallelAnimationGroup;
    back->addAnimation(tween(icon, "scale", 1.0, 0.2, QEasingCurve::OutBack));
    back->addAnimation(tween(icon, "rotation", 0.0, 0.2, QEasingCurve::OutBack));
    auto* seq = new QSequentialAnimationGroup(icon);
    seq->addAnimation(out);
    seq->addAnimation(back);
    slot = seq;
    seq->start(QAbstractAnimation::DeleteWhenStopped);
}

void HudBar::pop_dot() {
    if (!live()) return;
    auto* seq = new QSequentialAnimationGroup(dot_);
    seq->addAnimation(tween(dot_, "scale", 1.45, 0.12));
    seq->addAnimation(tween(dot_, "scale", 1.0, 0.22, QEasingCurve::OutBack));
    seq->start(QAbstractAnimation::DeleteWhenStopped);
}

void HudBar::start_wiggle() {
    if (wiggle_ || !live()) return;
    // About 2.3 degrees. The swing goes out in 0.45 s, across in 0.9 s and back in 0.45 s, so each
    // 1.8 s round ends at 0 and the next starts without a jump.
    const qreal deg = 0.04 * 180.0 / M_PI;
    auto* loop = new QSequentialAnimationGroup(phone_);
    loop->addAnimation(tween(phone_, "rotation", deg, 0.45, QEasingCurve::InOutSine));
    loop->addAnimation(tween(phone_, "rotation", -deg, 0.9, QEasingCurve::InOutSine));
    loop->addAnimation(tween(phone_, "rotation", 0.0, 0.45, QEasingCurve::InOutSine));
    // -1 repeats without end, so the loop runs until stop_wiggle stops and frees it.
    loop->setLoopCount(-1);
    loop->start();
    wiggle_ = loop;
}

void HudBar::stop_wiggle() {
    if (wiggle_) {
        wiggle_->stop();
        wiggle_->deleteLater();
        // start_wiggle takes a set pointer to mean a running loop, so it is cleared here at once.
        wiggle_ = nullptr;
    }
    // Stopping leaves the phone at the angle it had reached, so it is set upright by hand.
    if (phone_) phone_->setRotation(0);
}

void HudBar::ask_stamina_ad() {
    ctx_.play("page");
    Game* g = &ctx_.game;
    // Asks the game again, since the button only reflects the last refresh. Without a parent there
    // is no item to hold the dialog.
    if (!g->can_watch_stamina_ad() || !parentItem()) return;
    auto* ask = new ConfirmView;
    ask->setup(QStringLiteral("看广告回复体力？"),
               QStringLiteral("今天还能看一次广告，看完回复 20 点体力。"),
               QStringLiteral("看广告 · +20 体力"), QStringLiteral("先不用"));
    free_when_answered(ask);
    connect(ask, &ConfirmView::confirmed, this, [this] {
        ctx_.play("page");
        // ads may be null, and then confirming only plays the sound.
        if (AdManager* ads = ctx_.ads) ads->watch_stamina();
    });
    // The dialog hangs on the bar's parent, beside the bar, so it does not move or hide with it.
    ask->setParentItem(parentItem());
}

// ---- ThinBar ----

ThinBar::ThinBar(QGraphicsItem* parent) : Widget(parent), fill_(Style::SAGE) {
    set_ignore_pointer(true);
    setMinimumSize(BAR_W, BAR_H);
    setPreferredSize(BAR_W, BAR_H);
    setMaximumHeight(BAR_H);
}

// value_ takes the new number at once, while the drawn one follows over 280 ms when slide is true.
void ThinBar::set_value(int v, bool slide) {
    value_ = v;
    if (!slide) {
        set_shown(v);
        return;
    }
    // The property is found by its name at run time, so renaming "shown" in the class breaks the
    // slide without a compile error.
    auto* a = new QPropertyAnimation(this, "shown", this);
    a->setEndValue(qreal(v));
    a->setDuration(280);
    a->setEasingCurve(QEasingCurve::OutSine);
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void ThinBar::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    const QRectF r = rect();
    QColor track = Style::INK;
    track.setAlphaF(0.1f);
    p->setBrush(track);
    p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    // Values below 0 or above the maximum are drawn as empty or full.
    const qreal k = std::clamp(shown_ / max_, 0.0, 1.0);
    if (k <= 0) return;
    QRectF f = r;
    // The fill is never narrower than it is high, so its round ends keep their shape: 2 of 100 on
    // a bar 112 by 7 would be 2.24 wide and is drawn 7 wide.
    f.setWidth(std::max(r.height(), r.width() * k));
    p->setBrush(fill_);
    p->drawRoundedRect(f, r.height() / 2, r.height() / 2);
}

}  // namespace dl
