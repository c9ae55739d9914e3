// Rules shared by the affinity, chat, message and story files.
#pragma once

#include <string>

namespace dl {

class Game;

// Her affinity after a change of n from before: gains halved (rounded up, at
// least 1) from 80 on, losses never; kept within 0..100.
int affinity_after(int before, int n);

// The character with the strictly best affinity x 1000 + dates x 10 + gifts,
// "anon" skipped, in table order so ties go to the earlier; "" when none.
std::string top_scorer(const Game& g, bool met_only);

}  // namespace dl
