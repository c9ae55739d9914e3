// The global objects made at start-up, for the views that need them.
#pragma once

namespace dl {

class Game;

// Null before start-up and in tests that make none.
Game* app_game();
void set_app_game(Game* g);

}  // namespace dl
