// The run flow's texts on a small table of our own: the order dialogue's
// lines, the memory line, the later-game lines and the choice amounts.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "fixture.h"
#include "model/run_text.h"

namespace dl::test {
namespace {

// Three depths of talk: yu has all four lines, man has only an opening, and lin has none. The
// dialogue cases lean on these gaps to reach each fallback.
constexpr const char* ORDER_MORE = R"({
  "yu":  {"open": "她抬起头：", "detail": "别太花哨。", "ex_open": "她压低声音：", "ex_detail": "只给你做。"},
  "man": {"open": "他招招手："}
})";
// Only yu has late lines. Three openings let the daily shift be seen, while the single detail can
// be compared exactly.
constexpr const char* ORDER_LATE = R"({
  "yu": {"opens": ["晚些的开场一", "晚些的开场二", "晚些的开场三"], "details": ["晚些的细节"]}
})";

// Each test gets its own data folder, made of links to the shipped tables with two of them
// replaced, and a new Game that loads no save. The tests then set the state they need directly.
class RunTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The real tables, with our own order talk in place of theirs.
        namespace fs = std::filesystem;
        fs::create_directories(dir_.file("data"));
        // Links stand in for copies, so every shipped table is present under its own name, and
        // write() can swap single ones afterwards. Both swaps come before the Game is made.
        for (const auto& e : fs::directory_iterator(DEADLINE_DATA_DIR))
            fs::create_symlink(e.path(), fs::path(dir_.file("data")) / e.path().filename());
        write("order_more.json", ORDER_MORE);
        write("order_late.json", ORDER_LATE);
        port_ = std::make_unique<PlainPort>(dir_.str(), dir_.str());
        port_->quiet = true;
        game_ = std::make_unique<Game>(*port_, GameOptions{.seed = 3, .load_save = false});
    }
    void write(const char* name, const char* text) {
        const std::string rel = std::string("data/") + name;
        // The link must go first. Writing to the path while it is still a link would follow it and
        // overwrite the shipped table.
        dir_.remove(rel);
        dir_.write(rel, text);
    }
    static Record order(const char* json) { return Record::parse(json); }

    // The port is given this folder and the Game is given the port, so they are declared in that
    // order and destroyed in reverse.
    TempDir dir_;
    std::unique_ptr<PlainPort> port_;
    std::unique_ptr<Game> game_;
};

using Lines = std::vector<std::string>;

