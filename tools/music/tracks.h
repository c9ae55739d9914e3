// The six compositions, each rendered into a seamless loop.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace music {

struct TrackRecipe {
    std::string file;
    Loop (*render)();
};

const std::vector<TrackRecipe>& all_tracks();

}  // namespace music
