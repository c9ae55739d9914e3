/*
 * Shows a character's id on a placeholder overlay card whose one button emits closed.
 */
#include "ui/story_card.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

StoryCard::StoryCard(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("StoryCard"));
}

void StoryCard::show_story(const QString& cid, int, const QString& text, const Record& replies) {
    cid_ = cid;
    text_ = text;
    replies_ = replies;
    // show_story works on either side of build: with a card the new id is pushed to it, and
    // without one card_ is still null and build later reads the stored cid_.
    if (card_) card_->set_detail(cid_);
}

// needs: the real view; until then a card with its ways on.
void StoryCard::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("收好这段回忆"), [this] { Q_EMIT closed(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("StoryCard"),
                                 .detail = cid_,
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
