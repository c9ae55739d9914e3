// The HUD bar redrawn from Game: the date line, the time of day with an
// agreed date, the stamina colours and bar, the mail dot and the wiggle.
#include "ui/hud/hud_bar.h"
#include "router_fixture.h"

namespace dl::test {
namespace {

// Each test edits the run through game_->edit() and then announces the change, and the bar is read
// only after that. The window, the context and the game come from RouterTest.
class HudTest : public RouterTest {
  protected:
    // The bar hangs from the window's root, which owns it from then on. What a test edits before
    // this call is the first state the bar shows.
    HudBar* make_bar() {
        auto* bar = new HudBar(ctx());
        bar->setParentItem(window_->root());
        bar->setGeometry(QRectF(20, 18, 1400, 120));
        settle();
        return bar;
    }
    // Settling after the signal brings sliding values to their end. A test that wants to see the
    // start of a slide emits the signal itself.
    void changed() {
        game_->state_changed.emit();
        settle();
    }
};

TEST_F(HudTest, MainLineNamesTheDayAndItsWeekday) {
    HudBar* bar = make_bar();
    // The weekday counts from day 1 as Monday, so day 8 is Monday again. The two cases for day 31
    // differ only in ending_seen: without it the line stays at day 30.
    struct Case {
        int day;
        bool ending_seen;
        const char* line;
    };
    // The night after the last day (her confession) is still the last day.
    for (const Case& c : {Case{1, false, "第 1 天 · 周一"}, Case{7, false, "第 7 天 · 周日"},
                          Case{8, false, "第 8 天 · 周一"}, Case{31, false, "第 30 天 · 周二"},
                          Case{31, true, "第 31 天 · 周三"}}) {
        game_->edit().day = c.day;
        game_->edit().ending_seen = c.ending_seen;
        changed();
        EXPECT_EQ(bar->main_line()->text(), c.line);
    }
}

TEST_F(HudTest, SubLineAddsTheAgreedDate) {
    HudBar* bar = make_bar();
    RunState& s = game_->edit();
    s.day = 10;
    s.stamina = 50;  // the afternoon
    struct Case {
        Record date;
        const char* line;
    };
    // An empty record means no date. With the run at day 10, a date on day 10 needs no number,
    // while one on day 12 is named by its day.
    const Case cases[] = {{Record::object(), "下午"},
                          {Record{{"cid", "yu"}, {"day", 10}}, "下午 · 约"},
                          {Record{{"cid", "yu"}, {"day", 12}}, "下午 · 12号有约"}};
    for (const Case& c : cases) {
        s.scheduled_date = c.date;
        changed();
        EXPECT_EQ(bar->sub_line()->text(), c.line);
    }
}

TEST_F(HudTest, CashAndStaminaFiguresWithTheLowStaminaColour) {
    HudBar* bar = make_bar();
    struct Case {
        int stamina;
        QColor color, fill;
    };
    // 19 and 20 are the two sides of the limit: the danger colour applies below 20, not at it.
    for (const Case& c :
         {Case{19, Style::DANGER, Style::DANGER}, Case{20, Style::INK, Style::SAGE}}) {
        game_->edit().stamina = c.stamina;
        // Money moves with stamina, giving 99 and then 100, so a cash label left from the previous
        // case would fail.
        game_->edit().money = 80 + c.stamina;
        changed();
        EXPECT_EQ(bar->stamina_value()->text(), QStringLiteral("%1/100").arg(c.stamina));
        EXPECT_EQ(bar->stamina_value()->color(), c.color) << c.stamina;
        EXPECT_EQ(bar->stamina_bar()->fill(), c.fill) << c.stamina;
        EXPECT_EQ(bar->cash_value()->text(), QStringLiteral("¥%1").arg(80 + c.stamina));
        EXPECT_EQ(bar->stamina_bar()->maximum(), 100);
        EXPECT_DOUBLE_EQ(bar->stamina_bar()->shown(), c.stamina);
    }
}

TEST_F(HudTest, StaminaBarShowsAtOnceThenSlides) {
    game_->edit().stamina = 70;
    HudBar* bar = make_bar();
    EXPECT_DOUBLE_EQ(bar->stamina_bar()->shown(), 70);
    // Emitted without settling, since changed() would run the slide to 40 before its start could
    // be read.
    game_->edit().stamina = 40;
    game_->state_changed.emit();
    EXPECT_DOUBLE_EQ(bar->stamina_bar()->shown(), 70);  // starts from the value shown
    settle();
    EXPECT_DOUBLE_EQ(bar->stamina_bar()->shown(), 40);
}

TEST_F(HudTest, MailDotAndPhoneWiggle) {
    game_->edit().unread.set("yu", 1);
    HudBar* bar = make_bar();
    EXPECT_TRUE(bar->mail_dot()->isVisible());
    EXPECT_TRUE(bar->wiggling());

    int pressed = 0;
    QObject::connect(bar, &HudBar::phone_pressed, [&] { ++pressed; });
    bar->phone_button()->click();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(bar->wiggling());
    // Stopping must also bring the button upright, not leave it tilted in mid-wiggle.
    EXPECT_DOUBLE_EQ(bar->phone_button()->rotation(), 0.0);
    changed();  // still waiting mail: the wiggle stays stopped
    EXPECT_TRUE(bar->mail_dot()->isVisible());
    EXPECT_FALSE(bar->wiggling());

    // With nothing waiting, the parcel below is a new arrival, and that starts the wiggle again
    // after the press had stopped it.
    game_->edit().unread = {};
    changed();
    EXPECT_FALSE(bar->mail_dot()->isVisible());
    EXPECT_FALSE(bar->wiggling());

    game_->edit().pending = Record::array({Record{{"id", "lamp"}, {"day", 1}}});  // a parcel due
    changed();
    EXPECT_TRUE(bar->mail_dot()->isVisible());
    EXPECT_TRUE(bar->wiggling());
}

TEST_F(HudTest, StopsRedrawingWhenGone) {
    HudBar* bar = make_bar();
    const size_t listeners = game_->state_changed.size();
    delete bar;
    game_->state_changed.emit();  // no redraw of a freed bar
    // Other listeners may remain, so the count has only to drop. It is read after the emit, which
    // leaves open when a dead listener is removed.
    EXPECT_LT(game_->state_changed.size(), listeners);
}

TEST_F(HudTest, TheStaminaAdIsHiddenWhileAdsAreOff) {
    HudBar* bar = make_bar();
    EXPECT_FALSE(bar->ad_button()->isVisible());
}

}  // namespace
}  // namespace dl::test
