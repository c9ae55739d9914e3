// Temporary folders with inline data tables, and a Game over them.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "model/game.h"
#include "model/plain_port.h"

namespace dl::test {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("deadline-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string str() const { return path_.string(); }
    std::string file(const std::string& rel) const { return (path_ / rel).string(); }
    void write(const std::string& rel, const std::string& text) const {
        auto p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string read(const std::string& rel) const {
        std::ifstream in(path_ / rel, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool exists(const std::string& rel) const { return std::filesystem::exists(path_ / rel); }

private:
    std::filesystem::path path_;
};

// res/ holds data/ (and assets/), user/ the per-user folder with save/save.json.
struct World {
    TempDir dir;
    std::unique_ptr<PlainPort> port;
    std::unique_ptr<Game> game;

    World() {
        port = std::make_unique<PlainPort>(dir.file("res"), dir.file("user"));
        port->quiet = true;
        std::filesystem::create_directories(dir.file("res/data"));
    }
    void data(const std::string& file, const std::string& text) { dir.write("res/data/" + file, text); }
    void save(const std::string& text) { dir.write("user/save/save.json", text); }
    std::string save_text() const { return dir.read("user/save/save.json"); }
    Record save_json() const { return parse_json(save_text()); }
    Game& start(uint64_t seed = 7) {
        game.reset();
        game = std::make_unique<Game>(*port, GameOptions{seed, true});
        return *game;
    }
};

}  // namespace dl::test
