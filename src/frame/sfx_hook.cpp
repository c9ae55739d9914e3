#include "frame/sfx_hook.h"

#include "frame/services.h"

namespace dl {

void play_sfx(const char* id) {
    play_sound(id);
}

}  // namespace dl
