// The router's mechanism: start-up, the swap, the kept overlays, toasts, the
// achievement banner, keys and the wait before the contest notice. The
// routes themselves are in run_flow.cpp, the view table in view_table.cpp.
#include "app/router.h"

#include <QKeyEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "audio/music.h"
#include "kit/clock.h"
#include "kit/game_window.h"
#include "kit/style.h"
#include "kit/toast.h"
#include "model/game.h"
#include "screens/location_screen.h"
#include "ui/common/cover_picture.h"
#include "ui/run/menu_overlay.h"
#include "ui/order/pc_gigs_view.h"
#include "ui/phone/phone_ui.h"

namespace dl {

namespace {

// Levels above the screens; the screens and overlays lie at 0 in the order added.
constexpr qreal Z_PAPER = -20, Z_COVER = -19, Z_TRANSITION = 9;
constexpr int CONTEST_WAIT_MS = 120;

// Achievement banner.
constexpr qreal BANNER_HALF_W = 260, BANNER_FROM = -160, BANNER_AT = 40, BANNER_GONE = -200;
const QColor BANNER_HEAD(0xF2, 0xC1, 0x4E);

// Story overlays of the room that hold the contest notice back.
const char* const STORY_OVERLAYS[] = {"story_beat_view", "msg_overlay",         "event_view",
                                      "fragment_view",   "date_view",           "invite_view",
                                      "moment_view",     "character_story_view"};

bool holds_notice_back(const CardHost& cards) {
    for (View* v : cards.cards()) {
        for (const char* name : STORY_OVERLAYS)
            if (v->source_name() == QLatin1String(name)) return true;
    }
    return false;
}

QPropertyAnimation* tween(QObject* target, const char* prop, const QVariant& to, int ms,
                          QEasingCurve::Type curve = QEasingCurve::Linear) {
    auto* a = new QPropertyAnimation(target, prop, target);
    a->setEndValue(to);
    a->setDuration(ms);
    a->setEasingCurve(curve);
    return a;
}

}  // namespace

Router::Router(const Ctx& ctx, QGraphicsItem* parent)
    : View(parent), ctx_(ctx), cards_(new CardHost(this)) {
    setObjectName(QStringLiteral("Router"));
    ctx_.cards = cards_;
}

void Router::build() {
    // The run's music at the saved volume.
    if (Music* m = ctx_.music) {
        m->play_index(ctx_.game.state().music_choice);
        m->set_volume(ctx_.game.state().music_vol);
    }
    paper_ = new FillLayer(this, QColor::fromRgbF(1, 0.965f, 0.914f), 8);
    paper_->setZValue(Z_PAPER);
    // The cover picture is read when a screen first leaves gaps (not under the title).
    cover_ = new CoverPicture(this);
    cover_->setZValue(Z_COVER);

    _tutorial = new TutorialManager(ctx_, *this, this);
    fill_parent(_tutorial);

    _transition = new Widget(this);
    _transition->set_ignore_pointer(true);
    _transition->setZValue(Z_TRANSITION);
    fill_parent(_transition);

    // A save that could not be written says so, once per kind; the notice
    // comes from inside an operation, so the toast waits for the next turn.
    save_failed_ = ctx_.game.save_failed.connect([this](const std::string& kind) {
        const QString text = qs(Game::save_failure_text(kind));
        clock::after(this, 0, [this, text] { _toast(text); });
    });
    for (const std::string& kind : ctx_.game.save_failures())
        clock::after(this, 0, [this, kind] { _toast(qs(Game::save_failure_text(kind))); });

    show_title();
}

void Router::_swap(View* next) {
    if (!next) return;
    QPointer<View> old = _current;
    _current = nullptr;
    // The cards of the screen that leaves go with it.
    cards_->close_all();
    if (old) old->setEnabled(false);
    ctx_.game.apply_ui_scale(next->full_ui(), true);
    next->setOpacity(1.0);
    next->setScale(1.0);
    next->setParentItem(this);  // builds now; the last child is on top
    _current = next;
    // The paper and the cover picture only show around screens that leave gaps.
    const bool covered = next->covers_canvas();
    if (paper_) paper_->setVisible(!covered);
    if (cover_) {
        if (!covered && !cover_->has_picture()) {
            Style& st = Style::get();
            const QString cover = st.asset_exists(QStringLiteral("assets/bg_soft.png"))
                                      ? QStringLiteral("assets/bg_soft.png")
                                      : QStringLiteral("assets/bg_room.png");
            if (st.asset_exists(cover))
                cover_->set_file(st.asset(cover));  // kept at the window's size only
            else
                cover_->set_pixmap(st.picture(cover, {1440, 810}));
        }
        cover_->setVisible(!covered);
    }
    if (old) free_later(old);
    Q_EMIT screen_shown(next->source_name());
}

View* Router::_add_overlay(View* v) {
    return cards_->open(v);
}

void Router::_close(View* v) {
    cards_->close(v);
}

std::vector<View*> Router::overlays() const {
    return cards_->cards();
}

void Router::_restore_screen_scale() {
    ctx_.game.apply_ui_scale(_current ? _current->full_ui() : false, false);
}

// ---- kept overlays ----

void Router::show_phone(const QString& focus) {
    if (_phone && _phone->isVisible()) return;
    ctx_.game.begin_phone_ui();
    auto* p = make<PhoneOverlay>();
    connect(p, &PhoneOverlay::close_pressed, this, [this] {
        const QString loc = location_shown();
        _close_phone();
        // A chat from a place may have changed what the place shows.
        if (!loc.isEmpty()) show_location(loc);
    });
    connect(p, &PhoneOverlay::album_pressed, this, [this] { _close_phone(), show_album(); });
    connect(p, &PhoneOverlay::map_pressed, this, [this] { _close_phone(), show_city(); });
    connect(p, &PhoneOverlay::menu_pressed, this, [this] { _close_phone(), show_menu(); });
    connect(p, &PhoneOverlay::order_pressed, this, [this](const Record& o) {
        _close_phone();
        _start_order(o);
    });
    _phone = p;
    if (!_add_overlay(p) || focus.isEmpty()) return;
    if (focus == QLatin1String("calendar") || focus == QLatin1String("mail") ||
        focus == QLatin1String("gigs")) {
        p->set_view(focus);
    } else {
        p->set_view(QStringLiteral("chat_one"));
        p->set_chat_char(focus);
    }
    p->_rebuild();
}

QString Router::location_shown() const {
    auto* place = qobject_cast<LocationScreen*>(_current.data());
    return place ? place->loc_id() : QString();
}

void Router::_close_phone() {
    if (_phone) {
        _close(_phone);
        _phone = nullptr;
    }
    ctx_.game.end_phone_ui();
    _restore_screen_scale();
    if (_current) _current->refresh_top();
}

void Router::show_menu() {
    if (_menu && _menu->isVisible()) return;
    ctx_.game.apply_ui_scale(false, false);
    auto* m = make<MenuOverlay>();
    connect(m, &MenuOverlay::resume_pressed, this, [this] { _close_menu(); });
    connect(m, &MenuOverlay::album_pressed, this, [this] { _close_menu(), show_album(); });
    connect(m, &MenuOverlay::title_pressed, this, [this] { _close_menu(), show_title(); });
    _menu = m;
    _add_overlay(m);
}

void Router::_close_menu() {
    if (_menu) {
        _close(_menu);
        _menu = nullptr;
    }
    _restore_screen_scale();
}

void Router::show_pc_gigs() {
    if (_pc_gigs && _pc_gigs->isVisible()) return;
    auto* g = make<PcGigsView>();
    connect(g, &PcGigsView::closed, this, [this] { _close_pc_gigs(); });
    connect(g, &PcGigsView::order_selected, this, [this](const Record& o) {
        _close_pc_gigs();
        _start_order(o);
    });
    connect(g, &PcGigsView::contest_pressed, this,
            [this] { _close_pc_gigs(), _show_contest_work(); });
    _pc_gigs = g;
    _add_overlay(g);
}

void Router::_close_pc_gigs() {
    if (_pc_gigs) {
        _close(_pc_gigs);
        _pc_gigs = nullptr;
    }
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
    Label* name = st.label(qs(ctx_.game.ach_title(id.toStdString())), 26, Qt::white, true);
    name->set_align(Qt::AlignHCenter);
    pill->add(head, Qt::AlignHCenter);
    pill->add(name, Qt::AlignHCenter);
    const qreal w = std::max(2 * BANNER_HALF_W, pill->effectiveSizeHint(Qt::PreferredSize).width());
    const qreal h = pill->effectiveSizeHint(Qt::PreferredSize).height();
    pill->setGeometry(QRectF(0, 0, w, h));
    band->setGeometry(QRectF((size().width() - w) / 2, BANNER_FROM, w, h));

    auto* seq = new QSequentialAnimationGroup(band);
    seq->addAnimation(tween(band, "y", BANNER_AT, 450, QEasingCurve::OutBack));
    seq->addPause(2000);
    seq->addAnimation(tween(band, "y", BANNER_GONE, 400));
    connect(seq, &QAbstractAnimation::finished, band, [band] { free_later(band); });
    seq->start(QAbstractAnimation::DeleteWhenStopped);
    return band;
}

// ---- keys ----

bool Router::unhandled_key(QKeyEvent* e) {
    if (e->key() == Qt::Key_F11) {
        if (!e->isAutoRepeat())
            if (GameWindow* w = GameWindow::instance()) w->toggle_fullscreen();
        return true;
    }
    if (!is_cancel(e)) return false;
    // Only the card on top: one beneath another card keeps it.
    View* top = cards_->top();
    if (top && top == _menu) {
        _close_menu();
    } else if (top && top == _phone) {
        _close_phone();
    } else if (top && top == _pc_gigs) {
        _close_pc_gigs();
    } else {
        return false;
    }
    return true;
}

// ---- the wait before the contest notice ----

void Router::_maybe_show_contest_tutorial() {
    if (!ctx_.game.should_show_contest_tutorial()) return;
    _contest_wait_step();
}

void Router::_contest_wait_step() {
    if (!_current || !ctx_.game.should_show_contest_tutorial()) return;
    if (_current->source_name() != QLatin1String("room_screen")) return;
    if (holds_notice_back(*cards_)) {
        clock::after(this, CONTEST_WAIT_MS, [this] { _contest_wait_step(); });
        return;
    }
    ctx_.game.dismiss_contest_tutorial();
    show_contest_notice();
}

}  // namespace dl
