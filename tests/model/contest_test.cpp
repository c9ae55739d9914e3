/*
 * Checks how a contest entry is scored, ranked, paid and commented on, using the small theme,
 * statement and order tables below. ContestWorld puts entries and deliveries straight into the
 * game state, while the ContestWork tests go through the making and revising calls with their
 * costs and refusals. A score adds theme, visual, statement, portfolio and insight points up to
 * 100, then takes 70% of that for a rushed entry; rank and prize follow from the total. The tables
 * of cases build a fresh world per row, so no row sees another's state.
 */
#include "fixture.h"

namespace {

using dl::Record;
using dl::test::with_nine;
using dl::test::World;

// The plain theme leaves out title, logo and title size, which covers the fallback name and a
// visual score with just the tone to match.
const char* kContest = R"({
    "themes": [
        {"id": "city", "name": "城市", "title": "我的城", "tone": "peach", "logo": 2, "title_size": 0},
        {"id": "plain", "name": "素", "tone": "mint"}
    ],
    "statements": [
        {"id": "s_city", "text": "城", "best": "city"},
        {"id": "s_plain", "text": "素", "best": "plain"}
    ]
})";

// Orders of six clients, plus one more for yu; gigs and repeats are not in the table.
const char* kOrders = R"({"characters": {
    "yu": {}, "man": {}, "lin": {}, "zhi": {}, "boss": {}, "su": {}, "bai": {}, "lu": {}, "rin": {}},
    "orders": [
        {"id": "o1", "client": "yu"}, {"id": "o2", "client": "man"}, {"id": "o3", "client": "lin"},
        {"id": "o4", "client": "zhi"}, {"id": "o5", "client": "boss"}, {"id": "o6", "client": "su"},
        {"id": "o7", "client": "yu"}]})";

// Starts on day 21, the first day the contest is open; on day 20 the badge still reads 未开放.
struct ContestWorld : World {
    ContestWorld() : World(with_nine({{"contest_work.json", kContest}, {"orders.json", kOrders}})) {
        s().day = 21;
    }
    // A ready entry put straight into the state.
    void entry(Record fields) {
        // The defaults match every target of the city theme and give 40 + 35 + 15 = 90 before
        // portfolio and insights, so a case lists just what it changes.
        Record e{{"concept", "city"}, {"statement", "s_city"}, {"tone", "peach"},   {"logo", 2},
                 {"title_size", 0},   {"complete", true},      {"emergency", false}};
        // Given fields replace the defaults, then the whole stored record is overwritten. A second
        // call drops what an earlier one set, so insights written on their own must come after it.
        for (const auto& el : fields.items()) e[el.key()] = el.value();
        s().contest_work = e;
    }
    // Both tables matter: an id in done_orders without an entry in stars_best still counts as a
    // delivery, with 0 stars.
    void deliver(const char* id, int stars) {
        s().done_orders.set(id, true);
        s().stars_best.set(id, stars);
    }
    Record result() { return g().contest_result(); }
};

// The names c0, c1 and so on belong to no character in kOrders. The score counts list entries
// without looking them up, so a test can hold 18 insights with nine characters.
Record insight_list(int n) {
    Record l = Record::array();
    for (int i = 0; i < n; ++i) l.push_back("c" + std::to_string(i));
    return l;
}

// A statement that suits the theme earns 40, another or unknown one 26. The visual part adds 15
// for the tone, 10 for the logo and 10 for the title size, 35 together.
TEST(ContestScore, ThemeAndVisualParts) {
    struct Case {
        const char* what;
        Record entry;
        int theme;
        int visual;
    };
    const Case cases[] = {
        {"all match", Record::object(), 40, 35},
        {"statement suits another theme", {{"statement", "s_plain"}}, 26, 35},
        {"unknown statement", {{"statement", "nope"}}, 26, 35},
        {"tone only", {{"logo", 0}, {"title_size", 2}}, 40, 15},
        {"logo only", {{"tone", "sky"}, {"title_size", 1}}, 40, 10},
        {"layout only", {{"tone", "sky"}, {"logo", 1}}, 40, 10},
        {"a theme without targets matches by tone alone",
         {{"concept", "plain"},
          {"statement", "s_plain"},
          {"tone", "mint"},
          {"logo", 0},
          {"title_size", 0}},
         40,
         15},
    };
    for (const Case& c : cases) {
        ContestWorld w;
        w.entry(c.entry);
        const Record sc = w.g().contest_work_score();
        EXPECT_EQ(dl::get_int(sc, "theme", -1), c.theme) << c.what;
        EXPECT_EQ(dl::get_int(sc, "visual", -1), c.visual) << c.what;
        // The statement part is the full 15 even for the unknown id; a poor choice costs theme
        // points instead. The -1 fallback makes an absent key fail, where 0 could pass for a
        // score.
        EXPECT_EQ(dl::get_int(sc, "statement", -1), 15) << c.what;
    }
}

