// What the UI driver reads of the scene: the visible views, their texts and
// the items a player could press, found the way a pointer finds them.
#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <cmath>

#include "dev/drive.h"
#include "kit/game_window.h"
#include "kit/view.h"
#include "kit/widgets.h"

namespace dl {

namespace {

// Turns the live scene into plain records and sends it mouse events. The readers take their views
// from shown_views; texts and pressables are then gathered through own_items, which keeps each
// item under one view, while item_tree walks the top view by itself. For pressables, press_target
// at an item's centre has to give back that same item before describe_pressable names it. Nothing
// here keeps state between calls, so each answer shows the scene as it stands at that moment.
constexpr qreal SEEN_OPACITY = 0.01;

std::string u8(const QString& s) {
    return s.toStdString();
}

// The first label under an item with text showing, in tree order.
Label* first_label(QGraphicsItem* it) {
    for (QGraphicsItem* c : it->childItems()) {
        if (!c->isVisible()) continue;
        if (auto* l = dynamic_cast<Label*>(c); l && !l->shown_text().isEmpty()) return l;
        if (Label* l = first_label(c)) return l;
    }
    return nullptr;
}

// The property may hold a Label or plain text. An unset property gives an empty string, which
// sends describe_pressable on to its next source.
QString icon_caption(const QGraphicsObject* o) {
    const QVariant v = o->property("icon_label");
    if (!v.isValid()) return {};
    if (auto* l = qobject_cast<Label*>(v.value<QObject*>())) return l->text();
    return v.toString();
}

bool takes_presses(const QGraphicsItem* it) {
    return it->acceptedMouseButtons() & Qt::LeftButton;
}

}  // namespace

// The effective opacity takes in the parents' by default: 0.1 inside a parent at 0.05 makes 0.005,
// which is not seen.
bool seen(const QGraphicsItem* it) {
    return it->isVisible() && it->effectiveOpacity() > SEEN_OPACITY;
}

// The View test has to come before the signal lookup, or a view with such a signal would count as
// a button. The signatures are matched exactly, so a clicked signal with arguments does not
// qualify.
bool is_pressable(QGraphicsObject* o) {
    if (!dynamic_cast<Widget*>(o) || !takes_presses(o)) return false;
    if (dynamic_cast<Button*>(o)) return true;
    if (dynamic_cast<View*>(o)) return false;
    const QMetaObject* m = o->metaObject();
    return m->indexOfSignal("clicked()") >= 0 || m->indexOfSignal("pressed()") >= 0 ||
           o->property("pressable").toBool();
}

// A widget is aimed at by its layout rect, as its bounding rect may reach past that and shift the
// centre.
QPointF centre_of(QGraphicsObject* o) {
    if (auto* w = dynamic_cast<QGraphicsWidget*>(o)) return w->mapToScene(w->rect().center());
    return o->mapToScene(o->boundingRect().center());
}

// Items that do not accept the left button are passed over, so a decoration on top does not block
// what lies below. Enabled state is not tested: a disabled button is still found and can be
// reported as disabled.
QGraphicsItem* press_target(QGraphicsScene* scene, QPointF at) {
    for (QGraphicsItem* it : scene->items(at, Qt::IntersectsItemShape, Qt::DescendingOrder))
        if (it->isVisible() && takes_presses(it) && dynamic_cast<Widget*>(it)) return it;
    return nullptr;
}

// The starting item is not handed to fn. Parents come before their children, and fn must leave the
// item alive, as its children are walked right after.
void own_items(QGraphicsItem* it, const std::function<void(QGraphicsItem*)>& fn) {
    for (QGraphicsItem* c : it->childItems()) {
        if (!c->isVisible() || dynamic_cast<View*>(c)) continue;
        fn(c);
        own_items(c, fn);
    }
}

std::vector<View*> shown_views(QGraphicsScene* scene) {
    std::vector<View*> out;
    for (View* v : views_top_first(scene))
        if (seen(v)) out.push_back(v);
    return out;
}

QRectF scene_rect(QGraphicsItem* it) {
    if (auto* w = dynamic_cast<QGraphicsWidget*>(it)) return w->mapRectToScene(w->rect());
    return it->sceneBoundingRect();
}

// Each number is rounded by itself, so the edges can drift: x 10.04 with width 5.04 gives 10 and
// 5, a right edge of 15 instead of 15.08.
Record rect_record(const QRectF& r) {
    auto round = [](qreal v) { return std::round(v * 10) / 10; };
    return Record::array({round(r.x()), round(r.y()), round(r.width()), round(r.height())});
}

Pressable describe_pressable(QGraphicsObject* o, const View* v) {
    Pressable p;
    p.item = o;
    p.view = v->source_name();
    p.enabled = o->isEnabled();
    p.primary = o->property("primary").toBool();
    p.tooltip = o->toolTip();
    if (auto* b = dynamic_cast<Button*>(o)) p.text = b->text();
    if (p.text.isEmpty()) p.text = icon_caption(o);
    // A Button without text or icon_label keeps an empty caption even when it holds labels;
    // click_tip can still find it by its tooltip.
    if (p.text.isEmpty() && !dynamic_cast<Button*>(o))
        if (Label* l = first_label(o)) p.text = l->shown_text();
    return p;
}

namespace {

Record rect_of(QGraphicsItem* it) {
    return rect_record(scene_rect(it));
}

}  // namespace

Label* first_label_under(QGraphicsItem* it) {
    return first_label(it);
}

std::vector<Pressable> visible_pressables(QGraphicsScene* scene) {
    std::vector<Pressable> out;
    const QRectF canvas = scene->sceneRect();
    for (View* v : shown_views(scene)) {
        auto consider = [&](QGraphicsItem* it) {
            QGraphicsObject* o = it->toGraphicsObject();
            if (!o || !seen(o) || !is_pressable(o)) return;
            const QPointF at = centre_of(o);
            // Only the centre counts: an item covered there is left out even if its edges are
            // free, and a child taking presses at that point hides its parent.
            if (!canvas.contains(at) || press_target(scene, at) != o) return;
            out.push_back(describe_pressable(o, v));
        };
        own_items(v, consider);
    }
    return out;
}

// Unlike visible_pressables this tests neither the canvas nor what lies on top, so covered text is
// listed too. A button with a caption and a label inside gives two entries, since the walk goes on
// into the button.
Record visible_texts(QGraphicsScene* scene) {
    Record out = Record::array();
    for (View* v : shown_views(scene)) {
        own_items(v, [&](QGraphicsItem* it) {
            if (!seen(it)) return;
            if (auto* l = dynamic_cast<Label*>(it)) {
                const QString t = l->shown_text();
                if (!t.isEmpty()) out.push_back(u8(t));
            } else if (auto* b = dynamic_cast<Button*>(it)) {
                if (!b->text().isEmpty()) out.push_back(u8(b->text()));
            }
        });
    }
    return out;
}

// With no view shown the answer is an empty array, otherwise an object with view and items. Views
// nested in the top one are walked too, and depth 0 means a direct child of the top view.
Record item_tree(QGraphicsScene* scene) {
    Record out = Record::array();
    const std::vector<View*> views = shown_views(scene);
    if (views.empty()) return out;
    View* top = views.front();
    std::function<void(QGraphicsItem*, int)> walk = [&](QGraphicsItem* it, int depth) {
        for (QGraphicsItem* c : it->childItems()) {
            if (!seen(c)) continue;
            Record row = Record::object();
            QString kind = QStringLiteral("item"), text, tip;
            if (QGraphicsObject* o = c->toGraphicsObject()) {
                kind = QString::fromLatin1(o->metaObject()->className());
                kind.remove(QStringLiteral("dl::"));
                tip = o->toolTip();
            }
            if (auto* l = dynamic_cast<Label*>(c)) text = l->shown_text();
            if (auto* b = dynamic_cast<Button*>(c)) text = b->text();
            if (auto* v = dynamic_cast<View*>(c)) text = v->source_name();
            row["kind"] = u8(kind);
            row["depth"] = depth;
            row["text"] = u8(text);
            row["tooltip"] = u8(tip);
            row["enabled"] = c->isEnabled();
            row["rect"] = rect_of(c);
            out.push_back(row);
            walk(c, depth + 1);
        }
    };
    walk(top, 0);
    return Record{{"view", u8(top->source_name())}, {"items", out}};
}

// Both events are delivered before this returns, but events the handlers post still wait for the
// caller's flush. The release carries no held buttons, because that field tells what is still
// down.
void press_at(QGraphicsScene* scene, QPointF at, Qt::MouseButton button) {
    QGraphicsSceneMouseEvent down(QEvent::GraphicsSceneMousePress);
    down.setScenePos(at);
    down.setButtonDownScenePos(button, at);
    down.setButton(button);
    down.setButtons(button);
    QCoreApplication::sendEvent(scene, &down);
    QGraphicsSceneMouseEvent up(QEvent::GraphicsSceneMouseRelease);
    up.setScenePos(at);
    up.setButtonDownScenePos(button, at);
    up.setButton(button);
    up.setButtons(Qt::NoButton);
    QCoreApplication::sendEvent(scene, &up);
}

bool animating(QGraphicsScene* scene) {
    for (QGraphicsItem* it : scene->items()) {
        QGraphicsObject* o = it->toGraphicsObject();
        if (!o) continue;
        for (auto* a : o->findChildren<QAbstractAnimation*>()) {
            // A grouped animation is left to its group, so a short step inside an endless sequence
            // does not count as finite. Qt gives a total duration of -1 for an endless loop.
            if (a->group() || a->state() != QAbstractAnimation::Running) continue;
            if (a->totalDuration() >= 0) return true;
        }
    }
    return false;
}

}  // namespace dl
