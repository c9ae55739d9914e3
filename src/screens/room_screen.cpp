#include "screens/room_screen.h"

#include <QKeyEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include "kit/style.h"
#include "model/game.h"
#include "screens/world_kit.h"
#include "ui/character_story_view.h"
#include "ui/cinema_fx.h"
#include "ui/confess_chain.h"
#include "ui/confession_view.h"
#include "ui/contest_tutorial_view.h"
#include "ui/cover_picture.h"
#include "ui/date_view.h"
#include "ui/event_view.h"
#include "ui/fragment_view.h"
#include "ui/hud_bar.h"
#include "ui/invite_view.h"
#include "ui/moment_view.h"
#include "ui/msg_overlay.h"
#include "ui/story_beat_view.h"

namespace dl {

namespace {

constexpr double VIGNETTE = 0.38;
constexpr double DUST_LIFE = 14;
constexpr int DUST_DAY = 22, DUST_EVENING = 12;
constexpr int CAPTION_SIZE = 21;
constexpr int BOUNCE_MS = 160;
const QColor CAPTION_INK(0x5A, 0x3E, 0x30);

struct Spot {
    const char* caption;
    qreal icon;
    QPointF centre;
    QSizeF box;
};
// Computer, bed, door: in this order, so nothing before them holds 电脑 or 门.
const Spot SPOTS[3] = {
    {"电脑 · 接活", 52, {0.22, 0.74}, {220, 74}},
    {"床 · 收工", 52, {0.72, 0.82}, {200, 70}},
    {"门 · 出门", 38, {0.86, 0.63}, {190, 74}},
};

BoxStyle plate(qreal alpha, bool rim) {
    BoxStyle b =
        Style::get().flat_style(QColor::fromRgbF(1.0f, 0.97f, 0.93f, float(alpha)), 22, rim ? 2 : 1,
                                rim ? QColor(Qt::white) : QColor(255, 255, 255, 120));
    b.shadow_color = QColor::fromRgbF(0.25f, 0.16f, 0.12f, 0.16f);
    b.shadow_size = 10;
    b.shadow_offset = QPointF(0, 4);
    return b;
}

QString str(const Record& r, const char* key) {
    return qs(get_str(r, key));
}

}  // namespace

QRectF hotspot_rect(QSizeF screen, QPointF centre_share, QSizeF box, const Record& insets) {
    const QSizeF b = box * RoomScreen::TOUCH_SCALE;
    const qreal e = RoomScreen::HOTSPOT_EDGE;
    const qreal left = get_int(insets, "left", 0) + e, top = get_int(insets, "top", 0) + e;
    const qreal right = screen.width() - get_int(insets, "right", 0) - e;
    const qreal bottom = screen.height() - get_int(insets, "bottom", 0) - e;
    auto clampc = [](qreal v, qreal lo, qreal hi) {
        return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi);
    };
    const qreal cx =
        clampc(centre_share.x() * screen.width(), left + b.width() / 2, right - b.width() / 2);
    const qreal cy =
        clampc(centre_share.y() * screen.height(), top + b.height() / 2, bottom - b.height() / 2);
    return QRectF(QPointF(cx - b.width() / 2, cy - b.height() / 2), b);
}

QString hotspot_icon(const QString& caption) {
    const QString first = caption.section(QChar(' '), 0, 0);
    if (first == QStringLiteral("电脑")) return QStringLiteral("icon_pc");
    if (first == QStringLiteral("床")) return QStringLiteral("icon_bed");
    return QStringLiteral("icon_door");
}

RoomScreen::RoomScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("RoomScreen"));
}

void RoomScreen::refresh_top() {
    if (hud_) hud_->refresh();
}

bool RoomScreen::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT menu_pressed();
    return true;
}

