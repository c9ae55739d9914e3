// The online shop with its parcels, the convenience store and the used market.
#include <cmath>
#include <cstdio>

#include "model/game.h"

namespace dl {

namespace {

// Sells items by three routes that take the money at once but deliver differently: an online order
// becomes a parcel due the next day, convenience food restores stamina on the spot, and used
// equipment is owned immediately with its own quality. The item lists are rebuilt from the loaded
// tables on each call and sorted by effect, so the weekly deals and weekend offers follow from the
// day number and list order and need no saved state. An online order goes through buy_item into
// s_.pending and takes effect in claim_pending.
struct Group {
    const char* type;
    const char* name;
    int order;
};
const Group kGroups[] = {{"stamina_max", "体力上限", 0}, {"cost_cut", "节省体力", 1},
                         {"prof", "专业度", 2},          {"pay", "委托报酬", 3},
                         {"restore", "恢复体力", 4},     {"aff", "好感", 5}};

std::string effect_type(const Record& item) {
    return get_str(get_obj(item, "effect"), "type");
}
// Tables hold effects to kEffectMax on load; the clamp here covers records
// that come from elsewhere (the used market's offers, the driver).
double effect_value(const Record& item) {
    return std::clamp(get_real(get_obj(item, "effect"), "value", 0.0), -kEffectMax, kEffectMax);
}

// Reals are compared on a fixed grid: "equal within tolerance" is not transitive
// and would break the sort.
long long quantised(double v) {
    // The clamp in effect_value keeps v within 1000 either way, so the scaled number stays near a
    // billion and fits easily.
    return std::llround(v * 1e6);
}

// Stable sort by effect group, effect value, then the given price.
template <class Price>
void sort_items(Record& list, Price price) {
    // Stability matters beyond looks: items equal in group, value and price keep their table
    // order, and the deals and used offers pick by index from this list.
    std::stable_sort(list.begin(), list.end(), [&](const Record& a, const Record& b) {
        int ga = Game::effect_group_order(effect_type(a)),
            gb = Game::effect_group_order(effect_type(b));
        if (ga != gb) return ga < gb;
        long long va = quantised(effect_value(a)), vb = quantised(effect_value(b));
        if (va != vb) return va < vb;
        return price(a) < price(b);
    });
}

std::string printf_int(const char* fmt, int v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

}  // namespace

std::string Game::effect_group_name(const std::string& kind) {
    for (const auto& g : kGroups)
        if (kind == g.type) return g.name;
    return "其他";
}

int Game::effect_group_order(const std::string& kind) {
    for (const auto& g : kGroups)
        if (kind == g.type) return g.order;
    // Unknown effect types sort after the listed groups, whose orders run from 0 to 5.
    return 9;
}

std::string Game::item_effect_short(const Record& item) {
    const std::string type = effect_type(item);
    const double v = effect_value(item);
    // Truncated as the stamina purchases truncate it, so 12.9 reads as 12 and restores 12.
    const int whole = static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9));
    const int pct = round_half_away(v * 100);
    if (type == "stamina_max") return printf_int("体力上限 +%d", whole);
    if (type == "cost_cut") return printf_int("行动消耗 -%d%%", pct);
    if (type == "prof") return printf_int("专业度 +%d", whole);
    if (type == "pay") return printf_int("尾款 +%d%%", pct);
    if (type == "restore") return printf_int("回复 %d 体力", whole);
    if (type == "aff") return printf_int("好感 +%d", whole);
    return "其他";
}

Record Game::online_items() const {
    Record list = Record::array();
    for (const auto& item : t_.shop_items)
        if (item.is_object() && get_str(item, "category") == "equipment") list.push_back(item);
    // Sorts by the list price. Calling price_of here would recurse, since it asks weekly_deal_ids,
    // which builds this same list.
    sort_items(list, [](const Record& r) { return get_int(r, "price", 0); });
    return list;
}

