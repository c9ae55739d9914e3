// The album's counts, badges and hints, and the memory list's order.
#include "model/album_rules.h"
#include "fixture.h"

namespace {

using dl::Record;
using dl::test::World;

// The table holds several traps: zhi has no name, o5 is not exclusive, and x10 stands before x3,
// so that table order differs from the order in which the tests deliver the orders.
const char* kOrders = R"({"characters": {
  "yu": {"name": "柚子"}, "man": {"name": "阿曼"}, "lin": {"name": "林砚"}, "zhi": {},
  "boss": {"name": "顾岚"}, "su": {"name": "苏婉"}, "bai": {"name": "小棠"},
  "lu": {"name": "露露"}, "rin": {"name": "凛"}, "anon": {"name": "网友"}},
 "orders": [
  {"id": "x1", "client": "yu", "exclusive": true},
  {"id": "o5", "client": "yu"},
  {"id": "x10", "client": "yu", "exclusive": true},
  {"id": "x3", "client": "lin", "exclusive": true},
  {"id": "x12", "client": "lin", "exclusive": true},
  {"id": "x2", "client": "man", "exclusive": true}]})";

// A world with small tables of its own. The empty texts for man and harem matter: an entry that is
// present but blank has to be treated like a missing one.
struct AlbumWorld : World {
    AlbumWorld()
        : World({
              {"orders.json", kOrders},
              {"achievements.json", R"({"items": [{"id": "love_yu"}, {"id": "single"},
                                                   {"id": "contest_gold"}]})"},
              {"bonds.json", R"({"yu": {"30": "三十", "60": "六十"}, "lin": {"30": "林三十"}})"},
              {"exclusive_after.json", R"({"yu": "柚子的后来", "lin": "林砚的后来", "man": ""})"},
              {"exclusive_after2.json", R"({"yu": "柚子的第二个后来"})"},
              {"epilogues.json", R"({"love_yu": "柚子后日谈", "single": "一个人的后日谈",
                                     "friend_lin": "林砚后日谈", "harem": ""})"},
              {"confess_scene.json", R"({"yu": "店门口的灯还亮着。"})"},
          }) {}
};

TEST(AlbumRules, BadgeAndHintPerAchievement) {
    struct Case {
        const char *id, *badge, *hint;
    };
    // The prefix counts only with its underscore, so "lovely" is not a love ending. Ids of no
    // known kind, the empty one included, get the "single" badge and the general hint. The contest
    // ids share that badge but have hints of their own.
    const Case cases[] = {
        {"love_rin", "love", "和某位女孩走到第 30 天，把话说出口"},
        {"friend_su", "friend", "和某位女孩关系很好，但停在了朋友"},
        {"single", "single", "第 30 天结束时，谁也没有留下"},
        {"harem", "harem", "九个人的好感都过了八十，你说谁也不想辜负"},
        {"evict", "evict", "第 30 天大赛落选，被赶出出租屋"},
        {"giveup", "giveup", "连续七天没有收入，混不下去了"},
        {"contest_gold", "single", "用原创作品拿到大赛金奖"},
        {"contest_short", "single", "原创作品进入大赛入围名单"},
        {"contest_none", "single", "交过原创作品，但没有入围"},
        {"first_order", "single", "继续经营，解锁这一段故事"},
        {"lovely", "single", "继续经营，解锁这一段故事"},
        {"", "single", "继续经营，解锁这一段故事"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dl::album_badge(c.id), c.badge) << c.id;
        EXPECT_EQ(dl::album_hint(c.id), c.hint) << c.id;
    }
}

TEST(AlbumRules, CountsReadOnlyWhatTheTablesList) {
    AlbumWorld w;
    // The orders table lists ten characters, and anon is the one left out.
    EXPECT_EQ(dl::gallery_ids(w.g()).size(), 9u) << "the online client has no card";
    EXPECT_EQ(dl::gallery_count(w.g()), 0);
    EXPECT_EQ(dl::album_unlocked_count(w.g()), 0);
    for (const char* id : {"love_yu", "love_rin", "retired_id", "single"})
        w.s().achievements.set(id, true);
    // Both counts are 2, but from different pairs. The gallery goes by characters and counts
    // love_yu and love_rin; the album goes by achievements.json and counts love_yu and single.
    EXPECT_EQ(dl::gallery_count(w.g()), 2);
    EXPECT_TRUE(dl::gallery_unlocked(w.g(), "rin"));
    EXPECT_FALSE(dl::gallery_unlocked(w.g(), "lin"));
    EXPECT_EQ(dl::album_unlocked_count(w.g()), 2) << "love_rin and retired_id are not listed";
}

