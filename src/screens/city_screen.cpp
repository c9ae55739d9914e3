#include "screens/city_screen.h"

#include <QKeyEvent>

#include "kit/style.h"
#include "model/game.h"
#include "ui/hud_bar.h"
#include "ui/placeholder_card.h"

namespace dl {

CityScreen::CityScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("CityScreen"));
}

void CityScreen::refresh_top() {
    if (hud_) hud_->refresh();
}

bool CityScreen::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT back_pressed();
    return true;
}

// needs: the real map; until then a card with one button per place.
void CityScreen::build() {
    std::vector<PlaceholderAction> acts;
    for (const Record& loc : ctx_.game.location_list()) {
        const QString id = qs(get_str(loc, "id"));
        acts.push_back({qs(get_str(loc, "name", get_str(loc, "id"))),
                        [this, id] { Q_EMIT location_selected(id); }});
    }
    acts.push_back({QStringLiteral("回家"), [this] { Q_EMIT back_pressed(); }});
    card_ = new PlaceholderCard(
        this, ctx_,
        {.class_name = QStringLiteral("CityScreen"), .hud = true, .actions = std::move(acts)});
    hud_ = card_->hud();
    connect(hud_, &HudBar::date_pressed, this, &CityScreen::date_pressed);
    connect(hud_, &HudBar::phone_pressed, this, &CityScreen::phone_pressed);
    connect(hud_, &HudBar::menu_pressed, this, &CityScreen::menu_pressed);
}

}  // namespace dl
