/*
 * Checks the order rules of a run: what is offered on a day, what an order costs in stamina, what
 * a delivery books and how experience becomes a level. Tests build fresh Worlds, mostly over
 * order_tables() with a file swapped where needed, set up the run by writing to w.s() and then
 * call the operations on w.g(). An order comes from pool_today or gigs_today, is taken with
 * begin_order and ends in finish_order; many tests deliver without beginning, which finish_order
 * accepts. Expected figures use a quarter of the pay written in the table: 600 counts as 150, 2000
 * as 500 and 400 as 100.
 */
#include <algorithm>
#include <set>

#include "fixture.h"
#include "model/run_text.h"

namespace dl::test {
namespace {

// Keeps the order of the list, so comparing the result checks the sequence as well as the members.
std::vector<std::string> ids(const Record& list) {
    std::vector<std::string> out;
    for (const auto& o : list) out.push_back(get_str(o, "id"));
    return out;
}

// Delivers an order with the given number of matching picks (3, 2 or 1).
Record deliver(Game& g, const Record& order, int stars = 3) {
    // Does not call begin_order, so no stamina is taken here; a test that cares about that begins
    // the order itself. The tone is always the right one, which makes one star the lowest result.
    Record t = g.design_targets(order);
    std::string tone = get_str(t, "tone");
    int logo = get_int(t, "logo", 1), title = get_int(t, "title_size", 2);
    // Picks a size that differs from any target: 2 becomes 0, and 0 or 1 becomes 2.
    if (stars < 3) title = title == 2 ? 0 : 2;
    // The next logo, wrapped to stay within 0 to 2: a target of 2 becomes 0.
    if (stars < 2) logo = (logo + 1) % 3;
    Record r = g.evaluate_design(order, tone, logo, title);
    // finish_order adds xp_gain, leveled and level_now to r, so the returned record is the
    // completed one.
    g.finish_order(order, r);
    return r;
}

Record gig_templates(int n) {
    // Starts as an array so that n = 0 still gives an empty list and not a null. The templates
    // carry no wants, which leaves the look of each gig to the draw.
    Record list = Record::array();
    for (int i = 0; i < n; ++i)
        list.push_back({{"title", "单" + std::to_string(i)},
                        {"brief", "b"},
                        {"prop", "p"},
                        {"poster_title", "t"},
                        {"poster_tag", "g"},
                        {"logo_text", "l"}});
    return Record{{"templates", list}};
}

// ---- the client pool ----

TEST(OrderPool, EmptyUntilSomeoneIsMetThenKeptForTheDay) {
    // Nobody is met at first, so no client can offer anything. The empty answer must not be
    // stored, or meeting yu on the same day would change nothing.
    World w(order_tables());
    EXPECT_TRUE(w.g().pool_today().empty());
    w.meet({"yu"});
    const Record first = w.g().pool_today();  // an empty pool was not kept
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(get_str(first[0], "client"), "yu");

    // Two more clients and an affinity of 90, enough for ex_lin, would widen a new draw; the pool
    // already drawn today has to stay as it was.
    w.meet({"lin", "rin"});
    w.s().affinity.set("lin", 90);
    EXPECT_EQ(w.g().pool_today(), first);
}

// An order that follows one of her chapters is not offered before it was seen.
TEST(OrderPool, AnOrderFollowingAChapterWaitsForIt) {
    World w(Files{{"orders.json", R"({"characters": {"lin": {"name": "林"}}, "orders": [
        {"id": "ex_after", "client": "lin", "title": "门牌", "pay": 800, "exclusive": true,
         "aff_req": 60, "story_req": 2}]})"}});
    w.meet({"lin"});
    // Well above the aff_req of 60, so the chapter gate alone decides the cases below.
    w.s().affinity.set("lin", 90);
    struct Case {
        int day, seen;
        bool offered;
    };
    // Each case has a day of its own, because a pool with something in it is kept for its day and
    // would hide a later change. With story_req 2, one chapter seen is too few and two are enough.
    for (const Case& c :
         {Case{3, 0, false}, Case{4, 1, false}, Case{5, 2, true}, Case{6, 3, true}}) {
        w.s().day = c.day;
        w.s().char_story_seen.set("lin", c.seen);
        const auto got = ids(w.g().pool_today());
        EXPECT_EQ(std::count(got.begin(), got.end(), "ex_after"), c.offered ? 1 : 0) << c.seen;
    }
}

TEST(OrderPool, SameOnARebuiltScreenAndAfterARestart) {
    World w(order_tables());
    w.meet({"yu", "lin", "rin"});
    // Saved before the pool and the board are first asked for, so this save cannot be what carries
    // them over the restart.
    w.g().save_game();
    const Record pool = w.g().pool_today();
    const Record gigs = w.g().gigs_today();
    EXPECT_EQ(w.g().pool_today(), pool);
    EXPECT_EQ(w.g().gigs_today(), gigs);

    // The records are compared whole, so the same orders in another sequence, or with another pay,
    // would fail.
    w.start();
    EXPECT_EQ(w.g().pool_today(), pool);
    EXPECT_EQ(w.g().gigs_today(), gigs);
}

TEST(OrderPool, AndBoardDifferByDay) {
    World w(order_tables());
    w.meet({"yu", "lin", "rin"});
    // Collects distinct results over ten days. Draws may repeat from day to day, so the test asks
    // for at least two different ones and not for ten.
    std::set<std::string> pools;
    std::set<Record> boards;
    for (int d = 1; d <= 10; ++d) {
        w.s().day = d;
        pools.insert(get_str(w.g().pool_today()[0], "id"));
        Record board = Record::array();
        for (auto g : w.g().gigs_today()) {
            // g is a copy, so the erase leaves the game's board alone. With the id left in,
            // gig_1_0 and gig_2_0 would make any two boards differ and the check would prove
            // nothing.
            g.erase("id");  // the id carries the day anyway
            board.push_back(g);
        }
        boards.insert(board);
    }
    EXPECT_GE(pools.size(), 2u);
    EXPECT_GE(boards.size(), 2u);
}

TEST(OrderPool, EmptyAfterAnyDeliveryWhileTheTutorialOrderStaysOffered) {
    World w(order_tables());
    w.meet({"yu"});
    // With this flag set, x1 is still accepted by in_pool after the delivery below, while the
    // ordinary o_yu1 is refused.
    w.s().tutorial_exclusive_unlocked = true;
    ASSERT_TRUE(w.g().has_order_today());
    // Taken before the delivery, so the comparison below shows that the line changes with the
    // reason.
    const std::string none = w.g().no_commission_line();
    const Record gig = w.g().gigs_today()[0];
    // A gig from the board is enough to close the client pool for the day; it need not be a
    // client's order.
    ASSERT_TRUE(w.g().begin_order(gig));
    deliver(w.g(), gig);

    EXPECT_TRUE(w.g().pool_today().empty());
    EXPECT_FALSE(w.g().has_order_today());
    // The places say it was the delivery, not that the day had none.
    EXPECT_NE(w.g().no_commission_line(), none);
    EXPECT_NE(w.g().no_commission_line().find("交过一单"), std::string::npos);
    EXPECT_FALSE(w.g().in_pool(w.g().order_by_id("o_yu1")));
    EXPECT_TRUE(w.g().in_pool(w.g().order_by_id("x1")));

    // A failed x1 is refused, and clearing the list brings it back; once it is delivered, it is
    // gone.
    w.s().failed_ids = {"x1"};
    EXPECT_FALSE(w.g().in_pool(w.g().order_by_id("x1")));
    w.s().failed_ids.clear();
    deliver(w.g(), w.g().order_by_id("x1"));
    EXPECT_FALSE(w.g().in_pool(w.g().order_by_id("x1")));
}

TEST(OrderPool, ADeliveredOrderIsNeverOfferedAgainOnlyRepeated) {
    World w(order_tables());
    w.meet({"rin"});
    const Record pool = w.g().pool_today();
    ASSERT_EQ(ids(pool), std::vector<std::string>{"o_rin1"});
    ASSERT_TRUE(w.g().begin_order(pool[0]));
    deliver(w.g(), pool[0]);

    // Day 2 opens the pool again, but rin's one order is done, so a repeat of it takes the place.
    w.g().end_day();
    EXPECT_FALSE(w.g().in_pool(w.g().order_by_id("o_rin1")));
    const Record again = w.g().pool_today();
    ASSERT_EQ(again.size(), 1u);
    const Record& rep = again[0];
    // The id carries the day, 2 here and 3 at the end, and a second number that has gone from 1 to
    // 2 after one delivered repeat.
    EXPECT_EQ(get_str(rep, "id"), "repeat_2_1");
    EXPECT_EQ(get_str(rep, "client"), "rin");
    EXPECT_EQ(get_str(rep, "title"), "回头单 · ");  // the copy had a name, no title
    EXPECT_EQ(get_int(rep, "pay", 0), 60);          // 60 % of 100
    // The fallback is true, so the field has to be present and false; a missing one would fail.
    EXPECT_FALSE(get_bool(rep, "exclusive", true));
    // A repeat fills the pool and passes in_pool, yet does not count as an order of the day.
    EXPECT_FALSE(w.g().has_order_today());
    EXPECT_TRUE(w.g().in_pool(rep));

    deliver(w.g(), rep);
    EXPECT_EQ(w.s().repeat_done_day, 2);
    // Takes away the limit of one delivery a day, which leaves repeat_done_day as the reason for
    // the empty pool.
    w.s().orders_today = 0;  // even then no second repeat today
    EXPECT_TRUE(w.g().pool_today().empty());

    w.g().end_day();
    EXPECT_EQ(ids(w.g().pool_today()), std::vector<std::string>{"repeat_3_2"});
}

TEST(OrderPool, RepeatKeepsTheCopiedOrdersWantsAndTitle) {
    World w(order_tables());
    w.meet({"yu"});
    // Marked as done directly and not delivered, so orders_today stays 0 and the pool is still
    // open. With all three of yu's orders gone, a repeat is what remains.
    for (const char* id : {"o_yu1", "o_yu2", "x1"}) w.s().done_orders.set(id, true);
    const Record pool = w.g().pool_today();
    ASSERT_EQ(pool.size(), 1u);
    const std::string title = get_str(pool[0], "title");
    const std::string prefix = "回头单 · ";
    // rfind with position 0 tests for a prefix. Both it and the substr below count bytes, so the
    // Chinese text is cut at the right place.
    ASSERT_EQ(title.rfind(prefix, 0), 0u);
    // Which order gets copied is left to the draw, so the original is looked up by its title; the
    // titles in the table are all different.
    const Record* found = nullptr;
    for (const auto& o : w.g().tables().orders)
        if (get_str(o, "title") == title.substr(prefix.size())) found = &o;
    ASSERT_NE(found, nullptr);
    const Record& copied = *found;
    EXPECT_EQ(pool[0]["client"], copied["client"]);
    EXPECT_EQ(pool[0]["wants"], copied["wants"]);
    // For example, o_yu1 or x1 at 150 gives a repeat of 90, and o_yu2 at 500 gives 300.
    EXPECT_EQ(get_int(pool[0], "pay", 0), round_half_away(get_int(copied, "pay", 0) * 0.6));
    EXPECT_FALSE(get_bool(pool[0], "exclusive", true));
}

// A repeat order copies only work delivered in this run: never a gated
// exclusive nor anything she has not had; she remembers it by its own title.
TEST(OrderPool, ARepeatCopiesOnlyWorkDeliveredInThisRun) {
    {
        // Affinity 10 is below what ex_lin asks, and o_lin1 is done, so a repeat of o_lin1 is the
        // one thing to offer. Twelve days give a random choice the chance to pick the gated
        // exclusive by mistake.
        World w(order_tables());
        w.meet({"lin"});
        w.s().affinity.set("lin", 10);
        w.s().done_orders.set("o_lin1", true);
        for (int day = 1; day <= 12; ++day) {
            w.s().day = day;
            const Record pool = w.g().pool_today();
            ASSERT_EQ(pool.size(), 1u) << "day " << day;
            EXPECT_EQ(get_str(pool[0], "title"), "回头单 · 展览主视觉") << "day " << day;
        }
        const Record rep = w.g().pool_today()[0];
        ASSERT_TRUE(w.g().begin_order(rep));
        deliver(w.g(), rep);
        // The prefix of the repeat is gone from the record, and her line a day later names the
        // plain title too.
        EXPECT_EQ(get_str(w.g().design_record("lin"), "order_title"), "展览主视觉");
        w.s().day = 13;
        EXPECT_EQ(w.g().offline_design_line("lin"), "她把你做的《展览主视觉》留在了店里。");
    }
    {
        Files files = order_tables();
        // Her single order is a gated exclusive and nothing has been delivered, so there is
        // nothing to copy and the pool stays empty.
        files["orders.json"] = R"({"characters": {"lin": {"name": "林"}}, "orders": [
            {"id": "ex_lin", "client": "lin", "title": "私人画册", "pay": 1200,
             "exclusive": true}]})";
        World w(files);
        w.meet({"lin"});
        w.s().affinity.set("lin", 10);
        for (int day = 1; day <= 12; ++day) {
            w.s().day = day;
            EXPECT_TRUE(w.g().pool_today().empty()) << "day " << day;
        }
    }
}

