/*
 * Computes short interface sounds, reads 16-bit WAV data and adds voices into a stereo float
 * buffer. parse_wav holds all samples in memory, while WavStream remembers where they lie in the
 * file and loads a block when a frame outside the current one is asked for. Both end in mix_voice,
 * whose two overloads wrap their source in a small adapter and share one mixing loop. The caller
 * keeps pos and playing between calls, which is how a voice carries on from one buffer to the
 * next.
 */
#include "audio/audio_dsp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/rng.h"

namespace dl::audio {
namespace {

constexpr double PI = 3.14159265358979323846;

// The fraction of a frame is dropped: 0.16 s at 22050 frames a second is 3528 frames.
int64_t frames_for(double dur) {
    return int64_t(SFX_RATE * dur);
}

double time_of(int64_t i) {
    return double(i) / SFX_RATE;
}

// Built byte by byte, so the result does not depend on the host's byte order or on p being
// aligned. The casts come before the shifts because a byte would otherwise be promoted to int, and
// shifting by 24 could reach its sign bit.
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// Uniform in [lo, hi) from our own generator, so the noise sounds come out
// the same on every start and every compiler.
double uniform(Rng& rng, double lo, double hi) {
    return lo + (hi - lo) * rng.unit();
}

}  // namespace

BusLevel volume_rule(double v) {
    double x = v >= 0.0 ? std::min(v, 1.0) : 0.0;  // NaN reads as 0
    // The floor of 0.001 keeps log10 away from zero, which would give minus infinity. A setting of
    // 0.5 gives about -6 dB; 0 gives -60 dB and mute.
    return {x <= 0.001, 20.0 * std::log10(std::max(x, 0.001))};
}

double db_to_gain(double db) {
    return std::pow(10.0, db / 20.0);
}

int16_t to_sample(double s) {
    // The clamp must come before the cast, since converting a double outside the int16_t range is
    // undefined.
    return int16_t(std::clamp(s, -1.0, 1.0) * 32767.0);
}

Clip tone(double freq, double sweep, double dur, double level, double decay) {
    Clip c;
    const int64_t n = frames_for(dur);
    c.samples.resize(size_t(n));
    // With a dur of 0 there are no frames, so the division by dur below is not reached.
    for (int64_t i = 0; i < n; ++i) {
        double t = time_of(i);
        // The phase is f(t) * t, not an accumulated phase: the heard pitch
        // moves twice as far as the sweep says.
        double f = freq * (1.0 + (sweep - 1.0) * t / dur);
        // With freq 400 and sweep 1.5, f ends at 600, but the slope of f * t, which is the pitch
        // heard, ends at 800.
        c.samples[size_t(i)] = to_sample(std::sin(2 * PI * f * t) * std::exp(-decay * t) * level);
    }
    return c;
}

Clip chord() {
    Clip c;
    const int64_t n = frames_for(0.16);
    c.samples.resize(size_t(n));
    for (int64_t i = 0; i < n; ++i) {
        double t = time_of(i);
        double s = (std::sin(2 * PI * 784 * t) + std::sin(2 * PI * 1046 * t)) / 2;
        c.samples[size_t(i)] = to_sample(s * std::exp(-18 * t) * 0.2);
    }
    return c;
}

Clip jingle() {
    static const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    Clip c;
    // The last of the four notes starts at 0.3 s and has 0.38 s left to ring.
    const int64_t n = frames_for(0.1 * 3 + 0.38);
    c.samples.resize(size_t(n));
    for (int64_t i = 0; i < n; ++i) {
        double t = time_of(i), sum = 0;
        for (int j = 0; j < 4; ++j) {
            double u = t - 0.1 * j;
            if (u < 0) continue;
            // The last factor rises from 0, so a note enters without a click, and the slow decay
            // lets notes overlap: at 0.25 s the first three are sounding. Four full notes times
            // 0.09 reach at most 0.36, so the sum is not clipped.
            sum += std::sin(2 * PI * notes[j] * u) * std::exp(-7 * u) * (1 - std::exp(-120 * u));
        }
        c.samples[size_t(i)] = to_sample(0.18 / 2 * sum);
    }
    return c;
}

Clip thud() {
    // A new generator with a fixed seed on each call; a changed number or order of draws changes
    // the sound.
    Rng rng(7);
    Clip c;
    const int64_t n = frames_for(0.22);
    c.samples.resize(size_t(n));
    for (int64_t i = 0; i < n; ++i) {
        double t = time_of(i);
        double r = uniform(rng, -0.4, 0.4);
        c.samples[size_t(i)] =
            to_sample((0.7 * std::sin(2 * PI * 90 * t) + r) * std::exp(-20 * t) * 0.34);
    }
    return c;
}

Clip noise() {
    Rng rng(11);
    Clip c;
    const int64_t n = frames_for(0.14);
    c.samples.resize(size_t(n));
    double y = 0;
    for (int64_t i = 0; i < n; ++i) {
        double t = time_of(i);
        // A one-pole low-pass: y moves 35% of the way to the new random value. From 0 towards a
        // steady 1 it would go 0.35, then 0.5775. This takes the harsh top off the noise.
        y += 0.35 * (uniform(rng, -1, 1) - y);
        c.samples[size_t(i)] = to_sample(y * std::exp(-14 * t) * 0.1);
    }
    return c;
}

std::optional<Clip> parse_wav(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    // The length is tested first, so the comparisons stay inside the bytes. The size field of the
    // RIFF header is not used.
    if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return std::nullopt;
    int channels = 0, rate = 0, bits = 0, format = 0;
    bool have_fmt = false;
    for (size_t at = 12; at + 8 <= n;) {
        const unsigned char* h = p + at;
        size_t size = le32(h + 4);
        size_t body = at + 8;
        // The loop condition ensures body <= n, so the subtraction cannot wrap. A data chunk that
        // claims more than the file holds is cut to what is there.
        size_t avail = std::min(size, n - body);
        if (std::memcmp(h, "fmt ", 4) == 0 && avail >= 16) {
            format = le16(p + body);
            channels = le16(p + body + 2);
            rate = int(le32(p + body + 4));
            bits = le16(p + body + 14);
            have_fmt = true;
        } else if (std::memcmp(h, "data", 4) == 0) {
            bool pcm = format == 1 || format == 0xFFFE;
            // The format chunk has to come before the data; data met first is refused.
            if (!have_fmt || !pcm || bits != 16 || channels < 1 || channels > 2 || rate <= 0)
                return std::nullopt;
            Clip c;
            c.rate = rate;
            c.channels = channels;
            // Rounds down to whole frames: 11 bytes of stereo are 5 samples, of which 4 are kept.
            size_t count = avail / 2 / size_t(channels) * size_t(channels);
            c.samples.resize(count);
            for (size_t i = 0; i < count; ++i) c.samples[i] = int16_t(le16(p + body + 2 * i));
            return c;
        }
        // Chunks are padded to an even length, so one of 5 bytes moves on by 8 + 5 + 1. Unknown
        // chunks are skipped the same way.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

LoopRegion loop_region(double length, int rate, double loop_start) {
    LoopRegion r;
    r.end = std::llround(length * rate);
    r.loops = r.end > 1;
    // For 2 s at 22050, end is 44100; a start of 0.5 s gives 11025, and one of 9 s gives 44099, so
    // at least one frame is left to repeat.
    r.begin = std::clamp<int64_t>(std::llround(std::max(0.0, loop_start) * rate), 0,
                                  std::max<int64_t>(0, r.end - 1));
    return r;
}

namespace {

// What mix_voice reads: a clip in memory or a stream from disk.
struct ClipFrames {
    const Clip& c;
    int64_t frames() const { return c.frames(); }
    const int16_t* frame(int64_t i) const { return c.samples.data() + i * c.channels; }
};

template <class Src>
void mix_frames(Src src, int rate, int ch, bool loop, int64_t loop_begin, double& pos,
                bool& playing, float gain, float* out, int64_t frames, int out_rate) {
    const int64_t n = src.frames();
    if (!playing || n == 0 || out_rate <= 0) {
        playing = playing && n > 0;
        return;
    }
    const double step = double(rate) / out_rate;
    // Clamped to the last frame at most, so region is at least 1 and the fmod below never divides
    // by zero.
    const int64_t begin = std::clamp<int64_t>(loop_begin, 0, n - 1);
    const double region = double(n - begin);
    const float scale = gain / 32768.0f;
    for (int64_t k = 0; k < frames; ++k) {
        if (pos >= n) {
            if (!loop) {
                playing = false;
                return;
            }
            // Keeps the fraction and copes with a step longer than the region. With n 100 and
            // begin 40, a pos of 100.5 becomes 40.5.
            pos = begin + std::fmod(pos - double(n), region);
        }
        int64_t i0 = int64_t(pos);
        // After the last frame, a looping voice blends into the loop's first frame, so the seam
        // has no jump; otherwise the last frame is blended with itself.
        int64_t i1 = i0 + 1 < n ? i0 + 1 : (loop ? begin : i0);
        float fr = float(pos - double(i0));
        const int16_t* a = src.frame(i0);
        const float l0 = a[0], r0 = a[ch - 1];  // copied: the next frame may move the block
        const int16_t* b = src.frame(i1);
        const float l1 = b[0], r1 = b[ch - 1];
        out[2 * k] += scale * (l0 + (l1 - l0) * fr);
        out[2 * k + 1] += scale * (r0 + (r1 - r0) * fr);
        pos += step;
    }
}

struct StreamFrames {
    WavStream& s;
    int64_t frames() const { return s.frames(); }
    const int16_t* frame(int64_t i) const { return s.frame(i); }
};

bool read_exact(std::FILE* f, unsigned char* to, size_t n) {
    return std::fread(to, 1, n, f) == n;
}

}  // namespace

void mix_voice(const Clip& clip, double& pos, bool& playing, float gain, float* out, int64_t frames,
               int out_rate) {
    mix_frames(ClipFrames{clip}, clip.rate, clip.channels, clip.loop, clip.loop_begin, pos, playing,
               gain, out, frames, out_rate);
}

void mix_voice(WavStream& stream, double& pos, bool& playing, float gain, float* out,
               int64_t frames, int out_rate) {
    mix_frames(StreamFrames{stream}, stream.rate, stream.channels, stream.loop, stream.loop_begin,
               pos, playing, gain, out, frames, out_rate);
}

std::unique_ptr<WavStream> WavStream::open(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    std::unique_ptr<WavStream> s(new WavStream);
    // Handed over at once, so that the early returns below close the file through the destructor.
    s->file_ = f;
    unsigned char head[12];
    if (!read_exact(f, head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return nullptr;
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    int channels = 0, rate = 0, bits = 0, format = 0;
    bool have_fmt = false;
    // The same walk over the chunks as parse_wav, by seeking instead of holding the file.
    for (long at = 12; at + 8 <= n;) {
        unsigned char h[8];
        if (std::fseek(f, at, SEEK_SET) != 0 || !read_exact(f, h, 8)) return nullptr;
        const size_t size = le32(h + 4);
        const long body = at + 8;
        const size_t avail = std::min(size, size_t(n - body));
        if (std::memcmp(h, "fmt ", 4) == 0 && avail >= 16) {
            unsigned char fmt[16];
            if (!read_exact(f, fmt, 16)) return nullptr;
            format = le16(fmt);
            channels = le16(fmt + 2);
            rate = int(le32(fmt + 4));
            bits = le16(fmt + 14);
            have_fmt = true;
        } else if (std::memcmp(h, "data", 4) == 0) {
            const bool pcm = format == 1 || format == 0xFFFE;
            if (!have_fmt || !pcm || bits != 16 || channels < 1 || channels > 2 || rate <= 0)
                return nullptr;
            s->rate = rate;
            s->channels = channels;
            s->data_at_ = body;
            s->frames_ = int64_t(avail / 2 / size_t(channels));
            return s;
        }
        at = body + long(size) + long(size & 1);
    }
    return nullptr;
}

WavStream::~WavStream() {
    if (file_) std::fclose(file_);
}

const int16_t* WavStream::frame(int64_t i) {
    if (block_first_ < 0 || i < block_first_ || i >= block_first_ + BLOCK_FRAMES) {
        // Blocks start at multiples of BLOCK_FRAMES: frame 5000 loads from 4096 and is found 904
        // frames in.
        block_first_ = i - i % BLOCK_FRAMES;
        const int64_t count = std::min(BLOCK_FRAMES, frames_ - block_first_);
        // Zeroed at full size before reading, so whatever a short or failed read leaves out is
        // silence.
        block_.assign(size_t(BLOCK_FRAMES * channels), 0);
        std::vector<unsigned char> raw(size_t(count * channels * 2));
        size_t got = 0;
        if (count > 0 &&
            std::fseek(file_, data_at_ + long(block_first_ * channels * 2), SEEK_SET) == 0)
            got = std::fread(raw.data(), 1, raw.size(), file_);
        for (size_t k = 0; k < got / 2; ++k) block_[k] = int16_t(le16(raw.data() + 2 * k));
    }
    return block_.data() + (i - block_first_) * channels;
}

}  // namespace dl::audio
