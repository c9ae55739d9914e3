/*
 * Shows the kept cash and item count, and offers half of either or the way back. The amounts on
 * the buttons come from the offer functions, and this view changes nothing in the game: it only
 * emits which answer was given. All three answers pass through claim_report, so a second press
 * after the first has no effect.
 */
#include "ui/run/ng_plus_view.h"

#include "kit/style.h"
#include "model/game.h"
#include "model/run_text.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 640;
constexpr qreal BUTTON_H = 72;
}  // namespace

NgPlusView::NgPlusView(const Ctx& ctx, QGraphicsItem* parent) : ModalCard(parent), ctx_(ctx) {}

void NgPlusView::build() {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    const int cash = game.state().ng_plus_cash;
    const int items = game.ng_plus_item_count();
    // Larger text (the phone's) gets a card as much wider: it then also covers
    // the title's own buttons beneath it.
    const qreal card_w = CARD_W * st.text_scale();

    BoxStyle box = st.panel_style(Style::PAPER_2, 28);
    box.margins = QMarginsF(40, 34, 40, 34);
    card_ = new Panel(box);
    card_->stack()->setSpacing(14);

    card_->add(st.micro_label(QStringLiteral("二 周 目 继 承"), Style::ROSE), Qt::AlignHCenter);
    card_->add(
        st.label(QStringLiteral("带一点东西去下一周"), Style::TYPE_DISPLAY, Style::INK, true),
        Qt::AlignHCenter);
    card_->add(st.hairline());
    Label* account = st.label(
        QStringLiteral("上次结余：¥%1\n手头道具：%2 件\n\n选择一项继承，大赛奖金已计入结余。")
            .arg(cash)
            .arg(items),
        Style::TYPE_LEAD, Style::INK_SOFT);
    account->set_wrap(Label::Wrap::Anywhere);
    // The 80 is the card's left and right margins of 40 each: at text scale 1 the card is 640 wide
    // and the text wraps at 560. The two choice buttons use the same width.
    account->set_wrap_width(card_w - 80);
    account->set_align(Qt::AlignHCenter);
    card_->add(account, Qt::AlignHCenter);
    card_->add(spacer(0, 6));

    cash_ = st.button(QStringLiteral("继 承 一 半 现 金（¥%1）").arg(ng_plus_cash_offer(cash)),
                      true, Style::TYPE_BUTTON);
    items_ =
        st.button(QStringLiteral("随 机 继 承 一 半 道 具（%1 件）").arg(ng_plus_item_offer(items)),
                  false, Style::TYPE_BUTTON);
    for (Button* b : {cash_, items_}) {
        b->setPreferredSize(card_w - 80, BUTTON_H);
        st.juice_button(b);
        card_->add(b, Qt::AlignHCenter);
    }
    // With no items there is nothing to draw from; the cash choice stays enabled even at zero.
    items_->set_disabled(items <= 0);
    connect(cash_, &Button::clicked, this, [this] { choose(true); });
    connect(items_, &Button::clicked, this, [this] { choose(false); });
    back_ = st.button(QStringLiteral("返 回 标 题"), false, 22);
    back_->setPreferredSize(240, 60);
    back_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    st.juice_button(back_);
    // Shares dismiss with the cancel key, so both ways back report alike.
    connect(back_, &Button::clicked, this, [this] { dismiss(); });
    card_->add(back_, Qt::AlignHCenter);
    open_card(card_, {.width = card_w, .grow = true, .margin = 20, .fade_in = true});
}

// A new game pressed by mistake: back to the title, nothing started.
bool NgPlusView::dismiss() {
    // Returns true even when an answer was already given, so the key counts as handled and goes no
    // further.
    if (!claim_report()) return true;
    ctx_.play("click");
    Q_EMIT back_pressed();
    return true;
}

void NgPlusView::choose(bool cash) {
    // Claimed before the sound and the signal, so a quick second click does neither.
    if (!claim_report()) return;
    ctx_.play("click");
    if (cash)
        Q_EMIT cash_pressed();
    else
        Q_EMIT items_pressed();
}

}  // namespace dl
