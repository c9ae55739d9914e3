// The router's mechanism: kept overlays, the swap over open overlays, the
// cancel action reaching the topmost view that takes it, toasts, the banner
// and the wait before the contest notice.

#include <QSignalSpy>

#include "app/router_test_access.h"
#include "router_fixture.h"
#include "screens/location_screen.h"
#include "ui/side/contest_tutorial_view.h"
#include "ui/hud/hud_bar.h"
#include "ui/story/story_beat_view.h"

namespace dl::test {
namespace {

class OverlayTest : public RouterTest {
  protected:
    void SetUp() override {
        RouterTest::SetUp();
        game_->edit().design_xp = 10;
        // A quiet room: no story beat of its own opens over it.
        for (const auto& el : game_->tables().story_beats.items())
            game_->edit().story_seen.set(el.key(), true);
        start_router();
        router_->show_room();
        settle();
    }
    int open_count(const QString& source) const {
        int n = 0;
        for (QGraphicsItem* c : router_->childItems())
            if (auto* v = dynamic_cast<View*>(c); v && v->isVisible() && v->source_name() == source)
                ++n;
        return n;
    }
};

TEST_F(OverlayTest, KeptOverlaysOpenOnlyOnce) {
    for (int i = 0; i < 2; ++i) {
        router_->show_phone();
        router_->show_menu();
        router_->show_pc_gigs();
        settle();
    }
    EXPECT_EQ(open_count("phone_ui"), 1);
    EXPECT_EQ(open_count("menu_overlay"), 1);
    EXPECT_EQ(open_count("pc_gigs_view"), 1);
}

TEST_F(OverlayTest, PhoneFocusPicksItsPage) {
    struct Case {
        const char* focus;
        const char* view;
        const char* chat_char;
    };
    for (const Case& c : {Case{"", "apps", ""}, Case{"calendar", "calendar", ""},
                          Case{"mail", "mail", ""}, Case{"yu", "chat_one", "yu"}}) {
        router_->show_phone(c.focus);
        ASSERT_TRUE(router_->phone());
        EXPECT_EQ(router_->phone()->view(), c.view) << c.focus;
        EXPECT_EQ(router_->phone()->chat_char(), c.chat_char) << c.focus;
        router_->close_phone();
        settle();
        EXPECT_FALSE(router_->phone());
    }
}

// A room card goes one way whoever opens it: the room on a visit, or the
// driver's open; either lies on the router above the room and is freed on
// its first report.
TEST_F(OverlayTest, ARoomCardOpensAndGoesTheSameWayThroughOpenAsInPlay) {
    for (bool play : {true, false}) {
        RunState& s = game_->edit();
        s.day = 3;
        s.story_seen.erase("3");
        if (!play) s.story_seen.set("3", true);
        router_->show_room();
        settle();
        if (!play) {
            ASSERT_TRUE(router_->open(QStringLiteral("StoryBeatView"),
                                      Record::array({3, "第一笔钱", "正文"})));
            settle();
        }
        QPointer<View> beat = overlay("story_beat_view");
        ASSERT_TRUE(beat) << play;
        EXPECT_EQ(beat->parentItem(), router_) << play;
        EXPECT_GT(beat->zValue(), router_->current_screen()->zValue()) << play;
        EXPECT_EQ(router_->overlays().back(), beat.data()) << play;
        Q_EMIT static_cast<StoryBeatView*>(beat.data())->done();
        Q_EMIT static_cast<StoryBeatView*>(beat.data())->done();
        settle();
        EXPECT_FALSE(beat) << play;
    }
}

// The cards of a screen go with it: none is left behind in the scene.
TEST_F(OverlayTest, ASwapClosesTheCardsOfTheScreenThatLeaves) {
    router_->show_pc_gigs();
    settle();
    QPointer<PcGigsView> board = router_->pc_gigs();
    router_->show_city();
    settle();
    EXPECT_FALSE(board);
    EXPECT_TRUE(router_->overlays().empty());
}

TEST_F(OverlayTest, ClosingThePhoneOnAPlaceBuildsThePlaceAgain) {
    router_->show_location("tea");
    settle();
    QPointer<View> before = router_->current_screen();
    router_->show_phone();
    settle();
    Q_EMIT router_->phone()->close_pressed();
    settle();
    EXPECT_FALSE(router_->phone());
    EXPECT_FALSE(before);  // freed: a new screen
    auto* place = qobject_cast<LocationScreen*>(router_->current_screen());
    ASSERT_TRUE(place);
    EXPECT_EQ(place->loc_id(), "tea");
}

// Leaving the phone for another screen swaps once: the place is not built
// again on the way.
TEST_F(OverlayTest, PhoneRoutesFromAPlaceSwapOnce) {
    struct Case {
        const char* name;
        std::function<void(PhoneOverlay&)> press;
        const char* screen;
    };
    const Case cases[] = {
        {"album", [](PhoneOverlay& p) { Q_EMIT p.album_pressed(); }, "album_screen"},
        {"map", [](PhoneOverlay& p) { Q_EMIT p.map_pressed(); }, "city_screen"},
        {"menu", [](PhoneOverlay& p) { Q_EMIT p.menu_pressed(); }, "location_screen"},
    };
    for (const Case& c : cases) {
        router_->show_location("tea");
        settle();
        router_->show_phone();
        settle();
        QSignalSpy swaps(router_, &Router::screen_shown);
        c.press(*router_->phone());
        settle();
        EXPECT_EQ(screen(), c.screen) << c.name;
        EXPECT_EQ(swaps.count(), QString(c.screen) == "location_screen" ? 0 : 1) << c.name;
        EXPECT_FALSE(router_->phone()) << c.name;
        router_->close_menu();
    }
}

TEST_F(OverlayTest, CancelGoesToTheTopmostViewThatTakesIt) {
    // The room takes it and opens the menu; the menu takes the next one.
    press_key(Qt::Key_Escape);
    ASSERT_TRUE(router_->menu());
    press_key(Qt::Key_Escape);
    EXPECT_FALSE(router_->menu());  // closed, and the room did not open it again

    // The phone over the room: the phone closes, nothing else happens.
    router_->show_phone();
    settle();
    press_key(Qt::Key_Escape);
    EXPECT_FALSE(router_->phone());
    EXPECT_FALSE(router_->menu());
    EXPECT_EQ(screen(), "room_screen");

    // The later of two overlays first: the talk over the gig board.
    router_->show_pc_gigs();
    RouterTestAccess::open_chat(*router_, "yu");
    settle();
    press_key(Qt::Key_Escape);
    EXPECT_FALSE(overlay("offline_talk_view"));
    EXPECT_TRUE(router_->pc_gigs());
    press_key(Qt::Key_Escape);
    EXPECT_FALSE(router_->pc_gigs());
    EXPECT_EQ(screen(), "room_screen");
}

TEST_F(OverlayTest, CancelOnScreensThatIgnoreIt) {
    for (auto show :
         {+[](Router& r) { r.show_title(); }, +[](Router& r) { r.show_day_summary(); }}) {
        show(*router_);
        settle();
        const QString before = screen();
        press_key(Qt::Key_Escape);
        EXPECT_EQ(screen(), before);
        EXPECT_FALSE(router_->menu());
    }
}

TEST_F(OverlayTest, RouterFallsBackForKeptOverlaysThatLeaveTheKey) {
    router_->show_menu();
    settle();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(router_->unhandled_key(&esc));
    settle();
    EXPECT_FALSE(router_->menu());
    EXPECT_FALSE(router_->unhandled_key(&esc));  // nothing open: not consumed
}

TEST_F(OverlayTest, ToastsOverlapAndGoAfterTheirAnimation) {
    SteppedClock frames;
    Widget* a = RouterTestAccess::toast(*router_, "一");
    Widget* b = RouterTestAccess::toast(*router_, "二");
    QPointer<Widget> pa(a), pb(b);
    EXPECT_EQ(a->geometry(), b->geometry());
    SteppedClock::run(0.5);
    EXPECT_TRUE(pa && pb) << "still showing";
    SteppedClock::run(0.9);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pa);
    EXPECT_FALSE(pb);
}

TEST_F(OverlayTest, AchievementBannerNamesTheTitleAndLeaves) {
    QPointer<Widget> banner = RouterTestAccess::ach_toast(*router_, "single");
    ASSERT_TRUE(banner);
    const QString shown = texts_under(banner);
    EXPECT_TRUE(shown.contains("★ 成就解锁"));
    EXPECT_TRUE(shown.contains(QString::fromStdString(game_->ach_title("single"))));
    EXPECT_GE(banner->size().width(), 520);
    settle();  // the slide, the hold and the exit run to their end
    EXPECT_FALSE(banner);
}

TEST_F(OverlayTest, ContestNoticeWaitsForTheRoomsStoryOverlays) {
    SteppedClock frames;
    for (bool leave : {false, true}) {
        RunState& s = game_->edit();
        s.day = 21;
        s.contest_tutorial_seen = true;
        router_->show_room();
        settle();
        // A story card lies on the room when the wait starts.
        QPointer<StoryBeatView> story = router_->cards().open(new StoryBeatView(ctx()));
        s.contest_tutorial_seen = false;
        ASSERT_TRUE(game_->should_show_contest_tutorial());
        RouterTestAccess::maybe_show_contest_tutorial(*router_);
        SteppedClock::run(0.3);
        EXPECT_FALSE(overlay("contest_tutorial_view")) << leave;
        EXPECT_TRUE(game_->should_show_contest_tutorial());

        if (leave) {
            router_->show_city();  // the notice stays due for a later visit
        } else {
            router_->cards().close(story);
        }
        SteppedClock::run(0.3);
        settle();
        EXPECT_EQ(bool(overlay("contest_tutorial_view")), !leave) << leave;
        EXPECT_EQ(game_->should_show_contest_tutorial(), leave) << leave;
        if (auto* n = qobject_cast<ContestTutorialView*>(overlay("contest_tutorial_view")))
            Q_EMIT n->skip_pressed();
        settle();
    }
}

}  // namespace
}  // namespace dl::test

namespace dl::test {
namespace {

// A save that fails says so once, not on every save; a failure before the
// router was listening (at the start) is told as well.
TEST_F(RouterTest, ASaveThatFailsShowsOneToastPerKind) {
    const QString text = QStringLiteral("进度没有保存");  // each kind's toast ends so
    for (bool at_start : {false, true}) {
        SCOPED_TRACE(at_start ? "failed before the router" : "failed in play");
        port_->fail_writes = true;
        if (at_start) game_->save_game();
        // Not start_router(): its settling would play a toast to its end.
        router_ = new Router(ctx());
        router_->setParentItem(window_->root());
        if (!at_start) {
            EXPECT_FALSE(game_->save_game());
            EXPECT_FALSE(game_->save_game());
        }
        // The toast comes on the next turn; settling would play it to its end.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(texts_under(router_).count(text), 1);
        port_->fail_writes = false;
        EXPECT_TRUE(game_->save_game());
        delete router_;
        router_ = nullptr;
        settle();
    }
}

}  // namespace
}  // namespace dl::test
