/*
 * Builds the player's room: a backdrop with drifting dust, the HUD bar and three hotspot buttons,
 * then the cards waiting to be shown on arrival. Presses leave as signals, so the room itself does
 * not change screens. Cards come one at a time from next_room_card, open through the card host,
 * and their reports write the outcome back into the game. The game is shared state: a report must
 * update it before the room asks for another card or refreshes the HUD. build sets up the parts
 * first, lays them out, and then opens the first card.
 */
#include "screens/room_screen.h"

#include <QKeyEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include "kit/captions.h"
#include "kit/card_host.h"
#include "kit/style.h"
#include "model/game.h"
#include "model/room_cards.h"
#include "screens/world_kit.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/cover_picture.h"
#include "ui/hud/hud_bar.h"
#include "ui/phone/msg_overlay.h"
#include "ui/rel/date_view.h"
#include "ui/rel/invite_view.h"
#include "ui/side/contest_tutorial_view.h"
#include "ui/story/character_story_view.h"
#include "ui/story/confess_chain.h"
#include "ui/story/confession_view.h"
#include "ui/story/event_view.h"
#include "ui/story/fragment_view.h"
#include "ui/story/moment_view.h"
#include "ui/story/story_beat_view.h"

namespace dl {

namespace {

constexpr double VIGNETTE = 0.38;
constexpr double DUST_LIFE = 14;
constexpr int DUST_DAY = 22, DUST_EVENING = 12;
constexpr int CAPTION_SIZE = Style::TYPE_NOTE;
constexpr int BOUNCE_MS = 160;
const QColor& CAPTION_INK = Style::INK_BROWN;

// One hotspot. The caption is a pointer, so its text is read when the buttons are built and not
// during static initialisation. The centre is a share of the screen from 0 to 1, while the box is
// a size before TOUCH_SCALE is applied.
struct Spot {
    const QString* caption;
    qreal icon;
    QPointF centre;
    QSizeF box;
};
// Computer, bed, door: in this order, so nothing before them holds 电脑 or 门.
const Spot SPOTS[3] = {
    {&captions::PC, 52, {0.22, 0.74}, {220, 74}},
    {&captions::BED, 52, {0.72, 0.82}, {200, 70}},
    {&captions::DOOR, 38, {0.86, 0.63}, {190, 74}},
};

// Button background. With a rim the border is 2 wide and solid white; without one it is 1 wide and
// about 47% opaque (120 / 255).
BoxStyle plate(qreal alpha, bool rim) {
    BoxStyle b =
        Style::get().flat_style(Style::with_alpha(Style::CREAM, alpha), 22, rim ? 2 : 1,
                                rim ? Style::WHITE : Style::with_alpha(Style::WHITE, 120 / 255.0));
    b.shadow_color = Style::with_alpha(Style::SHADOW, 0.16);
    b.shadow_size = 10;
    b.shadow_offset = QPointF(0, 4);
    return b;
}

QString str(const Record& r, const char* key) {
    return qs(get_str(r, key));
}

}  // namespace

// Scales the box for touch, aims its centre at the given share of the screen, then pulls the
// centre in so that the whole box stays inside the insets and the edge margin. On a 1600 by 900
// screen a share of (0.22, 0.74) aims at (352, 666), and that point stands unless the box would
// cross a bound.
QRectF hotspot_rect(QSizeF screen, QPointF centre_share, QSizeF box, const Record& insets) {
    const QSizeF b = box * RoomScreen::TOUCH_SCALE;
    const qreal e = RoomScreen::HOTSPOT_EDGE;
    const qreal left = get_int(insets, "left", 0) + e, top = get_int(insets, "top", 0) + e;
    const qreal right = screen.width() - get_int(insets, "right", 0) - e;
    const qreal bottom = screen.height() - get_int(insets, "bottom", 0) - e;
    // std::clamp is undefined when the low bound exceeds the high one, which happens when the box
    // is wider or taller than the free space. The midpoint is used then: bounds of 130 and 90 give
    // 110, so the box overhangs both sides equally.
    auto clampc = [](qreal v, qreal lo, qreal hi) {
        return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi);
    };
    const qreal cx =
        clampc(centre_share.x() * screen.width(), left + b.width() / 2, right - b.width() / 2);
    const qreal cy =
        clampc(centre_share.y() * screen.height(), top + b.height() / 2, bottom - b.height() / 2);
    return QRectF(QPointF(cx - b.width() / 2, cy - b.height() / 2), b);
}

