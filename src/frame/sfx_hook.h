// The kit's one door to the interface sounds. Silent until the sound player
// is in; then it forwards to it.
#pragma once

namespace dl {

void play_sfx(const char* id);

}  // namespace dl
