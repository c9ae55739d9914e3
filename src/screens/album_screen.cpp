#include "screens/album_screen.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

AlbumScreen::AlbumScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("AlbumScreen"));
}

bool AlbumScreen::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT back_pressed();
    return true;
}

// needs: the real view; until then a card with its ways on.
void AlbumScreen::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("返回"), [this] { Q_EMIT back_pressed(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("AlbumScreen"),
                                 .detail = QString(),
                                 .overlay = false,
                                 .actions = std::move(acts)});
}

}  // namespace dl
