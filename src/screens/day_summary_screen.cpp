#include "screens/day_summary_screen.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

DaySummaryScreen::DaySummaryScreen(const Ctx& ctx, QGraphicsItem* parent)
    : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("DaySummaryScreen"));
}

void DaySummaryScreen::setup(const dl::Record& summary) {
    summary_ = summary;
}

// needs: the real view; until then a card with its ways on.
void DaySummaryScreen::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("进入下一天"), [this] { Q_EMIT next_day(); }},
    };
    card_ =
        new PlaceholderCard(this, ctx_,
                            {.class_name = QStringLiteral("DaySummaryScreen"),
                             .detail = QStringLiteral("第 %1 天").arg(get_int(summary_, "day", 0)),
                             .overlay = false,
                             .actions = std::move(acts)});
}

}  // namespace dl
