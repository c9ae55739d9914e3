// The road of an order, the end of a day and the end of the run, through the
// router's routes and the views' signals.
#include "app/router_test_access.h"
#include "model/quiet_run.h"
#include "router_fixture.h"
#include "ui/common/confirm_view.h"
#include "ui/order/order_dialog.h"

namespace dl::test {
namespace {

// Walks an order from its entry to its result, then the end of a day and of the run, by calling
// routes through RouterTestAccess and emitting signals on the current screen. SetUp leaves a
// started router on the location "tea", so a refused order can be told by the screen still being
// location_screen. Tests change the run in place through game_->edit() and read it back through
// game_->state(). A route called directly needs settle() before the screen it leads to is read,
// while press() and leave_work() settle through on_screen().
class DayTest : public RouterTest {
  protected:
    void SetUp() override {
        RouterTest::SetUp();
        game_->edit().design_xp = 10;
        start_router();
        router_->show_location("tea");
        settle();
    }
    // The current screen reports, as a press on it would.
    void press(const char* signal) { on_screen(signal); }
    // The workbench's ways out, as the view takes them.
    void leave_work() {
        // The order is aborted on the game before the signal goes out, so the router handles
        // back_pressed with the abort already done.
        game_->abort_order();
        on_screen("back_pressed");
    }
    // Evaluates a design made of the order's own targets, so it matches what the client wants, and
    // submits that result. The evaluation is complete before the signal is emitted, so o is read
    // only while the order is still current. emit_by_name unpacks the QVariant as a Record because
    // the signal's parameter is not a QString.
    void deliver_on_target() {
        const Record& o = game_->state().current_order;
        const Record t = game_->design_targets(o);
        on_screen("submitted",
                  QVariant::fromValue(game_->evaluate_design(
                      o, get_str(t, "tone"), get_int(t, "logo", 1), get_int(t, "title_size", 2))));
    }
    // Has no "gig" key, which sends it through the client's dialogue before the workbench.
    static Record commission() {
        return Record::parse(
            R"({"id": "c1", "client": "yu", "title": "新品海报", "brief": "要一张清爽的海报。",
                                 "pay": 600, "level": 1,
                                 "wants": {"tone": "mint", "logo": 1, "coverage": "full"}})");
    }
    // The "gig" flag makes the router skip the dialogue, and sends the player back to the room
    // instead of the city afterwards.
    static Record gig() {
        return Record::parse(R"({"id": "g1", "client": "anon", "gig": true, "title": "线上小单",
                                 "brief": "做个横幅。", "pay": 300, "level": 1,
                                 "wants": {"tone": "sky", "logo": 0, "coverage": "air"}})");
    }
};

TEST_F(DayTest, OrderEntryRefusesWithItsToast) {
    struct Case {
        const char* name;
        bool gig;
        std::function<void(RunState&, const Record&)> set;
        const char* toast;
    };
    const Case cases[] = {
        {"delivered before", false,
         [](RunState& s, const Record& o) { s.done_orders.set(get_str(o, "id"), true); },
         "这单今天已经做过了"},
        {"short of stamina", false, [](RunState& s, const Record&) { s.stamina = 0; },
         "体力不够，接不了这单"},
        {"a gig short of stamina", true, [](RunState& s, const Record&) { s.stamina = 0; },
         "体力不够"},
    };
    for (const Case& c : cases) {
        // Each case spoils one thing only: the stamina and delivered orders left by the case
        // before are put back first, then c.set runs on the clean state.
        game_->edit().stamina = 100;
        game_->edit().done_orders = {};
        const Record order = c.gig ? gig() : commission();
        ASSERT_FALSE(order.empty()) << c.name;
        c.set(game_->edit(), order);
        RouterTestAccess::start_order(*router_, order);
        // Split into whole labels, because the gig's toast "体力不够" is also the beginning of the
        // commission's longer one and a substring search would accept either. It is read before
        // settle(), which would run the toast to its end.
        EXPECT_TRUE(texts_under(router_).split('|').contains(c.toast)) << c.name;
        EXPECT_TRUE(game_->state().current_order.empty()) << c.name;
        EXPECT_EQ(screen(), "location_screen") << c.name;
        settle();  // the toast plays out
    }
}

