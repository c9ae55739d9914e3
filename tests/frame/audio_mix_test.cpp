/*
 * Checks the audio code with no sound card: mixers are built on a null QAudioDevice, so time moves
 * only when a test pulls frames through render or mix_voice. The first tests feed hand-made clips
 * through a Mixer and compare levels, sums, loops and end-of-clip state with worked values. The
 * WAV tests then build files in memory, damage some of them, and hold the streamed reader to the
 * results of the whole-file reader. The last test runs the sound and music players on such a mixer
 * and looks only at their state.
 */
#include <gtest/gtest.h>

#include <QMediaDevices>
#include <QTemporaryDir>
#include <memory>

#include "audio/audio_dsp.h"
#include "audio/mixer.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "audio_fixture.h"

using dl::Mixer;
using dl::audio::Clip;

namespace {

// The default rate equals that of render below, so one clip frame becomes one output frame and
// sample indexes can be compared directly. Samples are 16-bit with 32768 as full scale: 16384
// comes out as 0.5.
std::shared_ptr<const Clip> make_clip(std::vector<int16_t> s, int rate = 1000, bool loop = false,
                                      int64_t begin = 0) {
    Clip c;
    c.samples = std::move(s);
    c.rate = rate;
    c.loop = loop;
    c.loop_begin = begin;
    return std::make_shared<const Clip>(std::move(c));
}

std::vector<float> render(Mixer& m, int64_t frames, int rate = 1000) {
    // Output is interleaved stereo, so frame k has its left value at out[2 * k] and its right at
    // out[2 * k + 1]. The 9.0 filling lies far outside the normal range, so a value that render
    // left alone or added to would fail the checks.
    std::vector<float> out(size_t(2 * frames), 9.0f);  // render overwrites
    m.render(out.data(), frames, rate);
    return out;
}

}  // namespace

// The voice's level is its own volume, its bus's and the master's, in dB.
TEST(AudioMix, LevelsMultiplyInDecibels) {
    struct Case {
        double bus_db;
        bool mute;
        double player_db;
        double gain;
    };
    // Decibels add where gains multiply: -20 on the bus and -20 on the player make -40 dB, which
    // is 10^(-40/20) = 0.01. Mute gives exactly 0, while -60 dB without mute still lets 0.001
    // through.
    const Case cases[] = {
        {0, false, 0, 1.0},         {-6.0206, false, 0, 0.5}, {-20, false, -20, 0.01},
        {0, false, -45, 0.0056234}, {0, true, 0, 0.0},        {-60, false, 0, 0.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bus_db);
        Mixer m{QAudioDevice()};
        int bus = m.add_bus("SFX");
        int p = m.add_player("SFX");
        m.set_bus_level(bus, {c.mute, c.bus_db});
        m.set_volume_db(p, c.player_db);
        m.start(p, make_clip(std::vector<int16_t>(100, 16384)));
        auto out = render(m, 10);
        EXPECT_NEAR(out[0], 0.5 * c.gain, 1e-5);
        // Index 19 is the right side of the tenth frame, so this also shows that a mono clip
        // reaches both sides and that its level holds steady.
        EXPECT_NEAR(out[19], 0.5 * c.gain, 1e-5);
        EXPECT_TRUE(m.is_playing(p));  // a muted bus runs its voices on
    }
}

TEST(AudioMix, VoicesAddUpAndSilenceIsZero) {
    Mixer m{QAudioDevice()};
    m.add_bus("SFX");
    int a = m.add_player("SFX"), b = m.add_player("SFX");
    // Both players exist but neither has been started, so the output must be exactly zero, not
    // merely small.
    auto out = render(m, 4);
    for (float v : out) EXPECT_EQ(v, 0.0f);
    m.start(a, make_clip(std::vector<int16_t>(10, 8192)));
    m.start(b, make_clip(std::vector<int16_t>(10, -4096)));
    out = render(m, 4);
    // 8192 / 32768 = 0.25 and -4096 / 32768 = -0.125, which add up to 0.125.
    EXPECT_NEAR(out[0], 0.125, 1e-6);
    // The second voice has used 4 of its 10 frames, so it is still sounding after this stop and is
    // heard alone.
    m.stop(a);
    out = render(m, 4);
    EXPECT_NEAR(out[1], -0.125, 1e-6);
}

