// The work loop's views on a stepped clock: the workbench's picks, hint and
// leave dialog, the order dialogue's lines and answers, the gig board, the
// result card, the day summary and the game-over card.
#include <sys/stat.h>

#include <QGraphicsSceneMouseEvent>
#include <fstream>

#include "app/router_test_access.h"
#include "kit/clock.h"
#include "kit_util.h"
#include "router_fixture.h"
#include "screens/day_summary_screen.h"
#include "screens/gameover_screen.h"
#include "screens/result_screen.h"
#include "screens/work_screen.h"
#include "ui/common/portrait_frame.h"
#include "ui/order/order_dialog.h"
#include "ui/order/pc_gigs_view.h"
#include "ui/order/poster_element.h"

namespace dl::test {
namespace {

// Fixture for the tests of this file: it puts the clock into stepped mode, turns the tutorial and
// the guide off and starts the router. Tests then reach a view through open_work or open_dialog,
// or through a router call of their own, and let time pass with wait or settle.
class WorkViews : public RouterTest {
  protected:
    // The clock is switched before start_router, so what the first screen animates already runs on
    // steps. The run's flags are also set before it, so the router starts on a run without the
    // tutorial.
    void SetUp() override {
        RouterTest::SetUp();
        clock::set_stepped(true);
        RunState& s = game_->edit();
        s.tutorial_active = false;
        s.guide_done = true;
        start_router();
    }
    // The stepped mode is set through a free function and not held by the fixture, so it has to be
    // switched back here or it would carry over to the next test in the process.
    void TearDown() override {
        clock::set_stepped(false);
        RouterTest::TearDown();
    }
    // Time passes in frames, as on screen.
    void wait(double seconds) {
        // The count is rounded up to whole frames, so at least the asked time passes: 0.02 s takes
        // two steps of 1/60 s.
        for (double t = 0; t < seconds; t += 1.0 / 60) clock::step(1.0 / 60);
    }
    // An online order with three wishes, which is where the "/ 3" of the counter comes from. The
    // starting picks of the workbench meet none of them, so a test can raise the count from zero.
    static Record gig() {
        return Record::parse(R"({"id": "g1", "client": "anon", "gig": true, "title": "线上小单",
            "brief": "做个横幅。", "pay": 300, "level": 1, "product": "assets/props/mask.png",
            "poster_title": "今夜", "poster_tag": "新本首发", "logo_text": "杀",
            "wants": {"tone": "peach", "logo": 0, "coverage": "full"}})");
    }
    // An order from a named client, against the anonymous one of gig(). The tests use the
    // difference: leaving this one leads to the city instead of the room, and its result card
    // shows a portrait.
    static Record commission() {
        return Record::parse(R"({"id": "c1", "client": "yu", "title": "新品海报",
            "brief": "要一张清爽的海报。", "pay": 600, "level": 1,
            "wants": {"tone": "mint", "logo": 1, "coverage": "full"}})");
    }
    // Stamina is set before begin_order because beginning takes the order's cost from it: a test
    // that needs N left afterwards passes N plus the cost. The result is null when the current
    // screen is no WorkScreen, so callers assert on it before use.
    WorkScreen* open_work(const Record& order, int stamina = 100) {
        game_->edit().stamina = stamina;
        EXPECT_TRUE(game_->begin_order(order));
        RouterTestAccess::enter_work(*router_, order);
        settle();
        return qobject_cast<WorkScreen*>(router_->current_screen());
    }
    // Opens the dialogue over the tea place with the order already begun, so its stamina is spent
    // and current_order is filled. Only 0.05 s pass at the end instead of a settle, which leaves
    // the first line still typing for the tests that look at it.
    OrderDialog* open_dialog(const std::vector<std::string>& lines, const char* cid = "yu") {
        router_->show_location("tea");
        settle();
        Record order = commission();
        order["client"] = cid;
        EXPECT_TRUE(game_->begin_order(order));
        router_->show_order_dialog(order, lines);
        wait(0.05);
        return qobject_cast<OrderDialog*>(overlay("order_dialog"));
    }
    // Reads the save file anew on each call, so it gives what is on disk and not what the game
    // holds in memory. A save without the key gives -1, a value no test here uses as stamina.
    int saved_stamina() const {
        std::ifstream in(save_path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        return get_int(Record::parse(text), "stamina", -1);
    }
};

// ---- the workbench ----

TEST_F(WorkViews, PicksMoveTheCheckCountAndSetMarksThatStay) {
    WorkScreen* w = open_work(gig());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->counter()->text(), "方向对上了 0 / 3");
    EXPECT_EQ(w->option_button(0, 1)->text(), "✓  薄荷绿");  // peach wanted: mint first
    EXPECT_TRUE(w->option_button(0, 1)->property("primary").toBool());

