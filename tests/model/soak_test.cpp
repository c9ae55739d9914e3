// Random play over every operation of the driver, valid and invalid calls
// alike, with the run's invariants checked after each step.
// DEADLINE_SOAK_RUNS sets the number of seeded runs (default small for CI).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "fixture.h"
#include "sim/driver.h"

using namespace dl;

namespace {

// Operations the soak does not call: they replace the state wholesale or
// reach outside the run.
const std::set<std::string> kSkipped = {"load_game", "new_game", "start_new_game_plus", "set_field",
                                        "backup_save"};

// Inner steps whose false means "nothing more happened", not a refusal.
const std::set<std::string> kNotRefusals = {"add_xp"};

// Operations refuse in three ways: false, an empty object, or an object whose ok is false.
// Numbers, strings and lists count as accepted, so an operation that refuses in another form would
// escape the unchanged-state check in play.
bool looks_refused(const Record& r) {
    if (r.is_boolean()) return !r.get<bool>();
    if (r.is_object()) return r.empty() || (r.contains("ok") && r["ok"] == false);
    return false;
}

// Plays one seeded run in its own temporary directory. The constructor starts a new game and
// gathers the operation names and argument values, play mixes sensible moves with random calls,
// and finished_ tells the test whether the ending was reached. Checks use ASSERT, which returns
// only from the function it stands in, so callers that must stop have to ask for a fatal failure.
class Soak {
  public:
    // One seed feeds both the choice of moves and the game itself, so a failing run can be
    // repeated from its number.
    Soak(uint64_t seed) : rng_(seed) {
        port_ = std::make_unique<PlainPort>(std::string(DEADLINE_DATA_DIR) + "/..", dir_.str());
        port_->quiet = true;
        port_->clock = 1.8e9;
        game_ = std::make_unique<Game>(*port_, GameOptions{seed, true});
        game_->new_game();
        for (const auto& [name, op] : sim::ops())
            if (!kSkipped.contains(name)) names_.push_back(name);
        // Reads the game's tables, so it has to come after the Game is built.
        collect_values();
    }

    // Plays until the ending has been reached or the step budget is spent.
    void play(int max_steps) {
        for (int step = 0; step < max_steps; ++step) {
            const Game& g = *game_;
            if (g.state().day > 31) break;
            // The run has 30 days, and the night after the last one brings day 31. Play stops
            // there and goes through the ending once.
            if (g.state().day > 30) {
                finish_run();
                break;
            }
            // One step in three is a sensible move; the rest are random calls.
            if (rng_.below(3) == 0) {
                play_well();
                check_invariants();
                if (::testing::Test::HasFatalFailure()) return;
                continue;
            }
            // The extra chance for end_day moves the run along. It is 2/3 * 1/12 of the steps, and
            // play_well adds 1/3 * 1/5, together about 366 tries in 3000 steps for the 30 nights
            // needed.
            std::string name =
                rng_.below(12) == 0 ? "end_day" : names_[rng_.below(int(names_.size()))];
            auto it = sim::ops().find(name);
            // Names in names_ come from the same table, so only the literal end_day could be
            // absent.
            if (it == sim::ops().end()) continue;
            Record args = random_args();
            Record before = g.save_object();
            const int day_before = g.state().day;
            Record result;
            try {
                result = it->second(*game_, sim::Args(args));
            } catch (const sim::BadArgs&) {
                // Arguments of the wrong shape must be rejected before anything is touched. Other
                // exceptions are not caught here and fail the test.
                ASSERT_EQ(game_->save_object(), before) << name << " " << args.dump();
                continue;
            }
            // Built after the call so that a failure below also shows the result, cut to 200
            // characters.
            SCOPED_TRACE(name + " " + args.dump() + " -> " + result.dump().substr(0, 200));
            check_invariants();
            if (name != "end_day") {
                ASSERT_EQ(g.state().day, day_before) << "only the night moves the day";
            }
            // Comparing the whole save object catches a partial change, such as money taken before
            // the refusal.
            if (looks_refused(result) && !kNotRefusals.contains(name)) {
                ASSERT_EQ(g.save_object(), before) << "a refusal changed state";
            }
            // Steps 49, 99 and so on reload, unless they were a sensible move or had bad
            // arguments, which continue past this line. The check after the loop covers the final
            // state.
            if (step % 50 == 49) check_reload();
        }
        check_reload();
    }