TEST_F(DayTest, CommissionTalksFirstAndLeavingReturnsToTheCity) {
    const Record order = commission();
    const int stamina = game_->state().stamina;
    RouterTestAccess::start_order(*router_, order);
    settle();
    auto* dialog = qobject_cast<OrderDialog*>(overlay("order_dialog"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->cid(), QString::fromStdString(get_str(order, "client")));
    EXPECT_FALSE(dialog->lines().empty());
    EXPECT_LT(game_->state().stamina, stamina);  // taken up front
    // Stands in for the player reaching the last line; the router closes the dialogue and opens
    // the workbench on this signal.
    Q_EMIT dialog->done();
    settle();
    EXPECT_FALSE(overlay("order_dialog"));
    EXPECT_EQ(screen(), "work_screen");
    leave_work();
    EXPECT_EQ(screen(), "city_screen");
    EXPECT_EQ(game_->state().stamina, stamina);  // refunded
}

TEST_F(DayTest, GigGoesStraightToWorkAndDeliveryLeadsToTheResult) {
    quiet(*game_, 1);
    const Record order = gig();
    // Taken before the order starts, so the later comparison covers the whole road from entry to
    // payment.
    const int money = game_->state().money;
    RouterTestAccess::start_order(*router_, order);
    settle();
    EXPECT_FALSE(overlay("order_dialog"));
    ASSERT_EQ(screen(), "work_screen");
    deliver_on_target();
    ASSERT_EQ(screen(), "result_screen");
    EXPECT_GT(game_->state().money, money);
    EXPECT_TRUE(game_->state().current_order.empty());
    press("again_pressed");  // a gig: the room with the board over it
    EXPECT_EQ(screen(), "room_screen");
    EXPECT_TRUE(router_->pc_gigs());
}

TEST_F(DayTest, AnotherGigWaitsForTheCardTheRoomOpens) {
    quiet(*game_, 1);
    RouterTestAccess::start_order(*router_, gig());
    settle();
    deliver_on_target();
    ASSERT_EQ(screen(), "result_screen");
    // Set while the result is still up, so the room finds the event waiting when it opens and
    // shows it in place of the gig board.
    game_->edit().pending_event = Record::parse(
        R"({"id": "x", "title": "停电", "text": "楼里停电了。", "choices": [{"t": "等一会儿"}]})");
    press("again_pressed");
    EXPECT_EQ(screen(), "room_screen");
    EXPECT_TRUE(overlay("event_view"));
    EXPECT_FALSE(router_->pc_gigs()) << "one card at a time";
}

TEST_F(DayTest, LeavingAGigsWorkbenchReturnsToTheRoom) {
    RouterTestAccess::start_order(*router_, gig());
    settle();
    leave_work();
    EXPECT_EQ(screen(), "room_screen");
}

TEST_F(DayTest, TheBedAsksOrWarnsOrEndsTheDay) {
    struct Case {
        int day, stamina;
        const char* title;  // nullptr: the summary at once
        const char* body_start;
    };
    // The contest warning comes before the stamina rule: day 29 with 5 stamina still warns, while
    // day 3 with 9 ends at once. On day 3 the plain question starts at 10 stamina. Day 31 is past
    // the deadline, so 5 stamina ends it without a word.
    const Case cases[] = {
        {29, 5, "大赛作品还没完成", "明天就是截稿日。"},
        {30, 80, "大赛作品还没完成", "今天就是截稿日。"},
        {3, 9, nullptr, nullptr},
        {3, 10, "结束第 3 天？", "今天没交付的委托会消失"},
        {31, 5, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        game_->edit().day = c.day;
        game_->edit().stamina = c.stamina;
        // With both flags set, the day 31 row can stand in the room with no contest or ending
        // still due.
        game_->edit().contest_seen = true;
        game_->edit().ending_seen = true;
        // The previous row ended on the day summary, so each row has to return to the room first.
        router_->show_room();
        settle();
        RouterTestAccess::ask_end_day(*router_);
        settle();
        // The cast gives null when no card is open, which is what the rows without a title expect.
        auto* ask = qobject_cast<ConfirmView*>(overlay("confirm_view"));
        if (!c.title) {
            EXPECT_FALSE(ask) << c.day;
            EXPECT_EQ(screen(), "day_summary_screen") << c.day;
            EXPECT_EQ(game_->state().day, c.day + 1);
            continue;
        }
        ASSERT_TRUE(ask) << c.day;
        // The title must be a whole label, but the body is searched as a substring since the table
        // holds only its beginning.
        const QStringList texts = texts_under(ask).split('|');
        EXPECT_TRUE(texts.contains(c.title)) << c.day;
        EXPECT_TRUE(texts_under(ask).contains(c.body_start)) << c.day;
        // Cancelling comes first to show that it leaves the day as it was; the same question is
        // then asked again and confirmed.
        ask->cancel_button()->click();
        settle();
        EXPECT_EQ(screen(), "room_screen");
        EXPECT_EQ(game_->state().day, c.day);
        RouterTestAccess::ask_end_day(*router_);
        settle();
        // Looked up anew, because the cancelled card may already have been freed by settle() and
        // ask must not be used any more.
        qobject_cast<ConfirmView*>(overlay("confirm_view"))->confirm_button()->click();
        settle();
        EXPECT_EQ(screen(), "day_summary_screen") << c.day;
        EXPECT_EQ(game_->state().day, c.day + 1) << c.day;
    }
}

TEST_F(DayTest, AfterTheSummary) {
    struct Case {
        const char* name;
        std::function<void(RunState&)> set;
        const char* screen;
    };
    // Being broke outranks the end of the month: day 31 with broke_game set goes to the game over,
    // not the contest. The order of rows matters, since contest_seen and ending_seen are not reset
    // between them: the row that sets both must follow the one that expects the contest.
    const Case cases[] = {
        {"broke", [](RunState& s) { s.broke_game = true; }, "gameover_screen"},
        {"given up", [](RunState& s) { s.giveup_game = true; }, "gameover_screen"},
        {"broke after the month", [](RunState& s) { s.broke_game = true, s.day = 31; },
         "gameover_screen"},
        {"after the month", [](RunState& s) { s.day = 31; }, "contest_view"},
        {"a later night, the result shown",
         [](RunState& s) { s.day = 32, s.contest_seen = s.ending_seen = true; }, "room_screen"},
        {"an ordinary day", [](RunState&) {}, "room_screen"},
    };
    for (const Case& c : cases) {
        RunState& s = game_->edit();
        s.day = 4;
        s.broke_game = s.giveup_game = false;
        c.set(s);
        RouterTestAccess::after_summary(*router_);
        settle();
        EXPECT_EQ(screen(), c.screen) << c.name;
        // The route uses the flag up, so a later summary does not lead to the game over again.
        EXPECT_FALSE(game_->state().broke_game) << c.name;
    }
    // The achievement outlives the flag: it was earned in the broke rows and still stands after
    // the rows that follow.
    EXPECT_TRUE(game_->state().achievements.get("broke", false));
}

TEST_F(DayTest, ContestPaysOnceThenTheEndingPreparesTheSecondRun) {
    RunState& s = game_->edit();
    s.day = 31;
    s.contest_work = Record{{"complete", true}, {"concept", "x"}};
    // Copied as a number before the prize is paid, since s refers to the live state and would
    // change with it.
    const int money = s.money;
    // Worked out before the route runs, so the expected prize and achievement come from the same
    // contest work that the router is about to judge.
    const Record result = game_->contest_result();
    const int prize = Game::contest_prize_amount(get_str(result, "rank", "none"));
    RouterTestAccess::after_summary(*router_);
    settle();
    ASSERT_EQ(screen(), "contest_view");
    EXPECT_TRUE(game_->state().contest_seen);
    EXPECT_EQ(game_->state().money, money + prize);
    EXPECT_TRUE(
        game_->state().achievements.get("contest_" + get_str(result, "rank", "none"), false));

    RouterTestAccess::after_summary(*router_);  // a later summary shows it again, unpaid
    settle();
    EXPECT_EQ(game_->state().money, money + prize);

    press("done");  // no confession due: straight to the ending
    ASSERT_EQ(screen(), "ending_view");
    EXPECT_TRUE(game_->state().ending_seen);
    EXPECT_TRUE(game_->state().ng_plus_ready);
    press("title_pressed");
    EXPECT_EQ(screen(), "title_main");
    RouterTestAccess::continue_game(*router_);  // after the ending the run goes on in the room
    settle();
    EXPECT_EQ(screen(), "room_screen");
}

}  // namespace
}  // namespace dl::test
