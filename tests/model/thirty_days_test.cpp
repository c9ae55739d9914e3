// Thirty days on the shipped data through the headless driver: every client is
// met, her commissions are taken and delivered, and every line the road of an
// order shows is there.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/validate.h"
#include "sim/driver.h"

namespace dl {
namespace {

// Wraps one driver on the shipped data. Most steps go through named operations, while game() and
// t() reach into the same game for what the checks read directly.
class SimRun {
  public:
    SimRun() : d_(options()) {}

    static sim::DriverOptions options() {
        sim::DriverOptions o;
        o.res_dir = DEADLINE_DATA_DIR "/..";
        o.data_dir = DEADLINE_DATA_DIR;
        return o;
    }

    // Returns the "result" of the reply, or an empty Record if it has none. A refused operation is
    // a test failure but does not end the run, so the cause is reported before whatever follows
    // from it.
    Record call(const std::string& op, Record args = Record::array()) {
        Record cmd = Record::array({op});
        for (auto& a : args) cmd.push_back(a);
        Record out = d_.handle(cmd);
        EXPECT_TRUE(get_bool(out, "ok", false)) << op << ": " << out.dump();
        return out.contains("result") ? out["result"] : Record();
    }
    // For operations that take one string and answer with something shown as text.
    std::string text(const std::string& op, const std::string& arg) {
        return to_text(call(op, Record::array({arg})));
    }

    Game& game() { return d_.game(); }
    const Tables& t() { return d_.game().tables(); }

