// A throw-away world for model tests: a temporary folder with a few inline
// data tables, a PlainPort over it and a Game that saves there.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
    void remove(const std::string& rel) const {
        std::error_code ec;
        std::filesystem::remove(path_ / rel, ec);
    }

  private:
    std::filesystem::path path_;
};

// Data file name -> its text.
using Files = std::map<std::string, std::string>;

// The game's rule tables (level thresholds, tier names, meeting days, places):
// every world starts with the real ones, and a test may replace any of them.
inline const char* const kRuleTables[] = {"levels.json", "tiers.json", "meet_days.json",
                                          "char_places.json"};

// res/ holds data/ (and assets/), user/ the per-user folder with save/save.json.
// The clock stands still, so nothing depends on when the tests run.
class World {
  public:
    explicit World(const Files& files = {}) {
        port = std::make_unique<PlainPort>(dir.file("res"), dir.file("user"));
        port->quiet = true;
        port->clock = 1'000'000;
        std::filesystem::create_directories(dir.file("res/data"));
        for (const char* name : kRuleTables)
            std::filesystem::copy_file(std::string(DEADLINE_DATA_DIR) + "/" + name,
                                       dir.file("res/data/") + name);
        for (const auto& [name, text] : files) data(name, text);
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Tables go in before the Game starts.
    void data(const std::string& file, const std::string& text) {
        dir.write("res/data/" + file, text);
    }
    void save(const std::string& text) { dir.write(kSave, text); }
    std::string save_text() const { return dir.read(kSave); }
    bool has_save() const { return dir.exists(kSave); }
    // The save file as it stands on disk; null when there is none.
    Record saved() const { return has_save() ? parse_json(save_text()) : Record(); }
    // Forget earlier saves and notices, to see what the next call does.
    void forget_save() {
        dir.remove(kSave);
        notices.clear();
    }

    // A new Game over the same folder, as at start-up; the notices go on.
    Game& start(uint64_t seed = 7, bool load_save = true) {
        conns_.clear();
        game_.reset();
        game_ = std::make_unique<Game>(*port, GameOptions{seed, load_save});
        conns_.push_back(
            game_->state_changed.connect([this] { notices.push_back("state_changed"); }));
        conns_.push_back(
            game_->tutorial_changed.connect([this] { notices.push_back("tutorial_changed"); }));
        conns_.push_back(game_->insight_unlocked.connect(
            [this](const std::string& cid) { notices.push_back("insight_unlocked:" + cid); }));
        return *game_;
    }
    // The running Game; the first call starts it.
    Game& g() { return game_ ? *game_ : start(); }
    RunState& s() { return g().edit(); }
    void meet(std::initializer_list<const char*> ids) {
        for (const char* id : ids) s().met_flags.set(id, true);
    }
    // How many state_changed notices came.
    int changes() const {
        return static_cast<int>(std::count(notices.begin(), notices.end(), "state_changed"));
    }

    TempDir dir;
    std::unique_ptr<PlainPort> port;
    std::vector<std::string> notices;  // in the order they came

  private:
    static constexpr const char* kSave = "user/save/save.json";
    std::unique_ptr<Game> game_;
    std::vector<Connection> conns_;
};

// Nine characters in a fixed order (yu first, rin last), as the game's table.
inline const char* kNineCharacters = R"({"characters": {
  "yu": {"name": "小雨"}, "man": {"name": "小满"}, "lin": {"name": "林"},
  "zhi": {"name": "知"}, "boss": {"name": "老板"}, "su": {"name": "苏"},
  "bai": {"name": "白"}, "lu": {"name": "鹿"}, "rin": {"name": "凛"}}, "orders": []})";

// The given tables, with the nine characters unless they bring their own.
inline Files with_nine(Files files = {}) {
    files.emplace("orders.json", kNineCharacters);
    return files;
}

// ---- relationships ----

// The nine characters; the Game starts at its first use, after the tables.
class RelationsTest : public ::testing::Test, public World {
  protected:
    RelationsTest() : World(with_nine()) {}

