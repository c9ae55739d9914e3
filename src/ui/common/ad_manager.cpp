/*
 * Plays a simulated ad over the scene and pays out its reward when a timer ends. A watch call
 * passes its gate, then _play() puts up an AdOverlay, runs an animation that only moves the bar,
 * and starts a separate timer that grants the reward. _busy is set from the start of a play until
 * after its reward, so a second request in between is dropped and not queued. The rules for who
 * may watch and what is granted sit in the Gates functions, which by default call Game.
 */
#include "ui/common/ad_manager.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include "kit/clock.h"
#include "model/game.h"

namespace dl {
namespace {

// Colours of the card, kept together so they can move onto the look kit's palette.
namespace look {
const QColor DIM(24, 18, 26, 160);
const QColor PANEL(255, 250, 244);
const QColor PANEL_EDGE(234, 218, 204);
const QColor ROSE(232, 121, 143);
const QColor INK(59, 47, 53);
const QColor INK_SOFT(140, 123, 128);
const QColor TRACK(241, 228, 216);
}  // namespace look

// Layout of the card, in canvas pixels.
constexpr qreal CARD_W = 560, CARD_H = 304, CARD_R = 26, PAD = 36;
constexpr qreal BAR_H = 14;
constexpr int TAG_PX = 15, TITLE_PX = 34, SUB_PX = 20, NOTE_PX = 14;
const QRectF DEFAULT_AREA(0, 0, 1440, 810);  // before the layer is in a scene

// Sizes are in pixels, not points, so the text keeps to the row heights in paint() whatever the
// screen's DPI.
QFont px_font(int px, bool bold = false) {
    QFont f;
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

}  // namespace

AdOverlay::AdOverlay(const QRectF& area, QString title, QString subtitle, QGraphicsItem* parent)
    : QGraphicsObject(parent),
      area_(area),
      title_(std::move(title)),
      subtitle_(std::move(subtitle)) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);  // nothing below lights up under the pointer either
}

// The clamp keeps the filled part from growing wider than its track.
void AdOverlay::set_progress(double v) {
    progress_ = std::clamp(v, 0.0, 1.0);
    update();
}

// The base handler ignores a press on an item that is neither movable nor selectable, and the
// scene would then offer it to the items beneath. Accepting it stops it here; the wheel handler
// does the same.
void AdOverlay::mousePressEvent(QGraphicsSceneMouseEvent* e) {
    e->accept();
}
void AdOverlay::wheelEvent(QGraphicsSceneWheelEvent* e) {
    e->accept();
}

void AdOverlay::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    p->setRenderHint(QPainter::Antialiasing);
    p->fillRect(area_, look::DIM);

    // In the default 1440 by 810 area the card's corner lands at 440, 253. The text column then
    // starts at x 476 and is 488 wide, the first row is at y 285, the bar at 455 and the note at
    // 491, ending at 519 above the card's edge at 557.
    QRectF card(0, 0, CARD_W, CARD_H);
    card.moveCenter(area_.center());
    p->setPen(QPen(look::PANEL_EDGE, 2));
    p->setBrush(look::PANEL);
    p->drawRoundedRect(card, CARD_R, CARD_R);

    const qreal x = card.left() + PAD, w = card.width() - 2 * PAD;
    qreal y = card.top() + PAD - 4;
    // Draws one row and moves y down by its height, so the order of the calls is the layout.
    auto text = [&](const QString& s, const QFont& f, const QColor& c, qreal h, int flags) {
        p->setFont(f);
        p->setPen(c);
        p->drawText(QRectF(x, y, w, h), flags, s);
        y += h;
    };
    text(QString::fromUtf8("广告 · 模拟播放"), px_font(TAG_PX, true), look::ROSE, 30,
         Qt::AlignHCenter | Qt::AlignVCenter);
    text(title_, px_font(TITLE_PX, true), look::INK, 60, Qt::AlignHCenter | Qt::AlignVCenter);
    text(subtitle_, px_font(SUB_PX), look::INK, 64,
         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWrapAnywhere);
    y += 16;

    QRectF track(x, y, w, BAR_H);
    p->setPen(Qt::NoPen);
    p->setBrush(look::TRACK);
    p->drawRoundedRect(track, BAR_H / 2, BAR_H / 2);
    if (progress_ > 0) {
        QRectF fill = track;
        // Never narrower than the bar is high, so the round ends keep their shape: at 1 percent,
        // 4.88 pixels become 14. At exactly 0 nothing is drawn.
        fill.setWidth(std::max(BAR_H, w * progress_));
        p->setBrush(look::ROSE);
        p->drawRoundedRect(fill, BAR_H / 2, BAR_H / 2);
    }
    y += BAR_H + 22;
    text(QString::fromUtf8("真实广告 SDK 接入前，这里先用 2 秒模拟"), px_font(NOTE_PX),
         look::INK_SOFT, 28, Qt::AlignHCenter | Qt::AlignVCenter);
}