TEST_F(RunTextTest, DialogueLinesByKindOfOrder) {
    struct Case {
        const char* name;
        const char* order;
        Lines lines;
    };
    // The result is always opening, brief, detail here, with an empty string where there is
    // nothing to say. An exclusive order falls back from ex_open to open, as man shows, and then
    // to an empty line. Only an ordinary order gets the general opening when its client has no
    // talk.
    const Case cases[] = {
        {"exclusive with its own lines",
         R"({"id": "x1", "client": "yu", "exclusive": true, "brief": "一张海报。"})",
         {"她压低声音：", "一张海报。", "只给你做。"}},
        {"exclusive of a client with only an opening",
         R"({"id": "x2", "client": "man", "exclusive": true, "brief": "一张海报。"})",
         {"他招招手：", "一张海报。", ""}},
        {"exclusive of a client without talk: an empty first step",
         R"({"id": "x3", "client": "lin", "exclusive": true})",
         {"", "", ""}},
        {"ordinary order",
         R"({"id": "o1", "client": "yu", "brief": "要清爽。", "level": 1})",
         {"她抬起头：", "要清爽。", "别太花哨。"}},
        {"ordinary order of a client without talk",
         R"({"id": "o2", "client": "lin", "brief": "要清爽。", "level": 1})",
         {"她朝你走过来：", "要清爽。", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogue_lines(*game_, order(c.order)), c.lines) << c.name;
}

// The last night always asks, and says what sleeping means; a later
// deadline moves both nights with it.
TEST_F(RunTextTest, TheBedsQuestionOnTheLastNights) {
    struct Case {
        const char* name;
        int deadline, day, stamina;
        bool ready;
        const char* title;  // "" for no question
        const char* body_part;
    };
    // An eve or last night without an entry asks even at stamina 5. With an entry, the last night
    // still asks, but a tired player gets no question on the eve. The last two rows move the
    // deadline to 35: day 34 becomes the eve, and day 30 is an ordinary night.
    const Case cases[] = {
        {"the eve without an entry", 30, 29, 5, false, "大赛作品还没完成", "明天就是截稿日"},
        {"the night without an entry", 30, 30, 80, false, "大赛作品还没完成", "今天就是截稿日"},
        {"the night with an entry, tired", 30, 30, 5, true, "今晚就是截稿日", "这个月也就到头了"},
        {"the night with an entry", 30, 30, 80, true, "今晚就是截稿日", "评审结果就会揭晓"},
        {"the eve with an entry, tired", 30, 29, 5, true, "", ""},
        {"an ordinary night", 30, 12, 80, true, "结束第 12 天？", "今天没交付的委托会消失"},
        {"after the month, tired", 30, 31, 5, false, "", ""},
        {"a later deadline", 35, 34, 80, false, "大赛作品还没完成", "进入第 35 天的大赛评审"},
        {"day 30 before a later deadline", 35, 30, 80, true, "结束第 30 天？", ""},
    };
    for (const Case& c : cases) {
        // The state is shared by all rows, so each pass sets all four fields the rows vary. A
        // finished entry is a record with complete and a concept; an empty object stands for none.
        RunState& s = game_->edit();
        s.deadline_day = c.deadline;
        s.day = c.day;
        s.stamina = c.stamina;
        s.contest_work =
            c.ready ? Record{{"complete", true}, {"concept", "city"}} : Record::object();
        const ConfirmTexts q = end_day_question(*game_);
        // An empty title in the table means no question is expected. An empty body_part matches
        // any body, since find() returns 0 for it.
        EXPECT_EQ(q.ask, *c.title != 0) << c.name;
        EXPECT_EQ(q.title, c.title) << c.name;
        EXPECT_NE(q.body.find(c.body_part), std::string::npos) << c.name << ": " << q.body;
    }
}

TEST_F(RunTextTest, MissingBriefFallsBackToTheClientsOrderLine) {
    const Lines lines =
        dialogue_lines(*game_, order(R"({"id": "o3", "client": "yu", "level": 1})"));
    // Stops here if the count is off, since the next line indexes into the list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], game_->order_line("yu"));
}

TEST_F(RunTextTest, MemoryLineWithinTenDaysAndAtAffinityTwenty) {
    struct Case {
        int day, style_day, affinity;
        const char* last_tone;
        const char* wanted;
        const char* line;  // "" when not due
    };
    // The limits are included: from day 2 to day 12 is ten days and still counts, from day 1 is
    // eleven and does not, and affinity 19 is one short. The wording depends on whether the wanted
    // tone repeats the last one. In the final row, the empty last tone and teal are told in
    // general words instead of colour names.
    const Case cases[] = {
        // Her own words (memory_lines.json), the colours filled in.
        {12, 2, 20, "mint", "mint", "「上次那张薄荷绿的图，我到现在还贴在门上呢。」"},
        {12, 1, 20, "mint", "mint", ""},
        {12, 2, 19, "mint", "mint", ""},
        {5, 4, 40, "peach", "gold",
         "「上次那张粉色的，客人都说好看呀。」柚子说，「这次想试试金色。」"},
        {5, 4, 40, "", "teal",
         "「上次那张那种的，客人都说好看呀。」柚子说，「这次想试试新的感觉。」"},
    };
    for (const Case& c : cases) {
        RunState& s = game_->edit();
        s.day = c.day;
        s.affinity.set("yu", c.affinity);
        s.last_style["yu"] = Record{{"tone", c.last_tone}, {"day", c.style_day}, {"stars", 2}};
        Record o = order(R"({"id": "o4", "client": "yu", "brief": "b", "level": 1})");
        o["wants"] = Record{{"tone", c.wanted}};
        EXPECT_EQ(memory_line(*game_, "yu", o), c.line) << c.day << " " << c.style_day;
        // A memory line is put in after the opening and pushes the brief and the detail back, so
        // the list grows from three to four and the memory stands at index 1.
        const Lines lines = dialogue_lines(*game_, o);
        EXPECT_EQ(lines.size(), *c.line ? 4u : 3u);
        if (*c.line) {
            EXPECT_EQ(lines[1], c.line);
        }
    }
}

TEST_F(RunTextTest, LaterGameLinesFromDayTwelveOrLevelTwo) {
    struct Case {
        int day, level;
        bool late;
    };
    // Either condition is enough. Day 11 at level 1 stays early; level 2 on day 11 and level 1 on
    // day 12 are both late.
    for (const Case& c : {Case{11, 1, false}, Case{11, 2, true}, Case{12, 1, true}}) {
        game_->edit().day = c.day;
        Record o = order(R"({"id": "o5", "client": "yu", "brief": "b"})");
        o["level"] = c.level;
        const Lines lines = dialogue_lines(*game_, o);
        // Only the start of the opening is compared, because which of the three comes up depends
        // on the order's id and the day.
        EXPECT_EQ(lines.front().rfind("晚些的开场", 0) == 0, c.late) << c.day << " " << c.level;
        EXPECT_EQ(lines.back(), c.late ? "晚些的细节" : "别太花哨。") << c.day << " " << c.level;
    }
    // An exclusive order never takes them.
    EXPECT_EQ(
        dialogue_lines(*game_, order(R"({"id": "x", "client": "yu", "exclusive": true})")).front(),
        "她压低声音：");
}

TEST_F(RunTextTest, LateLineStaysAllDayAndShiftsBySeventeenADay) {
    const Lines opens{"晚些的开场一", "晚些的开场二", "晚些的开场三"};
    // Several ids, one of them not ASCII, so that the rule does not rest on one starting place in
    // the list.
    for (const char* id : {"a", "order_17", "长长的订单编号"}) {
        Record o{{"id", id}, {"client", "yu"}};
        game_->edit().day = 14;
        const std::string today = _late_line(*game_, "yu", o, "opens", "-");
        EXPECT_EQ(_late_line(*game_, "yu", o, "opens", "-"), today);
        game_->edit().day = 15;
        const std::string tomorrow = _late_line(*game_, "yu", o, "opens", "-");
        // The place of today's line in the list. If the fallback "-" had come back, find() would
        // give the end, 3, and the next line would stop the test.
        const auto i = std::find(opens.begin(), opens.end(), today) - opens.begin();
        ASSERT_LT(i, 3);
        // 17 % 3 is 2, so with three openings the line moves two places on, around the end: from
        // index 0 to 2, or from 1 to 0.
        EXPECT_EQ(tomorrow, opens[size_t((i + 17) % 3)]) << id;
    }
    // The fallback comes back unchanged when the client has no late lines, and also when the list
    // asked for does not exist; in the second call the order even lacks an id.
    EXPECT_EQ(_late_line(*game_, "man", Record{{"id", "a"}}, "opens", "原来的"), "原来的");
    EXPECT_EQ(_late_line(*game_, "yu", Record::object(), "nothing", "原来的"), "原来的");
}

TEST_F(RunTextTest, SecondPlaythroughAmounts) {
    struct Case {
        int n, cash, items;
    };
    // All four rows fit half of n, rounded down for cash and up for items: 3 gives 1 and 2, 5
    // gives 2 and 3.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{3, 1, 2}, Case{5, 2, 3}}) {
        EXPECT_EQ(ng_plus_cash_offer(c.n), c.cash) << c.n;
        EXPECT_EQ(ng_plus_item_offer(c.n), c.items) << c.n;
    }
}

TEST_F(RunTextTest, NewGameAsksOnlyOverProgress) {
    // A new game has nothing to lose, so there is no question; moving the day to 2 is enough to
    // bring one.
    EXPECT_FALSE(new_game_question(*game_).ask);
    game_->edit().day = 2;
    EXPECT_TRUE(new_game_question(*game_).ask);
}

}  // namespace
}  // namespace dl::test

