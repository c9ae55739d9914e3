// The game: the global objects, then one window showing the canvas, or one of
// the development modes registered by the layer above (--shot, --bench-frames).
#include <unistd.h>
#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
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
#include "model/folder_lock.h"
#include "model/game.h"
#include "ui/common/ad_manager.h"
#include "ui/common/ctx.h"

namespace {

// Walks the arguments once. A bad one only clears ok and the walk goes on; main() then prints the
// usage and returns 2.
dl::LaunchArgs parse(int argc, char** argv) {
    dl::LaunchArgs a;
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        // Advancing i here makes the loop skip the value it hands out. With no argument left it
        // clears ok and gives an empty string.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                a.ok = false;
                return {};
            }
            return argv[++i];
        };
        if (s == "--help" || s == "-h") {
            a.help = true;
        } else if (s == "--version") {
            a.version = true;
        } else if (s == "--size") {
            int w = 0, h = 0;
            // "1280x720" gives w 1280 and h 720; "0x720" and "20000x720" fall outside 1 to 16384
            // and are refused.
            if (std::sscanf(next().c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 16384 &&
                h <= 16384) {
                a.size = QSize(w, h);
                a.size_given = true;
            } else {
                a.ok = false;
            }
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
            // strtoull leaves end at the first character it cannot use, so "12a" is refused at the
            // "a". Zero is refused because it stands for no seed given.
            if (v.empty() || *end || a.seed == 0) a.ok = false;
        } else if (s == "--clock") {
            const std::string v = next();
            char* end = nullptr;
            a.clock = std::strtod(v.c_str(), &end);
            // Zero is a valid start time; only the negative default means that no clock was given.
            if (v.empty() || *end || a.clock < 0) a.ok = false;
        } else if (s == "--mobile") {
            a.mobile = true;
        } else if (s == "--startup-time") {
            a.startup_time = true;
        } else if (s == "--frames") {
            // atoi turns a word into 0, so "abc" and "-5" both end up as one frame, not as an
            // error.
            a.frames = std::max(1, std::atoi(next().c_str()));
        } else if (s.rfind("--", 0) == 0 && dl::dev_mode(s.substr(2)) && a.mode.empty()) {
            // Reached only by names the options above did not take. A second mode fails the
            // empty-mode test and lands in the refusal below, so one run has one mode. An arity of
            // 2 takes the next two arguments as they stand, even ones starting with "--".
            a.mode = s.substr(2);
            for (int k = dl::dev_mode_arity(a.mode); k > 0; --k) a.rest.push_back(next());
        } else {
            a.ok = false;
        }
    }
    return a;
}

const char* const USAGE =
    "usage: deadline [--save-dir DIR] [--size WxH] [--mobile]\n"
    "       deadline --shot NAME OUT.png [--size WxH] [--save FILE] [--mobile]\n"
    "       deadline --audit NAME [--size WxH] [--mobile]\n"
    "       deadline --bench-frames NAME [--size WxH] [--frames N]\n"
    "       deadline --bench-drive [--size WxH]\n"
    "       deadline --drive [--data DIR] [--save-dir DIR] [--seed N] [--clock SECONDS]\n"
    "                        [--size WxH] [--mobile]\n"
    "       deadline --startup-time | --help | --version\n"
    "\n"
    "Play:\n"
    "  --save-dir DIR   keep the save and the settings in DIR/save (default: the\n"
    "                   per-user folder)\n"
    "  --size WxH       the window's size at the start (F11 toggles full screen)\n"
    "  --mobile         the phone arrangement of the screens\n"
    "  --help           this text;  --version  the game's version\n"
    "\n"
    "Development modes (offscreen, silent, on a temporary save unless --save-dir):\n"
    "  --shot NAME OUT.png    renders one view to a PNG (--save FILE starts from a copy)\n"
    "  --audit NAME           prints one view's layout findings as a JSON line; exits 0\n"
    "                         with none, 1 with some, 2 for an unknown view\n"
    "  --bench-frames NAME    times frames of one view; --frames N of them\n"
    "  --bench-drive          times driver lines\n"
    "  --drive                plays from standard input, one JSON line each\n"
    "                         (--data, --seed, --clock: tables, random seed, start time)\n"
    "  --startup-time         prints the time to the first frame and exits\n";

// Seconds since this process started, from the kernel's own record.
double process_age() {
    // The second field is the command name in parentheses, which may itself hold spaces or a ")".
    // Counting therefore starts after the last ")": skipping it and one space puts the first read
    // on field 3.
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
        // Field 22 is the start time in clock ticks since boot. With 100 ticks a second, an uptime
        // of 5000.5 and a field of 500000 give 0.5 seconds.
        return uptime - std::stod(field) / double(sysconf(_SC_CLK_TCK));
    }
    return -1;
}

