// The game: the global objects, then one window showing the canvas.
// Development modes: --shot NAME OUT.png [--size WxH] [--save FILE] writes a
// picture of a view; --bench-frames NAME [--size WxH] [--frames N] times frames.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>

#include "frame/app.h"
#include "frame/game_window.h"
#include "frame/qt_port.h"
#include "frame/shots.h"
#include "frame/style.h"
#include "frame/view.h"
#include "model/game.h"

namespace {

// Command-line options after parsing. An empty shot or bench means that mode was not asked for,
// and ok turns false on a missing value or a bad size, which makes main print the usage and return
// 2.
struct Args {
    std::string shot, out, bench, save;
    QSize size{1920, 1080};
    int frames = 300;
    bool ok = true;
};

Args parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        // Takes the following argument as the current option's value and moves i past it, so the
        // loop never reads that value as an option. At the end of argv it clears ok and returns an
        // empty string.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                a.ok = false;
                return {};
            }
            return argv[++i];
        };
        if (s == "--shot") {
            a.shot = next();
            a.out = next();
        } else if (s == "--bench-frames") {
            a.bench = next();
        } else if (s == "--size") {
            int w = 0, h = 0;
            // Both numbers must parse and be positive: "1280x720" converts two fields and is
            // taken, while "1280" converts one and "0x720" fails the range test.
            if (std::sscanf(next().c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0)
                a.size = QSize(w, h);
            else
                a.ok = false;
        } else if (s == "--save") {
            a.save = next();
        } else if (s == "--frames") {
            // atoi gives 0 for text that is not a number, so the floor of 1 keeps the frame count
            // positive.
            a.frames = std::max(1, std::atoi(next().c_str()));
        }
    }
    return a;
}

// The title screen arrives with the router; until then a centred card.
class Placeholder : public dl::View {
  public:
    QString source_name() const override { return QStringLiteral("placeholder"); }

  protected:
    void build() override {
        dl::Style& st = dl::Style::get();
        card_ = st.panel();
        card_->setParentItem(this);
        card_->stack()->setSpacing(10);
        auto* title = st.label(QStringLiteral("截稿日"), 64, dl::Style::INK, true);
        card_->add(title, Qt::AlignHCenter);
        dl::Style::enter_pop(card_, 0.05);
    }
    void relayout() override {
        // card_ stays null until build() has run.
        if (!card_) return;
        // The card is at least 560 wide and centred: in a view 1920 wide, a preferred width of 400
        // becomes 560 and x is (1920 - 560) / 2 = 680.
        const QSizeF s = card_->effectiveSizeHint(Qt::PreferredSize).expandedTo({560, 0});
        card_->setGeometry(QRectF(
            QPointF((size().width() - s.width()) / 2, (size().height() - s.height()) / 2), s));
    }

  private:
    dl::Panel* card_ = nullptr;
};

// Constructed during static initialisation, before main looks at any view name.
const dl::ShotRegistrar placeholder_shot("placeholder", [] { return new Placeholder; });

}  // namespace

int main(int argc, char** argv) {
    const Args args = parse(argc, argv);
    const bool headless = !args.shot.empty() || !args.bench.empty();
    // Has to come before QApplication, which picks its platform plugin on construction; a value
    // already in the environment wins.
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("deadline"));
    if (!args.ok) {
        std::fprintf(stderr,
                     "usage: deadline [--shot NAME OUT.png [--size WxH] [--save FILE]]\n"
                     "                [--bench-frames NAME [--size WxH] [--frames N]]\n");
        return 2;
    }

    dl::QtPort port;
    // Screenshots and benches never touch the player's own save.
    std::unique_ptr<QTemporaryDir> tmp;
    // tmp is declared outside this block because QTemporaryDir deletes its directory when
    // destroyed; it outlives game, which is declared later.
    if (headless) {
        tmp = std::make_unique<QTemporaryDir>();
        port.set_user_dir(tmp->path().toStdString());
        if (!args.save.empty()) {
            // QFile::copy does not create missing directories.
            QDir().mkpath(tmp->path() + "/save");
            if (!QFile::copy(QString::fromStdString(args.save), tmp->path() + "/save/save.json")) {
                std::fprintf(stderr, "cannot read %s\n", args.save.c_str());
                return 2;
            }
        }
    }
    dl::Game game(port);
    dl::set_app_game(&game);
    dl::Style style(&game, port.res_dir());
    dl::GameWindow window;
    port.set_canvas_sink([&window](const dl::CanvasSettings& c) { window.apply_canvas(c); });
    game.apply_ui_scale();

    // With both modes given, the shot wins and the bench never runs.
    if (!args.shot.empty())
        return dl::run_shot(window, args.shot, QString::fromStdString(args.out), args.size);
    if (!args.bench.empty()) return dl::run_bench(window, args.bench, args.size, args.frames);

    (new Placeholder)->setParentItem(window.root());
    window.show();
    return app.exec();
}
