/*
 * Sells the fish basket at a stall: one offered rate is shown at a time, and the player takes it,
 * waits for the next or leaves. build reads the value and the rates once, and show_offer turns
 * them and index_ into text through the free functions. Both ways to sell meet in sell, which has
 * the game carry out the sale and puts the card into its closing state. From then on sold_ makes
 * the deal button close the view, and close reports result_, which stays empty without a sale.
 */
#include "ui/side/stall_view.h"

#include <QKeyEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cover_picture.h"

namespace dl {

namespace {
constexpr qreal CARD_MIN_W = 900;
constexpr qreal BUTTON_W = 380;
constexpr qreal BUTTON_H = 76;
constexpr int OFFER_FONT = Style::TYPE_BANNER;

QColor market_brown(double alpha) {
    const QColor a = Style::GOLD_DARK, b = Style::INK;
    // The share counts from GOLD_DARK, so the mix is 38% of it and 62% INK.
    const double t = 0.62;
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(alpha));
}
}  // namespace

// ---- rules ----

int stall_price(int base, double rate) {
    // A basket of 50 at a rate of 0.75 comes to 37.5 and is shown as 38.
    return round_half_away(base * rate);
}

StallOfferText stall_offer_text(int base, const std::vector<double>& rates, int index) {
    const int n = int(rates.size());
    // An index outside the list gives a rate of 0 and so an offer of ¥0, instead of a read past
    // the vector's end.
    const double rate = index >= 0 && index < n ? rates[size_t(index)] : 0.0;
    StallOfferText t;
    // The index counts from 0 and the text from 1. With three rates, index 1 at 0.5 and a base of
    // 120 reads as customer 2 of 3, ¥60 and 50%, and the wait button still offers another
    // customer.
    t.customer = QStringLiteral("第 %1 位顾客 / 共 %2 位").arg(index + 1).arg(n);
    t.offer = QStringLiteral("出价 ¥%1").arg(stall_price(base, rate));
    t.status = QStringLiteral("估值的 %1%。").arg(round_half_away(rate * 100));
    t.wait = index < n - 1 ? QStringLiteral("再 等 等") : QStringLiteral("按 六 折 收 摊");
    return t;
}

QString stall_sale_status(const QString& prefix, int sales, int profit) {
    return QStringLiteral("%1：卖出 ¥%2，扣摊位费净赚 ¥%3。").arg(prefix).arg(sales).arg(profit);
}

QString money_float_text(int amount) {
    // The amount is widened before the sign is turned, since negating the smallest int would
    // overflow. Zero counts as a gain and reads "+¥0".
    return amount >= 0 ? QStringLiteral("+¥%1").arg(amount)
                       : QStringLiteral("-¥%1").arg(-static_cast<long long>(amount));
}

// ---- the view ----

StallView::StallView(const Ctx& ctx, QGraphicsItem* parent) : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("StallView"));
}

void StallView::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    // The base serves the display only: a sale hands the game the rate, and the amounts shown
    // afterwards come from the record it returns.
    base_ = g.fish_value();
    for (const auto& r : g.stall_offers()) rates_.push_back(to_real(r, 0.0));

    BoxStyle box = st.panel_style(Style::PAPER_2, 30);
    box.margins = QMarginsF(50, 40, 50, 40);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(14);
    card_->add(st.label(QStringLiteral("商 业 区 · 摆 摊"), Style::TYPE_HERO, Style::INK, true),
               Qt::AlignHCenter);
    card_->add(st.label(QStringLiteral("鱼篓估值 ¥%1 ｜ 摊位费 ¥%2").arg(base_).arg(STALL_FEE),
                        Style::TYPE_BODY, Style::INK_SOFT),
               Qt::AlignHCenter);
    card_->add(st.hairline());
    customer_ = st.label(QString(), Style::TYPE_LEAD, Style::ROSE, true);
    card_->add(customer_, Qt::AlignHCenter);
    offer_ = st.label(QString(), OFFER_FONT, Style::GOLD_DARK, true);
    offer_->set_align(Qt::AlignHCenter);
    card_->add(offer_, Qt::AlignHCenter);
    status_ = st.label(QString(), Style::TYPE_LEAD, Style::INK, false);
    status_->set_align(Qt::AlignHCenter);
    status_->set_wrap(Label::Wrap::Anywhere);
    // 800 is the card's minimum width less its two side margins of 50, so the long closing line
    // wraps instead of widening the card.
    status_->set_wrap_width(CARD_MIN_W - 100);
    card_->add(status_, Qt::AlignHCenter);
    card_->add(fixed_spacer(0, 4));

    deal_ = st.button(QStringLiteral("成 交"), true, Style::TYPE_HEADING);
    wait_ = st.button(QStringLiteral("再 等 等"), false, Style::TYPE_BUTTON);
    quit_ = st.button(QStringLiteral("不 卖 了"), false, Style::TYPE_BODY);
    for (Button* b : {deal_, wait_, quit_}) {
        b->setPreferredSize(BUTTON_W, BUTTON_H);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        st.juice_button(b);
        card_->add(b, Qt::AlignHCenter);
    }
    quit_->setPreferredHeight(62);
    // Sells at the current rate first and closes once sold. With no rates the index test fails and
    // a press does nothing.
    connect(deal_, &Button::clicked, this, [this] {
        if (sold_)
            close();
        else if (index_ < int(rates_.size()))
            sell(rates_[size_t(index_)], QStringLiteral("成交"));
    });
    connect(wait_, &Button::clicked, this, [this] { wait_or_settle(); });
    connect(quit_, &Button::clicked, this, [this] { close(); });
    show_offer();
    open_card(card_, {.width = CARD_MIN_W, .grow = true, .margin = 20, .fade_in = true}, Tap::Holds,
              market_brown(1));
}

