// deadline-sim: drives the game model from standard input, one JSON line each.
#include <cstring>
#include <iostream>
#include <string>

#include "sim/driver.h"

int main(int argc, char** argv) {
    dl::sim::DriverOptions opts;
    opts.res_dir = DEADLINE_RES_DIR;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "missing value for " << a << '\n';
                std::exit(2);
            }
            return argv[++i];
        };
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
    dl::sim::Driver driver(opts);
    std::string line;
    // Every line answers, a blank one too: one line in, one answer out.
    while (std::getline(std::cin, line))
        std::cout << driver.handle_line(line) << '\n' << std::flush;
    return 0;
}