    // The first argument of pick is the row (0 tone, 1 logo, 2 layout), the second the option in
    // it. Picking moves both the check mark and the primary property, so the old button must lose
    // them.
    w->pick(0, 0);  // 粉色, the target
    EXPECT_EQ(w->counter()->text(), "方向对上了 1 / 3");
    EXPECT_TRUE(w->tutorial_marks().tone);
    EXPECT_TRUE(w->property("tutorial_tone").toBool());
    EXPECT_EQ(w->option_button(0, 0)->text(), "✓  粉色");
    EXPECT_EQ(w->option_button(0, 1)->text(), "薄荷绿");
    EXPECT_FALSE(w->option_button(0, 1)->property("primary").toBool());

    // The count follows the present picks and falls from 1 back to 0, while a tutorial mark, once
    // set by a matching pick, is not taken back. One tone pick also recolours title, tag and logo
    // together.
    w->pick(0, 3);  // 金色: the mark stays
    EXPECT_EQ(w->counter()->text(), "方向对上了 0 / 3");
    EXPECT_TRUE(w->tutorial_marks().tone);
    EXPECT_EQ(w->element("title")->tone, "gold");
    EXPECT_EQ(w->element("tag")->tone, "gold");
    EXPECT_EQ(w->element("logo")->tone, "gold");

    // The layout row sets the title's size and is the row behind the title mark. The order wants
    // "full", so this option changes the poster but leaves the mark unset.
    w->pick(2, 1);  // 适中 never matches
    EXPECT_EQ(w->element("title")->size_idx, 1);
    EXPECT_FALSE(w->tutorial_marks().title);
    w->pick(1, 0);
    EXPECT_EQ(w->element("logo")->size_idx, 0);
    EXPECT_TRUE(w->tutorial_marks().logo);
    EXPECT_EQ(w->element("visual")->size_idx, 1);
    // Elements that accept no button let a press pass through to whatever lies beneath them.
    for (const char* t : {"visual", "title", "tag", "logo"})
        EXPECT_EQ(w->element(t)->acceptedMouseButtons(), Qt::NoButton) << t;
}

// The order's picture comes from a save: only a picture file inside the
// assets is opened, anything else shows the default (a FIFO once hung here).
TEST_F(WorkViews, TheOrderPictureIsOnlyAFileInTheAssets) {
    // Has to outlive the loop below: the picture and the FIFO are deleted together with this
    // object.
    QTemporaryDir outside;
    kit_test::add_picture(outside, "pic.png");
    const QString fifo = outside.path() + "/fifo";
    // Opening a FIFO for reading blocks until someone opens it for writing, and nobody does here.
    // A regression would therefore stall the test instead of failing an expectation.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Covers a real asset, a good picture at an absolute path, the same picture reached by
    // climbing out of the assets, a directory, an endless device and the FIFO by both routes. The
    // surplus ".." steps do no harm, since the parent of the root directory is the root itself.
    // The path that climbs out starts with "assets/", so a check of the prefix alone would let it
    // through.
    const struct {
        QString product;
        bool shown;
    } cases[] = {
        {QStringLiteral("assets/props/mask.png"), true},
        {outside.path() + "/pic.png", false},
        {QStringLiteral("assets/../../../../../../../..") + outside.path() + "/pic.png", false},
        {QStringLiteral("assets/props"), false},
        {QStringLiteral("/dev/zero"), false},
        {QStringLiteral("assets/../../../../../../../..") + fifo, false},
        {fifo, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product.toStdString());
        Record order = gig();
        order["product"] = c.product.toStdString();
        WorkScreen* w = open_work(order);
        ASSERT_TRUE(w);
        // A null texture on the visual is how the default picture shows itself to the test.
        EXPECT_EQ(!w->element("visual")->tex.isNull(), c.shown);
        game_->abort_order();
    }
}

