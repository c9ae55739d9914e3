// A small offline synthesiser for the music tracks: instruments that render
// one note into a buffer, a circular stereo loop they are mixed into, and the
// room reverb. Everything written into a Loop wraps at its end, so a rendered
// loop joins itself without a seam.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music {

constexpr int RATE = 22050;
constexpr double LOOP_START = 0.7;  // the player replays from here to the end

using Buf = std::vector<float>;

double mtof(double midi);
float sine(double cycles);  // sin(2*pi*cycles) from a table

// Small deterministic noise source (xorshift), values in -1..1.
struct Noise {
    uint32_t s;
    explicit Noise(uint32_t seed) : s(seed * 2654435761u + 1u) {}
    float next();
};

// Pitched instruments: freq in Hz, held for `hold` seconds, velocity 0..1.
// Each buffer starts and ends at silence.
Buf pluck(double f, double hold, double vel);
Buf epiano(double f, double hold, double vel);
Buf bell(double f, double hold, double vel);
Buf musicbox(double f, double hold, double vel);
Buf pad(double f, double hold, double vel, double cents);
Buf strings(double f, double hold, double vel, double cents);
Buf bass(double f, double hold, double vel);
Buf flute(double f, double hold, double vel);
Buf square_lead(double f, double hold, double vel);

// Drums; `seed` varies the noise between hits.
Buf kick(double vel);
Buf snare(double vel, uint32_t seed);
Buf brush(double vel, uint32_t seed);
Buf hat(double vel, bool open, uint32_t seed);
Buf shaker(double vel, uint32_t seed);
Buf rim(double vel);

class Loop {
  public:
    explicit Loop(int64_t frames);
    int64_t frames() const { return n_; }
    // Adds a mono buffer at a frame, panned (-1 left .. 1 right), with a share
    // sent to the reverb.
    void add(int64_t at, const Buf& b, double pan, double send);
    void add_stereo(int64_t at, const Buf& l, const Buf& r, double send);
    // Mixes in the reverb of the send, run round the loop twice so the tail
    // of the end carries over into the start.
    void finish(double room, double wet);
    // Scales to a steady loudness with headroom; returns the peak after.
    double normalise(double target_rms, double max_peak);
    const Buf& left() const { return l_; }
    const Buf& right() const { return r_; }

  private:
    int64_t n_;
    Buf l_, r_, sl_, sr_;
};

// Writes intro (the loop's last LOOP_START seconds, a lead-in that arrives on
// the downbeat) followed by the loop, as 16-bit stereo PCM.
bool write_track(const std::string& path, const Loop& loop);

}  // namespace music
