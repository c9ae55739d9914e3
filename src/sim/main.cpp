// deadline-sim: drives the game model from standard input, one JSON line each.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "model/folder_lock.h"
#include "sim/driver.h"

// Exit codes: 0 after --help or at the end of input, 1 when a running game holds the save folder,
// 2 for a bad command line. Options are all read before the folder is touched, so a bad one
// creates and locks nothing.
int main(int argc, char** argv) {
    dl::sim::DriverOptions opts;
    opts.res_dir = DEADLINE_RES_DIR;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Holds i by reference, so taking a value also moves the loop past it: with "--seed 7" the
        // loop goes on after the 7. A flag at the end of the list has no value and exits with 2.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "missing value for " << a << '\n';
                std::exit(2);
            }
            return argv[++i];
        };
        // stoull and stod throw on text without a number and on one out of range; both land in the
        // catch below, which names the flag.
        try {
            if (a == "--data") {
                opts.data_dir = next();
            } else if (a == "--save-dir") {
                opts.save_dir = next();
            } else if (a == "--seed") {
                opts.seed = std::stoull(next());
            } else if (a == "--clock") {
                opts.clock = std::stod(next());
            } else if (a == "--help" || a == "-h") {
                std::cout << "usage: deadline-sim [--data DIR] [--save-dir DIR] [--seed N] "
                             "[--clock SECONDS]\n";
                return 0;
            } else {
                std::cerr << "unknown option " << a << '\n';
                return 2;
            }
        } catch (const std::exception&) {
            std::cerr << "bad value for " << a << '\n';
            return 2;
        }
    }
    // One game at a time on a save folder, the game included (a fresh temporary
    // folder is the driver's own).
    std::unique_ptr<dl::FolderLock> lock;
    if (!opts.save_dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(opts.save_dir, ec);
        // The pointer is declared outside this block so that the lock object lives until main
        // returns. The driver is declared later and so is destroyed first.
        lock = std::make_unique<dl::FolderLock>(opts.save_dir + "/save.lock");
        const dl::FolderLock::Result r = lock->take();
        if (!lock->kept_aside().empty())
            std::cerr << "a damaged lock was kept as " << lock->kept_aside() << '\n';
        if (r == dl::FolderLock::Result::HeldByLiveGame) {
            std::cerr << "截稿日已经打开了：同一个存档只能由一个游戏使用。(" << opts.save_dir
                      << " is in use by a running game)\n";
            return 1;
        }
        // Only a live holder stops the run; here a warning is printed and the loop still starts.
        if (r == dl::FolderLock::Result::Unavailable)
            std::cerr << "cannot lock the save folder " << opts.save_dir << '\n';
    }
    dl::sim::Driver driver(opts);
    std::string line;
    // Every line answers, a blank one too: one line in, one answer out.
    while (std::getline(std::cin, line))
        std::cout << driver.handle_line(line) << '\n' << std::flush;
    return 0;
}
