// Pieces the room, the city map and the place screens share: drifting
// particles over a backdrop and the HUD bar's strip.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <random>
#include <vector>

#include "kit/style.h"
#include "kit/caption_button.h"
#include "kit/view.h"
#include "kit/widgets.h"
#include "model/json.h"

namespace dl {

class Label;

// One emitter: its sprite, how many live at once and for how long, where they
// are born (shares of the parent's size) and how they move (degrees: 0 right,
// 90 down). The layer is already full when it first shows (run ahead a life).
struct DriftSpec {
    QString sprite;
    int count = 10;
    double life = 12;
    QRectF area{0, 0, 1, 1};
    double dir_deg = -90;
    double spread_deg = 20;
    double speed_min = 8, speed_max = 20;
    double scale_min = 0.2, scale_max = 0.5;
    QColor tint = Style::WHITE;
    double opacity = 1;
    bool spin = false;
    double sway = 0;  // side-to-side wander in px
};

class Drift : public Widget {
    Q_OBJECT
  public:
    Drift(QGraphicsItem* parent, DriftSpec spec);
    int count() const { return int(parts_.size()); }
    const DriftSpec& spec() const { return spec_; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  private:
    struct Part {
        double born;
        QPointF p0, v0;
        double scale, rot0, spin, phase;
    };
    void spawn(Part& q, double born);
    void advance(double dt);
    double fade(const Part& q) const;  // 0 before its birth and at its end
    QPointF pos(const Part& q) const;
    QRectF reach(const Part& q) const;  // empty while unseen
    double uni(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

    DriftSpec spec_;
    QPixmap sprite_;
    std::vector<Part> parts_;
    std::mt19937 rng_;
    double now_ = 0;
};

// The HUD bar's strip across the top: 20 in from the sides, 18 to 138 from
// the top, each edge moved in by its safe-area inset.
QRectF hud_rect(QSizeF screen, const Record& insets);

}  // namespace dl
