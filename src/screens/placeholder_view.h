// A plain card that stands in for a view that is not built yet: it shows the
// view's name and offers the buttons its routes need, each emitting the real
// view's signal of the same name. One class, configured per name, so every
// route of the run runs before its real view arrives.
#pragma once

#include <QVariant>
#include <functional>
#include <vector>

#include "frame/record_meta.h"
#include "frame/view.h"

namespace dl {

class Label;
class HudBar;

struct PlaceholderAction {
    QString caption;
    const char* signal;
    // The signal's argument, read when pressed (an Order, a place id, ...).
    std::function<QVariant()> arg = {};
};

struct PlaceholderSpec {
    QString class_name = {};  // "RoomScreen"
    QString source = {};      // "room_screen"
    bool overlay = false;
    bool hud = false;  // carries a HUD bar, as the room and the city do
    std::vector<PlaceholderAction> actions = {};
    const char* cancel_signal = nullptr;  // the cancel action emits it, consumed
    bool frees_self = false;              // after it has reported, as some overlays do
};

class PlaceholderView : public View {
    Q_OBJECT
    Q_PROPERTY(QString loc_id MEMBER loc_id)
    Q_PROPERTY(QString view MEMBER view)
    Q_PROPERTY(QString chat_char MEMBER chat_char)
    Q_PROPERTY(bool from_location MEMBER from_location)
  public:
    explicit PlaceholderView(PlaceholderSpec spec, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return spec_.source; }
    const PlaceholderSpec& spec() const { return spec_; }
    // The inputs its real view takes by setup, shown on the card.
    void setup(const QVariantList& inputs) { inputs_ = inputs; }
    const QVariantList& inputs() const { return inputs_; }
    bool unhandled_key(QKeyEvent* e) override;
    // Presses the action whose signal is named, as a pointer would.
    bool press(const char* signal);

    // The members and operations the router reaches (place, phone, hubs).
    QString loc_id, view = QStringLiteral("apps"), chat_char;
    bool from_location = false;
    int refreshes = 0, rebuilds = 0;
    Q_INVOKABLE void refresh_top();
    Q_INVOKABLE void _rebuild();
    HudBar* hud() const { return hud_; }

  signals:
    // The union of the signals the router's routes listen to.
    void work_pressed();
    void contest_pressed();
    void sleep_pressed();
    void door_pressed();
    void confession_done();
    void phone_pressed();
    void date_pressed();
    void event_done();
    void menu_pressed();
    void location_selected(const QString& id);
    void back_pressed();
    void order_chosen(const dl::Record& order);
    void chat_pressed(const QString& cid);
    void meet_done();
    void end_day_pressed();
    void submitted(const dl::Record& result);
    void next_pressed();
    void again_pressed();
    void order_selected(const dl::Record& order);
    void go_pressed();
    void skip_pressed();
    void next_day();
    void title_pressed();
    void restart_pressed();
    void close_pressed();
    void album_pressed();
    void map_pressed();
    void order_pressed(const dl::Record& order);

  protected:
    void build() override;
    void relayout() override;

  private:
    QString detail_text() const;
    void fire(const PlaceholderAction& a);

    PlaceholderSpec spec_;
    QVariantList inputs_;
    Widget* dim_ = nullptr;
    Widget* card_ = nullptr;
    Label* detail_ = nullptr;
    HudBar* hud_ = nullptr;
};

}  // namespace dl
