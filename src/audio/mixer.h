// The game's small audio server: named buses sent to "Master", players on
// those buses, and one QAudioSink that pulls the mix. Without an output
// device no sink is made and every call still works, silently and cheaply.
#pragma once

#include <QAudioDevice>
#include <QObject>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audio/audio_dsp.h"

class QAudioSink;
class QIODevice;

namespace dl {

class Mixer : public QObject {
    Q_OBJECT
  public:
    static constexpr const char* MASTER = "Master";

    // The system's default output; a null device when there is none.
    static QAudioDevice default_device();
    explicit Mixer(const QAudioDevice& device, QObject* parent = nullptr);
    ~Mixer() override;

    bool has_output() const { return sink_ != nullptr; }

    // Buses, by index; "Master" is bus 0 and every other bus sends to it.
    int bus_count() const;
    int bus_index(const std::string& name) const;  // -1 when missing
    int add_bus(const std::string& name);          // appended after the last bus
    std::string bus_name(int bus) const;
    void set_bus_level(int bus, audio::BusLevel level);
    audio::BusLevel bus_level(int bus) const;

    // Players. A player plays one clip at a time at its own volume (dB).
    int add_player(const std::string& bus);
    // Starts a clip (or a stream from disk) from its beginning, cutting off what
    // the player still played.
    void start(int player, std::shared_ptr<const audio::Clip> clip);
    void start(int player, std::shared_ptr<audio::WavStream> stream);
    void stop(int player);
    bool is_playing(int player) const;
    const audio::Clip* clip(int player) const;
    // The player's stream; read it only while nothing plays (tests).
    audio::WavStream* stream(int player) const;
    double position(int player) const;  // in clip frames
    void set_volume_db(int player, double db);
    double volume_db(int player) const;

    // Mixes `frames` stereo frames at out_rate into `out` (overwritten): each
    // playing player at its volume, its bus's level and the master's.
    void render(float* out, int64_t frames, int out_rate);

  signals:
    // A player whose clip does not loop reached its end.
    void finished(int player);

  private:
    struct Bus {
        std::string name;
        audio::BusLevel level;
    };
    struct Player {
        int bus = 0;
        std::shared_ptr<const audio::Clip> clip;
        std::shared_ptr<audio::WavStream> stream;
        double pos = 0;
        bool playing = false;
        double db = 0;
    };
    class Source;

    mutable std::mutex mu_;
    std::vector<Bus> buses_;
    std::vector<Player> players_;
    QAudioSink* sink_ = nullptr;
    Source* source_ = nullptr;
};

}  // namespace dl
