/*
 * Builds a table of finished clips once, in the constructor, and then answers each play() with a
 * lookup and a start on the next voice in turn. The construction order matters: the voices are
 * added to the SFX bus by name, and _apply() skips a bus that does not exist, so the buses come
 * first.
 */
#include "audio/sfx.h"

#include "audio/mixer.h"
#include "model/game.h"

namespace dl {

Sfx::Sfx(Game& game, Mixer& mixer, QObject* parent) : QObject(parent), mixer_(mixer) {
    _ensure_buses();
    for (int& v : _voices) v = mixer_.add_player(BUS_SFX);
    auto keep = [this](const char* id, audio::Clip c) {
        _sounds[id] = std::make_shared<const audio::Clip>(std::move(c));
    };
    keep("click", audio::tone(660, 1, 0.06, 0.2, 34));
    keep("pick", audio::tone(520, 1.5, 0.08, 0.22, 26));
    keep("drop", audio::tone(300, 1, 0.1, 0.26, 30));
    keep("bad", audio::tone(180, 0.7, 0.16, 0.22, 16));
    keep("good", audio::chord());
    keep("levelup", audio::jingle());
    keep("stamp", audio::thud());
    keep("page", audio::noise());
    set_music_volume(game.state().music_vol);
    set_sfx_volume(game.state().sfx_vol);
}

void Sfx::_ensure_buses() {
    for (const char* name : {BUS_MUSIC, BUS_SFX})
        if (mixer_.bus_index(name) < 0) mixer_.add_bus(name);
}

void Sfx::play(const std::string& id) {
    auto it = _sounds.find(id);
    if (it == _sounds.end()) return;
    mixer_.start(_voices[size_t(_cursor)], it->second);
    // Runs from 0 to 7 and round again, so the ninth sound takes voice 0, the one started longest
    // ago.
    _cursor = (_cursor + 1) % VOICES;
}

void Sfx::_apply(const char* bus, double v) {
    int b = mixer_.bus_index(bus);
    if (b < 0) return;
    mixer_.set_bus_level(b, audio::volume_rule(v));
}

void Sfx::set_sfx_volume(double v) {
    _apply(BUS_SFX, v);
}
void Sfx::set_music_volume(double v) {
    _apply(BUS_MUSIC, v);
}

// The clip stays owned by the table; an unknown id gives null.
const audio::Clip* Sfx::sound(const std::string& id) const {
    auto it = _sounds.find(id);
    return it == _sounds.end() ? nullptr : it->second.get();
}

}  // namespace dl
