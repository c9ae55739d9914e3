// The run's front driven through the views' signals: the title, a new game
// with and without progress, the backups, the opening, continue and the
// second playthrough.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "router_fixture.h"
#include "screens/title_main.h"
#include "ui/run/ng_plus_view.h"
#include "ui/run/opening_cutscene.h"

namespace dl::test {
namespace {

class FlowTest : public RouterTest {
  protected:
    TitleScreen* title() const { return qobject_cast<TitleScreen*>(router_->current_screen()); }

    // Some progress on disk: the day, cash and delivered orders shown by the question.
    void make_progress(int day, int money, int orders) {
        RunState& s = game_->edit();
        s.day = day;
        s.money = money;
        for (int i = 0; i < orders; ++i) s.done_orders.set("order_" + std::to_string(i), true);
        ASSERT_TRUE(game_->save_game());
    }

    int saved_day(int backup) const {
        const std::string path = backup == 0 ? save_path()
                                             : save_path().substr(0, save_path().size() - 5) +
                                                   "_backup_" + std::to_string(backup) + ".json";
        QFile f(QString::fromStdString(path));
        if (!f.open(QIODevice::ReadOnly)) return -1;
        return get_int(Record::parse(f.readAll().toStdString()), "day", -1);
    }

    // New game from the title, confirming the question when one is asked.
    void press_new_game(bool confirm = true) {
        ASSERT_TRUE(title());
        title()->new_button()->click();
        settle();
        if (ConfirmView* q = title() ? title()->question() : nullptr) {
            (confirm ? q->confirm_button() : q->cancel_button())->click();
            settle();
        }
    }

