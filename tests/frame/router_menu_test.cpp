// The pause menu: its ways out, the volumes and the track, saved at once and
// read back by the next start of the program.
#include <QFile>

#include "router_fixture.h"
#include "ui/run/menu_overlay.h"
#include "ui/common/value_slider.h"

namespace dl::test {
namespace {

// Drives the pause menu's sliders, track buttons and exits, and checks each change in the live
// game, the mixer and the save file. Tests get the menu from open_menu(), which starts the router
// when there is none. restart() rebuilds the program's objects over the same save folder, so what
// is read afterwards must have come from disk. Pointers to the menu or its widgets do not survive
// it and have to be fetched again.
class MenuTest : public RouterTest {
  protected:
    // Goes through the room each time, so the menu opens over the same screen wherever the last
    // test step ended. Returns null when no menu came up, hence the callers' ASSERT_TRUE.
    MenuOverlay* open_menu() {
        if (!router_) start_router();
        router_->show_room();
        settle();
        router_->show_menu();
        settle();
        return qobject_cast<MenuOverlay*>(router_->menu());
    }

    // Reads the file rather than game_, to tell a saved value from one held in memory. An
    // unreadable file gives an empty record, so the getters fall back to their -1.
    Record saved() const {
        QFile f(QString::fromStdString(save_path()));
        if (!f.open(QIODevice::ReadOnly)) return Record::object();
        return Record::parse(f.readAll().toStdString());
    }

    audio::BusLevel bus(const char* name) const {
        return mixer_->bus_level(mixer_->bus_index(name));
    }

    // The program ends and starts again on the same save.
    void restart() {
        // The window goes first because the router hangs under its root and uses the game and
        // sounds. The raw router_ is then cleared, or open_menu() would take the dead router for a
        // live one.
        window_.reset();
        settle();
        router_ = nullptr;
        // Music and Sfx were built on the mixer and the game, so they are dropped before either is
        // replaced; Style likewise goes before the game it points to.
        music_.reset();
        sfx_.reset();
        mixer_ = std::make_unique<Mixer>(QAudioDevice());
        style_.reset();
        start_game();
        style_ = std::make_unique<Style>(game_.get(), DEADLINE_RES_DIR);
        sfx_ = std::make_unique<Sfx>(*game_, *mixer_);
        music_ = std::make_unique<Music>(*game_, *mixer_);
        window_ = std::make_unique<GameWindow>();
        window_->fit_to(QSize(1440, 810));
    }
};

TEST_F(MenuTest, ShowsTheDayTheSavedVolumesAndTheTrack) {
    game_->edit().day = 7;
    MenuOverlay* m = open_menu();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->day_line()->text(), "第 7 天 · 进度已自动保存");
    // The values of a new run: 70 for music, 80 for sound and track 5, as nothing has been changed
    // yet.
    EXPECT_EQ(m->music_slider()->value(), 70);
    EXPECT_EQ(m->sound_slider()->value(), 80);
    EXPECT_EQ(m->music_value()->text(), "70%");
    EXPECT_EQ(m->sound_value()->text(), "80%");
    ASSERT_EQ(m->track_buttons().size(), Music::TRACKS.size());
    EXPECT_EQ(m->now_playing()->text(), "正在播放：" + Music::track_name(5));
}

TEST_F(MenuTest, VolumesApplyWhileDraggingAndSaveOnRelease) {
    MenuOverlay* m = open_menu();
    ASSERT_TRUE(m);
    ValueSlider* music = m->music_slider();
    music->press_at(music->size().width() / 2);
    music->drag_to(-50);  // past the left end: 0
    EXPECT_EQ(m->music_value()->text(), "0%");
    EXPECT_TRUE(bus(Sfx::BUS_MUSIC).mute);
    EXPECT_DOUBLE_EQ(game_->state().music_vol, 0.0);
    // Also holds when there is no file or no such key, since the default -1 is not 0 either.
    EXPECT_NE(get_real(saved(), "music_vol", -1), 0.0);  // not yet saved
    music->release();
    EXPECT_DOUBLE_EQ(get_real(saved(), "music_vol", -1), 0.0);

    ValueSlider* sound = m->sound_slider();
    sound->press_at(0);
    sound->drag_to(sound->size().width() * 0.5);
    sound->release();
    const double v = get_real(saved(), "sfx_vol", -1);
    EXPECT_GT(v, 0.4);
    EXPECT_LT(v, 0.6);
    EXPECT_FALSE(bus(Sfx::BUS_SFX).mute);
    // The volume is a linear factor turned into decibels: 0.5 gives about -6.02 dB. At 0 the
    // logarithm has no finite value, and there the mute flag is checked instead.
    EXPECT_NEAR(bus(Sfx::BUS_SFX).db, 20 * std::log10(v), 1e-9);
}

TEST_F(MenuTest, PickingATrackStoresPlaysAndSavesIt) {
    MenuOverlay* m = open_menu();
    ASSERT_TRUE(m);
    m->track_buttons()[4]->click();
    settle();
    EXPECT_EQ(game_->state().music_choice, 4);
    // Picking a track saves at the click, with no release step as the sliders have.
    EXPECT_EQ(get_int(saved(), "music_choice", -1), 4);
    EXPECT_EQ(music_->index(), 4);
    EXPECT_EQ(m->now_playing()->text(), "正在播放：月下圆舞");
    // The picked button takes the primary look, the one before it gives it up.
    EXPECT_EQ(m->track_buttons()[4]->text_color(Button::Normal), QColor(Qt::white));
    // Track 5 was the choice of the new run, so it is the button that held the primary look until
    // now.
    EXPECT_NE(m->track_buttons()[5]->text_color(Button::Normal), QColor(Qt::white));
}

TEST_F(MenuTest, SettingsAreReadBackAtTheNextStart) {
    MenuOverlay* m = open_menu();
    ASSERT_TRUE(m);
    // Opposite ends of the two sliders, 0 and 1, differ from the starting 70 and 80, so defaults
    // cannot pass for restored settings.
    m->music_slider()->press_at(0);
    m->music_slider()->release();
    m->sound_slider()->press_at(m->sound_slider()->size().width());
    m->sound_slider()->release();
    m->track_buttons()[1]->click();
    settle();

    restart();
    EXPECT_DOUBLE_EQ(game_->state().music_vol, 0.0);
    EXPECT_DOUBLE_EQ(game_->state().sfx_vol, 1.0);
    EXPECT_EQ(game_->state().music_choice, 1);
    // Checked before a router exists: the saved volume reaches the bus when the game and sounds
    // are built.
    EXPECT_TRUE(bus(Sfx::BUS_MUSIC).mute);
    start_router();  // plays the saved track
    EXPECT_EQ(music_->index(), 1);
    m = open_menu();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->music_slider()->value(), 0);
    EXPECT_EQ(m->sound_slider()->value(), 100);
    EXPECT_EQ(m->now_playing()->text(), "正在播放：" + Music::track_name(1));
}

TEST_F(MenuTest, WaysOutOfTheMenu) {
    struct Case {
        int button;
        const char* screen;
    };
    // One router serves all three rows; open_menu() brings it back to the room after the album.
    for (const Case& c : {Case{0, "room_screen"}, Case{1, "album_screen"}, Case{2, "title_main"}}) {
        MenuOverlay* m = open_menu();
        ASSERT_TRUE(m);
        m->button(c.button)->click();
        settle();
        EXPECT_FALSE(router_->menu()) << c.button;
        EXPECT_EQ(screen(), c.screen) << c.button;
    }
}

}  // namespace
}  // namespace dl::test
