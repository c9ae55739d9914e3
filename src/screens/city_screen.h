// The city map: one pin per place, with dots for a first meeting due and a
// commission waiting, and the HUD bar.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class HudBar;
class PlaceholderCard;

class CityScreen : public View {
    Q_OBJECT
  public:
    explicit CityScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("city_screen"); }
    // Asks the HUD bar to redraw.
    void refresh_top() override;
    bool unhandled_key(QKeyEvent* e) override;
    HudBar* hud() const { return hud_; }

  signals:
    void location_selected(const QString& id);
    void back_pressed();
    void phone_pressed();
    void date_pressed();
    void menu_pressed();

  protected:
    void build() override;

  private:
    Ctx ctx_;
    HudBar* hud_ = nullptr;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