TEST(ContestScore, NamesTheWork) {
    ContestWorld w;
    w.entry(Record::object());
    const Record sc = w.g().contest_work_score();
    EXPECT_EQ(dl::get_str(sc, "work_title"), "我的城");
    EXPECT_EQ(dl::get_str(sc, "concept"), "city");
    EXPECT_EQ(dl::get_str(sc, "concept_name"), "城市");
    w.entry({{"concept", "plain"}});
    EXPECT_EQ(dl::get_str(w.g().contest_work_score(), "work_title"), "未命名");
}

// The expected points fit 10 x clients/6 x average stars/3, rounded. Five clients at 3 stars give
// 8.33, so 8; in the gig row all six clients are there, but the average of 2.5 gives 8.33 as well.
TEST(ContestScore, PortfolioFromDistinctClientsAndStars) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> done;
        int portfolio;
    };
    const Case cases[] = {
        {"six clients at 3 stars",
         {{"o1", 3}, {"o2", 3}, {"o3", 3}, {"o4", 3}, {"o5", 3}, {"o6", 3}},
         10},
        {"five clients at 3 stars", {{"o1", 3}, {"o2", 3}, {"o3", 3}, {"o4", 3}, {"o5", 3}}, 8},
        {"one client twice", {{"o1", 3}, {"o7", 3}}, 2},  // round(10 x 1/6)
        {"gigs add orders, not clients",
         {{"o1", 3},
          {"o2", 3},
          {"o3", 3},
          {"o4", 3},
          {"o5", 3},
          {"o6", 3},
          {"gig_3_0", 1},
          {"repeat_4_1", 1}},
         8},  // avg 20/8 = 2.5
        {"nothing delivered", {}, 0},
    };
    for (const Case& c : cases) {
        ContestWorld w;
        // Portfolio points go to a ready entry alone; without this line every row would score 0.
        w.entry(Record::object());
        for (const auto& [id, stars] : c.done) w.deliver(id, stars);
        EXPECT_EQ(dl::get_int(w.g().contest_work_score(), "portfolio", -1), c.portfolio) << c.what;
    }
}

TEST(ContestStats, CountsOrdersStarsClientsAndWeakOnes) {
    ContestWorld w;
    w.deliver("o1", 3);
    w.deliver("o7", 1);
    w.deliver("gig_2_0", 2);
    w.s().done_orders.set("o3", true);  // no stars recorded: counts as 0
    // o1 and o7 share the client yu and the gig has none, so four deliveries make two clients. The
    // stars are 3 + 1 + 2 + 0 = 6, on average 6/4 = 1.5. The one_star count takes in o7 with 1
    // star and also o3 with none.
    const Record st = w.g().contest_stats();
    EXPECT_EQ(dl::get_int(st, "orders", -1), 4);
    EXPECT_EQ(dl::get_int(st, "stars", -1), 6);
    EXPECT_DOUBLE_EQ(dl::get_real(st, "avg", -1), 1.5);
    EXPECT_EQ(dl::get_int(st, "clients", -1), 2);
    EXPECT_EQ(dl::get_int(st, "one_star", -1), 2);
    EXPECT_EQ(w.g().portfolio_stars(), 6);
}

