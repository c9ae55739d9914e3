/*
 * Asks the player to confirm a date, with the character's portrait beside a card that states the
 * cost. Confirming emits done(), while declining or dismissing emits closed(); both pass through
 * claim_report() first. Nothing is charged here: money and stamina are only read for the text.
 * cid_ must be set before build(), which looks up the portrait, expression and name with it.
 */
#include "ui/rel/date_confirm.h"

#include <QPropertyAnimation>
#include <algorithm>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 560, GAP = 28;

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// Wraps at any character, as Chinese text has no spaces to break at, and expands to the card's
// width.
Label* wrapped(const QString& text, int size, const QColor& c, bool bold = false) {
    Label* l = Style::get().label(text, size, c, bold);
    l->set_wrap(Label::Wrap::Anywhere);
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return l;
}
}  // namespace

DateConfirm::DateConfirm(const Ctx& ctx, QGraphicsItem* parent) : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("DateConfirm"));
}

void DateConfirm::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    // A child of the overlay, not of the card, so relayout() has to place it.
    portrait_ = new PortraitFrame(g, this);
    portrait_->setup(qs(cid_), qs(g.pick_expr(cid_)), true);
    portrait_->resize(300, 400);

    BoxStyle box = st.panel_style(Style::with_alpha(Style::PAPER_2, 0.96), 20);
    box.margins = QMarginsF(20, 16, 20, 16);
    auto* card = new Panel(box);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    card->stack()->setSpacing(12);
    const std::string name = get_str(g.character(cid_), "name", cid_);
    card->add(st.label(u8("约 会 · 邀 请"), Style::TYPE_CAPTION, Style::ROSE_DARK, true));
    card->add(
        wrapped(u8("今晚，和%1出去走走？").arg(qs(name)), Style::TYPE_HEADING, Style::INK, true));
    card->add(st.hairline());
    card->add(wrapped(u8("她看了你一眼，又低头笑了一下。"), Style::TYPE_NOTE, Style::INK_SOFT));
    const RunState& s = g.state();
    card->add(wrapped(u8("需要 ¥%1，另消耗 %2 体力。\n当前现金 ¥%3，体力 %4/%5。")
                          .arg(Game::DATE_COST)
                          .arg(g.date_stamina_cost())
                          .arg(s.money)
                          .arg(s.stamina)
                          .arg(g.stamina_max()),
                      Style::TYPE_SMALL, Style::INK));
    auto* row = hbox(14);
    ok_ = st.button(u8("确认邀约 · ¥%1").arg(Game::DATE_COST), true, Style::TYPE_LEAD);
    Button* no = st.button(u8("再想想"), false, Style::TYPE_LEAD);
    ok_->setMinimumHeight(64);
    no->setMinimumHeight(64);
    row->addItem(ok_);
    row->addItem(no);
    card->add(holder(row));
    connect(ok_, &Button::clicked, this, [this] {
        // If the report was already claimed, a further press neither clicks nor emits.
        if (!claim_report()) return;
        ctx_.play("click");
        Q_EMIT done();
    });
    connect(no, &Button::clicked, this, [this] {
        ctx_.play("click");
        dismiss();
    });

    open_card(card, {.width = CARD_W}, Tap::Dismisses);
    // Opacity also applies to children, so portrait and card fade in together from this value.
    setOpacity(0);
    auto* a = new QPropertyAnimation(this, "opacity", this);
    a->setEndValue(1.0);
    a->setDuration(180);
    a->start(QAbstractAnimation::DeleteWhenStopped);
    Style::pop_card(portrait_, 0.96);
}

// Returns true even when the report was already claimed and no signal goes out.
bool DateConfirm::dismiss() {
    if (claim_report()) Q_EMIT closed();
    return true;
}

// Her portrait and the card side by side, the pair centred.
void DateConfirm::relayout() {
    // The base runs first, so the geometry set below replaces its placing of the card.
    ModalCard::relayout();
    Panel* c = card();
    if (!c || !portrait_) return;
    const QSizeF s = size();
    const qreal card_w = std::min(CARD_W, s.width() * 0.5);
    // The height depends on the width, because the card's labels wrap.
    const qreal card_h = fit_height(c, card_w);
    // The portrait keeps a 3:4 shape. In a 1440x810 view it is 300x400 and the card 560 wide; with
    // the gap of 28 the pair takes 888, so the portrait starts at 276 and the card at 604.
    const qreal ph = std::min(400.0, s.height() * 0.62), pw = ph * 0.75;
    const qreal x0 = (s.width() - (pw + GAP + card_w)) / 2;
    portrait_->setGeometry(QRectF(x0, (s.height() - ph) / 2, pw, ph));
    c->setGeometry(QRectF(x0 + pw + GAP, (s.height() - card_h) / 2, card_w, card_h));
    Style::center_pivot(portrait_);
    Style::center_pivot(c);
}

}  // namespace dl
