// Router: the root view of the main scene. It lays the paper background,
// holds the tutorial layer, shows one screen at a time, keeps the phone, the
// pause menu and the gig board, shows toasts and achievement banners, and
// leads the run from the title to the ending and back. It holds no game
// state: the rules are Game's, the views report by signals.
#pragma once

#include <QPointer>
#include <QVariantList>
#include <functional>
#include <map>

#include "frame/record_meta.h"
#include "frame/view.h"

namespace dl {

class Game;

class Router : public View {
    Q_OBJECT
  public:
    // The one table: a view's class name to the factory that makes it with
    // the inputs of its setup. Views not built yet are placeholder cards.
    using Factory = std::function<View*(Router&, const QVariantList& inputs)>;
    static const std::map<QString, Factory>& view_table();

    explicit Router(Game& game, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("main_rollback"); }
    Game& game() { return game_; }
    // Input no view consumed: F11, and the cancel action for the kept overlays.
    bool unhandled_key(QKeyEvent* e) override;

    View* make(const QString& name, const QVariantList& inputs = {});

    // Read by name by the tutorial.
    QPointer<View> _current;
    QPointer<View> _pc_gigs;
    QPointer<View> _phone;
    QPointer<View> _menu;
    QPointer<Widget> _tutorial;
    QPointer<Widget> _transition;

    // ---- the mechanism ----
    void _swap(View* next);
    void show_phone(const QString& focus = {});
    void _close_phone();
    void show_menu();
    void _close_menu();
    void show_pc_gigs();
    void _restore_screen_scale();
    Widget* _toast(const QString& text);
    Widget* _ach_toast(const QString& id);
    void _maybe_show_contest_tutorial();

    // ---- the routes of the run ----
    void show_title();
    void show_opening();
    void show_room();
    void show_city();
    void show_location(const QString& id);
    void show_album();
    void show_day_summary();
    void show_gameover(const QString& kind = QStringLiteral("evict"));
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

  signals:
    // After every swap, with the new screen's source name.
    void screen_shown(const QString& source);

  protected:
    void build() override;
    void relayout() override;

  private:
    // Adds a view above everything open and returns it.
    View* _add_overlay(View* v);
    void _start_run_music();
    void _contest_wait_step();
    void _tutorial_call(const char* op);

    Game& game_;
    Widget* paper_ = nullptr;
    Widget* cover_ = nullptr;
};

}  // namespace dl
