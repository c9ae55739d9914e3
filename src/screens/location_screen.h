// A place in the city: its characters with their cards (chat, gift, date),
// today's commissions, first meetings, and the place's own panels.
#pragma once

#include <QPointer>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "kit/record_meta.h"
#include "kit/view.h"
#include "model/signal.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class CaptionButton;
class Label;
class LocationPanels;
class StatBar;
class ThinBar;
class TouchScroll;

// A take button of the "今天的委托" panel and the order it takes.
struct OrderButtonEntry {
    QPointer<Button> b;
    Record order;
};

// ---- the place's rules, free of the scene ----

// The first threshold still ahead of her affinity and its hint; at 100, 0 to go.
struct NextThreshold {
    int gap;
    const char* hint;
    int at;  // the threshold's affinity
};
NextThreshold next_threshold(int affinity);
// The line under her name: what the next threshold brings and how far it is
// ("好感 30 可以邀约 · 还差 27"), so it never reads as open now.
QString threshold_text(int affinity);
// Her face on the card: happy at 80+, smile at 60+, else calm, each only when
// she has it; boss always takes the game's pick; a missing face falls back to it.
std::string card_expression(const std::string& cid, int affinity, bool has_happy, bool has_smile,
                            bool has_calm, const std::string& game_pick);
// The backdrop key of a place ("country" shows the park), empty for none.
std::string backdrop_key(const std::string& place_id);
// Particles at a place: the day's count thinned in the evening (60 %, at least
// 6), then to 78 % (at least 4) in every phase.
int particle_count(int base, int phase);
// "★★☆" for a best of two stars out of three.
std::string stars_text(int best);

class LocationScreen : public View {
    Q_OBJECT
  public:
    explicit LocationScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    ~LocationScreen() override;
    QString source_name() const override { return QStringLiteral("location_screen"); }
    bool covers_canvas() const override { return true; }
    // The place to show; before the screen enters the scene, never again after.
    void setup(const QString& loc_id);
    const QString& loc_id() const { return loc_id_; }
    // One entry per row of today's commissions, filled when built.
    const std::vector<OrderButtonEntry>& order_buttons() const { return _order_buttons; }
    // Redraws the figures and the buttons' states from Game.
    void refresh_top() override;
    bool unhandled_key(QKeyEvent* e) override;

    // Built parts, for tests and the driver.
    struct CardParts {
        std::string cid;
        QPointer<CaptionButton> chat, gift, date;
        QPointer<StatBar> affinity;
        QPointer<Label> tier, next;
    };
    const std::vector<CardParts>& cards() const { return cards_; }
    Label* money_label() const { return money_; }
    Label* stamina_label() const { return stamina_; }
    const QString& last_meeting() const { return last_meet_; }
    // The place's toast (held 0.8 s, in the band 190 to 340) and the money
    // float after a purchase or a job, for the place's own panels.
    void toast(const QString& text);
    void money_float(int amount);
    View* date_confirm() const { return confirm_; }

  signals:
    void back_pressed();
    void order_chosen(const dl::Record& order);
    void chat_pressed(const QString& cid);
    void meet_done();
    void end_day_pressed();  // declared for the router; nothing emits it
    void menu_pressed();     // likewise

  protected:
    void build() override;
    void relayout() override;

  private:
    Widget* build_top_bar();
    Widget* build_card(const std::string& cid, int index);
    Widget* build_commissions(const std::vector<std::string>& met);
    Widget* build_order_row(const Record& order);
    Widget* build_idle(const std::vector<std::string>& met);
    Widget* build_placeholder();
    void build_backdrop();
    void stats_refresh();
    void follow_stamina();
    void refresh_order_buttons();
    void show_next_meeting();
    void arc_hook();
    void later_tutorial_refresh();
    void press_date(const std::string& cid);
    void open_date_confirm(const std::string& cid);
    void begin_date(const std::string& cid);

    Ctx ctx_;
    QString loc_id_;
    std::vector<OrderButtonEntry> _order_buttons;
    std::vector<CardParts> cards_;
    Widget* top_ = nullptr;
    TouchScroll* scroll_ = nullptr;
    Widget* content_ = nullptr;
    Label* money_ = nullptr;
    Label* stamina_ = nullptr;
    ThinBar* stamina_bar_ = nullptr;
    StatBar* park_bar_ = nullptr;
    LocationPanels* panels_ = nullptr;
    std::deque<Record> meetings_;
    QString last_meet_;
    QPointer<View> confirm_;
    std::optional<int> seen_money_, seen_stamina_;
    Connection on_change_;
};

}  // namespace dl