void RoomScreen::build() {
    Game& g = ctx_.game;
    Style& st = Style::get();
    new CoverPicture(this, st.picture(qs(g.room_tex()), {1600, 900}));
    CinemaFx::vignette(this, VIGNETTE);

    DriftSpec dust;
    dust.sprite = QStringLiteral("assets/ui/particles/dust.png");
    dust.life = DUST_LIFE;
    dust.area = QRectF(0.02, 0.1, 0.96, 0.95);
    dust.dir_deg = -90 + 25;  // upward, leaning right
    dust.spread_deg = 55.0 / 2;
    dust.speed_min = 6, dust.speed_max = 16;
    dust.scale_min = 0.12, dust.scale_max = 0.3;
    dust.sway = 10;
    if (g.phase() == 2) {
        dust.count = DUST_EVENING;
        dust.tint = QColor(0xC8, 0xDA, 0xF2);
        dust.opacity = 0.45;
    } else {
        dust.count = DUST_DAY;
        dust.tint = QColor(0xFF, 0xF1, 0xD6);
        dust.opacity = 0.7;
    }
    dust_ = new Drift(this, dust);

    hud_ = new HudBar(ctx_);
    hud_->setObjectName(QStringLiteral("HudBar"));
    hud_->setParentItem(this);
    connect(hud_, &HudBar::date_pressed, this, &RoomScreen::date_pressed);
    connect(hud_, &HudBar::phone_pressed, this, &RoomScreen::phone_pressed);
    connect(hud_, &HudBar::menu_pressed, this, &RoomScreen::menu_pressed);

    build_hotspots();
    relayout();
    dispatch();
}

void RoomScreen::build_hotspots() {
    void (RoomScreen::*const signals_[3])() = {
        &RoomScreen::work_pressed, &RoomScreen::sleep_pressed, &RoomScreen::door_pressed};
    for (int i = 0; i < 3; ++i) {
        const QString caption = QString::fromUtf8(SPOTS[i].caption);
        auto* b = new CaptionButton(
            QStringLiteral("assets/ui/icons_v2/%1.png").arg(hotspot_icon(caption)), caption, false,
            CAPTION_SIZE, SPOTS[i].icon, this);
        b->caption_label()->set_color(CAPTION_INK);
        b->setFlag(QGraphicsItem::ItemIsFocusable);
        b->set_box(Button::Normal, plate(0.78, false));
        b->set_box(Button::Hover, plate(0.94, true));
        b->set_box(Button::Pressed, plate(0.98, true));
        b->set_box(Button::Disabled, plate(0.6, false));
        b->setAcceptHoverEvents(true);
        spots_[i] = b;
        auto sig = signals_[i];
        connect(b, &Button::clicked, this, [this, sig] {
            ctx_.play("click");
            Q_EMIT(this->*sig)();
        });
        if (QGraphicsObject* icon = b->icon_widget()) {
            QPointer<QGraphicsObject> ic(icon);
            connect(b, &Widget::hover_entered, this, [this, ic] {
                if (ic) bounce(ic, 1.14, 0.05);
            });
            connect(b, &Widget::hover_left, this, [this, ic] {
                if (ic) bounce(ic, 1.0, 0.0);
            });
            connect(b, &Button::down, this, [this, ic] {
                if (ic) bounce(ic, 0.9, ic->rotation() * M_PI / 180);
            });
            connect(b, &Button::up, this, [this, ic] {
                if (ic) bounce(ic, 1.06, ic->rotation() * M_PI / 180);
            });
        }
    }
}