Record Game::weekly_deal_ids() const {
    Record ids = Record::array();
    const Record items = online_items();
    const int n = static_cast<int>(items.size());
    if (n == 0) return ids;
    // Days 1 to 7 are week 0 and day 8 starts week 1.
    const int week = (s_.day - 1) / 7;
    // The window moves three places a week and wraps: with 10 items, week 2 takes indexes 6, 7, 8
    // and week 3 takes 9, 0, 1. With fewer than three items an id repeats, which is harmless to
    // the lookup in price_of.
    for (int i = 0; i < 3; ++i)
        ids.push_back(get_str(items[static_cast<size_t>(((week * 3 + i) % n + n) % n)], "id"));
    return ids;
}

int Game::price_of(const Record& item) const {
    const int price = get_int(item, "price", 0);
    if (get_str(item, "category") != "equipment") return price;
    const std::string id = get_str(item, "id");
    // A deal takes a fifth off, so 250 becomes 200. Other categories have already returned their
    // list price.
    for (const auto& deal : weekly_deal_ids())
        if (deal == id) return round_half_away(price * 0.8);
    return price;
}

bool Game::has_pending(const std::string& id) const {
    for (const auto& p : s_.pending)
        if (get_str(p, "id") == id) return true;
    return false;
}

bool Game::can_buy(const Record& item) const {
    if (s_.money < price_of(item)) return false;
    // Equipment is held once, so a parcel still on its way blocks a second order too. Other
    // categories can be ordered repeatedly.
    if (get_str(item, "category") == "equipment") {
        const std::string id = get_str(item, "id");
        if (is_owned(id) || has_pending(id)) return false;
    }
    return true;
}

bool Game::buy_item(const std::string& id) {
    const Record& item = item_by_id(id);
    if (item.empty() || !can_buy(item)) return false;
    s_.money -= price_of(item);
    // Ownership is untouched until the parcel is claimed; an order on day 4 can be claimed from
    // day 5.
    s_.pending.push_back(Record{{"id", id}, {"day", s_.day + 1}});
    save_game();
    _tutorial_purchase();
    state_changed.emit();
    return true;
}

bool Game::has_mail_ready() const {
    for (const auto& p : s_.pending)
        if (get_int(p, "day", 0) <= s_.day) return true;
    return false;
}

bool Game::claim_pending(int idx) {
    if (idx < 0 || idx >= static_cast<int>(s_.pending.size())) return false;
    const Record parcel = s_.pending[static_cast<size_t>(idx)];
    if (get_int(parcel, "day", 0) > s_.day) return false;
    const std::string id = get_str(parcel, "id");
    const Record& item = item_by_id(id);
    // A parcel whose id finds no item grants nothing but is still removed below, so it cannot stay
    // in the list for good.
    if (!item.empty()) {
        const std::string cat = get_str(item, "category");
        if (cat == "equipment") {
            s_.owned[id] = true;
        } else {
            // Non-equipment is stored as a count; a missing or unreadable entry starts from 0, and
            // add_count caps the total.
            s_.owned[id] = add_count(to_int(s_.owned.value(id, Record(0)), 0), 1);
            // Restoring items outside the "life" category also act at the moment of claiming.
            // Stamina above the maximum is lost: 95 plus 20 with a maximum of 100 gives 100.
            if (cat != "life" && effect_type(item) == "restore")
                s_.stamina =
                    std::clamp(s_.stamina + static_cast<int>(effect_value(item)), 0, stamina_max());
        }
    }
    s_.pending.erase(static_cast<size_t>(idx));
    commit();
    return true;
}

int Game::convenience_price(const Record& item) {
    // A 12% markup over the table price: 25 becomes 28, and 10 becomes 11 after rounding.
    return round_half_away(get_int(item, "price", 0) * 1.12);
}

Record Game::convenience_items() const {
    Record list = Record::array();
    for (const auto& item : t_.shop_items)
        if (item.is_object() && get_str(item, "category") == "consumable") list.push_back(item);
    // Compares effect values without grouping by type, then the marked-up price the player pays.
    std::stable_sort(list.begin(), list.end(), [](const Record& a, const Record& b) {
        long long va = quantised(effect_value(a)), vb = quantised(effect_value(b));
        if (va != vb) return va < vb;
        return convenience_price(a) < convenience_price(b);
    });
    return list;
}

