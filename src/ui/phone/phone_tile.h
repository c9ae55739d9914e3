// One tile of the phone's app grid: its icon (or a glyph plate), the red dot
// and the caption. The whole tile takes presses: a mouse press opens it at
// once, a touch opens it on release unless it moved (TapTracker).
#pragma once

#include <QPixmap>

#include "kit/widgets.h"
#include "ui/phone/phone_rules.h"

class QTouchEvent;

namespace dl {

class Label;

class AppTile : public Widget {
    Q_OBJECT
  public:
    AppTile(const QString& app_id, const QString& caption, const QString& glyph,
            const QColor& plate, const QPixmap& icon, bool dot, QGraphicsItem* parent = nullptr);
    // The icon's box at most: its picture is read for this size.
    static constexpr qreal ICON_SIDE = 140;
    QString app_id() const { return app_id_; }
    bool has_icon() const { return !icon_.isNull(); }
    bool has_dot() const { return dot_ && has_icon(); }
    Label* caption_label() const { return caption_; }

    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  signals:
    void opened();

  protected:
    bool sceneEvent(QEvent* e) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;
    void resizeEvent(QGraphicsSceneResizeEvent* e) override;

  private:
    QRectF icon_rect() const;

    QString app_id_;
    QString glyph_;
    QColor plate_;
    QPixmap icon_;
    bool dot_ = false;
    Label* caption_ = nullptr;
    TapTracker tap_;
    bool touch_seen_ = false;  // a real touch sequence: its synthesised mouse events are dropped
};

}  // namespace dl