TEST(OrderPool, ExclusiveWaitsForItsAffinity) {
    struct Case {
        int aff;
        bool offered;
    };
    // ex_lin names no aff_req, so the step between 59 and 60 shows the requirement used in its
    // place.
    for (const Case c : {Case{0, false}, Case{59, false}, Case{60, true}, Case{100, true}}) {
        SCOPED_TRACE(c.aff);
        World w(order_tables());
        w.meet({"lin"});
        // With o_lin1 done the pool holds one entry in every case: the exclusive once it is open,
        // and before that a repeat of o_lin1.
        w.s().done_orders.set("o_lin1", true);
        w.s().affinity.set("lin", c.aff);
        const Record pool = w.g().pool_today();
        ASSERT_EQ(pool.size(), 1u);
        EXPECT_EQ(get_str(pool[0], "id") == "ex_lin", c.offered);
        EXPECT_EQ(get_str(pool[0], "id").rfind("repeat_", 0) == 0, !c.offered);
    }
}

// ---- the gig board ----

TEST(GigBoard, SizeRushAndShape) {
    struct Case {
        int templates, built, shown;
    };
    // One gig is built per template up to 16, and at most 4 of those are shown at a time.
    for (const Case c : {Case{0, 0, 0}, Case{3, 3, 3}, Case{40, 16, 4}}) {
        SCOPED_TRACE(c.templates);
        auto files = order_tables();
        files["gigs.json"] = gig_templates(c.templates).dump();
        World w(files);
        // Has to come before the cache is read, since this call is what builds the board.
        const Record shown = w.g().gigs_today();
        EXPECT_EQ(static_cast<int>(shown.size()), c.shown);
        EXPECT_EQ(static_cast<int>(w.s()._gig_cache.size()), c.built);

        int rush = 0;
        for (size_t i = 0; i < w.s()._gig_cache.size(); ++i) {
            const Record& g = w.s()._gig_cache[i];
            EXPECT_EQ(get_str(g, "id"), "gig_1_" + std::to_string(i));
            EXPECT_EQ(get_str(g, "client"), "anon");
            EXPECT_TRUE(get_bool(g, "gig", false));
            EXPECT_EQ(get_str(get_obj(g, "wants"), "coverage"), "full");
            const int pay = get_int(g, "pay", 0);
            if (get_str(g, "mod") == "rush") {
                // rush holds the number of rush gigs so far, so index and count agree just as long
                // as no ordinary gig has come earlier. A rush gig at index 2 after one at index 0
                // would compare 2 with 1 and fail.
                EXPECT_EQ(static_cast<int>(i), rush) << "rush gigs come first";
                ++rush;
                // The ordinary range of 50 to 70 times 1.3: 50 gives 65 and 70 gives 91.
                EXPECT_TRUE(pay >= 65 && pay <= 91) << pay;
            } else {
                EXPECT_EQ(get_str(g, "mod"), "");
                EXPECT_TRUE(pay >= 50 && pay <= 70) << pay;
            }
        }
        if (c.built > 0) {
            EXPECT_TRUE(rush == 1 || rush == 2) << rush;
        }
    }
}

