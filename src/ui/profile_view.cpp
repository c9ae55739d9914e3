/*
 * Shows a character's profile as a placeholder card whose only action, like the cancel key, emits
 * closed() and leaves removal to the owner.
 */
#include "ui/profile_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

ProfileView::ProfileView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ProfileView"));
}

// Call this before build(): the id is copied into the card there, and a later call does not change
// the card's text.
void ProfileView::setup(const QString& cid) {
    cid_ = cid;
}

bool ProfileView::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT closed();
    return true;
}

// needs: the real view; until then a card with its ways on.
void ProfileView::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("关 闭"), [this] { Q_EMIT closed(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("ProfileView"),
                                 .detail = cid_,
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
