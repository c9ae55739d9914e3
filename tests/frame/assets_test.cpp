// Every picture the game reads must be in the build: the ones it loads without a test would
// otherwise show as nothing. The lists here are written independently of the generator.
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "model/json.h"

namespace {

namespace fs = std::filesystem;
using dl::Record;

// The resource root is fixed when the test is compiled; the picture paths below are relative to
// it.
const fs::path kRes = DEADLINE_RES_DIR;

// A missing or malformed file gives an empty Record instead of an exception, so the lists read
// from it have no entries.
Record load_json(const fs::path& p) {
    std::ifstream in(p);
    if (!in) return Record();
    Record r = Record::parse(in, nullptr, false);
    return r.is_discarded() ? Record() : r;
}

// Decodes the picture instead of only looking for the file, so one that QImage cannot read counts
// as missing as well.
bool loads(const std::string& rel) {
    const QString file = QString::fromStdString((kRes / rel).string());
    return QFileInfo::exists(file) && !QImage(file).isNull();
}

// Each entry starts with its own line break, so the list begins below the message it is appended
// to.
std::string join(const std::vector<std::string>& v) {
    std::ostringstream o;
    for (const auto& s : v) o << "\n  " << s;
    return o.str();
}

// Collects all the failures instead of stopping at the first, so one test run names every picture
// to be drawn. A set as input reports each path once.
std::vector<std::string> missing_of(const std::set<std::string>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths)
        if (!loads(p)) out.push_back(p);
    return out;
}

// Pictures named by fixed paths or fixed names.
std::set<std::string> fixed_paths() {
    std::set<std::string> s = {
        "assets/room_am.jpg",         "assets/room_pm.jpg",           "assets/room_night.jpg",
        "assets/city_am.png",         "assets/city_pm.jpg",           "assets/city_night.jpg",
        "assets/bg_soft.png",         "assets/bg_room.png",           "assets/title_base.jpg",
        "assets/title_logo_new.png",  "assets/places/park_night.jpg", "assets/props/prop_fish.png",
        "assets/icons/ui/trophy.png", "assets/ui/new/lock1.png"};
    for (const char* k : {"petal", "sparkle", "bokeh", "dust", "leaf"})
        s.insert(std::string("assets/ui/particles/") + k + ".png");
    for (const char* n :
         {"icon_calendar", "icon_coin", "icon_stamina", "icon_phone_v2", "icon_music", "icon_sfx",
          "icon_ad", "icon_back", "icon_close", "icon_pc", "icon_bed", "icon_door", "icon_person",
          "star_on", "star_off", "sum_done", "sum_income", "sum_balance"})
        s.insert(std::string("assets/ui/icons_v2/") + n + ".png");
    for (int i = 1; i <= 5; ++i) s.insert("assets/ui/new/heart" + std::to_string(i) + ".png");
    // Seven places at three times of day give 21 names, such as assets/places/tea_am.jpg.
    // park_night is already in the list above, and the set keeps it once.
    for (const char* k : {"tea", "park", "studio", "office", "mall", "villa", "pool"})
        for (const char* t : {"am", "pm", "night"})
            s.insert(std::string("assets/places/") + k + "_" + t + ".jpg");
    for (const char* b : {"love", "friend", "single", "harem", "evict", "giveup"})
        s.insert(std::string("assets/icons/badges/") + b + ".png");
    for (const char* a : {"chat", "gift", "date", "task"})
        s.insert(std::string("assets/icons/actions/") + a + ".png");
    for (const char* a : {"store", "gift", "recycle", "work", "stall"})
        s.insert(std::string("assets/icons/sections/") + a + ".png");
    for (const char* a : {"social", "shop", "mail", "storage", "calendar", "settings"})
        s.insert(std::string("assets/icons/apps/") + a + ".png");
    return s;
}