// The caption must be the first child of its row: the buttons' parent is taken as the row and its
// front child is cast to Label. Putting another item in front of it breaks this even if the screen
// looks the same.
TEST_F(WorkViews, RowsStartWithTheirCaptionForTheCoach) {
    WorkScreen* w = open_work(gig());
    const char* captions[] = {"主色", "logo", "版面"};
    for (int r = 0; r < 3; ++r) {
        QGraphicsItem* row = w->option_button(r, 0)->parentItem();
        ASSERT_TRUE(row);
        auto* first = dynamic_cast<Label*>(row->childItems().front());
        ASSERT_TRUE(first) << r;
        EXPECT_EQ(first->text(), captions[r]);
    }
    // Spaces are removed before the search because button texts in these views may be
    // letter-spaced, as in "去 创 作".
    EXPECT_TRUE(w->deliver_button()->text().remove(' ').contains("甲方"));
}

// A hint takes 5 stamina, so the cases sit around that limit: 40 leaves 35, 5 leaves 0 and is
// still enough, 4 is refused and stays 4. The order's own cost is added beforehand, because
// open_work spends it on the way in.
TEST_F(WorkViews, TheHintCostsStaminaWithoutASaveAndSetsNoMarks) {
    struct Case {
        const char* name;
        int stamina_after_order;
        bool given;
    };
    const int cost = game_->stamina_cost(gig());
    for (const Case& c : {Case{"plenty", 40, true}, Case{"exactly the cost", 5, true},
                          Case{"one short", 4, false}}) {
        WorkScreen* w = open_work(gig(), c.stamina_after_order + cost);
        ASSERT_EQ(game_->state().stamina, c.stamina_after_order) << c.name;
        // Read after the order has begun and before the hint, so a save made by beginning the
        // order does not count as one made by the hint.
        const int on_disk = saved_stamina();
        w->ask_hint();
        EXPECT_EQ(w->hint_given(), c.given) << c.name;
        EXPECT_EQ(saved_stamina(), on_disk) << c.name << ": nothing saved";
        if (c.given) {
            EXPECT_EQ(game_->state().stamina, c.stamina_after_order - 5) << c.name;
            // A hint that is given also moves the picks onto the wishes, hence 3 of 3. The
            // tutorial marks stay unset all the same, since they record what the player picked.
            EXPECT_EQ(w->counter()->text(), "方向对上了 3 / 3") << c.name;
            EXPECT_EQ(w->hint_line()->text(), "她要：粉色 / logo 小 / 版面 满版") << c.name;
            EXPECT_EQ(w->hint_button()->text(), "已经问过了");
            EXPECT_TRUE(w->hint_button()->is_disabled());
            EXPECT_FALSE(w->tutorial_marks().tone || w->tutorial_marks().logo ||
                         w->tutorial_marks().title)
                << c.name;
        } else {
            EXPECT_EQ(game_->state().stamina, 4);
            EXPECT_EQ(w->hint_line()->text(), "体力不足：再问一句需要 5 点，你现在只有 4 点。");
            EXPECT_FALSE(w->hint_button()->is_disabled());
            // Any pick would do here, right or wrong; what matters is the refresh it causes.
            w->pick(0, 2);  // the next refresh clears the refusal
            EXPECT_EQ(w->hint_line()->text(), "");
        }
        game_->abort_order();
    }
}

// The pass is given as an end time and the label rounds the rest up to whole minutes: 125 s are 2
// minutes and 5 seconds, shown as 3. The label is read only after state_changed has gone out, as
// that signal is what makes the open workbench read the state again.
TEST_F(WorkViews, TheHintButtonFollowsAFreePassOnEveryNotice) {
    WorkScreen* w = open_work(gig());
    EXPECT_EQ(w->hint_button()->text(), "再问一句（体力 -5）");
    game_->edit().hint_pass_until = port_->unix_time() + 125;
    game_->state_changed.emit();
    EXPECT_EQ(w->hint_button()->text(), "免费提示（还剩 3 分钟）");
    const int stamina = game_->state().stamina;
    w->ask_hint();
    EXPECT_EQ(game_->state().stamina, stamina) << "free";
    EXPECT_TRUE(w->hint_given());
}

