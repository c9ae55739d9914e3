/*
 * Shows a placeholder card for one character's gifts, which the button or the cancel key leaves by
 * the same closed signal. setup has to run before build, which reads cid_ once.
 */
#include "ui/gift_picker.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

GiftPicker::GiftPicker(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("GiftPicker"));
}

void GiftPicker::setup(const QString& cid) {
    cid_ = cid;
}

// Returns true only for the cancel key; false tells the caller that the key was not used here.
bool GiftPicker::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT closed();
    return true;
}

// needs: the real view; until then a card with its ways on.
void GiftPicker::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("关 闭"), [this] { Q_EMIT closed(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("GiftPicker"),
                                 .detail = cid_,
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
