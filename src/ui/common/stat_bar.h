// A drawn rounded value bar: a caption with value/maximum over a fill whose
// colour follows thresholds and whose width eases to a new value.
#pragma once

#include <QPointer>
#include <QVariantAnimation>

#include "kit/widgets.h"

namespace dl {

class StatBar : public Widget {
    Q_OBJECT
  public:
    explicit StatBar(QGraphicsItem* parent = nullptr);
    void set_values(int v, int m, const QString& c = QStringLiteral("体力"));

    int value = 100;
    int maximum = 100;
    QString caption = QStringLiteral("体力");
    double display = 0.0;

    QString text() const;
    QColor fill_color() const;
    qreal fill_width() const;
    // The caption's pixel size: never below a readable floor. A bar too thin
    // to hold it carries it beside the track instead, in ink.
    int caption_size() const;
    bool caption_beside() const;
    // The track's width: the whole bar, less the caption's room when beside.
    qreal track_width() const;

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    QPointer<QVariantAnimation> anim_;
};

}  // namespace dl
