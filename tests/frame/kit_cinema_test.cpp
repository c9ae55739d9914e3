// Scene effects: layer order, letterbox, fade-in, the vignette's shading, the
// particles' repaints and the typewriter reveal by code points.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTemporaryDir>
#include <QVariantAnimation>

#include "kit/clock.h"
#include "kit/game_window.h"
#include "kit/style.h"
#include "kit_util.h"
#include "screens/world_kit.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/cover_picture.h"

using namespace dl;

namespace {

using kit_test::Stage;

// Finds the running reveal by its object name among the label's children. A null result means that
// no reveal is left, and the tests check for that too.
QSequentialAnimationGroup* reveal_of(Label* l) {
    return l->findChild<QSequentialAnimationGroup*>("typewriter");
}

}  // namespace

TEST(KitCinema, BackdropGoesBeneathWhatIsThere) {
    Stage st;
    auto* card = new Widget(st.root);
    auto* text = new Widget(st.root);
    QGraphicsObject* pic = CinemaFx::backdrop(st.root, "assets/none.png", 0.46);
    const QList<QGraphicsItem*> order = st.root->childItems();
    // The backdrop call adds two items, the picture and a layer over it. Both must land beneath
    // the card and the text, although they are created last.
    ASSERT_EQ(order.size(), 4);
    EXPECT_EQ(order[0], pic);
    EXPECT_EQ(order[2], card);
    EXPECT_EQ(order[3], text);
    EXPECT_EQ(pic->boundingRect(), QRectF(0, 0, 1440, 810));
    EXPECT_EQ(pic->transformOriginPoint(), QPointF(720, 405));
    // This layer lies over the picture and must let the pointer through.
    EXPECT_EQ(order[1]->acceptedMouseButtons(), Qt::NoButton);
}

TEST(KitCinema, LetterboxFollowsTheParent) {
    Stage st;
    CinemaFx::letterbox(st.root, 24);
    const QList<QGraphicsItem*> bars = st.root->childItems();
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[0]->boundingRect(), QRectF(0, 0, 1440, 24));
    EXPECT_EQ(bars[1]->boundingRect(), QRectF(0, 786, 1440, 24));
    // The open part between the bars is 810 - 2 * 24 = 762.
    EXPECT_EQ(bars[1]->boundingRect().top() - bars[0]->boundingRect().bottom(), 762);
    // The lower bar has to move as well as widen: its top goes from 810 - 24 = 786 to 900 - 24 =
    // 876.
    st.root->resize(1600, 900);
    EXPECT_EQ(bars[1]->boundingRect(), QRectF(0, 876, 1600, 24));
}

TEST(KitCinema, FadeInCoversThenClears) {
    Stage st;
    auto* low = new Widget(st.root);
    // A raised sibling: a cover left at z 0 would be drawn beneath it. The cover has to reach z 3
    // but not pass it, because items of equal z stack in the order they were added, and that is
    // what puts the later widget on top.
    low->setZValue(3);
    QGraphicsObject* cover = CinemaFx::fade_in(st.root);
    auto* later = new Widget(st.root);
    later->setZValue(3);
    EXPECT_EQ(cover->opacity(), 1.0);
    EXPECT_GE(cover->zValue(), low->zValue());
    const QList<QGraphicsItem*> order = st.root->childItems();
    EXPECT_EQ(order.indexOf(cover), 1);  // above what was there
    EXPECT_EQ(order.indexOf(later), 2);  // later widgets above the cover
    auto* anim = st.root->findChild<QPropertyAnimation*>();
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->duration(), 350);
    finish_animations(&st.scene);
    EXPECT_EQ(cover->opacity(), 0.0);
    // The cover stays in place after the fade, so it must not catch clicks meant for the widgets
    // under it.
    EXPECT_EQ(cover->acceptedMouseButtons(), Qt::NoButton);
    EXPECT_EQ(cover->parentItem(), st.root);  // stays, transparent
}