// A gig asks for what its brief says; a template that says nothing keeps the drawn look.
TEST(GigBoard, AGigWantsWhatItsBriefSays) {
    auto files = order_tables();
    files["gigs.json"] = R"({"templates": [
      {"title": "瑜伽馆", "brief": "要安静一点的感觉。", "prop": "assets/props/cup.png",
       "poster_title": "a", "poster_tag": "b", "logo_text": "c",
       "wants": {"tone": "mint", "logo": 0, "coverage": "airy"}},
      {"title": "贴膜", "brief": "图简单点。", "prop": "assets/props/cup.png",
       "poster_title": "a", "poster_tag": "b", "logo_text": "c"}]})";
    auto plain = order_tables();
    plain["gigs.json"] = R"({"templates": [
      {"title": "瑜伽馆", "brief": "要安静一点的感觉。", "prop": "assets/props/cup.png",
       "poster_title": "a", "poster_tag": "b", "logo_text": "c"},
      {"title": "贴膜", "brief": "图简单点。", "prop": "assets/props/cup.png",
       "poster_title": "a", "poster_tag": "b", "logo_text": "c"}]})";
    // The two Worlds differ in a single point, the wants of the first template, so the bare one
    // shows what the draw gives without it.
    World w(files), bare(plain);
    const Record board = w.g().gigs_today(), drawn = bare.g().gigs_today();
    ASSERT_EQ(board.size(), 2u);
    for (size_t i = 0; i < board.size(); ++i) {
        const Record& wants = get_obj(board[i], "wants");
        if (get_str(board[i], "title") == "瑜伽馆")
            EXPECT_EQ(wants, parse_json(R"({"tone": "mint", "logo": 0, "coverage": "airy"})"));
        else
            EXPECT_EQ(wants, get_obj(drawn[i], "wants")) << "no wants of its own";
        // Equal pay shows that wants of its own replace the look without disturbing the other
        // draws. The differing fallbacks, 0 and -1, make a pay missing on both sides fail.
        EXPECT_EQ(get_int(board[i], "pay", 0), get_int(drawn[i], "pay", -1)) << "same pay";
    }
}