  private:
    // A sensible move, as a player would make it, so runs get somewhere.
    void play_well() {
        Game& g = *game_;
        static const char* tones[] = {"peach", "mint", "sky", "gold"};
        switch (rng_.below(5)) {
            case 0: {
                Record offers = rng_.below(2) ? g.pool_today() : g.gigs_today();
                if (offers.empty()) return;
                Record order = offers[rng_.below(int(offers.size()))];
                // A refused order is a normal outcome here. Once begun, it is either aborted, one
                // time in six, or evaluated and then finished with that result.
                if (!g.begin_order(order)) return;
                if (rng_.below(6) == 0) return g.abort_order();
                Record result =
                    g.evaluate_design(order, tones[rng_.below(4)], rng_.below(3), rng_.below(3));
                g.finish_order(order, result);
                return;
            }
            case 1: {
                // strings_ also holds item ids and made-up words, so these calls often name nobody
                // real and have to cope with that.
                std::string cid = strings_[rng_.below(int(strings_.size()))];
                g.take_meet_for(cid);
                g.do_chat(cid, rng_.below(4));
                return;
            }
            case 2: {
                const Record& gifts = g.tables().gift_data;
                if (gifts.empty()) return;
                std::string id = get_str(gifts[rng_.below(int(gifts.size()))], "id");
                // The gift is given only if it was bought, though the receiver may again be no
                // character at all.
                if (g.buy_gift(id)) g.give_gift(strings_[rng_.below(int(strings_.size()))], id);
                return;
            }
            case 3: {
                const Record& ev = g.state().pending_event;
                const Record& choices = get_list(ev, "choices");
                if (!choices.empty())
                    g.apply_event_choice(choices[rng_.below(int(choices.size()))]);
                return;
            }
            default:
                g.end_day();
        }
    }

    // The end of the run as the run flow plays it: contest, confession, ending.
    void finish_run() {
        // The order matters: the prize comes first, the confession needs its target picked before
        // it is recorded, and the ending is asked for after both.
        Game& g = *game_;
        Record result = g.contest_result();
        g.claim_contest_prize(result);
        const int paid_once = g.state().money;
        g.claim_contest_prize(result);
        ASSERT_EQ(g.state().money, paid_once) << "the prize is paid once";
        if (g.can_confess()) {
            g.pick_confess_target(g.best_char());
            g.record_confession(rng_.below(2) ? "love" : "silent");
        }
        Record e = g.ending_for();
        ASSERT_FALSE(get_str(e, "ach").empty()) << e.dump();
        g.unlock_ach(get_str(e, "ach"));
        EXPECT_FALSE(g.unlock_ach(get_str(e, "ach"))) << "unlocked once";
        // Set by hand, as no screen shows the ending here; the snapshot for the next run is then
        // taken before the final reload check.
        g.edit().ending_seen = true;
        g.prepare_ng_plus();
        check_invariants();
        check_reload();
        finished_ = true;
    }

  public:
    // Set as the last act of finish_run, so it stays false if the step budget runs out or an
    // ASSERT there returns early.
    bool finished_ = false;

  private:
    void check_invariants() {
        const Game& g = *game_;
        ASSERT_GE(g.state().stamina, 0);
        // The maximum is asked for at each check instead of assumed to be 100, since equipment can
        // raise it.
        ASSERT_LE(g.state().stamina, g.stamina_max());
        for (const auto& [cid, a] : g.state().affinity) {
            ASSERT_GE(a, 0) << cid;
            ASSERT_LE(a, 100) << cid;
        }
    }

