/*
 * Shows a placeholder card with two buttons, each of which emits its own signal. The view changes
 * no game state and does not close itself, so the listener has to act on go_pressed or
 * skip_pressed. It adds no cancel key of its own, unlike GiftPicker.
 */
#include "ui/contest_tutorial_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

ContestTutorialView::ContestTutorialView(const Ctx& ctx, QGraphicsItem* parent)
    : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ContestTutorialView"));
}

// needs: the real view; until then a card with its ways on.
void ContestTutorialView::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("去 做 大 赛 作 品"), [this] { Q_EMIT go_pressed(); }},
        {QStringLiteral("先 跳 过"), [this] { Q_EMIT skip_pressed(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("ContestTutorialView"),
                                 .detail = QString(),
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
