// The background music: six looping tracks on one player on the "Music" bus.
// A track change fades the old track out before the new one fades in; the
// player's own volume carries the fades, the bus carries the volume setting.
#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantAnimation>
#include <array>
#include <functional>
#include <memory>

#include "audio/audio_dsp.h"

namespace dl {

class Game;
class Mixer;

struct MusicTrack {
    const char* name;  // UTF-8, as the menu shows it
    const char* path;  // under the game's resource folder
    double loop_start;
    bool procedural = false;  // no track is; a file is always read
};

class Music : public QObject {
    Q_OBJECT
  public:
    static const std::array<MusicTrack, 6> TRACKS;
    static constexpr double FADE_IN = 1.25;     // s
    static constexpr double SILENT_DB = -45.0;  // the quiet end of a fade

    // Makes the player at 0 dB and applies the saved music volume; plays nothing yet.
    Music(Game& game, Mixer& mixer, QObject* parent = nullptr);

    void play_index(int i, bool fade = true);
    void set_volume(double v);
    double volume() const { return _volume; }
    static QString track_name(int i);

    // Complete the object; nothing in the game calls them.
    void stop();
    void toggle() { set_enabled(!_enabled); }
    void set_enabled(bool on);
    bool is_playing() const { return _playing; }
    double track_length(int i) const;  // seconds; 0 when the file is missing

    int index() const { return _index; }
    bool enabled() const { return _enabled; }
    int player() const { return _player; }  // the mixer's player id
    // The fade in progress, if any; tests run it to its end.
    QVariantAnimation* fade() const { return _fade; }

  signals:
    // A track was handed to the player and started.
    void track_started(int index);

  private:
    QString _path(int i) const;
    bool _exists(int i);  // warns when missing
    std::shared_ptr<audio::WavStream> _prepare(int i) const;
    void _start(std::shared_ptr<audio::WavStream> stream, bool fade);
    void _fade_to(double db, int ms, QEasingCurve::Type curve, std::function<void()> then = {});
    void _cancel_fade();
    void _on_finished(int player);

    Game& game_;
    Mixer& mixer_;
    int _player = -1;
    int _index = 0;
    bool _enabled = true;
    bool _playing = false;
    int _token = 0;
    int _current = -1;  // the track the player holds
    double _volume = 0.7;
    std::shared_ptr<audio::WavStream> _stream;
    QPointer<QVariantAnimation> _fade;
};

}  // namespace dl
