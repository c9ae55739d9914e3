#include "screens/gameover_screen.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

GameOverScreen::GameOverScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("GameOverScreen"));
}

void GameOverScreen::setup(const QString& kind) {
    kind_ = kind;
}

// needs: the real view; until then a card with its ways on.
void GameOverScreen::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("重 新 开 始"), [this] { Q_EMIT restart_pressed(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("GameOverScreen"),
                                 .detail = kind_,
                                 .overlay = false,
                                 .actions = std::move(acts)});
}

}  // namespace dl
