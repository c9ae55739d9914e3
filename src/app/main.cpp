// The game: the global objects, then one window showing the canvas, or one of
// the development modes registered by the layer above (--shot, --bench-frames).
#include <unistd.h>
#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/dev_modes.h"
#include "app/router.h"
#include "audio/mixer.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "kit/clock.h"
#include "kit/game_window.h"
#include "kit/qt_port.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/ad_manager.h"
#include "ui/common/ctx.h"

namespace {

dl::LaunchArgs parse(int argc, char** argv) {
    dl::LaunchArgs a;
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                a.ok = false;
                return {};
            }
            return argv[++i];
        };
        if (s == "--size") {
            int w = 0, h = 0;
            if (std::sscanf(next().c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0)
                a.size = QSize(w, h);
            else
                a.ok = false;
        } else if (s == "--save") {
            a.save = next();
        } else if (s == "--data") {
            a.data_dir = next();
        } else if (s == "--save-dir") {
            a.save_dir = next();
        } else if (s == "--seed") {
            const std::string v = next();
            char* end = nullptr;
            a.seed = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end || a.seed == 0) a.ok = false;
        } else if (s == "--clock") {
            const std::string v = next();
            char* end = nullptr;
            a.clock = std::strtod(v.c_str(), &end);
            if (v.empty() || *end || a.clock < 0) a.ok = false;
        } else if (s == "--mobile") {
            a.mobile = true;
        } else if (s == "--startup-time") {
            a.startup_time = true;
        } else if (s == "--frames") {
            a.frames = std::max(1, std::atoi(next().c_str()));
        } else if (s.rfind("--", 0) == 0 && dl::dev_mode(s.substr(2)) && a.mode.empty()) {
            a.mode = s.substr(2);
            for (int k = dl::dev_mode_arity(a.mode); k > 0; --k) a.rest.push_back(next());
        } else {
            a.ok = false;
        }
    }
    return a;
}

// Seconds since this process started, from the kernel's own record.
double process_age() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i) {
        if (i != 22) continue;
        std::ifstream up("/proc/uptime");
        double uptime = 0;
        up >> uptime;
        return uptime - std::stod(field) / double(sysconf(_SC_CLK_TCK));
    }
    return -1;
}

long resident_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Reports the first frame the window paints, then ends the program.
class FirstFrame : public QObject {
  public:
    explicit FirstFrame(QElapsedTimer& since_main) : since_main_(since_main) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                std::printf(
                    "startup: %.0f ms from process start (%.0f ms from main), %.1f MB resident\n",
                    process_age() * 1000.0, double(since_main_.elapsed()), resident_kb() / 1024.0);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(o, e);
    }

  private:
    QElapsedTimer& since_main_;
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer since_main;
    since_main.start();
    const dl::LaunchArgs args = parse(argc, argv);
    const bool headless = !args.mode.empty();
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("deadline"));
    if (!args.ok) {
        std::fprintf(stderr,
                     "usage: deadline [--shot NAME OUT.png [--size WxH] [--save FILE]]\n"
                     "                [--bench-frames NAME [--size WxH] [--frames N]]\n"
                     "                [--drive [--data DIR] [--save-dir DIR] [--seed N]\n"
                     "                         [--clock SECONDS] [--size WxH] [--mobile]]\n"
                     "                [--startup-time]\n");
        return 2;
    }

    dl::clock::install();
    dl::QtPort port;
    if (!args.data_dir.empty()) port.set_data_dir(args.data_dir);
    if (args.clock >= 0) port.set_start_time(args.clock);
    // Screenshots, benches and the driver never touch the player's own save.
    std::unique_ptr<QTemporaryDir> tmp;
    if (headless) {
        QString user = QString::fromStdString(args.save_dir);
        if (user.isEmpty()) {
            tmp = std::make_unique<QTemporaryDir>();
            user = tmp->path();
        }
        QDir().mkpath(user);
        port.set_user_dir(user.toStdString());
        if (!args.save.empty()) {
            QDir().mkpath(user + "/save");
            QFile::remove(user + "/save/save.json");
            if (!QFile::copy(QString::fromStdString(args.save), user + "/save/save.json")) {
                std::fprintf(stderr, "cannot read %s\n", args.save.c_str());
                return 2;
            }
        }
    }
    // Development modes repeat themselves unless told otherwise.
    const uint64_t seed = args.seed ? args.seed : headless ? 1 : 0;
    dl::Game game(port, dl::GameOptions{seed, true});
    if (args.mobile) game.edit().force_mobile_style = true;
    dl::Style style(&game, port.res_dir());
    dl::GameWindow window;
    port.set_canvas_sink([&window](const dl::CanvasSettings& c) { window.apply_canvas(c); });
    game.apply_ui_scale();
    // Sounds after Game: they read the saved volumes once, at start-up.
    dl::Mixer mixer(headless ? QAudioDevice() : dl::Mixer::default_device());
    dl::Sfx sfx(game, mixer);
    dl::Music music(game, mixer);
    auto* ads = new dl::AdManager(game);
    ads->setZValue(dl::AdManager::LEVEL);
    ads->setParentItem(window.root());

    const dl::Ctx ctx{game, &sfx, &music, ads};
    if (!args.mode.empty()) return (*dl::dev_mode(args.mode))(window, ctx, args);

    (new dl::Router(ctx))->setParentItem(window.root());
    FirstFrame first(since_main);
    if (args.startup_time) window.viewport()->installEventFilter(&first);
    window.show();
    const int rc = app.exec();
    return rc;
}
