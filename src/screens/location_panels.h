// The place screen's own panels: the mall's convenience store, gift shop,
// used market and stall entry, the park's fishing card and basket line, and
// the part-time card of any place with a job. The place screen puts the
// column where its layout leaves room for it and forwards the signals.
#pragma once

#include <QPointer>
#include <vector>

#include "kit/record_meta.h"
#include "kit/widgets.h"
#include "model/signal.h"
#include "ui/common/ctx.h"
#include "ui/side/fishing_view.h"
#include "ui/side/stall_view.h"

namespace dl {

class View;

// The panels one by one, for a host that spreads them over two columns.
enum class PanelKind { Fishing, Store, Gifts, Used, PartTime, Stall };

// "周末才开市。今天是周%s。": the weekday of a day, "一" for day 1.
QString weekday_name(int day);

class LocationPanels : public Widget {
    Q_OBJECT
  public:
    // host: the place screen, which the panels' overlays (fishing, stall)
    // and toasts are added to.
    LocationPanels(const Ctx& ctx, const QString& loc_id, View& host,
                   QGraphicsItem* parent = nullptr);
    // False when the place has no panel at all (the column can be left out).
    bool has_panels() const { return has_panels_; }
    // The in-place refresh: enabled states, captions and figures from Game.
    void refresh();

    // One panel, or null when the place has none of that kind. In this
    // column's order: the park's fishing card, the mall's store, gift shop
    // and used market, the part-time card, the stall card.
    QGraphicsWidget* panel(PanelKind k) const;
    std::vector<PanelKind> kinds() const;
    // For the mall's two columns: moves the part-time and stall cards out of
    // this column into a new one for the host's right column (null when
    // there are none). The panels keep working wherever they stand.
    Widget* take_right_column();

    // Built parts, for tests and the host.
    const std::vector<Button*>& store_buttons() const { return store_buttons_; }
    const std::vector<Button*>& gift_buttons() const { return gift_buttons_; }
    const std::vector<Button*>& used_buttons() const { return used_buttons_; }
    Button* part_time_button() const { return part_time_btn_; }
    Button* stall_button() const { return stall_btn_; }
    Button* fish_button() const { return fish_btn_; }
    Label* store_line() const { return store_line_; }
    Label* stall_stock() const { return stall_stock_; }
    Label* stall_result() const { return stall_result_; }
    Label* basket_line() const { return basket_line_; }
    Label* fish_status() const { return fish_status_; }
    FishingView* fishing() const { return fishing_; }
    StallView* stall() const { return stall_; }

  signals:
    // The place asks to be built again (a used purchase, a gift bought during
    // the tutorial).
    void rebuild_requested();
    // Money or stamina changed in place: the host redraws its top bar.
    void figures_changed();

  private:
    struct Entry {
        PanelKind kind;
        QPointer<QGraphicsWidget> w;
    };
    void add_panel(PanelKind k, QGraphicsWidget* w);
    Widget* build_store();
    Widget* build_gifts();
    Widget* build_used();
    Widget* build_part_time();
    Widget* build_stall();
    Widget* build_fishing();
    void buy_store(const Record& item);
    void buy_gift(const Record& gift, Button* b);
    void buy_used(const Record& offer);
    void work_shift();
    void open_stall();
    void open_fishing();
    void stall_done(const Record& r);
    void fishing_done(const Record& r);
    void refresh_gift_buttons();
    void mark_refusing_store();
    void refresh_part_time();
    void refresh_stall();
    void stats_changed();
    void toast(const QString& text);
    void money_float(int amount);

    Ctx ctx_;
    QString loc_id_;
    View& host_;
    bool has_panels_ = false;
    std::vector<Entry> panels_;
    std::vector<Button*> store_buttons_;
    std::vector<Button*> gift_buttons_;
    std::vector<int> gift_prices_;
    std::vector<Button*> used_buttons_;
    Label* store_line_ = nullptr;
    // These two may stand in the host's other column, which can go first.
    QPointer<Button> part_time_btn_;
    QPointer<Button> stall_btn_;
    bool stall_closed_today_ = false;
    QPointer<Label> stall_stock_;
    QPointer<Label> stall_result_;
    Button* fish_btn_ = nullptr;
    Label* basket_line_ = nullptr;
    Label* fish_status_ = nullptr;
    QPointer<FishingView> fishing_;
    QPointer<StallView> stall_;
    Connection on_change_;
};

}  // namespace dl
