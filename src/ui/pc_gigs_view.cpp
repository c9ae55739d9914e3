/*
 * Lists up to three of today's gigs as buttons on a placeholder card, then the contest when
 * unlocked, then a button to close. Choices leave only as signals, and the cancel key emits the
 * same closed() as the last button.
 */
#include "ui/pc_gigs_view.h"

#include <QKeyEvent>

#include "kit/style.h"
#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

PcGigsView::PcGigsView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("PcGigsView"));
}

bool PcGigsView::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT closed();
    return true;
}

// needs: the real board; until then a card with the first three gigs.
void PcGigsView::build() {
    Game& g = ctx_.game;
    std::vector<PlaceholderAction> acts;
    const Record board = g.gigs_today();
    for (size_t i = 0; i < board.size() && i < 3; ++i) {
        // A copy, which the button's lambda captures by value, since the local board is gone by
        // the time of a click.
        const Record o = board[i];
        acts.push_back({qs(get_str(o, "title", "接活")), [this, o] { Q_EMIT order_selected(o); }});
    }
    if (g.contest_work_unlocked())
        acts.push_back({QStringLiteral("大赛作品"), [this] { Q_EMIT contest_pressed(); }});
    acts.push_back({QStringLiteral("收 起"), [this] { Q_EMIT closed(); }});
    card_ = new PlaceholderCard(
        this, ctx_,
        {.class_name = QStringLiteral("PcGigsView"), .overlay = true, .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
