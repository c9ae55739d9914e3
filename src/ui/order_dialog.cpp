/*
 * Shows the client's id and the number of lines on a placeholder card whose single button emits
 * done().
 */
#include "ui/order_dialog.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

OrderDialog::OrderDialog(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("OrderDialog"));
}

// build() reads both values into the card's text, so this must come before it.
void OrderDialog::setup(const QString& cid, const std::vector<std::string>& lines) {
    cid_ = cid;
    lines_ = lines;
}

bool OrderDialog::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    // The cancel key counts as handled but emits nothing, so pressing it leaves the dialog open.
    return true;
}

// needs: the real view; until then a card with its ways on.
void OrderDialog::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("开始改稿"), [this] { Q_EMIT done(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("OrderDialog"),
                                 .detail = cid_ + QStringLiteral(" · %1 行").arg(lines_.size()),
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
