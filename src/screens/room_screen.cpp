#include "screens/room_screen.h"

#include <QKeyEvent>

#include "model/game.h"
#include "ui/hud_bar.h"
#include "ui/placeholder_card.h"

namespace dl {

RoomScreen::RoomScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("RoomScreen"));
}

void RoomScreen::refresh_top() {
    if (hud_) hud_->refresh();
}

bool RoomScreen::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT menu_pressed();
    return true;
}

void RoomScreen::settle_incident() {
    const Record& choices = get_list(ctx_.game.state().pending_event, "choices");
    // A copy: applying the choice clears the pending incident it lives in.
    if (!choices.empty()) ctx_.game.apply_event_choice(Record(choices[0]));
    Q_EMIT event_done();
}

// needs: the real room; until then a card with its ways on.
void RoomScreen::build() {
    Game& g = ctx_.game;
    std::vector<PlaceholderAction> acts{
        {QStringLiteral("门 · 出门"), [this] { Q_EMIT door_pressed(); }},
        {QStringLiteral("电脑 · 接活"), [this] { Q_EMIT work_pressed(); }},
        {QStringLiteral("床 · 收工"), [this] { Q_EMIT sleep_pressed(); }},
        {QStringLiteral("手机"), [this] { Q_EMIT phone_pressed(); }},
        {QStringLiteral("日历"), [this] { Q_EMIT date_pressed(); }},
        {QStringLiteral("菜单"), [this] { Q_EMIT menu_pressed(); }},
    };
    if (g.contest_work_unlocked())
        acts.push_back({QStringLiteral("大赛作品"), [this] { Q_EMIT contest_pressed(); }});
    if (!g.state().pending_event.empty())
        acts.push_back({QStringLiteral("处理意外"), [this] { settle_incident(); }});
    if (g.can_confess())
        acts.push_back({QStringLiteral("告白之后"), [this] { Q_EMIT confession_done(); }});
    card_ = new PlaceholderCard(
        this, ctx_,
        {.class_name = QStringLiteral("RoomScreen"), .hud = true, .actions = std::move(acts)});
    hud_ = card_->hud();
    connect(hud_, &HudBar::date_pressed, this, &RoomScreen::date_pressed);
    connect(hud_, &HudBar::phone_pressed, this, &RoomScreen::phone_pressed);
    connect(hud_, &HudBar::menu_pressed, this, &RoomScreen::menu_pressed);
}

}  // namespace dl
