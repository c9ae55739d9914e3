// What a driver line costs (deadline --bench-drive): the median of a click
// with its settle, a key with its settle, and a second of waiting on the room.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/dev_modes.h"
#include "dev/drive.h"

namespace dl {

namespace {

double median_ms(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double median_ms(int runs, const std::function<void()>& line) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        line();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median_ms(std::move(ms));
}

Record send(UiDriver& d, const Record& cmd) {
    Record out = d.handle(cmd);
    if (!get_bool(out, "ok", false))
        std::fprintf(stderr, "%s -> %s\n", cmd.dump().c_str(), out.dump().c_str());
    return out;
}

const DevModeRegistrar bench_drive(
    "bench-drive", 0, [](GameWindow& w, const Ctx& ctx, const LaunchArgs& a) {
        UiDriver d(w, ctx, a.size);
        const Record settle = Record::array({"settle"});
        send(d, settle);
        send(d, Record::array({"click", "开始新游戏"}));
        send(d, Record::array({"tap", 640, 360}));
        send(d, settle);
        const int runs = 40;
        // Out of the door and back by the cancel key, each with its settle.
        std::vector<double> clicks, keys;
        for (int i = 0; i < runs; ++i) {
            clicks.push_back(median_ms(1, [&] {
                send(d, Record::array({"click", "门 · 出门"}));
                send(d, settle);
            }));
            keys.push_back(median_ms(1, [&] {
                send(d, Record::array({"key", "cancel"}));
                send(d, settle);
            }));
        }
        const double wait_ms = median_ms(runs, [&] { send(d, Record::array({"wait", 1.0})); });
        std::printf(
            "click+settle %.2f ms, key+settle %.2f ms, wait 1.0 on the room %.2f ms "
            "(medians of %d)\n",
            median_ms(clicks), median_ms(keys), wait_ms, runs);
        return 0;
    });

}  // namespace

}  // namespace dl
