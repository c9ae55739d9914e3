// Pieces the room, the city map and the place screens share: drifting
// particles over a backdrop, the HUD bar's strip, cards opened as a screen's
// own children (freed once, on their first report), and buttons that hold an
// icon over a caption label (the "icon_label" marker).
#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <random>
#include <vector>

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
    QColor tint = Qt::white;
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

// Adds card as host's child above everything on it.
void add_child_card(QGraphicsItem* host, View* card);
// True on a card's first report only; the caller frees it then. A card that
// reports twice (itself and through its opener) is handled once.
bool first_report(QObject* card);

// A button with no text of its own holding a centred icon (left out when the
// picture is missing) and a caption label, stored on it as "icon_label".
class CaptionButton : public Button {
    Q_OBJECT
  public:
    CaptionButton(const QString& icon_rel, const QString& caption, bool primary, int caption_size,
                  qreal icon_side, QGraphicsItem* parent = nullptr);
    Label* caption_label() const { return caption_; }
    Widget* icon_widget() const { return icon_; }
    QString caption() const;
    void set_caption(const QString& text);
    bool primary() const { return primary_; }
    // Row: icon left of the caption (commission take buttons, the hotspots);
    // column otherwise.
    void set_row(bool row) { row_ = row, place(); }

  protected:
    void resizeEvent(QGraphicsSceneResizeEvent* e) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

  private:
    void place();
    Widget* icon_ = nullptr;
    Label* caption_ = nullptr;
    bool primary_ = false;
    bool row_ = true;
    qreal icon_side_ = 46;
};

// The caption of any button: its icon_label's text when it has one.
QString caption_of(const Button* b);

}  // namespace dl