TEST(KitCinema, VignetteShading) {
    // u and v run from 0 to 1 across the width and down the height. The shading is not symmetric:
    // the upper left corner is a little darker than the other three, so swapped or flipped axes
    // can show up in these values.
    struct Case {
        const char* where;
        double u, v, alpha;
    } cases[] = {{"centre", 0.5, 0.5, 0.002},      {"top middle", 0.5, 0.0, 0.107},
                 {"lower left", 0.0, 1.0, 0.223},  {"lower right", 1.0, 1.0, 0.223},
                 {"upper right", 1.0, 0.0, 0.223}, {"upper left", 0.0, 0.0, 0.247}};
    for (const Case& c : cases)
        EXPECT_NEAR(CinemaFx::vignette_at(c.u, c.v, 0.55).a, c.alpha, 0.0005) << c.where;
    // A lower strength gives a lighter shade at the same point.
    EXPECT_LT(CinemaFx::vignette_at(0, 1, 0.3).a, CinemaFx::vignette_at(0, 1, 0.55).a);
    // With no parent there is nothing to cover, and the call returns null instead of an item
    // without an owner.
    EXPECT_EQ(CinemaFx::vignette(nullptr), nullptr);
}

TEST(KitCinema, ParticleLayersIgnoreThePointer) {
    Stage st;
    for (QGraphicsObject* o : {CinemaFx::petals(st.root), CinemaFx::bokeh(st.root, 5),
                               CinemaFx::vignette(st.root, 0.4)}) {
        ASSERT_TRUE(o);
        EXPECT_EQ(o->acceptedMouseButtons(), Qt::NoButton);
        EXPECT_EQ(o->parentItem(), st.root);
    }
    EXPECT_EQ(finish_animations(&st.scene), 0);  // emitters run on and are not "finished"
}

// Particles repaint where they were and are, one small rectangle each, never
// their whole layer: a screen where a few drift must not redraw the canvas.
TEST(KitCinema, ParticlesRepaintOnlyWhereTheyMove) {
    DriftSpec dust;
    dust.sprite = QStringLiteral("assets/ui/particles/dust.png");
    dust.count = 24;
    const std::function<void(QGraphicsItem*)> layers[] = {
        [](QGraphicsItem* root) { CinemaFx::petals(root, 14); },
        [](QGraphicsItem* root) { CinemaFx::bokeh(root, 10); },
        [&dust](QGraphicsItem* root) { new Drift(root, dust); },
    };
    // The canvas is 1,166,400 square units. One repainted rectangle may take up to 2% of it, about
    // 152 by 152, and a whole frame up to 30%.
    const double canvas = 1440.0 * 810.0;
    int n = 0;
    for (const auto& make : layers) {
        SCOPED_TRACE(n++);
        // The clock is stepped before the stage is built, and the inner block destroys the stage
        // before the clock is released, so no layer lives through a change of clock.
        clock::set_stepped(true);
        {
            Stage st;
            make(st.root);
            QList<QRectF> dirty;
            QObject::connect(&st.scene, &QGraphicsScene::changed,
                             [&dirty](const QList<QRectF>& rs) { dirty += rs; });
            for (int i = 0; i < 4; ++i) {
                // Clearing before the last step leaves only that frame's rectangles to be
                // measured.
                if (i == 3) dirty.clear();  // the first frames add the layer itself
                clock::step(1 / 60.0);
                // The scene reports its changed areas from the event loop, so without this call
                // the list would stay empty.
                QCoreApplication::processEvents();
            }
            // Without this check a layer that never moved would pass the area limits below.
            EXPECT_FALSE(dirty.isEmpty());
            // Overlapping rectangles are counted in full each time, so the sum can only overstate
            // the area repainted.
            double area = 0;
            for (const QRectF& r : dirty) {
                EXPECT_LT(r.width() * r.height(), 0.02 * canvas);
                area += r.width() * r.height();
            }
            EXPECT_LT(area, 0.3 * canvas);
        }
        clock::set_stepped(false);
    }
}

