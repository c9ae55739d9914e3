// HudBar: the status strip across the top of the room and the city map: the
// day and weekday, the time of day with an agreed date, the cash, the stamina
// with a small bar, and the phone with a dot for waiting mail. It reads Game
// and changes nothing; it redraws on every state_changed.
#pragma once

#include <QPointer>
#include <optional>

#include "kit/widgets.h"
#include "model/signal.h"
#include "ui/common/ctx.h"

#include <QAbstractAnimation>

namespace dl {

class Label;
class Panel;
class ThinBar;

class HudBar : public Widget {
    Q_OBJECT
  public:
    explicit HudBar(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    // Redraws from Game, animating what changed since the last redraw.
    void refresh();

    // Built parts and what the bar remembers, for tests.
    Label* main_line() const { return main_; }
    Label* sub_line() const { return sub_; }
    Label* cash_value() const { return cash_; }
    Label* stamina_value() const { return stamina_; }
    ThinBar* stamina_bar() const { return bar_; }
    Button* phone_button() const { return phone_; }
    Button* date_block() const { return date_; }
    Button* ad_button() const { return ad_; }
    Widget* mail_dot() const { return dot_; }
    bool wiggling() const { return wiggle_ != nullptr; }
    bool poked() const { return poked_; }

    static QString weekday(int day);

  signals:
    void date_pressed();
    void phone_pressed();
    void menu_pressed();  // declared for the holders; the bar has no menu button

  protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void resizeEvent(QGraphicsSceneResizeEvent* e) override;

  private:
    Ctx ctx_;
    void build();
    void place_dot();
    void pulse_value(Label* l, bool rise);
    void pulse_icon(Widget* icon, qreal tilt);
    void pop_dot();
    void start_wiggle();
    void stop_wiggle();
    void ask_stamina_ad();
    bool live() const { return scene() != nullptr; }

    Panel* capsule_ = nullptr;
    Button* date_ = nullptr;
    Label* main_ = nullptr;
    Label* sub_ = nullptr;
    Widget* coin_ = nullptr;
    Label* cash_ = nullptr;
    Widget* bolt_ = nullptr;
    Label* stamina_ = nullptr;
    ThinBar* bar_ = nullptr;
    Button* ad_ = nullptr;
    Button* phone_ = nullptr;
    Widget* dot_ = nullptr;

    std::optional<int> last_day_, last_cash_, last_stamina_;
    bool dot_shown_ = false;
    bool poked_ = false;
    QPointer<QAbstractAnimation> wiggle_;
    QPointer<QAbstractAnimation> coin_pulse_, bolt_pulse_;
    Connection on_change_;
};

// A thin rounded value bar without text; it slides to a new value.
class ThinBar : public Widget {
    Q_OBJECT
    Q_PROPERTY(qreal shown READ shown WRITE set_shown)
  public:
    explicit ThinBar(QGraphicsItem* parent = nullptr);
    void set_maximum(int m) { max_ = std::max(1, m), update(); }
    int maximum() const { return max_; }
    // At once, or sliding from the value shown in 0.28 s.
    void set_value(int v, bool slide);
    int value() const { return value_; }
    qreal shown() const { return shown_; }
    void set_shown(qreal v) { shown_ = v, update(); }
    void set_fill(const QColor& c) { fill_ = c, update(); }
    QColor fill() const { return fill_; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    int max_ = 100, value_ = 0;
    qreal shown_ = 0;
    QColor fill_;
};

}  // namespace dl