  private:
    sim::Driver d_;
};

// What the order dialogue, the result card and the room show for a commission.
void expect_lines(SimRun& run, const Record& order, const Record& result, int day) {
    const std::string cid = get_str(order, "client"), id = get_str(order, "id");
    SCOPED_TRACE("day " + std::to_string(day) + " order " + id);
    // Her lines are filed by client id, not by order, so one entry has to serve all her
    // commissions.
    const Record& talk = get_obj(run.t().order_more, cid);
    const int stars = get_int(result, "stars", 0);
    // Exclusive orders open with lines of their own, the ex_ pair. Ordinary ones need the plain
    // pair, and from day 12 or from level 2 the late lists too: level 1 on day 3 skips that check,
    // level 2 on day 3 does not.
    if (get_bool(order, "exclusive", false)) {
        EXPECT_FALSE(get_str(talk, "ex_open").empty());
        EXPECT_FALSE(get_str(talk, "ex_detail").empty());
    } else {
        EXPECT_FALSE(get_str(talk, "open").empty());
        EXPECT_FALSE(get_str(talk, "detail").empty());
        if (day >= 12 || get_int(order, "level", 1) >= 2) {
            const Record& late = get_obj(run.t().order_late, cid);
            EXPECT_FALSE(get_list(late, "opens").empty());
            EXPECT_FALSE(get_list(late, "details").empty());
        }
    }
    EXPECT_FALSE(get_str(order, "brief").empty());
    EXPECT_FALSE(get_str(talk, "yes").empty());
    EXPECT_FALSE(get_str(talk, "no").empty());

    // Three stars or more praise, two are neutral, one or none is sad. A result without "stars"
    // counts as 0 and so as sad.
    const char* tier = stars >= 3 ? "praise" : stars == 2 ? "neutral" : "sad";
    EXPECT_FALSE(get_str(run.game().character(cid), tier).empty());
    // The same tier name is a key in two tables, her character entry and her result lines; a new
    // tier would need both.
    EXPECT_TRUE(has_key(get_obj(run.t().result_lines, cid), tier));
    EXPECT_FALSE(get_str(result, "reaction").empty());

    // The pending message and moment must name this client, so the function has to run straight
    // after her order is finished, before a gig is finished or the day ends.
    const RunState& s = run.game().state();
    EXPECT_EQ(get_str(s.pending_msg, "cid"), cid);
    EXPECT_FALSE(get_str(s.pending_msg, "text").empty());
    EXPECT_EQ(get_str(s.pending_moment, "cid"), cid);
    EXPECT_FALSE(get_str(s.pending_moment, "text").empty());
    if (get_bool(order, "exclusive", false)) {
        // The order's own fragment comes first and her exclusive_after line stands in when it is
        // empty; one of the two has to exist.
        std::string after = get_str(s.pending_fragment, "text");
        if (after.empty()) after = get_str(run.t().exclusive_after, cid);
        EXPECT_FALSE(after.empty());
    }

    EXPECT_FALSE(run.text("character_place_name", cid).empty());
    EXPECT_FALSE(run.text("idle_line", cid).empty());
    const std::string face = run.text("pick_expr", cid);
    // The face she picks must be one she has, or there would be nothing to draw.
    EXPECT_TRUE(run.game().has_expr(cid, face)) << face;
}

// What a place shows of each of its clients, every day of the month.
TEST(ThirtyDays, EveryClientIsFoundAtHerPlaceEachDay) {
    SimRun run;
    run.call("new_game");
    // The places are read once, before the loop. Only the day is set for each round, without
    // end_day, so the rest of the state is not carried through a month of play.
    Record places = run.call("location_list");
    std::set<std::string> seen;
    for (int day = 1; day <= 30; ++day) {
        run.call("set", Record::array({"day", day}));
        for (const auto& place : places) {
            for (const auto& c : get_list(place, "chars")) {
                const std::string cid = to_text(c);
                SCOPED_TRACE("day " + std::to_string(day) + " " + cid);
                seen.insert(cid);
                // Checks both directions: the place lists her, and asking for her gives the name
                // of that same place.
                EXPECT_EQ(run.text("character_place_name", cid), get_str(place, "name"));
                EXPECT_FALSE(run.text("idle_line", cid).empty());
                const std::string face = run.text("pick_expr", cid);
                EXPECT_TRUE(run.game().has_expr(cid, face)) << face;
            }
        }
    }
    // Equal sizes mean that as many different clients were found as the cast has, so nobody is
    // left without a place.
    EXPECT_EQ(seen.size(), kCastIds.size());
}

TEST(ThirtyDays, EveryClientsOrdersHaveTheirLines) {
    // Collects every absent operation before skipping, so the message names them all at once and
    // not just the first.
    std::vector<std::string> missing;
    for (const char* op : {"pool_today", "gigs_today", "begin_order", "design_targets",
                           "evaluate_design", "finish_order", "end_day"})
        if (!sim::ops().count(op)) missing.push_back(op);
    if (!missing.empty()) {
        std::string list;
        for (const auto& m : missing) list += " " + m;
        GTEST_SKIP() << "the order rules are not in this build yet:" << list;
    }

    SimRun run;
    run.call("new_game");
    run.game().skip_tutorial();
    // Meet the clients a place at a time, as a new player walks the city.
    const std::vector<std::vector<std::string>> meet_on = {
        {"yu"}, {"lin", "man"}, {"rin", "boss", "bai"}, {"lu"}, {"su"}, {"zhi"}};

    // Grows from day to day, because setting met_flags replaces the whole record: on day 2 it
    // holds yu, lin and man, and by day 6 all nine.
    Record met = Record::object();
    std::map<std::string, int> delivered;
    std::set<std::string> gig_titles;
    for (int day = 1; day <= 30; ++day) {
        // end_day has to move the calendar by exactly one. Stopping here keeps a stuck day from
        // filling the log with later failures.
        ASSERT_EQ(run.game().state().day, day);
        // The plan covers the first six days, and day 1 is index 0.
        if (day <= static_cast<int>(meet_on.size())) {
            for (const auto& cid : meet_on[day - 1]) met[cid] = true;
            run.call("set", Record::array({"met_flags", met}));
        }

        Record pool = run.call("pool_today");
        if (!pool.empty()) {
            Record order = pool[0];
            const std::string cid = get_str(order, "client");
            // A refused commission ends the test, since the steps below work on the order that
            // begin_order has made current.
            ASSERT_TRUE(run.call("begin_order", Record::array({order})).get<bool>());
            Record want = run.call("design_targets", Record::array({order}));
            // Mostly right; every fifth day a little off, so the lower lines show too.
            int title = get_int(want, "title_size", 2);
            // A wanted size of 2 becomes 0 and anything else becomes 2, so the size is wrong for
            // certain on days 5, 10, 15 and so on.
            if (day % 5 == 0) title = title == 2 ? 0 : 2;
            Record result =
                run.call("evaluate_design",
                         Record::array({run.game().state().current_order, get_str(want, "tone"),
                                        get_int(want, "logo", 1), title}));
            // The checks are made on what finish_order returns, not on the bare evaluation, so the
            // stars and the reaction they read are those of the finished order.
            result = run.call("finish_order", Record::array({order, result}));
            expect_lines(run, order, result, day);
            ++delivered[cid];
            // Her liking grows with the work, so her exclusive orders open up.
            run.game().add_affinity(cid, 25);
        }

        Record gigs = run.call("gigs_today");
        EXPECT_FALSE(gigs.empty()) << "day " << day;
        // A gig may be refused, unlike a commission: the day then goes on without one, and only an
        // empty list is a failure.
        if (!gigs.empty() && run.call("begin_order", Record::array({gigs[0]})).get<bool>()) {
            for (const char* k :
                 {"title", "brief", "product", "poster_title", "poster_tag", "logo_text"})
                EXPECT_FALSE(get_str(gigs[0], k).empty()) << k;
            // A set, so a title that comes back on another day counts once.
            gig_titles.insert(get_str(gigs[0], "title"));
            Record want = run.call("design_targets", Record::array({gigs[0]}));
            Record result =
                run.call("evaluate_design",
                         Record::array({gigs[0], get_str(want, "tone"), get_int(want, "logo", 1),
                                        get_int(want, "title_size", 2)}));
            run.call("finish_order", Record::array({gigs[0], result}));
        }
        run.call("end_day");
    }

    // operator[] enters 0 for a client who was never served, so she fails the check by name and
    // adds nothing to the sum below.
    for (const auto& cid : kCastIds) EXPECT_GE(delivered[cid], 1) << cid << " was never served";
    int commissions = 0;
    for (const auto& [cid, n] : delivered) commissions += n;
    // One commission for each of the thirty days. A day with an empty pool is passed over quietly
    // in the loop and shows up here as a lower total.
    EXPECT_EQ(commissions, 30);
    // Thirty days of gigs should not look like the same few jobs.
    EXPECT_GE(gig_titles.size(), 16u);
}

}  // namespace
}  // namespace dl
