// The smallest window the title can be held against: one graphics view, a
// panel and one line of Chinese text. bench/memory.py compares their peaks.
#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QGraphicsScene scene(0, 0, 1440, 810);
    scene.setBackgroundBrush(QColor(0xFF, 0xF6, 0xE9));
    auto* panel = scene.addRect(420, 240, 600, 330, QPen(Qt::NoPen), QColor(0xFF, 0xFD, 0xFA));
    auto* text = new QGraphicsSimpleTextItem(QStringLiteral("截稿日 · 开始新游戏"), panel);
    QFont f = text->font();
    f.setPixelSize(48);
    text->setFont(f);
    text->setPos(480, 370);
    QGraphicsView view(&scene);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    view.resize(1280, 720);
    view.fitInView(scene.sceneRect());
    view.show();
    return app.exec();
}