    // Saves the run, then builds a second Game on the same directories and compares the two save
    // objects whole. The running game carries on afterwards. The second Game gets seed 1 whatever
    // the run's own seed is.
    void check_reload() {
        ASSERT_TRUE(game_->save_game());
        Record before = game_->save_object();
        PlainPort port2(port_->res_dir(), port_->user_data_dir());
        port2.quiet = true;
        Game again(port2, GameOptions{1, true});
        Record after = again.save_object();
        // Loading a run whose ending was shown without its snapshot takes the
        // snapshot then; everything else must come back as it was.
        if (before["ending_seen"] == true && before["ng_plus_ready"] == false) {
            ASSERT_EQ(after["ng_plus_ready"], true);
            // These three keys belong to the snapshot and differ by design in this case, so both
            // sides drop them before the comparison.
            for (const char* k : {"ng_plus_ready", "ng_plus_cash", "ng_plus_items"}) {
                before.erase(k);
                after.erase(k);
            }
        }
        ASSERT_EQ(after, before) << "save and reload differ";
    }

    // Gathers the argument values: fixed words, real ids and whole records from the tables. Real
    // ids let random calls get past the lookup, while the unknown ones test refusals.
    void collect_values() {
        const Tables& t = game_->tables();
        strings_ = {"",     "nobody", "x1", "cash", "items", "warm",
                    "joke", "quiet",  "1",  "love", "silent"};
        for (const auto& [cid, c] : t.characters.items()) strings_.push_back(cid);
        for (const char* list : {"orders", "shop_items", "locations", "gift_data"}) {
            // The std::string makes this a comparison of text; two const char pointers would
            // compare addresses.
            const Record& l = list == std::string("orders")       ? t.orders
                              : list == std::string("shop_items") ? t.shop_items
                              : list == std::string("locations")  ? t.locations
                                                                  : t.gift_data;
            for (const auto& e : l) {
                strings_.push_back(get_str(e, "id"));
                objects_.push_back(e);
            }
        }
        for (const auto& th : get_list(t.contest_work_data, "themes"))
            strings_.push_back(get_str(th, "id"));
        // An empty object and an order with unknown id and client stand in for damaged records.
        objects_.push_back(Record::object());
        objects_.push_back({{"id", "ghost"}, {"client", "nobody"}});
    }

    Record random_value() {
        switch (rng_.below(6)) {
            case 0:
            case 1:
                return strings_[rng_.below(int(strings_.size()))];
            case 2:
                // Negative and too large numbers are included to try indexes outside a list.
                return rng_.range(-2, 5);
            case 3:
                return rng_.below(2) == 1;
            case 4: {
                // Sometimes a live record: today's order pool or the current order.
                const Record& cur = game_->state().current_order;
                // The record is returned by value, so the operation works on a copy and cannot
                // change its own argument by changing the state.
                if (!cur.empty() && rng_.below(2)) return cur;
                if (!game_->state()._pool.empty())
                    return game_->state()._pool[rng_.below(int(game_->state()._pool.size()))];
                return objects_[rng_.below(int(objects_.size()))];
            }
            default:
                return rng_.unit() * 1.5;
        }
    }

    // Makes zero to three values without regard to what the operation expects, which is what leads
    // to BadArgs.
    Record random_args() {
        Record a = Record::array();
        int n = rng_.below(4);
        for (int i = 0; i < n; ++i) a.push_back(random_value());
        return a;
    }

    // Members are destroyed in reverse order: the game goes before the port it was built on, and
    // the directory after both.
    test::TempDir dir_;
    Rng rng_;
    std::unique_ptr<PlainPort> port_;
    std::unique_ptr<Game> game_;
    std::vector<std::string> names_, strings_;
    std::vector<Record> objects_;
};

}  // namespace

TEST(Soak, RandomPlayKeepsTheRunSound) {
    int runs = 12;
    // atoi gives 0 for text that is no number, and max turns that into one run.
    if (const char* env = std::getenv("DEADLINE_SOAK_RUNS")) runs = std::max(1, std::atoi(env));
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("seed " + std::to_string(run + 1));
        Soak soak(static_cast<uint64_t>(run + 1));
        soak.play(3000);
        // Stops at the first seed that breaks a rule, whereas a run that merely misses its ending
        // lets the remaining seeds play.
        if (HasFatalFailure()) return;
        EXPECT_TRUE(soak.finished_) << "the run reached its ending";
    }
}
