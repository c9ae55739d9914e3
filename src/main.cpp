// The game: one window, one scene, the design canvas stretched over it.
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QGraphicsScene scene(0, 0, 1440, 810);
    scene.setBackgroundBrush(QColor("#FBF4EC"));
    auto* title = scene.addSimpleText(QString::fromUtf8("截稿日"));
    QFont f;
    f.setPixelSize(96);
    title->setFont(f);
    title->setPos(720 - title->boundingRect().width() / 2, 360);
    QGraphicsView view(&scene);
    view.setWindowTitle(QString::fromUtf8("截稿日"));
    view.resize(1280, 720);
    view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
    view.show();
    return app.exec();
}
