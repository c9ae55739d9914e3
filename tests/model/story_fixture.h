// A Game over a throw-away data folder that holds only the files a test gives.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/game.h"
#include "model/plain_port.h"

namespace story_test {

namespace fs = std::filesystem;

// The nine characters in the order the rules walk them.
inline const char* kNine = R"({"characters": {
    "yu": {"name": "柚"}, "man": {"name": "曼"}, "lin": {"name": "琳"},
    "zhi": {"name": "芷"}, "boss": {"name": "老板"}, "su": {"name": "苏"},
    "bai": {"name": "白"}, "lu": {"name": "鹿"}, "rin": {"name": "凛"}}, "orders": []})";

using Files = std::map<std::string, std::string>;

// Owns the folder, the port and the game of one test. port_ is declared before game_ because the
// game is built on *port_.
class World {
  public:
    World() : World(Files{}) {}
    explicit World(Files files) {
        std::string tmpl = (fs::temp_directory_path() / "story-test-XXXXXX").string();
        // mkdtemp overwrites the six X in place, so it needs the writable buffer of a std::string.
        // The unique name keeps two Worlds alive at once from sharing files.
        root_ = mkdtemp(tmpl.data());
        // A test's own orders.json wins; kNine only fills the gap.
        if (!files.count("orders.json")) files["orders.json"] = kNine;
        for (const auto& [name, text] : files) {
            fs::path p = root_ / "data" / name;
            // A name may hold a subfolder, and ofstream does not create folders itself.
            fs::create_directories(p.parent_path());
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before the game is built below.
            std::ofstream(p) << text;
        }
        port_ = std::make_unique<dl::PlainPort>(root_.string(), (root_ / "user").string());
        port_->set_data_dir((root_ / "data").string());
        port_->quiet = true;
        game_ = std::make_unique<dl::Game>(*port_, dl::GameOptions{7, false});
        // Connected after the game is constructed, so notices starts from zero whatever the
        // construction did.
        conn_ = game_->state_changed.connect([this] { ++notices; });
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() {
        // The game goes while its folder and port still exist. The error_code overload then keeps
        // a failed removal from throwing out of a destructor.
        game_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    dl::Game& g() { return *game_; }
    dl::RunState& s() { return game_->edit(); }
    bool saved() const { return fs::exists(save_file()); }
    // Forget earlier saves and notices, to see what the next call does.
    void reset_marks() {
        std::error_code ec;
        // Having no save yet is fine here: remove just returns false.
        fs::remove(save_file(), ec);
        notices = 0;
    }
    void meet(std::initializer_list<const char*> ids) {
        for (const char* id : ids) s().met_flags.set(id, true);
    }

    int notices = 0;

  private:
    fs::path save_file() const { return fs::path(game_->save_path()); }

    fs::path root_;
    std::unique_ptr<dl::PlainPort> port_;
    std::unique_ptr<dl::Game> game_;
    dl::Connection conn_;
};

}  // namespace story_test
