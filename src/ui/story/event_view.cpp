/*
 * Shows an incident as a card with its title, its text and a button for each choice, and applies
 * the one taken. setup() stores a copy of the event, and both build() and choose() read the
 * choices from that copy, so a button needs to carry only an index. choose() claims the report,
 * applies the choice to the game and then emits done, in that order.
 */
#include "ui/story/event_view.h"

#include "kit/style.h"
#include "model/game.h"
#include "model/story_rules.h"
#include "ui/common/card_place.h"
#include "ui/common/dim_layer.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 780;
constexpr qreal TEXT_H = 220;
}  // namespace

EventView::EventView(const Ctx& ctx, QGraphicsItem* parent) : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("EventView"));
    set_stop_pointer(true);
}

void EventView::setup(const dl::Record& event) {
    event_ = event;
}

void EventView::build() {
    Style& st = Style::get();
    const Game& game = ctx_.game;

    BoxStyle box = st.panel_style(Style::PAPER_2, 28);
    box.margins = QMarginsF(48, 38, 48, 34);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(14);
    card_->add(st.label(QStringLiteral("第 %1 天 · 意外").arg(game.state().day), Style::TYPE_NOTE,
                        Style::INK_SOFT, true));
    Label* title = st.label(qs(get_str(event_, "title")), Style::TYPE_HERO, Style::DANGER, true);
    title->set_wrap(Label::Wrap::Anywhere);
    card_->add(title);
    TextScrollPair text =
        st.text_scroll(qs(get_str(event_, "text")), Style::TYPE_LEAD, Style::INK, TEXT_H);
    whole_lines(text, TEXT_H);
    text_ = text.label;
    card_->add(text.scroll);
    card_->add(st.hairline());

    const Record& choices = get_list(event_, "choices");
    for (size_t i = 0; i < choices.size(); ++i) {
        Button* b = st.button(qs(get_str(choices[i], "t")), false, Style::TYPE_LEAD);
        b->setPreferredHeight(62);
        // Judged once, against the money held when the card is built. A choice that is not open
        // still gets its button, disabled, with the reason as its tooltip.
        const Verdict open = incident_choice_verdict(choices[i], game.state().money);
        b->set_disabled(!open);
        b->setToolTip(qs(open.reason));
        st.juice_button(b);
        card_->add(b);
        // The index is the position in event_'s own list, which stays unchanged while the card is
        // up, so it names the same choice in choose().
        connect(b, &Button::clicked, this, [this, i] { choose(i); });
        choices_.push_back(b);
    }
    open_card(card_, {.width = CARD_W});
}

void EventView::choose(size_t i) {
    const Record& choices = get_list(event_, "choices");
    // The claim stands last because it uses up the card's one report: an index out of range
    // returns before it, and the card can still be answered.
    if (reported() || i >= choices.size() || !claim_report()) return;
    // A copy: applying the choice clears the waiting incident it may come from.
    ctx_.game.apply_event_choice(Record(choices[i]));
    ctx_.play("page");
    Q_EMIT done();
}

}  // namespace dl
