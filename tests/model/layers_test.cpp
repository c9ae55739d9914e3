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

// Lowest layer first, and the position alone gives the rights: ui may include model, kit, audio
// and ui. The scan walks only the folders named here or added in allowed_includes, so a new source
// folder has to be entered in one of them to be checked.
const std::vector<std::string> kOrder = {"model", "kit", "audio", "ui", "screens", "app", "dev"};

// What each folder may include, by its first path part.
std::map<std::string, std::set<std::string>> allowed_includes() {
    std::map<std::string, std::set<std::string>> allowed;
    std::set<std::string> below;
    // The set grows as the loop climbs, and each layer stores a copy taken after its own name went
    // in, so a folder may include itself: model gets {model}, kit gets {model, kit}.
    for (const auto& layer : kOrder) {
        below.insert(layer);
        allowed[layer] = below;
    }
    // sim stands beside the order, not in it. It sees model and itself, and of the ordered layers
    // only dev gets it, so a sim include in ui or app is reported.
    allowed["sim"] = {"model", "sim"};
    allowed["dev"].insert("sim");  // the UI driver reuses the headless driver's operations
    return allowed;
}

bool sees_no_qt(const std::string& layer) {
    return layer == "model" || layer == "sim";
}

// "src/kit/a.h: screens/b.h" for every include that reaches above its layer.
std::vector<std::string> upward_includes(const fs::path& src) {
    // Captures the first path part of a quoted include. One without a slash, such as "fixture.h",
    // does not match and is not judged, while a first part that is no layer at all is in no
    // allowed set and is reported.
    static const std::regex local(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
    // Captures QString from <QString> and QtCore from <QtCore/QObject>. The capital Q leaves other
    // angled includes, such as nlohmann/json.hpp, alone.
    static const std::regex qt(R"(^\s*#\s*include\s*<(Q[A-Za-z]*)[/>])");
    const auto allowed = allowed_includes();
    std::vector<std::string> found;
    for (const auto& [layer, ok] : allowed) {
        const fs::path dir = src / layer;
        // A folder that does not exist gives no findings, which lets the fixture tests lay out a
        // tree of a single file.
        if (!fs::is_directory(dir)) continue;
        // Files in subfolders are judged by the top folder they lie under.
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                // An entry is the path from src and the offending first part, as in "kit/a.h:
                // screens". A line gives one entry at most, and the tests count on that when they
                // compare the size with 1.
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

// "src/ui/a.cpp:12" for every colour written as a number or a Qt name in the
// views; they take their colours from the look kit's palette by name.
std::vector<std::string> literal_colours(const fs::path& src) {
    // The pieces join into one pattern: a QColor made from a number or a Qt:: value, with or
    // without a variable name; fromRgb and its variants given a number; the listed Qt colour
    // names; a quoted # with six hex digits; a bare 0x number of exactly six digits. The closing
    // \b lets eight digits such as 0xFF000000u pass, and Qt::transparent passes because it is not
    // listed.
    static const std::regex literal(
        R"(QColor\s*[({]\s*(0x|\d|Qt::)|\bQColor\s+\w+\s*[({]\s*(0x|\d|Qt::))"
        R"(|fromRgba?F?\s*\(\s*(0x|\d|\.)|\bQt::(white|black|red|green|blue|cyan|magenta|yellow))"
        R"(|\bQt::(gray|darkGray|lightGray|darkRed|darkGreen|darkBlue|darkYellow)\b)"
        R"(|"#[0-9a-fA-F]{6}|\b0x[0-9a-fA-F]{6}\b)");
    std::vector<std::string> found;
    for (const char* layer : {"ui", "screens"}) {
        const fs::path dir = src / layer;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                // Everything from the first // on is cut, so a colour in a comment does not count.
                // Without a // find gives npos and substr keeps the whole line. The entry below
                // still quotes the uncut line.
                const std::string code = line.substr(0, line.find("//"));
                if (std::regex_search(code, literal))
                    found.push_back(fs::relative(entry.path(), src).generic_string() + ":" +
                                    std::to_string(n) + ": " + line);
            }
        }
    }
    return found;
}

fs::path source_root() {
    // src is the sibling of the data folder. The macro must not end in a slash: parent_path would
    // then strip only the slash and give the data folder itself.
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
        // The same seed and test name give the same path, so anything an interrupted run left
        // there is cleared before the test writes.
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the scan opens the file.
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
        // Without this the file of the case before would still be there and be counted again.
        fs::remove_all(root_);
        write(c.file, std::string("// a file\n") + c.line + "\n");
        EXPECT_EQ(upward_includes(root_).size(), c.upward ? 1u : 0u) << c.file << ": " << c.line;
    }
}

TEST(Palette, TheViewsWriteNoColourByNumber) {
    const auto found = literal_colours(source_root());
    std::string all;
    for (const auto& f : found) all += f + "\n";
    EXPECT_TRUE(found.empty()) << all;
}

// A line that fits two alternatives, such as QColor(Qt::white), still counts once, because each
// line is searched and pushed once.
TEST_F(LayersFixture, EachWayOfWritingAColourIsFound) {
    const std::pair<const char*, bool> cases[] = {
        {"p->setBrush(QColor(0xC2, 0x5B, 0x4E));", true},
        {"const QColor RED_DOT(0xEE, 0x5A, 0x3C);", true},
        {"QColor soft(255, 255, 255);", true},
        {"QColor accent{0xF7, 0xA8, 0xB8};", true},
        {"rim ? QColor(Qt::white) : Style::INK", true},
        {"st.label(t, 22, Qt::white, true);", true},
        {"veil = QColor::fromRgbF(0.1f, 0.07f, 0.07f, 0.58f);", true},
        {"strip(QColor::fromRgb(0xBFBFBF));", true},
        {"{\"chat\", 0x7BC96F, \"social\"}", true},
        {"QColor c(\"#F2C14E\");", true},
        {"st.label(t, 22, Style::WHITE, true);", false},
        {"Style::with_alpha(Style::SHADE, 0.58)", false},
        {"QColor c = Style::hex(g.name_color(cid));", false},
        {"const QColor tone(QRgb(0xFF000000u | f.swatch));", false},
        {"img.fill(Qt::transparent);", false},
        {"b->setCursor(Qt::PointingHandCursor);", false},
        {"// the old pink was QColor(0xF7, 0xA8, 0xB8)", false},
    };
    for (const auto& [line, literal] : cases) {
        fs::remove_all(root_);
        write("screens/a.cpp", std::string("// a view\n") + line + "\n");
        EXPECT_EQ(literal_colours(root_).size(), literal ? 1u : 0u) << line;
    }
}
