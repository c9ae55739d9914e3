#include "screens/work_screen.h"

#include <QKeyEvent>

#include "kit/style.h"
#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

WorkScreen::WorkScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("WorkScreen"));
}

bool WorkScreen::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    leave();
    return true;
}

void WorkScreen::deliver_on_target() {
    Game& g = ctx_.game;
    const Record& o = g.state().current_order;
    const Record t = g.design_targets(o);
    Q_EMIT submitted(g.evaluate_design(o, get_str(t, "tone"), get_int(t, "logo", 1),
                                       get_int(t, "title_size", 2)));
}

void WorkScreen::leave() {
    ctx_.game.abort_order();
    Q_EMIT back_pressed();
}

// needs: the real workbench; until then a card that delivers on target.
void WorkScreen::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("交 付"), [this] { deliver_on_target(); }},
        {QStringLiteral("离 开"), [this] { leave(); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("WorkScreen"),
                                 .detail = qs(get_str(ctx_.game.state().current_order, "title")),
                                 .actions = std::move(acts)});
}

}  // namespace dl
