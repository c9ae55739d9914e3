// The router's mechanism: start-up, the swap, the kept overlays, toasts, the
// achievement banner, keys and the wait before the contest notice. The
// routes themselves are in run_flow.cpp, the view table in view_table.cpp.
#include "frame/main_rollback.h"

#include <QKeyEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>

#include "frame/game_window.h"
#include "frame/music.h"
#include "frame/services.h"
#include "frame/signal_wire.h"
#include "frame/style.h"
#include "frame/toast.h"
#include "model/game.h"
#include "ui/cover_picture.h"

namespace dl {

namespace {

// Levels above the screens; the screens and overlays lie at 0 in the order added.
constexpr qreal Z_PAPER = -20, Z_COVER = -19, Z_TRANSITION = 9, Z_TUTORIAL = 20;
// The gap between two looks at the room, not a limit on the whole wait: the look repeats for as
// long as a story overlay is open.
constexpr int CONTEST_WAIT_MS = 120;

// Achievement banner.
constexpr qreal BANNER_HALF_W = 260, BANNER_FROM = -160, BANNER_AT = 40, BANNER_GONE = -200;
const QColor BANNER_HEAD(0xF2, 0xC1, 0x4E);

// Story overlays of the room that hold the contest notice back.
const char* const STORY_OVERLAYS[] = {"story_beat_view", "msg_overlay",         "event_view",
                                      "fragment_view",   "date_view",           "invite_view",
                                      "moment_view",     "character_story_view"};

// Looks at direct children of the room only and matches them by source_name, so an overlay nested
// deeper, or one whose name is not in the list, does not delay the notice.
bool holds_notice_back(const QGraphicsItem* room) {
    for (QGraphicsItem* c : room->childItems()) {
        auto* v = dynamic_cast<View*>(c);
        if (!v) continue;
        for (const char* name : STORY_OVERLAYS)
            if (v->source_name() == QLatin1String(name)) return true;
    }
    return false;
}

// No start value is set, so Qt takes the property's value at the moment the animation starts. That
// lets two tweens of one property follow each other in a group, the second leaving from where the
// first ended.
QPropertyAnimation* tween(QObject* target, const char* prop, const QVariant& to, int ms,
                          QEasingCurve::Type curve = QEasingCurve::Linear) {
    auto* a = new QPropertyAnimation(target, prop, target);
    a->setEndValue(to);
    a->setDuration(ms);
    a->setEasingCurve(curve);
    return a;
}

}  // namespace

Router::Router(Game& game, QGraphicsItem* parent) : View(parent), game_(game) {
    setObjectName(QStringLiteral("Router"));
}

void Router::build() {
    // The run's music at the saved volume.
    if (Music* m = app_music()) {
        m->play_index(game_.state().music_choice);
        m->set_volume(game_.state().music_vol);
    }
    paper_ = new FillLayer(this, QColor::fromRgbF(1, 0.965f, 0.914f), 8);
    paper_->setZValue(Z_PAPER);
    Style& st = Style::get();
    const QString cover = st.asset_exists(QStringLiteral("assets/bg_soft.png"))
                              ? QStringLiteral("assets/bg_soft.png")
                              : QStringLiteral("assets/bg_room.png");
    cover_ = new CoverPicture(this, st.picture(cover, {1440, 810}));
    cover_->setZValue(Z_COVER);

    // needs: TutorialManager (the tutorial issue); until then an empty layer
    // that takes no input, reached by name like the real one.
    _tutorial = new Widget(this);
    _tutorial->setObjectName(QStringLiteral("TutorialManager"));
    _tutorial->set_ignore_pointer(true);
    // Screens and overlays added later stay at level 0, so this layer remains above them whatever
    // the order of adding.
    _tutorial->setZValue(Z_TUTORIAL);
    fill_parent(_tutorial);

    _transition = new Widget(this);
    _transition->set_ignore_pointer(true);
    _transition->setZValue(Z_TRANSITION);
    fill_parent(_transition);

    // Comes last: show_title calls hide_tutorial on the layer made above and then swaps in the
    // first screen.
    show_title();
}

void Router::relayout() {}

// An unknown name gives a warning and null, which _swap and _add_overlay both accept. Callers set
// properties and wire signals on the result before adding it, because adding it builds it.
View* Router::make(const QString& name, const QVariantList& inputs) {
    const auto& table = view_table();
    auto it = table.find(name);
    if (it == table.end()) {
        qWarning("no view named %s", qPrintable(name));
        return nullptr;
    }
    return it->second(*this, inputs);
}

// A null next leaves the present screen in place. While next builds, _current is null, so code
// that runs during the build finds neither the old screen nor a half-built one there.
void Router::_swap(View* next) {
    if (!next) return;
    QPointer<View> old = _current;
    _current = nullptr;
    // The old screen lives on until the new one is in place; disabled, it takes no more input in
    // between.
    if (old) old->setEnabled(false);
    // Must come before setParentItem, which builds the view: the build then already runs at the
    // new screen's scale. A view that never set full_ui counts as false.
    game_.apply_ui_scale(next->property("full_ui").toBool(), true);
    next->setOpacity(1.0);
    next->setScale(1.0);
    next->setParentItem(this);  // builds now; the last child is on top
    _current = next;
    // A swap is often started by a signal of the old screen, whose code is then still running,
    // hence free_later and not a direct delete.
    if (old) free_later(old);
    Q_EMIT screen_shown(next->source_name());
}

View* Router::_add_overlay(View* v) {
    if (v) v->setParentItem(this);
    return v;
}

void Router::_restore_screen_scale() {
    game_.apply_ui_scale(_current ? _current->property("full_ui").toBool() : false, false);
}

// Goes through call_if_present, so the plain layer made in build can take the place of a real
// tutorial.
void Router::_tutorial_call(const char* op) {
    call_if_present(_tutorial, op);
}

// ---- kept overlays ----

void Router::show_phone(const QString& focus) {
    // One phone at a time: a request made while it is open is dropped, its focus included.
    if (_phone) return;
    // Paired with end_phone_ui in _close_phone, and begun before the view is made.
    game_.begin_phone_ui();
    View* p = make(QStringLiteral("PhoneOverlay"));
    wire(p, "close_pressed", [this](auto&) { _close_phone(); });
    wire(p, "album_pressed", [this](auto&) { _close_phone(), show_album(); });
    wire(p, "map_pressed", [this](auto&) { _close_phone(), show_city(); });
    wire(p, "menu_pressed", [this](auto&) { _close_phone(), show_menu(); });
    wire(p, "order_pressed", [this](const QVariant& o) {
        _close_phone();
        _start_order(o.value<Record>());
    });
    _phone = _add_overlay(p);
    if (focus.isEmpty()) return;
    // These three words name pages of the phone. Other text is taken as a character id: "lin" sets
    // view to "chat_one" and chat_char to "lin". The phone was built when it was added, so
    // _rebuild has to follow for the new properties to show.
    if (focus == QLatin1String("calendar") || focus == QLatin1String("mail") ||
        focus == QLatin1String("gigs")) {
        p->setProperty("view", focus);
    } else {
        p->setProperty("view", QStringLiteral("chat_one"));
        p->setProperty("chat_char", focus);
    }
    call_if_present(p, "_rebuild");
}

// Also runs through when no phone is open: the phone mode still ends and the scale is still
// restored.
void Router::_close_phone() {
    if (_phone) {
        free_later(_phone);
        _phone = nullptr;
    }
    game_.end_phone_ui();
    _restore_screen_scale();
    call_if_present(_current, "refresh_top");
    if (_current) {
        // A screen with a loc_id is made anew by show_location, which replaces _current and enters
        // the place in the tutorial again. Other screens get no more than refresh_top. Handlers
        // that close the phone and then lead elsewhere swap once more after this.
        const QString loc = _current->property("loc_id").toString();
        if (!loc.isEmpty()) show_location(loc);
    }
}

void Router::show_menu() {
    if (_menu) return;
    // The menu is shown at the scale for views without full_ui, whatever screen lies below;
    // _close_menu gives that screen its own scale back.
    game_.apply_ui_scale(false, false);
    View* m = make(QStringLiteral("MenuOverlay"));
    wire(m, "resume_pressed", [this](auto&) { _close_menu(); });
    wire(m, "album_pressed", [this](auto&) { _close_menu(), show_album(); });
    wire(m, "title_pressed", [this](auto&) { _close_menu(), show_title(); });
    _menu = _add_overlay(m);
}

void Router::_close_menu() {
    if (_menu) {
        free_later(_menu);
        _menu = nullptr;
    }
    _restore_screen_scale();
}

void Router::show_pc_gigs() {
    if (_pc_gigs) return;
    View* g = make(QStringLiteral("PcGigsView"));
    // Clears the pointer at once and not when the view is finally deleted, so show_pc_gigs can
    // open a new board straight away.
    auto drop = [this] {
        free_later(_pc_gigs);
        _pc_gigs = nullptr;
    };
    wire(g, "closed", [drop](auto&) { drop(); });
    wire(g, "order_selected", [this, drop](const QVariant& o) {
        drop();
        _start_order(o.value<Record>());
    });
    wire(g, "contest_pressed", [this, drop](auto&) { drop(), _show_contest_work(); });
    _pc_gigs = _add_overlay(g);
}

// ---- toasts and the banner ----

Widget* Router::_toast(const QString& text) {
    return show_toast(this, text);
}

Widget* Router::_ach_toast(const QString& id) {
    Style& st = Style::get();
    auto* band = new Widget(this);
    band->set_ignore_pointer(true);
    Panel* pill = st.panel(QColor::fromRgbF(0.2f, 0.14f, 0.12f, 0.94f), 24, 0);
    pill->setParentItem(band);
    pill->set_ignore_pointer(true);
    pill->stack()->setSpacing(2);
    Label* head = st.label(QStringLiteral("★ 成就解锁"), 22, BANNER_HEAD, true);
    head->set_align(Qt::AlignHCenter);
    Label* name = st.label(qs(game_.ach_title(id.toStdString())), 26, Qt::white, true);
    name->set_align(Qt::AlignHCenter);
    pill->add(head, Qt::AlignHCenter);
    pill->add(name, Qt::AlignHCenter);
    // At least 520 wide, more for a long title: a pill that wants 700 gets 700, and on a router
    // 1280 wide the band starts at x = (1280 - 700) / 2 = 290.
    const qreal w = std::max(2 * BANNER_HALF_W, pill->effectiveSizeHint(Qt::PreferredSize).width());
    const qreal h = pill->effectiveSizeHint(Qt::PreferredSize).height();
    pill->setGeometry(QRectF(0, 0, w, h));
    band->setGeometry(QRectF((size().width() - w) / 2, BANNER_FROM, w, h));

    auto* seq = new QSequentialAnimationGroup(band);
    // OutBack runs a little past y = 40 and settles back. With the pause and the way out the
    // banner lasts 450 + 2000 + 400 = 2850 ms.
    seq->addAnimation(tween(band, "y", BANNER_AT, 450, QEasingCurve::OutBack));
    seq->addPause(2000);
    seq->addAnimation(tween(band, "y", BANNER_GONE, 400));
    // The group is a child of the band, so a band removed early takes its animation with it;
    // otherwise the end of the group frees the band.
    connect(seq, &QAbstractAnimation::finished, band, [band] { free_later(band); });
    seq->start(QAbstractAnimation::DeleteWhenStopped);
    return band;
}

// ---- keys ----

bool Router::unhandled_key(QKeyEvent* e) {
    if (e->key() == Qt::Key_F11) {
        // Key repeat is swallowed without toggling, or holding F11 would flip the window back and
        // forth.
        if (!e->isAutoRepeat())
            if (GameWindow* w = GameWindow::instance()) w->toggle_fullscreen();
        return true;
    }
    if (!is_cancel(e)) return false;
    // One press closes one overlay: the menu before the phone, the phone before the gig board.
    // With none of them open the key is reported as unhandled.
    if (_menu) {
        _close_menu();
    } else if (_phone) {
        _close_phone();
    } else if (_pc_gigs) {
        free_later(_pc_gigs);
        _pc_gigs = nullptr;
    } else {
        return false;
    }
    return true;
}

// ---- the wait before the contest notice ----

void Router::_maybe_show_contest_tutorial() {
    if (!game_.should_show_contest_tutorial()) return;
    _contest_wait_step();
}

void Router::_contest_wait_step() {
    // Checked afresh at each step, since the run may have moved on during the wait. Leaving the
    // room ends the wait; the next show_room starts it again.
    if (!_current || !game_.should_show_contest_tutorial()) return;
    if (_current->source_name() != QLatin1String("room_screen")) return;
    if (holds_notice_back(_current)) {
        // An overlay that closes 300 ms after the first look is found gone at the fourth, at 360
        // ms. With this as the timer's context, a pending step is dropped if the router is
        // destroyed.
        QTimer::singleShot(CONTEST_WAIT_MS, this, [this] { _contest_wait_step(); });
        return;
    }
    // Dismissed before the notice is made, so the notice counts as dealt with once it is up,
    // whichever way the player leaves it.
    game_.dismiss_contest_tutorial();
    View* notice = make(QStringLiteral("ContestTutorialView"));
    wire(notice, "go_pressed", [this](auto&) { _show_contest_work(); });
    _add_overlay(notice);
}

}  // namespace dl
