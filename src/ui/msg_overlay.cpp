/*
 * Shows a card with a character id and the start of her text, and emits done when its button is
 * pressed. setup comes before build, since the card's line is put together there.
 */
#include "ui/msg_overlay.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

MsgOverlay::MsgOverlay(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("MsgOverlay"));
}

void MsgOverlay::setup(const QString& cid, const QString& text) {
    cid_ = cid;
    text_ = text;
}

// needs: the real view; until then a card with its ways on.
void MsgOverlay::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("好 的"), [this] { Q_EMIT done(); }},
    };
    // At most 30 characters of the text go in; a shorter text appears whole.
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("MsgOverlay"),
                                 .detail = cid_ + QStringLiteral(" · ") + text_.left(30),
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