// Matches the caption's text before its first space, and the match is exact. A caption whose first
// word is neither 电脑 nor 床 gets the door icon, so rewording a caption can change its picture.
QString hotspot_icon(const QString& caption) {
    const QString first = caption.section(QChar(' '), 0, 0);
    if (first == QStringLiteral("电脑")) return QStringLiteral("icon_pc");
    if (first == QStringLiteral("床")) return QStringLiteral("icon_bed");
    return QStringLiteral("icon_door");
}

RoomScreen::RoomScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("RoomScreen"));
}

// Does nothing until build has made the HUD, so it may be called early.
void RoomScreen::refresh_top() {
    if (hud_) hud_->refresh();
}

// Turns the cancel key into the same signal as the HUD's menu button. True marks the key as
// handled; other keys return false and stay unhandled.
bool RoomScreen::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT menu_pressed();
    return true;
}

void RoomScreen::build() {
    Game& g = ctx_.game;
    Style& st = Style::get();
    // Siblings of equal z paint in the order they are added, so the backdrop comes first and the
    // vignette, dust, HUD and hotspots follow it.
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
    // Phase 2 is the evening look, with fewer, dimmer motes in a dusk tint; any other phase gets
    // the day values.
    if (g.phase() == 2) {
        dust.count = DUST_EVENING;
        dust.tint = Style::DUST_DUSK;
        dust.opacity = 0.45;
    } else {
        dust.count = DUST_DAY;
        dust.tint = Style::DUST;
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
    // Needs the HUD and the hotspots in place, since relayout returns early without a HUD and
    // skips missing buttons.
    relayout();
    // Comes last, so the first card opens over a room that is already built and laid out.
    open_next();
}

void RoomScreen::build_hotspots() {
    // Indexed together with SPOTS: computer, bed, door. Reordering one list without the other
    // would wire a button to the wrong signal.
    void (RoomScreen::*const signals_[3])() = {
        &RoomScreen::work_pressed, &RoomScreen::sleep_pressed, &RoomScreen::door_pressed};
    for (int i = 0; i < 3; ++i) {
        const QString caption = *SPOTS[i].caption;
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
        // Copied into the handler by value, because the array is local and gone by the time of a
        // click.
        auto sig = signals_[i];
        connect(b, &Button::clicked, this, [this, sig] {
            ctx_.play("click");
            Q_EMIT(this->*sig)();
        });
        // Hovering grows the icon to 1.14 and tilts it 0.05 rad, about 2.9 degrees. Press and
        // release change the scale but pass the current rotation back in, so the tilt holds;
        // leaving returns both to rest. The guarded pointer turns a late signal into a no-op once
        // the icon is gone.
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
        // Stopping alone leaves deletion to the event loop, and until then the old group would
        // still be found by name. Deleting it here keeps at most one group of that name on the
        // icon.
        delete running;
    }
    auto* w = qobject_cast<QGraphicsWidget*>(icon);
    // Scale and tilt pivot on the icon's middle. It is worked out on each bounce, so a resized
    // icon still turns about its centre.
    if (w) icon->setTransformOriginPoint(w->size().width() / 2, w->size().height() / 2);
    auto* group = new QParallelAnimationGroup(icon);
    auto* s = new QPropertyAnimation(icon, "scale");
    // No start value is set, so the animation begins at the current scale, and an interrupted
    // bounce carries on from where it stopped without a jump.
    s->setEndValue(scale);
    s->setDuration(BOUNCE_MS);
    s->setEasingCurve(QEasingCurve::OutBack);
    auto* r = new QPropertyAnimation(icon, "rotation");
    // The tilt arrives in radians, but the rotation property is in degrees.
    r->setEndValue(tilt_rad * 180 / M_PI);
    r->setDuration(BOUNCE_MS);
    r->setEasingCurve(QEasingCurve::InOutSine);
    group->addAnimation(s);
    group->addAnimation(r);
    // This name is what the next bounce searches for among the icon's direct children; the two
    // must stay equal.
    group->setObjectName(QStringLiteral("_bounce"));
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// Safe to call before build, when there is no HUD yet. Insets are read afresh each time, so HUD
// and hotspots follow the current window.
void RoomScreen::relayout() {
    if (!hud_) return;
    const Record ins = ctx_.game.safe_insets();
    hud_->setGeometry(hud_rect(size(), ins));
    for (int i = 0; i < 3; ++i)
        if (spots_[i])
            spots_[i]->setGeometry(hotspot_rect(size(), SPOTS[i].centre, SPOTS[i].box, ins));
}

// ---- the waiting cards ----
//
// The model answers which card comes next; each opens through the card host,
// which frees it on its first report. What the room does then is the card's
// own bookkeeping and asking for the next one.

namespace {

// Passes a card's signal on to fn while the room still exists. The host may outlive the room, and
// the handlers capture the room's raw pointer, so the guard is what keeps them from running on a
// destroyed room. Call it before host->open, as the cards below do.
template <class T, class S, class... A, class Fn>
void on_report(RoomScreen* room, CardHost* host, T* card, void (S::*sig)(A...), Fn fn) {
    QPointer<RoomScreen> self(room);
    host->on_report(card, sig, [self, fn](A... a) {
        if (self) fn(a...);
    });
}

}  // namespace

// Opens at most one card per call, and none when there is no host or nothing is waiting.
void RoomScreen::open_next() {
    CardHost* host = ctx_.cards;
    if (!host) return;
    Game& g = ctx_.game;
    const RoomStep step = next_room_card(g, visit_);
    // Refers into the local step, which ends with this call. Handlers that run later must copy
    // what they need, as the message and invite cards do with their cid.
    const Record& a = step.args;
    // Handed to the message and story beat cards, which lead straight on to the following card.
    auto next = [this] { open_next(); };
    switch (step.card) {
        case RoomCard::None:
            return;
        case RoomCard::Event: {
            auto* v = new EventView(ctx_);
            v->setup(get_obj(a, "event"));
            // It stays until the new room replaces this one.
            on_report(this, host, v, &EventView::done, [this] { Q_EMIT event_done(); });
            host->open(v);
            break;
        }
        case RoomCard::Fragment: {
            auto* v = new FragmentView(ctx_);
            v->setup(str(a, "cid"), str(a, "text"));
            on_report(this, host, v, &FragmentView::done,
                      [this] { ctx_.game.clear_pending_fragment(); });
            host->open(v);
            break;
        }
        case RoomCard::ConfessChain: {
            auto* v = new ConfessChain(ctx_);
            std::vector<std::string> cands;
            // A missing or non-array list leaves no candidates, and entries that are not strings
            // are skipped.
            if (auto it = a.find("candidates"); it != a.end() && it->is_array())
                for (const Record& c : *it)
                    if (c.is_string()) cands.push_back(c.get<std::string>());
            v->setup(cands);
            on_report(this, host, v, &ConfessChain::picked, [this](const QString& cid) {
                ctx_.game.pick_confess_target(cid.toStdString());
                // An empty cid means nobody was picked, and the confession ends here. Otherwise
                // the scene opens and emits confession_done itself when it finishes, so either
                // path ends in that one signal.
                if (cid.isEmpty())
                    Q_EMIT confession_done();
                else
                    open_confession_scene(cid);
            });
            host->open(v);
            break;
        }
        case RoomCard::Confession:
            open_confession_scene(str(a, "cid"));
            break;
        case RoomCard::SurpriseDate: {
            auto* v = new DateView(ctx_);
            v->setup(str(a, "cid"), get_obj(a, "data"), false);
            // The date is done: the HUD drops its "约".
            on_report(this, host, v, &DateView::done, [this] {
                // Must precede the refresh, so that the HUD reads the game after the date is
                // finished.
                ctx_.game.finish_surprise_date();
                refresh_top();
            });
            host->open(v);
            break;
        }
        case RoomCard::AfterDateMessage: {
            auto* v = new MsgOverlay(ctx_);
            v->setup(str(a, "cid"), str(a, "text"));
            on_report(this, host, v, &MsgOverlay::done, [this] {
                ctx_.game.clear_after_date_msg();
                ctx_.game.clear_pending_msg();
            });
            host->open(v);
            break;
        }
        case RoomCard::Message: {
            const QString cid = str(a, "cid");
            auto* v = new MsgOverlay(ctx_);
            v->setup(cid, str(a, "text"));
            on_report(this, host, v, &MsgOverlay::done, [this, cid, next] {
                if (!cid.isEmpty()) ctx_.game.mark_read(cid.toStdString());
                // Cleared before asking for the next card, because the model chooses from the
                // game's state and this message would still be pending there.
                ctx_.game.clear_pending_msg();
                next();
            });
            host->open(v);
            break;
        }
        case RoomCard::Invite: {
            const std::string cid = get_str(a, "cid");
            auto* v = new InviteView(ctx_);
            v->setup(qs(cid), get_int(a, "day", 0), get_obj(a, "data"));
            on_report(this, host, v, &InviteView::accepted, [this] { ctx_.game.accept_invite(); });
            on_report(this, host, v, &InviteView::declined,
                      [this, cid] { ctx_.game.decline_invite(cid); });
            host->open(v);
            break;
        }
        case RoomCard::Moment: {
            auto* v = new MomentView(ctx_);
            v->setup(str(a, "cid"), str(a, "text"));
            on_report(this, host, v, &MomentView::done, [this] {
                ctx_.game.clear_pending_moment();
                ctx_.game.tutorial_refresh();
            });
            host->open(v);
            break;
        }
        case RoomCard::StoryBeat: {
            auto* v = new StoryBeatView(ctx_);
            // A beat without a day of its own is shown under the current game day.
            v->setup(get_int(a, "day", g.state().day), str(a, "title"), str(a, "body"));
            on_report(this, host, v, &StoryBeatView::done, next);
            host->open(v);
            break;
        }
        // Both cards share one view. A story without a stage starts at 1, and an event without an
        // index at 0.
        case RoomCard::CharacterStory:
        case RoomCard::CharacterEvent: {
            auto* v = new CharacterStoryView(ctx_);
            if (step.card == RoomCard::CharacterStory)
                v->setup(str(a, "cid"), get_int(a, "stage", 1));
            else
                v->setup_event(str(a, "cid"), get_int(a, "index", 0));
            // It records what was seen itself; the host only makes sure it goes.
            on_report(this, host, v, &CharacterStoryView::done, [] {});
            host->open(v);
            break;
        }
        case RoomCard::ContestNotice: {
            auto* v = new ContestTutorialView(ctx_);
            on_report(this, host, v, &ContestTutorialView::go_pressed,
                      [this] { Q_EMIT contest_pressed(); });
            // Skipping needs no action from the room, but the report is still registered so that
            // the host frees the card on this answer too.
            on_report(this, host, v, &ContestTutorialView::skip_pressed, [] {});
            host->open(v);
            break;
        }
    }
}

// Reached directly from a waiting confession or after a pick in the chain. It checks the host
// itself, since the pick arrives later, outside open_next's own check.
void RoomScreen::open_confession_scene(const QString& cid) {
    if (!ctx_.cards) return;
    auto* v = new ConfessionView(ctx_);
    v->setup(cid);
    on_report(this, ctx_.cards, v, &ConfessionView::done, [this] { Q_EMIT confession_done(); });
    ctx_.cards->open(v);
}

}  // namespace dl
