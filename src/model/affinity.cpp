// Affinity: its single write rule, tiers and first meetings.
#include <cmath>

#include "model/game.h"

namespace dl {

void Game::add_affinity(const std::string& id, int n) {
    const int before = affinity_of(id);
    if (n > 0 && before >= 80) n = std::max(1, static_cast<int>(std::ceil(n * 0.5)));
    const int after = static_cast<int>(std::clamp<long long>(static_cast<long long>(before) + n, 0, 100));
    s_.affinity.set(id, after);
    if (before < 100 && after == 100 && !s_.insights.has(id)) {
        s_.insights.set(id, true);
        commit();
        insight_unlocked.emit(id);
        return;
    }
    commit();
}

}  // namespace dl