// atol skips the blanks after the six characters of "VmRSS:" and stops before the unit. The result
// is -1 when no such line is found.
long resident_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Reports the first frame the window paints, then ends the program.
class FirstFrame : public QObject {
  public:
    // Keeps a reference, so the timer has to outlive this object; main() declares the timer first.
    explicit FirstFrame(QElapsedTimer& since_main) : since_main_(since_main) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // A filter sees the event before the widget paints. The zero timer moves the report to
            // a later turn of the event loop, when that paint is done, and seen_ keeps further
            // paints from reporting again.
            QTimer::singleShot(0, [this] {
                std::printf(
                    "startup: %.0f ms from process start (%.0f ms from main), %.1f MB resident\n",
                    process_age() * 1000.0, double(since_main_.elapsed()), resident_kb() / 1024.0);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        // Passes the event on, so the frame being measured is really drawn.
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
    // Has to come before QApplication, which picks its platform when constructed. A platform
    // already set in the environment wins.
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Neither needs a display or a window.
    if (!args.ok) {
        // Tested before help and version, so "--help" beside an unknown option still ends here
        // with 2.
        std::fputs(USAGE, stderr);
        return 2;
    }
    if (args.help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (args.version) {
        std::printf("deadline %s\n", DEADLINE_VERSION);
        return 0;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("deadline"));

    dl::clock::install();
    dl::QtPort port;
    if (!args.data_dir.empty()) port.set_data_dir(args.data_dir);
    if (args.clock >= 0) port.set_start_time(args.clock);
    // Screenshots, benches and the driver never touch the player's own save;
    // play keeps it where --save-dir says, else in the per-user folder.
    std::unique_ptr<QTemporaryDir> tmp;
    // The temporary folder is removed when tmp is destroyed. It is declared before the game, so it
    // goes after it.
    QString user = QString::fromStdString(args.save_dir);
    if (headless && user.isEmpty()) {
        tmp = std::make_unique<QTemporaryDir>();
        user = tmp->path();
    }
    if (!user.isEmpty()) {
        // Fixes a relative folder against the current directory at start-up.
        user = QDir(user).absolutePath();
        if (!QDir().mkpath(user)) {
            std::fprintf(stderr, "cannot make the save folder %s\n", qPrintable(user));
            return 2;
        }
        port.set_user_dir(user.toStdString());
    }
    // One game at a time on a save folder: the last to save would win.
    QDir().mkpath(QString::fromStdString(port.user_data_dir()));
    // The same lock as deadline-sim's, so neither writes under the other.
    dl::FolderLock lock(port.user_data_dir() + "/save.lock");
    // Taken before --save replaces save.json and before Game is built, so a second process leaves
    // without having changed the save.
    const dl::FolderLock::Result locked = lock.take();
    if (!lock.kept_aside().empty())
        std::fprintf(stderr, "a damaged lock was kept as %s\n", lock.kept_aside().c_str());
    if (locked == dl::FolderLock::Result::HeldByLiveGame) {
        const QString text = QStringLiteral("截稿日已经打开了：同一个存档只能由一个游戏使用。");
        std::fprintf(stderr, "%s\n", qPrintable(text));
        // A real window says it too; offscreen nobody could close the box.
        if (!headless && QGuiApplication::platformName() != QLatin1String("offscreen"))
            QMessageBox::warning(nullptr, QStringLiteral("截稿日"), text);
        return 1;
    }
    if (locked == dl::FolderLock::Result::Unavailable) {
        // A folder that takes no lock takes no save either: the game tells that
        // when it saves, so it starts anyway.
        std::fprintf(stderr, "cannot lock the save folder %s\n", port.user_data_dir().c_str());
    }
    if (headless) {
        if (!args.save.empty()) {
            QDir().mkpath(user + "/save");
            // QFile::copy does not overwrite an existing file, so a save left in a --save-dir
            // folder must go first.
            QFile::remove(user + "/save/save.json");
            if (!QFile::copy(QString::fromStdString(args.save), user + "/save/save.json")) {
                std::fprintf(stderr, "cannot read %s\n", args.save.c_str());
                return 2;
            }
        }
    }
    // Development modes repeat themselves unless told otherwise.
    const uint64_t seed = args.seed ? args.seed : headless ? 1 : 0;
    // A given seed of 7 is used in either case. Without one, a mode gets 1 and play passes 0.
    dl::Game game(port, dl::GameOptions{seed, true});
    if (args.mobile) game.set_force_mobile_style(true);
    dl::Style style(&game, port.res_dir());
    dl::GameWindow window;
    // Connected before apply_ui_scale(), so that canvas settings sent from there on reach the
    // window.
    port.set_canvas_sink([&window](const dl::CanvasSettings& c) { window.apply_canvas(c); });
    game.apply_ui_scale();
    // Sounds after Game: they read the saved volumes once, at start-up.
    dl::Mixer mixer(headless ? QAudioDevice() : dl::Mixer::default_device());
    // Both play through the mixer, so it is built before them; a headless run gives it a null
    // audio device.
    dl::Sfx sfx(game, mixer);
    dl::Music music(game, mixer);
    auto* ads = new dl::AdManager(game);
    ads->setZValue(dl::AdManager::LEVEL);
    // From here the root item owns the ad layer, so main() does not delete it.
    ads->setParentItem(window.root());

    // Router takes a copy and puts its own CardHost into that copy's cards.
    const dl::Ctx ctx{game, &sfx, &music, ads};
    // parse() sets a mode only after dev_mode() found it, so the pointer is not null here. The
    // mode's result becomes the exit code, and no Router is made for it.
    if (!args.mode.empty()) return (*dl::dev_mode(args.mode))(window, ctx, args);

    (new dl::Router(ctx))->setParentItem(window.root());
    FirstFrame first(since_main);
    // A graphics view paints on its viewport, so the filter goes there and not on the window. It
    // is installed before show() so that the first paint is not missed.
    if (args.startup_time) window.viewport()->installEventFilter(&first);
    // Tests the flag because size holds a default even when no --size was given.
    if (args.size_given) window.resize(args.size);
    window.show();
    // Returns 0 after the start-up report, which ends the loop with exit(0).
    const int rc = app.exec();
    return rc;
}
