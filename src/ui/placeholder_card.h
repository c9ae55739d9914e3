// The stand-in for a view that is not built yet: a plain card with the view's
// class name, a line about its inputs and one button per way on. The view
// keeps its real header; only its build() makes this card.
#pragma once

#include <functional>
#include <vector>

#include "kit/widgets.h"
#include "ui/ctx.h"

namespace dl {

class HudBar;
class Label;
class Panel;

struct PlaceholderAction {
    QString caption;
    std::function<void()> fire;
};

struct PlaceholderSpec {
    QString class_name = {};
    QString detail = {};
    bool overlay = false;  // dims and blocks what lies beneath
    bool hud = false;      // carries a HUD bar, as the room and the city do
    std::vector<PlaceholderAction> actions = {};
};

// Fills its parent view and lays itself out with it.
class PlaceholderCard : public Widget {
    Q_OBJECT
  public:
    PlaceholderCard(QGraphicsItem* view, const Ctx& ctx, PlaceholderSpec spec);
    HudBar* hud() const { return hud_; }
    void set_detail(const QString& text);

  protected:
    void resizeEvent(QGraphicsSceneResizeEvent* e) override;

  private:
    void place();

    Panel* card_ = nullptr;
    Label* detail_ = nullptr;
    HudBar* hud_ = nullptr;
    bool hud_room_ = false;
};

}  // namespace dl