TEST(KitCinema, TypewriterRevealsCodePoints) {
    Label l;
    const QString text = QString::fromUtf8("你好😀世界");  // 5 code points, 6 UTF-16 units
    CinemaFx::typewrite(&l, text, 4, 0.5);
    EXPECT_EQ(l.text(), text);
    EXPECT_EQ(l.char_count(), 5);
    EXPECT_EQ(l.visible_chars(), 0);
    auto* seq = reveal_of(&l);
    ASSERT_TRUE(seq);
    EXPECT_EQ(seq->totalDuration(), 500 + 1250);  // delay, then 5 / 4 s
    // 750 of the 1250 ms of reveal gives 3 of 5 code points. These take 4 UTF-16 units, so a count
    // by units would cut the emoji in half.
    seq->setCurrentTime(500 + 750);               // three fifths in
    EXPECT_EQ(l.visible_chars(), 3);
    EXPECT_EQ(l.shown_text(), QString::fromUtf8("你好😀"));
    // Going back in time hides characters again: 500 of 1250 ms gives 2 of 5. The count follows
    // the animation's time and does not only grow.
    seq->setCurrentTime(500 + 500);
    EXPECT_EQ(l.shown_text(), QString::fromUtf8("你好"));

    CinemaFx::finish_typewrite(&l);
    EXPECT_EQ(l.shown_text(), text);
    // The reveal must be gone as soon as the call returns, or it could go on to hide text that was
    // just shown in full.
    EXPECT_EQ(reveal_of(&l), nullptr);
}

TEST(KitCinema, TypewriterPaceAndRestart) {
    // Ten times the text takes only eight times as long, so the duration is not simply
    // proportional to the length. The 150 ms added below is the default delay.
    struct Case {
        int chars;
        int reveal_ms;
    } cases[] = {{11, 250}, {110, 2000}};
    for (const Case& c : cases) {
        Label l;
        CinemaFx::typewrite(&l, QString(c.chars, QChar(0x5B57)));
        auto* seq = reveal_of(&l);
        ASSERT_TRUE(seq);
        EXPECT_EQ(seq->totalDuration(), 150 + c.reveal_ms) << c.chars;
    }
    Label l;
    CinemaFx::typewrite(&l, "第一句话");
    CinemaFx::typewrite(&l, "第二句");  // replaces the first reveal
    // Two reveals on one label would both set how much of it is visible, so the first must be gone
    // at once.
    EXPECT_EQ(l.findChildren<QSequentialAnimationGroup*>("typewriter").size(), 1);
    finish_animations(&l);
    EXPECT_EQ(l.shown_text(), "第二句");
    // Empty text leaves no reveal behind, not even one of zero length.
    CinemaFx::typewrite(&l, "");
    EXPECT_EQ(reveal_of(&l), nullptr);

    Label plain("全部显示");
    CinemaFx::finish_typewrite(&plain);  // never revealed: all shown
    EXPECT_EQ(plain.shown_text(), "全部显示");
}

