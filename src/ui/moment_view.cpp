/*
 * Shows a card for one character id over the view and emits done when its button is pressed. setup
 * has to run before build, which copies the id into the card. Unlike a view that handles cancel,
 * it adds no key of its own.
 */
#include "ui/moment_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

MomentView::MomentView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("MomentView"));
}

void MomentView::setup(const QString& cid, const QString& text) {
    cid_ = cid;
    text_ = text;
}

// needs: the real view; until then a card with its ways on.
void MomentView::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("点 赞"), [this] { Q_EMIT done(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("MomentView"),
                                 .detail = cid_,
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
