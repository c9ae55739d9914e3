// The city map: one pin per place, with dots for a first meeting due and a
// commission waiting, and the HUD bar. Pins and dots are decided when the map
// is built; only the HUD bar follows later changes.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <vector>

#include "kit/view.h"
#include "kit/widgets.h"
#include "model/json.h"
#include "model/signal.h"
#include "ui/common/ctx.h"

namespace dl {

class HudBar;
class Game;

// Where a pin's card stands: its top left 112, 46 up and left of the place's
// share of the screen, kept inside the canvas margins so no pin is lost.
QPointF pin_origin(QPointF share, QSizeF screen, QSizeF card, qreal margin = 16);
// The picture name of a place's icon and the character on its tile otherwise.
QString pin_picture(const QString& place_id);
QString pin_glyph(const QString& place_id);
// The dots of one place, read from Game at build time.
bool place_has_new_face(Game& g, const Record& loc);
bool place_has_commission(Game& g, const Record& loc);

// One place on the map: the whole card is the hit area.
class CityPin : public Panel {
    Q_OBJECT
  public:
    CityPin(const Record& loc, bool red, bool pink, QGraphicsItem* parent = nullptr);
    const QString& place_id() const { return id_; }
    QPointF share() const { return share_; }
    bool red_dot() const { return red_; }
    bool pink_dot() const { return pink_; }
    Widget* red_dot_item() const { return red_dot_; }
    Widget* pink_dot_item() const { return pink_dot_; }
    void place_dots();

  signals:
    void pressed(const QString& id);

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* e) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* e) override;
    void resizeEvent(QGraphicsSceneResizeEvent* e) override;

  private:
    QString id_;
    QPointF share_;
    bool red_ = false, pink_ = false;
    Widget* red_dot_ = nullptr;
    Widget* pink_dot_ = nullptr;
};

class CityScreen : public View {
    Q_OBJECT
  public:
    explicit CityScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("city_screen"); }
    bool covers_canvas() const override { return true; }
    // Asks the HUD bar to redraw.
    void refresh_top() override;
    bool unhandled_key(QKeyEvent* e) override;
    HudBar* hud() const { return hud_; }
    const std::vector<CityPin*>& pins() const { return pins_; }
    Widget* legend() const { return legend_; }

  signals:
    void location_selected(const QString& id);
    void back_pressed();
    void phone_pressed();
    void date_pressed();
    void menu_pressed();

  protected:
    void build() override;
    void relayout() override;

  private:
    void build_legend();

    Ctx ctx_;
    HudBar* hud_ = nullptr;
    std::vector<CityPin*> pins_;
    QPointer<Widget> legend_;
    Connection on_change_;
};

}  // namespace dl
