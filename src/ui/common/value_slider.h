// A horizontal slider from 0 to 100 in steps of 1: drag the knob or press
// along the track; the wheel and the arrow keys step it. `released` comes
// only when a press or drag ends.
#pragma once

#include "kit/widgets.h"

namespace dl {

class ValueSlider : public Widget {
    Q_OBJECT
  public:
    static constexpr int MAX = 100;
    explicit ValueSlider(QGraphicsItem* parent = nullptr);
    int value() const { return value_; }
    // Sets the value without a notice (the menu's first fill).
    void set_value(int v);
    // As a pointer at x along the track would (tests).
    void press_at(qreal x);
    void drag_to(qreal x);
    void release();

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  signals:
    void value_changed(int v);
    void released();

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;
    void wheelEvent(QGraphicsSceneWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    int value_at(qreal x) const;
    void change(int v);
    QRectF track() const;

    int value_ = 0;
    bool held_ = false;
};

}  // namespace dl
