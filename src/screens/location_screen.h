// A place in the city: its characters with their cards (chat, gift, date),
// today's commissions, first meetings, and the place's own panels.
#pragma once

#include <QPointer>
#include <vector>

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class Button;
class PlaceholderCard;

// A take button of the "今天的委托" panel and the order it takes.
struct OrderButtonEntry {
    QPointer<Button> b;
    Record order;
};

class LocationScreen : public View {
    Q_OBJECT
  public:
    explicit LocationScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("location_screen"); }
    // The place to show; before the screen enters the scene, never again after.
    void setup(const QString& loc_id);
    const QString& loc_id() const { return loc_id_; }
    // One entry per row of today's commissions, filled when built.
    const std::vector<OrderButtonEntry>& order_buttons() const { return order_buttons_; }
    // Redraws the figures and the buttons' states from Game.
    void refresh_top() override;
    bool unhandled_key(QKeyEvent* e) override;

  signals:
    void back_pressed();
    void order_chosen(const dl::Record& order);
    void chat_pressed(const QString& cid);
    void meet_done();
    void end_day_pressed();  // declared for the router; nothing emits it
    void menu_pressed();     // likewise

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString loc_id_;
    std::vector<OrderButtonEntry> order_buttons_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