// The gate functions hold game by reference, so the Game must outlive this object.
AdManager::AdManager(Game& game, QGraphicsItem* parent)
    : AdManager(game, Game::ADS_ENABLED,
                Gates{[&game] { return game.can_watch_stamina_ad(); },
                      [&game] { return game.can_watch_double_ad(); },
                      [&game] { return game.can_watch_hint_ad(); },
                      [&game] { return game.claim_stamina_ad(); },
                      [&game](const Record& r) { return game.claim_double_ad(r); },
                      [&game] { game.grant_hint_pass(); }},
                parent) {}

AdManager::AdManager(Game& game, bool enabled, Gates gates, QGraphicsItem* parent)
    : QGraphicsObject(parent), game_(game), enabled_(enabled), gates_(std::move(gates)) {
    setZValue(LEVEL);
    // The layer paints nothing itself; what shows is its AdOverlay child.
    setFlag(ItemHasNoContents);
}

void AdManager::watch_stamina() {
    if (!enabled_ || _busy || !gates_.can_stamina()) return;
    _play(QString::fromUtf8("体力急救"), QString::fromUtf8("看广告，回复 20 点体力"),
          [this] { gates_.claim_stamina(); });
}

// The result and the callback are stored in the closure because the reward runs long after this
// call has returned.
void AdManager::watch_double(const Record& result, std::function<void()> on_doubled) {
    if (!enabled_ || _busy || !gates_.can_double()) return;
    _play(QString::fromUtf8("交付双倍"), QString::fromUtf8("看广告，本单尾款 ×2"),
          [this, result, on_doubled = std::move(on_doubled)] {
              // The gate was checked before the ad, but the claim decides: on_doubled runs only
              // when it succeeds.
              if (gates_.claim_double(result) && on_doubled) on_doubled();
          });
}

void AdManager::watch_hint_pass(std::function<void()> then) {
    if (!enabled_ || _busy || !gates_.can_hint()) return;
    _play(QString::fromUtf8("免费提示"), QString::fromUtf8("看广告，30 分钟内提示免费"),
          [this, then = std::move(then)] {
              // The pass is granted first, so that the follow-up already finds it in place.
              gates_.grant_hint();
              if (then) then();
          });
}

void AdManager::_play(const QString& title, const QString& subtitle, std::function<void()> reward) {
    _busy = true;
    // The overlay is a child of this item, so the scene's rectangle has to be turned into this
    // item's coordinates.
    const QRectF area = scene() ? mapRectFromScene(scene()->sceneRect()) : DEFAULT_AREA;
    auto* ov = new AdOverlay(area, title, subtitle, this);
    _overlay = ov;

    // Owned by the overlay, so it can't outlive the item it moves.
    auto* fill = new QVariantAnimation(ov);
    fill->setStartValue(0.0);
    fill->setEndValue(1.0);
    fill->setDuration(FILL_MS);
    connect(fill, &QVariantAnimation::valueChanged, ov,
            [ov](const QVariant& v) { ov->set_progress(v.toDouble()); });
    fill->start(QAbstractAnimation::DeleteWhenStopped);

    // Turns null if the layer is destroyed while the ad runs; the reward closures hold a plain
    // this and must not run then.
    QPointer<AdManager> layer(this);
    clock::after(ov, REWARD_MS, [layer, ov, reward = std::move(reward)] {
        // The second test drops a timer whose overlay is no longer the current one.
        if (!layer || layer->_overlay != ov) return;
        // Runs while _busy is still set, so a watch call made from inside a reward is ignored.
        reward();
        ov->deleteLater();
        layer->_overlay = nullptr;
        layer->_busy = false;
    });
}

}  // namespace dl
