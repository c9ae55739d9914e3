// A Game over small inline tables in a temporary folder, with its notices
// recorded in order, for the relationship tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/game.h"
#include "model/plain_port.h"

namespace dl::test {

// Nine characters in a fixed order (yu first, rin last), as the game's table.
inline const char* kNineCharacters = R"({"characters": {
  "yu": {"name": "小雨"}, "man": {"name": "小满"}, "lin": {"name": "林"},
  "zhi": {"name": "知"}, "boss": {"name": "老板"}, "su": {"name": "苏"},
  "bai": {"name": "白"}, "lu": {"name": "鹿"}, "rin": {"name": "凛"}}, "orders": []})";

class RelationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int n = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("deadline-rel-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "user");
        write("orders.json", kNineCharacters);
    }
    void TearDown() override {
        conns_.clear();
        game_.reset();
        port_.reset();
        std::filesystem::remove_all(root_);
    }

    // Tables go in before the first call of game().
    void write(const std::string& file, const std::string& text) {
        std::ofstream(root_ / "data" / file) << text;
    }

    Game& game() {
        if (!game_) {
            port_ =
                std::make_unique<PlainPort>((root_ / "res").string(), (root_ / "user").string());
            port_->set_data_dir((root_ / "data").string());
            port_->quiet = true;
            game_ = std::make_unique<Game>(*port_, GameOptions{7, false});
            conns_.push_back(
                game_->state_changed.connect([this] { notices.push_back("state_changed"); }));
            conns_.push_back(
                game_->tutorial_changed.connect([this] { notices.push_back("tutorial_changed"); }));
            conns_.push_back(game_->insight_unlocked.connect(
                [this](const std::string& cid) { notices.push_back("insight_unlocked:" + cid); }));
        }
        return *game_;
    }
    RunState& st() { return game().edit(); }

    // The save file as it stands on disk; null when there is none.
    Record saved() {
        auto text = port_->read_text(game().save_path());
        return text ? parse_json(*text) : Record();
    }
    void forget_save() {
        std::filesystem::remove(game().save_path());
        notices.clear();
    }

    // A fresh Game that loads the save from disk, as at start-up.
    std::unique_ptr<Game> reloaded() {
        return std::make_unique<Game>(*port_, GameOptions{7, true});
    }

    void meet(std::initializer_list<const char*> ids) {
        for (const char* id : ids) st().met_flags.set(id, true);
    }
    void tutorial_done() {
        st().guide_done = true;
        st().tutorial_active = false;
    }

    std::vector<std::string> notices;
    std::filesystem::path root_;

  private:
    std::unique_ptr<PlainPort> port_;
    std::unique_ptr<Game> game_;
    std::vector<Connection> conns_;
};

}  // namespace dl::test
