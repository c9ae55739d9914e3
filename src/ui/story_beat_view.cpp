/*
 * Shows a story beat as a placeholder overlay card whose one button, like the cancel key, emits
 * done.
 */
#include "ui/story_beat_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

StoryBeatView::StoryBeatView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("StoryBeatView"));
}

// Call this before build: the card takes title_ when it is made, and nothing here passes a later
// title on to it.
void StoryBeatView::setup(int day, const QString& title, const QString& body) {
    day_ = day;
    title_ = title;
    body_ = body;
}

// Returning false leaves the key unhandled for the caller.
bool StoryBeatView::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT done();
    return true;
}

// needs: the real view; until then a card with its ways on.
void StoryBeatView::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("继 续"), [this] { Q_EMIT done(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("StoryBeatView"),
                                 .detail = title_,
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
