/*
 * Plays any number of voices through one output device. The sink pulls bytes from Source, whose
 * readData has render sum the playing voices and then converts the floats to the device's format.
 * Players and buses are addressed by index, and the code here only appends to their lists, so an
 * index stays good. The mutex guards both lists, because the pull may come from another thread
 * than the calls that start and stop players. Without a sink those calls still work, but nothing
 * pulls, so positions stand still unless render is called directly.
 */
#include "audio/mixer.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <utility>

namespace dl {

// The stream the sink pulls: the mix, converted to the device's format.
class Mixer::Source : public QIODevice {
  public:
    Source(Mixer& m, const QAudioFormat& fmt) : m_(m), fmt_(fmt) {}
    bool isSequential() const override { return true; }
    // A constant 100 ms, since a mix can be made at any moment and the stream must not look
    // exhausted.
    qint64 bytesAvailable() const override { return fmt_.bytesForDuration(100000); }

  protected:
    qint64 readData(char* data, qint64 maxlen) override {
        const int bpf = fmt_.bytesPerFrame();
        const int ch = fmt_.channelCount();
        // Only whole frames are written: for 16-bit stereo, 4098 bytes allow 1024 frames, and 4096
        // is returned.
        const qint64 frames = bpf > 0 ? maxlen / bpf : 0;
        if (frames <= 0) return 0;
        // The buffer only grows, so equal pulls do not allocate again. Old contents do no harm, as
        // render clears the part it fills.
        if (mix_.size() < size_t(frames * 2)) mix_.resize(size_t(frames * 2));
        m_.render(mix_.data(), frames, fmt_.sampleRate());
        for (qint64 k = 0; k < frames; ++k)
            for (int c = 0; c < ch; ++c) {
                // Mono takes the average; channels past the second stay silent.
                float v = ch == 1 ? 0.5f * (mix_[2 * k] + mix_[2 * k + 1])
                                  : (c < 2 ? mix_[2 * k + c] : 0.0f);
                // Voices are summed without a limit, so the total can pass 1. The clamp also keeps
                // the integer conversion below in range.
                v = std::clamp(v, -1.0f, 1.0f);
                char* at = data + k * bpf + c * fmt_.bytesPerSample();
                if (fmt_.sampleFormat() == QAudioFormat::Float) {
                    *reinterpret_cast<float*>(at) = v;
                } else {
                    *reinterpret_cast<int16_t*>(at) = int16_t(v * 32767.0f);
                }
            }
        return frames * bpf;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    Mixer& m_;
    QAudioFormat fmt_;
    std::vector<float> mix_;
};

QAudioDevice Mixer::default_device() {
    return QMediaDevices::defaultAudioOutput();
}

Mixer::Mixer(const QAudioDevice& device, QObject* parent) : QObject(parent) {
    // Master must be bus 0 and exist before the early returns: render reads buses_[0], and
    // add_player falls back to it.
    buses_.push_back({MASTER, {}});
    if (device.isNull()) return;
    QAudioFormat fmt = device.preferredFormat();
    QAudioFormat want = fmt;
    want.setChannelCount(2);
    want.setSampleFormat(QAudioFormat::Int16);
    // Stereo 16-bit at the device's own rate is taken if supported, otherwise the preferred format
    // stays. readData writes just Int16 and Float, so other formats end without a sink.
    if (device.isFormatSupported(want)) fmt = want;
    if (fmt.sampleFormat() != QAudioFormat::Int16 && fmt.sampleFormat() != QAudioFormat::Float)
        return;
    source_ = new Source(*this, fmt);
    source_->open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(device, fmt, this);
    sink_->setBufferSize(int(fmt.bytesForDuration(100000)));
    sink_->start(source_);
    if (sink_->error() != QAudio::NoError) {
        // A device that will not open leaves the game silent, not broken.
        delete sink_;
        sink_ = nullptr;
    }
}

Mixer::~Mixer() {
    // The sink goes before the source it reads from. Left to its parent, it would be deleted only
    // in the QObject destructor, after the source and the members were gone.
    if (sink_) sink_->stop();
    delete sink_;
    delete source_;
}

int Mixer::bus_count() const {
    std::lock_guard lock(mu_);
    return int(buses_.size());
}

int Mixer::bus_index(const std::string& name) const {
    std::lock_guard lock(mu_);
    for (size_t i = 0; i < buses_.size(); ++i)
        if (buses_[i].name == name) return int(i);
    return -1;
}

// Names are not checked for duplicates; bus_index returns the first match, so a second bus of the
// same name is reached by its index only.
int Mixer::add_bus(const std::string& name) {
    std::lock_guard lock(mu_);
    buses_.push_back({name, {}});
    return int(buses_.size()) - 1;
}

std::string Mixer::bus_name(int bus) const {
    std::lock_guard lock(mu_);
    return bus >= 0 && bus < int(buses_.size()) ? buses_[size_t(bus)].name : std::string();
}

void Mixer::set_bus_level(int bus, audio::BusLevel level) {
    std::lock_guard lock(mu_);
    if (bus >= 0 && bus < int(buses_.size())) buses_[size_t(bus)].level = level;
}

audio::BusLevel Mixer::bus_level(int bus) const {
    std::lock_guard lock(mu_);
    return bus >= 0 && bus < int(buses_.size()) ? buses_[size_t(bus)].level : audio::BusLevel{};
}

int Mixer::add_player(const std::string& bus) {
    // bus_index takes the mutex itself, so it is called before the lock here. An unknown name
    // gives -1, which becomes 0, the Master bus.
    int b = std::max(0, bus_index(bus));
    std::lock_guard lock(mu_);
    players_.push_back({});
    players_.back().bus = b;
    return int(players_.size()) - 1;
}

void Mixer::start(int player, std::shared_ptr<const audio::Clip> clip) {
    std::lock_guard lock(mu_);
    if (player < 0 || player >= int(players_.size())) return;
    Player& p = players_[size_t(player)];
    p.clip = std::move(clip);
    p.stream = nullptr;
    p.pos = 0;
    // Starting with a null clip leaves the player stopped.
    p.playing = p.clip != nullptr;
}

void Mixer::start(int player, std::shared_ptr<audio::WavStream> stream) {
    // Locals are destroyed in reverse order, so this has to be declared before the lock to outlive
    // it.
    std::shared_ptr<audio::WavStream> old;  // closed outside the lock
    std::lock_guard lock(mu_);
    if (player < 0 || player >= int(players_.size())) return;
    Player& p = players_[size_t(player)];
    p.clip = nullptr;
    old = std::exchange(p.stream, std::move(stream));
    p.pos = 0;
    p.playing = p.stream != nullptr;
}

// Only the flag is cleared: the source and position stay readable, and finished is not emitted. A
// later start begins from 0.
void Mixer::stop(int player) {
    std::lock_guard lock(mu_);
    if (player >= 0 && player < int(players_.size())) players_[size_t(player)].playing = false;
}

bool Mixer::is_playing(int player) const {
    std::lock_guard lock(mu_);
    return player >= 0 && player < int(players_.size()) && players_[size_t(player)].playing;
}

const audio::Clip* Mixer::clip(int player) const {
    std::lock_guard lock(mu_);
    return player >= 0 && player < int(players_.size()) ? players_[size_t(player)].clip.get()
                                                        : nullptr;
}

audio::WavStream* Mixer::stream(int player) const {
    std::lock_guard lock(mu_);
    return player >= 0 && player < int(players_.size()) ? players_[size_t(player)].stream.get()
                                                        : nullptr;
}

// Counted in frames of the source, not in seconds: 11025 in a clip of rate 22050 is half a second.
double Mixer::position(int player) const {
    std::lock_guard lock(mu_);
    return player >= 0 && player < int(players_.size()) ? players_[size_t(player)].pos : 0.0;
}

void Mixer::set_volume_db(int player, double db) {
    std::lock_guard lock(mu_);
    if (player >= 0 && player < int(players_.size())) players_[size_t(player)].db = db;
}

double Mixer::volume_db(int player) const {
    std::lock_guard lock(mu_);
    return player >= 0 && player < int(players_.size()) ? players_[size_t(player)].db : 0.0;
}

void Mixer::render(float* out, int64_t frames, int out_rate) {
    // mix_voice adds to what is there, so the buffer has to start at zero.
    std::fill(out, out + frames * 2, 0.0f);
    std::vector<int> ended;
    {
        std::lock_guard lock(mu_);
        const audio::BusLevel& master = buses_[0].level;
        const double master_gain = master.mute ? 0.0 : audio::db_to_gain(master.db);
        for (size_t i = 0; i < players_.size(); ++i) {
            Player& p = players_[i];
            if (!p.playing || (!p.clip && !p.stream)) continue;
            // Gains multiply, so decibels add up: Master at -6, the bus at -6 and the player at 0
            // give -12 dB, a gain of about 0.25.
            const audio::BusLevel& bus = buses_[size_t(p.bus)].level;
            // A muted bus still runs its players on, so raising it resumes in place.
            double gain =
                bus.mute ? 0.0 : master_gain * audio::db_to_gain(bus.db) * audio::db_to_gain(p.db);
            if (p.stream)
                audio::mix_voice(*p.stream, p.pos, p.playing, float(gain), out, frames, out_rate);
            else
                audio::mix_voice(*p.clip, p.pos, p.playing, float(gain), out, frames, out_rate);
            // The flag was true on entry, so false here means that the voice ran out during this
            // call.
            if (!p.playing) ended.push_back(int(i));
        }
    }
    // Sent after the lock is released and queued to the mixer's own thread, so a handler can call
    // start or stop without meeting a held mutex or running inside the audio pull.
    for (int i : ended)
        QMetaObject::invokeMethod(
            this, [this, i] { Q_EMIT finished(i); }, Qt::QueuedConnection);
}

}  // namespace dl
