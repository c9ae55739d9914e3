// A client's portrait card: a pale plate framed in her accent colour, her
// picture (or a drawn bust for the online client) and a small mood badge.
#pragma once

#include <QPixmap>

#include "kit/style.h"
#include "kit/widgets.h"

namespace dl {

class Game;

class PortraitFrame : public Widget {
    Q_OBJECT
  public:
    explicit PortraitFrame(const Game& game, QGraphicsItem* parent = nullptr);
    void setup(const QString& id, const QString& expr = QStringLiteral("calm"), bool badge = true);

    QString char_id;
    QString expr = QStringLiteral("calm");
    QColor accent = Style::PINK;
    bool show_badge = true;
    bool has_picture() const { return natural_.isValid(); }
    // Where the badge is drawn: its centre and radius, for the card's size.
    QPointF badge_center() const;
    qreal badge_radius() const;

    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    void read_picture(QSize device);
    const Game& game_;
    QString file_;
    QSize natural_;
    QPixmap picture_;  // read for the size it was last drawn at
};

}  // namespace dl
