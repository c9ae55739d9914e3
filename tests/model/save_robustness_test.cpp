// Damaged saves of every kind: never a crash, always a sane state.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "fixture.h"
#include "hostile.h"
#include "model/save_fields.h"

using namespace dl;
using dl::test::expect_sane;
using dl::test::World;
namespace fs = std::filesystem;

namespace {

// Sets a few fields by hand, saves them through the game and returns the file's text. The World is
// local to the call, so a caller gets only the string and plants pieces of it in Worlds of its
// own.
std::string late_save() {
    World w;
    Game& g = w.start();
    g.edit().money = 1234;
    g.edit().affinity.set("su", 70);
    g.edit().memory["su"] = {{"say", "「你好」"}, {"day", 3}};
    g.edit().pending = Record::array({{{"id", "desk"}, {"day", 4}}});
    g.save_game();
    return w.save_text();
}

}  // namespace

// Each prefix of a saved object lacks its closing brace, so no cut can parse and each one must be
// kept aside as damaged. The loop stops before full.size(), which would be the whole, sound save.
// The first cut is at 0, so an empty file counts as damaged too and not as no save at all.
TEST(SaveRobustness, TruncatedAtEveryTenthByte) {
    const std::string full = late_save();
    for (size_t cut = 0; cut < full.size(); cut += 10) {
        World w;
        w.save(full.substr(0, cut));
        Game& g = w.start();
        expect_sane(g);
        EXPECT_TRUE(w.dir.exists("user/save/save_damaged_1.json")) << cut;
    }
}

// Eight values are tried on every field, each in a save that holds that one key alone, so a
// failure points to one field and one value. Some of the values are right for some fields, as true
// is for a flag or an empty object for a map, so the test asks for a sane state and not for a copy
// aside.
TEST(SaveRobustness, WrongKindsForEveryKey) {
    const Record wrong[] = {"text",           1e300, -1e300,  Record::array({1}),
                            Record::object(), true,  nullptr, -1};
    for (const auto& f : save_fields()) {
        for (const auto& v : wrong) {
            World w;
            Record save = Record::object();
            save[f.key] = v;
            w.save(save.dump());
            Game& g = w.start();
            expect_sane(g);
        }
    }
}

// The brackets balance in both nested cases, so the loader has to cope with depth and not with a
// cut. In the byte cases c3 opens a two-byte character that 28 cannot finish, and ed a0 80 spells
// a surrogate, which UTF-8 forbids. NaN and Infinity are no JSON numbers.
TEST(SaveRobustness, DeepNestingAndInvalidText) {
    std::string deep(20000, '[');
    deep += std::string(20000, ']');
    const std::string cases[] = {
        deep,
        R"({"confession":")" + std::string("\xc3\x28\xa0\xa1") + R"("})",
        "{\"confess_target\":\"\xed\xa0\x80\"}",
        R"({"memory":{"su":)" + std::string(5000, '[') + std::string(5000, ']') + "}}",
        R"({"day":NaN,"money":Infinity})",
        "\0\0\0",
    };
    for (const auto& text : cases) {
        World w;
        w.save(text);
        Game& g = w.start();
        expect_sane(g);
        // The state must also be writable after such a load: bad bytes that slipped into a field
        // could still spoil the file on its way out, so the new save is parsed again.
        EXPECT_TRUE(g.save_game());
        EXPECT_TRUE(parse_json(w.save_text()).is_object());
    }
}

