/*
 * Shows the rank from a contest result on a placeholder card whose one button emits done. setup
 * has to run before build, which reads the rank once.
 */
#include "ui/contest_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

ContestView::ContestView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ContestView"));
}

void ContestView::setup(const dl::Record& result) {
    result_ = result;
}

// needs: the real view; until then a card with its ways on.
void ContestView::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("看 结 局"), [this] { Q_EMIT done(); }},
    };
    // A result without a rank shows "none". This card is not an overlay, and the view does not
    // call set_stop_pointer as the overlay views do.
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("ContestView"),
                                 .detail = QString::fromStdString(get_str(result_, "rank", "none")),
                                 .overlay = false,
                                 .actions = std::move(acts)});
}

}  // namespace dl
