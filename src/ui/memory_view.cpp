/*
 * Shows a card with a single button over the view and emits closed when it is pressed. The cancel
 * key emits the same signal, so a holder needs just one connection to learn that the view is
 * finished; nothing here hides or frees it.
 */
#include "ui/memory_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

MemoryView::MemoryView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("MemoryView"));
}

bool MemoryView::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT closed();
    return true;
}

// needs: the real view; until then a card with its ways on.
void MemoryView::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("收 起"), [this] { Q_EMIT closed(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("MemoryView"),
                                 .detail = QString(),
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
