// The room: the hub of every day. The computer, the bed and the door, the HUD
// bar, and the story content that waits for the player when they come home.
// Every visit builds a new room.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class HudBar;
class PlaceholderCard;

class RoomScreen : public View {
    Q_OBJECT
  public:
    explicit RoomScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("room_screen"); }
    // Asks the HUD bar to redraw.
    void refresh_top() override;
    bool unhandled_key(QKeyEvent* e) override;
    HudBar* hud() const { return hud_; }

  signals:
    void work_pressed();
    void sleep_pressed();
    void door_pressed();
    void contest_pressed();
    void phone_pressed();
    void date_pressed();
    void menu_pressed();
    void confession_done();
    void event_done();

  protected:
    void build() override;

  private:
    void settle_incident();

    Ctx ctx_;
    HudBar* hud_ = nullptr;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
