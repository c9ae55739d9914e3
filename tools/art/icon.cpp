// deadline-icon: draws the game's icon, a calendar page with its last day
// circled and a pencil across it, at every size the hicolor theme asks for.
//   deadline-icon OUT_DIR   writes OUT_DIR/hicolor/NxN/apps/deadline.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

const int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Drawn on a 100 x 100 grid; the painter scales it to the size.
void draw_icon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // The tile: a warm dusk gradient, as the title's sky.
    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, QColor(255, 183, 150));
    sky.setColorAt(1, QColor(226, 110, 128));
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 20, 20);

    // The calendar page, its red band and two rings.
    const QRectF page(18, 20, 64, 62);
    p.setBrush(QColor(92, 40, 52, 60));
    p.drawRoundedRect(page.translated(0, 3), 9, 9);
    p.setBrush(QColor(255, 250, 244));
    p.drawRoundedRect(page, 9, 9);
    QPainterPath band;
    band.addRoundedRect(QRectF(page.left(), page.top(), page.width(), 20), 9, 9);
    band.addRect(QRectF(page.left(), page.top() + 10, page.width(), 10));
    p.setBrush(QColor(214, 64, 82));
    p.drawPath(band.simplified());
    p.setBrush(QColor(255, 250, 244));
    for (qreal x : {34.0, 66.0}) p.drawEllipse(QPointF(x, page.top() + 6), 3.2, 3.2);

    // The days: a grid of dots, the last one circled in red.
    p.setBrush(QColor(196, 170, 160));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            if (!(row == 2 && col == 3))
                p.drawEllipse(QPointF(28 + col * 14.5, 52 + row * 10), 2.6, 2.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 64, 82), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(28 + 3 * 14.5, 72), 6.5, 6.5);

    // The pencil, across the lower corner.
    p.save();
    p.translate(66, 55);  // the tip just off the circled day
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 204, 92));
    p.drawRect(QRectF(-4.5, -22, 9, 30));
    p.setBrush(QColor(240, 150, 160));
    p.drawRoundedRect(QRectF(-4.5, -28, 9, 7), 2, 2);
    p.setBrush(QColor(245, 226, 196));
    QPainterPath tip;
    tip.moveTo(-4.5, 8);
    tip.lineTo(4.5, 8);
    tip.lineTo(0, 17);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setBrush(QColor(70, 50, 52));
    QPainterPath lead;
    lead.moveTo(-1.6, 13.8);
    lead.lineTo(1.6, 13.8);
    lead.lineTo(0, 17);
    lead.closeSubpath();
    p.drawPath(lead);
    p.restore();
}

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: deadline-icon OUT_DIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int size : kSizes) {
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.scale(size / 100.0, size / 100.0);
        draw_icon(p);
        p.end();
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(out).arg(size);
        if (!QDir().mkpath(dir) || !img.save(dir + "/deadline.png", "PNG")) {
            std::fprintf(stderr, "cannot write %s/deadline.png\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
