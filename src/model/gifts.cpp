// Gifts: bought at the mall, one given to each character a day, favourites count half again.
#include "model/game.h"
#include "model/relations.h"

namespace dl {

namespace {
// The gain a gift asks for: its own, half again for her favourite.
int asked_gain(const Record& gift, bool loved) {
    const int base = gift.empty() ? 5 : get_int(gift, "aff", 5);
    return loved ? round_half_away(base * 1.5) : base;
}
}  // namespace

bool Game::buy_gift(const std::string& id) {
    if (id.empty()) return false;
    const Record& gift = gift_by_id(id);
    if (gift.empty()) return false;
    const int price = get_int(gift, "price", 0);
    if (s_.money < price) return false;
    s_.money -= price;
    s_.gifts.set(id, add_count(s_.gifts.get(id, 0), 1));
    save_game();
    _tutorial_purchase();
    state_changed.emit();
    return true;
}

int Game::gift_gain(const std::string& cid, const std::string& id) const {
    const int asked = asked_gain(gift_by_id(id), get_str(t_.favorites, cid) == id);
    // What she will really gain: halved at 80 and over, nothing past 100.
    const int before = affinity_of(cid);
    return affinity_after(before, asked) - before;
}

Record Game::give_gift(const std::string& cid, const std::string& id) {
    if (cid.empty() || s_.gifts.get(id, 0) < 1) return Record::object();
    if (const int* d = s_.gift_day.find(cid); d && *d == s_.day) return Record::object();

    s_.gifts[id] -= 1;
    s_.gift_day.set(cid, s_.day);
    s_.gift_count.set(cid, add_count(s_.gift_count.get(cid, 0), 1));

    const bool loved = get_str(t_.favorites, cid) == id;
    const int before = affinity_of(cid);
    add_affinity(cid, asked_gain(gift_by_id(id), loved));
    commit();
    // The gain reported is the one applied, so the card and her figure agree.
    return Record{{"aff", affinity_of(cid) - before}, {"loved", loved}};
}

}  // namespace dl
