// Orders: the day's client pool and gig board, the life of an order from
// begin to delivery, and design experience.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "model/game.h"

namespace dl {

namespace {

// The board holds up to this many gigs, while gigs_today() lists only kGigsShown at a time; the
// rest move up as gigs are delivered.
constexpr int kMaxGigs = 16;
constexpr const char* kRepeatPrefix = "回头单 · ";
constexpr int kGigsShown = 4;

// What an order's "mod" changes: its label, the label's colour, and the factor stamina_cost()
// multiplies by.
struct ModInfo {
    const char* mod;
    const char* text;
    const char* color;
    double stamina;
};

constexpr ModInfo kMods[] = {
    {"rush", "急单", "C25B4E", 1.18},
    {"revision", "改稿", "7A6FA8", 1.08},
    {"lowball", "低价", "4A6C8C", 0.85},
};
constexpr ModInfo kNoMod = {"", "", "6B5B52", 1.0};

// A missing or unknown mod gives kNoMod, whose factor of 1.0 leaves the cost alone. The reference
// points at a constant, so it outlives the order.
const ModInfo& mod_of(const Record& order) {
    const std::string mod = get_str(order, "mod");
    for (const auto& m : kMods)
        if (mod == m.mod) return m;
    return kNoMod;
}

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool starts_with(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// The format must take exactly two ints; a result longer than 63 bytes is cut.
std::string fmt2(const char* f, int a, int b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, a, b);
    return buf;
}

}  // namespace

// ---- the day's client pool ----

double Game::_order_weight(const Record& order) const {
    // Weights are relative shares for the draw in pool_today(), not chances. Between one level 1
    // and one level 3 order, day 5 weighs 1.0 against 0.15, so the harder one comes up about 13%
    // of the time; on day 20 it is 0.65 against 2.8, about 81%.
    const int level = order_level(order);
    const int d = s_.day;
    if (level >= 3) return d < 12 ? 0.15 : d < 20 ? 0.7 : 2.8;
    if (level == 2) return d < 8 ? 0.3 : d < 18 ? 1.3 : 2.2;
    return d < 15 ? 1.0 : 0.65;
}

void Game::_drop_pool() {
    // Both the day and the list are reset, so the next pool_today() that gets past its delivery
    // check draws anew.
    s_._pool_day = -1;
    s_._pool.clear();
}

// Offers at most one commission a day. The draw is cached in _pool under its day, and an empty
// result is worked out again on the next call, so someone met later the same day can still bring
// an order.
Record Game::pool_today() {
    Record out = Record::array();
    // finish_order() raises this count for gigs too, so a delivery of either kind empties the pool
    // for the day.
    if (s_.orders_today > 0) return out;
    if (s_._pool_day == s_.day && !s_._pool.empty()) {
        for (const auto& o : s_._pool) out.push_back(o);
        return out;
    }

    std::vector<std::string> met;
    for (const auto& [cid, ch] : t_.characters.items())
        if (cid != "anon" && is_met(cid)) met.push_back(cid);
    s_._pool_day = s_.day;
    s_._pool.clear();
    if (met.empty()) return out;

    std::vector<Record> candidates;
    for (const auto& o : t_.orders) {
        if (!o.is_object() || !contains(met, get_str(o, "client"))) continue;
        // has() asks only whether the id was ever recorded, so a delivered commission does not
        // return under its own id, whatever its stars.
        if (s_.done_orders.has(get_str(o, "id"))) continue;
        if (get_bool(o, "exclusive", false) &&
            affinity_of(get_str(o, "client")) < get_int(o, "aff_req", 60))
            continue;
        // An order that follows one of her chapters waits until it was seen.
        if (get_int(o, "story_req", 0) > character_story_progress(get_str(o, "client"))) continue;
        if (order_locked(o)) continue;
        candidates.push_back(o);
    }

    // Seeded by the day alone, apart from rng_: the same day with the same candidates draws the
    // same order, and looking at the pool does not shift other random results.
    Rng gen(static_cast<uint64_t>(s_.day) * 7919 + 13);
    // A repeat is the fallback for a day without new work, and repeat_done_day, set on delivery,
    // keeps it to one a day.
    if (candidates.empty() && s_.repeat_done_day != s_.day) {
        // Only work she has had from you can be ordered again: an order never
        // delivered (a gated exclusive above all) has nothing to come back to.
        std::vector<const Record*> theirs;
        for (const auto& o : t_.orders)
            if (o.is_object() && contains(met, get_str(o, "client")) &&
                s_.done_orders.has(get_str(o, "id")))
                theirs.push_back(&o);
        if (!theirs.empty()) {
            // A copy, since the fields changed below must not reach the order table.
            Record rep = *theirs[static_cast<size_t>(gen.below(static_cast<int>(theirs.size())))];
            s_.repeat_seq = add_count(s_.repeat_seq, 1);
            const std::string title = get_str(rep, "title");
            // A repeat pays 60%: 500 becomes 300, and an order without a pay counts as 300 and
            // gives 180.
            const int pay =
                std::clamp(round_half_away(get_real(rep, "pay", 300.0) * 0.6), 0, kMoneyMax);
            // The id is new each time, such as repeat_9_4 for day 9 and sequence 4. Under the old
            // id check_begin_order() would refuse it as already done.
            rep["id"] = fmt2("repeat_%d_%d", s_.day, s_.repeat_seq);
            rep["title"] = kRepeatPrefix + title;
            rep["pay"] = pay;
            // Cleared so that delivering the repeat does not queue the exclusive's fragment a
            // second time.
            rep["exclusive"] = false;
            candidates.push_back(std::move(rep));
        }
    }

    while (s_._pool.empty() && !candidates.empty()) {
        double total = 0;
        for (const auto& c : candidates) total += _order_weight(c);
        // Weighted pick: walk the candidates, subtracting each weight until nothing is left. With
        // weights 1.0 and 0.3 and a draw of 0.9, left starts at 1.17, falls to 0.17, then to
        // -0.13, so the second is taken. Should rounding leave a remainder after the last one,
        // pick stays at the first.
        double left = gen.unit() * total;
        size_t pick = 0;
        for (size_t i = 0; i < candidates.size(); ++i) {
            left -= _order_weight(candidates[i]);
            if (left <= 0) {
                pick = i;
                break;
            }
        }
        s_._pool.push_back(std::move(candidates[pick]));
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    for (const auto& o : s_._pool) out.push_back(o);
    return out;
}

// A failed id is refused before anything else, even the tutorial's order. Not const, because
// pool_today() may have to draw the day's pool.
bool Game::in_pool(const Record& order) {
    const std::string id = get_str(order, "id");
    if (contains(s_.failed_ids, id)) return false;
    // The tutorial's own commission stays on offer until it is delivered.
    if (id == "x1" && s_.tutorial_exclusive_unlocked && !s_.done_orders.has("x1")) return true;
    for (const auto& o : pool_today())
        if (get_str(o, "id") == id) return true;
    return false;
}

// Counts only new work: a repeat order or one that already failed does not make it a day with an
// order.
bool Game::has_order_today() {
    for (const auto& o : pool_today()) {
        const std::string id = get_str(o, "id");
        if (!starts_with(id, "repeat_") && !contains(s_.failed_ids, id)) return true;
    }
    return false;
}

std::string Game::no_commission_line() const {
    if (s_.orders_today > 0) return "今天已经交过一单了。新的委托明天再来，线上小单还能接。";
    return "今天没有单子。去别处转转，或者接线上小单。";
}

// ---- the gig board ----

void Game::_build_gig_board() {
    s_._gig_day = s_.day;
    s_._gig_cache.clear();
    // The board depends on the day alone, with every value drawn from this one generator in a
    // fixed order. Adding, dropping or moving a draw changes the pay and templates of all gigs
    // after it.
    Rng gen(static_cast<uint64_t>(s_.day) * 9973 + 17);
    std::vector<Record> templates;
    for (const auto& t : t_.gig_templates) templates.push_back(t);
    const int rush = 1 + gen.range(0, 1);
    const int count = std::min(kMaxGigs, static_cast<int>(templates.size()));
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<size_t>(gen.below(static_cast<int>(templates.size())));
        Record tpl = std::move(templates[at]);
        // Drawn templates leave the list, so none appears twice on one board.
        templates.erase(templates.begin() + static_cast<std::ptrdiff_t>(at));
        const char* tone = TONES[gen.below(4)];
        // The first gigs drawn are the rush ones; they pay 1.3 times as much, 78 instead of 60,
        // and their mod makes them cost more stamina.
        const bool is_rush = i < rush;
        int pay = gen.range(50, 70);
        if (is_rush) pay = round_half_away(pay * 1.3);
        const int logo = gen.range(0, 2);
        // What the brief asks for; the draws above stay so the day's pay does not move.
        const Record& own = get_obj(tpl, "wants");
        Record wants = {{"tone", tone}, {"logo", logo}, {"coverage", "full"}};
        // The template's own wants replace the drawn ones whole; the two are not merged field by
        // field.
        if (!own.empty()) wants = own;
        s_._gig_cache.push_back(Record{
            {"id", fmt2("gig_%d_%d", s_.day, i)},
            {"client", "anon"},
            {"gig", true},
            {"title", get_str(tpl, "title")},
            {"brief", get_str(tpl, "brief")},
            {"pay", pay},
            {"mod", is_rush ? "rush" : ""},
            {"product", get_str(tpl, "prop")},
            {"poster_title", get_str(tpl, "poster_title")},
            {"poster_tag", get_str(tpl, "poster_tag")},
            {"logo_text", get_str(tpl, "logo_text")},
            {"wants", wants},
            {"demands", Record::array()},
            {"level", 1},
        });
    }
}

// Gigs delivered or in hand are skipped, so the next on the board moves up: with gig_3_0 done, day
// 3 shows gig_3_1 to gig_3_4 if the board has that many.
Record Game::gigs_today() {
    if (s_._gig_day != s_.day || s_._gig_cache.empty()) _build_gig_board();
    const std::string current = get_str(s_.current_order, "id");
    Record out = Record::array();
    for (const auto& g : s_._gig_cache) {
        if (static_cast<int>(out.size()) >= kGigsShown) break;
        const std::string id = get_str(g, "id");
        if (s_.done_orders.has(id) || id == current) continue;
        out.push_back(g);
    }
    return out;
}

// ---- an order's figures ----

std::string Game::order_line(const std::string& cid) const {
    return get_str(get_obj(t_.line_data, cid), "order", "这次要得急，麻烦你了。");
}

int Game::stamina_cost(const Record& order) const {
    // With cost_mult() at 1, a pay of 800 costs 10 + 20 = 30, and as a rush order 35.4, rounded to
    // 35. A missing pay counts as 500. However small or large the pay, the cost stays within 10 to
    // 70.
    const double base = 10 + get_real(order, "pay", 500.0) / 40;
    return std::clamp(round_half_away(base * cost_mult() * mod_of(order).stamina), 10, 70);
}

bool Game::can_take(const Record& order) const {
    return s_.stamina >= stamina_cost(order);
}

std::string Game::order_mod_text(const Record& order) const {
    return mod_of(order).text;
}

std::string Game::order_mod_color(const Record& order) const {
    return mod_of(order).color;
}

int Game::order_level(const Record& order) const {
    return get_int(order, "level", 1);
}

// ---- the life of an order ----

Verdict Game::check_begin_order(const Record& order) const {
    // Checks run from done to level to stamina, and the first that fails supplies the text shown.
    // A record that is empty or no object is refused without a text.
    if (!order.is_object() || order.empty()) return Verdict::no("");
    // A gig is told apart from a commission only in what the refusal says.
    const bool gig = get_str(order, "client") == "anon" || get_bool(order, "gig", false);
    if (s_.done_orders.get(get_str(order, "id"), false)) return Verdict::no("这单今天已经做过了");
    if (order_locked(order)) return Verdict::no("设计水平不够，先接几单练练");
    if (!can_take(order)) return Verdict::no(gig ? "体力不够" : "体力不够，接不了这单");
    return Verdict::yes();
}

bool Game::begin_order(const Record& order) {
    // The check is repeated here, so a refused order changes nothing even if the caller did not
    // ask first.
    if (!check_begin_order(order)) return false;
    s_.stamina -= stamina_cost(order);
    s_.current_order = order;
    commit();
    return true;
}

void Game::abort_order() {
    if (s_.current_order.empty()) return;
    // The refund is worked out again from the stored order, so current_order must still be there
    // at this point; it stops at stamina_max().
    s_.stamina = std::min(s_.stamina + stamina_cost(s_.current_order), stamina_max());
    s_.current_order = Record::object();
    commit();
}

bool Game::take_hint_stamina(int cost) {
    // A negative cost counts as 0, so a hint cannot give stamina back. Nothing is committed here.
    cost = std::max(0, cost);
    if (s_.stamina < cost) return false;
    s_.stamina -= cost;
    return true;
}

namespace {
struct MomentPick {
    int at = -1;    // the post, or -1 for none
    int turns = 0;  // how far her turn moves on
};

// A post naming a delivery ({text, needs: an order id}) is posted on that
// delivery, before her turn; otherwise her next post in turn that names none.
MomentPick moment_for(const Record& posts, int turn, const std::string& order_id) {
    // An empty list skips both loops, so turn % n never divides by zero, and the result is -1.
    const int n = static_cast<int>(posts.size());
    for (int k = 0; k < n; ++k)
        if (get_str(posts[static_cast<size_t>(k)], "needs") == order_id && !order_id.empty())
            return {k, 0};
    for (int k = 0; k < n; ++k) {
        // Starts at her turn and goes round once. With 4 posts and turn 5 it starts at post 1; if
        // that one names a delivery, post 2 is taken and turns is 2, so the next search starts at
        // 7 % 4 = 3.
        const int at = (turn % n + k) % n;
        if (get_str(posts[static_cast<size_t>(at)], "needs").empty()) return {at, k + 1};
    }
    return {};
}
}  // namespace

// Books a delivery in one go: moment, fragment, remembered style, money, stars, experience and
// thank-you message, with one commit at the end. The result is also an output, gaining xp_gain,
// leveled and level_now for the caller.
void Game::finish_order(const Record& order, Record& result) {
    if (!result.is_object()) result = Record::object();
    const std::string id = get_str(order, "id");
    const std::string client = get_str(order, "client");
    // A result from outside (the driver) is held to what a design can earn.
    const int stars = std::clamp(get_int(result, "stars", 1), 0, 3);
    const int pay = std::clamp(get_int(result, "pay", 0), 0, kMoneyMax);

    s_.orders_today = add_count(s_.orders_today, 1);
    // Step 1 moves on with any delivery, step 4 only with the tutorial's own order.
    if (tutorial_on()) {
        if (s_.tutorial_step == 1)
            advance_tutorial(2);
        else if (s_.tutorial_step == 4 && id == "x1")
            advance_tutorial(5);
    }

    if (client != "anon") {
        const Record& posts = get_list(t_.moments, client);
        const int n = static_cast<int>(posts.size());
        const int i = std::max(0, s_.moment_idx.get(client, 0));
        // Weak work gets this fixed post and leaves moment_idx alone, so her own post is still
        // next.
        if (stars < 2) {
            s_.pending_moment =
                Record{{"cid", client}, {"text", "发了张改到一半的图，配文：再改一版就好。"}};
        } else if (const MomentPick pick = moment_for(posts, i, id); pick.at >= 0) {
            const Record& post = posts[static_cast<size_t>(pick.at)];
            s_.pending_moment =
                Record{{"cid", client},
                       {"text", post.is_object() ? get_str(post, "text") : to_text(post)}};
            if (pick.turns > 0) {
                // At the top of the range the count wraps to the same place in the list.
                const int from = i <= std::numeric_limits<int>::max() - n ? i : i % n;
                s_.moment_idx.set(client, from + pick.turns);
            }
        }
    }

    // Her later fragment tells how she treasured the work: not after a rejected one.
    if (get_bool(order, "exclusive", false) && stars >= 2) {
        // An order marked no_fragment carries its text in the record itself; otherwise only her id
        // is stored.
        if (get_bool(order, "no_fragment", false)) {
            std::string text = get_str(t_.exclusive_after2, client);
            if (text.empty()) text = get_str(t_.exclusive_after, client);
            s_.pending_fragment = Record{{"cid", client}, {"text", text}};
        } else {
            s_.pending_fragment = Record{{"cid", client}};
        }
    }

    if (!client.empty()) {
        const Record& design = get_obj(result, "design");
        std::string tone = get_str(design, "tone");
        if (tone.empty()) tone = get_str(get_obj(order, "wants"), "tone");
        std::string title = get_str(order, "title");
        // She remembers the work itself, not the repeat order's label.
        if (starts_with(id, "repeat_") && starts_with(title, kRepeatPrefix))
            title = title.substr(std::char_traits<char>::length(kRepeatPrefix));
        if (title.empty()) title = get_str(order, "name");
        if (title.empty()) title = "给她的设计";
        s_.last_style[client] = Record{
            {"tone", tone},
            {"logo", get_int(design, "logo", 1)},
            {"title_size", get_int(design, "title_size", 1)},
            {"day", s_.day},
            {"order_title", title},
            {"stars", stars},
            {"pay", pay},
        };
    }

    s_.done_orders.set(id, true);
    if (starts_with(id, "repeat_")) s_.repeat_done_day = s_.day;
    _drop_pool();

    _earn(pay);

    const int old_best = s_.stars_best.get(id, 0);
    // Only an improvement counts: 3 stars after a best of 1 add 2 to the day's reputation, and a
    // delivery with 0 stars leaves no entry.
    if (stars > old_best) {
        s_._day_rep = add_count(s_._day_rep, stars - old_best);
        s_.stars_best.set(id, stars);
    }
    s_._day_done = add_count(s_._day_done, 1);

    const int gain = xp_gain(order, stars);
    const bool leveled = add_xp(gain);
    result["xp_gain"] = gain;

    // This fills the message slot and raises the unread count. A thanks line below then replaces
    // the text without counting again, so one delivery adds one unread message. For "anon" the
    // call does nothing.
    queue_msg(client);
    if (!get_str(result, "second").empty()) {
        const Record& hers = get_obj(t_.result_lines, client);
        const char* kind = stars >= 3 ? "praise" : stars == 2 ? "neutral" : "sad";
        if (has_key(hers, kind)) take_rationed_turn(hers[kind], "result_" + client + "_" + kind);
    }
    const char* tier = stars >= 3 ? "high" : stars == 2 ? "mid" : "low";
    const Record& thanks = get_list(get_obj(t_.order_msgs, client), tier);
    const std::string key = "thanks_" + client + "_" + tier;
    // turn_text() only reads the line; the turn moves on in take_turn() once the message is set.
    if (const std::string line = turn_text(thanks, key); !line.empty()) {
        s_.pending_msg = Record{{"cid", client}, {"text", line}};
        if (const std::string kind = get_str(t_.msg_kinds, std::string("order_") + tier);
            !kind.empty())
            s_.pending_msg["replies"] = kind;
        take_turn(thanks, key);
    }

    result["leveled"] = leveled;
    result["level_now"] = design_level();
    // Emptied last: a caller may pass current_order itself as order, and order is read up to
    // xp_gain().
    s_.current_order = Record::object();
    commit();
}

// ---- experience and records ----

int Game::design_level() const {
    // The first threshold is level 1's own; an entry that is not a number is never reached.
    int level = 1;
    // The scan does not stop at a threshold not yet reached; the highest one reached decides. With
    // thresholds 0, 100, 250 and 120 experience the level is 2.
    for (size_t i = 1; i < t_.level_xp.size(); ++i)
        if (s_.design_xp >= to_int(t_.level_xp[i], kXpMax)) level = static_cast<int>(i) + 1;
    return level;
}

int Game::xp_gain(const Record& order, int stars) const {
    // An order paying 500 with 2 stars gives 30 + 20 + 2 = 52. The pay part is whole-number
    // division, so a pay below 200 adds nothing.
    const long long gain = 30 + 10LL * std::clamp(stars, 0, 3) +
                           std::clamp(get_int(order, "pay", 0), 0, kMoneyMax) / 200;
    return static_cast<int>(gain);
}

bool Game::add_xp(int n) {
    const int before = design_level();
    // Added in 64 bits and then capped at kXpMax, so a large gain cannot overflow; a negative one
    // counts as 0.
    const long long xp = static_cast<long long>(s_.design_xp) + std::max(0, n);
    s_.design_xp = static_cast<int>(std::min<long long>(xp, kXpMax));
    return design_level() > before;
}

Record Game::client_stats(const std::string& cid) const {
    int total = 0, done = 0, best = 0;
    for (const auto& o : t_.orders) {
        if (!o.is_object() || get_str(o, "client") != cid) continue;
        total = add_count(total, 1);
        const int b = s_.stars_best.get(get_str(o, "id"), 0);
        // Done means at least one star: a delivery with 0 stars is in done_orders but not counted
        // here.
        if (b > 0) done = add_count(done, 1);
        best = std::max(best, b);
    }
    return Record{{"total", total}, {"done", done}, {"best", best}};
}

int Game::reputation() const {
    // Each client adds only her best result, so three orders of 3 stars for one client give 3,
    // while 3 and 2 from two clients give 5.
    int sum = 0;
    for (const auto& [cid, ch] : t_.characters.items())
        sum = add_count(sum, get_int(client_stats(cid), "best", 0));
    return sum;
}

}  // namespace dl