// With an order cost of c, stamina runs 60, then 60 - c once the order has begun, then 55 - c
// after the hint. Leaving gives c back and ends at 55, whatever c is.
TEST_F(WorkViews, LeavingAsksAndRefundsOnlyTheOrder) {
    const int cost = game_->stamina_cost(gig());
    WorkScreen* w = open_work(gig(), 60);
    ASSERT_EQ(game_->state().stamina, 60 - cost);
    w->ask_hint();
    press_key(Qt::Key_Escape);  // the cancel key asks first
    ASSERT_TRUE(w->leave_dialog());
    EXPECT_EQ(w->leave_dialog()->confirm_button()->text(), "放 弃 并 离 开");
    // The same key opens the dialog and then closes it, so the second press must reach the dialog
    // and not the workbench, which would ask again or leave.
    press_key(Qt::Key_Escape);  // with the dialog open it only closes it
    EXPECT_FALSE(w->leave_dialog());
    EXPECT_EQ(screen(), "work_screen");
    EXPECT_FALSE(game_->state().current_order.empty());

    // Calling leave directly takes the same way as the key: it asks first, and nothing is given up
    // until the confirm button is clicked.
    w->leave();
    ASSERT_TRUE(w->leave_dialog());
    w->leave_dialog()->confirm_button()->click();
    settle();
    EXPECT_EQ(screen(), "room_screen") << "a gig goes home";
    EXPECT_TRUE(game_->state().current_order.empty());
    EXPECT_EQ(game_->state().stamina, 55) << "the order's cost back, not the hint's";
}

TEST_F(WorkViews, LeavingWithNoOrderGoesAtOnceAndDeliveryAtNoMatchIsOneStar) {
    WorkScreen* w = open_work(commission());
    // Emptied behind the open workbench's back. With no order there is nothing to abandon, so
    // leave goes on without a dialog.
    game_->edit().current_order = Record::object();
    w->leave();
    settle();
    EXPECT_EQ(screen(), "city_screen");

    w = open_work(commission());
    // Delivered with the starting picks untouched. The lookup below falls back to 0, so finding 1
    // also proves that the delivery recorded a rating under the order's id.
    w->deliver();
    settle();
    ASSERT_EQ(screen(), "result_screen");
    EXPECT_EQ(game_->state().stars_best.get("c1", 0), 1);
}

TEST_F(WorkViews, QuotesShowOnlyFromAn810Canvas) {
    // The scale is set before the workbench is opened, since each round builds a new screen for
    // it. At step 2 quotes() is null and not merely hidden, so code using it has to check first.
    for (int ui : {0, 1, 2}) {
        game_->edit().ui_scale = ui;
        WorkScreen* w = open_work(commission());
        EXPECT_EQ(w->quotes() != nullptr, ui != 2) << ui;
        if (w->quotes()) {
            EXPECT_TRUE(w->quotes()->text().startsWith("甲方原话："));
        }
        game_->abort_order();
    }
}

// ---- the order dialogue ----