void StallView::show_offer() {
    // With no offers the customer and offer lines stay blank and the quit button is the way out.
    if (rates_.empty()) {
        // The place opens the stall only while it can be held; should it not, say so.
        status_->set_text(QStringLiteral("今天摆不了摊了。"));
        deal_->set_disabled(true);
        wait_->hide();
        return;
    }
    const StallOfferText t = stall_offer_text(base_, rates_, index_);
    customer_->set_text(t.customer);
    offer_->set_text(t.offer);
    status_->set_text(t.status);
    wait_->set_text(t.wait);
}

void StallView::wait_or_settle() {
    if (sold_ || rates_.empty()) return;
    // With three rates the index runs 0, 1, 2 and stops there. A third press on the wait button
    // moves no further but sells at STALL_LAST_RATE.
    if (index_ < int(rates_.size()) - 1) {
        ++index_;
        show_offer();
        Style::pulse(offer_, 1.06);
        return;
    }
    sell(STALL_LAST_RATE, QStringLiteral("最后一位也走了，只能按六折处理"));
}

void StallView::sell(double rate, const QString& prefix) {
    if (sold_) return;
    const Record r = ctx_.game.do_stall_rate(rate);
    // A refusal leaves sold_ false and result_ empty, so the quit button still works and the
    // report says that nothing was sold.
    if (r.empty()) {
        status_->set_text(QStringLiteral("今天摆不了摊了。"));
        return;
    }
    sold_ = true;
    result_ = r;
    const int sales = get_int(r, "sales", 0), profit = get_int(r, "profit", 0);
    status_->set_text(stall_sale_status(prefix, sales, profit));
    offer_->set_text(QStringLiteral("收 摊"));
    customer_->set_text(QStringLiteral("今天收工"));
    deal_->set_text(QStringLiteral("收 起"));
    // Only the deal button remains, and with sold_ set it closes the view.
    wait_->hide();
    quit_->hide();
    // Breaking even counts as good here, and likewise for the amount's colour and the sparkles.
    ctx_.play(profit >= 0 ? "good" : "bad");
    // Needed before the placing below, which measures from the offer label: new texts and hidden
    // buttons have shifted it.
    relayout();

    // The amount rises 70 while it fades, over the offer line.
    Style& st = Style::get();
    Label* fl = st.label(money_float_text(profit), Style::TYPE_HERO,
                         profit >= 0 ? Style::SAGE : Style::DANGER, true);
    fl->set_outline(Style::with_alpha(Style::WHITE, 0.92), 4);
    fl->set_ignore_pointer(true);
    fl->setParentItem(card_);
    // The label belongs to no layout, so its size and position are set by hand.
    fl->resize(fl->effectiveSizeHint(Qt::PreferredSize));
    const QPointF at = offer_->mapToItem(card_, QPointF(offer_->size().width() / 2, 0));
    // Centred, with its lower edge on the offer's top. If that point maps to (450, 200), a label
    // of 120 by 60 goes to (390, 140) and rises to y = 70.
    fl->setPos(at.x() - fl->size().width() / 2, at.y() - fl->size().height());
    fl->setZValue(10);
    auto* par = new QParallelAnimationGroup(fl);
    auto* rise = new QPropertyAnimation(fl, "y");
    rise->setEndValue(fl->y() - 70);
    rise->setDuration(700);
    rise->setEasingCurve(QEasingCurve::OutQuad);
    auto* fade = new QPropertyAnimation(fl, "opacity");
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setDuration(700);
    fade->setEasingCurve(QEasingCurve::InQuad);
    par->addAnimation(rise);
    par->addAnimation(fade);
    // The group is the label's child, so the label is removed through the event loop and not while
    // the group is still emitting.
    connect(par, &QAbstractAnimation::finished, fl, &QObject::deleteLater);
    par->start(QAbstractAnimation::DeleteWhenStopped);

    const QPointF centre = offer_->mapToItem(card_, offer_->rect().center());
    Style::sparkle_burst(card_, centre, profit >= 0 ? Style::GOLD : Style::INK_SOFT, 22);
    pop_status(1.12);
}

void StallView::pop_status(double from) {
    // The pivot is set before the scale, so the line swells around its centre.
    Style::center_pivot(status_);
    status_->setScale(from);
    Style::scale_control(status_, 1.0, 0.22, QEasingCurve::OutBack);
}

void StallView::close() {
    if (!claim_report()) return;
    Q_EMIT finished(result_);
    free();
}

}  // namespace dl
