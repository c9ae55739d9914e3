// Every route of the table: a view's signal leads to the next screen or
// overlay. The views are the router's own, real or placeholder.
#include "app/router_test_access.h"
#include "router_fixture.h"

namespace dl::test {
namespace {

// Drives the router through its views' signals. on_overlay() does for an open overlay what
// on_screen() does for the current screen.
class RoutesTest : public RouterTest {
  protected:
    void SetUp() override {
        RouterTest::SetUp();
        game_->edit().design_xp = 10;
        start_router();
    }
    // Emits a signal of the named open overlay.
    void on_overlay(const QString& source, const char* signal, const QVariant& arg = {}) {
        // An ASSERT that fails here leaves this helper, not the test: the row's own checks still
        // run and report under its label. The settle at the end lets the swap finish before the
        // caller looks.
        View* v = overlay(source);
        ASSERT_TRUE(v) << source.toStdString();
        ASSERT_TRUE(emit_by_name(v, signal, arg)) << signal;
        settle();
    }
};

// One row of the table. With overlay_from null the signal comes from the current screen. A null
// overlay is no claim that nothing is open: the test then checks the screen and, if an overlay
// emitted, that this overlay is gone.
struct Route {
    const char* from;  // how the screen is reached
    std::function<void(Router&)> show;
    const char* overlay_from;  // the overlay that emits, or nullptr for the screen
    const char* signal;
    QVariant arg;
    const char* screen;   // the screen after it
    const char* overlay;  // an overlay open after it, or nullptr
};

// All rows run on one router and one run, so a row may leave views or state behind; the reset at
// the top of the loop is what keeps them independent of their order.
TEST_F(RoutesTest, EachSignalLeadsWhereItShould) {
    auto room = [](Router& r) { r.show_room(); };
    auto city = [](Router& r) { r.show_city(); };
    auto place = [](Router& r) { r.show_location("tea"); };
    auto phone = [](Router& r) {
        r.show_room();
        r.show_phone();
    };
    auto board = [](Router& r) {
        r.show_room();
        r.show_pc_gigs();
    };
    // The two orders differ in the gig flag, and the rows below rely on it: leaving the workbench
    // with this one leads to the room, with the commission, which has no flag, to the city. The
    // same split decides where again_pressed goes: gig board or city.
    const Record gig{{"id", "gig_test"}, {"client", "anon"}, {"gig", true}, {"pay", 300}};
    const Record commission{{"id", "yu_test"}, {"client", "yu"}, {"pay", 600}};
    // QVariant has no constructor for Record, so the argument of submitted is wrapped with
    // fromValue.
    const QVariant result = QVariant::fromValue(Record{{"stars", 2}, {"pay", 300}});
    auto talk = [commission](Router& r) {
        r.show_location("tea");
        r.show_order_dialog(commission, {"line"});
    };
    auto bench_gig = [gig](Router& r) { RouterTestAccess::enter_work(r, gig); };
    auto bench_client = [commission](Router& r) { RouterTestAccess::enter_work(r, commission); };
    auto result_gig = [gig](Router& r) { r.show_result(gig, Record{{"stars", 2}}); };
    auto result_client = [commission](Router& r) {
        r.show_result(commission, Record{{"stars", 2}});
    };
    auto notice = [](Router& r) {
        r.show_room();
        r.show_contest_notice();
    };
    auto editor = [](Router& r) {
        r.show_room();
        RouterTestAccess::show_contest_work(r);
    };
    auto ng_plus = [](Router& r) {
        r.show_title();
        r.show_ng_plus();
    };
    // phone_pressed and date_pressed look alike in this table, since a row cannot see which page
    // the phone shows; a test of its own below checks that.
    const Route routes[] = {
        {"room", room, nullptr, "work_pressed", {}, "room_screen", "pc_gigs_view"},
        {"room", room, nullptr, "contest_pressed", {}, "room_screen", "contest_work_view"},
        {"room", room, nullptr, "sleep_pressed", {}, "room_screen", "confirm_view"},
        {"room", room, nullptr, "door_pressed", {}, "city_screen", nullptr},
        {"room", room, nullptr, "phone_pressed", {}, "room_screen", "phone_ui"},
        {"room", room, nullptr, "date_pressed", {}, "room_screen", "phone_ui"},
        {"room", room, nullptr, "event_done", {}, "room_screen", nullptr},
        {"room", room, nullptr, "menu_pressed", {}, "room_screen", "menu_overlay"},
        {"room", room, nullptr, "confession_done", {}, "ending_view", nullptr},
        {"city", city, nullptr, "location_selected", QString("tea"), "location_screen", nullptr},
        {"city", city, nullptr, "location_selected", QString("home"), "room_screen", nullptr},
        {"city", city, nullptr, "back_pressed", {}, "room_screen", nullptr},
        {"city", city, nullptr, "phone_pressed", {}, "city_screen", "phone_ui"},
        {"place", place, nullptr, "back_pressed", {}, "city_screen", nullptr},
        {"place", place, nullptr, "meet_done", {}, "location_screen", nullptr},
        {"place", place, nullptr, "chat_pressed", QString("yu"), "location_screen",
         "offline_talk_view"},
        {"place", place, nullptr, "end_day_pressed", {}, "day_summary_screen", nullptr},
        {"phone", phone, "phone_ui", "close_pressed", {}, "room_screen", nullptr},
        {"phone", phone, "phone_ui", "menu_pressed", {}, "room_screen", "menu_overlay"},
        {"phone", phone, "phone_ui", "album_pressed", {}, "album_screen", nullptr},
        {"phone", phone, "phone_ui", "map_pressed", {}, "city_screen", nullptr},
        {"gig board", board, "pc_gigs_view", "closed", {}, "room_screen", nullptr},
        {"gig board",
         board,
         "pc_gigs_view",
         "contest_pressed",
         {},
         "room_screen",
         "contest_work_view"},
        {"album",
         [](Router& r) { r.show_album(); },
         nullptr,
         "back_pressed",
         {},
         "room_screen",
         nullptr},
        {"game over",
         [](Router& r) { r.show_gameover(); },
         nullptr,
         "restart_pressed",
         {},
         "title_main",
         nullptr},
        {"summary",
         [](Router& r) { r.show_day_summary(); },
         nullptr,
         "next_day",
         {},
         "room_screen",
         nullptr},
        {"order talk", talk, "order_dialog", "done", {}, "work_screen", nullptr},
        {"workbench (gig)", bench_gig, nullptr, "back_pressed", {}, "room_screen", nullptr},
        {"workbench (client)", bench_client, nullptr, "back_pressed", {}, "city_screen", nullptr},
        {"workbench", bench_gig, nullptr, "submitted", result, "result_screen", nullptr},
        {"workbench", bench_gig, nullptr, "menu_pressed", {}, "work_screen", "menu_overlay"},
        {"result", result_gig, nullptr, "next_pressed", {}, "room_screen", nullptr},
        {"result (gig)", result_gig, nullptr, "again_pressed", {}, "room_screen", "pc_gigs_view"},
        {"result (client)", result_client, nullptr, "again_pressed", {}, "city_screen", nullptr},
        {"contest notice",
         notice,
         "contest_tutorial_view",
         "go_pressed",
         {},
         "room_screen",
         "contest_work_view"},
        {"contest notice",
         notice,
         "contest_tutorial_view",
         "skip_pressed",
         {},
         "room_screen",
         nullptr},
        {"contest editor", editor, "contest_work_view", "closed", {}, "room_screen", nullptr},
        {"contest result",
         [](Router& r) {
             r.show_contest_result(Record{{"rank", "none"}});
         },
         nullptr,
         "done",
         {},
         "room_screen",
         nullptr},
        {"ending",
         [](Router& r) { r.show_ending("yu", "text", ""); },
         nullptr,
         "title_pressed",
         {},
         "title_main",
         nullptr},
        {"second run", ng_plus, "ng_plus_view", "cash_pressed", {}, "opening_cutscene", nullptr},
        {"second run", ng_plus, "ng_plus_view", "items_pressed", {}, "opening_cutscene", nullptr},
        {"second run", ng_plus, "ng_plus_view", "back_pressed", {}, "title_main", nullptr},
    };
    for (const Route& r : routes) {
        // Each case starts on the title with nothing open.
        router_->show_title();
        // childItems() returns a copy of the list, so freeing views while walking it does not
        // disturb the loop. The title itself is spared: it is the current screen.
        for (QGraphicsItem* c : router_->childItems())
            if (auto* v = dynamic_cast<View*>(c); v && v != router_->current_screen())
                free_later(v);
        // The loop above frees views without asking the router, so what it remembers of its phone,
        // menu and gig board must be dropped too; otherwise a later row could meet an overlay that
        // is on its way out.
        RouterTestAccess::forget_kept_overlays(*router_);
        // A row such as next_day may change the run; fixed values give each row the same start.
        game_->edit().day = 5;
        game_->edit().stamina = 80;
        settle();

        r.show(*router_);
        settle();
        const std::string what = std::string(r.from) + " " + r.signal;
        if (r.overlay_from)
            on_overlay(r.overlay_from, r.signal, r.arg);
        else
            on_screen(r.signal, r.arg);
        EXPECT_EQ(screen(), r.screen) << what;
        if (r.overlay) {
            EXPECT_TRUE(overlay(r.overlay)) << what;
        }
        // The emitting overlay must be gone unless the row expects that same one to stay. For the
        // phone's menu_pressed, menu_overlay differs from phone_ui, so the phone has to be closed.
        // QString makes this a comparison of text; two const char pointers would compare
        // addresses.
        if (r.overlay_from && (!r.overlay || QString(r.overlay) != r.overlay_from)) {
            EXPECT_FALSE(overlay(r.overlay_from)) << what << ": still open";
        }
    }
}

// Completes the date_pressed row: the room's date opens the phone on the calendar, not on the apps
// page that an empty focus gives.
TEST_F(RoutesTest, DateBlockOpensThePhoneOnItsCalendar) {
    router_->show_room();
    settle();
    on_screen("date_pressed");
    ASSERT_TRUE(router_->phone());
    EXPECT_EQ(router_->phone()->view(), "calendar");
}

// The same signal as in the chat_pressed row, with another result: while the tutorial runs, the
// talk goes to the phone and offline_talk_view stays closed.
TEST_F(RoutesTest, ChatAtAPlaceDuringTheTutorialOpensHerChatInThePhone) {
    game_->edit().tutorial_active = true;
    // Checks that the flag is enough to turn the tutorial on for this run; if it were not, the
    // failures below would point at the router instead.
    ASSERT_TRUE(game_->tutorial_on());
    router_->show_location("tea");
    settle();
    on_screen("chat_pressed", QString("yu"));
    ASSERT_TRUE(router_->phone());
    EXPECT_EQ(router_->phone()->view(), "chat_one");
    EXPECT_EQ(router_->phone()->chat_char(), "yu");
    EXPECT_TRUE(router_->phone()->from_location());
    EXPECT_FALSE(overlay("offline_talk_view"));
}

}  // namespace
}  // namespace dl::test