// A looping clip plays its whole length once, then repeats [loop_begin, end).
TEST(AudioMix, LoopReturnsToItsStart) {
    std::vector<int16_t> s;
    for (int i = 0; i < 10; ++i) s.push_back(int16_t(i * 1000));
    Mixer m{QAudioDevice()};
    int p = m.add_player("Master");
    // Sixteen frames are the 10 of the first pass and then the 6 of the loop, 4 to 9, ending
    // exactly on the loop's edge.
    m.start(p, make_clip(s, 1000, true, 4));
    auto out = render(m, 16);
    const int expect[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 5, 6, 7, 8, 9};
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(out[2 * k] * 32768, expect[k] * 1000, 0.01) << k;
    EXPECT_TRUE(m.is_playing(p));
}

TEST(AudioMix, ClipWithoutLoopEndsAndSaysSo) {
    Mixer m{QAudioDevice()};
    int p = m.add_player("Master");
    std::vector<int> ended;
    // The list collects each signal, so the comparison at the end also fails if the end is
    // reported twice or for another player.
    QObject::connect(&m, &Mixer::finished, [&](int who) { ended.push_back(who); });
    m.start(p, make_clip(std::vector<int16_t>(5, 1000)));
    auto out = render(m, 8);
    EXPECT_FALSE(m.is_playing(p));
    EXPECT_EQ(out[2 * 5], 0.0f);
    // The event loop is run here because the signal need not arrive during render itself;
    // is_playing, by contrast, is already false when render returns.
    EXPECT_TRUE(audio_test::spin_until([&] { return !ended.empty(); }));
    EXPECT_EQ(ended, std::vector<int>{p});
}

// A 22,050 Hz sound at a 44,100 Hz output lasts twice as many output frames.
TEST(AudioMix, ResamplesToTheOutputRate) {
    Mixer m{QAudioDevice()};
    int p = m.add_player("Master");
    // 2205 frames at half the output rate fill 4410 output frames. The first request stops 10
    // short of that and the second passes it, which pins the end between 4400 and 4420.
    m.start(p, make_clip(std::vector<int16_t>(2205, 1000), 22050));
    render(m, 4400, 44100);
    EXPECT_TRUE(m.is_playing(p));
    render(m, 20, 44100);
    EXPECT_FALSE(m.is_playing(p));
}