    // A second Game that loads the save from disk, as at start-up.
    std::unique_ptr<Game> reloaded() { return std::make_unique<Game>(*port, GameOptions{7, true}); }
    void tutorial_done() {
        s().guide_done = true;
        s().tutorial_active = false;
    }
};

// ---- orders ----

// The tables most order tests share; a test adds or replaces files as it needs.
inline Files order_tables() {
    return {
        {"orders.json", R"({
  "characters": {
    "yu":  {"name": "宇"},
    "lin": {"name": "林"},
    "rin": {"name": "凛"}
  },
  "orders": [
    {"id": "o_yu1", "client": "yu", "title": "茶点海报", "pay": 600, "level": 1,
     "wants": {"tone": "mint", "logo": 2, "coverage": "full"}},
    {"id": "o_yu2", "client": "yu", "title": "夏季菜单", "pay": 2000, "level": 2,
     "wants": {"tone": "gold", "logo": 0, "coverage": "airy"}},
    {"id": "x1", "client": "yu", "title": "茶馆新品海报", "pay": 600, "exclusive": true,
     "aff_req": 0, "wants": {"tone": "peach", "logo": 1, "coverage": "airy"}},
    {"id": "o_lin1", "client": "lin", "title": "展览主视觉", "pay": 800, "level": 3},
    {"id": "ex_lin", "client": "lin", "title": "私人画册", "pay": 1200, "exclusive": true,
     "no_fragment": true},
    {"id": "o_rin1", "name": "工牌设计", "client": "rin", "pay": 400}
  ]
})"},
        {"gigs.json", R"({"templates": [
  {"title": "奶茶传单", "brief": "要显眼", "prop": "assets/props/a.png",
   "poster_title": "A", "poster_tag": "a", "logo_text": "甲"},
  {"title": "健身房开业", "brief": "要有劲", "prop": "assets/props/b.png",
   "poster_title": "B", "poster_tag": "b", "logo_text": "乙"},
  {"title": "书店打折", "brief": "安静一点", "prop": "assets/props/c.png",
   "poster_title": "C", "poster_tag": "c", "logo_text": "丙"}
]})"},
        {"lines.json", R"({"yu": {"msgs": ["今天辛苦啦。"], "order": "不急，慢慢来。"}})"},
        {"order_msgs.json",
         R"({"yu": {"high": ["海报我太喜欢了！"], "mid": [], "low": ["嗯……再聊。"]}})"},
        {"moments.json", R"({"yu": ["新品上架啦", "今天店里好忙"]})"},
        {"exclusive_after.json", R"({"yu": "她后来常提起那张海报。", "lin": "画册印了五百本。"})"},
        {"exclusive_after2.json", R"({})"},
        {"reactions.json", R"({"yu": {"good": ["好看！", "我要挂起来。", "就它了。"]}})"},
        {"shop.json", R"({"items": [
  {"id": "bed",   "category": "equipment", "effect": {"type": "stamina_max", "value": 30}},
  {"id": "desk",  "category": "equipment", "effect": {"type": "stamina_max", "value": 30}},
  {"id": "chair", "category": "equipment", "effect": {"type": "cost_cut", "value": 0.1}},
  {"id": "lamp",  "category": "equipment", "effect": {"type": "cost_cut", "value": 0.45}},
  {"id": "pen",   "category": "equipment", "effect": {"type": "cost_cut", "value": 0.05}},
  {"id": "mac",   "category": "equipment", "effect": {"type": "pay", "value": 0.2}},
  {"id": "suite", "category": "equipment", "effect": {"type": "pay", "value": 1.2}},
  {"id": "snack", "category": "consumable", "effect": {"type": "stamina_max", "value": 40}}
]})"},
    };
}

// The design that hits every target of the order.
inline Record perfect(Game& g, const Record& order) {
    Record t = g.design_targets(order);
    return g.evaluate_design(order, get_str(t, "tone"), get_int(t, "logo", 1),
                             get_int(t, "title_size", 2));
}

}  // namespace dl::test
