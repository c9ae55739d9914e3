/*
 * Plays one track at a time on a single mixer player and switches tracks by fading that player's
 * volume. A pick goes from play_index() through _exists() and _prepare() to _start(), either at
 * once or from the end of a fade-out. Until that fade-out ends, _current names the old track while
 * _index already holds the new pick. A newer fade cancels the running one together with its
 * callback, and _token lets a callback see that a later play or stop has overtaken it.
 */
#include "audio/music.h"

#include <QFile>
#include <QFileInfo>
#include <QVariantAnimation>
#include <QtDebug>
#include <algorithm>

#include "audio/mixer.h"
#include "audio/sfx.h"
#include "model/game.h"

namespace dl {
namespace {

constexpr int SAME_TRACK_MS = 350;  // a repeated pick settles back to full volume
// A faded switch takes 380 ms down and FADE_IN's 1250 ms up, so the new track is at full volume
// about 1.63 s after the pick.
constexpr int FADE_OUT_MS = 380;
constexpr int STOP_MS = 800;

// With six tracks, -1 becomes 0 and 9 becomes 5.
int clamp_index(int i) {
    return std::clamp(i, 0, int(Music::TRACKS.size()) - 1);
}

}  // namespace

const std::array<MusicTrack, 6> Music::TRACKS = {{
    {"柠檬苏打", "assets/music/bgm_lemon_soda.wav", 0.7},
    {"周末出逃", "assets/music/bgm_weekend_escape.wav", 0.7},
    {"奶油蛋糕", "assets/music/bgm_cream_cake.wav", 0.7},
    {"玻璃汽水", "assets/music/bgm_glass_soda.wav", 0.7},
    {"月下圆舞", "assets/music/bgm_moon_waltz.wav", 0.7},
    {"微光八音", "assets/music/bgm_soft_musicbox.wav", 0.7},
}};

Music::Music(Game& game, Mixer& mixer, QObject* parent)
    : QObject(parent), game_(game), mixer_(mixer) {
    if (mixer_.bus_index(Sfx::BUS_MUSIC) < 0) mixer_.add_bus(Sfx::BUS_MUSIC);
    _player = mixer_.add_player(Sfx::BUS_MUSIC);
    mixer_.set_volume_db(_player, 0.0);
    set_volume(game_.state().music_vol);
    connect(&mixer_, &Mixer::finished, this, &Music::_on_finished);
}

QString Music::track_name(int i) {
    return QString::fromUtf8(TRACKS[size_t(clamp_index(i))].name);
}

QString Music::_path(int i) const {
    return QString::fromStdString(game_.asset_path(TRACKS[size_t(i)].path));
}

bool Music::_exists(int i) {
    const QString path = _path(i);
    if (QFileInfo::exists(path)) return true;
    qWarning().noquote() << "BGM missing: " + path;
    return false;
}

std::shared_ptr<audio::WavStream> Music::_prepare(int i) const {
    // Streamed from disk in blocks as the mixer asks: a track is minutes long.
    std::shared_ptr<audio::WavStream> s =
        audio::WavStream::open(QFile::encodeName(_path(i)).toStdString());
    if (!s) return nullptr;
    const auto region = audio::loop_region(s->seconds(), s->rate, TRACKS[size_t(i)].loop_start);
    s->loop = region.loops;
    s->loop_begin = region.begin;
    return s;
}

void Music::play_index(int i, bool fade) {
    // Stored before any check, so a pick made while disabled is the one set_enabled(true) starts.
    _index = clamp_index(i);
    if (!_enabled) return;
    if (!_exists(_index)) return;
    if (_playing && _current == _index) {
        // Already playing: no restart; undo any fade-out, a pending switch included.
        _fade_to(0.0, SAME_TRACK_MS, QEasingCurve::OutSine);
        return;
    }
    auto clip = _prepare(_index);
    if (!clip) return;  // unreadable: like a missing file, the old track goes on
    const int token = ++_token;
    const int idx = _index;
    _cancel_fade();
    if (_playing && fade) {
        // The callback holds `clip`, which keeps the opened stream alive through the fade-out;
        // cancelling the fade releases it.
        _fade_to(SILENT_DB, FADE_OUT_MS, QEasingCurve::InOutSine, [this, token, idx, clip] {
            if (_token == token) {
                _current = idx;
                _start(clip, true);
            }
        });
        return;
    }
    mixer_.stop(_player);
    _current = idx;
    _start(clip, fade);
}

void Music::_start(std::shared_ptr<audio::WavStream> stream, bool fade) {
    mixer_.stop(_player);
    _stream = std::move(stream);
    // The volume is set before the start, so a faded track is not heard at the level the last one
    // left behind.
    mixer_.set_volume_db(_player, fade ? SILENT_DB : 0.0);
    mixer_.start(_player, _stream);
    _playing = true;
    Q_EMIT track_started(_current);
    if (fade) _fade_to(0.0, int(FADE_IN * 1000), QEasingCurve::OutSine);
}

void Music::_fade_to(double db, int ms, QEasingCurve::Type curve, std::function<void()> then) {
    _cancel_fade();
    auto* a = new QVariantAnimation(this);
    // Starting from the present volume lets a fade that interrupts another go on without a jump.
    a->setStartValue(mixer_.volume_db(_player));
    a->setEndValue(db);
    a->setDuration(ms);
    a->setEasingCurve(curve);
    connect(a, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { mixer_.set_volume_db(_player, v.toDouble()); });
    connect(a, &QAbstractAnimation::finished, this, [this, a, then = std::move(then)] {
        // Cleared before `then` runs, because `then` may begin the next fade, whose _cancel_fade()
        // must not find this finished one. The animation is still emitting its signal here, hence
        // deleteLater().
        if (_fade == a) _fade = nullptr;
        a->deleteLater();
        if (then) then();
    });
    _fade = a;
    a->start();
}

void Music::_cancel_fade() {
    if (!_fade) return;
    QVariantAnimation* a = _fade;
    _fade = nullptr;
    // Cuts both connections first, so a cancelled fade moves the volume no further and never runs
    // its `then`.
    disconnect(a, nullptr, this, nullptr);
    a->stop();
    a->deleteLater();
}

void Music::set_volume(double v) {
    // Written as v >= 0.0 so that NaN, which fails every comparison, becomes 0.
    _volume = v >= 0.0 ? std::min(v, 1.0) : 0.0;
    int bus = mixer_.bus_index(Sfx::BUS_MUSIC);
    if (bus < 0) bus = mixer_.add_bus(Sfx::BUS_MUSIC);
    mixer_.set_bus_level(bus, audio::volume_rule(_volume));
}

void Music::stop() {
    if (!_playing) return;
    const int token = ++_token;
    // _playing and _current keep their values for these 800 ms, so picking the same track
    // meanwhile brings it back up instead of restarting it.
    _fade_to(SILENT_DB, STOP_MS, QEasingCurve::InOutSine, [this, token] {
        if (_token != token) return;
        mixer_.stop(_player);
        _playing = false;
        _current = -1;
    });
}

void Music::set_enabled(bool on) {
    if (_enabled == on) return;
    _enabled = on;
    if (on)
        play_index(_index);
    else
        stop();
}

double Music::track_length(int i) const {
    auto clip = _prepare(clamp_index(i));
    return clip ? clip->seconds() : 0.0;
}

void Music::_on_finished(int player) {
    // Only a stream that does not loop ends: start it again from the top.
    if (player == _player && _playing && _stream) mixer_.start(_player, _stream);
}

}  // namespace dl
