// The one window: a QGraphicsView over the one scene. The design canvas is
// stretched over the window and grows along the longer side (no bars).
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <vector>

#include "kit/widgets.h"
#include "model/port.h"

namespace dl {

struct CanvasFit {
    QSizeF canvas;  // the canvas views lay out in
    qreal scale = 1;
};
// The design size expanded to the window's aspect, and its scale to the window.
CanvasFit fit_canvas(QSizeF design, QSizeF window);

class GameWindow : public QGraphicsView {
    Q_OBJECT
  public:
    GameWindow();
    ~GameWindow() override;
    static GameWindow* instance();

    QGraphicsScene* game_scene() { return &scene_; }
    // The root item: every view lies under it; it is always the canvas' size.
    Widget* root() { return root_; }
    QSizeF canvas() const { return fit_.canvas; }
    QSizeF design() const { return design_; }
    qreal canvas_scale() const { return fit_.scale; }

    void apply_canvas(const CanvasSettings& c);
    // Fits the canvas to a window size (the screenshot mode renders without showing).
    void fit_to(QSize window);
    void toggle_fullscreen();
    // The scene drawn at the window size given, as on screen; at a pixel
    // ratio above 1 the picture has that many device pixels to a window one.
    QImage render_frame(QSize window, qreal dpr = 1);

  signals:
    void canvas_changed(QSizeF canvas);

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QGraphicsScene scene_;
    Widget* root_;
    QSizeF design_{1440, 810};
    CanvasFit fit_;
};

class View;
// Every view in the scene, the one drawn on top first.
std::vector<View*> views_top_first(QGraphicsScene* scene);

// True when item may take a key: shown, enabled and under no other view.
bool takes_keys(QGraphicsScene* scene, const QGraphicsItem* item);

// The current canvas size; the standard canvas when no window exists.
QSizeF canvas_size();

}  // namespace dl
