// The kit's small animations: button feedback, entrances, pulses, floating
// gains and sparkle bursts. Every tween is a child of the object it moves.
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>
#include <cmath>

#include "kit/style.h"

namespace dl {

namespace {

// Object names that mark a running animation by kind. stop_kept() finds it by name, so a new one
// replaces the last of its own kind and leaves the other kinds running.
constexpr const char* KEPT_FEEDBACK = "kept_feedback";
constexpr const char* KEPT_PULSE = "kept_pulse";
constexpr const char* KEPT_SCALE = "kept_scale";
constexpr const char* KEPT_BREATHE = "kept_breathe";

int ms(double s) {
    return int(std::lround(s * 1000.0));
}

// Sets no start value, so Qt reads the property when the animation starts: callers set the opening
// scale or opacity first, and a tween that replaces a stopped one carries on from where that
// stood. The object owns the tween until a group it is added to takes it over.
QPropertyAnimation* tween(QGraphicsObject* o, const char* prop, const QVariant& to, double secs,
                          QEasingCurve::Type curve = QEasingCurve::Linear) {
    auto* a = new QPropertyAnimation(o, prop, o);
    a->setEndValue(to);
    a->setDuration(std::max(0, ms(secs)));
    a->setEasingCurve(curve);
    return a;
}

void stop_kept(QObject* o, const char* kind) {
    for (auto* a : o->findChildren<QAbstractAnimation*>(kind, Qt::FindDirectChildrenOnly)) {
        a->stop();  // where it stands
        // Deletion waits for the event loop; without its name the stopped animation is not found
        // again by a later search.
        a->setObjectName({});
        a->deleteLater();
    }
}

void keep(QAbstractAnimation* a, const char* kind) {
    a->setObjectName(kind);
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

// Keeps the pivot at the centre when the widget is resized later.
void keep_pivot(QGraphicsObject* o) {
    auto* w = qobject_cast<QGraphicsWidget*>(o);
    // The property mark limits a widget to one connection, however many entrances it plays. Other
    // graphics objects have no geometryChanged signal and are left out.
    if (!w || w->property("_pivot_kept").toBool()) return;
    w->setProperty("_pivot_kept", true);
    QObject::connect(w, &QGraphicsWidget::geometryChanged, w, [w] { Style::center_pivot(w); });
}

void scale_step(Button* b, double target, double secs, QEasingCurve::Type curve) {
    if (!b) return;
    // A locked button snaps to full size instead of easing there, so whatever feedback was under
    // way ends at once.
    if (Style::scale_locked(b)) {
        stop_kept(b, KEPT_FEEDBACK);
        b->setScale(1.0);
        return;
    }
    Style::center_pivot(b);
    stop_kept(b, KEPT_FEEDBACK);
    keep(tween(b, "scale", target, secs, curve), KEPT_FEEDBACK);
}

// The white ring that grows out of a press, clipped to the button's face.
class Ripple : public QGraphicsObject {
  public:
    // As a child of the button the ring moves and scales with it. It accepts no mouse buttons, so
    // presses still reach the button, and the data tag lets ripple() find an earlier ring.
    explicit Ripple(Button* b) : QGraphicsObject(b), button_(b) {
        setAcceptedMouseButtons(Qt::NoButton);
        setData(0, QStringLiteral("ripple"));
        setZValue(50);
    }
    // Centred on the origin, so scaling grows the ring evenly around the press point.
    QRectF boundingRect() const override { return {-10, -10, 20, 20}; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (!button_) return;
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath face;
        const qreal r = button_->box(Button::Normal).radius;
        face.addRoundedRect(QRectF(QPointF(0, 0), button_->size()), r, r);
        // The face is in the button's coordinates while painting happens in the ring's scaled
        // ones. Mapping it back keeps the clip on the button's edge as the ring grows.
        p->setClipPath(mapFromParent(face));
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgbF(1, 1, 1, 0.18f));
        p->drawEllipse(boundingRect());
    }

  private:
    QPointer<Button> button_;
};

void ripple(Button* b) {
    if (Style::scale_locked(b)) return;
    const QSizeF s = b->size();
    if (s.width() < 18 || s.height() < 18) return;
    // childItems() returns a list of its own, so deleting from the button inside the loop does not
    // disturb it. A fast second press thus replaces the ring rather than adding one.
    for (QGraphicsItem* c : b->childItems())
        if (c->data(0).toString() == QLatin1String("ripple")) delete c;
    auto* r = new Ripple(b);
    const QPointF at(std::clamp(b->press_pos().x(), 0.0, s.width()),
                     std::clamp(b->press_pos().y(), 0.0, s.height()));
    r->setPos(at);
    r->setScale(0.45);
    // The shorter side sets the final scale: a 120 by 48 button gives 48 / 24 = 2, a ring 40
    // across. The limits hold it between 32 and 88 across.
    const double reach = std::clamp(std::min(s.width(), s.height()) / 24.0, 1.6, 4.4);
    auto* g = new QParallelAnimationGroup(r);
    g->addAnimation(tween(r, "scale", reach, 0.34, QEasingCurve::OutQuart));
    g->addAnimation(tween(r, "opacity", 0.0, 0.34, QEasingCurve::OutQuart));
    QObject::connect(g, &QAbstractAnimation::finished, r, &QObject::deleteLater);
    g->start(QAbstractAnimation::DeleteWhenStopped);
}

class Square : public QGraphicsObject {
  public:
    Square(QGraphicsItem* parent, qreal side, const QColor& c)
        : QGraphicsObject(parent), side_(side), color_(c) {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    QRectF boundingRect() const override { return {0, 0, side_, side_}; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->fillRect(boundingRect(), color_);
    }

  private:
    qreal side_;
    QColor color_;
};

}  // namespace

void Style::center_pivot(QGraphicsObject* o) {
    if (!o) return;
    if (auto* w = qobject_cast<QGraphicsWidget*>(o))
        o->setTransformOriginPoint(w->size().width() / 2, w->size().height() / 2);
    else
        o->setTransformOriginPoint(o->boundingRect().center());
}

bool Style::scale_locked(const QGraphicsObject* o) {
    return o && o->property("tutorial_scale_lock").toBool();
}

void Style::juice_button(Button* b) {
    // Connecting twice would run each feedback twice, so a button that is already marked is left
    // alone.
    if (!b || b->property("_juiced").toBool()) return;
    b->setProperty("_juiced", true);
    keep_pivot(b);
    QPointer<Button> p(b);
    connect(b, &Button::hover_entered, b, [p] {
        // While the button is held the hover signals change nothing, so the pressed scale lasts
        // until the release.
        if (p && p->isEnabled() && !p->held()) scale_step(p, 1.02, 0.14, QEasingCurve::OutBack);
    });
    connect(b, &Button::hover_left, b, [p] {
        if (p && p->isEnabled() && !p->held()) scale_step(p, 1.0, 0.12, QEasingCurve::OutQuad);
    });
    connect(b, &Button::down, b, [p] {
        if (!p || !p->isEnabled()) return;
        scale_step(p, 0.96, 0.08, QEasingCurve::OutQuad);
        ripple(p);
    });
    // Unlike the others this does not ask whether the button is enabled: one that was disabled
    // during its own press still returns to full size.
    connect(b, &Button::up, b, [p] { scale_step(p, 1.0, 0.18, QEasingCurve::OutBack); });
    connect(b, &Button::focus_gained, b, [p] {
        if (p && p->isEnabled()) scale_step(p, 1.015, 0.12, QEasingCurve::OutBack);
    });
    connect(b, &Button::focus_lost, b, [p] {
        // A button still under the pointer keeps its scale when the focus goes.
        if (p && p->isEnabled() && !p->is_hovered())
            scale_step(p, 1.0, 0.12, QEasingCurve::OutQuad);
    });
}

void Style::lock_button_scale(Button* b) {
    if (!b) return;
    b->setProperty("tutorial_scale_lock", true);
    stop_kept(b, KEPT_FEEDBACK);
    b->setScale(1.0);
}

void Style::unlock_button_scale(Button* b) {
    if (!b) return;
    b->setProperty("tutorial_scale_lock", false);
    b->setScale(1.0);
}

void Style::enter(QGraphicsObject* node, double delay) {
    if (!node) return;
    // Hidden at once, not when the fade starts, so the node does not show during the delay.
    node->setOpacity(0.0);
    auto* seq = new QSequentialAnimationGroup(node);
    if (delay > 0) seq->addPause(ms(delay));
    seq->addAnimation(tween(node, "opacity", 1.0, 0.3));
    seq->start(QAbstractAnimation::DeleteWhenStopped);
}

void Style::stagger_children(QGraphicsItem* group, double base, double step) {
    if (!group) return;
    int i = 0;
    for (QGraphicsItem* c : group->childItems()) {
        auto* w = dynamic_cast<QGraphicsWidget*>(c);
        if (!w) continue;
        // The index moves on for widgets only, so other children leave no gap in the rhythm. With
        // base 0.1 and step 0.05 the third widget waits 0.2 seconds.
        enter(w, base + step * i++);
    }
}

void Style::enter_pop(QGraphicsObject* node, double delay, double from) {
    if (!node) return;
    center_pivot(node);
    keep_pivot(node);
    node->setOpacity(0.0);
    node->setScale(from);
    auto* seq = new QSequentialAnimationGroup(node);
    if (delay > 0) seq->addPause(ms(delay));
    // Made without a parent because the sequence takes ownership when it is added. The fade ends
    // at 0.28 seconds, before the scale, whose curve overshoots 1 slightly and settles at 0.34.
    auto* par = new QParallelAnimationGroup;
    par->addAnimation(tween(node, "opacity", 1.0, 0.28));
    par->addAnimation(tween(node, "scale", 1.0, 0.34, QEasingCurve::OutBack));
    seq->addAnimation(par);
    seq->start(QAbstractAnimation::DeleteWhenStopped);
}

void Style::pop_card(QGraphicsObject* card, double from, double duration) {
    if (!card) return;
    center_pivot(card);
    keep_pivot(card);
    // Must come before the tween starts, which takes this as its first value. Opacity is
    // untouched, so the card is visible from its first frame.
    card->setScale(from);
    tween(card, "scale", 1.0, duration, QEasingCurve::OutBack)
        ->start(QAbstractAnimation::DeleteWhenStopped);
}

void Style::pulse(QGraphicsObject* node, double amount, double duration) {
    if (!node || !node->scene()) return;
    stop_kept(node, KEPT_PULSE);
    auto* w = qobject_cast<QGraphicsWidget*>(node);
    if (w) {
        QSizeF s = w->size();
        // A widget that no layout has sized yet would put the pivot in its corner; its minimum
        // size stands in.
        if (s.width() <= 2 || s.height() <= 2) s = w->minimumSize();
        node->setTransformOriginPoint(s.width() / 2, s.height() / 2);
    } else {
        center_pivot(node);
    }
    auto* seq = new QSequentialAnimationGroup(node);
    // The two legs add up to 1.2 times duration: 0.2 gives 90 ms out and 150 ms back.
    seq->addAnimation(tween(node, "scale", amount, 0.45 * duration, QEasingCurve::OutBack));
    seq->addAnimation(tween(node, "scale", 1.0, 0.75 * duration, QEasingCurve::OutBack));
    keep(seq, KEPT_PULSE);
}

void Style::scale_control(QGraphicsObject* node, double target, double duration,
                          QEasingCurve::Type curve) {
    if (!node) return;
    center_pivot(node);
    stop_kept(node, KEPT_SCALE);
    keep(tween(node, "scale", target, duration, curve), KEPT_SCALE);
}

void Style::shake(QGraphicsObject* node, QPointF swing, int times, double step) {
    if (!node || times <= 0) return;
    // Window pixels per unit of the node's position, as its parent is shown.
    qreal px = 1;
    if (node->scene() && !node->scene()->views().isEmpty()) {
        const QTransform view = node->scene()->views().first()->viewportTransform();
        const QTransform t = node->parentItem() ? node->parentItem()->deviceTransform(view) : view;
        // The length of the transformed x axis, so a rotated parent still gives its true scale.
        // The floor keeps the division below from meeting zero.
        px = std::max(1e-6, std::hypot(t.m11(), t.m12()));
    }
    const QPointF home = node->pos();
    // Two swings make five legs: +swing at 1/5, -swing at 2/5, + at 3/5, - at 4/5, and back to
    // zero at the end. The extra leg is the way home.
    const int legs = 2 * times + 1;
    auto* a = new QVariantAnimation(node);
    a->setDuration(std::max(0, ms(step * legs)));
    a->setStartValue(QPointF());
    a->setEndValue(QPointF());
    for (int i = 0; i < 2 * times; ++i) a->setKeyValueAt((i + 1.0) / legs, i % 2 ? -swing : swing);
    QPointer<QGraphicsObject> guard(node);
    QObject::connect(a, &QVariantAnimation::valueChanged, node, [guard, home, px](const QVariant& v) {
        // Offsets are rounded in window pixels and turned back into the node's units: at 1.5
        // pixels per unit, 5 units become 7.5, then 8 pixels, or 5.33 units. Each step is set from
        // home, so rounding does not add up, but a position set elsewhere meanwhile is
        // overwritten.
        const QPointF d = v.toPointF() * px;
        if (guard) guard->setPos(home + QPointF(std::round(d.x()), std::round(d.y())) / px);
    });
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void Style::hover_pop(Widget* node, double amount) {
    if (!node) return;
    node->setAcceptHoverEvents(true);
    QPointer<Widget> p(node);
    connect(node, &Widget::hover_entered, node, [p, amount] {
        if (p && !scale_locked(p)) scale_control(p, amount, 0.14, QEasingCurve::OutBack);
    });
    connect(node, &Widget::hover_left, node,
            [p] { scale_control(p, 1.0, 0.12, QEasingCurve::OutQuad); });
}

void Style::breathe(QGraphicsObject* node, double amount, double period) {
    if (!node) return;
    center_pivot(node);
    stop_kept(node, KEPT_BREATHE);
    auto* seq = new QSequentialAnimationGroup(node);
    seq->addAnimation(tween(node, "scale", amount, period / 2, QEasingCurve::InOutSine));
    seq->addAnimation(tween(node, "scale", 1.0, period / 2, QEasingCurve::InOutSine));
    // Endless, so its total duration is -1 and finish_all() passes over it. It runs until the node
    // goes or another breathe() replaces it.
    seq->setLoopCount(-1);
    keep(seq, KEPT_BREATHE);
}

void Style::float_text(QGraphicsItem* parent, const QString& text, QPointF at, const QColor& color,
                       int font_size) const {
    if (!parent) return;
    Label* l = label(text, font_size, color, true);
    l->set_outline(QColor::fromRgbF(1, 1, 1, 0.92f), 4);
    l->set_ignore_pointer(true);
    l->setZValue(20);
    l->setParentItem(parent);
    // No layout sizes this label, so it takes its preferred size itself. The outline is set
    // earlier because the size hint includes it, 8 units of width here.
    l->resize(l->effectiveSizeHint(Qt::PreferredSize));
    l->setPos(at);
    l->setOpacity(0.0);
    auto* seq = new QSequentialAnimationGroup(l);
    auto* par = new QParallelAnimationGroup;
    par->addAnimation(tween(l, "opacity", 1.0, 0.1, QEasingCurve::OutQuad));
    par->addAnimation(tween(l, "y", at.y() - 58, 0.82, QEasingCurve::OutQuad));
    seq->addAnimation(par);
    // Begins after the rise, so the text lives 0.82 + 0.26 = 1.08 seconds. Deleting the label at
    // the end takes the animation with it.
    seq->addAnimation(tween(l, "opacity", 0.0, 0.26, QEasingCurve::OutQuad));
    connect(seq, &QAbstractAnimation::finished, l, &QObject::deleteLater);
    seq->start(QAbstractAnimation::DeleteWhenStopped);
}

void Style::sparkle_burst(QGraphicsItem* parent, QPointF at, const QColor& color, int count) {
    if (!parent) return;
    const QColor cycle[3] = {color, QColor::fromRgbF(1.0f, 0.94f, 0.78f),
                             QColor::fromRgbF(1.0f, 0.72f, 0.78f)};
    for (int i = 0; i < count; ++i) {
        // Sides cycle through 5, 8 and 11, in step with the colours.
        const qreal side = 5 + (i % 3) * 3;
        auto* sq = new Square(parent, side, cycle[i % 3]);
        sq->setPos(at - QPointF(side / 2, side / 2));
        const double turn = 0.7 * i;
        sq->setRotation(qRadiansToDegrees(turn));
        // Directions are spread evenly around the circle, while distances vary by index without
        // any randomness: 52, 69, 86, 103, then 62 for the fifth. The same count therefore gives
        // the same burst.
        const double dir = 2 * M_PI * i / std::max(1, count) + 0.35;
        const double dist = 52 + ((17 * i) % 58);
        auto* par = new QParallelAnimationGroup(sq);
        par->addAnimation(tween(sq, "pos", sq->pos() + QPointF(std::cos(dir), std::sin(dir)) * dist,
                                0.52, QEasingCurve::OutQuart));
        par->addAnimation(
            tween(sq, "rotation", qRadiansToDegrees(turn + 2.6), 0.52, QEasingCurve::OutQuart));
        par->addAnimation(tween(sq, "scale", 0.2, 0.52, QEasingCurve::OutQuart));
        par->addAnimation(tween(sq, "opacity", 0.0, 0.52, QEasingCurve::OutQuart));
        connect(par, &QAbstractAnimation::finished, sq, &QObject::deleteLater);
        par->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void Style::sparkle_control(QGraphicsItem* parent, QGraphicsItem* node, const QColor& color,
                            int count) {
    if (!parent || !node) return;
    QRectF r = node->boundingRect();
    // A widget's own rectangle is used because its bounding rectangle may include a painted
    // margin, as a label's outline does.
    if (auto* w = dynamic_cast<QGraphicsWidget*>(node)) r = w->rect();
    sparkle_burst(parent, parent->mapFromItem(node, r.center()), color, count);
}

// ---- running animations to their end ----

namespace {

// Takes whole groups, not the animations inside them, which their group drives. The pointers are
// guarded because ending one animation may delete another on the list.
void collect(QGraphicsItem* item, std::vector<QPointer<QAbstractAnimation>>& out) {
    if (auto* o = item->toGraphicsObject())
        for (auto* a : o->findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly))
            if (!a->group()) out.emplace_back(a);
    for (QGraphicsItem* c : item->childItems()) collect(c, out);
}

int finish_all(const std::function<void(std::vector<QPointer<QAbstractAnimation>>&)>& gather) {
    int ended = 0;
    // Ending an animation can start others through its finished signal, so the tree is gathered
    // again until a round ends none. The cap stops a chain that keeps starting new ones.
    for (int round = 0; round < 16; ++round) {
        std::vector<QPointer<QAbstractAnimation>> list;
        gather(list);
        int now = 0;
        for (auto& a : list) {
            // Stopped animations can still be children while their deletion is pending, and
            // counting them would keep the rounds going.
            if (!a || a->state() == QAbstractAnimation::Stopped || a->totalDuration() < 0) continue;
            // Jumping to the end applies the final values and stops the animation, so finished
            // handlers run as they would in play.
            a->setCurrentTime(a->totalDuration());
            ++now;
        }
        ended += now;
        if (now == 0) break;
    }
    return ended;
}

}  // namespace

int finish_animations(QGraphicsItem* root) {
    if (!root) return 0;
    return finish_all([root](auto& list) { collect(root, list); });
}

int finish_animations(QGraphicsScene* scene) {
    if (!scene) return 0;
    return finish_all([scene](auto& list) {
        // collect() goes down through the children itself, so it starts from top-level items only;
        // otherwise nested animations would be listed repeatedly.
        for (QGraphicsItem* it : scene->items())
            if (!it->parentItem()) collect(it, list);
    });
}

}  // namespace dl
