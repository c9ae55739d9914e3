/*
 * Runs the real interface from scripted commands, on a clock that moves only when told to. Each
 * input line is parsed, looked up by name in drive_ops() and answered with one line of JSON,
 * failures included. The window is borrowed, while the Router placed in it is deleted by UiDriver.
 * Stepped time is switched on before the Router is made and off after it is gone, so the screens
 * live wholly on the stepped clock.
 */
#include "dev/drive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>
#include <cstdio>
#include <iostream>

#include "app/dev_modes.h"
#include "app/router.h"
#include "kit/clock.h"
#include "kit/game_window.h"
#include "sim/driver.h"
#include "ui/common/ctx.h"

namespace dl {

namespace {

constexpr double FRAME = 1.0 / 60.0;

Record fail(const std::string& why) {
    return Record{{"ok", false}, {"error", why}};
}

}  // namespace

UiDriver::UiDriver(GameWindow& window, const Ctx& ctx, QSize size) : window_(window), size_(size) {
    clock::set_stepped(true);
    window_.resize(size_);
    window_.fit_to(size_);
    model_ = std::make_unique<sim::Driver>(ctx.game);
    router_ = new Router(ctx);
    router_->setParentItem(window_.root());
    // On a window system (QT_QPA_PLATFORM=xcb) the window shows and repaints
    // as in play, so a script can grab what the screen holds.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
        window_.show();
        QElapsedTimer mapped;
        mapped.start();
        // Waits for the window to be exposed, but for no more than about 3 s, so a window that
        // never appears can't hang the script.
        while (!(window_.windowHandle() && window_.windowHandle()->isExposed()) &&
               mapped.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // A window manager may give the shown window another size, so the view is fitted again.
        window_.fit_to(size_);
    }
    flush();
}

bool UiDriver::shown() const {
    return window_.isVisible();
}

UiDriver::~UiDriver() {
    // The Router goes while the clock is still stepped, and flush() then finishes the deletions it
    // left queued.
    delete router_.data();
    flush();
    clock::set_stepped(false);
}

QGraphicsScene* UiDriver::scene() {
    return window_.game_scene();
}

QString UiDriver::screen_name() const {
    View* shown = router_ ? router_->current_screen() : nullptr;
    return shown ? shown->source_name() : QString();
}

// processEvents() leaves deleteLater() requests alone, so they are sent explicitly. The second
// round picks up events and deletions that the first one caused.
void UiDriver::flush() {
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void UiDriver::frames(int n) {
    for (int i = 0; i < n; ++i) {
        clock::step(FRAME);
        if (shown()) flush();  // painted frame by frame, as in play
    }
}

// Steps until no timed call is pending and nothing animates, or until max_s is used up. A limit of
// 2 s allows 120 steps; a result equal to the limit can mean that something was still moving.
double UiDriver::settle(double max_s) {
    flush();
    int n = 0;
    const int most = int(max_s * 60 + 0.5);
    while (n < most && (clock::pending() > 0 || animating(scene()))) {
        clock::step(FRAME);
        ++n;
        // A shown window paints every frame, as in play: what an entrance or
        // an exit leaves on screen is left there by its own frames.
        if (shown()) flush();
    }
    // Simulated seconds, rounded to the millisecond: 7 frames give 0.117.
    return std::round(n * FRAME * 1000.0) / 1000.0;
}

Record UiDriver::handle(const Record& cmd) {
    if (!cmd.is_array() || cmd.empty() || !cmd[0].is_string())
        return fail("expected [\"op\", arg, ...]");
    const std::string op = cmd[0].get<std::string>();
    auto it = drive_ops().find(op);
    if (it == drive_ops().end()) {
        std::string known;
        for (const auto& [name, fn] : drive_ops()) known += (known.empty() ? "" : ", ") + name;
        return fail("unknown operation: " + op + " (known: " + known + ")");
    }
    // The operation sees only its arguments: ["op", "a", 2] becomes ["a", 2].
    Record rest = Record::array();
    for (size_t i = 1; i < cmd.size(); ++i) rest.push_back(cmd[i]);
    sim::Args args(rest);
    // A standard exception from an operation becomes an error answer, so one bad command does not
    // end the session. The first matching handler wins, which is why the specific types stand
    // before std::exception.
    try {
        Record out = it->second(*this, args);
        // "game" answers in the model driver's own form.
        if (op == "game") return out;
        return Record{{"ok", true}, {"result", out}};
    } catch (const sim::BadArgs& e) {
        return fail(std::string("bad arguments: ") + e.what());
    } catch (const DriveError& e) {
        return fail(e.what());
    } catch (const std::exception& e) {
        return fail(std::string("error: ") + e.what());
    }
}

std::string UiDriver::handle_line(const std::string& line) {
    std::string error;
    const Record cmd = sim::parse_line(line, error);
    Record out = error.empty() ? handle(cmd) : fail(error);
    // An indent of -1 keeps the answer on a single line, as the one-line protocol needs. Invalid
    // UTF-8 is replaced, where the default would throw.
    return out.dump(-1, ' ', false, Record::error_handler_t::replace);
}

namespace {

const DevModeRegistrar drive_mode("drive", 0,
                                  [](GameWindow& w, const Ctx& ctx, const LaunchArgs& a) {
                                      // Lives for the whole session, so each command finds the
                                      // interface as the last one left it; end of input ends the
                                      // loop and destroys it.
                                      UiDriver driver(w, ctx, a.size);
                                      std::string line;
                                      // A blank line answers too: one line in, one out.
                                      while (std::getline(std::cin, line)) {
                                          const std::string out = driver.handle_line(line);
                                          std::fwrite(out.data(), 1, out.size(), stdout);
                                          std::fputc('\n', stdout);
                                          // Output to a pipe is buffered, so without this a caller
                                          // waiting for its answer before sending the next line
                                          // could wait forever.
                                          std::fflush(stdout);
                                      }
                                      return 0;
                                  });

}  // namespace

}  // namespace dl