TEST(AudioMix, LoopRegion) {
    struct Case {
        double length;
        int rate;
        double start;
        bool loops;
        int64_t begin, end;
    };
    // Begin and end are frame numbers, with end one past the last: 0.7 * 22050 = 15435 and 62 *
    // 22050 = 1367100. The begin is held to end - 1 at most, so a loop has at least one frame.
    const Case cases[] = {
        {62.0, 22050, 0.7, true, 15435, 1367100}, {2.0, 32000, 0.7, true, 22400, 64000},
        {0.5, 22050, 0.7, true, 11024, 11025},   // shorter than 0.7 s: loops its last frame
        {1.0, 8000, -2.0, true, 0, 8000},        // a negative start counts as 0
        {1.0 / 22050, 22050, 0.7, false, 0, 1},  // one frame does not loop
        {0.0, 22050, 0.7, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        auto r = dl::audio::loop_region(c.length, c.rate, c.start);
        EXPECT_EQ(r.loops, c.loops);
        EXPECT_EQ(r.begin, c.begin);
        EXPECT_EQ(r.end, c.end);
    }
}

TEST(AudioWav, ParsesPcm16AndRefusesTheRest) {
    using audio_test::wav_bytes;
    const std::string mono = wav_bytes(8000, 1, {1, -2, 3});
    auto c = dl::audio::parse_wav(mono);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->rate, 8000);
    EXPECT_EQ(c->channels, 1);
    EXPECT_EQ(c->samples, (std::vector<int16_t>{1, -2, 3}));

    auto st = dl::audio::parse_wav(wav_bytes(22050, 2, {1, 2, 3, 4}));
    ASSERT_TRUE(st);
    EXPECT_EQ(st->frames(), 2);

    // A chunk of odd size before the data is skipped with its pad byte.
    std::string extra = mono;
    // Offset 36 is where the data chunk starts: 12 bytes of RIFF header and 24 of format chunk.
    // The explicit length 12 is needed because the literal holds zero bytes. The RIFF size field
    // is left at its old value, so the reader must find the data by walking the chunks.
    extra.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));
    auto e = dl::audio::parse_wav(extra);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->samples.size(), 3u);

    // A data chunk cut short keeps the whole frames that are there.
    auto cut = dl::audio::parse_wav(mono.substr(0, mono.size() - 1));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->samples.size(), 2u);

    std::string eight_bit = mono;
    // Byte 34 is the low byte of the bits-per-sample field, so only the sample format differs from
    // the accepted file.
    eight_bit[34] = 8;
    EXPECT_FALSE(dl::audio::parse_wav(eight_bit));
    EXPECT_FALSE(dl::audio::parse_wav("RIFF"));
    EXPECT_FALSE(dl::audio::parse_wav(std::string(64, '\0')));
    std::string six_ch = wav_bytes(8000, 6, {0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(dl::audio::parse_wav(six_ch));
}

// The streamed reader gives the very samples of the whole-file reader, across
// block edges and the loop point, resampled or not.
TEST(AudioWavStream, MixesAsTheWholeFileAcrossTheLoop) {
    QTemporaryDir dir;
    struct Case {
        int rate, channels;
        int64_t frames;
        double loop_start;
        int out_rate;
    };
    // The first two lengths are a few whole blocks plus a remainder, so reads cross block edges
    // and the loop jump falls inside a block. The output rates cover both equal and uneven ratios.
    const Case cases[] = {
        {8000, 2, 3 * dl::audio::WavStream::BLOCK_FRAMES + 123, 0.7, 8000},
        {8000, 1, 2 * dl::audio::WavStream::BLOCK_FRAMES + 7, 0.7, 44100},
        {22050, 2, 5000, 0.0, 48000},
        {8000, 1, 4000, 0.7, 11025},  // shorter than 0.7 s: loops its last frame
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        std::vector<int16_t> s(size_t(c.frames * c.channels));
        // Neighbouring samples differ widely, so a read that is off by one frame shows up. The
        // subtraction wraps in size_t and the narrowing to int16_t brings the negative value back:
        // i = 1 gives 7919 - 30000 = -22081.
        for (size_t i = 0; i < s.size(); ++i) s[i] = int16_t((i * 7919) % 60000 - 30000);
        const std::string bytes = audio_test::wav_bytes(c.rate, c.channels, s);
        const std::string path = (dir.path() + QStringLiteral("/t%1.wav").arg(n++)).toStdString();
        audio_test::write_file(path, bytes);

        auto whole = dl::audio::parse_wav(bytes);
        auto stream = dl::audio::WavStream::open(path);
        ASSERT_TRUE(whole);
        ASSERT_TRUE(stream);
        EXPECT_EQ(stream->frames(), whole->frames());
        EXPECT_EQ(stream->rate, c.rate);
        EXPECT_EQ(stream->channels, c.channels);
        const auto region = dl::audio::loop_region(whole->seconds(), whole->rate, c.loop_start);
        whole->loop = stream->loop = region.loops;
        whole->loop_begin = stream->loop_begin = region.begin;

        // Three times round the loop, in the mixer's uneven requests.
        const int64_t total = 3 * c.frames * c.out_rate / c.rate;
        std::vector<float> a(size_t(2 * total)), b(size_t(2 * total));
        double pa = 0, pb = 0;
        bool on_a = true, on_b = true;
        for (int64_t at = 0, k = 0; at < total; ++k) {
            // Requests run 700, 1011, 1322, 1633, 1944 and round again, the last one trimmed to
            // what is left, so their edges fall at changing places in the blocks.
            const int64_t step = std::min<int64_t>(total - at, 700 + 311 * (k % 5));
            // The same position and running flag are handed to every call for a voice, so each
            // request goes on where the previous one stopped.
            dl::audio::mix_voice(*whole, pa, on_a, 0.8f, a.data() + 2 * at, step, c.out_rate);
            dl::audio::mix_voice(*stream, pb, on_b, 0.8f, b.data() + 2 * at, step, c.out_rate);
            at += step;
        }
        EXPECT_TRUE(on_a && on_b);
        // The comparison is exact, with no tolerance: both sources must go through the same
        // arithmetic, so a change to one path has to be made in the other too.
        EXPECT_EQ(pa, pb);
        EXPECT_EQ(a, b);
    }
}

TEST(AudioWavStream, RefusesWhatTheWholeFileReaderRefuses) {
    using audio_test::wav_bytes;
    QTemporaryDir dir;
    const std::string mono = wav_bytes(8000, 1, {1, -2, 3});
    std::string eight_bit = mono;
    eight_bit[34] = 8;
    std::string extra = mono;
    extra.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));
    struct Case {
        std::string bytes;
        int64_t frames;  // -1: refused
    };
    const Case cases[] = {
        {mono, 3},
        {extra, 3},                            // an odd chunk skipped with its pad byte
        {mono.substr(0, mono.size() - 1), 2},  // a data chunk cut short
        {eight_bit, -1},
        {"RIFF", -1},
        {std::string(64, '\0'), -1},
        {wav_bytes(8000, 6, {0, 0, 0, 0, 0, 0}), -1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        const std::string path = (dir.path() + QStringLiteral("/b%1.wav").arg(n++)).toStdString();
        audio_test::write_file(path, c.bytes);
        auto s = dl::audio::WavStream::open(path);
        EXPECT_EQ(s ? s->frames() : -1, c.frames);
        // The second frame's value shows that the stream found the true start of the samples, also
        // behind the extra chunk; a right frame count alone would not.
        if (s && c.frames == 3) {
            EXPECT_EQ(s->frame(1)[0], -2);
        }
    }
    EXPECT_FALSE(dl::audio::WavStream::open(dir.path().toStdString() + "/missing.wav"));
}

