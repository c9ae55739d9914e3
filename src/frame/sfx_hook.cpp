#include "frame/sfx_hook.h"

namespace dl {

void play_sfx(const char* /*id*/) {}

}  // namespace dl
