// A new run, and the second playthrough that inherits from the last one.
#include "model/game.h"
#include "model/save_fields.h"

namespace dl {

// Builds the run in a fresh RunState and moves it over s_ in one step, so a field that is neither
// flagged kept_by_new_game nor copied by hand below falls back to its default. A new field that
// must outlive a run needs one of the two.
void Game::new_game() {
    RunState next;
    for (const auto& f : save_fields())
        if (f.kept_by_new_game) f.copy(next, s_);
    next.ui_scale_pending = s_.ui_scale_pending;
    next.force_mobile_style = s_.force_mobile_style;
    next.tutorial_active = true;
    next.opening_done = false;
    s_ = std::move(next);
    // Asked after the move, so stamina_max() answers for the new run and not for the one just
    // left.
    s_.stamina = stamina_max();
    s_._day_start_money = s_.money;
    s_._day_income = 0;
    commit();
}

void Game::prepare_ng_plus() {
    _take_ng_plus_snapshot();
    save_game();
}

void Game::_take_ng_plus_snapshot() {
    s_.ng_plus_ready = true;
    // A debt is not inherited: money of -200 is stored as 0.
    s_.ng_plus_cash = std::max(0, s_.money);
    s_.ng_plus_items = capped_snapshot(Record{{"gifts", dict_to_json(s_.gifts)},
                                              {"seeds", s_.seeds},
                                              {"fish_kinds", dict_to_json(s_.fish_kinds)},
                                              {"item_quality", dict_to_json(s_.item_quality)}});
}

namespace {
// Negative or non-numeric counts add nothing, and a value that is no object sums to 0.
int sum_counts(const Record& m) {
    int n = 0;
    if (m.is_object())
        for (const auto& [k, v] : m.items()) n = add_count(n, std::max(0, to_int(v, 0)));
    return n;
}
}  // namespace

int Game::ng_plus_item_count() const {
    if (!s_.ng_plus_ready) return 0;
    const Record& items = s_.ng_plus_items;
    // Seeds are kept in the snapshot but nothing shows them: neither counted nor drawn.
    long long n = sum_counts(get_obj(items, "gifts"));
    n += sum_counts(get_obj(items, "fish_kinds"));
    n += static_cast<long long>(get_obj(items, "item_quality").size());
    return add_count(0, n);
}

void Game::start_new_game_plus(const std::string& mode) {
    // Cash and items are copied out first because new_game() replaces s_. A mode other than "cash"
    // or "items" then starts a plain new run.
    const int cash = s_.ng_plus_cash;
    const Record items = capped_snapshot(s_.ng_plus_items);
    new_game();

    if (mode == "cash") {
        s_.money = cash / 2;
    } else if (mode == "items") {
        struct Unit {
            char kind;  // g gift, f fish, i item
            std::string id;
            double quality = 1.0;
        };
        std::vector<Unit> units;
        // The snapshot is capped per list and per entry; the whole list is capped
        // too, so a doctored snapshot cannot make a huge one.
        const size_t cap = kCarriedUnitsMax;
        // The lists fill the cap in the order gifts, fish, items, so a full cap leaves out the
        // later ones. A count of zero or below adds no unit.
        auto add = [&](Unit u, int n) {
            for (int i = 0; i < n && units.size() < cap; ++i) units.push_back(u);
        };
        for (const auto& [id, n] : get_obj(items, "gifts").items()) add({'g', id}, to_int(n, 0));
        for (const auto& [id, n] : get_obj(items, "fish_kinds").items())
            add({'f', id}, to_int(n, 0));
        for (const auto& [id, q] : get_obj(items, "item_quality").items())
            add({'i', id, to_real(q, 1.0)}, 1);

        if (!units.empty()) {
            rng_.shuffle(units);
            // Half the shuffled units are carried, rounded up and at least one: 5 units give 3,
            // and 1 unit gives 1.
            size_t take =
                std::max<size_t>(1, static_cast<size_t>(round_half_away(units.size() / 2.0)));
            for (size_t i = 0; i < take && i < units.size(); ++i) {
                const Unit& u = units[i];
                switch (u.kind) {
                    case 'g':
                        s_.gifts[u.id] = add_count(s_.gifts.get(u.id, 0), 1);
                        break;
                    case 'f':
                        s_.fish_kinds[u.id] = add_count(s_.fish_kinds.get(u.id, 0), 1);
                        // The total moves together with the count of its kind.
                        s_.fish = add_count(s_.fish, 1);
                        break;
                    case 'i':
                        s_.owned[u.id] = true;
                        s_.item_quality.set(u.id, u.quality);
                        break;
                }
            }
        }
    }
    // Set again because the inherited cash came after new_game() had noted the day's opening
    // money.
    s_._day_start_money = s_.money;
    s_._day_income = 0;
    save_game();
}

}  // namespace dl
