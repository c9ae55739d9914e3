// The simulated rewarded ad: a layer above every screen (level 240) that
// shows a card with a two-second bar, blocks the pointer meanwhile, then grants
// the reward through Game. Switched off in this build by Game::ADS_ENABLED, so
// every entry returns at once.
#pragma once

#include <QGraphicsObject>
#include <QPointer>
#include <functional>

#include "model/json.h"

namespace dl {

class Game;

// The full-screen dim and card while an ad plays.
class AdOverlay : public QGraphicsObject {
    Q_OBJECT
  public:
    AdOverlay(const QRectF& area, QString title, QString subtitle, QGraphicsItem* parent);
    QRectF boundingRect() const override { return area_; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;
    double progress() const { return progress_; }
    void set_progress(double v);

  protected:
    // Everything below stays untouchable while the ad plays.
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void wheelEvent(QGraphicsSceneWheelEvent* e) override;

  private:
    QRectF area_;
    QString title_, subtitle_;
    double progress_ = 0;
};

class AdManager : public QGraphicsObject {
    Q_OBJECT
  public:
    static constexpr qreal LEVEL = 240;
    static constexpr int FILL_MS = 2000;
    static constexpr int REWARD_MS = 2050;

    // The ad gates and rewards of Game (its day-cycle rules).
    struct Gates {
        std::function<bool()> can_stamina, can_double, can_hint;
        std::function<bool()> claim_stamina;
        std::function<bool(const Record&)> claim_double;
        std::function<void()> grant_hint;
    };

    explicit AdManager(Game& game, QGraphicsItem* parent = nullptr);
    // With the switch and the gates given, so the switched-on path can be tried.
    AdManager(Game& game, bool enabled, Gates gates, QGraphicsItem* parent = nullptr);

    void watch_stamina();
    // `on_doubled` runs only when Game granted the doubling.
    void watch_double(const Record& result, std::function<void()> on_doubled);
    void watch_hint_pass(std::function<void()> then = {});

    bool busy() const { return _busy; }
    AdOverlay* overlay() const { return _overlay; }

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

  private:
    void _play(const QString& title, const QString& subtitle, std::function<void()> reward);

    Game& game_;
    bool enabled_;
    Gates gates_;
    bool _busy = false;
    QPointer<AdOverlay> _overlay;
};

}  // namespace dl
