/*
 * Carries a view from its first scene to its deferred deletion. On entry it takes its parent's
 * size, builds its items and lays them out; later resizes of that parent carry on to relayout().
 */
#include "kit/view.h"

#include <QGraphicsScene>
#include <QKeyEvent>

namespace dl {

View::View(QGraphicsItem* parent) : Widget(parent) {
    setFlag(QGraphicsItem::ItemSendsGeometryChanges);
}

void View::free() {
    free_later(this);
}

bool View::is_cancel(const QKeyEvent* e) {
    return e->key() == Qt::Key_Escape || e->key() == Qt::Key_Back;
}

void View::follow_parent() {
    auto* p = parentWidget();
    if (!p) return;
    setGeometry(QRectF(QPointF(0, 0), p->size()));
    connect(p, &QGraphicsWidget::geometryChanged, this, [this, p] {
        // The connection outlives a move to another parent, so a former parent's changes are
        // skipped.
        if (parentWidget() == p) resize(p->size());
    });
}

QVariant View::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemSceneHasChanged && scene() && !built_) {
        built_ = true;
        follow_parent();
        build();
        relayout();
    }
    return Widget::itemChange(change, value);
}

void View::resizeEvent(QGraphicsSceneResizeEvent* e) {
    Widget::resizeEvent(e);
    if (built_) relayout();
}

void free_later(QGraphicsObject* item) {
    QPointer<QGraphicsObject> p(item);
    if (!p) return;
    p->hide();
    p->deleteLater();
}

}  // namespace dl
