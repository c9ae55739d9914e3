// The routes of the run: what each signal of each view leads to, from the
// title through the days, the contest and the ending back to the title.
#include <QStringList>

#include "app/router.h"
#include "audio/music.h"
#include "kit/style.h"
#include "model/game.h"
#include "model/run_text.h"
#include "screens/album_screen.h"
#include "screens/city_screen.h"
#include "screens/day_summary_screen.h"
#include "screens/ending_view.h"
#include "screens/gameover_screen.h"
#include "screens/location_screen.h"
#include "screens/result_screen.h"
#include "screens/room_screen.h"
#include "screens/title_main.h"
#include "screens/work_screen.h"
#include "ui/common/confirm_view.h"
#include "ui/order/order_dialog.h"
#include "ui/phone/phone_ui.h"
#include "ui/rel/offline_talk_view.h"
#include "ui/run/ng_plus_view.h"
#include "ui/run/opening_cutscene.h"
#include "ui/side/contest_tutorial_view.h"
#include "ui/side/contest_view.h"
#include "ui/side/contest_work_view.h"

namespace dl {

// Reads the choice from the run state, so a new run has to be set up before this is called.
// Without a music player in the context it does nothing.
void Router::_start_run_music() {
    if (Music* m = ctx_.music) m->play_index(ctx_.game.state().music_choice);
}

// ---- title, new game, continue ----

void Router::show_title() {
    if (_tutorial) _tutorial->hide_tutorial();
    auto* t = make<TitleScreen>();
    t->set_full_ui(true);
    connect(t, &TitleScreen::new_game_pressed, this, [this] { _on_new_game(); });
    connect(t, &TitleScreen::continue_pressed, this, [this] { _continue_game(); });
    _swap(t);
}

// With New Game Plus ready, no run starts here: the player picks a mode first, and the run begins
// in the handlers of show_ng_plus().
void Router::_on_new_game() {
    if (ctx_.game.state().ng_plus_ready) {
        show_ng_plus();
        return;
    }
    ctx_.game.new_game();
    _start_run_music();
    show_opening();
}

// Laid over the current screen. Picking a mode closes the choice, starts the run in that mode,
// then its music, then the opening. Going back starts nothing.
void Router::show_ng_plus() {
    auto* choice = make<NgPlusView>();
    // The guard turns null if the view is deleted, so a handler holds no dangling pointer to it.
    QPointer<NgPlusView> guard(choice);
    auto start = [this, guard](const char* mode) {
        _close(guard);
        ctx_.game.start_new_game_plus(mode);
        _start_run_music();
        show_opening();
    };
    connect(choice, &NgPlusView::cash_pressed, this, [start] { start("cash"); });
    connect(choice, &NgPlusView::items_pressed, this, [start] { start("items"); });
    connect(choice, &NgPlusView::back_pressed, this, [this, guard] {
        _close(guard);
        // The choice may have been opened over the title, which is then still there and needs no
        // rebuilding. Over another screen, or none, the title is shown.
        if (!_current || _current->source_name() != QLatin1String("title_main")) show_title();
    });
    // Its card is taller than the room above the title's column: what shows
    // beneath its edge would read as cut.
    if (auto* title = qobject_cast<TitleScreen*>(_current.data()))
        hide_while(title->column(), choice);
    _add_overlay(choice);
}

void Router::show_opening() {
    auto* o = make<OpeningCutscene>();
    connect(o, &OpeningCutscene::finished, this, [this] { show_room(); });
    _swap(o);
}

// An order in hand comes before the deadline: a run saved in the middle of an order returns to the
// workbench even when its days are over. Past the deadline, an unseen contest goes through
// _after_summary(), which leads to it unless the run is broke; with the contest seen, show_room()
// decides between the room and the ending.
void Router::_continue_game() {
    ctx_.play("page");
    const RunState& s = ctx_.game.state();
    if (!s.current_order.empty()) {
        _enter_work(s.current_order);
    } else if (ctx_.game.past_deadline()) {
        if (s.contest_seen)
            show_room();
        else
            _after_summary();
    } else {
        show_room();
    }
}

// ---- the hub and the city ----

void Router::show_room() {
    // The gate to the ending. Past the deadline, the room still opens if a confession is possible,
    // and confession_done then leads to the ending; it also opens once the ending has been seen.
    // Otherwise the ending takes the room's place, so a route that calls show_room() needs no
    // deadline check of its own.
    const RunState& s = ctx_.game.state();
    if (ctx_.game.past_deadline() && !ctx_.game.can_confess() && !s.ending_seen) {
        _show_ending();
        return;
    }
    auto* r = make<RoomScreen>();
    r->set_full_ui(true);
    connect(r, &RoomScreen::work_pressed, this, [this] { show_pc_gigs(); });
    connect(r, &RoomScreen::contest_pressed, this, [this] { _show_contest_work(); });
    connect(r, &RoomScreen::sleep_pressed, this, [this] { _ask_end_day(); });
    connect(r, &RoomScreen::door_pressed, this, [this] { show_city(); });
    connect(r, &RoomScreen::confession_done, this, [this] { _show_ending(); });
    connect(r, &RoomScreen::phone_pressed, this, [this] { show_phone(); });
    connect(r, &RoomScreen::date_pressed, this, [this] { show_phone(QStringLiteral("calendar")); });
    // An event ends by building the room anew, which also runs the ending check above again.
    connect(r, &RoomScreen::event_done, this, [this] { show_room(); });
    connect(r, &RoomScreen::menu_pressed, this, [this] { show_menu(); });
    _swap(r);
    if (_tutorial) _tutorial->start_for_room();
    _maybe_show_contest_tutorial();
}

void Router::show_city() {
    auto* c = make<CityScreen>();
    connect(c, &CityScreen::location_selected, this,
            [this](const QString& id) { show_location(id); });
    connect(c, &CityScreen::phone_pressed, this, [this] { show_phone(); });
    connect(c, &CityScreen::date_pressed, this, [this] { show_phone(QStringLiteral("calendar")); });
    connect(c, &CityScreen::back_pressed, this, [this] { show_room(); });
    connect(c, &CityScreen::menu_pressed, this, [this] { show_menu(); });
    _swap(c);
}

// The id "home" gets no LocationScreen; it leads to the room, and so through the ending check in
// show_room().
void Router::show_location(const QString& id) {
    if (id == QLatin1String("home")) {
        show_room();
        return;
    }
    auto* p = make<LocationScreen>();
    p->setup(id);
    connect(p, &LocationScreen::back_pressed, this, [this] { show_city(); });
    connect(p, &LocationScreen::order_chosen, this, [this](const Record& o) { _start_order(o); });
    connect(p, &LocationScreen::chat_pressed, this,
            [this](const QString& cid) { _open_chat(cid); });
    // The place is built again after a meeting. The id is captured by value, since the reference
    // passed in may be gone when the signal comes.
    connect(p, &LocationScreen::meet_done, this, [this, id] { show_location(id); });
    connect(p, &LocationScreen::menu_pressed, this, [this] { show_menu(); });
    connect(p, &LocationScreen::end_day_pressed, this, [this] { show_day_summary(); });
    _swap(p);
    // The game hears of the arrival before the coach starts, so a tutorial step changed by
    // entering is already in place when the coach looks for its target.
    ctx_.game.tutorial_enter_location(id.toStdString());
    if (_tutorial) _tutorial->start_for_room();
}

void Router::show_album() {
    auto* a = make<AlbumScreen>();
    connect(a, &AlbumScreen::back_pressed, this, [this] { show_room(); });
    _swap(a);
}

// During the tutorial the chat goes through the phone, because the coach's third step looks for
// its topic buttons there and would find none in OfflineTalkView. At other times the talk opens
// over the place.
void Router::_open_chat(const QString& cid) {
    if (ctx_.game.tutorial_on()) {
        show_phone(cid);
        if (_phone) _phone->set_from_location(true);
        return;
    }
    auto* talk = make<OfflineTalkView>();
    talk->setup(cid);
    QPointer<OfflineTalkView> guard(talk);
    connect(talk, &OfflineTalkView::closed, this, [this, guard] {
        _close(guard);
        _restore_screen_scale();
        // The screen beneath was not rebuilt while the talk was open, so its top is refreshed by
        // hand.
        if (_current) _current->refresh_top();
    });
    _add_overlay(talk);
}

// ---- the road of an order ----

void Router::_start_order(const Record& order) {
    Game& g = ctx_.game;
    // One order at a time: a second press before the dialogue is answered takes nothing.
    if (cards_->is_open(QStringLiteral("order_dialog"))) return;
    // begin_order() runs only when the check passes, so a refused order is never begun. If either
    // says no, the bad sound plays, and a toast follows only when the check gave a reason.
    if (const Verdict v = g.check_begin_order(order); !v || !g.begin_order(order)) {
        ctx_.play("bad");
        if (!v.reason.empty()) _toast(qs(v.reason));
        return;
    }
    // Anonymous clients and gigs have no dialogue: the order, already begun, goes straight to the
    // workbench. Other orders get there when the dialogue is done.
    if (get_str(order, "client") == "anon" || get_bool(order, "gig", false))
        _enter_work(order);
    else
        show_order_dialog(order, dialogue_lines(g, order));
}

void Router::show_order_dialog(const Record& order, const std::vector<std::string>& lines) {
    auto* dialog = make<OrderDialog>();
    dialog->setup(qs(get_str(order, "client")), lines);
    QPointer<OrderDialog> guard(dialog);
    // The order is captured by value: the dialogue stays open long after this call returns, and
    // the caller's record may not last that long.
    connect(dialog, &OrderDialog::done, this, [this, guard, order] {
        _close(guard);
        _enter_work(order);
    });
    _add_overlay(dialog);
}

void Router::_enter_work(const Record& order) {
    auto* w = make<WorkScreen>();
    // A gig is taken at the computer in the room, so leaving the workbench returns there; other
    // orders return to the city.
    const bool gig = get_bool(order, "gig", false);
    connect(w, &WorkScreen::back_pressed, this, [this, gig] { gig ? show_room() : show_city(); });
    connect(w, &WorkScreen::submitted, this,
            [this, order](const Record& r) { _on_submitted(r, order); });
    connect(w, &WorkScreen::menu_pressed, this, [this] { show_menu(); });
    _swap(w);
}

// The order is settled before the result screen is built. The result is a copy of its own, so
// whatever finish_order() may write into it reaches the screen and not the sender's record.
void Router::_on_submitted(Record result, const Record& order) {
    ctx_.game.finish_order(order, result);
    show_result(order, result);
}

void Router::show_result(const Record& order, const Record& result) {
    auto* r = make<ResultScreen>();
    r->setup(order, result);
    const bool gig = get_bool(order, "gig", false);
    connect(r, &ResultScreen::next_pressed, this, [this] { show_room(); });
    // For a gig, the room comes first and the list of gigs opens over it; in the other order the
    // list would come up before its room. Other orders are looked for in the city.
    connect(r, &ResultScreen::again_pressed, this, [this, gig] {
        if (gig) {
            show_room();
            show_pc_gigs();
        } else {
            show_city();
        }
    });
    _swap(r);
}

void Router::_show_contest_work() {
    auto* editor = make<ContestWorkView>();
    QPointer<ContestWorkView> guard(editor);
    connect(editor, &ContestWorkView::closed, this, [this, guard] { _close(guard); });
    _add_overlay(editor);
}

void Router::show_contest_notice() {
    auto* notice = make<ContestTutorialView>();
    QPointer<ContestTutorialView> guard(notice);
    // The notice is closed before the editor opens, so the two don't lie on top of each other.
    connect(notice, &ContestTutorialView::go_pressed, this, [this, guard] {
        _close(guard);
        _show_contest_work();
    });
    connect(notice, &ContestTutorialView::skip_pressed, this, [this, guard] { _close(guard); });
    _add_overlay(notice);
}

// ---- the end of a day and of the run ----

void Router::_ask_end_day() {
    const ConfirmTexts q = end_day_question(ctx_.game);
    if (!q.ask) {
        show_day_summary();
        return;
    }
    auto* dialog = new ConfirmView;
    dialog->setup(qs(q.title), qs(q.body), qs(q.confirm), qs(q.cancel));
    QPointer<ConfirmView> guard(dialog);
    connect(dialog, &ConfirmView::confirmed, this, [this, guard] {
        _close(guard);
        show_day_summary();
    });
    connect(dialog, &ConfirmView::cancelled, this, [this, guard] { _close(guard); });
    _add_overlay(dialog);
}

// end_day() changes the run, so it is called here alone and show_summary() just displays the
// record it is given.
void Router::show_day_summary() {
    show_summary(ctx_.game.end_day());
}

void Router::show_summary(const Record& summary) {
    auto* d = make<DaySummaryScreen>();
    d->setup(summary);
    connect(d, &DaySummaryScreen::next_day, this, [this] { _after_summary(); });
    _swap(d);
}

// The order of the checks decides what wins. A broke run ends before the contest. Past the
// deadline with the contest unseen, the contest comes first and the give-up request isn't taken in
// this pass. With none of these the next day starts in the room.
void Router::_after_summary() {
    Game& g = ctx_.game;
    if (g.take_broke_request()) {
        show_gameover(QStringLiteral("broke"));
    } else if (g.past_deadline() && !g.state().contest_seen) {
        _show_contest();
    } else if (g.take_giveup_request()) {
        show_gameover(QStringLiteral("giveup"));
    } else {
        show_room();
    }
}

void Router::_show_contest() {
    const Record closed = ctx_.game.close_contest();
    show_contest_result(get_obj(closed, "result"));
    // The toast follows the screen change, so it appears over the contest's result; an empty id
    // means there is no achievement to show.
    if (const std::string ach = get_str(closed, "ach"); !ach.empty()) _ach_toast(qs(ach));
}

void Router::show_contest_result(const Record& result) {
    auto* c = make<ContestView>();
    c->setup(result);
    // The way on from the contest is the room, where show_room() turns to the ending unless a
    // confession is still possible.
    connect(c, &ContestView::done, this, [this] { show_room(); });
    _swap(c);
}

// Closes the run, then shows the ending it returned. The view gets the achievement each time, but
// the toast appears only when the record is marked fresh.
void Router::_show_ending() {
    const Record closed = ctx_.game.close_run();
    const Record& e = get_obj(closed, "ending");
    const QString ach = qs(get_str(e, "ach"));
    show_ending(qs(get_str(e, "cid")), qs(get_str(e, "text")), ach);
    if (get_bool(closed, "fresh", false)) _ach_toast(ach);
}

void Router::show_ending(const QString& cid, const QString& text, const QString& ach) {
    auto* v = make<EndingView>();
    v->setup(cid, text, ach);
    connect(v, &EndingView::title_pressed, this, [this] { show_title(); });
    _swap(v);
}

// One string serves twice: kind, such as "broke" or "giveup", picks the screen and is also the id
// of the achievement to unlock. The unlock's answer is kept so that the toast can wait until the
// screen has changed.
void Router::show_gameover(const QString& kind) {
    const bool fresh = ctx_.game.unlock_ach(kind.toStdString());
    auto* v = make<GameOverScreen>();
    v->setup(kind);
    connect(v, &GameOverScreen::restart_pressed, this, [this] { show_title(); });
    _swap(v);
    if (fresh) _ach_toast(kind);
}

}  // namespace dl
