// The sound objects and the ad layer made at start-up, for the router and
// the views that play or set sounds. Null in tests and screenshots that make
// none: then every call here is silent.
#pragma once

namespace dl {

class Sfx;
class Music;
class AdManager;

Sfx* app_sfx();
Music* app_music();
AdManager* app_ads();
void set_app_services(Sfx* sfx, Music* music, AdManager* ads);

// Plays an interface sound by id ("click", "page", "good", "bad", ...).
void play_sound(const char* id);

}  // namespace dl
