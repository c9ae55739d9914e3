// A throw-away world for model tests: a temporary folder holding a few small
// data tables, a PlainPort over it and a Game that saves there.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "model/game.h"
#include "model/plain_port.h"

namespace dl::test {

// The tables most order tests share; a test adds or replaces files as it needs.
inline std::map<std::string, std::string> order_tables() {
    // Tests rest on what these entries leave out as much as on what they hold. ex_lin has no
    // aff_req while x1 asks for 0, o_rin1 has a name in place of a title, and yu's "mid" message
    // is empty. Filling such a gap, or changing a pay or a wants, shifts expected values in the
    // tests that use the tables.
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
         R"({"yu": {"high": "海报我太喜欢了！", "mid": "", "low": "嗯……再聊。"}})"},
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

// Owns the folder, the port and the Game. The declared destructor rules out an implicit move and
// the unique_ptr members rule out copying, so the `this` held by the notice callback stays valid
// for the whole life of the object.
class OrdersWorld {
  public:
    // The map's keys become file names under data/ and its values their contents, so an empty map
    // gives an empty data folder. The order below matters: folders, files, port settings, then
    // restart(), which builds the Game on top of them.
    explicit OrdersWorld(std::map<std::string, std::string> files = order_tables(), uint64_t seed = 7) {
        namespace fs = std::filesystem;
        // Shared by all worlds of the process. With the process id it gives each one its own
        // folder, such as deadline-orders-4711-1 and then deadline-orders-4711-2.
        static int serial = 0;
        root_ = fs::temp_directory_path() /
                ("deadline-orders-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        // A process id can come round again, so a folder of the same name may be left from an
        // earlier run; an old save in it would otherwise be loaded.
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "user");
        for (const auto& [name, text] : files) {
            // The stream is a temporary, closed at the end of the statement, so the text is on
            // disk before a Game reads it. An ofstream does not create directories, hence the
            // calls above.
            std::ofstream(root_ / "data" / name, std::ios::binary) << text;
        }
        // Set before restart(), which reads the member and not the parameter.
        seed_ = seed;
        port_ = std::make_unique<PlainPort>(root_.string(), (root_ / "user").string());
        port_->set_data_dir((root_ / "data").string());
        port_->quiet = true;
        port_->clock = 1'000'000;
        restart();
    }
    ~OrdersWorld() {
        // The Game goes before its folder does. The error_code overload then keeps a failed
        // removal from throwing out of the destructor.
        game_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // A new Game over the same folder, loading the save as at start-up.
    void restart() {
        // The old connection is dropped while the Game it belongs to still exists.
        conn_ = Connection();
        // Without this reset the new Game would be built, and would load the save, while the old
        // one was still alive, since make_unique runs before the assignment.
        game_.reset();
        game_ = std::make_unique<Game>(*port_, GameOptions{seed_, true});
        // Connected after construction, so signals sent while the Game loads are not counted.
        // notices is not set back here and runs on across restarts.
        conn_ = game_->state_changed.connect([this] { ++notices; });
    }

    // The reference ends with the next restart(), which destroys this Game; fetch it again
    // afterwards.
    Game& g() { return *game_; }
    std::string data_dir() const { return (root_ / "data").string(); }
    RunState& s() { return game_->edit(); }
    PlainPort& port() { return *port_; }
    // The save file as it is on disk now.
    Record saved() {
        // With no text from the port the answer is a default Record, so a test that reads a field
        // should pass a fallback it does not expect.
        auto text = port_->read_text(game_->save_path());
        return text ? parse_json(*text) : Record();
    }
    int notices = 0;

  private:
    std::filesystem::path root_;
    uint64_t seed_ = 7;
    // Declared before game_, so it is destroyed after the Game that was built on it.
    std::unique_ptr<PlainPort> port_;
    std::unique_ptr<Game> game_;
    Connection conn_;
};

inline Record order_of(Game& g, const std::string& id) {
    return g.order_by_id(id);
}

// The design that hits every target of the order.
inline Record perfect(Game& g, const Record& order) {
    // Feeds the order's own targets back as the picks. Nothing is delivered: the result still has
    // to go to finish_order.
    Record t = g.design_targets(order);
    return g.evaluate_design(order, get_str(t, "tone"), get_int(t, "logo", 1),
                             get_int(t, "title_size", 2));
}

}  // namespace dl::test
