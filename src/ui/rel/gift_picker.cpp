/*
 * Offers the gifts in stock, hands the picked one to Game::give_gift, then swaps the list for the
 * result and a single closing button on the same card. Cancel, that closing button and dismiss all
 * end in report, where claim_report decides whether done is emitted. setup must name the character
 * before build reads her.
 */
#include "ui/rel/gift_picker.h"

#include "kit/style.h"
#include "model/game.h"
#include "ui/rel/relation_rules.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 620;
constexpr int BUTTON_FONT = Style::TYPE_BODY;
}  // namespace

GiftPicker::GiftPicker(const Ctx& ctx, QGraphicsItem* parent) : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("GiftPicker"));
}

void GiftPicker::setup(const QString& cid) {
    cid_ = cid;
}

void GiftPicker::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    card_ = st.panel(Style::with_alpha(Style::PAPER_2, 0.99), 26);
    card_->stack()->setSpacing(12);
    card_->add(
        st.label(QStringLiteral("送点什么给 %1").arg(qs(get_str(g.character(cid), "name", cid))),
                 Style::TYPE_HEADING, Style::INK, true));

    const std::string fav = get_str(g.tables().favorites, cid);
    int shown = 0;
    for (const auto& gift : g.tables().gift_data) {
        // A gift absent from the stock reads as 0 held and is skipped, as is an entry without an
        // id.
        const std::string id = get_str(gift, "id");
        const int held = g.state().gifts.get(id, 0);
        if (id.empty() || held < 1) continue;
        ++shown;
        Button* b = st.button(qs(gift_caption(get_str(gift, "name", id), held, g.gift_gain(cid, id),
                                              !fav.empty() && id == fav)),
                              false, BUTTON_FONT);
        b->setMinimumHeight(58);
        b->setFocusPolicy(Qt::NoFocus);
        st.juice_button(b);
        // The handler runs long after this loop, so it captures its own copy of the id.
        const QString gid = qs(id);
        connect(b, &Button::clicked, this, [this, gid] { give(gid); });
        card_->add(b);
    }
    if (shown == 0) {
        Label* none = st.label(QStringLiteral("仓库里没有礼物。去商业区的礼品店买。"),
                               Style::TYPE_NOTE, Style::INK_SOFT);
        none->set_wrap(Label::Wrap::Anywhere);
        card_->add(none);
    }
    Button* cancel = st.button(QStringLiteral("算了"), false, BUTTON_FONT);
    cancel->setMinimumHeight(58);
    st.juice_button(cancel);
    connect(cancel, &Button::clicked, this, [this] { report(); });
    card_->add(cancel);
    open_card(card_, {.width = CARD_W, .margin = 20}, Tap::Dismisses);
}

// Empties the card down to its heading at index 0. Later items move up after a removal, so index 1
// is taken repeatedly: a heading, three gifts and the cancel button need four passes. removeAt
// does not delete the item, and give runs inside the click of a button in this very list, so the
// widgets are handed to free_later instead of being deleted on the spot.
void GiftPicker::clear_card() {
    auto* stack = card_->stack();
    while (stack->count() > 1) {
        QGraphicsLayoutItem* it = stack->itemAt(1);
        stack->removeAt(1);
        if (auto* w = dynamic_cast<QGraphicsWidget*>(it)) free_later(w);
    }
}

bool GiftPicker::give(const QString& gift_id) {
    if (reported()) return false;
    // An empty result means the gift was refused. That is checked before clear_card, so the list
    // stays usable.
    const Record res = ctx_.game.give_gift(cid_.toStdString(), gift_id.toStdString());
    if (res.empty()) return false;
    Style& st = Style::get();
    ctx_.play("good");
    clear_card();
    card_->add(st.label(qs(gift_result_line(get_int(res, "aff", 0), get_bool(res, "loved", false))),
                        Style::TYPE_HEADING, Style::ROSE_DARK, true));
    Button* ok = st.button(QStringLiteral("好"), true, BUTTON_FONT);
    ok->setMinimumHeight(58);
    st.juice_button(ok);
    connect(ok, &Button::clicked, this, [this] { report(); });
    card_->add(ok);
    // The card now holds a heading, a result and one button, so it is laid out again for its new
    // height.
    relayout();
    return true;
}

void GiftPicker::report() {
    if (claim_report()) Q_EMIT done();
}

}  // namespace dl
