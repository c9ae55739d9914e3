/*
 * Shows a story stage or an everyday event as a placeholder card whose one button emits done().
 * Call setup() or setup_event() before build() runs, since build() reads the fields they fill.
 */
#include "ui/character_story_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

CharacterStoryView::CharacterStoryView(const Ctx& ctx, QGraphicsItem* parent)
    : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("CharacterStoryView"));
}

void CharacterStoryView::setup(const QString& cid, int stage, bool replay) {
    cid_ = cid;
    stage_ = stage;
    replay_ = replay;
}

// The index also picks the mode: 0 or more makes is_event() true and the card shows the event
// number, while the initial -1 shows the stage.
void CharacterStoryView::setup_event(const QString& cid, int index) {
    cid_ = cid;
    event_index_ = index;
}

// needs: the real view; until then a card with its ways on.
void CharacterStoryView::build() {
    // The button only emits the signal; closing the view is left to whoever listens.
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("收 好"), [this] { Q_EMIT done(); }},
    };
    card_ = new PlaceholderCard(
        this, ctx_,
        {.class_name = QStringLiteral("CharacterStoryView"),
         .detail = cid_ + (event_index_ >= 0 ? QStringLiteral(" · 事件 %1").arg(event_index_)
                                             : QStringLiteral(" · 第 %1 章").arg(stage_)),
         .overlay = true,
         .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
