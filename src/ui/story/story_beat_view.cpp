/*
 * Shows the day's story text on a card over a dimmed city picture, with a single button to go on.
 * setup() fills the day, title and body that build() turns into labels, so it must run before the
 * card is built. The button and dismiss() both lead to close(), which emits done at most once per
 * claim and leaves freeing the view to others.
 */
#include "ui/story/story_beat_view.h"

#include <QKeyEvent>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/card_place.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/dim_layer.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 820;
constexpr qreal BODY_H = 300;
}  // namespace

StoryBeatView::StoryBeatView(const Ctx& ctx, QGraphicsItem* parent) : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("StoryBeatView"));
    set_stop_pointer(true);
}

void StoryBeatView::setup(int day, const QString& title, const QString& body) {
    day_ = day;
    title_ = title;
    body_ = body;
}

void StoryBeatView::close() {
    if (!claim_report()) return;
    Q_EMIT done();
}

void StoryBeatView::build() {
    Style& st = Style::get();
    CinemaFx::backdrop(this, qs(ctx_.game.city_tex()), 0.46, false);
    CinemaFx::vignette(this, 0.4);
    CinemaFx::bokeh(this);

    BoxStyle box = st.panel_style(Style::PAPER_2, 28);
    box.margins = QMarginsF(48, 38, 48, 34);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(14);
    Label* head = st.label(QStringLiteral("第 %1 天 · 主线").arg(day_), Style::TYPE_NOTE,
                           Style::DANGER, true);
    card_->add(head);
    Label* title = st.label(title_, Style::TYPE_HERO, Style::INK, true);
    // A long title breaks onto further lines instead of widening the card.
    title->set_wrap(Label::Wrap::Anywhere);
    card_->add(title);
    card_->add(st.hairline());
    // The body scrolls within BODY_H, so a long beat does not push the button down.
    TextScrollPair body = st.text_scroll(body_, Style::TYPE_LEAD, Style::INK_SOFT, BODY_H);
    whole_lines(body, BODY_H);
    card_->add(body.scroll);
    go_ = st.button(QStringLiteral("继 续"), true, Style::TYPE_BUTTON);
    go_->setPreferredSize(240, 64);
    go_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    st.juice_button(go_);
    card_->add(go_, Qt::AlignHCenter);
    connect(go_, &Button::clicked, this, [this] { close(); });
    // No Tap::Dismisses is passed here; the button is the way on that the card itself offers.
    open_card(card_, {.width = CARD_W});
    CinemaFx::fade_in(this);
}

}  // namespace dl
