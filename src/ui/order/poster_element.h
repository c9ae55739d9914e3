// One drawn piece of a poster: the product picture on its paper card, the
// title block, the tag pill or the logo disc. Its size is a base size per
// type times a step; it scales about its centre and takes no pointer input.
#pragma once

#include <QPixmap>
#include <QSizeF>
#include <string>

#include "kit/widgets.h"

namespace dl {

class PosterElement : public Widget {
    Q_OBJECT
  public:
    static constexpr double SCALE[] = {0.82, 1.0, 1.18};
    // Base size of a type ("visual", "title", "tag", "logo"; 300 x 120 otherwise).
    static QSizeF base_size(const std::string& type);
    // The drawn size of a type at a step (clamped to 0..2).
    static QSizeF size_for(const std::string& type, int step);

    explicit PosterElement(QGraphicsItem* parent = nullptr);
    void setup(const std::string& type, const std::string& tone, int step, const QString& text,
               const QPixmap& tex = {});
    // Recolours and resizes, keeping the centre where it was.
    void set_variant(const std::string& tone, int step);

    std::string type_id = "title";
    std::string tone = "peach";
    int size_idx = 1;
    QString main_text;
    QPixmap tex;

    // The pixel size of the text (a share of the height, shrunk to fit the width).
    int text_px() const;

    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    void apply_size();
    QPixmap fitted_;  // tex scaled once for the current size
};

}  // namespace dl