// One purchase a day, refused at full stamina so the day's turn isn't spent for nothing. The food
// is consumed here and enters neither owned nor pending.
bool Game::buy_convenience(const std::string& id) {
    if (s_.food_day == s_.day) return false;
    if (s_.stamina >= stamina_max()) return false;
    const Record& item = item_by_id(id);
    if (item.empty() || get_str(item, "category") != "consumable") return false;
    const int price = convenience_price(item);
    if (s_.money < price) return false;
    s_.money -= price;
    s_.food_day = s_.day;
    s_.stamina = std::clamp(s_.stamina + static_cast<int>(effect_value(item)), 0, stamina_max());
    save_game();
    _tutorial_purchase();
    state_changed.emit();
    return true;
}

// Depends on the day, the item table and what is owned or on its way, with no random draw.
// buy_used relies on this to rebuild the same offers and prices.
Record Game::used_offers() const {
    Record offers = Record::array();
    if (!is_weekend()) return offers;
    const Record items = online_items();
    const int n = static_cast<int>(items.size());
    if (n == 0) return offers;
    for (int i = 0; i < 3; ++i) {
        // On day 6 with 10 items the slots land on indexes 0, 3 and 6.
        const Record& item = items[static_cast<size_t>(((s_.day * 5 + i * 3) % n + n) % n)];
        const std::string id = get_str(item, "id");
        // A skipped slot is not refilled, so there may be fewer than three offers, but the
        // remaining slots keep their items.
        if (is_owned(id) || has_pending(id)) continue;
        // On a weekend day exactly one slot meets this: slot 1 on day 6, slot 0 on day 7. A
        // bargain costs more but works better: a base of 200 sells for 130 at quality 1.15,
        // against 100 at 0.8.
        const bool bargain = (s_.day + i) % 7 == 0;
        const int base = get_int(item, "price", 0);
        const double quality = bargain ? 1.15 : 0.8;
        // What it does once bought: its effect at the offer's quality.
        Record as_bought = Record{{"effect", get_obj(item, "effect")}};
        // Scales just the copy used for the text. An effect of 10 reads as 8 in an ordinary offer,
        // while the offer's own "effect" field carries the table value beside "quality".
        as_bought["effect"]["value"] = effect_value(item) * quality;
        offers.push_back(Record{{"id", id},
                                {"name", get_str(item, "name")},
                                {"base", base},
                                {"price", round_half_away(base * (bargain ? 0.65 : 0.5))},
                                {"quality", quality},
                                {"bargain", bargain},
                                {"desc", get_str(item, "desc")},
                                {"effect", get_obj(item, "effect")},
                                {"effect_text", item_effect_short(as_bought)}});
    }
    sort_items(offers, [](const Record& r) { return get_int(r, "price", 0); });
    return offers;
}

bool Game::buy_used(const std::string& id) {
    // used_bought isn't cleared when a day passes, so it counts only together with a matching
    // used_day.
    if (s_.used_day == s_.day && s_.used_bought) return false;
    if (is_owned(id) || has_pending(id)) return false;
    const Record offers = used_offers();
    const Record* offer = nullptr;
    // Searching today's offers enforces the weekend rule and the offered price here as well; an id
    // that isn't on offer is refused.
    for (const auto& o : offers)
        if (get_str(o, "id") == id) {
            offer = &o;
            break;
        }
    if (!offer) return false;
    const int price = get_int(*offer, "price", 0);
    if (s_.money < price) return false;
    s_.money -= price;
    s_.owned[id] = true;
    // Quality is kept per item id, apart from owned, which holds just true for equipment.
    s_.item_quality.set(id, get_real(*offer, "quality", 1.0));
    s_.used_day = s_.day;
    s_.used_bought = true;
    commit();
    return true;
}

bool Game::is_weekend() const {
    // Days 6 and 7 are the first weekend, then 13 and 14; the added 7 keeps the remainder
    // non-negative.
    const int m = ((s_.day % 7) + 7) % 7;
    return m == 6 || m == 0;
}

}  // namespace dl