TEST(GigBoard, DeliveredAndCurrentGigsLeaveItSixteenAtMost) {
    auto files = order_tables();
    files["gigs.json"] = gig_templates(40).dump();
    World w(files);
    const Record first = w.g().gigs_today();
    ASSERT_TRUE(w.g().begin_order(first[0]));
    const Record during = w.g().gigs_today();
    // The gig in progress leaves the board and the next one built moves up, so four are still
    // shown.
    EXPECT_EQ(ids(during), (std::vector<std::string>{"gig_1_1", "gig_1_2", "gig_1_3", "gig_1_4"}));

    std::set<std::string> offered;
    deliver(w.g(), first[0]);
    offered.insert("gig_1_0");
    // Unlike the client pool, the board stays open after a delivery. Each round delivers the first
    // gig shown, which removes it, so the loop ends once the 16 built gigs are used up, although
    // there are 40 templates.
    for (Record now = w.g().gigs_today(); !now.empty(); now = w.g().gigs_today()) {
        for (const auto& id : ids(now)) offered.insert(id);
        EXPECT_EQ(offered.count(get_str(now[0], "id")), 1u);
        w.s().stamina = 100;
        deliver(w.g(), now[0]);
    }
    EXPECT_EQ(offered.size(), 16u);
    EXPECT_EQ(w.s().done_orders.size(), 16u);
}

// ---- an order's figures ----