TEST_F(WorkViews, DialogueTypesLinesAndAPressCompletesThenMovesOn) {
    // The first line is long on purpose. At 65 characters a second, the 0.05 s of open_dialog show
    // about three of its 19 characters, so it is certain to be still typing when the test looks.
    OrderDialog* d = open_dialog({"第一句话很长很长很长很长很长很长很长。", "", "第三句。"});
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->typing());
    EXPECT_EQ(d->prompt()->text(), "点击跳过");
    EXPECT_LT(d->body()->visible_chars(), d->body()->char_count());
    d->press();  // completes the line
    EXPECT_FALSE(d->typing());
    EXPECT_EQ(d->body()->shown_text(), "第一句话很长很长很长很长很长很长很长。");
    EXPECT_EQ(d->prompt()->text(), "点击继续");
    // An empty line is not skipped: it takes a press like any other, and the 0.3 s show that the
    // dialogue does not move on by itself.
    d->press();  // the empty line: an empty body that waits
    wait(0.3);
    EXPECT_EQ(d->body()->text(), "");
    EXPECT_EQ(d->stage(), OrderDialog::Stage::Lines);
    d->press();
    wait(1.0);  // 65 a second: four characters are long done
    EXPECT_FALSE(d->typing());
    EXPECT_EQ(d->body()->shown_text(), "第三句。");
    EXPECT_TRUE(d->answer_buttons().empty());
    // The answers come with the press after the last line, not when that line has finished typing;
    // until then there are no answer buttons.
    d->press();
    ASSERT_EQ(d->stage(), OrderDialog::Stage::Answers);
    EXPECT_EQ(d->prompt()->text(), "选一句");
    ASSERT_EQ(d->answer_buttons().size(), 2u);
    // Both answers hang under one parent, and the first is not marked as primary, so the dialogue
    // does not suggest it.
    EXPECT_EQ(d->answer_buttons()[0]->parentItem(), d->answer_buttons()[1]->parentItem());
    EXPECT_FALSE(d->answer_buttons()[0]->property("primary").toBool());
}

// Without lines there is nothing to press through, so the answers are there from the start. The
// affinity test below relies on this to get to them at once.
TEST_F(WorkViews, NoLinesLeadStraightToTheAnswers) {
    OrderDialog* d = open_dialog({});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->stage(), OrderDialog::Stage::Answers);
}

// Answer 0 is the warm one and gains 3, answer 1 the cool one and gains 1. At an affinity of 80
// the gain is halved and rounded up: 3 / 2 = 1.5 becomes 2, so 80 goes to 82.
TEST_F(WorkViews, AnswersRaiseAffinityAndHerReplyCanBeCompleted) {
    struct Case {
        const char* name;
        int before, which, gain;
        const char* face;
    };
    const Case cases[] = {{"warm", 10, 0, 3, "happy"},
                          {"cool", 10, 1, 1, "calm"},
                          {"warm at 80, halved up", 80, 0, 2, "happy"}};
    const Record& talk = get_obj(game_->tables().order_more, "yu");
    for (const Case& c : cases) {
        game_->edit().affinity.set("yu", c.before);
        OrderDialog* d = open_dialog({});
        ASSERT_TRUE(d) << c.name;
        d->answer(c.which);
        EXPECT_EQ(game_->affinity_of("yu"), c.before + c.gain) << c.name;
        EXPECT_EQ(d->portrait()->expr, c.face) << c.name;
        ASSERT_TRUE(d->start_button()) << c.name;
        EXPECT_TRUE(d->answer_buttons().empty());
        // The start button does not wait for the reply to finish typing, so a player who has read
        // enough can go straight to work.
        EXPECT_TRUE(d->start_button()->isEnabled()) << "usable at once";
        EXPECT_TRUE(d->typing()) << c.name << ": her reply types";
        d->press();  // a press on the text completes it
        EXPECT_FALSE(d->typing());
        EXPECT_EQ(d->body()->shown_text(),
                  qs(get_str(talk, c.which == 0 ? "yes_reply" : "no_reply")));
        d->start_button()->click();
        settle();
        EXPECT_EQ(screen(), "work_screen") << c.name;
        game_->abort_order();
    }
}

// The key goes to the window twice with frames in between, so a first press that only loosened
// something would show at the second. The dialogue must be the same object afterwards, with
// stamina and order untouched: cancelling here neither closes it nor refunds.
TEST_F(WorkViews, TheCancelKeyStopsAtTheDialogue) {
    OrderDialog* d = open_dialog({"一句。"});
    ASSERT_TRUE(d);
    const int stamina = game_->state().stamina;
    for (int i = 0; i < 2; ++i) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.get(), &e);
        wait(0.1);
    }
    EXPECT_EQ(screen(), "location_screen") << "the place did not go back to the map";
    EXPECT_EQ(overlay("order_dialog"), d);
    EXPECT_EQ(game_->state().stamina, stamina);
    EXPECT_FALSE(game_->state().current_order.empty());
}

// ---- the gig board ----

