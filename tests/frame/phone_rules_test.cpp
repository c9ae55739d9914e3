// The phone's rules apart from its widgets: shop groups and deals, storage
// sections, calendar marks, friend-list notices, chat faces and refusals, the
// message card's follow line and the tile tap rule.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>

#include "kit/style.h"
#include "kit_util.h"
#include "model/game.h"
#include "model/plain_port.h"
#include "ui/phone/phone_rules.h"

namespace dl {
namespace {

// Checks the phone's decisions as plain function calls, without a scene or router. Most tests walk
// a table of cases and print the case on failure. They run on no game at all, on
// kit_test::TestGame, or on a ShopGame whose only table is the list of items built here. Where
// cases share one game, each must set every field its rule reads, or the state of the case before
// would leak in. Expected texts are compared exactly, including the spaces inside titles and
// captions.
Record item(const std::string& id, const std::string& kind, int price, double value = 1) {
    return Record{{"id", id},
                  {"name", id},
                  {"desc", "desc of " + id},
                  {"category", "equipment"},
                  {"price", price},
                  {"effect", {{"type", kind}, {"value", value}}}};
}

// Folds each group into its title and item count, so one comparison covers order, naming and size.
std::vector<std::string> titles(const std::vector<ShopGroup>& groups) {
    std::vector<std::string> out;
    for (const ShopGroup& g : groups)
        out.push_back(g.title + " x" + std::to_string(g.items.size()));
    return out;
}

TEST(PhoneRules, ShopGroupsFollowTheFirstItemOfEach) {
    struct Case {
        const char* name;
        std::vector<std::string> kinds;
        std::vector<std::string> want;
    };
    // Groups appear in the order their first item has in the shop, and an effect kind without a
    // name of its own falls under 其他. That is why "a" and "b" end up in one group of two.
    const Case cases[] = {
        {"every kind once, in shop order",
         {"stamina_max", "cost_cut", "prof", "pay", "restore", "aff", "mystery"},
         {"体 力 补 给 · 体力上限 x1", "生 活 道 具 · 节省体力 x1", "器 材 · 专业度 x1",
          "器 材 · 委托报酬 x1", "器 材 · 恢复体力 x1", "器 材 · 好感 x1", "器 材 · 其他 x1"}},
        {"same kinds gather",
         {"stamina_max", "stamina_max", "prof"},
         {"体 力 补 给 · 体力上限 x2", "器 材 · 专业度 x1"}},
        {"unknown kinds share one group", {"a", "b"}, {"器 材 · 其他 x2"}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        Record items = Record::array();
        int i = 0;
        for (const std::string& k : c.kinds)
            items.push_back(item("i" + std::to_string(i++), k, 100));
        EXPECT_EQ(titles(shop_groups(items)), c.want) << c.name;
    }
}

// A Game on a data folder of our own holding only a shop table.
struct ShopGame {
    // Members are destroyed in reverse order: the game goes first, then the port it was built on,
    // and last the folders both were given.
    QTemporaryDir res, user;
    std::unique_ptr<PlainPort> port;
    std::unique_ptr<Game> game;
    explicit ShopGame(const Record& items) {
        // QFile does not create missing folders, so data/ must exist before the file is opened.
        QDir().mkpath(res.path() + "/data");
        QFile f(res.path() + "/data/shop.json");
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray::fromStdString(Record{{"items", items}}.dump()));
        // Closing writes the buffered text out; the Game built below reads the file.
        f.close();
        port = std::make_unique<PlainPort>(res.path().toStdString(), user.path().toStdString());
        port->quiet = true;
        // A fixed seed and no saved run make every ShopGame start alike.
        game = std::make_unique<Game>(*port, GameOptions{.seed = 3, .load_save = false});
    }
};

TEST(PhoneRules, WeeklyDealsStepOnTheWeekAndCutTheirPrice) {
    Record five = Record::array();
    // Prices 100 to 104 differ, so the expected lists show which item was cut.
    for (int i = 0; i < 5; ++i) five.push_back(item("e" + std::to_string(i), "prof", 100 + i, i));
    const Record two = Record::array({item("a", "prof", 7, 1), item("b", "prof", 399, 2)});
    struct Case {
        const char* name;
        const Record* items;
        int day;
        std::vector<std::string> deals;
        std::vector<int> prices;  // in shop order
    };
    // The deals move on by three items a week and wrap around the list. Day 8 is week two and
    // starts at item 3, giving e3, e4, e0; day 29 has four weeks behind it, and 12 wraps to 2 in a
    // list of five. A deal costs 80 percent, rounded to the nearest whole: 101 gives 80.8, so 81,
    // and 399 gives 319.2, so 319.
    const Case cases[] = {
        {"week one", &five, 7, {"e0", "e1", "e2"}, {80, 81, 82, 103, 104}},
        {"day 8 starts week two", &five, 8, {"e3", "e4", "e0"}, {80, 101, 102, 82, 83}},
        {"day 29 is week five", &five, 29, {"e2", "e3", "e4"}, {100, 101, 82, 82, 83}},
        {"two items: a deal repeats, its price is cut once", &two, 1, {"a", "b", "a"}, {6, 319}},
    };
    for (const Case& c : cases) {
        ShopGame sg(*c.items);
        sg.game->edit().day = c.day;
        std::vector<std::string> deals;
        for (const Record& d : sg.game->weekly_deal_ids()) deals.push_back(d.get<std::string>());
        EXPECT_EQ(deals, c.deals) << c.name;
        std::vector<int> prices;
        // Each item is priced once, however often it is among the deals: "a" appears twice there
        // and still costs 6, not less.
        for (const Record& it : sg.game->online_items()) prices.push_back(sg.game->price_of(it));
        EXPECT_EQ(prices, c.prices) << c.name;
    }
}

TEST(PhoneRules, BuyButtonByOwnedWaitingAndMoney) {
    kit_test::TestGame t;
    Game& g = t.game;
    const Record& chair = g.item_by_id("chair");
    ASSERT_FALSE(chair.empty());
    const int price = g.price_of(chair);
    struct Case {
        const char* name;
        bool owned, waiting;
        int money;
        const char* caption;
        std::string status;
        bool primary, enabled;
    };
    // Money exactly equal to the price is enough, and one less disables the button while it keeps
    // its primary look. The last two rows hold plenty of money, so only the order on its way or
    // the ownership can be what disables them.
    const Case cases[] = {
        {"on sale", false, false, price, "买", get_str(chair, "desc"), true, true},
        {"money short", false, false, price - 1, "买", get_str(chair, "desc"), true, false},
        {"on its way", false, true, 99999, "在途", "已下单，明天到货", false, false},
        {"owned", true, false, 99999, "有", "已拥有", false, false},
    };
    for (const Case& c : cases) {
        RunState& s = g.edit();
        // All cases share one game, so ownership and orders are emptied before each.
        s.owned = Record::object();
        s.pending = Record::array();
        if (c.owned) s.owned["chair"] = true;
        // Due the day after the current one, which is what the status 明天到货 says.
        if (c.waiting) s.pending.push_back(Record{{"id", "chair"}, {"day", s.day + 1}});
        s.money = c.money;
        const BuyState b = buy_state(g, chair);
        EXPECT_EQ(b.caption, c.caption) << c.name;
        EXPECT_EQ(b.status, c.status) << c.name;
        EXPECT_EQ(b.primary, c.primary) << c.name;
        EXPECT_EQ(b.enabled, c.enabled) << c.name;
    }
}

std::vector<std::string> section_lines(const StorageSection& s) {
    std::vector<std::string> out;
    for (const StorageCard& c : s.cards) out.push_back(c.title + "|" + c.second + "|" + c.badge);
    return out;
}

TEST(PhoneRules, StorageSectionsListWhatIsHeld) {
    kit_test::TestGame t;
    Game& g = t.game;
    {
        // A fresh run holds nothing: all three sections are still there, each with its own line
        // for the empty state and no cards.
        const auto secs = storage_sections(g);
        ASSERT_EQ(secs.size(), 3u);
        EXPECT_EQ(secs[0].name, "设备");
        EXPECT_EQ(secs[1].name, "礼物");
        EXPECT_EQ(secs[2].name, "渔获");
        for (const char* line : {"还没有买设备。", "还没有礼物。", "鱼篓是空的。"})
            EXPECT_TRUE(std::any_of(secs.begin(), secs.end(), [&](const StorageSection& s) {
                return s.empty_line == line && s.cards.empty();
            })) << line;
    }
    RunState& s = g.edit();
    // The bed is entered before the chair, and the perch before the crucian, so a list in order of
    // entry would fail below.
    s.owned["bed"] = true;
    s.owned["chair"] = true;
    s.owned["coffee"] = 2;  // a counted item is no equipment
    // A gift counted down to 0 must get no card; only the milk tea is expected.
    s.gifts.set("cookies", 0);
    s.gifts.set("milk_tea", 2);
    s.fish_kinds.set("perch", 1);
    s.fish_kinds.set("crucian", 3);
    // Built again, since the sections above were taken before these edits.
    const auto secs = storage_sections(g);
    // Equipment in shop-table order (the chair comes before the bed there).
    EXPECT_EQ(section_lines(secs[0]), (std::vector<std::string>{"人体工学椅|体力上限 +10|已拥有",
                                                                "记忆棉床垫|体力上限 +20|已拥有"}));
    EXPECT_EQ(section_lines(secs[1]), (std::vector<std::string>{"奶茶 × 2|礼物|好感 +3"}));
    // Fish in fish-table order, whatever order they were caught in.
    EXPECT_EQ(section_lines(secs[2]),
              (std::vector<std::string>{"鲫鱼 × 3|渔获|¥25/条", "鲈鱼 × 1|渔获|¥60/条"}));
    EXPECT_EQ(secs[2].cards[0].picture, "assets/icons/fish/crucian.png");
}

TEST(PhoneRules, CalendarMarksAndWeekdays) {
    struct Case {
        int cell, today, date, deadline;
        bool is_today, is_date, is_deadline;
    };
    // The three marks are independent, so day 30 can carry all of them. A date of 0 means none is
    // set, and the deadline stays marked once it has passed (today 31, deadline 30). With the
    // deadline at 35, day 30 loses its mark.
    const Case cases[] = {
        {12, 12, 14, 30, true, false, false}, {14, 12, 14, 30, false, true, false},
        {30, 12, 0, 30, false, false, true},  {30, 30, 30, 30, true, true, true},
        {30, 31, 0, 30, false, false, true},  {1, 31, 0, 30, false, false, false},
        {30, 12, 0, 35, false, false, false}, {35, 12, 0, 35, false, false, true},
    };
    for (const Case& c : cases) {
        const DayCell d = day_cell(c.cell, c.today, c.date, c.deadline);
        EXPECT_EQ(d.today, c.is_today) << c.cell << "/" << c.today;
        EXPECT_EQ(d.date, c.is_date) << c.cell;
        EXPECT_EQ(d.deadline, c.is_deadline) << c.cell;
    }
    // Day 1 is a Monday and the names repeat every seven days: day 30 is 29 days later, four weeks
    // and one day, so 二.
    const std::pair<int, const char*> days[] = {{1, "一"}, {6, "六"},  {7, "日"},
                                                {8, "一"}, {14, "日"}, {30, "二"}};
    for (const auto& [day, name] : days) EXPECT_EQ(weekday_of(day), name) << day;
}

TEST(PhoneRules, FriendListNotices) {
    // Answers with an empty name for an unknown client, which is how "ghost" drops out of the
    // notice.
    const auto name_of = [](const std::string& cid) -> std::string {
        if (cid == "yu") return "柚子";
        if (cid == "man") return "阿曼";
        return "";
    };
    const auto order = [](const char* client) { return Record{{"id", "o"}, {"client", client}}; };
    struct Case {
        const char* name;
        Record pool;
        std::string want;
    };
    // A client with two orders is named once, at the place of the first. When no name is left the
    // whole notice is empty, not a sentence without a subject.
    const Case cases[] = {
        {"one client", Record::array({order("yu")}), "柚子 发来消息：今天有单子可以做。"},
        {"each name once, in pool order", Record::array({order("man"), order("yu"), order("man")}),
         "阿曼、柚子 发来消息：今天有单子可以做。"},
        {"a nameless client is left out", Record::array({order("ghost"), order("yu")}),
         "柚子 发来消息：今天有单子可以做。"},
        {"nobody to name", Record::array({order("ghost")}), ""},
        {"empty pool", Record::array(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(order_notice(c.pool, name_of), c.want) << c.name;

    // Both sides of the steps at 30, 80 and 100 are covered. Reaching a step counts towards the
    // next one: 29 is 1 short of 30, while 30 is already 30 short of 60.
    const std::pair<int, const char*> stages[] = {
        {0, "还差 30 到下一阶段"}, {29, "还差 1 到下一阶段"}, {30, "还差 30 到下一阶段"},
        {79, "还差 1 到下一阶段"}, {99, "还差 1 到下一阶段"}, {100, "已到最高"}};
    for (const auto& [aff, line] : stages) EXPECT_EQ(next_stage_line(aff), line) << aff;

    EXPECT_EQ(date_notice("柚子", 14, 14), "柚子 约了你：14 号（今天）");
    EXPECT_EQ(date_notice("柚子", 14, 10), "柚子 约了你：14 号（还有 4 天）");
    // Tiers outside the range take the colour at the nearer end, so -1 is grey and 9 looks like 4.
    // The names are C strings, hence STREQ, which compares the text and not the pointers.
    EXPECT_STREQ(tier_color(-1), "GREY");
    EXPECT_STREQ(tier_color(4), "HOT_RED");
    EXPECT_STREQ(tier_color(9), "HOT_RED");
    // A name the palette does not hold would paint the strip black.
    for (int tier = -1; tier <= 5; ++tier)
        EXPECT_TRUE(Style::color(tier_color(tier)).isValid()) << tier;
}

// Her chat shows the message the friend list counts: hers only, and only
// while it waits in the slot.
TEST(PhoneRules, HerChatShowsHerWaitingMessage) {
    kit_test::TestGame t;
    Game& g = t.game;
    struct Case {
        const char *sender, *text, *opened, *shown;
    } cases[] = {{"yu", "今天店里好忙。", "yu", "今天店里好忙。"},
                 {"yu", "今天店里好忙。", "man", ""},
                 {"", "", "yu", ""},
                 {"yu", "今天店里好忙。", "", ""}};
    for (const Case& c : cases) {
        // An empty sender stands for an empty slot. Every case fills or clears the slot itself, so
        // no message is left over from the one before.
        if (*c.sender)
            g.set_pending_msg(c.sender, c.text);
        else
            g.clear_pending_msg();
        EXPECT_EQ(waiting_message(g, c.opened), c.shown) << c.sender << " -> " << c.opened;
    }
    g.set_pending_msg("yu", "今天店里好忙。");
    // Answering empties the slot, so the chat must stop showing the message it would have shown a
    // moment earlier.
    g.resolve_msg(0, 0);
    EXPECT_EQ(waiting_message(g, "yu"), "") << "answered on the card";
}

TEST(PhoneRules, ChatFacesByAffinityAndGain) {
    kit_test::TestGame t;
    Game& g = t.game;
    // yu's faces: calm happy smile shy sad angry surprised thinking tired
    // awkward concern smug.
    struct Case {
        const char* name;
        int aff, day;
        std::string want;
    };
    // The first two rows sit exactly on their limits. Below 60 the day, wrapped at the twelve
    // faces, is the index counted from 0: day 5 gives "angry", and day 12 wraps to 0, "calm".
    const Case cases[] = {
        {"80 and up", 80, 1, "happy"},
        {"60 and up", 60, 1, "smile"},
        {"below 60: the day picks from the whole list", 10, 5, "angry"},
        {"the pick wraps", 10, 12, "calm"},
    };
    for (const Case& c : cases) {
        g.edit().affinity.set("yu", c.aff);
        g.edit().day = c.day;
        EXPECT_EQ(initial_chat_expr(g, "yu"), c.want) << c.name;
    }
    // Gains on both sides of each limit: up to 3 is awkward, 4 to 7 a smile, 8 and more happy.
    const std::pair<int, const char*> gains[] = {
        {0, "awkward"}, {3, "awkward"}, {4, "smile"}, {7, "smile"}, {8, "happy"}};
    for (const auto& [gain, face] : gains) EXPECT_EQ(topic_reply_face(g, "yu", gain), face) << gain;
    EXPECT_EQ(followup_face(g, "yu", "warm"), "happy");
    EXPECT_EQ(followup_face(g, "yu", "joke"), "smug");
    EXPECT_EQ(followup_face(g, "yu", "quiet"), "calm");
    // Nobody's faces at all: the first of her list, then "calm".
    EXPECT_EQ(first_face(g, "nobody", {"happy"}), "calm");
    EXPECT_EQ(face_caption("surprised"), "惊讶");
    EXPECT_EQ(face_caption("thinking"), "日常");
}

TEST(PhoneRules, ChatRefusalsInOrder) {
    kit_test::TestGame t;
    Game& g = t.game;
    const Record& lines = g.chat_again("yu");
    // Read from the game's own table, so rewording her lines there does not break the test.
    const std::string again = get_str(lines, "again"), tired = get_str(lines, "tired");
    struct Case {
        const char* name;
        bool chatted_today;
        int chats, stamina;
        std::string want;
    };
    // The check for today's chat comes first and wins even when she could also be tired. The tired
    // line comes from three chats held or from stamina below 15; 14 refuses and 15 still allows.
    const Case cases[] = {
        {"free to chat", false, 0, 100, ""},
        {"chatted with her today", true, 0, 100, again},
        {"chatted today beats tired", true, 3, 0, again},
        {"three chats held", false, 3, 100, tired},
        {"stamina short", false, 1, 14, tired},
        {"stamina just enough", false, 2, 15, ""},
    };
    for (const Case& c : cases) {
        RunState& s = g.edit();
        // The stored value is the day of the last chat, so the current day means "today" and -1
        // matches no day.
        s.chat_day.set("yu", c.chatted_today ? s.day : -1);
        s.chat_count = c.chats;
        s.stamina = c.stamina;
        EXPECT_EQ(chat_refusal(g, "yu"), c.want) << c.name;
    }
    // Without lines of her own the default lines stand in.
    g.edit().chat_day.set("nobody", g.state().day);
    EXPECT_EQ(chat_refusal(g, "nobody"), "她看了看时间：「今天先到这儿吧。」");
    // Today's chat has to be cleared first, or its line would win over the tired one. Stamina is
    // still 15 from the last case, which is enough, so the count of 3 alone causes the refusal.
    g.edit().chat_day.set("nobody", -1);
    g.edit().chat_count = 3;
    EXPECT_EQ(chat_refusal(g, "nobody"), "她看出你有点累了：「先回去休息吧。」");
}

TEST(PhoneRules, TopicsOfferedAreDistinct) {
    // Scripted draws in place of chance. The queue is still empty for the first two calls, so with
    // three topics or fewer the picker must return without drawing.
    std::deque<int> draws;
    const auto below = [&draws](int) {
        const int v = draws.front();
        draws.pop_front();
        return v;
    };
    EXPECT_EQ(pick_topics(0, below), std::vector<int>{});
    EXPECT_EQ(pick_topics(3, below), (std::vector<int>{0, 1, 2}));
    // A repeated draw is thrown away and drawn again: 4 is taken, 4 dropped, 1 taken, 4 dropped, 0
    // taken. Three topics are then found and the queue is used up.
    draws = {4, 4, 1, 4, 0};
    EXPECT_EQ(pick_topics(5, below), (std::vector<int>{4, 1, 0}));
}

TEST(PhoneRules, MessageCloseCaptionByPhase) {
    for (int phase : {0, 1}) EXPECT_EQ(msg_close_caption(phase), "好 的");
    EXPECT_EQ(msg_close_caption(2), "晚 安");
}

TEST(PhoneRules, FixedRepliesWhenSheHasNone) {
    ShopGame bare(Record::array());  // no reply tables at all
    const Record r = msg_replies(*bare.game, "yu", "随便说点什么");
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(get_str(r[1], "t"), "明天还接单吗？");
    EXPECT_EQ(get_int(r[1], "aff", 0), 2);
    EXPECT_EQ(get_int(r[1], "bonus", 0), 10);
    EXPECT_EQ(get_str(r[0], "follow"), "「好。你也早点睡。」");
}

TEST(PhoneRules, InviteDaysLeft) {
    // Counts whole days until the date and stops at 0: 14 seen from day 16 would be -2 but gives
    // 0.
    EXPECT_EQ(invite_days_left(14, 10), 4);
    EXPECT_EQ(invite_days_left(14, 14), 0);
    EXPECT_EQ(invite_days_left(14, 16), 0);
}

TEST(PhoneRules, TileTapByTouch) {
    struct Step {
        char kind;  // 'm' move, 'r' release
        double x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool opens;
    };
    // Two limits apply. A single step, measured from the position before it, may be at most 6 px,
    // and the release must be less than 16 px from the press. Steps of 5 can therefore add up to
    // 15 and still open, while one step of 7 spoils the tap even if the finger returns to the
    // start. Steps of 4 that end at 16 fail on the release distance alone.
    const Case cases[] = {
        {"still", {{'r', 0, 0}}, true},
        {"small steps, released near",
         {{'m', 5, 0}, {'m', 10, 0}, {'m', 15, 0}, {'r', 15, 0}},
         true},
        {"one step longer than 6 px", {{'m', 7, 0}, {'m', 0, 0}, {'r', 0, 0}}, false},
        {"exactly 6 px is no move", {{'m', 6, 0}, {'r', 6, 0}}, true},
        {"released 16 px away",
         {{'m', 4, 0}, {'m', 8, 0}, {'m', 12, 0}, {'m', 16, 0}, {'r', 16, 0}},
         false},
        {"released just inside", {{'m', 5, 0}, {'m', 10, 0}, {'m', 15.9, 0}, {'r', 15.9, 0}}, true},
    };
    for (const Case& c : cases) {
        // A new tracker for each case, so a spoiled tap cannot affect the next.
        TapTracker t;
        t.press(0, 0);
        bool opened = false;
        for (const Step& s : c.steps) {
            if (s.kind == 'm')
                t.move(s.x, s.y);
            else
                opened = t.release(s.x, s.y);
        }
        EXPECT_EQ(opened, c.opens) << c.name;
        // The release above ended the press, so another one without a new press must not open,
        // even at the starting point.
        EXPECT_FALSE(t.release(0, 0)) << c.name << ": a release opens only once";
    }
}

}  // namespace
}  // namespace dl
