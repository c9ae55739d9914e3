// The picture cache: files read at the size they are drawn at, shared by file
// and size, within a bound; and the pictures that read through it.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

#include "kit/picture_cache.h"
#include "kit/widgets.h"
#include "ui/common/cover_picture.h"

using namespace dl;

namespace {

// A file of a given size: a left half red, a right half blue, so a wrong
// crop or a stretch shows in the colours sampled.
QString write_picture(const QTemporaryDir& dir, const QString& name, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QPainter(&img).fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
    const QString path = dir.filePath(name);
    img.save(path);
    return path;
}

bool near(QRgb got, const QColor& want) {
    return std::abs(qRed(got) - want.red()) < 8 && std::abs(qGreen(got) - want.green()) < 8 &&
           std::abs(qBlue(got) - want.blue()) < 8;
}

struct Files {
    QTemporaryDir dir;
    QString png = write_picture(dir, "wide.png", {400, 200});
    QString jpg = write_picture(dir, "wide.jpg", {400, 200});
};

TEST(PictureCache, ReadsAtTheSizeAsked) {
    Files f;
    struct Case {
        const char* what;
        QString path;
        QSize ask, got;
    } cases[] = {
        {"png scaled down", f.png, {100, 50}, {100, 50}},
        {"jpeg scaled down", f.jpg, {200, 100}, {200, 100}},
        {"one side smaller is still scaled", f.png, {400, 100}, {400, 100}},
        {"no size: the file's own", f.png, {}, {400, 200}},
        {"an empty size: the file's own", f.jpg, {0, 80}, {400, 200}},
        {"never above the file's pixels", f.png, {800, 400}, {400, 200}},
        {"missing file: null", f.dir.filePath("gone.png"), {100, 50}, {}},
    };
    for (const Case& c : cases) {
        PictureCache cache;
        const QPixmap pm = cache.load(c.path, c.ask);
        EXPECT_EQ(pm.isNull(), c.got.isEmpty()) << c.what;
        EXPECT_EQ(cache.kept(), c.got.isEmpty() ? 0 : 1) << c.what;
        if (!pm.isNull()) {
            EXPECT_EQ(pm.size(), c.got) << c.what;
            const QImage img = pm.toImage();
            // Scaled whole, not cropped: the halves keep their sides (jpeg is near, not exact).
            EXPECT_TRUE(near(img.pixel(2, img.height() / 2), Qt::red)) << c.what;
            EXPECT_TRUE(near(img.pixel(img.width() - 3, img.height() / 2), Qt::blue)) << c.what;
        }
    }
}

TEST(PictureCache, ASecondRequestIsServedFromTheCache) {
    Files f;
    PictureCache cache;
    const QPixmap first = cache.load(f.png, {100, 50});
    const QPixmap again = cache.load(f.png, {100, 50});
    EXPECT_EQ(first.cacheKey(), again.cacheKey());  // the same pixels, not a second read
    EXPECT_EQ(cache.kept(), 1);
    // Another size of the same file is a picture of its own.
    const QPixmap other = cache.load(f.png, {200, 100});
    EXPECT_NE(other.cacheKey(), first.cacheKey());
    EXPECT_EQ(cache.kept(), 2);
    EXPECT_EQ(cache.kept_kb(), (100 * 50 * 4 + 200 * 100 * 4) / 1024);
}

TEST(PictureCache, KeepsWithinItsBound) {
    Files f;
    // 100x50 is 19 kB: room for two, not three.
    PictureCache cache(45);
    const QString names[] = {"a.png", "b.png", "c.png"};
    QString paths[3];
    for (int i = 0; i < 3; ++i) paths[i] = write_picture(f.dir, names[i], {400, 200});
    for (const QString& p : paths) cache.load(p, {100, 50});
    EXPECT_LE(cache.kept_kb(), cache.limit_kb());
    EXPECT_EQ(cache.kept(), 2);
    // A picture bigger than the whole bound is handed out, not kept.
    const QPixmap big = cache.load(f.png, {});
    EXPECT_EQ(big.size(), QSize(400, 200));
    EXPECT_LE(cache.kept_kb(), cache.limit_kb());
    // A lower bound drops what no longer fits.
    cache.set_limit_kb(20);
    EXPECT_LE(cache.kept(), 1);
    cache.clear();
    EXPECT_EQ(cache.kept(), 0);
}

// Draws the item alone into an image of its size times `zoom`; the item stays the caller's.
QImage render(QGraphicsWidget* item, qreal zoom) {
    QGraphicsScene scene;
    scene.addItem(item);
    const QSize out = (item->size() * zoom).toSize();
    QImage img(out, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        scene.render(&p, QRectF(QPointF(0, 0), QSizeF(out)), QRectF(QPointF(0, 0), item->size()));
    }
    scene.removeItem(item);
    return img;
}

TEST(FilePictures, AreReadForTheirPlaceOnScreen) {
    Files f;
    pictures().clear();
    auto pic = std::make_unique<Picture>(f.png, 50);
    pic->resize(50, 50);
    EXPECT_EQ(pic->natural_size(), QSize(400, 200));
    const QImage shot = render(pic.get(), 2);
    EXPECT_EQ(pic->pixmap().size(), QSize(100, 100));  // 50 units at two device pixels each
    EXPECT_EQ(QColor(shot.pixel(10, 50)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(90, 50)), QColor(Qt::blue));

    // A missing file draws nothing and does not fail.
    auto none = std::make_unique<Picture>(f.dir.filePath("gone.png"), 50);
    none->resize(50, 50);
    EXPECT_EQ(render(none.get(), 1).pixel(25, 25), 0u);
    EXPECT_TRUE(none->pixmap().isNull());
}

TEST(FilePictures, ACoverReadInBandsMatchesTheWholePicture) {
    // Tall enough that the read goes in several bands; stripes across it show
    // any band drawn out of place, a gap or a seam.
    QTemporaryDir dir;
    QImage img(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb((y * 7) % 256, (x / 5) % 256, (y / 3 + x / 9) % 256));
    const QString path = dir.filePath("tall.jpg");
    ASSERT_TRUE(img.save(path, nullptr, 95));
    const QImage whole(path);

    for (const QSizeF box : {QSizeF(600, 300), QSizeF(300, 300), QSizeF(640, 480)}) {
        auto banded = std::make_unique<CoverPicture>(nullptr);
        banded->set_file(path);
        banded->resize(box);
        auto one = std::make_unique<CoverPicture>(nullptr, QPixmap::fromImage(whole));
        one->setCacheMode(QGraphicsItem::NoCache);
        one->resize(box);
        const QImage a = render(banded.get(), 1.25), b = render(one.get(), 1.25);
        ASSERT_EQ(a.size(), b.size());
        int worst = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)),
                                  std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            }
        EXPECT_LE(worst, 2) << box.width() << "x" << box.height();
    }
}

}  // namespace

// A picture popping in (its own scale under way) asks for the same pixels as
// at rest: one read and one kept copy, not a second a pixel wider.
TEST(FilePictures, APopDoesNotAskForAnotherSize) {
    Files f;
    const QString big = write_picture(f.dir, "big.png", {1000, 500});
    for (const qreal zoom : {2.0 / 3.0, 4.0 / 3.0, 1.0}) {
        SCOPED_TRACE(zoom);
        pictures().clear();
        QGraphicsScene scene;
        auto* pic = new Picture(big);
        scene.addItem(pic);
        pic->resize(648, 303);
        pic->setTransformOriginPoint(324, 151.5);
        const QSize out = (pic->size() * zoom).toSize();
        QImage img(out, QImage::Format_ARGB32_Premultiplied);
        for (const qreal pop : {0.965, 0.99, 1.0}) {
            pic->setScale(pop);
            QPainter p(&img);
            scene.render(&p, QRectF(QPointF(0, 0), QSizeF(out)),
                         QRectF(QPointF(0, 0), pic->size()));
        }
        EXPECT_EQ(pic->pixmap().size(), out);
        EXPECT_EQ(pictures().kept(), 1);
    }
}
