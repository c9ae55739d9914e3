// The first-run tutorial's place in its fixed sequence of steps.
#include "model/game.h"

namespace dl {

void Game::advance_tutorial(int to_step) {
    // Every change of step passes here, so a call made while the tutorial is off changes and saves
    // nothing.
    if (!tutorial_on()) return;
    // Out-of-range steps are pulled into 0 to 6, so 9 becomes 6.
    s_.tutorial_step = std::clamp(to_step, 0, 6);
    save_game();
    tutorial_changed.emit();
    state_changed.emit();
}

// Skipping and finishing both end here; the fields are set before the save and the signals, so
// listeners read the final state.
void Game::_tutorial_end() {
    s_.tutorial_active = false;
    s_.guide_done = true;
    s_.tutorial_step = 6;
    save_game();
    tutorial_changed.emit();
    state_changed.emit();
}

void Game::skip_tutorial() {
    _tutorial_end();
}
void Game::finish_tutorial() {
    _tutorial_end();
}

void Game::tutorial_refresh() {
    if (tutorial_on()) tutorial_changed.emit();
}

void Game::tutorial_enter_location(const std::string& id) {
    if (!tutorial_on()) return;
    // Places count only at their own step: entering "mall" at step 2 moves nothing.
    if (s_.tutorial_step == 2 && id == "tea")
        advance_tutorial(3);
    else if (s_.tutorial_step == 4 && id == "mall")
        advance_tutorial(5);
}

void Game::_tutorial_purchase() {
    if (tutorial_on() && s_.tutorial_step == 5) advance_tutorial(6);
}

}  // namespace dl
