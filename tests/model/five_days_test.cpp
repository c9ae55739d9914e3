// Five whole days played through the model alone: take, score, deliver, sleep.
#include <map>

#include "fixture.h"

namespace dl::test {
namespace {

struct Figures {
    int cost;
    int pay[3];  // 1, 2, 3 stars
    int xp[3];
};

// The fixture's commissions, worked out by hand from their listed pay.
const std::map<std::string, Figures> kCommissions = {
    {"o_yu1", {14, {44, 54, 63}, {40, 50, 60}}},     // pay 150
    {"x1", {14, {44, 54, 63}, {40, 50, 60}}},        // pay 150
    {"o_yu2", {23, {147, 179, 210}, {42, 52, 62}}},  // pay 500
    {"o_lin1", {15, {59, 71, 84}, {41, 51, 61}}},    // pay 200
    {"ex_lin", {18, {88, 107, 126}, {41, 51, 61}}},  // pay 300
    {"o_rin1", {13, {29, 36, 42}, {40, 50, 60}}},    // pay 100
};

// A gig's figures from its listed pay p: cost 10 + p / 40 (× 1.18 for a rush),
// pay p × (0.55 + 0.15 × stars) × 0.85, experience 30 + 10 × stars.
Figures gig_figures(const Record& gig) {
    const int p = get_int(gig, "pay", 0);
    const double k = get_str(gig, "mod") == "rush" ? 1.18 : 1.0;
    Figures f{};
    f.cost = std::clamp(round_half_away((10 + p / 40.0) * k), 10, 70);
    for (int s = 1; s <= 3; ++s) {
        f.pay[s - 1] = round_half_away(p * (0.55 + 0.15 * s) * 0.85);
        f.xp[s - 1] = 30 + 10 * s;
    }
    return f;
}

struct Player {
    World& w;
    int money = 0, xp = 0, stamina = 100;

    void check(const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(w.s().money, money);
        EXPECT_EQ(w.s().design_xp, xp);
        EXPECT_EQ(w.s().stamina, stamina);
    }

    // Takes the order, delivers it with the given stars and checks every step.
    void work(const Record& order, const Figures& f, int stars) {
        const std::string id = get_str(order, "id");
        ASSERT_TRUE(w.g().begin_order(order)) << id;
        stamina -= f.cost;
        check("took " + id);

        Record t = w.g().design_targets(order);
        int logo = get_int(t, "logo", 1), title = get_int(t, "title_size", 2);
        if (stars < 3) title = title == 2 ? 0 : 2;
        if (stars < 2) logo = (logo + 1) % 3;
        Record r = w.g().evaluate_design(w.s().current_order, get_str(t, "tone"), logo, title);
        ASSERT_EQ(get_int(r, "stars", 0), stars) << id;
        EXPECT_EQ(get_int(r, "pay", 0), f.pay[stars - 1]) << id;
        check("scored " + id);

        w.g().finish_order(order, r);
        money += f.pay[stars - 1];
        xp += f.xp[stars - 1];
        check("delivered " + id);
    }

    void commission(int stars) {
        const Record pool = w.g().pool_today();
        ASSERT_EQ(pool.size(), 1u);
        const std::string id = get_str(pool[0], "id");
        ASSERT_TRUE(kCommissions.count(id)) << id;
        work(pool[0], kCommissions.at(id), stars);
    }

    void gig(int stars) {
        const Record gigs = w.g().gigs_today();
        ASSERT_FALSE(gigs.empty());
        work(gigs[0], gig_figures(gigs[0]), stars);
    }

    void sleep(int day, int earned, int done) {
        const Record sum = w.g().end_day();
        EXPECT_EQ(get_int(sum, "day", 0), day);
        EXPECT_EQ(get_int(sum, "earned", 0), earned);
        EXPECT_EQ(get_int(sum, "done", 0), done);
        EXPECT_EQ(get_int(sum, "money", 0), money);
        stamina = w.g().stamina_max();
        check("slept after day " + std::to_string(day));
        EXPECT_EQ(w.s().day, day + 1);
        EXPECT_EQ(w.s().orders_today, 0);
    }
};

TEST(FiveDays, TakeScoreDeliverSleep) {
    World w(order_tables());
    Player p{w};
    p.check("morning of day 1");

    // Day 1: her first commission, then an online gig.
    w.s().met_flags.set("yu", true);
    int start = p.money;
    p.commission(3);
    EXPECT_TRUE(w.g().pool_today().empty()) << "one commission a day";
    p.gig(2);
    p.sleep(1, p.money - start, 2);

    // Day 2: a second client; a gig taken and left again costs nothing.
    w.s().met_flags.set("lin", true);
    start = p.money;
    p.commission(2);
    const Record gig = w.g().gigs_today()[0];
    ASSERT_TRUE(w.g().begin_order(gig));
    w.g().abort_order();
    p.check("left a gig");
    p.sleep(2, p.money - start, 1);

    // Day 3: a third client and a poor delivery.
    w.s().met_flags.set("rin", true);
    start = p.money;
    p.commission(1);
    p.sleep(3, p.money - start, 1);

    // Day 4: only the gig board; a restart in the middle changes nothing.
    start = p.money;
    const Record board = w.g().gigs_today();
    w.g().save_game();
    w.start();
    EXPECT_EQ(w.g().gigs_today(), board);
    p.gig(3);
    p.gig(1);
    p.sleep(4, p.money - start, 2);

    // Day 5: a full day, then bed.
    start = p.money;
    p.commission(3);
    p.gig(3);
    p.gig(3);
    p.sleep(5, p.money - start, 3);

    EXPECT_EQ(w.s().done_orders.size(), 9u);
    EXPECT_EQ(get_int(w.saved(), "money", 0), p.money);
    EXPECT_EQ(get_int(w.saved(), "design_xp", 0), p.xp);
}

}  // namespace
}  // namespace dl::test
