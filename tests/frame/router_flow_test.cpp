// The run flow driven through the views' signals: the title, a new game over
// progress, the opening, the room; continue; the second playthrough.
#include "router_fixture.h"

#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsWidget>
#include "frame/shots.h"

namespace dl::test {
namespace {

void dump(QGraphicsItem* it, int depth = 0) {
    auto* o = it->toGraphicsObject();
    std::string name = o ? o->metaObject()->className() : "item";
    auto r = it->sceneBoundingRect();
    printf("%*s%s vis=%d op=%.2f rect=%.0f,%.0f %.0fx%.0f z=%.0f\n", depth * 2, "", name.c_str(),
           it->isVisible(), it->opacity(), r.x(), r.y(), r.width(), r.height(), it->zValue());
    if (depth < 3)
        for (auto* c : it->childItems()) dump(c, depth + 1);
}

TEST_F(RouterTest, Debug) {
    auto* v = make_shot("title");
    v->setParentItem(window_->root());
    settle();
    dump(window_->root());
}

}  // namespace
}  // namespace dl::test
