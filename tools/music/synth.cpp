/*
 * Renders single notes and drum hits into mono float buffers, mixes them into a circular stereo
 * loop and writes that as a WAV file. Pitched voices are built on additive or fm, most drums on
 * filtered Noise; each shapes its level over time, fades its end to zero and scales by velocity. A
 * Loop is used in a fixed order: add and add_stereo fill a dry and a send pair, finish runs the
 * send through the reverb into the dry pair, and normalise then levels the sum. write_track reads
 * only the dry pair.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace music {
namespace {

constexpr double PI = 3.14159265358979323846;
// This comes to 10425 Hz. The deepest vibrato used here, 0.5 percent, moves a partial at that
// limit by some 52 Hz, well within the margin.
constexpr double NYQ = RATE / 2.0 - 600.0;  // partials above this alias; drop them
constexpr int TABLE = 4096;

// One entry more than TABLE, so that sine can read t[i + 1] at i = 4095. The static is built once,
// even when several threads ask for it first at the same time.
const std::array<float, TABLE + 1>& table() {
    static const auto t = [] {
        std::array<float, TABLE + 1> a{};
        for (int i = 0; i <= TABLE; ++i) a[i] = float(std::sin(2 * PI * i / TABLE));
        return a;
    }();
    return t;
}

int64_t frames_of(double sec) {
    // At least one frame, so a buffer is never empty; fractions are cut off, so 0.012 s is 264
    // frames.
    return std::max<int64_t>(1, int64_t(sec * RATE));
}

// Raised-cosine edge, 0 at x<=0 and 1 at x>=1: attacks and releases without a click.
double smooth(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return 0.5 - 0.5 * std::cos(PI * x);
}

// Envelope for held notes: attack, hold, then release over `rel` seconds.
double held_env(double t, double att, double hold, double rel) {
    // The attack goes on rising even after the release has begun. A note held for less than its
    // attack therefore swells partly and dies away without a jump.
    double a = smooth(t / att);
    if (t > hold) a *= 1.0 - smooth((t - hold) / rel);
    return a;
}

// Fades the last few milliseconds so a decaying buffer ends on zero.
void seal(Buf& b, double sec = 0.012) {
    int64_t m = std::min<int64_t>(int64_t(b.size()), frames_of(sec));
    // i counts back from the end: the last sample is multiplied by 0 and the fade weakens towards
    // the start. A buffer shorter than the fade is faded over its whole length.
    for (int64_t i = 0; i < m; ++i) b[b.size() - 1 - i] *= float(smooth(double(i) / m));
}

// Additive harmonic voice with per-partial amplitude; phase by accumulation so
// vibrato stays smooth.
struct Partial {
    // ratio multiplies the note's frequency, and decay is a rate per second: the level follows
    // exp(-decay * t), so 0 holds steady.
    double ratio, amp, decay;
};

// Sums one sine for each partial under a shared held_env. len should cover hold + rel for the
// release to run out; where it doesn't, as with bell, seal does the closing fade. vib_depth is a
// fraction of the frequency.
Buf additive(double f, double len, const std::vector<Partial>& parts, double att, double hold,
             double rel, double vib_depth = 0, double vib_delay = 0) {
    Buf b(frames_of(len));
    std::vector<double> ph(parts.size(), 0.0), g(parts.size()), m(parts.size());
    for (size_t p = 0; p < parts.size(); ++p) {
        g[p] = parts[p].amp;
        // The loss for one sample, multiplied in at each step instead of calling exp for every
        // partial. After RATE samples it adds up to exp(-decay).
        m[p] = std::exp(-parts[p].decay / RATE);
    }
    double vph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / RATE;
        double vib = 1.0;
        if (vib_depth > 0) {
            vph += 5.2 / RATE;
            // The vibrato stays at zero until vib_delay, then deepens over 0.4 s, at 5.2 cycles a
            // second.
            vib += vib_depth * smooth((t - vib_delay) / 0.4) * sine(vph);
        }
        double s = 0;
        for (size_t p = 0; p < parts.size(); ++p) {
            double fp = f * parts[p].ratio;
            if (fp > NYQ) continue;
            ph[p] += fp * vib / RATE;
            s += g[p] * sine(ph[p]);
            g[p] *= m[p];
        }
        b[i] = float(s * held_env(t, att, hold, rel));
    }
    seal(b);
    return b;
}

// Two-operator FM: carrier f, modulator f*ratio, index falling from i0 to i1.
Buf fm(double f, double len, double ratio, double i0, double i1, double idecay, double adecay,
       double att, double hold, double rel) {
    Buf b(frames_of(len));
    double pc = 0, pm = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / RATE;
        double index = i1 + (i0 - i1) * std::exp(-idecay * t);
        pc += f / RATE;
        pm += f * ratio / RATE;
        // pc and pm count cycles while the index is in radians, hence the division by 2 PI.
        double s = sine(pc + index * sine(pm) / (2 * PI));
        b[i] = float(s * std::exp(-adecay * t) * held_env(t, att, hold, rel));
    }
    seal(b);
    return b;
}

// One-pole filters over a buffer.
void lowpass(Buf& b, double cutoff) {
    // y is the filter's memory and its output at once. It starts at 0, so each buffer is filtered
    // as if silence came before it.
    double a = 1 - std::exp(-2 * PI * cutoff / RATE), y = 0;
    for (auto& x : b) x = float(y += a * (x - y));
}
void highpass(Buf& b, double cutoff) {
    double a = 1 - std::exp(-2 * PI * cutoff / RATE), y = 0;
    for (auto& x : b) {
        // y tracks the low part of the signal, and taking it away leaves the high part.
        y += a * (x - y);
        x = float(x - y);
    }
}

struct Comb {
    std::vector<float> buf;
    size_t i = 0;
    float store = 0;
    float process(float x, float fb, float damp) {
        float y = buf[i];
        // A lowpass inside the feedback path: highs fade faster on each trip round the delay. fb
        // has to stay below 1 or the echo would not die out.
        store = y * (1 - damp) + store * damp;
        buf[i] = x + store * fb;
        if (++i == buf.size()) i = 0;
        return y;
    }
};
struct Allpass {
    std::vector<float> buf;
    size_t i = 0;
    float process(float x) {
        float y = buf[i];
        buf[i] = x + y * 0.5f;
        if (++i == buf.size()) i = 0;
        return y - x;
    }
};

}  // namespace

double mtof(double midi) {
    // Note 69 is 440 Hz and twelve notes double it, so 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

float sine(double cycles) {
    double x = (cycles - std::floor(cycles)) * TABLE;
    int i = int(x);
    double fr = x - i;
    const auto& t = table();
    return float(t[i] + (t[i + 1] - t[i]) * fr);
}

float Noise::next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // Dividing by 2^31 spreads the 32-bit state over 0 to 2, then shifts it down by 1. Xorshift
    // can't leave state 0, and the constructor's + 1 turns seed 0 into state 1.
    return float(s / 2147483648.0 - 1.0);
}

Buf pluck(double f, double hold, double vel) {
    std::vector<Partial> p;
    // Higher partials are weaker and die sooner: the decay rate runs from 4.7 for the first to
    // 17.9 for the seventh. Notes ring for at most 1.2 s plus the release.
    for (int n = 1; n <= 7; ++n) p.push_back({n * 1.0, 1.0 / std::pow(n, 1.6), 2.5 + 2.2 * n});
    double len = std::min(hold, 1.2) + 0.15;
    Buf b = additive(f, len, p, 0.004, std::min(hold, 1.2), 0.15);
    for (auto& x : b) x *= float(0.45 * vel);
    return b;
}

Buf epiano(double f, double hold, double vel) {
    double h = std::min(hold, 2.5);
    // A harder strike starts with a higher index and so sounds brighter: 2.4 at full velocity,
    // falling towards 0.15.
    Buf b = fm(f, h + 0.3, 1.0, 1.2 + 1.2 * vel, 0.15, 5.0, 1.1, 0.003, h, 0.3);
    // The tine: a short bright partial on the strike.
    Buf tine = additive(f, 0.25, {{4.0, 1.0, 14.0}}, 0.002, 0.2, 0.05);
    for (size_t i = 0; i < tine.size() && i < b.size(); ++i) b[i] += 0.12f * tine[i];
    for (auto& x : b) x *= float(0.42 * vel);
    return b;
}

Buf bell(double f, double hold, double vel) {
    (void)hold;  // a bell rings out whatever its length
    Buf b = fm(f, 2.4, 3.5, 2.2, 0.2, 3.0, 1.9, 0.002, 2.4, 0.01);
    Buf oct = additive(f, 1.2, {{2.0, 1.0, 3.5}}, 0.002, 1.2, 0.01);
    // oct lasts 1.2 s and b 2.4 s, so the size of oct is bound enough.
    for (size_t i = 0; i < oct.size(); ++i) b[i] += 0.25f * oct[i];
    for (auto& x : b) x *= float(0.3 * vel);
    return b;
}

Buf musicbox(double f, double hold, double vel) {
    (void)hold;
    // Tines: a strong fundamental and a few quickly fading stiff partials.
    Buf b =
        additive(f, 2.6, {{1.0, 1.0, 1.6}, {2.0, 0.22, 4.0}, {4.95, 0.10, 9.0}, {9.6, 0.05, 16.0}},
                 0.002, 2.6, 0.01);
    for (auto& x : b) x *= float(0.42 * vel);
    return b;
}

Buf pad(double f, double hold, double vel, double cents) {
    std::vector<Partial> p;
    // Every harmonic sounds twice, the second time shifted by `cents`, which makes a slow beat. 7
    // cents is a ratio of about 1.00405, so at 220 Hz the fundamentals beat about 0.9 times a
    // second.
    double det = std::pow(2.0, cents / 1200.0);
    for (int n = 1; n <= 8; ++n) {
        double a = 1.0 / n * (n > 3 ? std::pow(0.55, n - 3) : 1.0);
        p.push_back({n * 1.0, a, 0.0});
        p.push_back({n * det, a * 0.8, 0.0});
    }
    // The 0.9 s release comes after hold, so the tail overlaps whatever note follows.
    Buf b = additive(f, hold + 0.9, p, 0.45, hold, 0.9);
    for (auto& x : b) x *= float(0.10 * vel);
    return b;
}

Buf strings(double f, double hold, double vel, double cents) {
    std::vector<Partial> p;
    double det = std::pow(2.0, cents / 1200.0);
    for (int n = 1; n <= 9; ++n) {
        double a = 1.0 / n * (n > 4 ? std::pow(0.6, n - 4) : 1.0);
        p.push_back({n * 1.0, a, 0.0});
        p.push_back({n * det, a * 0.7, 0.0});
    }
    Buf b = additive(f, hold + 0.7, p, 0.28, hold, 0.7, 0.004, 0.25);
    for (auto& x : b) x *= float(0.12 * vel);
    return b;
}

Buf bass(double f, double hold, double vel) {
    double h = std::min(hold, 2.0);
    Buf b = additive(f, h + 0.08, {{1.0, 1.0, 0.9}, {2.0, 0.35, 2.5}, {3.0, 0.12, 4.0}}, 0.006, h,
                     0.07);
    for (auto& x : b) x *= float(0.5 * vel);
    return b;
}

Buf flute(double f, double hold, double vel) {
    Buf b = additive(f, hold + 0.18, {{1.0, 1.0, 0.0}, {2.0, 0.22, 0.4}, {3.0, 0.07, 0.8}}, 0.035,
                     hold, 0.18, 0.005, 0.18);
    // A little breath on the attack.
    Noise n(uint32_t(f * 10));
    for (size_t i = 0; i < b.size() && i < size_t(RATE / 10); ++i)
        b[i] += float(0.04 * n.next() * std::exp(-40.0 * i / RATE) * smooth(i / 60.0));
    for (auto& x : b) x *= float(0.3 * vel);
    seal(b);
    return b;
}

Buf square_lead(double f, double hold, double vel) {
    std::vector<Partial> p;
    // Odd harmonics, as in a square wave. n / 2 is integer division, so the extra damping runs
    // through powers 0 to 4 of 0.7.
    for (int n = 1; n <= 9; n += 2) p.push_back({n * 1.0, 1.0 / n * std::pow(0.7, n / 2), 0.3});
    p.push_back({2.0, 0.12, 0.5});
    Buf b = additive(f, hold + 0.12, p, 0.012, hold, 0.12, 0.004, 0.2);
    for (auto& x : b) x *= float(0.26 * vel);
    return b;
}

Buf kick(double vel) {
    Buf b(frames_of(0.38));
    double ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / RATE;
        // The pitch drops from 143 Hz towards 48 Hz. The phase is summed step by step because the
        // frequency changes with each sample.
        ph += (48 + 95 * std::exp(-t * 32)) / RATE;
        b[i] = float(sine(ph) * std::exp(-t * 8.5) * smooth(t / 0.0015));
    }
    seal(b, 0.03);
    for (auto& x : b) x *= float(0.8 * vel);
    return b;
}

Buf snare(double vel, uint32_t seed) {
    Buf b(frames_of(0.26));
    Noise n(seed);
    for (size_t i = 0; i < b.size(); ++i) b[i] = n.next();
    highpass(b, 900);
    lowpass(b, 6000);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / RATE;
        // Noise makes the rattle and a 185 Hz sine the body; the sine fades faster.
        b[i] = float((b[i] * std::exp(-t * 17) + 0.35 * sine(185 * t) * std::exp(-t * 28)) *
                     smooth(t / 0.001));
    }
    seal(b, 0.03);
    for (auto& x : b) x *= float(0.45 * vel);
    return b;
}

Buf brush(double vel, uint32_t seed) {
    Buf b(frames_of(0.3));
    Noise n(seed);
    for (size_t i = 0; i < b.size(); ++i) b[i] = n.next();
    highpass(b, 1500);
    lowpass(b, 5000);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / RATE;
        b[i] *= float(smooth(t / 0.015) * std::exp(-t * 11));
    }
    seal(b, 0.04);
    for (auto& x : b) x *= float(0.3 * vel);
    return b;
}

Buf hat(double vel, bool open, uint32_t seed) {
    Buf b(frames_of(open ? 0.32 : 0.08));
    Noise n(seed);
    for (size_t i = 0; i < b.size(); ++i) b[i] = n.next();
    highpass(b, 6500);
    // A second pass steepens the cut, taking out more of the low noise than one gentle filter can.
    highpass(b, 6500);
    double k = open ? 13 : 55;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / RATE;
        b[i] *= float(std::exp(-t * k) * smooth(t / 0.001));
    }
    seal(b, open ? 0.04 : 0.01);
    for (auto& x : b) x *= float(0.3 * vel);
    return b;
}

Buf shaker(double vel, uint32_t seed) {
    Buf b(frames_of(0.09));
    Noise n(seed);
    for (size_t i = 0; i < b.size(); ++i) b[i] = n.next();
    highpass(b, 4500);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / RATE;
        b[i] *= float(smooth(t / 0.012) * std::exp(-t * 40));
    }
    seal(b, 0.01);
    for (auto& x : b) x *= float(0.2 * vel);
    return b;
}

Buf rim(double vel) {
    Buf b = additive(1650, 0.06, {{1.0, 1.0, 60.0}, {1.51, 0.5, 80.0}}, 0.0008, 0.05, 0.01);
    for (auto& x : b) x *= float(0.22 * vel);
    return b;
}

// frames must be above zero, as add takes positions modulo n_.
Loop::Loop(int64_t frames) : n_(frames), l_(frames), r_(frames), sl_(frames), sr_(frames) {}

void Loop::add(int64_t at, const Buf& b, double pan, double send) {
    // Maps pan to an angle from 0 to PI / 2, so the squares of the two gains sum to 1 and loudness
    // holds across the field. The centre gives 0.707 on both sides.
    double a = (std::clamp(pan, -1.0, 1.0) + 1) * PI / 4;
    float gl = float(std::cos(a)), gr = float(std::sin(a));
    for (size_t i = 0; i < b.size(); ++i) {
        // Adding n_ and taking the remainder again handles a negative start: with 100 frames, -3
        // lands on 97.
        int64_t k = ((at + int64_t(i)) % n_ + n_) % n_;
        l_[k] += gl * b[i];
        r_[k] += gr * b[i];
        sl_[k] += float(send) * gl * b[i];
        sr_[k] += float(send) * gr * b[i];
    }
}

void Loop::add_stereo(int64_t at, const Buf& l, const Buf& r, double send) {
    for (size_t i = 0; i < std::max(l.size(), r.size()); ++i) {
        int64_t k = ((at + int64_t(i)) % n_ + n_) % n_;
        float x = i < l.size() ? l[i] : 0, y = i < r.size() ? r[i] : 0;
        l_[k] += x;
        r_[k] += y;
        sl_[k] += float(send) * x;
        sr_[k] += float(send) * y;
    }
}

void Loop::finish(double room, double wet) {
    // Freeverb-style tank at half the usual delays for the lower rate.
    const int combs[] = {558, 594, 638, 678};
    const int aps[] = {278, 220};
    const int spread = 12;
    auto run = [&](const Buf& in, Buf& out, int off) {
        std::vector<Comb> cs;
        for (int c : combs) cs.push_back({std::vector<float>(c + off, 0.f)});
        std::vector<Allpass> as;
        for (int a : aps) as.push_back({std::vector<float>(a + off, 0.f)});
        // The first pass only charges the delay lines with the loop's end; the second is mixed in.
        // Call finish once, after the last add: the send is not cleared, so a second call would
        // add the reverb again.
        for (int pass = 0; pass < 2; ++pass)
            for (int64_t i = 0; i < n_; ++i) {
                float x = in[i] * 0.25f, y = 0;
                for (auto& c : cs) y += c.process(x, float(room), 0.35f);
                for (auto& a : as) y = a.process(y);
                if (pass == 1) out[i] += float(wet) * y;
            }
    };
    run(sl_, l_, 0);
    run(sr_, r_, spread);
}

double Loop::normalise(double target_rms, double max_peak) {
    // The tiny floors on peak and rms keep a silent loop from dividing by zero.
    double sum = 0, peak = 1e-9;
    for (int64_t i = 0; i < n_; ++i) {
        sum += double(l_[i]) * l_[i] + double(r_[i]) * r_[i];
        peak = std::max({peak, double(std::abs(l_[i])), double(std::abs(r_[i]))});
    }
    double rms = std::sqrt(sum / (2.0 * n_)) + 1e-12;
    // The smaller gain wins, so the peak limit holds even if the loudness then falls short. With
    // targets 0.13 and 0.89, rms 0.05 and peak 0.5 ask for 2.6 and 1.78; 1.78 is used.
    double g = std::min(target_rms / rms, max_peak / peak);
    for (int64_t i = 0; i < n_; ++i) {
        l_[i] = float(l_[i] * g);
        r_[i] = float(r_[i] * g);
    }
    return peak * g;
}

bool write_track(const std::string& path, const Loop& loop) {
    const int64_t n = loop.frames();
    // 0.7 s is 15435 frames, or the whole loop if that is shorter. Replaying from LOOP_START then
    // starts at the loop's own first frame.
    const int64_t intro = std::min<int64_t>(n, std::llround(LOOP_START * RATE));
    const int64_t total = intro + n;
    std::vector<int16_t> pcm;
    pcm.reserve(size_t(total * 2));
    auto put = [&](int64_t k) {
        for (const Buf* ch : {&loop.left(), &loop.right()}) {
            double v = std::clamp(double((*ch)[k]), -1.0, 1.0);
            pcm.push_back(int16_t(std::lround(v * 32767)));
        }
    };
    for (int64_t i = n - intro; i < n; ++i) put(i);
    for (int64_t i = 0; i < n; ++i) put(i);

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Bytes are written lowest first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](uint32_t v) {
        unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    const uint32_t data = uint32_t(pcm.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8, plus the samples.
    u32(36 + data);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(2);
    u32(RATE);
    u32(RATE * 4);
    u16(4);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(data);
    for (int16_t s : pcm) u16(uint16_t(s));
    // Buffered bytes may reach the disk only at fclose, so its result decides success.
    return std::fclose(f) == 0;
}

}  // namespace music
