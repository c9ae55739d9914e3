/*
 * Follows the music player through picks, fades, missing files and volume changes, over six
 * generated tracks and a mixer without a device. A pick starts a fade-in at once when nothing is
 * playing; otherwise it fades the old track out, and the end of that fade swaps the track and
 * begins the fade-in. The tests do not wait for fades but set the animation's time by hand, and
 * they move the track itself by rendering. Only the restart of an ended track goes through the
 * event loop.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QVariantAnimation>
#include <cmath>
#include <cstdio>

#include "audio/mixer.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "audio_fixture.h"

using dl::Music;

namespace {

// Tracks are written and rendered at this one rate, so each output frame moves the position by one
// frame and 0.7 s is frame 5600.
constexpr int RATE = 8000;

// Six short tracks, each a steady value of its own, so the player's stream
// tells which track it holds.
struct Rig : audio_test::GameRig {
    // Members are built in this order and destroyed in reverse: Sfx needs the mixer and makes the
    // "Music" bus, and the music player, made last, goes before the mixer it plays through.
    dl::Mixer mixer{QAudioDevice()};
    dl::Sfx sfx{game, mixer};
    std::unique_ptr<Music> music;
    std::vector<int> started;

    explicit Rig(double seconds = 1.0) {
        QDir().mkpath(dir.path() + "/assets/music");
        for (int i = 0; i < 6; ++i) write_track(i, seconds);
        music = std::make_unique<Music>(game, mixer);
        QObject::connect(music.get(), &Music::track_started,
                         [this](int i) { started.push_back(i); });
    }
    void write_track(int i, double seconds) {
        // Rounding matters for the shortest case: 1.0 / RATE seconds must give exactly one sample.
        // Track i holds 1000 * (i + 1), so no track has the value 0.
        std::vector<int16_t> s(size_t(std::lround(seconds * RATE)), int16_t(1000 * (i + 1)));
        audio_test::write_file(res(Music::TRACKS[size_t(i)].path),
                               audio_test::wav_bytes(RATE, 1, s));
    }
    int held() const {  // the track in the player, by its value; -1 for none
        auto* s = mixer.stream(music->player());
        // Track 2 holds 3000, and 3000 / 1000 - 1 = 2.
        return s && s->frames() > 0 ? s->frame(0)[0] / 1000 - 1 : -1;
    }
    double db() const { return mixer.volume_db(music->player()); }
    // Runs the fade in progress to its end; false when there is none.
    bool finish_fade() {
        QVariantAnimation* a = music->fade();
        if (!a) return false;
        // Setting the time to the full duration ends the animation within this call, along with
        // whatever follows its end. After a fade-out, music->fade() is already the next fade, so
        // the old pointer must not be used again.
        a->setCurrentTime(a->duration());
        return true;
    }
    void settle() {
        // A switch is two fades in a row, so finishing one is not enough; the loop stops after the
        // fade-in, which leaves none behind.
        while (finish_fade()) {
        }
    }
};

// Collects Qt warnings while it lives and then puts the former handler back. The list is static
// because a message handler is a plain function pointer and its lambda can capture nothing.
// Messages of other kinds are dropped meanwhile.
struct Warnings {
    static inline std::vector<std::string> seen;
    QtMessageHandler old;
    Warnings() {
        seen.clear();
        old = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString& m) {
            if (t == QtWarningMsg) seen.push_back(m.toStdString());
        });
    }
    ~Warnings() { qInstallMessageHandler(old); }
};

}  // namespace

TEST(Music, StartUpFadesTheSavedTrackIn) {
    Rig r;
    EXPECT_EQ(r.db(), 0.0);  // made at 0 dB, nothing playing yet
    EXPECT_FALSE(r.music->is_playing());
    r.music->play_index(r.game.state().music_choice);
    EXPECT_EQ(r.started, std::vector<int>{5});
    EXPECT_EQ(r.held(), 5);
    // The new track begins at the silent level before the fade's first step, so it is never heard
    // at full volume for a moment.
    EXPECT_NEAR(r.db(), Music::SILENT_DB, 1e-9);
    QVariantAnimation* fade = r.music->fade();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->duration(), 1250);
    EXPECT_EQ(fade->easingCurve().type(), QEasingCurve::OutSine);
    r.finish_fade();
    EXPECT_EQ(r.music->fade(), nullptr);
    EXPECT_NEAR(r.db(), 0.0, 1e-9);
    EXPECT_TRUE(r.music->is_playing());
}

// The old track fades out fully before the new one starts and fades in.
TEST(Music, SwitchFadesOutThenIn) {
    Rig r;
    r.music->play_index(0);
    r.settle();
    r.music->play_index(2);
    // The pick alone changes neither the track in the player nor the list of started tracks; both
    // wait for the fade-out to end.
    EXPECT_EQ(r.held(), 0);
    EXPECT_EQ(r.started, std::vector<int>{0});
    QVariantAnimation* out = r.music->fade();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->duration(), 380);
    EXPECT_EQ(out->easingCurve().type(), QEasingCurve::InOutSine);
    EXPECT_NEAR(out->endValue().toDouble(), Music::SILENT_DB, 1e-9);
    // Half of 380 ms is the middle of the symmetric curve, so the level is halfway down and the
    // old track must still be held.
    out->setCurrentTime(190);
    EXPECT_LT(r.db(), -5.0);
    EXPECT_EQ(r.held(), 0);
    r.finish_fade();
    EXPECT_EQ(r.started, (std::vector<int>{0, 2}));
    EXPECT_EQ(r.held(), 2);
    EXPECT_NEAR(r.db(), Music::SILENT_DB, 1e-9);
    ASSERT_NE(r.music->fade(), nullptr);
    EXPECT_EQ(r.music->fade()->duration(), 1250);
    r.finish_fade();
    EXPECT_NEAR(r.db(), 0.0, 1e-9);
}

TEST(Music, PickingThePlayingTrackDoesNotRestartIt) {
    Rig r;
    r.music->play_index(1);
    r.settle();
    std::vector<float> buf(2 * 400);
    // Moves the track to a position other than 0, without which a restart could not be told from
    // playing on.
    r.mixer.render(buf.data(), 400, RATE);
    const double pos = r.mixer.position(r.music->player());
    r.music->play_index(1);
    EXPECT_EQ(r.started, std::vector<int>{1});
    EXPECT_EQ(r.mixer.position(r.music->player()), pos);
    // Even at full level the pick makes a short fade back up, the same one that rescues a track
    // from a half-finished fade-out.
    ASSERT_NE(r.music->fade(), nullptr);
    EXPECT_EQ(r.music->fade()->duration(), 350);
    r.settle();
    EXPECT_NEAR(r.db(), 0.0, 1e-9);
}

// Picking the old track again while a switch fades it out cancels the switch.
TEST(Music, PickingTheOldTrackDuringASwitchCancelsIt) {
    Rig r;
    r.music->play_index(0);
    r.settle();
    r.music->play_index(3);
    r.music->fade()->setCurrentTime(200);
    const double low = r.db();
    EXPECT_LT(low, -3.0);
    r.music->play_index(0);
    QVariantAnimation* back = r.music->fade();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->duration(), 350);
    // The way back starts at the level reached so far, not at either end, so the loudness does not
    // jump.
    EXPECT_NEAR(back->startValue().toDouble(), low, 1e-9);
    r.settle();
    EXPECT_EQ(r.started, std::vector<int>{0});
    EXPECT_EQ(r.held(), 0);
    EXPECT_NEAR(r.db(), 0.0, 1e-9);
}

// B then C within the fade: B never plays; the fade restarts from where it was.
TEST(Music, SecondPickDuringAFadeSkipsTheFirst) {
    Rig r;
    r.music->play_index(0);
    r.settle();
    r.music->play_index(1);
    // A QPointer turns null if the second pick deletes this animation, so the comparison below
    // never involves a stale address.
    QPointer<QVariantAnimation> first = r.music->fade();
    first->setCurrentTime(200);
    const double low = r.db();
    r.music->play_index(4);
    QVariantAnimation* second = r.music->fade();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(second->duration(), 380);
    EXPECT_NEAR(second->startValue().toDouble(), low, 1e-9);
    r.settle();
    EXPECT_EQ(r.started, (std::vector<int>{0, 4}));
    EXPECT_EQ(r.held(), 4);
    EXPECT_EQ(r.music->index(), 4);
}

TEST(Music, IndexAndNamesClamp) {
    Rig r;
    struct Case {
        int asked, played;
        const char* name;
    };
    // One player takes the cases in turn, so each is a real switch. track_name gets the asked
    // number, not the played one, and so has to clamp by itself: 9 becomes 5.
    const Case cases[] = {{-3, 0, "柠檬苏打"}, {9, 5, "微光八音"}, {3, 3, "玻璃汽水"}};
    for (const auto& c : cases) {
        r.music->play_index(c.asked);
        r.settle();
        EXPECT_EQ(r.music->index(), c.played) << c.asked;
        EXPECT_EQ(r.held(), c.played) << c.asked;
        EXPECT_EQ(Music::track_name(c.asked), QString::fromUtf8(c.name));
    }
}

TEST(Music, MissingFileWarnsAndChangesNothingElse) {
    Rig r;
    const std::string missing = r.res(Music::TRACKS[3].path);
    // The rig has already built the player, so this also shows that a track's file is looked for
    // when it is picked.
    std::remove(missing.c_str());
    {
        Warnings w;
        r.music->play_index(3);  // at start-up: nothing plays
        EXPECT_EQ(Warnings::seen, std::vector<std::string>{"BGM missing: " + missing});
    }
    EXPECT_EQ(r.music->index(), 3);
    EXPECT_FALSE(r.music->is_playing());
    EXPECT_EQ(r.held(), -1);
    EXPECT_EQ(r.music->fade(), nullptr);

    r.music->play_index(1);
    r.settle();
    {
        Warnings w;
        r.music->play_index(3);  // after a pick: the old track goes on
        EXPECT_EQ(Warnings::seen.size(), 1u);
    }
    // The index is the choice, not what sounds: it moves to 3 while the player goes on with track
    // 1.
    EXPECT_EQ(r.music->index(), 3);
    EXPECT_EQ(r.held(), 1);
    EXPECT_EQ(r.music->fade(), nullptr);
    EXPECT_NEAR(r.db(), 0.0, 1e-9);
    EXPECT_EQ(r.started, std::vector<int>{1});
}

// The setting lives on the bus, the fades on the player; neither touches the other.
TEST(Music, VolumeIsTheBusAndTheTrackRunsOn) {
    Rig r;
    const int bus = r.mixer.bus_index("Music");
    EXPECT_NEAR(r.mixer.bus_level(bus).db, -3.098, 0.001);  // music_vol 0.7 at start-up
    r.music->play_index(0);
    // Stops partway through the fade-in, so a volume change that touched the player's level would
    // show.
    r.music->fade()->setCurrentTime(600);
    const double mid = r.db();
    r.music->set_volume(0.0);
    EXPECT_TRUE(r.mixer.bus_level(bus).mute);
    EXPECT_EQ(r.db(), mid);
    r.settle();
    EXPECT_TRUE(r.mixer.bus_level(bus).mute);
    std::vector<float> buf(2 * 100);
    r.mixer.render(buf.data(), 100, RATE);
    EXPECT_EQ(buf[0], 0.0f);
    EXPECT_TRUE(r.mixer.is_playing(r.music->player()));
    const double pos = r.mixer.position(r.music->player());
    EXPECT_GT(pos, 0.0);
    // The setting is held to at most 1.0, which is 0 dB on the bus.
    r.music->set_volume(2.0);
    EXPECT_EQ(r.music->volume(), 1.0);
    EXPECT_FALSE(r.mixer.bus_level(bus).mute);
    EXPECT_NEAR(r.mixer.bus_level(bus).db, 0.0, 1e-9);
    r.mixer.render(buf.data(), 100, RATE);
    EXPECT_GT(buf[0], 0.0f);  // heard again where it was
    EXPECT_GT(r.mixer.position(r.music->player()), pos);
}

TEST(Music, TracksLoopFromSevenTenths) {
    Rig r;
    r.music->play_index(2);
    const auto* c = r.mixer.stream(r.music->player());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->loop);
    EXPECT_EQ(c->loop_begin, 5600);

    Rig short_files(0.5);
    short_files.music->play_index(2);
    c = short_files.mixer.stream(short_files.music->player());
    ASSERT_NE(c, nullptr);
    // 0.5 s is 4000 frames, and 0.7 s would be frame 5600, past the end, so the loop start is held
    // to 3999.
    EXPECT_EQ(c->loop_begin, 3999);  // the last frame
}

// A stream that does not loop (a single frame) starts again when it ends.
TEST(Music, TrackEndStartsItAgain) {
    Rig r(1.0 / RATE);
    r.music->play_index(0);
    r.settle();
    std::vector<float> buf(2 * 4);
    // Four output frames run past the single frame of the track, so the player has stopped by the
    // next line.
    r.mixer.render(buf.data(), 4, RATE);
    EXPECT_FALSE(r.mixer.is_playing(r.music->player()));
    EXPECT_TRUE(audio_test::spin_until([&] { return r.mixer.is_playing(r.music->player()); }));
    // Nothing renders after the restart, so the position is still exactly at the beginning.
    EXPECT_EQ(r.mixer.position(r.music->player()), 0.0);
}
