#include "screens/ending_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

EndingView::EndingView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("EndingView"));
}

void EndingView::setup(const QString& cid, const QString& text, const QString& ach) {
    cid_ = cid;
    text_ = text;
    ach_ = ach;
}

// needs: the real view; until then a card with its ways on.
void EndingView::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("回 到 标 题"), [this] { Q_EMIT title_pressed(); }},
    };
    card_ =
        new PlaceholderCard(this, ctx_,
                            {.class_name = QStringLiteral("EndingView"),
                             .detail = cid_.isEmpty() ? ach_ : cid_ + QStringLiteral(" · ") + ach_,
                             .overlay = false,
                             .actions = std::move(acts)});
}

}  // namespace dl
