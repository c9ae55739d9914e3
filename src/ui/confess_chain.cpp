/*
 * Shows a placeholder card with one button per id given to setup, plus one that turns everyone
 * down. Each button only emits picked and leaves the consequences to the listener. build reads
 * ids_ once, so setup has to come first.
 */
#include "ui/confess_chain.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

ConfessChain::ConfessChain(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ConfessChain"));
}

void ConfessChain::setup(const std::vector<std::string>& ids) {
    ids_ = ids;
}

// needs: the real view; until then a card with its ways on.
void ConfessChain::build() {
    std::vector<PlaceholderAction> acts;
    for (const std::string& id : ids_) {
        const QString cid = QString::fromStdString(id);
        // cid is captured by value, because the loop's string is gone by the time the button is
        // pressed.
        acts.push_back({QStringLiteral("选 ") + cid, [this, cid] { Q_EMIT picked(cid); }});
    }
    // The empty id is what tells a refusal from a pick.
    acts.push_back({QStringLiteral("我谁也不想辜负"), [this] { Q_EMIT picked(QString()); }});
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("ConfessChain"),
                                 .detail = QStringLiteral("%1 人").arg(ids_.size()),
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
