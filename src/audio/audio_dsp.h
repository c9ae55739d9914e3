// The sample side of the audio, free of Qt and of any device: the volume rule,
// the interface-sound generators, WAV parsing, the loop region of a stream and
// the mixing of one voice. The mixer and the players are thin layers on top.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dl::audio {

constexpr int SFX_RATE = 22050;
constexpr double MIN_DB = -60.0;  // what 0.001 gives; no bus goes below it

// A volume setting 0..1 as a bus level: clamped, muted at or below 0.001,
// 20 log10 of the setting in dB (never below MIN_DB).
struct BusLevel {
    bool mute = false;
    double db = 0.0;
};
BusLevel volume_rule(double v);
double db_to_gain(double db);

// Interleaved signed 16-bit frames held in memory, with an optional loop that
// replays [loop_begin, frames) once the end is reached.
struct Clip {
    std::vector<int16_t> samples;
    int rate = SFX_RATE;
    int channels = 1;
    bool loop = false;
    int64_t loop_begin = 0;
    int64_t frames() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }
    double seconds() const { return rate > 0 ? double(frames()) / rate : 0.0; }
};

// A computed value as a stored sample: clamped to -1..1, times 32767, cut toward zero.
int16_t to_sample(double s);

// The five generators of the interface sounds (mono, SFX_RATE).
// tone: f(t) = F (1 + (S - 1) t / D); s = sin(2 pi f(t) t) e^(-k t) A.
Clip tone(double freq, double sweep, double dur, double level, double decay);
Clip chord();   // "good"
Clip jingle();  // "levelup"
Clip thud();    // "stamp", noise seeded with 7
Clip noise();   // "page", noise seeded with 11

// A RIFF/WAVE file of 16-bit PCM, mono or stereo; nothing for anything else.
std::optional<Clip> parse_wav(std::string_view bytes);

// A RIFF/WAVE file of 16-bit PCM read from disk a block at a time, so a long
// track costs a few kilobytes, not its length; loops like a Clip. Not thread
// safe: the mixer reads it under its lock.
class WavStream {
  public:
    static constexpr int64_t BLOCK_FRAMES = 4096;
    // Nothing for a file that is missing or that parse_wav would refuse.
    static std::unique_ptr<WavStream> open(const std::string& path);
    ~WavStream();
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    int rate = SFX_RATE;
    int channels = 1;
    bool loop = false;
    int64_t loop_begin = 0;
    int64_t frames() const { return frames_; }
    double seconds() const { return rate > 0 ? double(frames_) / rate : 0.0; }
    // The interleaved samples of frame i (0 <= i < frames()); reads its block
    // when needed. Valid until the next call. A failed read gives silence.
    const int16_t* frame(int64_t i);

  private:
    WavStream() = default;
    std::FILE* file_ = nullptr;
    long data_at_ = 0;
    int64_t frames_ = 0;
    std::vector<int16_t> block_;
    int64_t block_first_ = -1;
};

// Where a stream of `length` seconds loops when it loops from `loop_start`:
// both ends rounded to whole frames, the start clamped into the stream; a
// stream of one frame or none does not loop.
struct LoopRegion {
    bool loops = false;
    int64_t begin = 0;
    int64_t end = 0;
};
LoopRegion loop_region(double length, int rate, double loop_start);

// Adds `frames` stereo frames of one voice, at `gain`, to `out` (interleaved
// L R floats at out_rate), resampling linearly. `pos` is the read position in
// clip frames; `playing` turns false when a clip that does not loop ends.
void mix_voice(const Clip& clip, double& pos, bool& playing, float gain, float* out, int64_t frames,
               int out_rate);
void mix_voice(WavStream& stream, double& pos, bool& playing, float gain, float* out,
               int64_t frames, int out_rate);

}  // namespace dl::audio
