// The source folders are layers: a file may include its own folder and those
// before it, never one above. The model and the headless driver see no Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kOrder = {"model", "kit", "audio", "ui", "screens", "app", "dev"};

// What each folder may include, by its first path part.
std::map<std::string, std::set<std::string>> allowed_includes() {
    std::map<std::string, std::set<std::string>> allowed;
    std::set<std::string> below;
    for (const auto& layer : kOrder) {
        below.insert(layer);
        allowed[layer] = below;
    }
    allowed["sim"] = {"model", "sim"};
    allowed["dev"].insert("sim");  // the UI driver reuses the headless driver's operations
    return allowed;
}

bool sees_no_qt(const std::string& layer) {
    return layer == "model" || layer == "sim";
}

// "src/kit/a.h: screens/b.h" for every include that reaches above its layer.
std::vector<std::string> upward_includes(const fs::path& src) {
    static const std::regex local(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
    static const std::regex qt(R"(^\s*#\s*include\s*<(Q[A-Za-z]*)[/>])");
    const auto allowed = allowed_includes();
    std::vector<std::string> found;
    for (const auto& [layer, ok] : allowed) {
        const fs::path dir = src / layer;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                const auto where = fs::relative(entry.path(), src).generic_string() + ": ";
                if (std::regex_search(line, m, local) && !ok.count(m[1].str()))
                    found.push_back(where + m[1].str());
                else if (sees_no_qt(layer) && std::regex_search(line, m, qt))
                    found.push_back(where + "<" + m[1].str() + ">");
            }
        }
    }
    return found;
}

fs::path source_root() {
    return fs::path(DEADLINE_DATA_DIR).parent_path() / "src";
}

}  // namespace

TEST(Layers, TheSourceTreeIncludesOnlyDownward) {
    const auto found = upward_includes(source_root());
    std::string all;
    for (const auto& f : found) all += f + "\n";
    EXPECT_TRUE(found.empty()) << all;
}

class LayersFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("layers_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }
    fs::path root_;
};

TEST_F(LayersFixture, EachKindOfIncludeIsJudgedByTheIncludingFolder) {
    struct Case {
        const char* file;
        const char* line;
        bool upward;
    };
    const Case cases[] = {
        {"kit/a.h", "#include \"screens/room_screen.h\"", true},
        {"kit/a.cpp", "  #  include \"app/router.h\"", true},
        {"ui/b.cpp", "#include \"screens/city_screen.h\"", true},
        {"audio/c.cpp", "#include \"ui/ctx.h\"", true},
        {"model/d.cpp", "#include \"kit/style.h\"", true},
        {"model/e.cpp", "#include <QString>", true},
        {"sim/f.cpp", "#include <QtCore/QObject>", true},
        {"sim/g.cpp", "#include \"ui/ctx.h\"", true},
        {"screens/h.cpp", "#include \"ui/ctx.h\"", false},
        {"dev/i.cpp", "#include \"sim/driver.h\"", false},
        {"app/j.cpp", "#include \"dev/shots.h\"", true},
        {"kit/k.cpp", "#include <QString>", false},
        {"model/l.cpp", "#include \"model/game.h\"", false},
        {"model/m.cpp", "#include <nlohmann/json.hpp>", false},
    };
    for (const auto& c : cases) {
        fs::remove_all(root_);
        write(c.file, std::string("// a file\n") + c.line + "\n");
        EXPECT_EQ(upward_includes(root_).size(), c.upward ? 1u : 0u) << c.file << ": " << c.line;
    }
}