TEST(OrderFigures, StaminaCostStaysWithinTenAndSeventy) {
    struct Case {
        const char* order;
        std::vector<const char*> owned;
        int cost;
    };
    // Without a modifier the figures fit 10 plus a fortieth of the pay, rounded: 150 gives 13.75
    // and so 14, 500 gives 22.5 and so 23. A pay that is missing or not a number counts as 500, an
    // unknown mod changes nothing, and the result is held between 10 and 70.
    const Case cases[] = {
        {R"({"pay": 150})", {}, 14},
        {R"({"pay": 150, "mod": "rush"})", {}, 16},
        {R"({"pay": 150, "mod": "revision"})", {}, 15},
        {R"({"pay": 150, "mod": "lowball"})", {}, 12},
        {R"({"pay": 150, "mod": "other"})", {}, 14},
        {R"({"pay": 500})", {}, 23},
        {R"({})", {}, 23},
        {R"({"pay": "lots"})", {}, 23},
        {R"({"pay": 2400})", {}, 70},
        {R"({"pay": 99999, "mod": "rush"})", {}, 70},
        {R"({"pay": 50, "gig": true})", {}, 11},
        {R"({"pay": 65, "mod": "rush"})", {}, 14},
        {R"({"pay": 0})", {}, 10},
        {R"({"pay": -4000})", {}, 10},
        {R"({"pay": 500})", {"chair"}, 20},                 // 22.5 × 0.9 = 20.25
        {R"({"pay": 150})", {"chair", "lamp", "pen"}, 10},  // 13.75 × 0.55 = 7.6, floor 10
        {R"({"pay": 2400, "mod": "rush"})", {"chair", "lamp", "pen"}, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        World w(order_tables());
        // The cuts of chair, lamp and pen add up to 0.6, but no more than 0.45 is taken off. The
        // limit of 70 comes last: applied before the cut it would give 70 × 0.55 = 38.5 for the
        // final rush order, not 45.
        for (const char* id : c.owned) w.s().owned[id] = true;
        EXPECT_EQ(w.g().stamina_cost(parse_json(c.order)), c.cost);
    }
}

TEST(OrderFigures, ModifierLabelsAndLevel) {
    struct Case {
        const char* order;
        const char* text;
        const char* color;
        int level;
    };
    // An empty mod and one that is not a text both give no label and the default colour; a level
    // that is missing or not a number counts as 1.
    const Case cases[] = {
        {R"({"mod": "rush", "level": 3})", "急单", "C25B4E", 3},
        {R"({"mod": "revision"})", "改稿", "7A6FA8", 1},
        {R"({"mod": "lowball", "level": 2})", "低价", "4A6C8C", 2},
        {R"({"mod": ""})", "", "6B5B52", 1},
        {R"({"mod": 5, "level": "x"})", "", "6B5B52", 1},
    };
    World w(order_tables());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        const Record o = parse_json(c.order);
        EXPECT_EQ(w.g().order_mod_text(o), c.text);
        EXPECT_EQ(w.g().order_mod_color(o), c.color);
        EXPECT_EQ(w.g().order_level(o), c.level);
        // Holds for the level 3 order too, although the run has no experience yet: an order's
        // level does not lock it.
        EXPECT_FALSE(w.g().order_locked(o));
    }
    // yu has an "order" line of her own in lines.json. lin has no entry there and gets the general
    // sentence.
    EXPECT_EQ(w.g().order_line("yu"), "不急，慢慢来。");
    EXPECT_EQ(w.g().order_line("lin"), "这次要得急，麻烦你了。");
}

// ---- begin and leave ----

