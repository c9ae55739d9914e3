/*
 * Shows a placeholder card whose one button ends the fishing with an empty object as its result.
 */
#include "ui/fishing_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

FishingView::FishingView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("FishingView"));
}

// needs: the real view; until then a card with its ways on.
void FishingView::build() {
    // The record is a temporary that lives only until the emit returns, so a directly connected
    // slot must copy what it wants to keep.
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("不 钓 了"), [this] { Q_EMIT finished(Record::object()); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("FishingView"),
                                 .detail = QString(),
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
