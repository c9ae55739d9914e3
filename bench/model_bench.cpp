// Start-up loading and save cost. Run: build/bench/model_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "model/game.h"
#include "model/plain_port.h"

namespace fs = std::filesystem;
using namespace dl;

namespace {

struct BenchDirs {
    fs::path root = fs::temp_directory_path() / "deadline-bench";
    BenchDirs() {
        fs::remove_all(root);
        fs::create_directories(root / "user/save");
    }
    ~BenchDirs() { fs::remove_all(root); }
};

// A state as it looks late in a run, so the save is full-sized.
void late_run(Game& g) {
    RunState& s = g.edit();
    s.day = 27;
    s.money = 8800;
    for (int i = 0; i < 60; ++i) {
        s.done_orders.set("order_" + std::to_string(i), true);
        s.stars_best.set("order_" + std::to_string(i), 1 + i % 3);
    }
    for (const char* c : {"yu", "man", "lin", "zhi", "boss", "su", "bai", "lu", "rin"}) {
        s.affinity.set(c, 70);
        s.met_flags.set(c, true);
        s.chat_day.set(c, 26);
        s.memory[c] = {{"say", "「今天的云好看」"}, {"day", 26}};
        s.last_style[c] = {{"tone", "peach"}, {"logo", 1}, {"title", 2}, {"stars", 3}, {"day", 25}};
        s.date_memory[c] = {{"choice", "一起看晚霞"}, {"day", 20}, {"place", 1}};
        s.story_choices[c] = {{"1", "陪她"}, {"2", "听她说"}};
    }
    for (int d = 1; d <= 27; ++d) s.story_seen.set(std::to_string(d), true);
}

std::string data_parent() {
    return std::string(DEADLINE_DATA_DIR) + "/..";
}

void BM_StartupLoad(benchmark::State& st) {
    BenchDirs dirs;
    {
        PlainPort port(data_parent(), (dirs.root / "user").string());
        Game g(port, GameOptions{1, false});
        late_run(g);
        g.save_game();
    }
    for (auto _ : st) {
        PlainPort port(data_parent(), (dirs.root / "user").string());
        port.quiet = true;
        Game g(port, GameOptions{1, true});
        benchmark::DoNotOptimize(g.state().day);
    }
}
BENCHMARK(BM_StartupLoad)->Unit(benchmark::kMillisecond);

void BM_SaveGame(benchmark::State& st) {
    BenchDirs dirs;
    PlainPort port(data_parent(), (dirs.root / "user").string());
    Game g(port, GameOptions{1, false});
    late_run(g);
    // Against a bare serialise-and-write of the same object, timed alongside.
    const auto bare = (dirs.root / "user/save/bare.json").string();
    double save_s = 0, bare_s = 0;
    using clock = std::chrono::steady_clock;
    for (auto _ : st) {
        auto t0 = clock::now();
        benchmark::DoNotOptimize(g.save_game());
        auto t1 = clock::now();
        std::ofstream(bare, std::ios::binary | std::ios::trunc) << g.save_object().dump();
        auto t2 = clock::now();
        save_s += std::chrono::duration<double>(t1 - t0).count();
        bare_s += std::chrono::duration<double>(t2 - t1).count();
    }
    st.counters["save_ms"] = save_s * 1e3 / static_cast<double>(st.iterations());
    st.counters["bare_ms"] = bare_s * 1e3 / static_cast<double>(st.iterations());
    st.counters["ratio"] = bare_s > 0 ? save_s / bare_s : 0;
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

// The floor: the same object serialised and written in place, no atomicity.
void BM_BareWrite(benchmark::State& st) {
    BenchDirs dirs;
    PlainPort port(data_parent(), (dirs.root / "user").string());
    Game g(port, GameOptions{1, false});
    late_run(g);
    const Record obj = g.save_object();
    const auto path = dirs.root / "user/save/bare.json";
    for (auto _ : st) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << obj.dump();
    }
}
BENCHMARK(BM_BareWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