    void finish_opening() {
        auto* o = qobject_cast<OpeningCutscene*>(router_->current_screen());
        ASSERT_TRUE(o);
        QTest::mouseClick(window_->viewport(), Qt::LeftButton, {}, QPoint(400, 300));
        settle();
    }
};

TEST_F(FlowTest, FreshSaveStartsWithoutQuestionThroughOpeningToRoom) {
    start_router();
    ASSERT_EQ(screen(), "title_main");
    EXPECT_TRUE(title()->continue_button()->is_disabled());

    press_new_game();
    EXPECT_EQ(screen(), "opening_cutscene");
    EXPECT_EQ(game_->state().music_choice, 5);
    EXPECT_EQ(music_->index(), 5);  // the new run's track plays
    finish_opening();
    EXPECT_EQ(screen(), "room_screen");
}

TEST_F(FlowTest, QuestionShowsProgressAndCancelKeepsEverything) {
    make_progress(7, 1234, 3);
    start_router();
    EXPECT_FALSE(title()->continue_button()->is_disabled());
    title()->new_button()->click();
    settle();
    ConfirmView* q = title()->question();
    ASSERT_TRUE(q);
    const QString shown = texts_under(q);
    EXPECT_TRUE(shown.contains("开始新游戏？"));
    EXPECT_TRUE(
        shown.contains("当前进度：第 7 天 · ¥1234 · 已完成 3 单\n\n开始新游戏会覆盖当前进度"))
        << shown.toStdString();

    q->cancel_button()->click();
    settle();
    EXPECT_EQ(screen(), "title_main");
    EXPECT_EQ(game_->state().day, 7);
    EXPECT_EQ(saved_day(1), -1);  // no backup made
}

TEST_F(FlowTest, EachNewGameOverProgressRotatesThreeBackups) {
    start_router();
    for (int day : {4, 5, 6, 8}) {
        make_progress(day, 100, 1);
        router_->show_title();
        settle();
        press_new_game();
        ASSERT_EQ(screen(), "opening_cutscene") << day;
        EXPECT_EQ(game_->state().day, 1);
        EXPECT_EQ(saved_day(0), 1);  // the new run is saved
    }
    // Newest first; the oldest progress (day 4) has rotated out.
    EXPECT_EQ(saved_day(1), 8);
    EXPECT_EQ(saved_day(2), 6);
    EXPECT_EQ(saved_day(3), 5);
}

// The question promised three backups: when the backup cannot be made the old
// save stays as it was and the title says why.
TEST_F(FlowTest, ABackupThatFailsKeepsTheOldSaveAndSaysSo) {
    make_progress(9, 300, 2);
    const QString dir = QString::fromStdString(save_path()).section('/', 0, -2);
    ASSERT_TRUE(QDir().mkpath(dir + "/save_backup_1.json"));  // a folder in the way
    start_router();
    press_new_game();
    EXPECT_EQ(screen(), "title_main");
    EXPECT_EQ(game_->state().day, 9);
    EXPECT_EQ(saved_day(0), 9);
    EXPECT_TRUE(texts_under(title()).contains("旧存档无法备份，新游戏没有开始"))
        << texts_under(title()).toStdString();
}

// A damaged save was kept aside at the start: the title tells it, offers the
// newest backup that reads, and continuing from it plays on from that day.
TEST_F(FlowTest, ADamagedSaveIsToldAndTheNewestGoodBackupOffered) {
    const QString dir = QString::fromStdString(save_path()).section('/', 0, -2);
    auto write = [&](const QString& name, const QByteArray& text) {
        QDir().mkpath(dir);
        QFile f(dir + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("save.json", "{\"day\":");
    write("save_backup_1.json", "[broken");
    write("save_backup_2.json", "{\"day\":3,\"money\":77}");
    // A start on these files: the game and everything that holds it, anew.
    music_.reset();
    sfx_.reset();
    style_.reset();
    start_game();
    style_ = std::make_unique<Style>(game_.get(), DEADLINE_RES_DIR);
    sfx_ = std::make_unique<Sfx>(*game_, *mixer_);
    music_ = std::make_unique<Music>(*game_, *mixer_);
    start_router();
    const QString shown = texts_under(title());
    EXPECT_TRUE(shown.contains("存档无法读取，已原样保留为 save_damaged_1.json"))
        << shown.toStdString();
    ASSERT_TRUE(title()->restore_button());
    EXPECT_EQ(title()->restore_button()->text(), "从备份继续（第 3 天）");
    title()->restore_button()->click();
    settle();
    EXPECT_EQ(screen(), "room_screen");
    EXPECT_EQ(game_->state().day, 3);
    EXPECT_EQ(game_->state().money, 77);
    EXPECT_EQ(saved_day(0), 3);
    router_->show_title();
    settle();
    EXPECT_FALSE(title()->restore_button()) << "told once";
    EXPECT_FALSE(texts_under(title()).contains("存档无法读取"));
}

TEST_F(FlowTest, ContinueGoesWhereTheRunStands) {
    struct Case {
        const char* name;
        std::function<void(RunState&)> set;
        const char* screen;
    };
    const Case cases[] = {
        {"a day in the month", [](RunState& s) { s.day = 5; }, "room_screen"},
        {"an order in progress",
         [](RunState& s) {
             s.day = 5;
             s.current_order = Record{{"id", "g1"}, {"client", "anon"}, {"gig", true}};
         },
         "work_screen"},
        {"after day 30, contest not shown", [](RunState& s) { s.day = 31; }, "contest_view"},
        {"after the contest, no confession, no ending yet",
         [](RunState& s) {
             s.day = 31;
             s.contest_seen = true;
         },
         "ending_view"},
        {"after the ending",
         [](RunState& s) {
             s.day = 31;
             s.contest_seen = true;
             s.ending_seen = true;
         },
         "room_screen"},
    };
    for (const Case& c : cases) {
        game_->new_game();
        c.set(game_->edit());
        game_->edit().design_xp = 10;  // not fresh
        game_->save_game();
        if (!router_) start_router();
        router_->show_title();
        settle();
        title()->continue_button()->click();
        settle();
        EXPECT_EQ(screen(), c.screen) << c.name;
    }
}

// The title's buttons and tagline would show beneath the second-run card's
// edge: they are hidden while it is up and back once it is left.
TEST_F(FlowTest, TheSecondRunCardHidesTheTitlesColumnWhileUp) {
    game_->new_game();
    game_->edit().ng_plus_ready = true;
    game_->edit().ng_plus_cash = 100;
    game_->save_game();
    start_router();
    router_->show_title();
    settle();
    auto* title = qobject_cast<TitleScreen*>(router_->current_screen());
    ASSERT_TRUE(title);
    EXPECT_GT(title->tagline()->effectiveOpacity(), 0.9);
    press_new_game();
    auto* choice = qobject_cast<NgPlusView*>(overlay("ng_plus_view"));
    ASSERT_TRUE(choice);
    EXPECT_EQ(title->tagline()->effectiveOpacity(), 0);
    choice->back_button()->click();
    settle();
    EXPECT_FALSE(overlay("ng_plus_view"));
    EXPECT_GT(title->tagline()->effectiveOpacity(), 0.9);
}

TEST_F(FlowTest, SecondPlaythroughGrantsHalfTheCashOrHalfTheItems) {
    struct Case {
        const char* button;
        int cash, gifts;
        int money_after, gifts_after;
    };
    const Case cases[] = {{"cash", 5, 3, 2, 0}, {"cash", 1, 0, 0, 0}, {"items", 900, 3, 0, 2}};
    for (const Case& c : cases) {
        game_->new_game();
        RunState& s = game_->edit();
        s.day = 31;
        s.design_xp = 10;
        s.ng_plus_ready = true;
        s.ng_plus_cash = c.cash;
        s.ng_plus_items = c.gifts ? Record{{"gifts", {{"flower", c.gifts}}}} : Record::object();
        s.music_choice = 2;
        game_->save_game();
        if (!router_) start_router();
        router_->show_title();
        settle();
        press_new_game();

        auto* choice = qobject_cast<NgPlusView*>(overlay("ng_plus_view"));
        ASSERT_TRUE(choice) << c.cash;
        EXPECT_EQ(screen(), "title_main");  // the choice lies over the title
        EXPECT_TRUE(choice->cash_button()->text().contains(QStringLiteral("¥%1").arg(c.cash / 2)));
        EXPECT_EQ(choice->items_button()->is_disabled(), c.gifts == 0);
        ASSERT_TRUE(choice->back_button());

        (std::string(c.button) == "cash" ? choice->cash_button() : choice->items_button())->click();
        settle();
        EXPECT_FALSE(overlay("ng_plus_view"));
        EXPECT_EQ(screen(), "opening_cutscene");
        EXPECT_EQ(game_->state().day, 1);
        EXPECT_EQ(game_->state().money, c.money_after);
        EXPECT_EQ(game_->state().gifts.get("flower", 0), c.gifts_after);
        EXPECT_EQ(music_->index(), 5);
    }
}

TEST_F(FlowTest, OpeningFinishesOnceWhateverEndsIt) {
    start_router();
    router_->show_opening();
    settle();
    auto* o = qobject_cast<OpeningCutscene*>(router_->current_screen());
    ASSERT_TRUE(o);
    QSignalSpy spy(o, &OpeningCutscene::finished);
    // A tap and the cancel action together; the room replaces the opening at once.
    QTest::mouseClick(window_->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    press_key(Qt::Key_Escape);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(screen(), "room_screen");
}

TEST_F(FlowTest, OpeningUnskippedFinishesAfterItsTimeline) {
    start_router();
    SteppedClock frames;
    router_->show_opening();
    auto* o = qobject_cast<OpeningCutscene*>(router_->current_screen());
    ASSERT_TRUE(o);
    QSignalSpy spy(o, &OpeningCutscene::finished);
    double t = SteppedClock::run(0.4);
    EXPECT_EQ(o->line_label()->text(), QString::fromUtf8(OpeningCutscene::LINES[0]));
    t += SteppedClock::run(4.0, [&] { return spy.count() > 0; });
    ASSERT_EQ(spy.count(), 1);
    EXPECT_NEAR(t, 2.95, 0.05);
    SteppedClock::run(1.0);
    EXPECT_EQ(spy.count(), 1);
}

}  // namespace
}  // namespace dl::test
