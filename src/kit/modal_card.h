// The shape most cards share: a dim backdrop that takes every press, one card
// panel kept inside the canvas with a margin, one report, the cancel key and
// an entrance. A card view derives from it, builds its panel and hands it over
// with open_card(); what the cancel key and a tap on the dim do is dismiss().
#pragma once

#include <QColor>
#include <functional>

#include "kit/view.h"

class QKeyEvent;

namespace dl {

class Panel;

// A full-size layer that takes every press so nothing beneath reacts; a tap
// runs its function when it has one.
class Backdrop : public Widget {
    Q_OBJECT
  public:
    // About half-dark: what lies beneath stays readable but plainly out of play.
    static constexpr qreal DIM = 0.5;
    Backdrop(QGraphicsItem* parent, std::function<void()> tap = {}, QColor tint = QColor(),
             qreal alpha = DIM);
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;

  private:
    std::function<void()> tap_;
    QColor colour_;
};

// Centres card in area at width w (cut to the area less a margin, its height
// too) and keeps its scale pivot in its middle, so pop-ins grow from the centre.
void place_card(Panel* card, const QRectF& area, qreal w, qreal margin = 40);

// Hides under (it keeps its place in any layout) for as long as card lives:
// a card laid over the panel it came from would show that panel's edges
// around its own, like a second card.
void hide_while(QGraphicsObject* under, QObject* card);

class ModalCard : public View {
    Q_OBJECT
  public:
    explicit ModalCard(QGraphicsItem* parent = nullptr);
    bool reported() const { return reported_; }
    // The cancel key dismisses the card, when it may be left that way.
    bool unhandled_key(QKeyEvent* e) override;

  protected:
    struct Fit {
        qreal width = 0;       // the card's width, cut to the canvas
        bool grow = false;     // wider when its content asks for more
        qreal margin = 40;     // kept free around the card
        bool fade_in = false;  // the entrance fades as well as grows
    };
    enum class Tap { Holds, Dismisses };
    // Lays the dim just under card (above what the view laid down before),
    // places it and plays the entrance.
    void open_card(Panel* card, Fit fit, Tap tap = Tap::Holds, QColor tint = QColor());
    Panel* card() const { return card_; }
    Backdrop* backdrop() const { return backdrop_; }
    void set_fit(Fit fit) { fit_ = fit; }
    // Where the card is centred; the whole view unless a card says otherwise.
    virtual QRectF card_area() const { return rect(); }
    // True the first time only: a card reports once, whatever is pressed after.
    bool claim_report();
    // What cancel (and a tap on the dim, when it dismisses) does; true when
    // the card took it. By default nothing, for cards that cannot be left so
    // (the cancel key then goes on to the router).
    virtual bool dismiss() { return false; }
    // Places the card; views that lay out more call it first.
    void relayout() override;

  private:
    Panel* card_ = nullptr;
    Backdrop* backdrop_ = nullptr;
    Fit fit_;
    bool reported_ = false;
};

}  // namespace dl