// Pins both sides of each border: 64 wins nothing and 65 is short, 84 is still short and 85 is
// gold.
TEST(ContestResult, RanksAtTheBorders) {
    // Totals built from the parts: statement 15 always; insights at 2 points each.
    struct Case {
        Record entry;
        int insights;
        int total;
        const char* rank;
        const char* title;
        int prize;
    };
    const Case cases[] = {
        {{{"statement", "s_plain"}, {"logo", 0}, {"title_size", 2}},
         4,
         64,
         "none",
         "落选",
         0},                                                                   // 26+15+15+8
        {{{"tone", "sky"}, {"title_size", 1}}, 0, 65, "short", "入围", 1000},  // 40+10+15
        {{{"logo", 0}, {"title_size", 2}}, 7, 84, "short", "入围", 1000},      // 40+15+15+14
        {{{"tone", "sky"}, {"title_size", 1}}, 10, 85, "gold", "金奖", 3000},  // 40+10+15+20
        {Record::object(), 18, 100, "gold", "金奖", 3000},                     // 90 + 36, capped
    };
    for (const Case& c : cases) {
        ContestWorld w;
        w.entry(c.entry);
        // Set after entry, which would otherwise wipe it. In the last row 18 insights are worth
        // 36, but just 10 fit on top of 90.
        w.s().contest_work["insights"] = insight_list(c.insights);
        const Record r = w.result();
        EXPECT_EQ(dl::get_int(r, "total", -1), c.total);
        EXPECT_EQ(dl::get_int(w.g().contest_work_score(), "total", -1), c.total)
            << "the work's score and the result agree";
        EXPECT_EQ(dl::get_str(r, "rank"), c.rank) << c.total;
        EXPECT_EQ(dl::get_str(r, "title"), c.title) << c.total;
        EXPECT_EQ(dl::get_int(r, "prize", -1), c.prize) << c.total;
        EXPECT_NE(dl::get_str(r, "text").find('\n'), std::string::npos) << "two lines";
    }
}

// The cap comes before the factor: 90 + 10 portfolio points make 100, and x0.7 leaves 70. Rank is
// read from the reduced total, so gold drops to short, and 65, just enough for short, falls to
// none.
TEST(ContestResult, TheAllNighterFactor) {
    struct Case {
        const char* what;
        Record entry;
        bool full_portfolio;
        int total;
        const char* rank;
    };
    const Case cases[] = {
        {"100 rushed is 70", {{"emergency", true}}, true, 70, "short"},
        {"65 rushed is 45.5, rounded up",
         {{"emergency", true}, {"tone", "sky"}, {"title_size", 1}},
         false,
         46,
         "none"},
        {"not rushed", {{"emergency", false}}, true, 100, "gold"},
    };
    for (const Case& c : cases) {
        ContestWorld w;
        w.entry(c.entry);
        if (c.full_portfolio)
            for (const char* id : {"o1", "o2", "o3", "o4", "o5", "o6"}) w.deliver(id, 3);
        const Record r = w.result();
        EXPECT_EQ(dl::get_int(r, "total", -1), c.total) << c.what;
        EXPECT_EQ(dl::get_str(r, "rank"), c.rank) << c.what;
        EXPECT_EQ(dl::get_bool(r, "emergency", false), dl::get_bool(c.entry, "emergency", false));
    }
}

TEST(ContestResult, WithoutAReadyEntry) {
    struct Case {
        const char* what;
        Record work;
        const char* title;
    };
    // An entry counts as handed in once complete is true. The last row is complete but its theme
    // doesn't exist, so it reads 落选 (rejected) and not 未提交 (not submitted), though its score is 0
    // too.
    const Case cases[] = {
        {"nothing made", Record::object(), "未提交"},
        {"not complete",
         {{"concept", "city"}, {"statement", "s_city"}, {"complete", false}},
         "未提交"},
        {"unknown concept scores 0 but was handed in",
         {{"concept", "gone"}, {"statement", "s_city"}, {"complete", true}},
         "落选"},
    };
    for (const Case& c : cases) {
        ContestWorld w;
        w.s().contest_work = c.work;
        // To a ready entry this delivery would be worth 2 portfolio points. Here it adds nothing
        // to the score, yet still shows in the orders and stars figures.
        w.deliver("o1", 3);
        const Record r = w.result();
        EXPECT_EQ(dl::get_str(r, "title"), c.title) << c.what;
        EXPECT_EQ(dl::get_str(r, "rank"), "none") << c.what;
        EXPECT_EQ(dl::get_int(r, "total", -1), 0) << c.what;
        EXPECT_EQ(dl::get_int(r, "portfolio", -1), 0) << c.what;
        EXPECT_EQ(dl::get_str(r, "work_title"), "") << c.what;
        EXPECT_EQ(dl::get_int(r, "orders", -1), 1) << c.what;
        EXPECT_EQ(dl::get_int(r, "stars", -1), 3) << c.what;
    }
}