TEST_F(WorkViews, BoardChipsTakeButtonsAndContestPanelByDay) {
    struct Case {
        const char* name;
        int day;
        bool ready;
        const char* line;
        const char* button;  // "" for none
    };
    // The days left are 30 minus the day: 21 gives 9, 24 gives 6, and on day 30 the zero is
    // written as "today". Day 20 is the last one with the plain panel and without a button. A
    // finished entry changes both the state in the line and the button's text.
    const Case cases[] = {
        {"day 20: the plain panel", 20, false, "第 21 天解锁原创单元，先把这 30 天过好。", ""},
        {"day 21", 21, false, "第 30 天 · 城市设计大赛 ｜ 待创作 ｜ 还剩 9 天", "去 创 作"},
        {"entry done", 24, true, "第 30 天 · 城市设计大赛 ｜ 原创✓ ｜ 还剩 6 天", "查 看"},
        {"day 30", 30, false, "第 30 天 · 城市设计大赛 ｜ 待创作 ｜ 还剩 今天", "去 创 作"},
    };
    for (const Case& c : cases) {
        // The state is set before the board is shown, because the board is built anew in each
        // round and closed at its end.
        RunState& s = game_->edit();
        s.day = c.day;
        s.stamina = 12;
        s.contest_work =
            c.ready ? Record{{"complete", true}, {"concept", "city"}} : Record::object();
        router_->show_pc_gigs();
        settle();
        PcGigsView* b = router_->pc_gigs();
        ASSERT_TRUE(b) << c.name;
        // texts_under joins the labels with an ASCII "|". The bars inside the contest line are
        // full-width characters, so the split leaves that line in one piece.
        const QStringList texts = texts_under(b).split('|');
        EXPECT_TRUE(texts.contains(c.line)) << c.name << ": " << texts.join(" / ").toStdString();
        EXPECT_EQ(b->contest_button() ? b->contest_button()->text() : QString(), c.button)
            << c.name;

        // The chip's slate blue is the look kit's own, in the shade that reads on its tint.
        int chips = 0;
        // The chips have no accessor, so the whole scene is searched and narrowed to labels under
        // this board. Only the hue is compared, within 3 degrees, as the shade on the chip differs
        // from the base colour.
        for (QGraphicsItem* it : window_->game_scene()->items())
            if (auto* l = dynamic_cast<Label*>(it);
                l && b->isAncestorOf(l) && l->text() == "零 活") {
                EXPECT_NEAR(l->color().hsvHue(), gig_chip_color().hsvHue(), 3);
                ++chips;
            }
        const Record gigs = game_->gigs_today();
        EXPECT_EQ(chips, int(gigs.size())) << c.name;
        // The buttons run parallel to gigs_today, index for index. The sizes are asserted first
        // because the loop indexes both, and each button is checked against can_take for the same
        // gig rather than against fixed values.
        ASSERT_EQ(b->take_buttons().size(), gigs.size());
        for (size_t i = 0; i < gigs.size(); ++i) {
            const bool ok = game_->can_take(gigs[i]);
            EXPECT_EQ(b->take_buttons()[i]->isEnabled(), ok) << c.name << i;
            EXPECT_EQ(b->take_buttons()[i]->property("primary").toBool(), ok) << c.name << i;
        }
        router_->close_pc_gigs();
        settle();
    }
    EXPECT_EQ(gig_chip_color(), Style::effect_color("cost_cut"));
}

TEST_F(WorkViews, AnEmptyBoardSaysSo) {
    game_->gigs_today();  // builds the day's board
    // Done gigs are left out when the board is read, so marking the cached ones empties it. The
    // loop writes to done_orders and not to the cache it is walking.
    for (const auto& g : game_->state()._gig_cache)
        game_->edit().done_orders.set(get_str(g, "id"), true);
    ASSERT_TRUE(game_->gigs_today().empty());
    router_->show_pc_gigs();
    settle();
    EXPECT_TRUE(texts_under(router_->pc_gigs())
                    .contains("今天没有新单了。\n明天再来看看，或者去城里接正式委托。"));
}

// ---- the result card ----

