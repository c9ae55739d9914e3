/*
 * Keeps the shared sound, music and ad pointers without owning them; play_sound does nothing until
 * set_app_services has supplied an Sfx.
 */
#include "frame/services.h"

#include "frame/sfx.h"

namespace dl {

namespace {
Sfx* g_sfx = nullptr;
Music* g_music = nullptr;
AdManager* g_ads = nullptr;
}  // namespace

Sfx* app_sfx() {
    return g_sfx;
}
Music* app_music() {
    return g_music;
}
AdManager* app_ads() {
    return g_ads;
}

void set_app_services(Sfx* sfx, Music* music, AdManager* ads) {
    g_sfx = sfx;
    g_music = music;
    g_ads = ads;
}

void play_sound(const char* id) {
    if (g_sfx) g_sfx->play(id);
}

}  // namespace dl