// With no output device nothing opens, and sounds and music still run their
// course in state, silently.
TEST(AudioSilence, NoDeviceMeansNoSinkAndNoTrouble) {
    // The default device can be checked for silence only on a machine that has no output;
    // elsewhere this part is skipped.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        Mixer def(Mixer::default_device());
        EXPECT_FALSE(def.has_output());
    }
    audio_test::GameRig g;
    Mixer m{QAudioDevice()};
    EXPECT_FALSE(m.has_output());
    // Building Sfx makes the "SFX" and "Music" buses, so it comes before Music.
    dl::Sfx sfx(g.game, m);
    dl::Music music(g.game, m);
    for (int i = 0; i < 100; ++i) sfx.play(dl::Sfx::SOUNDS[i % 8]);
    // The cursor counts plays modulo the eight voices: 100 plays leave it at 4.
    EXPECT_EQ(sfx.cursor(), 100 % 8);
    music.play_index(2);  // no file in this folder: a warning, nothing else
    EXPECT_EQ(music.index(), 2);
    EXPECT_FALSE(music.is_playing());
    sfx.set_sfx_volume(0.3);
    music.set_volume(0.3);
    // 20 * log10(0.3) = -10.458.
    EXPECT_NEAR(m.bus_level(m.bus_index("SFX")).db, -10.458, 0.001);
}