// Daily and bonus insights count together at 2 points each: 9 + 9 give 36, and 9 + 12 would give
// 42, held to 40. The room left under 100 plays no part in this figure.
TEST(ContestInsights, BonusIsCappedAtForty) {
    ContestWorld w;
    w.entry({{"insights", insight_list(9)}, {"bonus_insights", insight_list(9)}});
    EXPECT_EQ(w.g().contest_insight_count(), 18);
    EXPECT_EQ(w.g().contest_insight_bonus(), 36);
    w.s().contest_work["bonus_insights"] = insight_list(12);
    EXPECT_EQ(w.g().contest_insight_bonus(), 40);
}

// The card shows the parts beside the total: they must add up to it, and what a
// further insight is said to add is what it adds.
TEST(ContestInsights, CountOnlyAsFarAsTheTotalHasRoom) {
    // The default entry's base is 40 + 35 + 15 + 0 = 90.
    struct Case {
        const char* what;
        Record entry;
        bool one_star_delivery;  // portfolio 1: one client of six at a third of the stars
        int insights;
        int insight_pts;
        int total;
        int next;
    };
    // Seven insights are worth 14, but a base of 90 leaves room for 10, so the insight part is 10
    // and the next one adds 0. At 99 the next adds 1 instead of 2.
    const Case cases[] = {
        {"room for all", {{"tone", "sky"}, {"title_size", 1}}, false, 4, 8, 73, 2},  // 65 + 8
        {"room for the next", Record::object(), false, 4, 8, 98, 2},
        {"one point of room", Record::object(), true, 4, 8, 99, 1},  // 91 + 8
        {"full", Record::object(), false, 5, 10, 100, 0},
        {"past full: only what fits counts", Record::object(), false, 7, 10, 100, 0},
        {"rushed: what the next is worth after x0.7",
         {{"emergency", true}},
         false,
         0,
         0,
         63,
         1},  // 90 -> 63, 92 -> 64
        {"rushed and full", {{"emergency", true}}, false, 6, 10, 70, 0},
    };
    for (const Case& c : cases) {
        ContestWorld w;
        w.entry(c.entry);
        w.s().contest_work["insights"] = insight_list(c.insights);
        // 10 x 1/6 x 1/3 is 0.56, which rounds to 1 and makes the base 91.
        if (c.one_star_delivery) w.deliver("o1", 1);
        const Record sc = w.g().contest_work_score();
        const int parts = dl::get_int(sc, "theme", 0) + dl::get_int(sc, "visual", 0) +
                          dl::get_int(sc, "statement", 0) + dl::get_int(sc, "portfolio", 0) +
                          dl::get_int(sc, "insight", 0);
        EXPECT_EQ(dl::get_int(sc, "insight", -1), c.insight_pts) << c.what;
        EXPECT_EQ(dl::get_int(sc, "total", -1), c.total) << c.what;
        EXPECT_EQ(dl::get_int(sc, "insight_count", -1), c.insights) << c.what;
        // The parts are given before the all-nighter factor: a rushed default entry has parts of
        // 90 and a total of 63, so the sum holds for unrushed entries alone.
        if (!dl::get_bool(sc, "emergency", false)) {
            EXPECT_EQ(parts, c.total) << c.what;
        }
        EXPECT_EQ(w.g().contest_next_insight_points(), c.next) << c.what;
    }
}

