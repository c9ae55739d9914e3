/*
 * Puts an invitation on a card over the view and turns the answer into a signal: one button emits
 * accepted, the other declined. The cancel key counts as declined too. setup has to come before
 * build, because build writes the id and day into the card's text once.
 */
#include "ui/invite_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

InviteView::InviteView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("InviteView"));
}

void InviteView::setup(const QString& cid, int day, const dl::Record& invite) {
    cid_ = cid;
    day_ = day;
    invite_ = invite;
}

// Returns false for other keys, which leaves them to the caller.
bool InviteView::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT declined();
    return true;
}

// needs: the real view; until then a card with its ways on.
void InviteView::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("好 呀"), [this] { Q_EMIT accepted(); }},
        {QStringLiteral("下 次 吧"), [this] { Q_EMIT declined(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("InviteView"),
                                 .detail = cid_ + QStringLiteral(" · 第 %1 天").arg(day_),
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
