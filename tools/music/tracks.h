// The six compositions, each rendered into a seamless loop.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace music {

struct TrackSpec {
    std::string file;
    Loop (*render)();
};

const std::vector<TrackSpec>& all_tracks();

}  // namespace music