TEST(ContestInsights, DailyAndBonusOnesInTableOrder) {
    ContestWorld w;
    w.entry({{"insights", Record::array({"lin"})}, {"bonus_insights", Record::array({"su"})}});
    w.s().insights.set("rin", true);  // reached 100 once, fell since
    w.s().insights.set("lin", true);
    w.s().insights.set("man", true);
    w.s().affinity.set("su", 100);
    w.s().affinity.set("bai", 100);
    w.s().affinity.set("rin", 90);
    w.s().affinity.set("anon", 100);
    // lin is left out because the entry already holds it, and rin counts by its stored mark
    // although its affinity is now 90.
    EXPECT_EQ(w.g().available_insights(), (std::vector<std::string>{"man", "rin"}));
    // A bonus insight goes by the present affinity: rin at 90 falls short, su is already in the
    // entry, and anon isn't in the characters table.
    EXPECT_EQ(w.g().available_bonus_insights(), (std::vector<std::string>{"bai"}));
}

TEST(ContestInsights, AddingABonusInsight) {
    ContestWorld w;
    w.s().affinity.set("bai", 100);
    w.s().affinity.set("su", 99);
    EXPECT_FALSE(w.g().add_contest_bonus_insight("bai")) << "no entry yet";
    w.entry(Record::object());
    w.s().stamina = 0;
    EXPECT_FALSE(w.g().add_contest_bonus_insight("su")) << "below 100";
    EXPECT_TRUE(w.g().add_contest_bonus_insight("bai")) << "costs no stamina";
    // One notice for the one successful call; the refusals raise none.
    EXPECT_EQ(w.changes(), 1);
    EXPECT_FALSE(w.g().add_contest_bonus_insight("bai")) << "already in";
    EXPECT_EQ(dl::get_list(w.s().contest_work, "bonus_insights"), Record::array({"bai"}));
}

// Follows one entry over four days. The first making costs 20 stamina and needs no insight; a
// revision costs 10, needs a new day and uses up one insight not yet in the entry.
TEST(ContestWork, FirstMakingAndRevisions) {
    ContestWorld w;
    w.s().stamina = 100;
    EXPECT_EQ(w.g().contest_work_cost(), 20);
    // Logo 5 and title size -1 are out of range; they are held to 2 and 0 rather than refused.
    ASSERT_TRUE(w.g().save_contest_work("city", "s_city", "peach", 5, -1));
    EXPECT_EQ(w.s().stamina, 80);
    const Record first = w.s().contest_work;
    EXPECT_EQ(dl::get_int(first, "logo", -1), 2) << "clamped";
    EXPECT_EQ(dl::get_int(first, "title_size", -1), 0) << "clamped";
    EXPECT_EQ(dl::get_int(first, "revisions", -1), 0);
    EXPECT_EQ(dl::get_int(first, "day", -1), 21);
    EXPECT_EQ(w.g().contest_work_badge(), "原创✓");
    EXPECT_EQ(w.g().contest_work_cost(), 10);

    // With both insights present, the same-day refusal can come from the day alone. lin is marked
    // before yu, but the first revision takes yu, which leads in the characters table.
    w.s().insights.set("lin", true);
    w.s().insights.set("yu", true);
    EXPECT_FALSE(w.g().contest_can_revise_today());
    EXPECT_FALSE(w.g().save_contest_work("city", "s_city", "sky", 1, 1)) << "same day";
    w.s().day = 22;
    EXPECT_TRUE(w.g().contest_can_revise_today());
    ASSERT_TRUE(w.g().save_contest_work("plain", "s_plain", "sky", 1, 1));
    const Record rev = w.s().contest_work;
    EXPECT_EQ(w.s().stamina, 70);
    EXPECT_EQ(dl::get_str(rev, "concept"), "plain") << "a revision may change the picks";
    EXPECT_EQ(dl::get_int(rev, "revisions", -1), 1);
    // The day of the first making stays; a revision moves last_revision_day instead.
    EXPECT_EQ(dl::get_int(rev, "day", -1), 21);
    EXPECT_EQ(dl::get_int(rev, "last_revision_day", -1), 22);
    EXPECT_EQ(dl::get_list(rev, "insights"), Record::array({"yu"})) << "the first in table order";
    w.s().day = 23;
    ASSERT_TRUE(w.g().save_contest_work("plain", "s_plain", "sky", 1, 1));
    EXPECT_EQ(dl::get_list(w.s().contest_work, "insights"), Record::array({"yu", "lin"}));
    // The day is new and 60 stamina are left, so what refuses this call is that yu and lin are
    // both in the entry.
    w.s().day = 24;
    EXPECT_FALSE(w.g().save_contest_work("plain", "s_plain", "sky", 1, 1)) << "insights used up";
}

