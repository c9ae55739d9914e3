// What an opener hands each view it makes: the game the view reads and
// changes, the host every card opens through, and the sound, music and ad
// objects it plays or sets. The three are null in tests and screenshots that
// make none; then every call is silent.
#pragma once

namespace dl {

class Game;
class Sfx;
class Music;
class AdManager;
class CardHost;

struct Ctx {
    Game& game;
    Sfx* sfx = nullptr;
    Music* music = nullptr;
    AdManager* ads = nullptr;
    // The router's (or a test's) one card owner; null where nothing opens cards.
    CardHost* cards = nullptr;

    // An interface sound by id ("click", "page", "good", "bad", ...).
    void play(const char* id) const;
};

}  // namespace dl