TEST(AlbumRules, TheConfessionReplayFallsBack) {
    AlbumWorld w;
    EXPECT_EQ(dl::gallery_name(w.g(), "yu"), "柚子");
    EXPECT_EQ(dl::gallery_name(w.g(), "zhi"), "zhi") << "a record without a name";
    EXPECT_EQ(dl::gallery_scene_text(w.g(), "yu"), "店门口的灯还亮着。");
    // lin has no entry in confess_scene.json, so the general sentence stands in for her scene.
    EXPECT_EQ(dl::gallery_scene_text(w.g(), "lin"), "她站在楼下，好像有话要说。");
}

TEST(AlbumRules, NothingToRememberYet) {
    AlbumWorld w;
    w.s().achievements.set("harem", true);  // an ending without an epilogue
    EXPECT_TRUE(dl::memory_entries(w.g()).empty());
}

// The three sections follow different orders, so the order of the set() calls below is part of the
// test for bonds and endings, but not for exclusive orders. x2 gives no row because man's text is
// empty, and o5 none because it is not exclusive. x1 is not delivered, yet x10 still reads the
// second text: the choice follows the order itself, not how many she has had.
TEST(AlbumRules, TheMemoryListInItsOrder) {
    AlbumWorld w;
    // Bond messages in the order they were sent; malformed keys and missing texts skipped.
    for (const char* key : {"yu_60", "lin_30", "yu_30", "lin_60", "yu", "yu_30_x", "_30"})
        w.s().bond_seen.set(key, true);
    // Delivered exclusive orders in table order: x10 reads the second text.
    for (const char* id : {"x12", "x3", "x10", "o5", "x2"}) w.s().done_orders.set(id, true);
    // Endings in the order unlocked; without an epilogue none is listed.
    for (const char* id : {"single", "harem", "contest_gold", "friend_lin", "love_yu"})
        w.s().achievements.set(id, true);

    struct Row {
        const char *section, *head, *text;
    };
    const Row want[] = {
        {"好感消息", "柚子 · 好感 60", "六十"},
        {"好感消息", "林砚 · 好感 30", "林三十"},
        {"好感消息", "柚子 · 好感 30", "三十"},
        {"专属委托 · 她的后来", "柚子", "柚子的第二个后来"},  // x10
        {"专属委托 · 她的后来", "林砚", "林砚的后来"},        // x3; x12 has no second text
        {"结局后日谈", "单身结局", "一个人的后日谈"},
        {"结局后日谈", "朋友 · 林砚", "林砚后日谈"},
        {"结局后日谈", "恋人 · 柚子", "柚子后日谈"},
    };
    const auto got = dl::memory_entries(w.g());
    // The size must be asserted and not just expected, as the loop would otherwise read past the
    // end of want.
    ASSERT_EQ(got.size(), std::size(want));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].section, want[i].section) << i;
        EXPECT_EQ(got[i].head, want[i].head) << i;
        EXPECT_EQ(got[i].text, want[i].text) << i;
    }
}

TEST(AlbumRules, TheSaveKeepsTheBondOrder) {
    AlbumWorld w;
    // lin goes first although yu leads the character table, so a list rebuilt in table order after
    // loading would fail here.
    for (const char* key : {"lin_30", "yu_30"}) w.s().bond_seen.set(key, true);
    // The keys were written straight into the state, so the save has to be made by hand before the
    // game is started again.
    w.g().save_game();
    auto& again = w.start();
    const auto got = dl::memory_entries(again);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].head, "林砚 · 好感 30");
    EXPECT_EQ(got[1].head, "柚子 · 好感 30");
}

}  // namespace