namespace {

constexpr const char* kSaveRel = "user/save/save.json";
// INT_MAX and INT_MIN as text, because edge_save splices its argument into JSON source. The same
// slots can then take 1e308, which no int could hold.
const std::string kMax = "2147483647", kMin = "-2147483648";

// Every map and counter at the edge of int, so any rule that adds to one of
// them overflows unless the load held it to its field's range.
std::string edge_save(const std::string& v) {
    return R"({"money":)" + v + R"(,"day":)" + v + R"(,"design_xp":)" + v + R"(,"stamina":)" + v +
           R"(,"fish":)" + v + R"(,"seeds":)" + v + R"(,"orders_today":)" + v +
           R"(,"chat_count":)" + v + R"(,"deadline_day":)" + v + R"(,"idle_days":)" + v +
           R"(,"chat_aff_day":)" + v + R"(,"repeat_done_day":)" + v + R"(,"affinity":{"su":)" + v +
           R"(,"yu":)" + v + R"(},"gifts":{"milk_tea":)" + v + R"(},"gift_count":{"su":)" + v +
           R"(},"chat_aff":{"su":)" + v + R"(},"unread":{"su":)" + v + R"(},"date_count":{"su":)" +
           v + R"(},"stars":{"yu_1":)" + v + R"(},"fish_kinds":{"carp":)" + v +
           R"(},"gift_day":{"su":)" + v + R"(},"owned":{"plant":)" + v +
           R"(,"bed":true},"ng_plus_ready":true,"ng_plus_cash":)" + v +
           R"(,"ng_plus_items":{"gifts":{"milk_tea":)" + v + R"(},"seeds":)" + v +
           R"(,"fish_kinds":{"carp":)" + v + R"(},"item_quality":{"bed":)" + v + "}}}";
}

// Writes one object with n entries of value 1 under the given field: many_keys("gift_day", 3)
// gives {"gift_day":{"c0":1,"c1":1,"c2":1}}. A comma goes before every entry but the first, and an
// n of 0 leaves an empty map. The field name is not escaped.
std::string many_keys(const char* field, int n) {
    std::string s = std::string(R"({")") + field + R"(":{)";
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + ("\"c" + std::to_string(i) + "\":1");
    return s + "}}";
}

// One row of the table that the DamagedSave test walks through. The steps run in a fixed order:
// plant, the text written as the save, the start, expect, check, a save, and last the search for
// the copy that kept asks for. Members at the end may be left out of a row, since they have
// defaults.
struct DamagedSave {
    const char* name;
    std::string text;  // written as the save unless plant does the planting
    // A copy aside (save_damaged_N.json) holds the text once the game has saved.
    bool kept;
    // Fields of the loaded state, in their save form.
    std::vector<std::pair<const char*, Record>> expect = {};
    // Prepares the folder before the game starts, with links, backups or old copies that text
    // alone cannot describe. When text is empty, this alone decides what the game finds.
    std::function<void(World&)> plant = nullptr;
    // Runs on the loaded game before the test's own save. It may change the game by saving,
    // restoring or leaving an order, and the play that follows goes on from the state it leaves.
    std::function<void(World&, Game&)> check = nullptr;
};

// A row with kept set has its text looked for in the first three copies aside. Rows whose copy is
// a link, a folder or has a high number set it to false and look for that copy in their own check.
// For a row with no plant, false means more: save_damaged_1.json may not exist.
std::vector<DamagedSave> damaged_saves() {
    const Record fresh_money = 0;
    return {
        // Parsing and copying recurse: a deep file must be refused while parsed.
        {"nested 50000 deep", test::nested(50000), true, {{"day", 1}}},
        {"nested objects in a field",
         R"({"money":5,"memory":{"su":)" + test::nested(50000, true) + "}}",
         true,
         {{"money", fresh_money}}},
        {"nested just past the limit", R"({"memory":)" + test::nested(kMaxJsonDepth) + "}", true},
        {"nested within the limit",
         R"({"money":9,"memory":{"su":)" + test::nested(kMaxJsonDepth - 3) + "}}",
         false,
         {{"money", 9}}},
        // Numbers are held to their field's range, so the rules can add to them,
        // and a file holding numbers the game never writes is kept as it was.
        {"every number at INT_MAX",
         edge_save(kMax),
         true,
         {{"money", kMoneyMax},
          {"day", kDayMax},
          {"design_xp", kXpMax},
          {"affinity", {{"su", 100}, {"yu", 100}}},
          {"gifts", {{"milk_tea", kCountMax}}},
          {"stars", {{"yu_1", 3}}},
          {"ng_plus_cash", kMoneyMax},
          {"ng_plus_items",
           {{"gifts", {{"milk_tea", kCarriedPerEntryMax}}},
            {"seeds", kCarriedPerEntryMax},
            {"fish_kinds", {{"carp", kCarriedPerEntryMax}}},
            {"item_quality", {{"bed", 2.0}}}}}}},
        {"every number at INT_MIN",
         edge_save(kMin),
         true,
         {{"money", -kMoneyMax},
          {"day", 1},
          {"design_xp", 0},
          {"affinity", {{"su", 0}, {"yu", 0}}}}},
        {"every number at 1e308", edge_save("1e308"), true, {{"money", kMoneyMax}}},
        // A quality of -1e308 once made the stamina maximum negative.
        {"item quality far below zero",
         R"({"owned":{"bed":true,"chair":true},"item_quality":{"bed":-1e308,"chair":1e308}})",
         true,
         {{"item_quality", {{"bed", 0.0}, {"chair", 2.0}}}},
         nullptr,
         [](World&, Game& g) { EXPECT_EQ(g.stamina_max(), BASE_STAMINA + 20 * 0 + 10 * 2); }},
        // A link planted at the old fixed temporary name is never followed.
        {"link at the temporary name",
         R"({"money":3})",
         false,
         {{"money", 3}},
         [](World& w) {
             w.dir.write("victim.txt", "precious");
             fs::create_directories(w.dir.file("user/save"));
             fs::create_symlink(w.dir.file("victim.txt"), w.dir.file("user/save/save.json.tmp"));
         },
         [](World& w, Game& g) {
             ASSERT_TRUE(g.save_game());
             EXPECT_EQ(w.dir.read("victim.txt"), "precious");
             EXPECT_TRUE(fs::is_symlink(w.dir.file("user/save/save.json.tmp")));
             // The planted link's own name ends in .tmp, so it accounts for 1. A temporary file
             // left by the save would make the count 2.
             int files = 0;
             for (const auto& e : fs::directory_iterator(w.dir.file("user/save")))
                 files += e.path().filename().string().ends_with(".tmp");
             EXPECT_EQ(files, 1) << "no temporary file is left behind";
         }},
        // Kept copies are never overwritten, however many there are.
        {"a thousand copies already aside",
         "{broken",
         false,
         {},
         [](World& w) {
             for (int n = 1; n <= 1000; ++n)
                 w.dir.write("user/save/save_damaged_" + std::to_string(n) + ".json",
                             "old " + std::to_string(n));
         },
         [](World& w, Game&) {
             for (int n = 1; n <= 1000; ++n)
                 ASSERT_EQ(w.dir.read("user/save/save_damaged_" + std::to_string(n) + ".json"),
                           "old " + std::to_string(n));
             // The new copy takes the first free number. The row sets kept to false because the
             // test's own search stops at 3.
             EXPECT_EQ(w.dir.read("user/save/save_damaged_1001.json"), "{broken");
         }},
        // Only regular files are read: a device, a FIFO or a folder never is.
        {"link to /dev/zero",
         "",
         false,
         {{"day", 1}},
         [](World& w) {
             fs::create_directories(w.dir.file("user/save"));
             // /dev/zero gives bytes without end, so a read through this link would never reach
             // the end of the file. The row's text is empty, which keeps the test from writing a
             // save on top of the link.
             fs::create_symlink("/dev/zero", w.dir.file(kSaveRel));
         },
         [](World& w, Game&) {
             EXPECT_TRUE(fs::is_symlink(w.dir.file("user/save/save_damaged_1.json")))
                 << "the link is kept aside, its target untouched";
         }},
        {"a FIFO",
         "",
         false,
         {{"day", 1}},
         [](World& w) {
             fs::create_directories(w.dir.file("user/save"));
             // An ordinary open of a FIFO for reading blocks until a writer opens it, and none
             // does here, so a loader that did not look at the kind of file first would hang at
             // the start.
             ASSERT_EQ(::mkfifo(w.dir.file(kSaveRel).c_str(), 0600), 0);
         },
         [](World& w, Game&) {
             EXPECT_TRUE(fs::is_fifo(w.dir.file(kSaveRel))) << "left where it is";
             // A FIFO differs here from a link or a folder at the same path: those are moved to a
             // save_damaged name, this one is not.
             EXPECT_FALSE(w.dir.exists("user/save/save_damaged_1.json"));
         }},
        // A folder would fail every save: it is kept aside and told, as an unreadable file.
        {"a folder",
         "",
         false,
         {{"day", 1}},
         [](World& w) { w.dir.write("user/save/save.json/inside.txt", "mine"); },
         [](World& w, Game& g) {
             // aside names what the save became. backup is the generation on offer, with 0 for
             // none, and day is that backup's day. There are no backups here, so both numbers are
             // 0.
             EXPECT_EQ(g.damaged_save(),
                       Record({{"aside", "save_damaged_1.json"}, {"backup", 0}, {"day", 0}}));
             EXPECT_EQ(w.dir.read("user/save/save_damaged_1.json/inside.txt"), "mine");
             ASSERT_TRUE(g.save_game());
             EXPECT_TRUE(fs::is_regular_file(w.dir.file(kSaveRel)));
         }},
        // The parser would stop at a NUL byte and load what came before it.
        {"bytes after a NUL", std::string("{\"money\":5}\0{junk", 17), true, {{"money", 0}}},
        {"a day of 3e9", R"({"day":3e9,"money":5})", true, {{"day", kDayMax}, {"money", 5}}},
        // A value of the wrong kind is read as the game would count it, and kept aside.
        {"a day of true", R"({"day":true,"money":5})", true, {{"day", 1}, {"money", 5}}},
        {"a day of 2.5", R"({"day":2.5,"money":5})", true, {{"day", 2}, {"money", 5}}},
        {"money of -2^63", R"({"money":-9223372036854775808})", true, {{"money", -kMoneyMax}}},
        // The save, its backups and its folder are never used through a link:
        // the link is kept aside and a fresh file is written in the folder.
        {"the save a link to a file elsewhere",
         "",
         false,
         {{"day", 1}},
         [](World& w) {
             w.dir.write("victim.json", R"({"day":5})");
             fs::create_directories(w.dir.file("user/save"));
             fs::create_symlink(w.dir.file("victim.json"), w.dir.file(kSaveRel));
         },
         [](World& w, Game& g) {
             EXPECT_EQ(g.damaged_save(),
                       Record({{"aside", "save_damaged_1.json"}, {"backup", 0}, {"day", 0}}));
             EXPECT_TRUE(fs::is_symlink(w.dir.file("user/save/save_damaged_1.json")));
             g.edit().money = 44;
             ASSERT_TRUE(g.save_game());
             EXPECT_EQ(w.dir.read("victim.json"), R"({"day":5})");
             EXPECT_FALSE(fs::is_symlink(w.dir.file(kSaveRel)));
             EXPECT_EQ(w.saved()["money"], 44);
         }},
        {"a backup a link to a file elsewhere",
         R"({"day":4})",
         false,
         {{"day", 4}},
         [](World& w) {
             w.dir.write("victim.txt", "precious");
             fs::create_directories(w.dir.file("user/save"));
             fs::create_symlink(w.dir.file("victim.txt"),
                                w.dir.file("user/save/save_backup_1.json"));
         },
         [](World& w, Game& g) {
             ASSERT_TRUE(g.backup_save());
             EXPECT_EQ(w.dir.read("victim.txt"), "precious");
             EXPECT_FALSE(fs::is_symlink(w.dir.file("user/save/save_backup_1.json")));
             EXPECT_EQ(parse_json(w.dir.read("user/save/save_backup_1.json"))["day"], 4);
             // A real file in slot 1 would have moved to slot 2. The link goes aside instead, so
             // slot 2 stays empty.
             EXPECT_FALSE(w.dir.exists("user/save/save_backup_2.json"))
                 << "what the link pointed to is not taken for a backup";
             EXPECT_TRUE(fs::is_symlink(w.dir.file("user/save/save_damaged_1.json")));
         }},
        {"the save folder a link to a folder elsewhere",
         "",
         false,
         {{"day", 1}},
         [](World& w) {
             w.dir.write("outside/save.json", R"({"day":6})");
             fs::create_directories(w.dir.file("user"));
             fs::create_symlink(w.dir.file("outside"), w.dir.file("user/save"));
         },
         [](World& w, Game& g) {
             // The name has no .json and the link lands in user, beside the save folder and not in
             // it, because what moved is the save folder's own name.
             EXPECT_EQ(get_str(g.damaged_save(), "aside"), "save_damaged_1");
             EXPECT_TRUE(fs::is_symlink(w.dir.file("user/save_damaged_1")));
             ASSERT_TRUE(g.save_game());
             EXPECT_FALSE(fs::is_symlink(w.dir.file("user/save")));
             EXPECT_TRUE(w.has_save());
             EXPECT_EQ(w.dir.read("outside/save.json"), R"({"day":6})");
             EXPECT_FALSE(w.dir.exists("outside/save_backup_1.json"));
         }},
        // A backup that cannot be written is told, so the caller keeps the save.
        {"a backup in the way as a folder",
         R"({"day":4})",
         false,
         {{"day", 4}},
         [](World& w) { fs::create_directories(w.dir.file("user/save/save_backup_1.json")); },
         [](World& w, Game& g) {
             EXPECT_FALSE(g.backup_save());
             EXPECT_EQ(w.saved()["day"], 4);
         }},
        // A backup that cannot complete moves no generation.
        {"a backup slot a folder",
         R"({"day":20})",
         false,
         {{"day", 20}},
         [](World& w) {
             // Days 12 and 8 mark the generations and 20 the save, so the reads below tell which
             // file ended up in which slot. Only the oldest slot is blocked.
             w.dir.write("user/save/save_backup_1.json", R"({"day":12})");
             w.dir.write("user/save/save_backup_2.json", R"({"day":8})");
             fs::create_directories(w.dir.file("user/save/save_backup_3.json"));
         },
         [](World& w, Game& g) {
             // Done twice, because a first try that had shifted something before failing would
             // leave the files in new places for the second to shift again.
             for (int attempt = 0; attempt < 2; ++attempt) {
                 EXPECT_FALSE(g.backup_save());
                 EXPECT_EQ(w.dir.read("user/save/save_backup_1.json"), R"({"day":12})");
                 EXPECT_EQ(w.dir.read("user/save/save_backup_2.json"), R"({"day":8})");
                 EXPECT_TRUE(fs::is_directory(w.dir.file("user/save/save_backup_3.json")));
                 EXPECT_EQ(w.saved()["day"], 20);
             }
             // fs::remove takes the empty folder away. With slot 3 free the next backup goes
             // through: 8 moves from 2 to 3, 12 from 1 to 2, and the save's 20 lands in 1.
             fs::remove(w.dir.file("user/save/save_backup_3.json"));
             ASSERT_TRUE(g.backup_save());
             EXPECT_EQ(w.dir.read("user/save/save_backup_3.json"), R"({"day":8})");
             EXPECT_EQ(w.dir.read("user/save/save_backup_2.json"), R"({"day":12})");
             EXPECT_EQ(parse_json(w.dir.read("user/save/save_backup_1.json"))["day"], 20);
             EXPECT_FALSE(w.dir.exists("user/save/save_backup_3.json.oldest"));
         }},
        {"a backup cut at its last write",
         R"({"day":20})",
         false,
         {{"day", 20}},
         [](World& w) {
             // All three slots are full, so a whole rotation is at stake when the write fails. The
             // texts are not JSON, so the files have to come back whatever they hold.
             for (int gen = 1; gen <= 3; ++gen)
                 w.dir.write("user/save/save_backup_" + std::to_string(gen) + ".json",
                             "gen " + std::to_string(gen));
         },
         [](World& w, Game& g) {
             // The switch is on for this one backup. It goes off again at once because the test
             // later saves and plays on in the same World.
             w.port->fail_file_writes = true;
             EXPECT_FALSE(g.backup_save());
             w.port->fail_file_writes = false;
             for (int gen = 1; gen <= 3; ++gen)
                 EXPECT_EQ(w.dir.read("user/save/save_backup_" + std::to_string(gen) + ".json"),
                           "gen " + std::to_string(gen))
                     << "every generation moved back";
             EXPECT_FALSE(w.dir.exists("user/save/save_backup_3.json.oldest"));
         }},
        // A damaged save beside intact backups: the newest that reads is offered.
        {"damaged beside an intact backup",
         "{broken",
         true,
         {{"day", 1}},
         [](World& w) {
             w.dir.write("user/save/save_backup_1.json", R"({"day":3,"money":50})");
             w.dir.write("user/save/save_backup_2.json", R"({"day":2})");
         },
         [](World& w, Game& g) {
             EXPECT_EQ(g.damaged_save(),
                       Record({{"aside", "save_damaged_1.json"}, {"backup", 1}, {"day", 3}}));
             // Restoring brings the backup into both the state and the save on disk, and it ends
             // the offer. The broken text stays in its copy.
             ASSERT_TRUE(g.restore_backup());
             EXPECT_EQ(g.state().day, 3);
             EXPECT_EQ(g.state().money, 50);
             EXPECT_EQ(g.damaged_save(), Record::object());
             EXPECT_EQ(w.saved()["day"], 3);
             EXPECT_EQ(w.dir.read("user/save/save_damaged_1.json"), "{broken");
             EXPECT_FALSE(g.restore_backup()) << "offered once";
         }},
        {"damaged, and so are the newest backup and a link",
         "[1]",
         true,
         {},
         [](World& w) {
             // Slot 1 does not parse and slot 2 is a link, so the search must pass over both. Day
             // 9 in the offer would mean that the link was followed; the expected day 2 comes from
             // slot 3.
             w.dir.write("user/save/save_backup_1.json", "{bad");
             w.dir.write("victim.json", R"({"day":9})");
             fs::create_symlink(w.dir.file("victim.json"),
                                w.dir.file("user/save/save_backup_2.json"));
             w.dir.write("user/save/save_backup_3.json", R"({"day":2})");
         },
         [](World&, Game& g) {
             EXPECT_EQ(g.damaged_save()["backup"], 3);
             EXPECT_EQ(g.damaged_save()["day"], 2);
         }},
        {"damaged with no backup",
         "{broken",
         true,
         {},
         nullptr,
         [](World&, Game& g) {
             EXPECT_EQ(g.damaged_save()["backup"], 0);
             EXPECT_FALSE(g.restore_backup());
         }},
        // Temporaries that a kill left beside the save go at the start; nothing else does.
        {"temporaries left by a kill",
         R"({"money":3})",
         false,
         {{"money", 3}},
         [](World& w) {
             // The first three have the endings of temporary files: six characters after the dot,
             // or .tmp. The fourth also begins with the save's name but has neither ending, so it
             // must stay.
             for (const char* name : {"save.json.Ab12Cd", "save.json.123.4.deadbeef.tmp",
                                      "save_backup_2.json.XyZ123", "save.json.notes.txt"})
                 w.dir.write(std::string("user/save/") + name, "x");
             w.dir.write("victim.txt", "precious");
             // This name has the six-character ending too, yet it is a link and not a plain file,
             // so the cleaning leaves it alone.
             fs::create_symlink(w.dir.file("victim.txt"), w.dir.file("user/save/save.json.AAAAAA"));
         },
         [](World& w, Game& g) {
             EXPECT_TRUE(g.damaged_save().empty());
             for (const char* gone :
                  {"save.json.Ab12Cd", "save.json.123.4.deadbeef.tmp", "save_backup_2.json.XyZ123"})
                 EXPECT_FALSE(w.dir.exists(std::string("user/save/") + gone)) << gone;
             EXPECT_TRUE(w.dir.exists("user/save/save.json.notes.txt"));
             EXPECT_TRUE(fs::is_symlink(w.dir.file("user/save/save.json.AAAAAA")));
             EXPECT_EQ(w.dir.read("victim.txt"), "precious");
         }},
        {"larger than the cap",
         R"({"money":1,"x":")" + std::string(5 << 20, 'x') + "\"}",
         true,
         {{"money", fresh_money}}},
        // Linear load: 100,000 keys in a per-character map.
        {"100000 keys in a map",
         many_keys("gift_day", 100000),
         false,
         {},
         nullptr,
         [](World&, Game& g) {
             // An ASSERT, because the next line looks at the first entry, which an empty map does
             // not have.
             ASSERT_EQ(g.state().gift_day.size(), 100000u);
             EXPECT_EQ(g.state().gift_day.begin()->first, "c0") << "file order kept";
             EXPECT_EQ(g.state().gift_day.get("c99999", 0), 1);
         }},
        // A second playthrough carries at most kCarriedEntriesMax ids per list.
        {"3000 carried gift ids",
         [] {
             // The lambda is called on the spot to build the row's text: 3000 ids, g0 to g2999,
             // with 9999 units each.
             std::string s = R"({"ng_plus_ready":true,"ng_plus_items":{"gifts":{)";
             for (int i = 0; i < 3000; ++i)
                 s += (i ? "," : "") + ("\"g" + std::to_string(i) + "\":9999");
             return s + "}}}";
         }(),
         true,
         {},
         nullptr,
         [](World&, Game& g) {
             EXPECT_EQ(get_obj(g.state().ng_plus_items, "gifts").size(),
                       size_t(kCarriedEntriesMax));
             g.start_new_game_plus("items");
             // A second limit covers the sum over all gifts. It is checked as an upper bound only,
             // since the carried total may lie below it.
             int units = 0;
             for (const auto& [id, n] : g.state().gifts) units += n;
             EXPECT_LE(units, kCarriedUnitsMax);
         }},
        // An order begun before the restart comes back, and leaving it refunds.
        {"an order begun",
         R"({"stamina":40,"current_order":{"id":"yu_1","client":"yu","title":"海报","pay":150}})",
         false,
         {{"stamina", 40},
          {"current_order", {{"id", "yu_1"}, {"client", "yu"}, {"title", "海报"}, {"pay", 150}}}},
         nullptr,
         [](World&, Game& g) {
             // Read before abort_order(), which empties current_order and with it what the cost is
             // worked out from.
             const int cost = g.stamina_cost(g.state().current_order);
             g.abort_order();
             EXPECT_EQ(g.state().stamina, 40 + cost);
             EXPECT_TRUE(g.state().current_order.empty());
         }},
        // The workbench opens the order's picture: one named outside the assets goes.
        {"an order's picture outside the assets",
         R"({"current_order":{"id":"yu_1","client":"yu","pay":150,"product":"assets/../../../x/fifo"}})",
         true,
         {{"current_order", {{"id", "yu_1"}, {"client", "yu"}, {"pay", 150}}}}},
        {"an order's picture an absolute path",
         R"({"current_order":{"id":"yu_1","client":"yu","product":"/dev/zero"}})",
         true,
         {{"current_order", {{"id", "yu_1"}, {"client", "yu"}}}}},
        {"an order's picture in the assets",
         R"({"current_order":{"id":"yu_1","client":"yu","product":"assets/props/mask.png"}})",
         false,
         {{"current_order",
           {{"id", "yu_1"}, {"client", "yu"}, {"product", "assets/props/mask.png"}}}}},
        {"an older save without the order",
         R"({"stamina":40})",
         false,
         {{"current_order", Record::object()}}},
        // What a load drops is kept aside before the first save overwrites it.
        {"fields of the wrong kind",
         R"({"money":77,"affinity":"lots","gifts":{"milk_tea":"x","cookies":2}})",
         true,
         {{"money", 77}, {"affinity", Record::object()}, {"gifts", {{"cookies", 2}}}}},
        // Saved ids are checked against the tables: views build paths from them.
        {"ids that climb out of the folder",
         R"({"confess_target":"../../../../elsewhere/x","scheduled_date":{"cid":"../x","day":3},)"
         R"("memory":{"../x":{"say":"a"},"su":{"say":"b"}},"affinity":{"a/b":5,"su":6},)"
         R"("pending":[{"id":"../x","day":2},{"id":"bed","day":2}],"owned":{"../x":true}})",
         true,
         {{"confess_target", ""},
          {"scheduled_date", Record::object()},
          {"memory", {{"su", {{"say", "b"}}}}},
          {"affinity", {{"su", 6}}},
          {"pending", Record::array({{{"id", "bed"}, {"day", 2}}})},
          {"owned", Record::object()}}},
        {"an unknown character as the target",
         R"({"confess_target":"nobody"})",
         true,
         {{"confess_target", ""}}},
    };
}

}  // namespace

