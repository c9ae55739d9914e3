// The canvas: stretched over any window with an expanding aspect, so there
// are no bars and nothing that fits the design canvas is cut off.
#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QKeyEvent>

#include "kit/game_window.h"
#include "kit/view.h"
#include "kit_util.h"

using namespace dl;

TEST(KitCanvas, FitExpandsAlongTheLongerSide) {
    struct Case {
        QSizeF design, window, canvas;
    } cases[] = {
        {{1440, 810}, {1920, 1080}, {1440, 810}},   // same aspect
        {{1440, 810}, {1920, 1200}, {1440, 900}},   // 16:10 grows taller
        {{1440, 810}, {2560, 1080}, {1920, 810}},   // 21:9 grows wider
        {{1440, 810}, {1000, 1000}, {1440, 1440}},  // square
        {{1280, 720}, {800, 600}, {1280, 960}},     // 4:3
        {{1280, 720}, {2560, 1440}, {1280, 720}},
        {{1280, 720}, {1080, 2340}, {1280, 2773.33}},  // a phone held upright
        {{1600, 900}, {1366, 768}, {1600.78, 900}},
    };
    for (const Case& c : cases) {
        const CanvasFit f = fit_canvas(c.design, c.window);
        EXPECT_NEAR(f.canvas.width(), c.canvas.width(), 0.01) << c.window.width();
        EXPECT_NEAR(f.canvas.height(), c.canvas.height(), 0.01) << c.window.width();
        // No bars: the canvas scaled is exactly the window.
        EXPECT_NEAR(f.canvas.width() * f.scale, c.window.width(), 1e-6);
        EXPECT_NEAR(f.canvas.height() * f.scale, c.window.height(), 1e-6);
        // Nothing cut: the design canvas lies inside (one pixel of rounding aside).
        EXPECT_GE(f.canvas.width(), c.design.width() - 0.5);
        EXPECT_GE(f.canvas.height(), c.design.height() - 0.5);
    }
}

TEST(KitCanvas, WindowFollowsTheModelsCanvas) {
    GameWindow w;
    QSizeF told;
    QObject::connect(&w, &GameWindow::canvas_changed, [&](QSizeF s) { told = s; });
    CanvasSettings c;
    c.width = 1280;
    c.height = 720;
    w.apply_canvas(c);
    w.fit_to({1600, 1200});
    EXPECT_EQ(w.canvas(), QSizeF(1280, 960));
    EXPECT_EQ(told, QSizeF(1280, 960));
    EXPECT_EQ(w.root()->size(), QSizeF(1280, 960));
    EXPECT_EQ(w.game_scene()->sceneRect(), QRectF(0, 0, 1280, 960));
    EXPECT_EQ(canvas_size(), QSizeF(1280, 960));
    // A widget pinned to the canvas' bottom-right corner is drawn inside the window.
    auto* corner = new Widget(w.root());
    corner->setGeometry(1280 - 100, 960 - 60, 100, 60);
    const QRectF on_window = w.transform().mapRect(corner->sceneBoundingRect());
    EXPECT_LE(on_window.right(), 1600 + 1e-6);
    EXPECT_LE(on_window.bottom(), 1200 + 1e-6);
    EXPECT_GE(on_window.left(), 0);

    const QImage frame = w.render_frame({1600, 1200});
    EXPECT_EQ(frame.size(), QSize(1600, 1200));
    // The paper reaches every edge: no bars.
    for (QPoint p : {QPoint(0, 0), QPoint(1599, 1199), QPoint(0, 1199), QPoint(800, 0)})
        EXPECT_EQ(frame.pixel(p), QColor::fromRgbF(1, 0.965f, 0.914f).rgb()) << p.x();
}

TEST(KitCanvas, ViewsFillTheCanvasAndFollowIt) {
    GameWindow w;
    class Plain : public View {
      public:
        QString source_name() const override { return "plain_screen"; }
        int builds = 0, layouts = 0;

      protected:
        void build() override { ++builds; }
        void relayout() override { ++layouts; }
    };
    auto* v = new Plain;
    EXPECT_EQ(v->builds, 0);  // nothing until it enters the scene
    v->setParentItem(w.root());
    EXPECT_EQ(v->builds, 1);
    EXPECT_EQ(v->size(), w.canvas());
    w.fit_to({2560, 1080});
    EXPECT_EQ(v->size(), QSizeF(1920, 810));
    EXPECT_GT(v->layouts, 1);
    v->setParentItem(nullptr);
    v->setParentItem(w.root());
    EXPECT_EQ(v->builds, 1);  // built once
}

TEST(KitCanvas, F11TogglesFullscreenAndBack) {
    GameWindow w;
    w.resize(900, 500);
    w.show();
    auto f11 = [&](bool repeat) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(&w, &e);
        return e.isAccepted();
    };
    EXPECT_TRUE(f11(false));
    EXPECT_TRUE(w.isFullScreen());
    f11(true);  // a held key does not toggle back
    EXPECT_TRUE(w.isFullScreen());
    f11(false);
    EXPECT_FALSE(w.isFullScreen());
    EXPECT_EQ(w.size(), QSize(1280, 720));  // whatever it was before
}

// A backdrop, a dim, a card and a veil each hold a windowful of cache: at 4K
// they must all stay cached, or every frame draws them all again.
TEST(KitCanvas, ItemCachesOfAScreenStayCachedAtAnySize) {
    for (const QSize window : {QSize(1920, 1080), QSize(3840, 2160)}) {
        SCOPED_TRACE(window.width());
        GameWindow w;
        w.resize(window);
        w.fit_to(window);
        std::vector<kit_test::CountedRect*> layers;
        for (int i = 0; i < 4; ++i) {
            layers.push_back(new kit_test::CountedRect(QRectF(QPointF(0, 0), w.canvas()), w.root()));
            layers.back()->setBrush(QColor(40 * i, 30, 20, 60));
        }
        QImage frame(window, QImage::Format_ARGB32_Premultiplied);
        for (int f = 0; f < 3; ++f) w.viewport()->render(&frame);
        for (const kit_test::CountedRect* l : layers) EXPECT_EQ(l->paints, 1);
    }
}
