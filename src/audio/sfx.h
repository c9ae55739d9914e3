// The interface sounds: eight short sounds synthesised into memory at start-up
// and played by id on a pool of eight players on the "SFX" bus. Sfx also makes
// the game's two buses and holds the rule from a volume setting to a bus level.
#pragma once

#include <QObject>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "audio/audio_dsp.h"

namespace dl {

class Game;
class Mixer;

class Sfx : public QObject {
    Q_OBJECT
  public:
    static constexpr const char* BUS_MUSIC = "Music";
    static constexpr const char* BUS_SFX = "SFX";
    static constexpr int VOICES = 8;
    static constexpr const char* SOUNDS[] = {"click", "pick",  "drop", "good",
                                             "bad",   "stamp", "page", "levelup"};

    // Buses, voices, sounds, then the saved volumes of `game`.
    Sfx(Game& game, Mixer& mixer, QObject* parent = nullptr);

    // An unknown id does nothing; otherwise the voice at the cursor takes the
    // sound from its start, cutting off whatever it still played.
    void play(const std::string& id);
    void set_sfx_volume(double v);
    void set_music_volume(double v);

    int cursor() const { return _cursor; }
    int voice(int i) const { return _voices[size_t(i)]; }  // the mixer's player id
    const audio::Clip* sound(const std::string& id) const;
    Mixer& mixer() { return mixer_; }

  private:
    void _ensure_buses();
    void _apply(const char* bus, double v);

    Mixer& mixer_;
    std::array<int, VOICES> _voices{};
    int _cursor = 0;
    std::map<std::string, std::shared_ptr<const audio::Clip>> _sounds;
};

}  // namespace dl
