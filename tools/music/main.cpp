// Writes the six music tracks into the folder given as the one argument.
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tracks.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: music_gen OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const auto& tracks = music::all_tracks();
    // Ints, one for each worker: the packed bits of a vector<bool> would make writes by
    // neighbouring threads a data race.
    std::vector<int> ok(tracks.size(), 0);
    std::vector<std::thread> workers;
    for (size_t i = 0; i < tracks.size(); ++i)
        workers.emplace_back([&, i] {
            music::Loop loop = tracks[i].render();
            ok[i] = music::write_track(dir + "/" + tracks[i].file, loop);
        });
    // The workers use dir, tracks and ok by reference, so they must all end before ok is read or
    // main returns.
    for (auto& w : workers) w.join();
    for (size_t i = 0; i < tracks.size(); ++i)
        if (!ok[i]) {
            std::fprintf(stderr, "music_gen: cannot write %s\n", tracks[i].file.c_str());
            return 1;
        }
    return 0;
}