TEST(OrderLife, BeginRefusalsChangeNothing) {
    struct Case {
        const char* why;
        Record order;
        int stamina;
    };
    // The last case is one point short: pay 500 costs 23 and the run has 22.
    const Case cases[] = {
        {"empty order", Record::object(), 100},
        {"not an object", Record::array({1}), 100},
        {"stamina short", Record{{"id", "o"}, {"pay", 500}}, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        World w(order_tables());
        w.s().stamina = c.stamina;
        // A snapshot of everything that would be saved, so a refusal that alters any saved field
        // is caught and not just one that touches stamina.
        const Record before = w.g().save_object();
        EXPECT_FALSE(w.g().begin_order(c.order));
        EXPECT_EQ(w.g().save_object(), before);
        EXPECT_TRUE(w.s().current_order.empty());
        EXPECT_EQ(w.changes(), 0);
    }
}

TEST(OrderLife, BeginTakesTheStaminaUpFrontAndLeavingRefundsIt) {
    World w(order_tables());
    const Record o = w.g().order_by_id("o_yu2");  // pay 500: cost 23
    // Exactly the cost, so the order must still be accepted and leave 0.
    w.s().stamina = 23;
    ASSERT_TRUE(w.g().begin_order(o));
    EXPECT_EQ(w.s().stamina, 0);
    EXPECT_EQ(w.s().current_order, o);
    EXPECT_EQ(w.changes(), 1);
    // Beginning an order writes the save at once. The fallback of -1 keeps a missing file or field
    // from passing as 0.
    EXPECT_EQ(get_int(w.saved(), "stamina", -1), 0);

    w.g().abort_order();
    EXPECT_EQ(w.s().stamina, 23);
    EXPECT_TRUE(w.s().current_order.empty());
    EXPECT_EQ(w.changes(), 2);

    // A second call must not refund again, nor announce a change.
    w.g().abort_order();  // nothing in progress
    EXPECT_EQ(w.s().stamina, 23);
    EXPECT_EQ(w.changes(), 2);

    w.s().stamina = 100;
    ASSERT_TRUE(w.g().begin_order(o));
    // Paying 23 left 77; from 95 the refund would reach 118, so it has to stop at 100.
    w.s().stamina = 95;  // the workbench's hint took some meanwhile
    w.g().abort_order();
    EXPECT_EQ(w.s().stamina, 100) << "never beyond the maximum";
}

// ---- delivery ----

TEST(OrderDelivery, BooksMoneyStarsStyleAndClearsTheCurrentOrder) {
    World w(order_tables());
    w.meet({"yu"});
    const Record o = w.g().order_by_id("o_yu1");  // pay 150
    ASSERT_TRUE(w.g().begin_order(o));
    Record r = w.g().evaluate_design(o, "mint", 2, 2);
    // Drops the notice sent by begin_order, so the count below covers the delivery alone.
    w.notices.clear();
    w.g().finish_order(o, r);

    EXPECT_EQ(w.s().money, 63);
    EXPECT_EQ(w.s().orders_today, 1);
    EXPECT_TRUE(w.s().done_orders.get("o_yu1", false));
    EXPECT_EQ(w.s().stars_best.get("o_yu1", 0), 3);
    EXPECT_EQ(w.s()._day_rep, 3);
    EXPECT_EQ(w.s()._day_done, 1);
    EXPECT_EQ(w.s().design_xp, 60);
    EXPECT_EQ(get_int(r, "xp_gain", 0), 60);
    EXPECT_FALSE(get_bool(r, "leveled", true));
    EXPECT_EQ(get_int(r, "level_now", 0), 1);
    EXPECT_TRUE(w.s().current_order.empty());
    // Compared whole, so a field added to the style record has to be added here as well.
    EXPECT_EQ(w.s().last_style["yu"], parse_json(R"({"tone": "mint", "logo": 2, "title_size": 2,
        "day": 1, "order_title": "茶点海报", "stars": 3, "pay": 63})"));
    EXPECT_EQ(w.changes(), 1);
    EXPECT_EQ(get_int(w.saved(), "money", 0), 63);

    // A poorer second delivery keeps the best stars and adds no star gain.
    Record worse = w.g().evaluate_design(o, "sky", 0, 0);
    // The order is no longer in progress and already done, but finish_order still books it: money
    // goes from 63 to 107 and _day_done to 2. _day_rep stays at 3 because the stars do not beat
    // the earlier best.
    w.g().finish_order(o, worse);
    EXPECT_EQ(w.s().stars_best.get("o_yu1", 0), 3);
    EXPECT_EQ(w.s()._day_rep, 3);
    EXPECT_EQ(w.s()._day_done, 2);
    EXPECT_EQ(w.s().money, 63 + 44);
}

TEST(OrderDelivery, StarsPickTheClientsMessage) {
    struct Case {
        int stars;
        const char* text;
    };
    // Three stars take the "high" text and one star the "low" one. The "mid" text is empty, so two
    // stars fall back to yu's message in lines.json.
    for (const Case c :
         {Case{3, "海报我太喜欢了！"}, Case{2, "今天辛苦啦。"}, Case{1, "嗯……再聊。"}}) {
        SCOPED_TRACE(c.stars);
        World w(order_tables());
        deliver(w.g(), w.g().order_by_id("o_yu1"), c.stars);
        EXPECT_EQ(w.s().pending_msg, (Record{{"cid", "yu"}, {"text", c.text}}));
        EXPECT_EQ(w.s().unread.get("yu", 0), 1);
    }
    // An online client sends no message and leaves no unread mark.
    World w(order_tables());
    const Record gig = w.g().gigs_today()[0];
    deliver(w.g(), gig);
    EXPECT_TRUE(w.s().pending_msg.empty());
    EXPECT_TRUE(w.s().unread.empty());
}

TEST(OrderDelivery, SocialPosts) {
    struct Case {
        const char* why;
        const char* order;  // an order id, or "gig"
        int stars;
        int idx_before;
        const char* text;  // nullptr: the post waiting before stays
        int idx_after;
    };
    // The index counts on and is reduced to the list when read: 3 with two posts picks entry 1,
    // the second, and is then stored as 4. A one-star post is not from her list, so it leaves the
    // index where it was.
    const Case cases[] = {
        {"first post", "o_yu1", 2, 0, "新品上架啦", 1},
        {"rotates through her list", "o_yu1", 3, 3, "今天店里好忙", 4},
        {"one star: the half-done post", "o_yu1", 1, 0, "发了张改到一半的图，配文：再改一版就好。",
         0},
        {"no posts of her own", "o_lin1", 3, 0, nullptr, 0},
        {"no posts, one star", "o_lin1", 1, 0, "发了张改到一半的图，配文：再改一版就好。", 0},
        {"online client", "gig", 1, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        World w(order_tables());
        const Record o =
            std::string(c.order) == "gig" ? w.g().gigs_today()[0] : w.g().order_by_id(c.order);
        const std::string client = get_str(o, "client");
        if (c.idx_before) w.s().moment_idx.set(client, c.idx_before);
        const Record waiting{{"cid", "rin"}, {"text", "旧的"}};
        // A post already waiting makes the difference visible between a delivery that posts
        // nothing and one that overwrites it with an empty record.
        w.s().pending_moment = waiting;
        deliver(w.g(), o, c.stars);
        if (c.text)
            EXPECT_EQ(w.s().pending_moment, (Record{{"cid", client}, {"text", c.text}}));
        else
            EXPECT_EQ(w.s().pending_moment, waiting);
        EXPECT_EQ(w.s().moment_idx.get(client, 0), c.idx_after);
    }
}

// A post that names a delivery is posted on that delivery and on no other;
// her turn passes over it.
TEST(OrderDelivery, APostNamingADeliveryWaitsForIt) {
    // The middle post, entry 1, needs o_yu2. Delivering o_yu1 at index 1 passes over it, posts
    // entry 2 and stores 3. Delivering o_yu2 posts it whatever the index is, and leaves the index
    // unchanged.
    struct Case {
        const char* order;
        int idx_before;
        const char* text;
        int idx_after;
    } cases[] = {
        {"o_yu1", 0, "新品上架啦", 1},
        {"o_yu1", 1, "今天店里好忙", 3},
        {"o_yu2", 0, "菜单上墙了，客人都在看", 0},
        {"o_yu2", 2, "菜单上墙了，客人都在看", 2},
        {"x1", 2, "今天店里好忙", 3},
    };
    for (const Case& c : cases) {
        Files files = order_tables();
        files["moments.json"] = R"({"yu": ["新品上架啦",
            {"text": "菜单上墙了，客人都在看", "needs": "o_yu2"}, "今天店里好忙"]})";
        World w(files);
        w.s().moment_idx.set("yu", c.idx_before);
        deliver(w.g(), w.g().order_by_id(c.order), 3);
        EXPECT_EQ(get_str(w.s().pending_moment, "text"), c.text) << c.order << c.idx_before;
        EXPECT_EQ(w.s().moment_idx.get("yu", 0), c.idx_after) << c.order << c.idx_before;
    }
}

