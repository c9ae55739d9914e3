// Router: the root view of the main scene. It lays the paper background,
// holds the tutorial layer, shows one screen at a time, keeps one stack of
// open overlays (the phone, the pause menu and the gig board among them),
// shows toasts and achievement banners, and leads the run from the title to
// the ending and back. It holds no game state: the rules are Game's, the
// views report by signals, and whoever opens a view frees it, once.
#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "kit/card_host.h"
#include "kit/record_meta.h"
#include "kit/view.h"
#include "model/signal.h"
#include "ui/common/ctx.h"
#include "ui/run/menu_overlay.h"
#include "ui/order/pc_gigs_view.h"
#include "ui/phone/phone_ui.h"
#include "ui/run/tutorial_manager.h"

namespace dl {

class Game;
class CoverPicture;

class Router : public View, public TutorialHost {
    Q_OBJECT
  public:
    // The one table: a view's class name to how its route shows it, with the
    // route's inputs given as a JSON array (the UI driver's "open").
    struct Entry {
        QString source;
        bool overlay = false;
        std::function<void(Router&, const Record& args)> show;
    };
    static const std::map<QString, Entry>& view_table();

    explicit Router(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("main_rollback"); }
    Game& game() { return ctx_.game; }
    const Ctx& ctx() const { return ctx_; }
    // Input no view consumed: F11, and the cancel action for the kept overlays.
    bool unhandled_key(QKeyEvent* e) override;

    // Shows a view by class name as its route would; false for an unknown name.
    bool open(const QString& cls, const Record& args = Record::array());

    // What the tutorial reads.
    View* current_screen() const override { return _current; }
    PcGigsView* pc_gigs() const override { return _pc_gigs; }
    PhoneOverlay* phone() const override { return _phone; }
    QString current_place_id() const override;
    std::optional<TutorialTarget> tutorial_target() const override;
    MenuOverlay* menu() const { return _menu; }
    TutorialManager* tutorial() const { return _tutorial; }
    // The open overlays and cards, bottom to top.
    std::vector<View*> overlays() const;
    // The one owner of every card, in play, in the driver's open and in shots.
    CardHost& cards() { return *cards_; }

    void show_phone(const QString& focus = {});
    void show_menu();
    void show_pc_gigs();
    // Close the kept overlays (safe when none is open).
    void close_phone() { _close_phone(); }
    void close_menu() { _close_menu(); }
    void close_pc_gigs() { _close_pc_gigs(); }

    // ---- the routes of the run ----
    void show_title();
    void show_opening();
    void show_ng_plus();
    void show_room();
    void show_city();
    void show_location(const QString& id);
    void show_album();
    void show_day_summary();
    void show_summary(const Record& summary);
    void show_gameover(const QString& kind = QStringLiteral("evict"));
    void show_result(const Record& order, const Record& result);
    void show_contest_result(const Record& result);
    void show_ending(const QString& cid, const QString& text, const QString& ach);
    void show_contest_notice();
    void show_order_dialog(const Record& order, const std::vector<std::string>& lines);

  signals:
    // After every swap, with the new screen's source name.
    void screen_shown(const QString& source);

  protected:
    void build() override;

  private:
    // Tests and the shots reach the mechanism through it.
    friend struct RouterTestAccess;

    QPointer<View> _current;
    QPointer<PcGigsView> _pc_gigs;
    QPointer<PhoneOverlay> _phone;
    QPointer<MenuOverlay> _menu;
    QPointer<TutorialManager> _tutorial;
    QPointer<Widget> _transition;

    // ---- the mechanism ----
    void _swap(View* next);
    // Adds a view above everything open (null when one of its kind is open);
    // the router frees it with _close.
    View* _add_overlay(View* v);
    // Frees an open overlay, deferred; safe to call more than once.
    void _close(View* v);
    void _close_phone();
    void _close_menu();
    void _close_pc_gigs();
    void _restore_screen_scale();
    Widget* _toast(const QString& text);
    Widget* _ach_toast(const QString& id);
    void _maybe_show_contest_tutorial();

    // ---- the steps of the run ----
    void _on_new_game();
    void _continue_game();
    void _start_order(const Record& order);
    void _enter_work(const Record& order);
    void _on_submitted(Record result, const Record& order);
    void _show_contest_work();
    void _ask_end_day();
    void _after_summary();
    void _show_contest();
    void _show_ending();
    void _open_chat(const QString& cid);

    template <class T>
    T* make() {
        return new T(ctx_);
    }
    void _start_run_music();
    void _contest_wait_step();
    // The place id of the current screen when it is a place, else empty.
    QString location_shown() const;

    Ctx ctx_;
    Connection save_failed_;
    CardHost* cards_;
    Widget* paper_ = nullptr;
    CoverPicture* cover_ = nullptr;
};

}  // namespace dl