TEST_F(WorkViews, ResultCardShowsTheVerdictAndLeadsOn) {
    struct Case {
        const char* name;
        Record order;
        int stars, pay;
        double gear;
        const char* expect;  // a text the card holds
    };
    Record yu = commission();
    // A final payment of 0 is still printed, while a gear bonus of 0 leaves its line out
    // altogether. A bonus of 0.25 is shown as 25%.
    const Case cases[] = {
        {"one star", yu, 1, 0, 0.0, "尾款 +¥0"},
        {"an online gig", gig(), 3, 120, 0.25, "装备 +25%"},
    };
    for (const Case& c : cases) {
        // Five notes go in, one more than the card shows, and the last one is the one dropped. The
        // sign before a note comes from its delta: a minus for -1, a dot for 0.
        const Record result{{"stars", c.stars},
                            {"sat", 40},
                            {"prof", 55},
                            {"pay", c.pay},
                            {"gear", c.gear},
                            {"reaction", ""},
                            {"notes", Record::array({{{"text", "a"}, {"delta", 1}},
                                                     {{"text", "b"}, {"delta", -1}},
                                                     {{"text", "c"}, {"delta", 0}},
                                                     {{"text", "d"}, {"delta", 0}},
                                                     {{"text", "e"}, {"delta", 0}}})}};
        router_->show_result(c.order, result);
        settle();
        auto* r = qobject_cast<ResultScreen*>(router_->current_screen());
        ASSERT_TRUE(r) << c.name;
        const QStringList texts = texts_under(r).split('|');
        EXPECT_TRUE(texts.contains(c.expect)) << c.name;
        EXPECT_TRUE(texts.contains("− b")) << c.name;
        EXPECT_FALSE(texts.contains("· e")) << c.name << ": four notes at most";
        // The two sides are compared as booleans, so the label must be there for the anonymous
        // client and must be missing for a named one.
        EXPECT_EQ(texts.contains("线上客户"), get_str(c.order, "client") == "anon") << c.name;
        EXPECT_EQ(texts.contains("装备 +0%"), false);
        // Only the one-star case has a named client, so the portrait found under the card is
        // expected to be angry.
        if (get_str(c.order, "client") == "yu") {
            PortraitFrame* face = nullptr;
            for (QGraphicsItem* it : window_->game_scene()->items())
                if (auto* f = dynamic_cast<PortraitFrame*>(it); f && r->isAncestorOf(f)) face = f;
            ASSERT_TRUE(face);
            EXPECT_EQ(face->expr, "angry");
        }
        EXPECT_DOUBLE_EQ(r->card()->opacity(), 1.0);
    }
    // A press on the card itself does nothing; one outside it leads home,
    // even before the card has faded in.
    router_->show_result(gig(), Record{{"stars", 2}, {"pay", 10}});
    // Far shorter than a settle, so the card is still fading in when the press arrives.
    wait(0.1);
    auto* r = qobject_cast<ResultScreen*>(router_->current_screen());
    ASSERT_TRUE(r);
    {
        // The point lies on the card's middle axis, 12 units below its top edge. It is taken in
        // the card's own coordinates and then mapped, so it stays on the card whatever scale the
        // card was fitted to.
        const QPointF on_card = r->card()->mapToScene(QPointF(r->card()->size().width() / 2, 12));
        QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMousePress);
        e.setButton(Qt::LeftButton);
        e.setButtons(Qt::LeftButton);
        e.setScenePos(on_card);
        QCoreApplication::sendEvent(window_->game_scene(), &e);
        settle();
        EXPECT_EQ(screen(), "result_screen");
    }
    // Shown anew because the settle above let the first card finish its fade, and the press
    // outside has to be tried during one.
    router_->show_result(gig(), Record{{"stars", 2}, {"pay", 10}});
    wait(0.1);
    QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMousePress);
    e.setButton(Qt::LeftButton);
    e.setButtons(Qt::LeftButton);
    e.setScenePos(QPointF(4, 4));
    QCoreApplication::sendEvent(window_->game_scene(), &e);
    settle();
    EXPECT_EQ(screen(), "room_screen");
}