// A refusal must leave entry, stamina and save untouched, so all conditions have to be checked
// before any cost is taken.
TEST(ContestWork, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        void (*prep)(ContestWorld&);
        const char* concept_id;
        const char* statement;
    };
    const Case cases[] = {
        {"no concept", [](ContestWorld&) {}, "", "s_city"},
        {"no statement", [](ContestWorld&) {}, "city", ""},
        {"stamina below 20", [](ContestWorld& w) { w.s().stamina = 19; }, "city", "s_city"},
        {"no insight ever",
         [](ContestWorld& w) {
             // Last revised the day before, so the once-a-day rule lets it through and the lack of
             // an insight refuses it.
             w.entry({{"last_revision_day", 20}});
         },
         "city", "s_city"},
        {"revision short of 10",
         [](ContestWorld& w) {
             // Day and insight are in order here; stamina is one point short.
             w.entry({{"last_revision_day", 20}});
             w.s().insights.set("yu", true);
             w.s().stamina = 9;
         },
         "city", "s_city"},
    };
    for (const Case& c : cases) {
        ContestWorld w;
        c.prep(w);
        const Record before = w.s().contest_work;
        const int stamina = w.s().stamina;
        EXPECT_FALSE(w.g().save_contest_work(c.concept_id, c.statement, "peach", 1, 1)) << c.what;
        EXPECT_EQ(w.s().contest_work, before) << c.what;
        EXPECT_EQ(w.s().stamina, stamina) << c.what;
        EXPECT_FALSE(w.has_save()) << c.what;
    }
}

TEST(ContestWork, TheAllNighter) {
    struct Case {
        int day;
        bool ok;
    };
    for (const Case& c : {Case{28, false}, Case{29, true}, Case{30, true}}) {
        ContestWorld w;
        w.s().day = c.day;
        EXPECT_EQ(w.g().emergency_contest_work("city", "s_city", "peach", 2, 0), c.ok) << c.day;
        if (!c.ok) continue;
        EXPECT_EQ(w.s().stamina, 90);
        EXPECT_TRUE(dl::get_bool(w.s().contest_work, "emergency", false));
        // An all-nighter entry starts at 2 revisions rather than 0, so its first revision makes 3.
        EXPECT_EQ(dl::get_int(w.s().contest_work, "revisions", -1), 2);
        EXPECT_FALSE(w.g().emergency_contest_work("city", "s_city", "peach", 2, 0))
            << "already ready";
        w.s().insights.set("yu", true);
        EXPECT_FALSE(w.g().save_contest_work("city", "s_city", "peach", 2, 0))
            << "same-day revision";
    }
}

TEST(ContestWork, ARevisionKeepsTheAllNightersFactor) {
    ContestWorld w;
    w.s().day = 29;
    ASSERT_TRUE(w.g().emergency_contest_work("city", "s_city", "peach", 2, 0));
    EXPECT_EQ(dl::get_int(w.result(), "total", -1), 63);  // 90 x 0.7
    // The revision on day 30 uses this insight. Its 2 points are added before the factor: 92 x 0.7
    // = 64.4, rounded to 64.
    w.s().insights.set("yu", true);
    w.s().day = 30;
    ASSERT_TRUE(w.g().save_contest_work("city", "s_city", "peach", 2, 0));
    EXPECT_TRUE(dl::get_bool(w.s().contest_work, "emergency", false));
    EXPECT_EQ(dl::get_int(w.s().contest_work, "revisions", -1), 3);
    EXPECT_EQ(dl::get_int(w.result(), "total", -1), 64);  // (90 + 2) x 0.7
    EXPECT_TRUE(dl::get_bool(w.result(), "emergency", false));
}