// Each damaged save starts a sound game, keeps what it cannot load, and then
// holds up through a month of play and the second playthrough.
TEST(DamagedSave, EachIsKeptAsideOrHeldToItsRanges) {
    for (const auto& c : damaged_saves()) {
        SCOPED_TRACE(c.name);
        World w;
        w.port->durable = false;
        test::copy_real_data(w);
        if (c.plant) c.plant(w);
        // An empty text means that plant has set the scene alone; a write here could go through a
        // planted link or block on the FIFO. An empty save file is covered by the cut at 0 in
        // TruncatedAtEveryTenthByte.
        if (!c.text.empty()) w.save(c.text);
        const auto t0 = std::chrono::steady_clock::now();
        Game& g = w.start();
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 5)
            << "the start neither hangs nor crawls";
        expect_sane(g);
        // Taken before check runs, because check may change the state: the row with an intact
        // backup expects day 1 here, and day 3 once its check has restored it.
        const Record loaded = g.save_object();
        for (const auto& [key, value] : c.expect) EXPECT_EQ(loaded[key], value) << key;
        if (c.check) c.check(w, g);
        // A failed ASSERT inside check leaves only that lambda. This line ends the test as well,
        // with the rows still to come, so that nothing goes on from a half-checked state.
        if (::testing::Test::HasFatalFailure()) return;
        // A copy of what the load dropped is promised only once the game has saved, so this comes
        // before the search.
        g.save_game();
        if (c.kept) {
            bool found = false;
            // Looks past number 1, because something else set aside in the same World may have
            // taken it. The first copy that matches the whole text ends the loop.
            for (int n = 1; n <= 3 && !found; ++n)
                found =
                    w.dir.read("user/save/save_damaged_" + std::to_string(n) + ".json") == c.text;
            EXPECT_TRUE(found) << "a copy aside holds the file as it was";
        } else if (!c.plant) {
            EXPECT_FALSE(w.dir.exists("user/save/save_damaged_1.json")) << "nothing was lost";
        }
        // Comes last, since the month of play is there to show that the rules can work on from the
        // values that the load let through.
        test::play_a_month(g, 5);
    }
}