// Pictures named by ids in the tables: portraits, gifts, shop items, fish, products.
std::set<std::string> data_paths() {
    const fs::path data = kRes / "data";
    std::set<std::string> s;
    // These characters are checked whatever the tables say. Those from orders.json are added after
    // them, and an id found in both does no harm because the paths go into a set.
    std::vector<std::string> chars = {"yu", "man", "lin", "zhi", "boss",
                                      "su", "bai", "lu",  "rin", "anon"};
    const Record orders = load_json(data / "orders.json");
    const Record& cmap = dl::get_obj(orders, "characters");
    for (auto it = cmap.begin(); it != cmap.end(); ++it) chars.push_back(it.key());
    const Record exprs = load_json(data / "expressions.json");
    // Each character needs a plain portrait and one per expression: yu gives yu.png, yu_calm.png
    // and so on, ten pictures from the common list before anything expressions.json adds.
    for (const auto& c : chars) {
        s.insert("assets/characters/" + c + ".png");
        std::vector<std::string> list = {"calm",  "happy",     "smile",    "shy",  "sad",
                                         "angry", "surprised", "thinking", "tired"};
        if (c == "boss") list.push_back("daily5");
        for (const auto& e : dl::get_str_list(exprs, c)) list.push_back(e);
        for (const auto& e : list) s.insert("assets/characters/" + c + "_" + e + ".png");
    }
    const Record gifts = load_json(data / "gifts.json");
    // The table may be a bare array or an object that holds its array under "gifts"; both are
    // read.
    for (const auto& g : gifts.is_array() ? gifts : dl::get_list(gifts, "gifts"))
        if (g.is_object()) s.insert("assets/icons/gifts/" + dl::get_str(g, "id") + ".png");
    // Named, so the lists outlive their loops (get_list answers a reference into its argument).
    const Record shop = load_json(data / "shop.json"), fish = load_json(data / "fish.json"),
                 gigs = load_json(data / "gigs.json");
    for (const auto& it : dl::get_list(shop, "items"))
        if (it.is_object()) s.insert("assets/icons/shop/" + dl::get_str(it, "id") + ".png");
    for (const auto& f : dl::get_list(fish, "fish"))
        if (f.is_object()) s.insert("assets/icons/fish/" + dl::get_str(f, "id") + ".png");
    // Orders and gigs name a picture by its full path under the resource root, not by an id, so
    // the value goes in as it stands. An empty one means there is no picture to check.
    for (const auto& o : dl::get_list(orders, "orders"))
        if (o.is_object() && !dl::get_str(o, "product").empty())
            s.insert(dl::get_str(o, "product"));
    for (const auto& t : dl::get_list(gigs, "templates"))
        if (t.is_object() && !dl::get_str(t, "prop").empty()) s.insert(dl::get_str(t, "prop"));
    // An entry with an empty id would have produced these names; they belong to no item and are
    // dropped.
    s.erase("assets/icons/gifts/.png");
    s.erase("assets/icons/shop/.png");
    s.erase("assets/icons/fish/.png");
    return s;
}

// Folders the code reads by a template or a prefix, and pictures it names outright.
struct CodeRefs {
    // files must each load; a folder only has to hold some picture, because the names inside it
    // are put together at run time.
    std::set<std::string> files, folders;
};

// Scans the source as plain text, so a path in a comment counts too if it stands in quotes.
CodeRefs code_refs(const fs::path& src) {
    // The cap boxes of the HUD are drawn when their picture is missing, and no view uses them.
    static const std::set<std::string> optional = {"assets/ui/panels"};
    // Takes a quoted literal that starts with assets/ and has no white space or quote in it; the
    // group leaves the quotes out.
    static const QRegularExpression lit(QStringLiteral("\"(assets/[^\"\\s]*)\""));
    CodeRefs refs;
    QDirIterator it(QString::fromStdString(src.string()), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        auto m = lit.globalMatch(QString::fromUtf8(f.readAll()));
        while (m.hasNext()) {
            const std::string p = m.next().captured(1).toStdString();
            const bool picture = p.ends_with(".png") || p.ends_with(".jpg");
            const bool templated = p.find('%') != std::string::npos;
            // A whole picture path is checked by itself. "assets/x/%1.png" and "assets/x/" both
            // become the folder assets/x, and other literals, such as a text file, are passed
            // over.
            if (picture && !templated)
                refs.files.insert(p);
            else if ((picture && templated) || p.ends_with("/")) {
                // Cuts at the last slash, which removes the file template or, for a prefix, just
                // the trailing slash.
                std::string dir = p.substr(0, p.find_last_of('/'));
                if (!optional.count(dir)) refs.folders.insert(dir);
            }
        }
    }
    return refs;
}

// Looks at the folder's own entries, not into subfolders. With the error code a folder that does
// not exist gives an empty loop and so false, not an exception.
bool has_picture(const fs::path& dir) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".png" || e.path().extension() == ".jpg") return true;
    return false;
}

TEST(GeneratedPictures, EveryPictureTheGeneratorListsLoads) {
    std::ifstream in(kRes / "assets" / "art_manifest.txt");
    ASSERT_TRUE(in) << "no manifest: the picture generator did not run";
    std::set<std::string> listed;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) listed.insert(line);
    // A floor on the distinct names, so that an empty or cut-off manifest cannot pass by having
    // nothing to check.
    EXPECT_GT(listed.size(), 150u);
    const auto missing = missing_of(listed);
    EXPECT_TRUE(missing.empty()) << "listed but not loadable:" << join(missing);
}

TEST(GeneratedPictures, EveryFixedPictureExists) {
    const auto missing = missing_of(fixed_paths());
    EXPECT_TRUE(missing.empty()) << "no picture for:" << join(missing);
}

TEST(GeneratedPictures, EveryPictureTheTablesNameExists) {
    const auto missing = missing_of(data_paths());
    EXPECT_TRUE(missing.empty()) << "no picture for:" << join(missing);
}

TEST(GeneratedPictures, EveryPictureTheCodeNamesExists) {
    // canonical resolves links, so if the data folder is a link into the source tree, src is
    // looked for beside the real folder. It throws if data does not exist.
    const fs::path src = fs::canonical(kRes / "data").parent_path() / "src";
    ASSERT_TRUE(fs::is_directory(src));
    const CodeRefs refs = code_refs(src);
    auto missing = missing_of(refs.files);
    // The folders join the same list as the files, so one message reports both kinds.
    for (const auto& d : refs.folders)
        if (!has_picture(kRes / d)) missing.push_back(d + "/ (no picture at all)");
    EXPECT_TRUE(missing.empty()) << "named in src/ but not drawn:" << join(missing);
}

}  // namespace