// Day 29 allows the all-nighter, but the normal making still works then. How the entry was first
// made decides the factor, not the date.
TEST(ContestWork, AnEntryFinishedInTimeStaysUnrushedThroughRevisions) {
    ContestWorld w;
    w.s().day = 29;
    ASSERT_TRUE(w.g().save_contest_work("city", "s_city", "peach", 2, 0));
    w.s().insights.set("yu", true);
    w.s().day = 30;
    ASSERT_TRUE(w.g().save_contest_work("city", "s_city", "peach", 2, 0));
    // The fallback is true, so the flag must be stored as false and not merely be absent.
    EXPECT_FALSE(dl::get_bool(w.s().contest_work, "emergency", true));
    EXPECT_EQ(dl::get_int(w.result(), "total", -1), 92);
}

// Badge and tutorial both depend on the day, the tutorial also on having been dismissed.
// Dismissing saves the game but raises no change notice.
TEST(ContestNotice, BadgeAndNotice) {
    ContestWorld w;
    w.s().day = 20;
    EXPECT_EQ(w.g().contest_work_badge(), "未开放");
    EXPECT_FALSE(w.g().should_show_contest_tutorial());
    w.s().day = 21;
    EXPECT_EQ(w.g().contest_work_badge(), "待创作");
    EXPECT_TRUE(w.g().should_show_contest_tutorial());
    w.g().dismiss_contest_tutorial();
    EXPECT_FALSE(w.g().should_show_contest_tutorial());
    EXPECT_TRUE(w.has_save());
    EXPECT_EQ(w.changes(), 0);
}

TEST(ContestPrize, PaidOncePerRun) {
    struct Case {
        const char* rank;
        int prize;
        int notices;
    };
    // The amount follows the rank in the record handed over: this world has no entry, yet gold
    // pays 3000. A notice goes out just when money is paid.
    for (const Case& c :
         {Case{"gold", 3000, 1}, Case{"short", 1000, 1}, Case{"none", 0, 0}, Case{"", 0, 0}}) {
        ContestWorld w;
        w.s().money = 10;
        Record result = Record::object();
        if (*c.rank) result["rank"] = c.rank;
        EXPECT_EQ(w.g().claim_contest_prize(result), c.prize) << c.rank;
        EXPECT_EQ(w.s().money, 10 + c.prize);
        EXPECT_TRUE(w.s().contest_reward_claimed) << "marked even without a prize";
        EXPECT_TRUE(w.has_save());
        EXPECT_EQ(w.changes(), c.notices) << c.rank;
        // The claimed mark holds even after a claim that paid 0, so a later gold result gets
        // nothing.
        EXPECT_EQ(w.g().claim_contest_prize(Record{{"rank", "gold"}}), 0) << "second claim";
        EXPECT_EQ(w.s().money, 10 + c.prize);
    }
}

// The close after the last night, as the run flow asks for it: one call
// marks, judges, pays once, unlocks and saves; a later call pays nothing.
TEST(ContestClose, MarksPaysOnceUnlocksAndSaves) {
    struct Case {
        const char* what;
        bool ready;
        int prize;
        const char* ach;
    };
    for (const Case& c :
         {Case{"a gold entry", true, 3000, "contest_gold"}, Case{"no entry", false, 0, ""}}) {
        SCOPED_TRACE(c.what);
        ContestWorld w;
        w.s().day = 31;
        w.s().money = 500;
        // Equals the money on hand, so the day starts with nothing earned and the summary below
        // would show a prize that leaks into it.
        w.s()._day_start_money = 500;
        if (c.ready) w.entry({{"insights", insight_list(18)}});
        const Record first = w.g().close_contest();
        EXPECT_EQ(first["result"], w.result());
        EXPECT_EQ(dl::get_str(first, "ach"), c.ach);
        EXPECT_TRUE(w.s().contest_seen);
        EXPECT_EQ(w.s().money, 500 + c.prize);
        EXPECT_EQ(dl::get_bool(w.saved(), "contest_seen", false), true);
        EXPECT_EQ(w.s().achievements.get("contest_gold", false), c.ready);

        const Record again = w.g().close_contest();
        EXPECT_EQ(dl::get_str(again, "ach"), "") << "unlocked once";
        EXPECT_EQ(w.s().money, 500 + c.prize) << "paid once";

        // The prize is the contest's, not the new day's.
        const Record sum = w.g().end_day();
        // A gold entry takes the money from 500 to 3500. Measured from 500 the day would show 3000
        // earned, so the close has to keep the prize out of the day's balance.
        EXPECT_EQ(dl::get_int(sum, "income", -1), 0);
        EXPECT_EQ(dl::get_int(sum, "earned", -1), 0);
        EXPECT_EQ(dl::get_int(sum, "money", -1), 500 + c.prize);
    }
}

