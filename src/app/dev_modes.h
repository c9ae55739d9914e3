// Development modes of the game's command line (--shot, --bench-frames,
// --drive). The layer above the composition root registers them, so main()
// runs one without depending on it.
#pragma once

#include <QSize>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dl {

class GameWindow;
struct Ctx;

struct LaunchArgs {
    std::string mode;               // "shot", "bench-frames", "drive"; empty: play
    std::vector<std::string> rest;  // the mode's own positional arguments
    std::string save;               // --save FILE: start from a copy of it
    std::string data_dir;           // --data DIR: the tables from there
    std::string save_dir;           // --save-dir DIR: the per-user folder (save/save.json inside)
    uint64_t seed = 0;              // --seed N; 0: a development mode uses 1, play the clock
    double clock = -1;    // --clock SECONDS: the Unix time at start; it moves with the frame
    bool mobile = false;  // --mobile: the phone arrangement (force_mobile_style)
    QSize size{1920, 1080};
    bool size_given = false;  // play keeps its own window size unless told
    bool help = false, version = false;
    int frames = 300;
    bool startup_time = false;
    bool ok = true;
};

// Runs the mode on the made window and game; returns the process exit code.
using DevMode = std::function<int(GameWindow& window, const Ctx& ctx, const LaunchArgs& args)>;

struct DevModeRegistrar {
    DevModeRegistrar(const char* mode, int positional, DevMode run);
};

// Null when no mode of that name is registered.
const DevMode* dev_mode(const std::string& mode);
// How many positional arguments the mode takes (0 for an unknown one).
int dev_mode_arity(const std::string& mode);

}  // namespace dl
