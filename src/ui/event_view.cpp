#include "ui/event_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

EventView::EventView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("EventView"));
}

void EventView::setup(const dl::Record& event) {
    event_ = event;
}

void EventView::choose_first() {
    const Record& choices = get_list(event_, "choices");
    // A copy: applying the choice clears the pending incident it came from.
    if (!choices.empty()) ctx_.game.apply_event_choice(Record(choices[0]));
    Q_EMIT done();
}

// needs: the real view; until then a card with its ways on.
void EventView::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("选 第 一 个"), [this] { choose_first(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("EventView"),
                                 .detail = QString::fromStdString(get_str(event_, "title")),
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