// The rank picks the comments, and for gold the second judge's line also depends on the clients:
// six count as broad, one as thin. Client counts and part scores are written into the texts, so a
// scoring change shows up here too.
TEST(ContestJudging, ThreeJudgesByRank) {
    struct Case {
        const char* what;
        Record entry;
        int clients;
        std::vector<std::string> comments;
    };
    // One-star deliveries add 3 and 1 points to the gold rows, making 93 and 91. The short row is
    // 40 + 10 + 15 = 65, and the last 26 + 0 + 15 + 1 = 42.
    const Case cases[] = {
        {"gold, broad portfolio",
         Record::object(),
         6,
         {"《我的城》的主题和视觉是统一的。它不是拼出来的，是你自己的判断。",
          "作品集覆盖了 6 位客户，广度够了；这次终于看到你自己。",
          "主题 40/40，视觉 35/35，阐述 15/15。完成度到了获奖线。"}},
        {"gold, thin portfolio",
         Record::object(),
         1,
         {"《我的城》的主题和视觉是统一的。它不是拼出来的，是你自己的判断。",
          "作品集只覆盖了 1 位客户，商业面还薄。这次是原创作品把你送上来的。",
          "主题 40/40，视觉 35/35，阐述 15/15。完成度到了获奖线。"}},
        {"short",
         {{"tone", "sky"}, {"title_size", 1}},
         0,
         {"《我的城》有想法，但城市这个方向还没有走到底。",
          "作品集覆盖了 0 位客户，类型还窄。原创作品能加分，但商业面也要跟上。",
          "主题 40/40，视觉 10/35，阐述 15/15。方向对，收尾还差一层。"}},
        {"none",
         {{"statement", "s_plain"}, {"tone", "sky"}, {"logo", 0}, {"title_size", 1}},
         2,
         {"《我的城》更像一张练习。它有情绪，但还没有形成完整的作品。",
          "作品集只覆盖了 2 位客户。先让人看见你，再谈风格。",
          "主题 26/40，视觉 0/35，阐述 15/15。先学会把一张图做完。"}},
    };
    for (const Case& c : cases) {
        ContestWorld w;
        w.entry(c.entry);
        // o7 belongs to yu like o1 and is left out, so the number of deliveries equals the number
        // of clients.
        const char* ids[] = {"o1", "o2", "o3", "o4", "o5", "o6"};
        for (int i = 0; i < c.clients; ++i) w.deliver(ids[i], 1);
        const Record j = w.g().contest_judging();
        ASSERT_EQ(j.size(), 3u) << c.what;
        const char* judges[] = {"策展人", "市场评委", "学院评委"};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(dl::get_str(j[i], "n"), judges[i]) << c.what;
            EXPECT_EQ(dl::get_str(j[i], "t"), c.comments[i]) << c.what;
        }
    }
}

TEST(ContestJudging, NoEntryGetsTheFixedComments) {
    ContestWorld w;
    const Record j = w.g().contest_judging();
    // Fatal on a mismatch, since the lines below index three entries.
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(dl::get_str(j[0], "t"), "原创单元没有收到作品。商业稿不能替代。");
    EXPECT_EQ(dl::get_str(j[1], "t"), "作品集只是过去，比赛要看你现在能独立做出什么。");
    EXPECT_EQ(dl::get_str(j[2], "t"), "下次至少交一张自己的图。");
}

}  // namespace
