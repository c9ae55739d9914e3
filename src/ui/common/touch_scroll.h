// A vertical scroll area that scrolls by dragging. Once a press has moved
// more than 10 px vertically it becomes a drag: the content follows the
// pointer and no button inside fires from that press. Buttons keep their look.
#pragma once

#include <QPointer>
#include <vector>

#include "kit/widgets.h"

namespace dl {

class TouchScroll : public ScrollArea {
    Q_OBJECT
  public:
    static constexpr qreal DRAG_START = ScrollArea::DRAG_AFTER;
    static constexpr int UNLOCK_MS = 800;

    explicit TouchScroll(QGraphicsItem* parent = nullptr);
    bool dragging() const { return dragging_; }
    bool tracking() const { return tracking_; }
    int locked_count() const { return int(locked_.size()); }

  protected:
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* e) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

  private:
    void on_press(QPointF scene_pos);
    bool on_move(QPointF scene_pos);
    bool on_release();
    void lock();
    void unlock();
    std::vector<Button*> buttons() const;

    bool tracking_ = false;
    bool dragging_ = false;
    QPointF start_, last_;
    std::vector<QPointer<Button>> locked_;
    int unlock_armed_ = 0;  // the latest armed unlock; older ones do nothing
};

}  // namespace dl
