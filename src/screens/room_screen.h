// The room: the hub of every day. The computer, the bed and the door, the HUD
// bar, and the story content that waits for the player when they come home.
// Every visit builds a new room; its waiting cards open as it is built.
#pragma once

#include <QPointer>
#include <QRectF>

#include "kit/view.h"
#include "model/json.h"
#include "model/room_cards.h"
#include "ui/common/ctx.h"

namespace dl {

class HudBar;
class CaptionButton;
class Drift;

// A hotspot's box on the screen: the box scaled for touch, its centre (shares
// of the screen) kept so the whole box stays 64 inside every inset edge.
QRectF hotspot_rect(QSizeF screen, QPointF centre_share, QSizeF box, const Record& insets);
// The hotspot icon by the caption's first word.
QString hotspot_icon(const QString& caption);

class RoomScreen : public View {
    Q_OBJECT
  public:
    static constexpr qreal TOUCH_SCALE = 1.18;
    static constexpr qreal HOTSPOT_EDGE = 64;

    explicit RoomScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("room_screen"); }
    bool covers_canvas() const override { return true; }
    // Asks the HUD bar to redraw.
    void refresh_top() override;
    bool unhandled_key(QKeyEvent* e) override;
    HudBar* hud() const { return hud_; }
    CaptionButton* hotspot(int i) const { return i >= 0 && i < 3 ? spots_[i] : nullptr; }
    Drift* dust() const { return dust_; }
    // What this visit's invitation check gave (empty when nothing was scheduled).
    const Record& invite_result() const { return visit_.invite; }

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
    void relayout() override;

  private:
    void build_hotspots();
    void bounce(QGraphicsObject* icon, qreal scale, qreal tilt_rad);

    // Opens the next waiting card the model answers, if any.
    void open_next();
    void open_confession_scene(const QString& cid);

    Ctx ctx_;
    HudBar* hud_ = nullptr;
    Drift* dust_ = nullptr;
    CaptionButton* spots_[3] = {};
    RoomVisit visit_;
};

}  // namespace dl
