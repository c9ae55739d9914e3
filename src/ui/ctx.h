// What an opener hands each view it makes: the game the view reads and
// changes, and the sound, music and ad objects it plays or sets. The three
// are null in tests and screenshots that make none; then every call is silent.
#pragma once

namespace dl {

class Game;
class Sfx;
class Music;
class AdManager;

struct Ctx {
    Game& game;
    Sfx* sfx = nullptr;
    Music* music = nullptr;
    AdManager* ads = nullptr;

    // An interface sound by id ("click", "page", "good", "bad", ...).
    void play(const char* id) const;
};

}  // namespace dl
