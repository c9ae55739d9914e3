#include "kit/game_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <algorithm>

#include "kit/view.h"

namespace dl {

namespace {
GameWindow* g_window = nullptr;
}

CanvasFit fit_canvas(QSizeF design, QSizeF window) {
    CanvasFit f;
    if (design.isEmpty() || window.isEmpty()) {
        f.canvas = design;
        return f;
    }
    f.scale = std::min(window.width() / design.width(), window.height() / design.height());
    f.canvas = QSizeF(window.width() / f.scale, window.height() / f.scale);
    return f;
}

GameWindow::GameWindow() {
    g_window = this;
    setWindowTitle(QStringLiteral("截稿日"));
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);  // mostly moving items
    scene_.setBackgroundBrush(QColor::fromRgbF(1, 0.965f, 0.914f));
    setScene(&scene_);
    root_ = new Widget;
    root_->setFlag(QGraphicsItem::ItemHasNoContents);
    scene_.addItem(root_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                   QPainter::TextAntialiasing);
    // Only what changed is repainted: a screen where a few sprites drift
    // redraws their rectangles, not the whole window.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
    resize(1280, 720);
    fit_to(size());
}

GameWindow::~GameWindow() {
    if (g_window == this) g_window = nullptr;
}

GameWindow* GameWindow::instance() {
    return g_window;
}

void GameWindow::apply_canvas(const CanvasSettings& c) {
    // Desktops and phones alike expand the canvas and draw at window resolution.
    design_ = QSizeF(c.width, c.height);
    fit_to(size());
}

void GameWindow::fit_to(QSize window) {
    // Item caches are windowfuls (a backdrop, a dim, a full card each hold one
    // at the window's resolution): room for the views that stack on screen, so
    // no view misses its own caches from frame to frame.
    const qreal dpr = devicePixelRatioF();
    const qint64 windowful_kb =
        qint64(window.width() * dpr) * qint64(window.height() * dpr) * 4 / 1024;
    QPixmapCache::setCacheLimit(int(std::max<qint64>(40 * 1024, 6 * windowful_kb + 16 * 1024)));
    fit_ = fit_canvas(design_, QSizeF(window));
    scene_.setSceneRect(QRectF(QPointF(0, 0), fit_.canvas));
    setSceneRect(scene_.sceneRect());
    setTransform(QTransform::fromScale(fit_.scale, fit_.scale));
    if (root_->size() != fit_.canvas) {
        root_->resize(fit_.canvas);
        Q_EMIT canvas_changed(fit_.canvas);
    }
}

QImage GameWindow::render_frame(QSize window, qreal dpr) {
    if (window != size() || fit_.canvas != fit_canvas(design_, QSizeF(window)).canvas)
        fit_to(window);
    // Item caches learn what changed once, for the first device that paints
    // them: after the window painted, a render would reuse stale pictures.
    if (isVisible()) QPixmapCache::clear();
    QImage img((QSizeF(window) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    QPainter p(&img);
    p.setRenderHints(renderHints());
    scene_.render(&p, QRectF(QPointF(0, 0), QSizeF(window)), scene_.sceneRect(),
                  Qt::IgnoreAspectRatio);
    p.end();
    return img;
}

void GameWindow::toggle_fullscreen() {
    if (isFullScreen()) {
        showNormal();
        resize(1280, 720);
        if (QScreen* s = screen()) {
            const QRect g = s->geometry();
            move(g.x() + (g.width() - 1280) / 2, g.y() + (g.height() - 720) / 2);
        }
    } else {
        showFullScreen();
    }
}

void GameWindow::resizeEvent(QResizeEvent* e) {
    QGraphicsView::resizeEvent(e);
    fit_to(size());
}

namespace {
bool live(const QGraphicsItem* it) {
    return it->isVisible() && it->isEnabled();
}
bool inside(const QGraphicsItem* it, const QGraphicsItem* root) {
    for (; it; it = it->parentItem())
        if (it == root) return true;
    return false;
}
}  // namespace

bool takes_keys(QGraphicsScene* scene, const QGraphicsItem* item) {
    if (!item || !live(item)) return false;
    // Drawn from the top down: any other view above the item covers it.
    for (QGraphicsItem* it : scene->items(Qt::DescendingOrder)) {
        if (it == item) return true;
        auto* v = dynamic_cast<View*>(it);
        if (v && live(v) && !inside(v, item)) return false;
    }
    return false;
}

void GameWindow::keyPressEvent(QKeyEvent* e) {
    e->ignore();
    // The focused item only while nothing is drawn over it: a button pressed
    // just before a card opened keeps the focus and must not take Enter from
    // under the card, nor one that hid or turned itself off.
    QGraphicsItem* f = scene_.focusItem();
    if (f && takes_keys(&scene_, f)) QGraphicsView::keyPressEvent(e);
    if (e->isAccepted()) return;
    // Then the topmost view and the views that hold it, never one it covers.
    const std::vector<View*> views = views_top_first(&scene_);
    auto top = std::find_if(views.begin(), views.end(), [](View* v) { return live(v); });
    for (QGraphicsItem* it = top == views.end() ? nullptr : *top; it; it = it->parentItem()) {
        auto* v = dynamic_cast<View*>(it);
        if (v && v->unhandled_key(e)) {
            e->accept();
            return;
        }
    }
    if (e->key() == Qt::Key_F11 && !e->isAutoRepeat()) {
        toggle_fullscreen();
        e->accept();
    }
}

namespace {
// Paint order: an item, then its children by stacking order (those stacked
// behind it first).
void paint_order(QGraphicsItem* it, std::vector<View*>& out) {
    const QList<QGraphicsItem*> kids = it->childItems();  // sorted by stacking
    for (QGraphicsItem* c : kids)
        if (c->zValue() < 0 || (c->flags() & QGraphicsItem::ItemStacksBehindParent))
            paint_order(c, out);
    if (auto* v = dynamic_cast<View*>(it)) out.push_back(v);
    for (QGraphicsItem* c : kids)
        if (!(c->zValue() < 0 || (c->flags() & QGraphicsItem::ItemStacksBehindParent)))
            paint_order(c, out);
}
}  // namespace

std::vector<View*> views_top_first(QGraphicsScene* scene) {
    std::vector<QGraphicsItem*> tops;
    for (QGraphicsItem* it : scene->items())
        if (!it->parentItem()) tops.push_back(it);
    std::stable_sort(tops.begin(), tops.end(),
                     [](QGraphicsItem* a, QGraphicsItem* b) { return a->zValue() < b->zValue(); });
    std::vector<View*> out;
    for (QGraphicsItem* t : tops) paint_order(t, out);
    std::reverse(out.begin(), out.end());
    return out;
}

QSizeF canvas_size() {
    return g_window ? g_window->canvas() : QSizeF(1440, 810);
}

}  // namespace dl
