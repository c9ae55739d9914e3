/*
 * Shows a placeholder card for a date, with one button that emits done and leaves the game
 * unchanged. setup has to run before build, because the card takes its detail text from cid_ when
 * it is made; a later setup does not reach the card.
 */
#include "ui/date_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

DateView::DateView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("DateView"));
}

void DateView::setup(const QString& cid, const dl::Record& script, bool paid) {
    cid_ = cid;
    script_ = script;
    paid_ = paid;
}

// needs: the real view; until then a card with its ways on.
void DateView::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("回去"), [this] { Q_EMIT done(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("DateView"),
                                 .detail = cid_,
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
