// Fishing, the weekend market stall and part-time shifts.
#include <cmath>
#include <cstdio>

#include "model/game.h"

namespace dl {

// Turns stamina into money by two ways: fish are caught, kept in a basket and sold at a weekend
// stall, and part-time shifts pay at once with a chance of an event. The basket is held twice, as
// the total s_.fish and as counts per kind in s_.fish_kinds, and a sale empties both. Each stall
// and shift is limited by a stored day number. The check_ methods give the player a reason for a
// refusal, while the acting methods test the conditions again themselves before changing state.
Record Game::catch_fish() {
    load_fish_data();
    const Record& kinds = t_.fish_data;
    if (kinds.empty()) return Record::object();
    long long total = 0;
    // A negative weight counts as zero here and in the second loop; the two must agree or the roll
    // would not match the running sum.
    for (const auto& f : kinds) total += std::max(0, get_int(f, "weight", 1));
    // The lower bound of 1 gives the draw a valid range even when the weights sum to zero.
    const int roll = rng_.below(static_cast<int>(std::clamp<long long>(total, 1, INT32_MAX)));
    // The first kind stands if no running sum passes the roll, as when all weights are zero.
    const Record* pick = &kinds[0];
    long long run = 0;
    for (const auto& f : kinds) {
        run += std::max(0, get_int(f, "weight", 1));
        // With weights 5, 3 and 2, a roll of 6 passes over the first kind (5) and stops at the
        // second (8).
        if (run > roll) {
            pick = &f;
            break;
        }
    }
    const std::string id = get_str(*pick, "id");
    s_.fish_kinds.set(id, add_count(s_.fish_kinds.get(id, 0), 1));
    s_.fish = add_count(s_.fish, 1);
    return *pick;
}

int Game::fish_cost() const {
    return action_cost(15);
}

int Game::part_time_cost(const std::string& place) const {
    return action_cost(get_int(part_time_at(place), "cost", 20));
}

// The caller decides success. A miss still costs the stamina and is committed, with an empty
// "caught"; too little stamina returns an empty object and changes nothing.
Record Game::go_fish(bool success) {
    const int cost = fish_cost();
    if (s_.stamina < cost) return Record::object();
    s_.stamina -= cost;
    Record caught = success ? catch_fish() : Record::object();
    commit();
    return Record{{"fish", s_.fish}, {"caught", caught}};
}

int Game::fish_value() {
    load_fish_data();
    // Without any counts per kind, each fish is worth a flat 40, so three make 120. add_money from
    // 0 serves as a clamp to the money range.
    if (s_.fish_kinds.empty()) return add_money(0, s_.fish * 40LL);
    long long sum = 0;
    for (const auto& f : t_.fish_data)
        sum +=
            static_cast<long long>(s_.fish_kinds.get(get_str(f, "id"), 0)) * get_int(f, "value", 0);
    return add_money(0, sum);
}

std::string Game::fish_basket_text() {
    load_fish_data();
    std::string out;
    for (const auto& f : t_.fish_data) {
        const int n = s_.fish_kinds.get(get_str(f, "id"), 0);
        // Follows the order of the fish table and leaves out kinds not in the basket.
        if (n <= 0) continue;
        if (!out.empty()) out += "、";
        out += get_str(f, "name") + "×" + std::to_string(n);
    }
    return out.empty() ? "空" : out;
}

int Game::stall_cost() const {
    return action_cost(20);
}

bool Game::can_stall() {
    return is_weekend() && s_.stall_done_day != s_.day && s_.stamina >= stall_cost() &&
           s_.fish >= 1;
}

Record Game::stall_offers() {
    if (!can_stall()) return Record::array();
    // Seeding a local generator from the day and basket makes repeated calls return the same rates
    // and leaves rng_ untouched. do_stall_rate depends on that to recognise a rate shown earlier.
    // The 64-bit casts keep the products from overflowing.
    const long long seed =
        static_cast<long long>(s_.day) * 3571 + static_cast<long long>(fish_value()) * 17 + s_.fish;
    Rng r(static_cast<uint64_t>(seed));
    auto uniform = [&](double lo, double hi) { return lo + r.unit() * (hi - lo); };
    double rates[3];
    for (double& x : rates) x = uniform(0.66, 1.3);
    const int idx = r.below(3);
    // One customer, picked at random, is drawn again from the higher range, so at least one rate
    // is 1.18 or more. The order of the draws is part of the result: changing it changes the
    // offers for a given seed.
    rates[idx] = uniform(1.18, 1.36);
    return Record::array({rates[0], rates[1], rates[2]});
}

// The rate is one the customers offered, or the 0.6 of letting the last one
// go; any other number a caller names is refused.
Record Game::do_stall_rate(double rate) {
    if (!can_stall()) return Record::object();
    constexpr double kClosingRate = 0.6;
    // The small tolerance accepts a rate that lost its last digits on the way back from the
    // caller.
    bool offered = std::abs(rate - kClosingRate) < 1e-9;
    for (const auto& r : stall_offers())
        offered = offered || std::abs(to_real(r, -1) - rate) < 1e-9;
    if (!offered) return Record::object();
    // Must be read before the basket is cleared below, since the value comes from those counts.
    const int base = fish_value();
    const int sales = add_money(0, round_half_away(base * rate));
    const int profit = sales - STALL_FEE;
    s_.stamina = std::max(0, s_.stamina - stall_cost());
    s_.fish = 0;
    s_.fish_kinds.clear();
    s_.stall_done_day = s_.day;
    // A gain goes through _earn; a loss is taken from money directly and stops at zero, so holding
    // 20 with a loss of 50 leaves 0.
    if (profit > 0)
        _earn(profit);
    else
        s_.money = std::max(0, add_money(s_.money, profit));
    commit();
    return Record{
        {"profit", profit}, {"sales", sales}, {"busted", false}, {"rate", rate}, {"base", base}};
}

Verdict Game::check_money(int price) const {
    if (s_.money >= price) return Verdict::yes();
    return Verdict::no("钱不够：要 ¥" + std::to_string(price) + "，手头 ¥" +
                       std::to_string(s_.money));
}

Verdict Game::check_fish() const {
    const int cost = fish_cost();
    if (s_.stamina >= cost) return Verdict::yes();
    return Verdict::no("体力不够：要 " + std::to_string(cost) + "，剩 " +
                       std::to_string(s_.stamina));
}

// Tests the same conditions as can_stall; the order decides which reason is shown when several
// apply.
Verdict Game::check_stall() const {
    if (!is_weekend()) return Verdict::no("周末才开市。");
    if (s_.stall_done_day == s_.day) return Verdict::no("今天已经摆过摊了。");
    if (s_.fish < 1) return Verdict::no("鱼篓是空的，先去公园钓几条。");
    const int cost = action_cost(20);
    if (s_.stamina < cost)
        return Verdict::no("体力不够：要 " + std::to_string(cost) + "，剩 " +
                           std::to_string(s_.stamina));
    return Verdict::yes();
}

Verdict Game::check_part_time(const std::string& place) const {
    // The has() test comes first so that a place with no recorded shift isn't compared with today.
    if (s_.part_time_days.has(place) && s_.part_time_days.get(place) == s_.day)
        return Verdict::no("今天已经在这里做过兼职了，明天再来。");
    if (part_time_at(place).empty()) return Verdict::no("这里今天没有兼职。");
    const int cost = part_time_cost(place);
    if (s_.stamina < cost)
        return Verdict::no("体力不够：要 " + std::to_string(cost) + "，剩 " +
                           std::to_string(s_.stamina));
    return Verdict::yes();
}

bool Game::can_part_time(const std::string& place) const {
    if (s_.part_time_days.has(place) && s_.part_time_days.get(place) == s_.day) return false;
    const Record& job = part_time_at(place);
    if (job.empty()) return false;
    return s_.stamina >= part_time_cost(place);
}

Record Game::do_part_time(const std::string& place) {
    // A refusal carries no "pay", so callers need to look at "ok" first. The text is empty when
    // stamina is what falls short.
    auto refuse = [](const char* text) { return Record{{"ok", false}, {"text", text}}; };
    if (s_.part_time_days.has(place) && s_.part_time_days.get(place) == s_.day)
        return refuse("今天已经在这个地方做过兼职了，明天再来。");
    const Record& job = part_time_at(place);
    if (job.empty()) return refuse("这里今天没有兼职。");
    const int cost = part_time_cost(place);
    if (s_.stamina < cost) return refuse("");

    s_.stamina -= cost;
    int pay = std::clamp(get_int(job, "pay", 60), 0, kMoneyMax);
    char buf[256];
    std::snprintf(buf, sizeof buf, "你在%s做了半天兼职，拿到 ¥%d。",
                  get_str(location_by_id(place), "name", "店里").c_str(), pay);
    std::string text = buf;
    std::string who;
    bool event = false;

    // A chance of 25 means 25 rolls in 100; a missing chance counts as 0 and gives no event.
    if (rng_.below(100) < get_int(job, "event_chance", 0)) {
        std::vector<const Record*> pool;
        for (const auto& e : get_list(job, "events")) {
            if (!e.is_object()) continue;
            const std::string c = get_str(e, "char");
            // An event naming a character needs her to have been met; one without a name is open
            // to everyone.
            if (c.empty() || is_met(c)) pool.push_back(&e);
        }
        // If no event qualifies, the shift stays ordinary even though the roll succeeded.
        if (!pool.empty()) {
            const Record& ev =
                *pool[static_cast<size_t>(rng_.below(static_cast<int>(pool.size())))];
            event = true;
            // A bonus may be negative, but the pay stops at zero: 60 with a bonus of -80 pays 0.
            pay = std::max(0, add_money(pay, get_int(ev, "bonus", 0)));
            if (const std::string t = get_str(ev, "text"); !t.empty()) text = t;
            who = get_str(ev, "char");
            if (!who.empty() && get_int(ev, "aff", 0) != 0)
                add_affinity(who, get_int(ev, "aff", 0));
        }
    }
    _earn(pay);
    // Recorded per place, so a shift elsewhere is still possible on the same day.
    s_.part_time_days.set(place, s_.day);
    commit();
    // "event": a chance event changed the shift, so its text is worth telling.
    return Record{{"ok", true}, {"pay", pay}, {"text", text}, {"char", who}, {"event", event}};
}

}  // namespace dl