// Checks which list of lines a day falls into, and that the choice within a list moves on from day
// to day.
TEST(SummaryFlavour, ByHowTheDayWentAndNeverTheSameTwoDaysRunning) {
    struct Band {
        int done, earned;
        const char* first;  // its line on day 1
    };
    // The rows show which test wins. No orders counts as idle even with 2000 earned; 499 is a poor
    // day even with four orders, while 500 is not; three orders lead to the busy line only when
    // the money is there.
    const Band bands[] = {
        {0, 2000, "今天一单没接。你坐在窗边，听了会儿楼下的车声。"},
        {1, -35, "今天赚得不多。你把外卖盒摞好，关灯。"},
        {4, 499, "今天赚得不多。你把外卖盒摞好，关灯。"},
        {3, 900, "做了三单以上，手指有点僵。窗外还是别人的灯。"},
        {2, 500, "不多不少的一天。收工，关灯。"},
    };
    for (const Band& b : bands) {
        EXPECT_EQ(dl::summary_flavour(b.done, b.earned, 1), b.first) << b.done << " " << b.earned;
        std::set<std::string> seen;
        for (int day = 1; day <= 30; ++day) {
            const std::string line = dl::summary_flavour(b.done, b.earned, day);
            seen.insert(line);
            // Every day is compared with its successor, including 30 with 31, so a list must not
            // repeat a line where it starts over either.
            EXPECT_NE(line, dl::summary_flavour(b.done, b.earned, day + 1)) << "day " << day;
        }
        // Alternating between two lines would pass the check above, so a month must also show at
        // least four different ones.
        EXPECT_GE(seen.size(), 4u) << b.done << " " << b.earned;
    }
    EXPECT_EQ(dl::summary_flavour(1, 0, 0), dl::summary_flavour(1, 0, 5)) << "day 0 wraps";
    // A day with no order but a shift or a date is not an idle one; orders still lead.
    struct Away {
        int done;
        bool worked, dated;
        const char* first;
    };
    // A date outranks a shift when both happened, and two finished orders outrank them both.
    const Away aways[] = {
        {0, true, false, "今天没接单，打了一天工。腿有点酸，钱包倒是鼓了一点。"},
        {0, true, true, "今天一张图也没做。回来的路上，你一直在想她说的那句话。"},
        {0, false, true, "今天一张图也没做。回来的路上，你一直在想她说的那句话。"},
        {2, true, true, "不多不少的一天。收工，关灯。"},
    };
    // 500 keeps the row with orders out of the poor band, so only the orders, the shift and the
    // date decide.
    for (const Away& a : aways)
        EXPECT_EQ(dl::summary_flavour(a.done, 500, 1, a.worked, a.dated), a.first)
            << a.done << a.worked << a.dated;
    // In C++ the remainder of a negative number is zero or negative, so a plain day % size could
    // point before the list; a negative day must still give a line.
    EXPECT_FALSE(dl::summary_flavour(1, 0, -7).empty());
}
