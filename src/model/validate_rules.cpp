// Checks of the rule tables: the level thresholds, the tier names, the meeting
// days and the characters' places.
#include <cmath>
#include <iterator>

#include "model/game.h"
#include "model/validate.h"

namespace dl::checks {
namespace {

// The type test comes first because reading a text as a double throws. A float with no fraction
// passes, so 3.0 is whole and 2.5 is not; both ends of the range count.
bool whole(const Record& v, double lo, double hi) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return d == std::trunc(d) && d >= lo && d <= hi;
}

}  // namespace

// Thresholds must climb strictly from 0: for 0, 100, 100 the third entry is reported, since 100 <=
// 100.
void levels(ContentCheck& c) {
    const char* f = "levels.json: xp";
    const Record& xp = c.t.level_xp;
    if (!c.is_list(f, xp)) return;
    if (xp.empty()) return c.fail(f, "is empty");
    if (!whole(xp[0], 0, 0)) c.fail(f, "level 1 should start at 0");
    for (size_t i = 1; i < xp.size(); ++i) {
        const std::string where = std::string(f) + "[" + std::to_string(i) + "]";
        if (!whole(xp[i], 1, kXpMax))
            c.fail(where, "is not a whole number of experience");
        else if (xp[i - 1].is_number() && xp[i].get<double>() <= xp[i - 1].get<double>())
            c.fail(where, "does not rise above the level before");
    }
}

void tiers(ContentCheck& c) {
    const char* f = "tiers.json: names";
    c.text_list(f, c.t.tier_names);
    // N steps cut the scale into N + 1 tiers, so three steps need four names.
    const size_t want = std::size(Game::TIER_STEPS) + 1;
    if (c.t.tier_names.is_array() && c.t.tier_names.size() != want)
        c.fail(f, "should name " + std::to_string(want) + " tiers, one more than the steps");
}

void meet_days(ContentCheck& c) {
    c.per_client("meet_days.json", c.t.meet_days,
                 [&](const std::string& where, const std::string&, const Record& day) {
                     if (!whole(day, 1, kDeadlineDay))
                         c.fail(where, "should be a day from 1 to " + std::to_string(kDeadlineDay));
                 });
}

void char_places(ContentCheck& c) {
    c.per_client("char_places.json", c.t.char_places,
                 [&](const std::string& where, const std::string&, const Record& place) {
                     // Returning here keeps an empty or non-text value from reaching the place
                     // lookup.
                     if (!place.is_string() || place.get<std::string>().empty())
                         return c.fail(where, "is not a place id");
                     c.place(where, place.get<std::string>());
                 });
}

}  // namespace dl::checks
