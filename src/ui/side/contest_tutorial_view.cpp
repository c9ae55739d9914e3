/*
 * Shows a modal notice with two buttons and turns the click into one of two signals. build()
 * stacks the texts and a centred button row, then opens the card. Both buttons lead to answer(),
 * which sends go_pressed or skip_pressed and then frees the view.
 */
#include "ui/side/contest_tutorial_view.h"

#include "kit/style.h"
#include "ui/common/cover_picture.h"

namespace dl {

namespace {
constexpr qreal CARD_MIN_W = 880;
constexpr qreal TEXT_W = 780;  // wider when the phone's larger text applies
constexpr qreal BUTTON_W = 330;
constexpr qreal BUTTON_H = 76;
}  // namespace

ContestTutorialView::ContestTutorialView(const Ctx& ctx, QGraphicsItem* parent)
    : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ContestTutorialView"));
}

void ContestTutorialView::build() {
    Style& st = Style::get();
    // The scale counts up to 1.25, so the text is at most 975 wide; a scale of 1.1 gives 858. At
    // scale 1 the 780 equals CARD_MIN_W less the two side margins of 50.
    const qreal text_w = TEXT_W * std::min(1.25, st.text_scale());

    BoxStyle box = st.panel_style(Style::PAPER_2, 30);
    box.margins = QMarginsF(50, 40, 50, 40);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(14);
    card_->add(
        st.label(QStringLiteral("第 21 天 · 原创单元"), Style::TYPE_NOTE, Style::ROSE, true));
    card_->add(st.label(QStringLiteral("大赛作品解锁了"), Style::TYPE_HERO, Style::INK, true));
    card_->add(st.hairline());
    Label* body =
        st.label(QStringLiteral("从今天起，电脑里多了「城市设计大赛 · 原创单元」。\n\n"
                                "选一个主题，写一句创作说明，完成一张只属于你的作品。\n\n"
                                "第 30 天自动送去评审。完成后每天可以再加入一条角色感悟。"),
                 Style::TYPE_BODY, Style::INK_SOFT);
    body->set_wrap(Label::Wrap::Anywhere);
    body->set_wrap_width(text_w);
    card_->add(body);
    Label* tip = st.label(
        QStringLiteral("作品可以修改 2 次，完成后还能写入角色感悟来加分，总分以 100 为限。"),
        Style::TYPE_BODY, Style::ROSE_DARK, true);
    tip->set_wrap(Label::Wrap::Anywhere);
    tip->set_wrap_width(text_w);
    card_->add(tip);
    card_->add(fixed_spacer(0, 6));

    auto* row = hbox(16);
    row->addStretch(1);
    skip_ = st.button(QStringLiteral("先 跳 过"), false, Style::TYPE_LEAD);
    go_ = st.button(QStringLiteral("去 做 大 赛 作 品"), true, Style::TYPE_BUTTON);
    for (Button* b : {skip_, go_}) {
        b->setPreferredSize(BUTTON_W, BUTTON_H);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        st.juice_button(b);
        row->addItem(b);
    }
    row->addStretch(1);
    card_->stack()->addItem(holder(row));
    connect(go_, &Button::clicked, this, [this] { answer(true); });
    connect(skip_, &Button::clicked, this, [this] { answer(false); });
    open_card(card_, {.width = CARD_MIN_W, .grow = true, .margin = 20, .fade_in = true});
}

void ContestTutorialView::answer(bool go) {
    // When claim_report() returns false the click ends here, with no sound, signal or free().
    if (!claim_report()) return;
    ctx_.play(go ? "page" : "click");
    if (go)
        Q_EMIT go_pressed();
    else
        Q_EMIT skip_pressed();
    // Freed after the signal, so slots connected directly run while the view still exists.
    free();
}

}  // namespace dl
