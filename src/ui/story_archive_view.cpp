/*
 * Shows a placeholder card for a character's archive, with her id as its detail text and one
 * action. That action and the cancel key both emit closed; the view does not free itself.
 */
#include "ui/story_archive_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

StoryArchiveView::StoryArchiveView(const Ctx& ctx, QGraphicsItem* parent)
    : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("StoryArchiveView"));
}

void StoryArchiveView::setup(const QString& cid) {
    cid_ = cid;
}

bool StoryArchiveView::unhandled_key(QKeyEvent* e) {
    // Keys other than cancel are returned as not handled.
    if (!is_cancel(e)) return false;
    Q_EMIT closed();
    return true;
}

// needs: the real view; until then a card with its ways on.
void StoryArchiveView::build() {
    // The action captures this, so it must not be run after the view is gone.
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("收 起"), [this] { Q_EMIT closed(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("StoryArchiveView"),
                                 .detail = cid_,
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
