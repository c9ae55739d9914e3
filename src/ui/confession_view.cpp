/*
 * Offers two answers on a placeholder card, and both go through answer, which writes the choice to
 * the game, saves and reports done. The card shows cid_, so setup has to run before build.
 */
#include "ui/confession_view.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

ConfessionView::ConfessionView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ConfessionView"));
}

void ConfessionView::setup(const QString& cid) {
    cid_ = cid;
}

void ConfessionView::answer(const char* how) {
    // The order matters: recording first puts the answer into the save, and done comes last, so
    // its listeners find the game already updated.
    ctx_.game.record_confession(how);
    ctx_.game.save_game();
    Q_EMIT done();
}

// needs: the real view; until then a card with its ways on.
void ConfessionView::build() {
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("把话说出口"), [this] { answer("love"); }},
        {QStringLiteral("什么也没说"), [this] { answer("silent"); }},
    };
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("ConfessionView"),
                                 .detail = cid_,
                                 .overlay = true,
                                 .actions = std::move(acts)});
    set_stop_pointer(true);
}

}  // namespace dl