// The order of the two sizes matters. At 800 x 300 the fit shrinks the card down to its floor of
// 0.62; at 1440 x 810 there is room to spare, yet fit does not scale it up again.
TEST_F(WorkViews, ACardTallerThanTheWindowStopsShrinkingAtItsFloor) {
    router_->show_result(commission(), Record{{"stars", 3}, {"pay", 10}});
    settle();
    auto* r = qobject_cast<ResultScreen*>(router_->current_screen());
    ASSERT_TRUE(r);
    window_->fit_to(QSize(800, 300));
    r->resize(800, 300);
    r->fit();
    EXPECT_DOUBLE_EQ(r->card_scale(), 0.62);
    r->resize(1440, 810);
    r->fit();
    EXPECT_DOUBLE_EQ(r->card_scale(), 0.62) << "a smaller scale stays";
}

// ---- the day's end ----

TEST_F(WorkViews, SummaryCountsUpAndLeadsIntoTheNextDay) {
    // Earned and income differ on purpose, -35 against 120, so the second value shows which of the
    // two the summary reads.
    router_->show_summary(
        Record{{"day", 29}, {"done", 2}, {"earned", -35}, {"income", 120}, {"money", 1200}});
    auto* d = qobject_cast<DaySummaryScreen*>(router_->current_screen());
    ASSERT_TRUE(d);
    wait(0.1);
    EXPECT_EQ(d->values()[1]->text(), "¥ 0") << "waits 0.2 s";
    // By now 1.1 s have passed since the summary opened, enough for the initial delay and the
    // counting, so the final values can be compared.
    wait(1.0);
    EXPECT_EQ(d->values()[0]->text(), "2 单");
    EXPECT_EQ(d->values()[1]->text(), "¥ 120") << "the day's income, not its net change";
    EXPECT_EQ(d->values()[2]->text(), "¥ 1200");
    EXPECT_EQ(d->next_button()->text(), "进入第 30 天");
    // Day 29 is a Monday like day 1, because the 28 days between them are four whole weeks.
    EXPECT_TRUE(texts_under(d).contains("第 29 天 · 周一 · 收工"));

    router_->show_summary(Record::object());  // no keys: day 1 and zeros
    settle();
    // The second show_summary puts up a new screen, so the pointer has to be fetched again before
    // it is used.
    d = qobject_cast<DaySummaryScreen*>(router_->current_screen());
    EXPECT_TRUE(texts_under(d).contains("第 1 天 · 周一 · 收工"));
    EXPECT_EQ(d->values()[2]->text(), "¥ 0");
}

// The heading comes from the kind passed in, while day and money are read from the run, which is
// why both are set before the card is shown.
TEST_F(WorkViews, GameOverShowsItsKindAndLeadsToTheTitle) {
    game_->edit().day = 17;
    game_->edit().money = 6;
    router_->show_gameover(QStringLiteral("broke"));
    settle();
    auto* g = qobject_cast<GameOverScreen*>(router_->current_screen());
    ASSERT_TRUE(g);
    const QString all = texts_under(g);
    EXPECT_TRUE(all.contains("撑 不 下 去 了"));
    EXPECT_TRUE(all.contains("第 17 天，账户还剩 ¥6"));
    g->restart_button()->click();
    settle();
    EXPECT_EQ(screen(), "title_main");
}

}  // namespace
}  // namespace dl::test
namespace dl::test {
namespace {

// A press on the hint turns its button disabled under the pointer; the cancel
// key must still reach the workbench afterwards.
TEST_F(WorkViews, TheCancelKeyStillAsksAfterThePointerPressedTheHint) {
    WorkScreen* w = open_work(gig());
    const QPointF at = w->hint_button()->mapToScene(w->hint_button()->rect().center());
    // The press and release go straight to the scene, as a real pointer's would, instead of
    // calling ask_hint: only this way does the button take the press before it is disabled. On
    // release, buttons() is empty because it names the buttons still held.
    for (auto t : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent e(t);
        e.setScenePos(at);
        e.setButton(Qt::LeftButton);
        e.setButtons(t == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        e.setButtonDownScenePos(Qt::LeftButton, at);
        QCoreApplication::sendEvent(window_->game_scene(), &e);
    }
    ASSERT_TRUE(w->hint_given());
    press_key(Qt::Key_Escape);
    EXPECT_TRUE(w->leave_dialog());
}

}  // namespace
}  // namespace dl::test
