/*
 * Composes six looping pieces and renders each into a Loop. A track function makes a Song, unrolls
 * a form of section letters into one chord a bar, then places accompaniment and a generated melody
 * by beat, which Song turns into frames. The closing finish adds the reverb, sets the level and
 * moves the loop out of the Song. Sections are eight bars long, so the form's length times eight
 * has to match the bars given to Song. Random choices come from generators with fixed seeds, so
 * every run makes the same choices.
 */
#include "tracks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace music {
namespace {

const int MAJOR[7] = {0, 2, 4, 5, 7, 9, 11};
const int MINOR[7] = {0, 2, 3, 5, 7, 8, 10};

// The order of draws is part of the composition: one more call to next, below or real changes
// every later choice made from the same generator.
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed * 747796405u + 2891336453u) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // n must be above zero, because it is the divisor.
    int below(int n) { return int(next() % uint32_t(n)); }
    double real() { return next() / 4294967296.0; }
};

int floordiv(int a, int b) {
    // Rounds down where plain C++ division rounds towards zero, so degrees below the tonic fall in
    // the octave beneath: -1 and -7 by 7 give -1, and -8 gives -2. b must be positive.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// A chord by the scale degree of its root (0 = tonic).
struct Chord {
    int root;
    bool seventh = false;
};

struct Note {
    // Both are in beats, with beat counted from the start of the section while composing and of
    // the whole loop once melody returns.
    double beat, len;
    int midi;
    double vel;
    // The scale degree behind midi, kept so that melody can go on from a copied bar.
    int deg;
};

// One piece: tempo, metre, key and the loop everything is written into.
class Song {
  public:
    // The loop's length is fixed here from the tempo: 32 bars of 4 at 116 BPM are 66.2 s, or
    // 1459862 frames. Anything placed past it wraps round to the start.
    Song(double bpm, int beats, int bars, int key, bool minor)
        : bpm_(bpm),
          beats_(beats),
          bars_(bars),
          key_(key),
          minor_(minor),
          loop_(std::llround(bars * beats * 60.0 / bpm * RATE)) {}

    int beats() const { return beats_; }
    int bars() const { return bars_; }
    double secs(double beats) const { return beats * 60.0 / bpm_; }
    // Frame of a beat. Swing delays the off-beat eighth and stretches the
    // grid around it, so sixteenths keep their order.
    int64_t at(double beat) const {
        if (swing_ > 0) {
            double whole = std::floor(beat), fr = beat - whole;
            // With swing 0.33 the off-beat moves from 0.5 to 0.665 of the beat. The sixteenths at
            // 0.25 and 0.75 land at 0.3325 and 0.8325, and whole beats stay put.
            double split = 0.5 + swing_ * 0.5;
            fr = fr < 0.5 ? fr * split / 0.5 : split + (fr - 0.5) * (1 - split) / 0.5;
            beat = whole + fr;
        }
        return std::llround(secs(beat) * RATE);
    }
    // Call before placing any part: at() converts beats to frames on the spot, so notes already
    // mixed in keep their old timing.
    void set_swing(double s) { swing_ = s; }

    // Midi pitch of a scale degree; over the dominant a minor key raises its
    // seventh so the cadence leads home.
    int pitch(int degree, int chord_root = -1) const {
        // Splits the degree into an octave and a step of 0 to 6. In A major, with key 57, degree 9
        // is octave 1, step 2: 57 + 12 + 4 = 73.
        int oct = floordiv(degree, 7), d = degree - oct * 7;
        int p = key_ + 12 * oct + (minor_ ? MINOR[d] : MAJOR[d]);
        // In D minor, key 50, degree 6 is 60, but 61 over a chord on degree 4. The default
        // chord_root of -1 reduces to 6, so a call without a chord never raises the note.
        if (minor_ && d == 6 && ((chord_root % 7) + 7) % 7 == 4) ++p;
        return p;
    }
    std::vector<int> degrees(const Chord& c) const {
        // Stacks every other scale degree; whether a chord is major or minor follows from the
        // scale.
        std::vector<int> d = {c.root, c.root + 2, c.root + 4};
        if (c.seventh) d.push_back(c.root + 6);
        return d;
    }
    // Chord tones placed inside one octave from lo: smooth voice leading for free.
    std::vector<int> voicing(const Chord& c, int lo) const {
        std::vector<int> v;
        // Each tone is moved by octaves into lo to lo + 11, then sorted, so the first need not be
        // the root. In A major with lo 57, the chord on degree 4 is 64, 68 and 71; 71 drops to 59,
        // giving 59, 64, 68.
        for (int d : degrees(c)) {
            int p = pitch(d, c.root);
            while (p < lo) p += 12;
            while (p >= lo + 12) p -= 12;
            v.push_back(p);
        }
        std::sort(v.begin(), v.end());
        return v;
    }
    int bass_note(const Chord& c, int lo, int step = 0) const {
        // step counts scale degrees above the root: 2 is the third, 4 the fifth. The result lies
        // within lo to lo + 11.
        int p = pitch(c.root + step, c.root);
        while (p < lo) p += 12;
        while (p >= lo + 12) p -= 12;
        return p;
    }

    void put(double beat, const Buf& b, double pan, double send) {
        // The buffer may run past the end of the loop; Loop::add wraps it, so the last notes ring
        // on over the first bar.
        loop_.add(at(beat), b, pan, send);
    }
    void put2(double beat, const Buf& l, const Buf& r, double send) {
        loop_.add_stereo(at(beat), l, r, send);
    }
    Loop& loop() { return loop_; }

  private:
    double bpm_;
    int beats_, bars_, key_;
    bool minor_;
    double swing_ = 0;
    Loop loop_;
};

// Sections of eight bars by letter; the form spells the whole loop.
using Progressions = std::map<char, std::vector<Chord>>;

std::vector<Chord> unroll(const std::string& form, const Progressions& p) {
    std::vector<Chord> out;
    // Every letter of the form needs a progression, as at() throws on a missing key.
    for (char c : form) out.insert(out.end(), p.at(c).begin(), p.at(c).end());
    return out;
}

std::vector<Chord> chords(std::initializer_list<int> roots, bool seventh = false) {
    std::vector<Chord> v;
    for (int r : roots) v.push_back({r, seventh});
    return v;
}

// Melody from rhythm cells: chord tones on the beats, steps between them.
// Each section letter is composed once, so repeats come back recognisably.
struct MelodyStyle {
    int lo, hi;                      // degree range
    // Neither list may be empty, since melody picks from them by a remainder of their size. A bar
    // has 16 slots in four and 12 in three.
    std::vector<std::string> cells;  // one bar each, 4 slots a beat: x onset, - hold, . rest
    std::vector<std::string> ends;   // cells for the phrase ends
    uint32_t seed;
};

// Walks the form letter by letter. A new letter is composed bar by bar as a random walk over scale
// degrees, guided by the chords; a letter seen before is copied to its new place. prev, dir and
// repeats live outside the loop, so a new section carries on from where the last composed one
// ended.
std::vector<Note> melody(const Song& song, const std::string& form, const Progressions& prog,
                         const MelodyStyle& st) {
    Rng rng(st.seed);
    std::map<char, std::vector<Note>> composed;  // beats relative to the section start
    std::vector<Note> out;
    // The walk starts in the middle of the range: degrees 7 to 16 begin at 11.
    int prev = (st.lo + st.hi) / 2;
    int dir = 1, repeats = 0;
    const double bar_beats = song.beats();
    for (size_t si = 0; si < form.size(); ++si) {
        char letter = form[si];
        auto found = composed.find(letter);
        // A repeated letter skips all this and draws no random numbers, so it leaves the choices
        // for later sections as they are.
        if (found == composed.end()) {
            const auto& ch = prog.at(letter);
            int r0 = rng.below(int(st.cells.size())), r1 = rng.below(int(st.cells.size()));
            int r2 = rng.below(int(st.cells.size()));
            int e0 = rng.below(int(st.ends.size())), e1 = rng.below(int(st.ends.size()));
            // Lays out the rhythm of eight bars: r0 returns in bars 1, 3 and 5, r1 in 2 and 6, r2
            // appears in bar 7, and bars 4 and 8 take phrase endings.
            const std::string* plan[8] = {&st.cells[r0], &st.cells[r1], &st.cells[r0],
                                          &st.ends[e0],  &st.cells[r0], &st.cells[r1],
                                          &st.cells[r2], &st.ends[e1]};
            std::vector<Note> sec;
            std::vector<Note> bars[8];
            for (int b = 0; b < 8; ++b) {
                const Chord& c = ch[b];
                // Bars 5-6 answer bars 1-2 with the same notes when the harmony repeats.
                if ((b == 4 || b == 5) && ch[b].root == ch[b - 4].root) {
                    // Only the roots are compared, and the copies move four bars on. The copied
                    // bar ignores its own rhythm cell and makes no draws.
                    for (Note n : bars[b - 4]) {
                        n.beat += 4 * bar_beats;
                        bars[b].push_back(n);
                    }
                    // Bar 7 then moves on from the note last heard, not from the end of bar 4.
                    if (!bars[b].empty()) prev = bars[b].back().deg;
                    continue;
                }
                const std::string& cell = *plan[b];
                std::vector<int> tones = song.degrees(c);
                // Finds the chord tone, in any octave within lo to hi, that costs least. Each step
                // from the target costs 2 and staying on prev costs 3, or 100 after a repeat.
                // Staying therefore beats a tone two steps away, at 4, but loses to one a single
                // step away. The lower degree wins a tie, and prev comes back if the range holds
                // no chord tone.
                auto nearest_tone = [&](int target) {
                    int best = prev, bd = 1000;
                    for (int d = st.lo; d <= st.hi; ++d)
                        for (int t : tones)
                            if (((d - t) % 7 + 7) % 7 == 0) {
                                // Repeating a note is allowed once, never twice running.
                                int dist = std::abs(d - target) * 2 +
                                           (d == prev ? (repeats > 0 ? 100 : 3) : 0);
                                if (dist < bd) bd = dist, best = d;
                            }
                    return best;
                };
                const int slots = int(cell.size());
                for (int s = 0; s < slots; ++s) {
                    if (cell[s] != 'x') continue;
                    // Finds the end of the note by counting holds: "x---" spans four slots, which
                    // is one beat.
                    int e = s + 1;
                    while (e < slots && cell[e] == '-') ++e;
                    bool on_beat = s % 4 == 0;
                    bool phrase_end = (b == 3 || b == 7) && s == 0;
                    int d;
                    if (phrase_end && b == 7) {
                        // Roots are seven degrees apart, so at most one lies within three of prev.
                        // If that one is outside the range, the nearest chord tone found here
                        // stands.
                        d = nearest_tone(prev);
                        // Close the section on the chord's root.
                        for (int k = st.lo; k <= st.hi; ++k)
                            if (((k - c.root) % 7 + 7) % 7 == 0 && std::abs(k - prev) <= 3) d = k;
                    } else if (on_beat) {
                        // Small moves are listed more often and so come up more often. below(9)
                        // must match the length of this table.
                        static const int leaps[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3};
                        d = nearest_tone(prev + leaps[rng.below(9)]);
                    } else {
                        // Off the beat, 65 percent of notes move by one step, with a 30 percent
                        // chance of turning round first. Another 20 percent reach for a chord tone
                        // two steps on. The rest repeat prev, or step back if it has just been
                        // repeated.
                        double r = rng.real();
                        if (r < 0.65) {
                            if (rng.real() < 0.3) dir = -dir;
                            d = prev + dir;
                        } else if (r < 0.85) {
                            d = nearest_tone(prev + dir * 2);
                        } else {
                            d = repeats > 0 ? prev - dir : prev;
                        }
                    }
                    // A note past an edge bounces to one inside it and turns the line round: with
                    // a top of 16, 17 becomes 15. This comes before the repeat count, so the count
                    // sees the note actually played.
                    if (d > st.hi) d = st.hi - 1, dir = -1;
                    if (d < st.lo) d = st.lo + 1, dir = 1;
                    repeats = d == prev ? repeats + 1 : 0;
                    prev = d;
                    double vel = (on_beat ? 0.85 : 0.7) + 0.08 * rng.real();
                    // Four slots make a beat, so slot 6 of the third bar in four starts at 2 * 4 +
                    // 1.5 = 9.5. Passing the chord's root lets pitch raise the seventh over a
                    // minor key's dominant.
                    bars[b].push_back(
                        {b * bar_beats + s / 4.0, (e - s) / 4.0, song.pitch(d, c.root), vel, d});
                }
            }
            for (auto& bnotes : bars) sec.insert(sec.end(), bnotes.begin(), bnotes.end());
            found = composed.emplace(letter, sec).first;
        }
        for (Note n : found->second) {
            // Shifts the stored section to its place in the form: in four, each section starts 32
            // beats after the one before.
            n.beat += double(si) * 8 * bar_beats;
            out.push_back(n);
        }
    }
    return out;
}

double rnd_pan(Rng& r, double w) {
    return (r.real() * 2 - 1) * w;
}

// The accompaniment layers.
void pads(Song& s, const std::vector<Chord>& ch, int lo, double vel, double send,
          bool use_strings = false) {
    double bar = s.beats();
    for (size_t b = 0; b < ch.size(); ++b) {
        // The hold stops 50 ms before the bar line, but the release runs on into the next bar and
        // overlaps the new chord's slow attack.
        double hold = s.secs(bar) - 0.05;
        for (int p : s.voicing(ch[b], lo)) {
            double f = mtof(p);
            // Each side is voiced separately, its detuned partials 7 cents up on the left and 6
            // down on the right. The two channels drift against each other, which gives width
            // without panning.
            Buf l = use_strings ? strings(f, hold, vel, 7) : pad(f, hold, vel, 7);
            Buf r = use_strings ? strings(f, hold, vel, -6) : pad(f, hold, vel, -6);
            s.put2(b * bar, l, r, send);
        }
    }
}

// Arpeggio: each char of the cell picks a chord tone (0-3; 3 is the root an
// octave up), '.' a rest; `per_beat` chars a beat.
void arp(Song& s, const std::vector<Chord>& ch, const std::string& cell, int per_beat, int lo,
         Buf (*inst)(double, double, double), double vel, double send, double width,
         uint32_t seed) {
    Rng rng(seed);
    // A cell should fill one bar, so its length is beats times per_beat: eight characters at two a
    // beat in four.
    double bar = s.beats(), step = 1.0 / per_beat;
    for (size_t b = 0; b < ch.size(); ++b) {
        auto v = s.voicing(ch[b], lo);
        for (size_t i = 0; i < cell.size(); ++i) {
            if (cell[i] < '0' || cell[i] > '9') continue;
            int k = cell[i] - '0';
            // Digits go by height in the sorted voicing: 0 is its lowest tone, and in a triad 3 is
            // that tone an octave up. A chord with a seventh has a fourth tone of its own for 3.
            int p = k < int(v.size()) ? v[k] : v[0] + 12 * (k / int(v.size()));
            double accent = (i % per_beat == 0) ? 1.0 : 0.78;
            // Each note is held for 1.6 steps, so neighbours overlap; those off the beat are
            // softer.
            s.put(b * bar + i * step, inst(mtof(p), s.secs(step) * 1.6, vel * accent),
                  rnd_pan(rng, width), send);
        }
    }
}

// Bass line: R root, F fifth, O octave, T third, A approach (a step below the
// next bar's root), '-' hold, '.' rest; `per_beat` chars a beat.
void bassline(Song& s, const std::vector<Chord>& ch, const std::string& cell, int per_beat, int lo,
              double vel) {
    double bar = s.beats(), step = 1.0 / per_beat;
    for (size_t b = 0; b < ch.size(); ++b) {
        const Chord& c = ch[b];
        // The last bar looks ahead to the first, so an approach note there leads back into the
        // start of the loop.
        const Chord& nx = ch[(b + 1) % ch.size()];
        for (size_t i = 0; i < cell.size(); ++i) {
            char k = cell[i];
            if (k == '.' || k == '-') continue;
            size_t e = i + 1;
            while (e < cell.size() && cell[e] == '-') ++e;
            int p = s.bass_note(c, lo);
            if (k == 'F') p = s.bass_note(c, lo, 4);
            if (k == 'T') p = s.bass_note(c, lo, 2);
            if (k == 'O') p += 12;
            // One semitone below the next bar's bass root: 37 before a root at 38.
            if (k == 'A') p = s.bass_note(nx, lo) - 1;
            double len = (e - i) * step;
            // Sounding for 92 percent of its length, a note starts its release just ahead of the
            // next one.
            s.put(b * bar + i * step, bass(mtof(p), s.secs(len) * 0.92, vel), 0, 0.05);
        }
    }
}

// Drum patterns, one cell a bar on the sixteenth grid: x hit, o soft hit.
struct Kit {
    // The tracks fill these by position, so changing the order would hand patterns to the wrong
    // drums.
    std::string kick, snare, hat, open, shaker, rim, brush;
};

void drums(Song& s, const Kit& k, int from_bar, int to_bar, double vel, uint32_t seed) {
    Rng rng(seed);
    double bar = s.beats();
    // Plays one pattern in each bar from from_bar up to, but not including, to_bar.
    auto each = [&](const std::string& cell, auto make) {
        for (int b = from_bar; b < to_bar; ++b)
            for (size_t i = 0; i < cell.size(); ++i) {
                if (cell[i] != 'x' && cell[i] != 'o') continue;
                // Every hit varies between 92 and 100 percent of its strength. It takes two draws,
                // this one and the noise seed, even for the kick and rim, which ignore the seed.
                double v = vel * (cell[i] == 'x' ? 1.0 : 0.55) * (0.92 + 0.08 * rng.real());
                make(b * bar + i / 4.0, v, rng.next());
            }
    };
    // The parts share one generator and run in this order, so changing an early pattern also
    // alters the random values of the later ones.
    each(k.kick, [&](double at, double v, uint32_t) { s.put(at, kick(v), 0, 0.03); });
    each(k.snare, [&](double at, double v, uint32_t n) { s.put(at, snare(v, n), 0.05, 0.18); });
    each(k.brush, [&](double at, double v, uint32_t n) { s.put(at, brush(v, n), 0.1, 0.2); });
    each(k.hat, [&](double at, double v, uint32_t n) { s.put(at, hat(v, false, n), 0.3, 0.05); });
    each(k.open, [&](double at, double v, uint32_t n) { s.put(at, hat(v, true, n), 0.3, 0.1); });
    each(k.shaker, [&](double at, double v, uint32_t n) { s.put(at, shaker(v, n), -0.35, 0.08); });
    each(k.rim, [&](double at, double v, uint32_t) { s.put(at, rim(v), -0.15, 0.15); });
}

// transpose is in semitones, so 12 doubles the tune an octave higher. legato is the share of a
// note's length that is held.
void lead(Song& s, const std::vector<Note>& notes, Buf (*inst)(double, double, double),
          int transpose, double vel, double pan, double send, double legato = 0.92) {
    for (const Note& n : notes)
        s.put(n.beat, inst(mtof(n.midi + transpose), s.secs(n.len) * legato, n.vel * vel), pan,
              send);
}

Loop finish(Song& s, double room, double wet) {
    // The reverb goes in first so that the measured loudness includes it. The loop is then moved
    // out, and the Song must not be used for further parts.
    s.loop().finish(room, wet);
    s.loop().normalise(0.13, 0.89);
    return std::move(s.loop());
}

// ---- the tracks ----

// Bright and fizzy: A major, 116 BPM, plucked arpeggios and soda-bubble blips.
Loop lemon_soda() {
    Song s(116, 4, 32, 57, false);
    Progressions p = {{'A', chords({0, 4, 5, 3, 0, 4, 3, 4})},
                      {'B', chords({5, 3, 0, 4, 5, 3, 1, 4})}};
    // Four letters of eight bars fill the 32 bars of the Song.
    const std::string form = "AABA";
    auto ch = unroll(form, p);
    pads(s, ch, 57, 0.55, 0.35);
    arp(s, ch, "01213121", 2, 64, pluck, 0.45, 0.25, 0.5, 11);
    bassline(s, ch, "R-.RR-OR", 2, 33, 0.75);
    drums(s, {"x.......x.x.....", "....x.......x...", "x.o.x.o.x.o.x.o.", "", "", "", ""}, 0, 32,
          0.7, 3);
    MelodyStyle st{7,
                   16,
                   {"x-x-x---x-x-x---", "x---x-x-x---x-x-", "x-x-x-x-x-------", "--x-x-x-x---x---"},
                   {"x-----------....", "x-------x-------"},
                   101};
    auto mel = melody(s, form, p, st);
    // The pluck carries the tune; the bell repeats it an octave higher, much quieter and on the
    // other side.
    lead(s, mel, pluck, 0, 0.8, 0.1, 0.3);
    lead(s, mel, bell, 12, 0.18, -0.2, 0.4);
    // Bubbles: high pentatonic blips scattered over the bars.
    Rng r(77);
    // Steps 3 and 6 of the scale are left out, so blips landing at random clash little with the
    // chords.
    const int penta[] = {0, 1, 2, 4, 5};
    for (int b = 0; b < 32; ++b)
        for (int k = 0; k < 3; ++k) {
            double at = b * 4 + r.below(16) / 4.0;
            // Degree 21 is three octaves above the tonic, note 57 + 36 = 93. The highest possible,
            // 21 + 5 + 7 = 33, is note 114.
            int d = 21 + penta[r.below(5)] + 7 * r.below(2);
            s.put(at, bell(mtof(s.pitch(d)), 0.1, 0.16 + 0.1 * r.real()), rnd_pan(r, 0.8), 0.5);
        }
    return finish(s, 0.8, 0.5);
}

// Driving and open-road: D major, 126 BPM, four-on-the-floor, square lead.
Loop weekend_escape() {
    Song s(126, 4, 32, 50, false);
    Progressions p = {{'A', chords({0, 5, 3, 4, 0, 5, 1, 4})},
                      {'B', chords({3, 4, 2, 5, 3, 4, 0, 4})}};
    const std::string form = "AABA";
    auto ch = unroll(form, p);
    pads(s, ch, 57, 0.5, 0.3);
    // Starting with a rest and sounding every second character puts all the notes between the
    // beats.
    arp(s, ch, ".0.1.2.1", 2, 62, epiano, 0.5, 0.2, 0.3, 12);
    bassline(s, ch, "RORORFRO", 2, 38, 0.7);
    drums(s,
          {"x...x...x...x...", "....x.......x...", "x.o.x.o.x.o.x.oo", "..x...x...x...x.", "", "",
           ""},
          0, 32, 0.72, 4);
    // A small fill closes every section.
    for (int sec = 0; sec < 4; ++sec)
        for (int i = 0; i < 4; ++i)
            s.put(sec * 32 + 31 + i / 4.0, snare(0.35 + 0.1 * i, 900 + i), 0.05, 0.2);
    MelodyStyle st{7,
                   15,
                   {"x-x-x-x-x---x---", "x---x-x---x-x---", "--x-x-x---x-x-x-", "x-xx-xx-x---x---"},
                   {"x-------x---x---", "x-----------...."},
                   202};
    auto mel = melody(s, form, p, st);
    lead(s, mel, square_lead, 0, 0.75, 0.0, 0.3);
    return finish(s, 0.76, 0.4);
}

// Sweet and unhurried: F major, 84 BPM, swung, seventh chords on electric
// piano, a walking bass and brushes.
Loop cream_cake() {
    Song s(84, 4, 24, 53, false);
    // Set ahead of every part, so that all of them share the same swing.
    s.set_swing(0.33);
    Progressions p = {{'A', chords({0, 5, 1, 4, 0, 5, 1, 4}, true)},
                      {'B', chords({3, 2, 5, 4, 3, 2, 1, 4}, true)}};
    const std::string form = "ABA";
    auto ch = unroll(form, p);
    pads(s, ch, 53, 0.3, 0.4);
    for (size_t b = 0; b < ch.size(); ++b) {
        auto v = s.voicing(ch[b], 57);
        // Pairs of start and length in beats. The second chord, written at 1.5, is moved by the
        // swing to 1.665.
        const double hits[][2] = {{0, 1.4}, {1.5, 0.4}, {3, 0.9}};
        for (auto& h : hits)
            for (int m : v) s.put(b * 4 + h[0], epiano(mtof(m), s.secs(h[1]), 0.36), -0.25, 0.3);
    }
    bassline(s, ch, "RTFA", 1, 36, 0.7);
    drums(s, {"x.....o.........", "", "x.ox..ox..oxx.o.", "", "", "", "....x.......x..."}, 0, 24,
          0.55, 5);
    MelodyStyle st{7,
                   15,
                   {"x---x-x-x-------", "x-x---x-x---x---", "--x-x-x-x-------", "x-----x-x-x-x---"},
                   {"x-----------....", "x-------x-------"},
                   303};
    auto mel = melody(s, form, p, st);
    lead(s, mel, flute, 0, 0.8, 0.15, 0.35);
    return finish(s, 0.82, 0.55);
}

// Clear and sparkling: E major, 108 BPM, FM bells over a soft pad.
Loop glass_soda() {
    Song s(108, 4, 32, 52, false);
    Progressions p = {{'A', chords({0, 2, 3, 3, 0, 2, 1, 4})},
                      {'B', chords({5, 4, 3, 4, 5, 4, 3, 4})}};
    const std::string form = "AABA";
    auto ch = unroll(form, p);
    pads(s, ch, 56, 0.5, 0.45);
    // Sixteen characters at four a beat run in sixteenths, with rests that keep the ringing bells
    // from crowding.
    arp(s, ch, "0.213.2.1.30.2.1", 4, 71, bell, 0.35, 0.5, 0.7, 13);
    bassline(s, ch, "R---R-F-", 2, 40, 0.6);
    drums(s, {"x.....x.........", "", "", "", "x.o.x.o.x.o.x.o.", "....x.......x...", ""}, 0, 32,
          0.6, 6);
    MelodyStyle st{7,
                   15,
                   {"x-x-x---x---x---", "x---x---x-x-x---", "x-x-x-x-x---x---", "x---x-x-----x-x-"},
                   {"x-----------....", "x-------x-------"},
                   404};
    auto mel = melody(s, form, p, st);
    lead(s, mel, epiano, 0, 0.75, 0.1, 0.4);
    lead(s, mel, bell, 12, 0.12, -0.25, 0.6);
    return finish(s, 0.84, 0.6);
}

// Moonlit and a little wistful: D minor waltz, 138 BPM in three, strings,
// a flute tune and piano on the second and third beats.
Loop moon_waltz() {
    // Three beats to the bar, so the rhythm cells below have 12 slots, and six letters of eight
    // bars make 48.
    Song s(138, 3, 48, 50, true);
    Progressions p = {{'A', chords({0, 3, 6, 2, 5, 3, 4, 4})},
                      {'B', chords({2, 6, 0, 5, 3, 0, 4, 4})}};
    const std::string form = "AABABA";
    auto ch = unroll(form, p);
    pads(s, ch, 55, 0.55, 0.5, true);
    for (size_t b = 0; b < ch.size(); ++b) {
        // Even bars take the root and odd ones the fifth, since a step of 4 degrees above the root
        // is its fifth.
        s.put(b * 3.0, bass(mtof(s.bass_note(ch[b], 38, (b % 2) ? 4 : 0)), s.secs(1.8), 0.7), 0,
              0.15);
        for (int m : s.voicing(ch[b], 60)) {
            s.put(b * 3.0 + 1, epiano(mtof(m), s.secs(0.6), 0.28), -0.3, 0.35);
            s.put(b * 3.0 + 2, epiano(mtof(m), s.secs(0.6), 0.24), -0.3, 0.35);
        }
    }
    MelodyStyle st{7,
                   16,
                   {"x-------x---", "x---x---x---", "x-----x-x---", "x-x-x---x---"},
                   {"x-----------", "x-------x---"},
                   505};
    auto mel = melody(s, form, p, st);
    lead(s, mel, flute, 0, 0.85, 0.1, 0.5, 0.97);
    return finish(s, 0.86, 0.65);
}

// A lullaby: G major, 62 BPM, music-box tune and broken chords, a faint pad.
Loop soft_musicbox() {
    Song s(62, 4, 16, 55, false);
    Progressions p = {{'A', chords({0, 4, 5, 2, 3, 0, 3, 4})},
                      {'B', chords({5, 3, 0, 4, 5, 3, 1, 4})}};
    const std::string form = "AB";
    auto ch = unroll(form, p);
    pads(s, ch, 55, 0.35, 0.5);
    arp(s, ch, "02120212", 2, 60, musicbox, 0.42, 0.4, 0.35, 14);
    // Degrees 14 to 22 put the tune an octave higher than in the other tracks: 14 is note 55 + 24
    // = 79.
    MelodyStyle st{14,
                   22,
                   {"x-x-x-x-x---x-x-", "x---x-x-x-x-x---", "x-x-x---x-x-x-x-", "x-x-x-x-x-x-x---"},
                   {"x-------x-------", "x-----------...."},
                   606};
    auto mel = melody(s, form, p, st);
    lead(s, mel, musicbox, 0, 0.8, 0.15, 0.45);
    // A glint of bell at the top of every other bar.
    for (int b = 0; b < 16; b += 2)
        s.put(b * 4.0, bell(mtof(s.voicing(ch[b], 79)[2]), 1, 0.25), -0.5, 0.6);
    return finish(s, 0.85, 0.6);
}

}  // namespace

const std::vector<TrackRecipe>& all_tracks() {
    // Built once and alive until the program ends, so callers may keep the reference. The recipes
    // can run on several threads at once, as each makes its own Song and generators.
    static const std::vector<TrackRecipe> t = {
        {"bgm_lemon_soda.wav", lemon_soda}, {"bgm_weekend_escape.wav", weekend_escape},
        {"bgm_cream_cake.wav", cream_cake}, {"bgm_glass_soda.wav", glass_soda},
        {"bgm_moon_waltz.wav", moon_waltz}, {"bgm_soft_musicbox.wav", soft_musicbox},
    };
    return t;
}

}  // namespace music
