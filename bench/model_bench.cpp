// Start-up loading and save cost. Run: build/bench/model_bench
// Targets: all tables + save <= 30 ms; save_game <= 2 ms and <= 1.5x a bare
// write that syncs the same way; a save with 100,000 keys in one map and a
// second playthrough carrying 3,000 ids each well under a second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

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

// What the port does for one save, with nothing of the game: the same bytes
// to a fresh file, synced, renamed over the target, the folder synced.
bool bare_synced_write(const fs::path& path, const std::string& text) {
    const std::string tmp = path.string() + ".bare.tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return ok;
}

void BM_SaveGame(benchmark::State& st) {
    BenchDirs dirs;
    PlainPort port(data_parent(), (dirs.root / "user").string());
    Game g(port, GameOptions{1, false});
    late_run(g);
    // Against a bare synced write of the same text, timed alongside.
    const auto bare = dirs.root / "user/save/bare.json";
    const std::string text = g.save_object().dump();
    double save_s = 0, bare_s = 0;
    using clock = std::chrono::steady_clock;
    for (auto _ : st) {
        auto t0 = clock::now();
        benchmark::DoNotOptimize(g.save_game());
        auto t1 = clock::now();
        benchmark::DoNotOptimize(bare_synced_write(bare, text));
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

void write_save(const BenchDirs& dirs, const std::string& text) {
    std::ofstream(dirs.root / "user/save/save.json", std::ios::binary | std::ios::trunc) << text;
}

// A save whose per-character map holds 100,000 keys, loaded as at start-up.
void BM_LoadManyKeys(benchmark::State& st) {
    BenchDirs dirs;
    std::string text = R"({"affinity":{)";
    for (int i = 0; i < 100000; ++i)
        text += (i ? ",\"c" : "\"c") + std::to_string(i) + "\":" + std::to_string(i % 101);
    text += "}}";
    for (auto _ : st) {
        st.PauseTiming();
        write_save(dirs, text);
        st.ResumeTiming();
        PlainPort port(data_parent(), (dirs.root / "user").string());
        port.quiet = true;
        Game g(port, GameOptions{1, true});
        benchmark::DoNotOptimize(g.state().affinity.size());
    }
}
BENCHMARK(BM_LoadManyKeys)->Unit(benchmark::kMillisecond);

// A second playthrough from a snapshot carrying 3,000 gift ids: the load,
// then the start of the new run with half the items.
void BM_SecondPlaythroughCarriedIds(benchmark::State& st) {
    BenchDirs dirs;
    std::string text = R"({"ending_seen":true,"ng_plus_ready":true,"ng_plus_items":{"gifts":{)";
    for (int i = 0; i < 3000; ++i) text += (i ? ",\"g" : "\"g") + std::to_string(i) + "\":9999";
    text += R"(},"fish_kinds":{)";
    for (int i = 0; i < 3000; ++i) text += (i ? ",\"f" : "\"f") + std::to_string(i) + "\":9999";
    text += "}}}";
    for (auto _ : st) {
        st.PauseTiming();
        write_save(dirs, text);
        st.ResumeTiming();
        PlainPort port(data_parent(), (dirs.root / "user").string());
        port.quiet = true;
        Game g(port, GameOptions{1, true});
        g.start_new_game_plus("items");
        benchmark::DoNotOptimize(g.state().gifts.size());
    }
}
BENCHMARK(BM_SecondPlaythroughCarriedIds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