TEST(OrderDelivery, ExclusiveOrdersQueueTheirAfterScene) {
    struct Case {
        const char* order;
        Record fragment;
    };
    // x1 queues the client alone. ex_lin has no_fragment set and queues its text along with her,
    // and an order that is not exclusive queues nothing.
    const Case cases[] = {
        {"x1", Record{{"cid", "yu"}}},
        {"ex_lin",
         Record{{"cid", "lin"}, {"text", "画册印了五百本。"}}},  // no second text: the first
        {"o_yu1", Record::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        World w(order_tables());
        deliver(w.g(), w.g().order_by_id(c.order));
        EXPECT_EQ(w.s().pending_fragment, c.fragment);
    }
}

// Her memory of a delivery is praise: a design under two stars is neither
// kept in her shop, brought up at her next order, nor followed by her fragment.
TEST(OrderDelivery, ARejectedDesignIsNeitherKeptNorPraised) {
    for (int stars : {1, 2, 3}) {
        SCOPED_TRACE(stars);
        World w(order_tables());
        w.meet({"yu"});
        w.s().affinity.set("yu", 40);
        deliver(w.g(), w.g().order_by_id("x1"), stars);
        // The record is there even at one star, so the empty lines below come from its stars and
        // not from a missing record.
        ASSERT_EQ(get_int(w.g().design_record("yu"), "stars", 0), stars);
        EXPECT_EQ(w.s().pending_fragment.empty(), stars < 2);
        // Moves past the day of the delivery before her lines are asked for.
        w.s().day = 2;
        EXPECT_EQ(w.g().offline_design_line("yu").empty(), stars < 2);
        EXPECT_EQ(w.g().offline_memory_line("yu", 3).empty(), stars < 2);
        EXPECT_EQ(memory_line(w.g(), "yu", w.g().order_by_id("o_yu1")).empty(), stars < 2);
    }
}

TEST(OrderDelivery, LastStyleFallbacks) {
    World w(order_tables());
    Record bare{{"pay", 10}};  // no design, no stars
    // With nothing in the result, logo, title_size and stars are booked as 1 and the tone as
    // empty. The order has no title, so its name is used.
    w.g().finish_order(w.g().order_by_id("o_rin1"), bare);
    EXPECT_EQ(w.s().last_style["rin"], parse_json(R"({"tone": "", "logo": 1, "title_size": 1,
        "day": 1, "order_title": "工牌设计", "stars": 1, "pay": 10})"));

    Record r{{"stars", 2}, {"pay", 5}};
    // No tone in the result, so the one from the order's wants is taken; with neither title nor
    // name a general title stands in.
    w.g().finish_order(Record{{"id", "q"}, {"client", "lin"}, {"wants", {{"tone", "sky"}}}}, r);
    EXPECT_EQ(get_str(w.s().last_style["lin"], "tone"), "sky");
    EXPECT_EQ(get_str(w.s().last_style["lin"], "order_title"), "给她的设计");

    const Record gig = w.g().gigs_today()[0];
    deliver(w.g(), gig);
    EXPECT_EQ(get_str(w.s().last_style["anon"], "order_title"), get_str(gig, "title"));
}

TEST(OrderDelivery, MovesTheTutorial) {
    struct Case {
        bool on;
        int step;
        const char* order;  // an order id, or "gig"
        int after;
    };
    // Step 1 moves on with a gig as well as with x1, while step 4 needs x1 and ignores o_yu1.
    // Steps 2 and 3 stay put, and so does everything while the tutorial is off.
    const Case cases[] = {
        {true, 1, "gig", 2}, {true, 1, "x1", 2}, {true, 4, "x1", 5},   {true, 4, "o_yu1", 4},
        {true, 2, "gig", 2}, {true, 3, "x1", 3}, {false, 1, "gig", 1}, {false, 4, "x1", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " " + c.order);
        World w(order_tables());
        w.s().tutorial_active = c.on;
        w.s().tutorial_step = c.step;
        const Record o =
            std::string(c.order) == "gig" ? w.g().gigs_today()[0] : w.g().order_by_id(c.order);
        deliver(w.g(), o);
        EXPECT_EQ(w.s().tutorial_step, c.after);
    }
}

// ---- experience ----

TEST(Experience, LevelThresholds) {
    struct Case {
        int xp, level;
    };
    // Pairs such as 179 and 180 sit on both sides of a threshold: reaching the number is enough.
    // Experience far beyond the last one stays at level 8.
    const Case cases[] = {{0, 1},    {179, 1},  {180, 2},  {449, 2},  {450, 3},
                          {799, 3},  {800, 4},  {1300, 5}, {1999, 5}, {2000, 6},
                          {3000, 7}, {4199, 7}, {4200, 8}, {99999, 8}};
    World w(order_tables());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp);
        // Writing the experience is enough, because the level is worked out from it on request;
        // one World can therefore serve all rows.
        w.s().design_xp = c.xp;
        EXPECT_EQ(w.g().design_level(), c.level);
    }
}