// The backdrop read from its file keeps one window-sized picture with the
// vignette drawn in: the frame must match the picture and the vignette layer
// drawn apart, at the window sizes that scale the canvas unevenly too.
TEST(KitCinema, CoverFromFileDrawsAsPictureAndVignette) {
    // Neighbouring pixels differ strongly, so a picture shifted or scaled differently shows up in
    // the comparison. qRgb keeps the low eight bits of each channel: row 24 gives 264, stored as
    // 8.
    QImage src(160, 90, QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) src.setPixel(x, y, qRgb(x * 37 % 256, y * 11, 90));
    const QString file = QDir::temp().filePath(QStringLiteral("cover_from_file_test.png"));
    ASSERT_TRUE(src.save(file));
    auto frame = [](Stage& st, QSize window) {
        QImage img(window, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents. The fill makes the comparison depend on what is
        // drawn alone.
        img.fill(Qt::white);
        QPainter p(&img);
        st.scene.render(&p, QRectF(QPointF(), QSizeF(window)), QRectF(0, 0, 1440, 810));
        return img;
    };
    // At a width of 1000 the exact height would be 562.5, so the middle size has a half pixel to
    // round.
    for (QSize window : {QSize(640, 360), QSize(1000, 563), QSize(1920, 1080)}) {
        Stage apart, joined;
        new CoverPicture(apart.root, QPixmap::fromImage(src));
        CinemaFx::vignette(apart.root, 0.3);
        auto* cover = new CoverPicture(joined.root);
        // The shading must have the same strength as the vignette layer of the other stage,
        // because the frames are compared pixel for pixel with no tolerance.
        cover->set_file(file, [](QSize s) { return CinemaFx::vignette_shading(s, 0.3); });
        EXPECT_TRUE(cover->has_picture());
        EXPECT_EQ(frame(joined, window), frame(apart, window)) << window.width();
    }
    QFile::remove(file);
}

// The story backdrop with its slow push in covers the whole window at every
// window size, its zoom about the middle: nothing of the room beneath shows.
TEST(KitCinema, PushedInBackdropCoversEveryWindowSize) {
    // Backdrops open only pictures under the assets: a look kit over a folder of its own.
    QTemporaryDir res;
    ASSERT_TRUE(QDir().mkpath(res.path() + "/assets"));
    QImage red(160, 90, QImage::Format_RGB32);
    red.fill(qRgb(220, 30, 30));
    ASSERT_TRUE(red.save(res.path() + "/assets/red.png"));
    // The folder is declared before the look kit and so is removed after it. The picture's
    // relative path is looked up under this folder.
    Style style(nullptr, res.path().toStdString());
    const QString file = QStringLiteral("assets/red.png");
    // The last size is wider than 16:9. Its canvas grows to 1755 by 810, so a backdrop kept at the
    // design width would leave the sides open.
    for (QSize window :
         {QSize(1280, 720), QSize(1920, 1080), QSize(2560, 1440), QSize(1170, 540)}) {
        SCOPED_TRACE(window.width());
        GameWindow w;
        w.resize(window);
        w.fit_to(window);
        // A blue room under a red picture: an edge pixel that mixed the two half and half would
        // have about 120 red and 125 blue, and fail both limits below.
        auto* room = new QGraphicsRectItem(QRectF(QPointF(), w.canvas()), w.root());
        room->setBrush(QColor(20, 40, 220));
        auto* view = new Widget(w.root());
        view->resize(w.canvas());
        QGraphicsObject* cover = CinemaFx::backdrop(view, file, 0.0, true);
        CinemaFx::slow_zoom(cover);
        EXPECT_EQ(cover->transformOriginPoint(),
                  QPointF(w.canvas().width() / 2, w.canvas().height() / 2));
        // The zoom is set by hand so that known scales are checked. 1.0 is the tightest, with no
        // overhang to hide a gap at the edge.
        for (qreal zoom : {1.0, 1.02, 1.05}) {
            cover->setScale(zoom);
            const QImage frame = w.render_frame(window);
            // These are the last pixel column and row, where a rounding error would let a strip of
            // the room show.
            const int r = window.width() - 1, b = window.height() - 1;
            for (QPoint p : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b),
                             QPoint(r, b / 2), QPoint(r / 2, b), QPoint(r / 2, b / 2)}) {
                const QColor c = frame.pixelColor(p);
                EXPECT_GT(c.red(), 150) << zoom << " at " << p.x() << "," << p.y();
                EXPECT_LT(c.blue(), 90) << zoom << " at " << p.x() << "," << p.y();
            }
        }
        // It follows its view when the canvas changes, still about the middle.
        view->resize(1600, 900);
        // The rectangle is in the cover's own coordinates, so the 1.05 scale still set from the
        // loop does not enter into it.
        EXPECT_EQ(cover->boundingRect(), QRectF(0, 0, 1600, 900));
        EXPECT_EQ(cover->transformOriginPoint(), QPointF(800, 450));
    }
}
