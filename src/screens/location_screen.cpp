#include "screens/location_screen.h"

#include <QKeyEvent>
#include <algorithm>

#include "kit/style.h"
#include "model/game.h"
#include "ui/placeholder_card.h"

namespace dl {

LocationScreen::LocationScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("LocationScreen"));
}

void LocationScreen::setup(const QString& loc_id) {
    loc_id_ = loc_id;
}

void LocationScreen::refresh_top() {}

bool LocationScreen::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT back_pressed();
    return true;
}

// needs: the real place; until then a card with the first commission and chat.
void LocationScreen::build() {
    Game& g = ctx_.game;
    const Record& loc = g.location_by_id(loc_id_.toStdString());
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("返回"), [this] { Q_EMIT back_pressed(); }}};
    const std::vector<std::string> chars = get_str_list(loc, "chars");
    for (const Record& o : g.tables().orders) {
        const std::string client = get_str(o, "client");
        if (std::find(chars.begin(), chars.end(), client) == chars.end() || !g.in_pool(o)) continue;
        acts.push_back({QStringLiteral("接单 · ") + qs(get_str(o, "title")),
                        [this, o] { Q_EMIT order_chosen(o); }});
        break;
    }
    for (const std::string& c : chars) {
        if (!g.is_met(c)) continue;
        const QString cid = qs(c);
        acts.push_back({QStringLiteral("聊天 · ") + qs(get_str(g.character(c), "name", c)),
                        [this, cid] { Q_EMIT chat_pressed(cid); }});
        break;
    }
    acts.push_back({QStringLiteral("再看一遍"), [this] { Q_EMIT meet_done(); }});
    card_ = new PlaceholderCard(this, ctx_,
                                {.class_name = QStringLiteral("LocationScreen"),
                                 .detail = loc_id_,
                                 .actions = std::move(acts)});
}

}  // namespace dl
