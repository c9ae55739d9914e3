/*
 * Stores one process-wide Game pointer for callers, without owning it.
 */
#include "frame/app.h"

namespace dl {

namespace {
Game* g_game = nullptr;
}

Game* app_game() {
    return g_game;
}
void set_app_game(Game* g) {
    g_game = g;
}

}  // namespace dl