// A damaged level table: a threshold that is not a number is never reached,
// and with no table every designer stays at level 1.
TEST(Experience, ADamagedLevelTableNeverRaisesTheLevelPastItsFault) {
    struct Case {
        const char *table, *why;
        // The level is the position of the last threshold reached. With 0, 100, "x", 300 it is 2
        // up to 299 and jumps to 4 at 300, so level 3 is never held.
        int xp, level;
    } cases[] = {{R"({"xp": [0, 100, "x", 300]})", "the entry after a fault still counts", 300, 4},
                 {R"({"xp": [0, 100, "x", 300]})", "a text is never reached", 299, 2},
                 {R"({"xp": []})", "no thresholds", 99999, 1},
                 {R"({"levels": [0, 100]})", "the list under another key", 99999, 1}};
    for (const Case& c : cases) {
        World w(order_tables());
        w.data("levels.json", c.table);
        w.s().design_xp = c.xp;
        EXPECT_EQ(w.g().design_level(), c.level) << c.why;
    }
}

TEST(Experience, AddXpReportsALevelRise) {
    struct Case {
        int from, add, to;
        bool rose;
    };
    // The answer tells whether this call raised the level, not which level holds: 180 + 0 is false
    // although 180 is level 2. A negative amount is ignored, and a gain across several levels
    // still answers true once.
    const Case cases[] = {{170, 10, 180, true},
                          {180, 0, 180, false},
                          {100, 40, 140, false},
                          {100, -50, 100, false},
                          {0, 5000, 5000, true}};
    for (const auto& c : cases) {
        World w(order_tables());
        w.s().design_xp = c.from;
        EXPECT_EQ(w.g().add_xp(c.add), c.rose) << c.from << "+" << c.add;
        EXPECT_EQ(w.s().design_xp, c.to);
    }
}

TEST(Experience, GainFromStarsAndPay) {
    struct Case {
        const char* order;
        int stars, gain;
    };
    // The figures fit 30, plus 10 for each star, plus 1 for each full 200 of pay: pay 500 at three
    // stars gives 30 + 30 + 2 = 62, and pay 199 adds nothing. A missing pay adds nothing here,
    // whereas stamina_cost counts it as 500.
    const Case cases[] = {{R"({"pay": 150})", 1, 40}, {R"({"pay": 150})", 2, 50},
                          {R"({"pay": 199})", 3, 60}, {R"({"pay": 500})", 3, 62},
                          {R"({"pay": 400})", 1, 42}, {R"({})", 2, 50}};
    World w(order_tables());
    for (const auto& c : cases)
        EXPECT_EQ(w.g().xp_gain(parse_json(c.order), c.stars), c.gain) << c.order;

    // Three stars at pay 150 bring 60, so 150 becomes 210 and passes the threshold of 180.
    w.s().design_xp = 150;
    Record r = deliver(w.g(), w.g().order_by_id("o_yu1"));
    EXPECT_TRUE(get_bool(r, "leveled", false));
    EXPECT_EQ(get_int(r, "level_now", 0), 2);
}

TEST(Experience, ClientStatsAndReputationCountOnlyTheTable) {
    World w(order_tables());
    deliver(w.g(), w.g().order_by_id("o_yu1"), 3);
    deliver(w.g(), w.g().order_by_id("o_yu2"), 1);
    deliver(w.g(), w.g().gigs_today()[0], 3);
    // total counts the client's orders in the table, delivered or not. The gig was delivered too,
    // but anon has no orders there, so its figures stay at 0.
    EXPECT_EQ(w.g().client_stats("yu"), parse_json(R"({"total": 3, "done": 2, "best": 3})"));
    EXPECT_EQ(w.g().client_stats("lin"), parse_json(R"({"total": 2, "done": 0, "best": 0})"));
    EXPECT_EQ(w.g().client_stats("anon"), parse_json(R"({"total": 0, "done": 0, "best": 0})"));
    deliver(w.g(), w.g().order_by_id("o_lin1"), 2);
    // The 3 stars of o_yu1 and the 2 of o_lin1 make 5; the single star of o_yu2 and the 3 of the
    // gig add nothing.
    EXPECT_EQ(w.g().reputation(), 5);
}

}  // namespace
}  // namespace dl::test
