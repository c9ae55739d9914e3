// The routes of the run: what each signal of each view leads to, from the
// title through the days, the contest and the ending back to the title.
#include <QStringList>

#include "frame/main_rollback.h"
#include "frame/music.h"
#include "frame/run_text.h"
#include "frame/services.h"
#include "frame/signal_wire.h"
#include "frame/style.h"
#include "model/game.h"
#include "ui/confirm_view.h"

namespace dl {

namespace {

// The way records travel to a view's setup; handlers unpack those coming back with
// value<Record>().
QVariant rec(const Record& r) {
    return QVariant::fromValue(r);
}

QStringList to_qt(const std::vector<std::string>& lines) {
    QStringList out;
    for (const auto& l : lines) out << qs(l);
    return out;
}

}  // namespace

// Called once the new run is set up, because music_choice is read from the state at that moment.
// The volume is left as it is.
void Router::_start_run_music() {
    if (Music* m = app_music()) m->play_index(game_.state().music_choice);
}

// ---- title, new game, continue ----

void Router::show_title() {
    _tutorial_call("hide_tutorial");
    View* t = make(QStringLiteral("TitleScreen"));
    // _swap reads full_ui before the view is built, so it has to be set by then.
    t->setProperty("full_ui", true);
    wire(t, "new_game_pressed", [this](auto&) { _on_new_game(); });
    wire(t, "continue_pressed", [this](auto&) { _continue_game(); });
    _swap(t);
}

void Router::_on_new_game() {
    // With this flag set the run is not started yet: the choice lies over the title, and the state
    // changes when one of its two signals arrives.
    if (game_.state().ng_plus_ready) {
        View* choice = make(QStringLiteral("NgPlusView"));
        for (const char* mode : {"cash", "items"}) {
            // The handler runs long after the loop has ended, so it captures its own copy of the
            // mode.
            const std::string m = mode;
            wire(choice, m == "cash" ? "cash_pressed" : "items_pressed", [this, m](auto&) {
                game_.start_new_game_plus(m);
                _start_run_music();
                show_opening();
            });
        }
        _add_overlay(choice);
        return;
    }
    game_.new_game();
    _start_run_music();
    show_opening();
}

void Router::show_opening() {
    View* o = make(QStringLiteral("OpeningCutscene"));
    wire(o, "finished", [this](auto&) { show_room(); });
    _swap(o);
}

void Router::_continue_game() {
    play_sound("page");
    const RunState& s = game_.state();
    // An order in progress goes before the day check, so the player returns to the work screen.
    // Otherwise day 31 with the contest unseen goes through _after_summary to the contest, unless
    // a broke request is waiting; with the contest seen it goes to the room, which may lead on to
    // the ending.
    if (!s.current_order.empty()) {
        _enter_work(s.current_order);
    } else if (s.day > 30) {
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
    const RunState& s = game_.state();
    // Past day 30 the room opens only while a confession is still possible or once the ending has
    // been seen. On day 31 with neither, each route to the room leads to the ending instead.
    if (s.day > 30 && !game_.can_confess() && !s.ending_seen) {
        _show_ending();
        return;
    }
    View* r = make(QStringLiteral("RoomScreen"));
    r->setProperty("full_ui", true);
    wire(r, "work_pressed", [this](auto&) { show_pc_gigs(); });
    wire(r, "contest_pressed", [this](auto&) { _show_contest_work(); });
    wire(r, "sleep_pressed", [this](auto&) { _ask_end_day(); });
    wire(r, "door_pressed", [this](auto&) { show_city(); });
    wire(r, "confession_done", [this](auto&) { _show_ending(); });
    wire(r, "phone_pressed", [this](auto&) { show_phone(); });
    wire(r, "date_pressed", [this](auto&) { show_phone(QStringLiteral("calendar")); });
    // The room is made anew, so it is built from the state the event left behind.
    wire(r, "event_done", [this](auto&) { show_room(); });
    wire(r, "menu_pressed", [this](auto&) { show_menu(); });
    _swap(r);
    // Both calls follow the swap: the tutorial reads _current by name, and the contest check gives
    // up unless _current is the room.
    _tutorial_call("start_for_room");
    _maybe_show_contest_tutorial();
}

void Router::show_city() {
    View* c = make(QStringLiteral("CityScreen"));
    wire(c, "location_selected", [this](const QVariant& id) { show_location(id.toString()); });
    wire(c, "phone_pressed", [this](auto&) { show_phone(); });
    wire(c, "date_pressed", [this](auto&) { show_phone(QStringLiteral("calendar")); });
    wire(c, "back_pressed", [this](auto&) { show_room(); });
    wire(c, "menu_pressed", [this](auto&) { show_menu(); });
    _swap(c);
}

void Router::show_location(const QString& id) {
    // Home is a place on the map without a location screen of its own.
    if (id == QLatin1String("home")) {
        show_room();
        return;
    }
    View* p = make(QStringLiteral("LocationScreen"), {id});
    wire(p, "back_pressed", [this](auto&) { show_city(); });
    wire(p, "order_chosen", [this](const QVariant& o) { _start_order(o.value<Record>()); });
    wire(p, "chat_pressed", [this](const QVariant& cid) { _open_chat(cid.toString()); });
    // The id is captured by value, since the argument may be gone when the meeting ends; the same
    // place is then built again.
    wire(p, "meet_done", [this, id](auto&) { show_location(id); });
    wire(p, "menu_pressed", [this](auto&) { show_menu(); });
    wire(p, "end_day_pressed", [this](auto&) { show_day_summary(); });
    _swap(p);
    // Runs on every entry, also when the same place is shown again after a meeting or after the
    // phone closes.
    game_.tutorial_enter_location(id.toStdString());
    _tutorial_call("start_for_room");
}

void Router::show_album() {
    View* a = make(QStringLiteral("AlbumScreen"));
    wire(a, "back_pressed", [this](auto&) { show_room(); });
    _swap(a);
}

void Router::_open_chat(const QString& cid) {
    // During the tutorial the talk takes place on the phone, opened at this character's chat, and
    // not in the offline view.
    if (game_.tutorial_on()) {
        show_phone(cid);
        if (_phone) _phone->setProperty("from_location", true);
        return;
    }
    View* talk = make(QStringLiteral("OfflineTalkView"), {cid});
    // A weak pointer, which turns null if the view is deleted before the handler runs.
    QPointer<View> guard(talk);
    wire(talk, "closed", [this, guard](auto&) {
        free_later(guard);
        _restore_screen_scale();
        call_if_present(_current, "refresh_top");
    });
    _add_overlay(talk);
}

// ---- the road of an order ----

void Router::_start_order(const Record& order) {
    // Each refusal plays the same sound; a null toast means that no reason is shown.
    auto refuse = [this](const char* toast) {
        play_sound("bad");
        if (toast) _toast(QString::fromUtf8(toast));
    };
    const std::string cid = get_str(order, "client");
    // Anonymous orders and gigs skip the dialogue and the checks below; begin_order alone decides
    // whether they start.
    if (cid == "anon" || get_bool(order, "gig", false)) {
        if (!game_.begin_order(order)) return refuse("体力不够");
        _enter_work(order);
        return;
    }
    // The order of the checks decides which reason the player reads: an order already done today
    // says so even if it is locked as well, and a locked one names the skill before the stamina.
    if (game_.state().done_orders.get(get_str(order, "id"), false))
        return refuse("这单今天已经做过了");
    if (game_.order_locked(order)) return refuse("设计水平不够，先接几单练练");
    if (!game_.can_take(order)) return refuse("体力不够，接不了这单");
    // The order is begun before the dialogue opens, so the "done" handler can enter the work
    // without asking again. A refusal at this point gives the sound but no text.
    if (!game_.begin_order(order)) return refuse(nullptr);

    View* dialog =
        make(QStringLiteral("OrderDialog"), {qs(cid), to_qt(dialogue_lines(game_, order))});
    QPointer<View> guard(dialog);
    // The order is captured by copy: the caller's record may be a temporary unpacked from a
    // signal, gone before the dialogue ends.
    wire(dialog, "done", [this, guard, order](auto&) {
        free_later(guard);
        _enter_work(order);
    });
    _add_overlay(dialog);
}

void Router::_enter_work(const Record& order) {
    View* w = make(QStringLiteral("WorkScreen"));
    const bool gig = get_bool(order, "gig", false);
    // Back leads to where the work came from: gigs are taken in the room, other orders out in the
    // city.
    wire(w, "back_pressed", [this, gig](auto&) { gig ? show_room() : show_city(); });
    // Copies the order, because _continue_game passes a reference into the game state, which can
    // change before the work is submitted.
    wire(w, "submitted",
         [this, order](const QVariant& r) { _on_submitted(r.value<Record>(), order); });
    wire(w, "menu_pressed", [this](auto&) { show_menu(); });
    _swap(w);
}

void Router::_on_submitted(Record result, const Record& order) {
    // Finishing comes before the view is made, so the result screen gets the result as it stands
    // after finish_order, which is handed this method's own copy.
    game_.finish_order(order, result);
    View* r = make(QStringLiteral("ResultScreen"), {rec(order), rec(result)});
    const bool gig = get_bool(order, "gig", false);
    wire(r, "next_pressed", [this](auto&) { show_room(); });
    wire(r, "again_pressed", [this, gig](auto&) {
        if (gig) {
            // The room has to come first: the gig board is an overlay at the same level, and a
            // screen swapped in after it would cover it.
            show_room();
            show_pc_gigs();
        } else {
            show_city();
        }
    });
    _swap(r);
}

void Router::_show_contest_work() {
    View* editor = make(QStringLiteral("ContestWorkView"));
    QPointer<View> guard(editor);
    // The editor lies over the current screen, so closing it needs no route back.
    wire(editor, "closed", [guard](auto&) { free_later(guard); });
    _add_overlay(editor);
}

// ---- the end of a day and of the run ----

void Router::_ask_end_day() {
    const ConfirmTexts q = end_day_question(game_);
    // Without a reason to ask, the day ends at once. Only the confirmed signal is connected here,
    // so cancelling leaves the day running.
    if (!q.ask) {
        show_day_summary();
        return;
    }
    auto* dialog = new ConfirmView;
    dialog->setup(qs(q.title), qs(q.body), qs(q.confirm), qs(q.cancel));
    connect(dialog, &ConfirmView::confirmed, this, [this] { show_day_summary(); });
    _add_overlay(dialog);
}

void Router::show_day_summary() {
    // Not a plain display call: each call ends a day in the game, so it must be reached once per
    // day. The screen merely shows the record that comes back.
    const Record summary = game_.end_day();
    View* d = make(QStringLiteral("DaySummaryScreen"), {rec(summary)});
    wire(d, "next_day", [this](auto&) { _after_summary(); });
    _swap(d);
}

void Router::_after_summary() {
    // The order matters. A broke run ends here even on day 31 and sees no contest. Past day 30 the
    // contest comes before the give-up request, which is then not asked for at all.
    if (game_.take_broke_request()) {
        show_gameover(QStringLiteral("broke"));
    } else if (game_.state().day > 30) {
        _show_contest();
    } else if (game_.take_giveup_request()) {
        show_gameover(QStringLiteral("giveup"));
    } else {
        show_room();
    }
}

void Router::_show_contest() {
    // The mark, the prize and the save all come before the view. If the game is closed during the
    // contest screen, _continue_game finds contest_seen set and goes to the room, not through the
    // contest again.
    game_.mark_contest_seen();
    const Record result = game_.contest_result();
    game_.claim_contest_prize(result);
    std::string ach;
    if (game_.contest_work_ready()) {
        // A rank of "gold" would give "contest_gold", a result without a rank "contest_none".
        // Without a finished work no achievement is tried, whatever the result holds.
        const std::string id = "contest_" + get_str(result, "rank", "none");
        if (game_.unlock_ach(id)) ach = id;
    }
    game_.save_game();
    View* c = make(QStringLiteral("ContestView"), {rec(result)});
    wire(c, "done", [this](auto&) { show_room(); });
    _swap(c);
    // Shown after the swap, since banner and screen share a level and the later child lies on top.
    if (!ach.empty()) _ach_toast(qs(ach));
}

void Router::_show_ending() {
    const Record e = game_.ending_for();
    const std::string ach = get_str(e, "ach");
    // The ending view gets the achievement id in either case; fresh decides on the banner alone,
    // so an ending reached again shows none.
    const bool fresh = !ach.empty() && game_.unlock_ach(ach);
    // Seen mark, preparation for the next run and save are done before the view appears, so they
    // do not depend on the player leaving it by its button.
    game_.mark_ending_seen();
    game_.prepare_ng_plus();
    game_.save_game();
    View* v = make(QStringLiteral("EndingView"),
                   {qs(get_str(e, "cid")), qs(get_str(e, "text")), qs(ach)});
    wire(v, "title_pressed", [this](auto&) { show_title(); });
    _swap(v);
    if (fresh) _ach_toast(qs(ach));
}

void Router::show_gameover(const QString& kind) {
    // The kind serves as achievement id too: "evict", "broke" and "giveup" are passed to
    // unlock_ach unchanged.
    const bool fresh = game_.unlock_ach(kind.toStdString());
    View* v = make(QStringLiteral("GameOverScreen"), {kind});
    wire(v, "restart_pressed", [this](auto&) { show_title(); });
    _swap(v);
    if (fresh) _ach_toast(kind);
}

}  // namespace dl