// One bounce at a time per icon: a new one stops the one still running.
void RoomScreen::bounce(QGraphicsObject* icon, qreal scale, qreal tilt_rad) {
    // The running one is the icon's child by name: it goes when it ends.
    if (auto* running = icon->findChild<QAbstractAnimation*>(QStringLiteral("_bounce"),
                                                             Qt::FindDirectChildrenOnly)) {
        running->stop();
        delete running;
    }
    auto* w = qobject_cast<QGraphicsWidget*>(icon);
    if (w) icon->setTransformOriginPoint(w->size().width() / 2, w->size().height() / 2);
    auto* group = new QParallelAnimationGroup(icon);
    auto* s = new QPropertyAnimation(icon, "scale");
    s->setEndValue(scale);
    s->setDuration(BOUNCE_MS);
    s->setEasingCurve(QEasingCurve::OutBack);
    auto* r = new QPropertyAnimation(icon, "rotation");
    r->setEndValue(tilt_rad * 180 / M_PI);
    r->setDuration(BOUNCE_MS);
    r->setEasingCurve(QEasingCurve::InOutSine);
    group->addAnimation(s);
    group->addAnimation(r);
    group->setObjectName(QStringLiteral("_bounce"));
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void RoomScreen::relayout() {
    if (!hud_) return;
    const Record ins = ctx_.game.safe_insets();
    hud_->setGeometry(hud_rect(size(), ins));
    for (int i = 0; i < 3; ++i)
        if (spots_[i])
            spots_[i]->setGeometry(hotspot_rect(size(), SPOTS[i].centre, SPOTS[i].box, ins));
}

// ---- the dispatch ----
//
// Each card is the room's own child above everything else and is freed on
// its first report; what the room does then is the step's own business.

namespace {

template <class T, class Signal, class Fn>
void on_report(RoomScreen* room, T* card, Signal sig, Fn fn) {
    QPointer<T> guard(card);
    QObject::connect(card, sig, room, [guard, fn] {
        if (!guard || !first_report(guard)) return;
        guard->free();
        fn();
    });
}

}  // namespace

void RoomScreen::dispatch() {
    Game& g = ctx_.game;
    const RunState& s = g.state();

    // 1. Incident: opens beneath whatever the later steps open.
    if (!s.pending_event.empty()) {
        auto* ev = new EventView(ctx_);
        ev->setup(s.pending_event);
        ev->setParentItem(this);
        qreal top = 0;
        for (QGraphicsItem* c : childItems())
            if (c != ev) top = std::max(top, c->zValue());
        ev->setZValue(top + 1);
        // It stays until the new room replaces this one.
        QPointer<EventView> guard(ev);
        connect(ev, &EventView::done, this, [this, guard] {
            if (guard && first_report(guard)) Q_EMIT event_done();
        });
    }

    // 2. Fragment.
    if (!s.pending_fragment.empty()) {
        auto* v = new FragmentView(ctx_);
        v->setup(str(s.pending_fragment, "cid"), str(s.pending_fragment, "text"));
        add_child_card(this, v);
        on_report(this, v, &FragmentView::done, [this] { ctx_.game.clear_pending_fragment(); });
        return;
    }

    // 3. Confession.
    if (g.can_confess()) {
        open_confession();
        return;
    }

    // 4. Surprise date: nothing is paid for it.
    if (const Record sur = g.take_surprise(); !sur.empty()) {
        auto* v = new DateView(ctx_);
        v->setup(str(sur, "cid"), get_obj(sur, "data"), false);
        add_child_card(this, v);
        on_report(this, v, &DateView::done, [this] { ctx_.game.finish_surprise_date(); });
        return;
    }

    // 5. After-date message.
    if (!s.after_date_msg.empty() && get_int(s.after_date_msg, "day", s.day) < s.day) {
        const std::string cid = get_str(s.after_date_msg, "cid");
        const std::string line = get_str(g.tables().dates_after, cid);
        if (!line.empty()) {
            g.set_pending_msg(cid, line);
            auto* v = new MsgOverlay(ctx_);
            v->setup(qs(cid), qs(line));
            add_child_card(this, v);
            on_report(this, v, &MsgOverlay::done, [this] {
                ctx_.game.clear_after_date_msg();
                ctx_.game.clear_pending_msg();
            });
            return;
        }
        // Without a line nothing opens; the marker goes, or every later
        // message from her would keep offering the after-date replies.
        g.clear_after_date_msg();
    }

    // 6. Invitation check, then fill the message slot.
    invite_ = g.check_invite();
    if (s.pending_msg.empty()) g.queue_yu_arc_message();
    if (s.pending_msg.empty()) g.queue_contest_checkin();
    if (s.pending_msg.empty()) g.queue_bond_message();

    // 7. Phone message, then chain A.
    if (!s.pending_msg.empty()) {
        const QString cid = str(s.pending_msg, "cid");
        auto* v = new MsgOverlay(ctx_);
        v->setup(cid, str(s.pending_msg, "text"));
        add_child_card(this, v);
        on_report(this, v, &MsgOverlay::done, [this, cid] {
            if (!cid.isEmpty()) ctx_.game.mark_read(cid.toStdString());
            ctx_.game.clear_pending_msg();
            chain_a();
        });
        return;
    }

    // 8. Invitation scheduled on this visit.
    if (open_invite()) return;

    // 9. Moment.
    if (!s.pending_moment.empty()) {
        auto* v = new MomentView(ctx_);
        v->setup(str(s.pending_moment, "cid"), str(s.pending_moment, "text"));
        add_child_card(this, v);
        on_report(this, v, &MomentView::done, [this] {
            ctx_.game.clear_pending_moment();
            ctx_.game.tutorial_refresh();
        });
        return;
    }

    // 10. Story beats, then chain B.
    if (open_story_beat()) return;

    // 11. Character story, else character event.
    if (open_character_story() || open_character_event()) return;

    // 12. Contest notice.
    open_contest_notice();
}

bool RoomScreen::open_confession() {
    Game& g = ctx_.game;
    g.clear_pending_msg();  // a queued message is dropped
    const std::vector<std::string> cands = g.confession_candidates();
    const std::string target = g.state().confess_target;
    if (target.empty() && cands.size() > 1) {
        auto* v = new ConfessChain(ctx_);
        v->setup(cands);
        add_child_card(this, v);
        QPointer<ConfessChain> guard(v);
        connect(v, &ConfessChain::picked, this, [this, guard](const QString& cid) {
            if (!guard || !first_report(guard)) return;
            guard->free();
            ctx_.game.pick_confess_target(cid.toStdString());
            if (cid.isEmpty())
                Q_EMIT confession_done();
            else
                open_confession_scene(cid);
        });
        return true;
    }
    open_confession_scene(qs(target.empty() ? g.best_char() : target));
    return true;
}

void RoomScreen::open_confession_scene(const QString& cid) {
    auto* v = new ConfessionView(ctx_);
    v->setup(cid);
    add_child_card(this, v);
    on_report(this, v, &ConfessionView::done, [this] { Q_EMIT confession_done(); });
}

bool RoomScreen::open_invite() {
    if (!get_bool(invite_, "scheduled", false)) return false;
    const std::string cid = get_str(invite_, "cid");
    auto* v = new InviteView(ctx_);
    v->setup(qs(cid), get_int(invite_, "day", 0), ctx_.game.invite_data(cid));
    add_child_card(this, v);
    on_report(this, v, &InviteView::accepted, [this] { ctx_.game.save_game(); });
    on_report(this, v, &InviteView::declined, [this, cid] { ctx_.game.decline_invite(cid); });
    return true;
}

bool RoomScreen::open_story_beat() {
    const Record beat = ctx_.game.take_story_beat();
    if (beat.empty()) return false;
    auto* v = new StoryBeatView(ctx_);
    v->setup(get_int(beat, "day", ctx_.game.state().day), str(beat, "title"), str(beat, "body"));
    add_child_card(this, v);
    on_report(this, v, &StoryBeatView::done, [this] { chain_b(); });
    return true;
}

bool RoomScreen::open_character_story() {
    const Record ref = ctx_.game.pending_character_story();
    if (ref.empty()) return false;
    auto* v = new CharacterStoryView(ctx_);
    v->setup(str(ref, "cid"), get_int(ref, "stage", 1));
    add_child_card(this, v);
    // It records what was seen itself; the room only makes sure it goes.
    on_report(this, v, &CharacterStoryView::done, [] {});
    return true;
}

bool RoomScreen::open_character_event() {
    const Record ref = ctx_.game.pending_character_event();
    if (ref.empty()) return false;
    auto* v = new CharacterStoryView(ctx_);
    v->setup_event(str(ref, "cid"), get_int(ref, "index", 0));
    add_child_card(this, v);
    on_report(this, v, &CharacterStoryView::done, [] {});
    return true;
}

bool RoomScreen::open_contest_notice() {
    if (!ctx_.game.should_show_contest_tutorial()) return false;
    ctx_.game.dismiss_contest_tutorial();
    auto* v = new ContestTutorialView(ctx_);
    add_child_card(this, v);
    on_report(this, v, &ContestTutorialView::go_pressed, [this] { Q_EMIT contest_pressed(); });
    on_report(this, v, &ContestTutorialView::skip_pressed, [] {});
    return true;
}

// After the phone message: a story, else this visit's invitation, else a
// beat, else the notice. A moment or an event waits for a later visit.
void RoomScreen::chain_a() {
    if (open_character_story() || open_invite() || open_story_beat()) return;
    open_contest_notice();
}

// After a beat: the next beat, else a story, an event or the notice.
void RoomScreen::chain_b() {
    if (open_story_beat()) return;
    ctx_.game.tutorial_refresh();
    if (open_character_story() || open_character_event()) return;
    open_contest_notice();
}

}  // namespace dl
