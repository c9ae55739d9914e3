#include "screens/result_screen.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

ResultScreen::ResultScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ResultScreen"));
}

void ResultScreen::setup(const dl::Record& order, const dl::Record& result) {
    order_ = order;
    result_ = result;
}

// needs: the real view; until then a card with its ways on.
void ResultScreen::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("收工回房间"), [this] { Q_EMIT next_pressed(); }},
        {QStringLiteral("再去接一单"), [this] { Q_EMIT again_pressed(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("ResultScreen"),
                                 .detail = QString::fromStdString(get_str(order_, "title")),
                                 .overlay = false,
                                 .actions = std::move(acts)});
}

}  // namespace dl
