/*
 * Shows a card with the scene's id and a single action that emits done. setup has to run before
 * build, because the card's text is taken from scene_ once, when the card is made.
 */
#include "ui/rin_meet_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

RinMeetView::RinMeetView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("RinMeetView"));
}

void RinMeetView::setup(const dl::Record& scene) {
    scene_ = scene;
}

// needs: the real view; until then a card with its ways on.
void RinMeetView::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("继续"), [this] { Q_EMIT done(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("RinMeetView"),
                                 .detail = QString::fromStdString(get_str(scene_, "scene_id")),
                                 .overlay = true,
                                 .actions = std::move(acts)});
    // Keeps presses from reaching the screen beneath.
    set_stop_pointer(true);
}

}  // namespace dl
