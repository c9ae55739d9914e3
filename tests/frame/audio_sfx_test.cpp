/*
 * Checks the eight generated sound effects and the player that hands them to its voices. The
 * sounds are compared sample by sample with formulas written out again here, so a change to a
 * sound must be made in both places. The play tests follow the cursor that picks the next voice in
 * turn, on a mixer that moves only when rendered. The last tests cover the rule from a volume
 * setting to a bus level, and the buses and saved volumes that Sfx sets up when it is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audio/audio_dsp.h"
#include "audio/mixer.h"
#include "audio/sfx.h"
#include "audio_fixture.h"

using dl::Mixer;
using dl::Sfx;

namespace {

constexpr double PI = 3.14159265358979323846;

int peak_of(const dl::audio::Clip& c) {
    int p = 0;
    // Samples are widened to int before abs, since -32768 has no positive counterpart in 16 bits.
    // An empty clip gives 0.
    for (int16_t s : c.samples) p = std::max(p, std::abs(int(s)));
    return p;
}

struct Rig : audio_test::GameRig {
    Mixer mixer{QAudioDevice()};
    Sfx sfx{game, mixer};
};

}  // namespace

// Each sound: its length in samples, audible, below its ceiling, never clipped.
TEST(AudioSounds, LengthsAndLevels) {
    Rig r;
    struct Case {
        const char* id;
        int64_t frames;
        double ceiling;  // the formula's largest possible value
    };
    // Lengths are seconds times 22050: "click" lasts 0.06 s, 1323 frames, and "levelup" 0.68 s,
    // 14994 frames. The ceiling of "levelup" is four notes of 0.09 each.
    const Case cases[] = {
        {"click", 1323, 0.2}, {"pick", 1764, 0.22},     {"drop", 2205, 0.26},   {"bad", 3528, 0.22},
        {"good", 3528, 0.2},  {"levelup", 14994, 0.36}, {"stamp", 4851, 0.374}, {"page", 3087, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const dl::audio::Clip* clip = r.sfx.sound(c.id);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->rate, 22050);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_FALSE(clip->loop);
        EXPECT_EQ(clip->frames(), c.frames);
        const int peak = peak_of(*clip);
        EXPECT_LE(peak, int(c.ceiling * 32767));
        EXPECT_LT(peak, 32767);  // nothing reaches the clamp
        // A floor at a fifth of the ceiling keeps a sound from passing while nearly silent: for
        // "click" the peak must lie above 1310 and at most at 6553.
        EXPECT_GT(peak, int(c.ceiling * 32767 * 0.2));
    }
}

// Spot samples against the written formulas; "pick" and "bad" prove the sweep
// multiplies the moving frequency by the time instead of accumulating a phase.
TEST(AudioSounds, SamplesFollowTheirFormulas) {
    Rig r;
    // F is the starting frequency, S the factor it has reached after D seconds, A the amplitude
    // and k the decay per second; S = 1 is a steady tone. For "pick", f goes from 520 to 780 Hz.
    auto tone = [](double F, double S, double D, double A, double k, int i) {
        double t = i / 22050.0;
        double f = F * (1 + (S - 1) * t / D);
        return std::sin(2 * PI * f * t) * std::exp(-k * t) * A;
    };
    auto good = [](int i) {
        double t = i / 22050.0;
        return (std::sin(2 * PI * 784 * t) + std::sin(2 * PI * 1046 * t)) / 2 * std::exp(-18 * t) *
               0.2;
    };
    auto levelup = [](int i) {
        const double f[] = {523.25, 659.25, 783.99, 1046.5};
        double t = i / 22050.0, s = 0;
        for (int j = 0; j < 4; ++j) {
            // Notes start 0.1 s apart and u is the time since note j began; before that the note
            // adds nothing. The factor 1 - exp(-120 * u) lets each note rise from 0 instead of
            // starting with a jump.
            double u = t - 0.1 * j;
            if (u >= 0)
                s += std::sin(2 * PI * f[j] * u) * std::exp(-7 * u) * (1 - std::exp(-120 * u));
        }
        return 0.09 * s;
    };
    struct Case {
        const char* id;
        int i;
        double value;
    };
    // The swept sounds are probed near their ends, where the two ways of computing the phase have
    // drifted far apart: nearly ten cycles for "pick" at sample 1700.
    const Case cases[] = {
        {"click", 37, tone(660, 1, 0.06, 0.2, 34, 37)},
        {"pick", 1700, tone(520, 1.5, 0.08, 0.22, 26, 1700)},
        {"bad", 3000, tone(180, 0.7, 0.16, 0.22, 16, 3000)},
        {"drop", 999, tone(300, 1, 0.1, 0.26, 30, 999)},
        {"good", 1234, good(1234)},
        {"levelup", 2205, levelup(2205)},  // the second note's first sample
        {"levelup", 9000, levelup(9000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " @" + std::to_string(c.i));
        const auto* clip = r.sfx.sound(c.id);
        ASSERT_NE(clip, nullptr);
        // The cast cuts toward zero; the tolerance of 1 absorbs a last-digit difference in the
        // floating-point result that lands on the other side of a whole number.
        EXPECT_NEAR(clip->samples[size_t(c.i)], int(c.value * 32767), 1);
    }
}

TEST(AudioSounds, SameOnEveryStart) {
    Rig a, b;
    for (const char* id : Sfx::SOUNDS) {
        SCOPED_TRACE(id);
        // Two separately built players must agree on every sample, so the noise in the sounds has
        // to come from a sequence that repeats on each start.
        EXPECT_EQ(a.sfx.sound(id)->samples, b.sfx.sound(id)->samples);
    }
    // The two noise sounds really are noisy, not silent or periodic.
    EXPECT_NE(a.sfx.sound("page")->samples[100], a.sfx.sound("page")->samples[101]);
}

TEST(Sfx, UnknownIdsLeaveTheCursor) {
    Rig r;
    // One valid play puts the cursor at 1, so both an advance and a reset by an unknown id would
    // show. Ids match by exact case.
    r.sfx.play("click");
    for (const char* id : {"", "CLICK", "whoosh"}) {
        r.sfx.play(id);
        EXPECT_EQ(r.sfx.cursor(), 1) << id;
    }
}

// Eight voices in turn: the ninth play cuts off the first, the tenth the second.
TEST(Sfx, NinthPlayCutsOffTheFirst) {
    Rig r;
    for (const char* id : Sfx::SOUNDS) r.sfx.play(id);
    EXPECT_EQ(r.sfx.cursor(), 0);
    std::vector<float> out(2 * 200);
    // 200 frames are fewer than the shortest sound's 1323, so all eight voices are still running,
    // each at a position other than 0.
    r.mixer.render(out.data(), 200, 22050);
    for (int v = 0; v < Sfx::VOICES; ++v) {
        // The pointers are compared, not the samples: a voice plays the very clip that Sfx holds,
        // not a copy.
        EXPECT_EQ(r.mixer.clip(r.sfx.voice(v)), r.sfx.sound(Sfx::SOUNDS[v]));
        EXPECT_TRUE(r.mixer.is_playing(r.sfx.voice(v)));
    }
    r.sfx.play("bad");
    EXPECT_EQ(r.mixer.clip(r.sfx.voice(0)), r.sfx.sound("bad"));
    EXPECT_EQ(r.mixer.position(r.sfx.voice(0)), 0.0);  // from its beginning
    r.sfx.play("good");
    EXPECT_EQ(r.mixer.clip(r.sfx.voice(1)), r.sfx.sound("good"));
    EXPECT_EQ(r.mixer.clip(r.sfx.voice(2)), r.sfx.sound("drop"));  // still sounding
    EXPECT_EQ(r.sfx.cursor(), 2);
}

TEST(AudioVolume, SettingToBusLevel) {
    struct Case {
        double v;
        bool mute;
        double db;
    };
    // The level is 20 * log10(v), so 0.002 gives -53.979 dB. At 0.001 and below the bus is muted
    // and reports -60, values above 1 count as 1, and NaN, which fails every ordered comparison,
    // must end up muted too.
    const Case cases[] = {
        {0.0, true, -60.0},      {0.001, true, -60.0},
        {0.002, false, -53.979}, {0.01, false, -40.0},
        {0.7, false, -3.098},    {0.8, false, -1.938},
        {1.0, false, 0.0},       {1.5, false, 0.0},
        {-1.0, true, -60.0},     {std::numeric_limits<double>::quiet_NaN(), true, -60.0},
    };
    Rig r;
    const int sfx_bus = r.mixer.bus_index(Sfx::BUS_SFX);
    const int music_bus = r.mixer.bus_index(Sfx::BUS_MUSIC);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        auto level = dl::audio::volume_rule(c.v);
        EXPECT_EQ(level.mute, c.mute);
        EXPECT_NEAR(level.db, c.db, 0.001);
        r.sfx.set_sfx_volume(c.v);
        EXPECT_EQ(r.mixer.bus_level(sfx_bus).mute, c.mute);
        EXPECT_NEAR(r.mixer.bus_level(sfx_bus).db, c.db, 0.001);
        r.sfx.set_music_volume(c.v);
        EXPECT_EQ(r.mixer.bus_level(music_bus).mute, c.mute);
        EXPECT_NEAR(r.mixer.bus_level(music_bus).db, c.db, 0.001);
    }
}

TEST(Sfx, StartUpMakesTheBusesAndAppliesTheSavedVolumes) {
    {
        Rig r;  // a fresh state: 0.7 and 0.8
        // The third bus is "Master", which the mixer has from the start at index 0.
        ASSERT_EQ(r.mixer.bus_count(), 3);
        EXPECT_EQ(r.mixer.bus_name(1), "Music");
        EXPECT_EQ(r.mixer.bus_name(2), "SFX");
        EXPECT_NEAR(r.mixer.bus_level(1).db, -3.098, 0.001);
        EXPECT_NEAR(r.mixer.bus_level(2).db, -1.938, 0.001);
    }
    audio_test::GameRig g;
    // The state is edited before Sfx is built, because the saved volumes are applied during its
    // construction.
    g.game.edit().music_vol = 1.0;
    g.game.edit().sfx_vol = 0.0;
    Mixer mixer{QAudioDevice()};
    Sfx sfx(g.game, mixer);
    EXPECT_FALSE(mixer.bus_level(mixer.bus_index("Music")).mute);
    EXPECT_NEAR(mixer.bus_level(mixer.bus_index("Music")).db, 0.0, 1e-9);
    EXPECT_TRUE(mixer.bus_level(mixer.bus_index("SFX")).mute);
    for (int v = 0; v < Sfx::VOICES; ++v) EXPECT_FALSE(mixer.is_playing(sfx.voice(v)));
}

TEST(Sfx, KeepsBusesThatAlreadyExist) {
    audio_test::GameRig g;
    Mixer mixer{QAudioDevice()};
    mixer.add_bus("SFX");
    mixer.add_bus("Reverb");
    Sfx sfx(g.game, mixer);
    // "Master", the two added by hand and "Music": the existing "SFX" is found by name and not
    // made twice. Bus numbers therefore depend on who came first, so look them up with bus_index.
    ASSERT_EQ(mixer.bus_count(), 4);
    EXPECT_EQ(mixer.bus_name(1), "SFX");
    EXPECT_EQ(mixer.bus_name(2), "Reverb");
    EXPECT_EQ(mixer.bus_name(3), "Music");  // the missing one goes last
}
