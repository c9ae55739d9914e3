// The place screen: its rules in tables, the captions of the card and order
// buttons in their states, the first-meeting queue and rin's scene, and the
// date confirm, including a date the game refuses without charging.
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "router_fixture.h"
#include "screens/location_screen.h"
#include "screens/world_kit.h"
#include "ui/common/stat_bar.h"
#include "ui/rel/date_view.h"

namespace dl::test {
namespace {

// The gap runs to the first of 30, 60, 80 and 100 that lies strictly above the affinity, so a
// threshold just reached counts as passed: 29 gives 1, but 30 gives 60 - 30 = 30 and the next
// hint. From 100 up nothing lies ahead and the gap stays 0 instead of going negative, which the
// row for 120 pins down.
TEST(NextThreshold, TheFirstStepAheadAndItsHint) {
    struct Case {
        int aff, gap;
        const char* hint;
    };
    const Case cases[] = {{0, 30, "可以邀约"},
                          {29, 1, "可以邀约"},
                          {30, 30, "她会主动约你"},
                          {59, 1, "她会主动约你"},
                          {60, 20, "专属剧情 / 可告白"},
                          {99, 1, "满好感"},
                          {100, 0, "满好感"},
                          {120, 0, "满好感"}};
    for (const Case& c : cases) {
        const NextThreshold t = next_threshold(c.aff);
        EXPECT_EQ(t.gap, c.gap) << c.aff;
        // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(t.hint, c.hint) << c.aff;
    }
}

// The line names the threshold it counts to: short of 30 it never reads as
// an invitation open now.
TEST(NextThreshold, TheLineSaysWhereTheStepIs) {
    // 75 reads as 80 - 75 = 5 to go. The last stretch has a form of its own that leaves out the
    // number 100, and from 100 up the line drops the gap altogether.
    const std::pair<int, const char*> cases[] = {{0, "好感 30 可以邀约 · 还差 30"},
                                                 {3, "好感 30 可以邀约 · 还差 27"},
                                                 {30, "好感 60 她会主动约你 · 还差 30"},
                                                 {75, "好感 80 专属剧情 / 可告白 · 还差 5"},
                                                 {99, "还差 1 · 满好感"},
                                                 {100, "好感已满"},
                                                 {120, "好感已满"}};
    for (const auto& [aff, line] : cases)
        EXPECT_EQ(threshold_text(aff), QString::fromUtf8(line)) << aff;
}

// The affinity picks a face and the three flags say which faces she has. At 85 happy falls back to
// smile, at 65 smile falls back to calm, and at 10 a lack of calm leaves the caller's own choice,
// "pick". The boss row has every face and 90 affinity and still gets "pick", so she is exempt from
// the rule.
TEST(CardExpression, ByAffinityWhenSheHasTheFace) {
    struct Case {
        const char* cid;
        int aff;
        bool happy, smile, calm;
        const char* want;
    };
    const Case cases[] = {
        {"yu", 85, true, true, true, "happy"},  {"yu", 85, false, true, true, "smile"},
        {"yu", 65, true, true, true, "smile"},  {"yu", 65, true, false, true, "calm"},
        {"yu", 10, true, true, true, "calm"},   {"yu", 10, true, true, false, "pick"},
        {"boss", 90, true, true, true, "pick"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(card_expression(c.cid, c.aff, c.happy, c.smile, c.calm, "pick"), c.want)
            << c.cid << " " << c.aff;
}

TEST(PlaceRules, BackdropKeysParticlesAndStars) {
    EXPECT_EQ(backdrop_key("country"), "park");
    EXPECT_EQ(backdrop_key("tea"), "tea");
    // An empty key is the answer both for "home" and for an id such as "moon", so a caller has to
    // be ready for a place with no backdrop.
    EXPECT_EQ(backdrop_key("home"), "");
    EXPECT_EQ(backdrop_key("moon"), "");
    struct Count {
        int base, phase, want;
    };
    // The rows fit 0.75 of the base in phases 0 and 1 and 0.45 of it in phase 2, cut to a whole
    // number: 10 gives 7.5 and so 7, 16 in phase 2 gives 7.2 and so 7. A base of 3 would come to 2
    // but is held at 4.
    for (const Count& c : {Count{10, 0, 7}, Count{10, 2, 4}, Count{12, 2, 5}, Count{12, 1, 9},
                           Count{16, 0, 12}, Count{16, 2, 7}, Count{3, 0, 4}})
        EXPECT_EQ(particle_count(c.base, c.phase), c.want) << c.base << "@" << c.phase;
    EXPECT_EQ(stars_text(0), "☆☆☆");
    EXPECT_EQ(stars_text(2), "★★☆");
    EXPECT_EQ(stars_text(3), "★★★");
}

// Fixture for a place screen on a prepared run. A test edits the state first and then calls
// open(), because the captions, cards and overlays checked here come from the state the place is
// built on; later edits are brought in with refresh_top().
class PlaceTest : public RouterTest {
  protected:
    void SetUp() override {
        // The base has to run first: game_ is used on the next line.
        RouterTest::SetUp();
        RunState& s = game_->edit();
        // Tests below write 5 into chat_day, gift_day and dated_day to mean "today", so they
        // depend on this number.
        s.day = 5;
        s.money = 1000;
        s.guide_done = true;
        // With these five already met, their places open without a first-meeting card on top. A
        // test about meetings sets both flags back to false for the faces it wants new.
        for (const char* c : {"yu", "man", "lin", "zhi", "boss"}) {
            s.met_flags.set(c, true);
            s.meet_seen.set(c, true);
        }
    }
    // Builds the place on the fixture's context, or on another one when a test brings its own
    // Game. It overwrites place_ without deleting the old screen, so a test that opens a second
    // place deletes the first one itself.
    LocationScreen* open(const char* id, const Ctx* with = nullptr) {
        place_ = new LocationScreen(with ? *with : ctx());
        place_->setup(QString::fromLatin1(id));
        // From here the window's root owns the screen, as a parent item does in Qt; a test may
        // still delete it earlier.
        place_->setParentItem(window_->root());
        settle();
        return place_;
    }
    // Finds her card in the open place, or null if she has none there. The pointer leads into the
    // place's own list and is dead once place_ is deleted.
    const LocationScreen::CardParts* card(const std::string& cid) const {
        for (const auto& c : place_->cards())
            if (c.cid == cid) return &c;
        return nullptr;
    }
    // The place's own children that are views (its overlays), bottom to top.
    std::vector<std::string> overlays() const {
        std::vector<std::string> out;
        for (View* v : cards_->cards()) out.push_back(v->source_name().toStdString());
        return out;
    }
    // With several overlays of the same name this returns the lowest one; null means that none is
    // open.
    View* overlay_named(const char* src) const {
        for (View* v : cards_->cards())
            if (v->source_name() == src) return v;
        return nullptr;
    }
    QString texts() const { return texts_under(place_); }
    LocationScreen* place_ = nullptr;
};

// Caption and enabled state are checked apart because they do not always move together: at
// affinity 29 or with 100 in hand the date button keeps its price and is only closed, while a date
// tonight changes the caption too.
TEST_F(PlaceTest, CardButtonCaptionsFollowTheirStates) {
    struct Case {
        const char* name;
        std::function<void(RunState&)> prepare;
        const char *chat, *gift, *date;
        bool chat_on, gift_on, date_on;
    };
    // Each row states only its difference from the baseline set in the loop. In the fourth row the
    // date was with man, yet yu's button closes: one date uses up the evening for everyone.
    const Case cases[] = {
        {"a fresh evening with her at 45", [](RunState&) {}, "聊天（-15）", "送礼物", "邀约 ¥150",
         true, true, true},
        {"chatted and given today",
         [](RunState& s) {
             s.chat_day.set("yu", 5);
             s.gift_day.set("yu", 5);
         },
         "今天聊过", "今天送过", "邀约 ¥150", false, false, true},
        {"affinity 29: the date stays captioned but closed",
         [](RunState& s) { s.affinity.set("yu", 29); }, "聊天（-15）", "送礼物", "邀约 ¥150", true,
         true, false},
        {"dated someone else tonight", [](RunState& s) { s.dated_day.set("man", 5); },
         "聊天（-15）", "送礼物", "今晚已赴约", true, true, false},
        {"money short", [](RunState& s) { s.money = 100; }, "聊天（-15）", "送礼物", "邀约 ¥150",
         true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunState& s = game_->edit();
        // The rows share one Game, so whatever an earlier row may have changed is put back here;
        // otherwise the chat of row two would still close the button in row three.
        s.affinity.set("yu", 45);
        s.chat_day.erase("yu");
        s.gift_day.erase("yu");
        s.dated_day.clear();
        s.money = 1000;
        // Runs after the baseline, which would overwrite it, and before open(), which reads the
        // result.
        c.prepare(s);
        open("tea");
        const auto* yu = card("yu");
        ASSERT_TRUE(yu);
        EXPECT_EQ(yu->chat->caption(), QString::fromUtf8(c.chat));
        EXPECT_EQ(yu->gift->caption(), QString::fromUtf8(c.gift));
        EXPECT_EQ(yu->date->caption(), QString::fromUtf8(c.date));
        EXPECT_TRUE(yu->chat->text().isEmpty()) << "captions live in icon_label";
        EXPECT_EQ(caption_of(yu->chat), yu->chat->caption());
        EXPECT_EQ(yu->chat->isEnabled(), c.chat_on);
        EXPECT_EQ(yu->gift->isEnabled(), c.gift_on);
        EXPECT_EQ(yu->date->isEnabled(), c.date_on);
        // Without this the next row would put a second place into the window on top of this one.
        delete place_;
        settle();
    }
}

// Her card pointer is taken before the edits and read after them, so refresh_top() has to update
// the existing widgets; a refresh that rebuilt the cards would leave yu dangling. The line moves
// from 30 - 29 = 1 to 60 - 31 = 29.
TEST_F(PlaceTest, RefreshTopBringsCardsAndFiguresUpToDate) {
    game_->edit().affinity.set("yu", 29);
    open("tea");
    const auto* yu = card("yu");
    EXPECT_EQ(yu->next->text(), QString::fromUtf8("好感 30 可以邀约 · 还差 1"));
    RunState& s = game_->edit();
    s.affinity.set("yu", 31);
    s.chat_day.set("yu", 5);
    s.money = 640;
    place_->refresh_top();
    EXPECT_EQ(yu->next->text(), QString::fromUtf8("好感 60 她会主动约你 · 还差 29"));
    EXPECT_EQ(yu->affinity->value, 31);
    EXPECT_EQ(yu->chat->caption(), QString::fromUtf8("今天聊过"));
    EXPECT_FALSE(yu->chat->isEnabled());
    EXPECT_EQ(place_->money_label()->text(), "¥640");
}

// Too little stamina closes an order and changes its caption, and a refresh opens it again on the
// same button. The primary look is decided at build time and does not follow.
TEST_F(PlaceTest, TakeButtonsByStaminaAndTheirRefresh) {
    game_->edit().tutorial_exclusive_unlocked = true;  // x1 stays listed
    game_->edit().stamina = 5;
    open("tea");
    ASSERT_FALSE(place_->order_buttons().empty());
    // A reference into the place's list, used again after refresh_top(), so the refresh must keep
    // the entries where they are.
    const OrderButtonEntry& e = place_->order_buttons().front();
    EXPECT_EQ(get_str(e.order, "id"), "x1");
    EXPECT_EQ(caption_of(e.b), QString::fromUtf8("缺体力"));
    EXPECT_FALSE(e.b->isEnabled());
    EXPECT_FALSE(e.b->property("primary").toBool());
    EXPECT_TRUE(texts().contains(QString::fromUtf8("★ 初夏新品海报")));
    EXPECT_TRUE(texts().contains(QString::fromUtf8("专属委托")));

    game_->edit().stamina = 100;
    place_->refresh_top();
    EXPECT_EQ(caption_of(e.b), QString::fromUtf8("接单"));
    EXPECT_TRUE(e.b->isEnabled());
    EXPECT_FALSE(e.b->property("primary").toBool()) << "the look stays as built";

    QSignalSpy chosen(place_, &LocationScreen::order_chosen);
    e.b->click();
    ASSERT_EQ(chosen.count(), 1);
    // The signal carries the whole order as a Record inside a QVariant, so a listener needs no
    // lookup by id.
    EXPECT_EQ(get_str(chosen[0][0].value<Record>(), "id"), "x1");
}

TEST_F(PlaceTest, NoOrdersAfterADeliveryAndAPlaceholderWhenNobodyIsMet) {
    // One delivered order is enough to empty the list for the day. The line shown in its place
    // gives that reason, and the check on its words keeps it apart from a day that simply has no
    // orders.
    game_->edit().orders_today = 1;
    open("tea");
    EXPECT_TRUE(place_->order_buttons().empty());
    EXPECT_TRUE(texts().contains(qs(game_->no_commission_line())));
    EXPECT_TRUE(texts().contains(QString::fromUtf8("交过一单"))) << "not 今天没有单子";
    EXPECT_FALSE(texts().contains(QString::fromUtf8("这里暂时还没有认识的人")));
    delete place_;
    settle();
    open("villa");  // su is neither met nor due on day 5
    EXPECT_TRUE(place_->cards().empty());
    EXPECT_TRUE(texts().contains(QString::fromUtf8("这里暂时还没有认识的人")));
}

// Closing one meeting card brings the next, and meet_done comes once after the last, not once per
// face. Rin's scene is held back until the place is built again.
TEST_F(PlaceTest, FirstMeetingsOneCardAtATimeThenRinsSceneOnTheRebuild) {
    RunState& s = game_->edit();
    s.day = 9;
    for (const char* c : {"boss", "bai", "rin"}) {
        // Both flags are cleared, for bai and rin as well, so that all three count as new whatever
        // the run started with.
        s.met_flags.set(c, false);
        s.meet_seen.set(c, false);
    }
    open("office");
    QSignalSpy done(place_, &LocationScreen::meet_done);
    // Every new face has her card; the placeholder stands under the meeting card.
    EXPECT_EQ(place_->cards().size(), 3u);
    EXPECT_TRUE(texts().contains(QString::fromUtf8("这里暂时还没有认识的人")));
    int shown = 0;
    // Inside the loop the name card hides the fixture's card(). The loop looks the overlay up
    // afresh each time because the closed one is gone.
    while (View* card = overlay_named("story_card")) {
        EXPECT_EQ(overlays(), std::vector<std::string>{"story_card"}) << "one at a time, no scene";
        ++shown;
        emit_by_name(card, "closed");
        settle();
        // Ends the test if a closed card kept coming back, which would otherwise loop for ever.
        ASSERT_LE(shown, 3);
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(place_->last_meeting(), "bai") << "the last of the place's list";
    EXPECT_TRUE(game_->is_met("rin"));
    delete place_;
    settle();

    // The rebuilt place finds nobody left to meet and opens her scene.
    const bool due = !game_->take_rin_arc_scene().empty();
    open("office");
    // The expected value was asked from the game before the rebuild, so the check holds whether
    // her scene is due or not. It also needs that asking not to use the scene up.
    EXPECT_EQ(bool(overlay_named("rin_meet_view")), due);
    EXPECT_FALSE(texts().contains(QString::fromUtf8("这里暂时还没有认识的人")));
    if (View* scene = overlay_named("rin_meet_view")) {
        // A fresh spy, since the earlier one watched the deleted place. Her scene ends in the same
        // signal as the meeting queue.
        QSignalSpy again(place_, &LocationScreen::meet_done);
        emit_by_name(scene, "done");
        settle();
        EXPECT_EQ(again.count(), 1);
    }
}

// Follows the money through a date: the confirm only states the price, the click on it opens the
// date, and the answer inside the date takes the 150, leaving 1000 - 150 = 850.
TEST_F(PlaceTest, TheDateConfirmThenTheDate) {
    game_->edit().affinity.set("yu", 45);
    open("tea");
    card("yu")->date->click();
    settle();
    View* confirm = place_->date_confirm();
    ASSERT_TRUE(confirm);
    const QString t = texts_under(confirm);
    EXPECT_TRUE(t.contains(QString::fromUtf8("约 会 · 邀 请")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("今晚，和柚子出去走走？")));
    EXPECT_TRUE(t.contains(
        QString::fromUtf8("需要 ¥150，另消耗 30 体力。\n当前现金 ¥1000，体力 100/100。")));
    // The walk goes exactly three levels down from the confirm, so wrapping the button in one more
    // item makes it come up null and the assert below fails.
    Button* ok = nullptr;
    for (QGraphicsItem* it : confirm->childItems())
        for (QGraphicsItem* d : it->childItems())
            for (QGraphicsItem* b : d->childItems())
                if (auto* btn = dynamic_cast<Button*>(b);
                    btn && btn->text().startsWith(QString::fromUtf8("确认邀约")))
                    ok = btn;
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->text(), QString::fromUtf8("确认邀约 · ¥150"));
    ok->click();
    settle();
    EXPECT_FALSE(place_->date_confirm());
    EXPECT_EQ(game_->state().money, 1000) << "paid with her answer";
    // A cast of null gives null, so this one assert covers both no overlay and an overlay of the
    // wrong type.
    auto* date = qobject_cast<DateView*>(overlay_named("date_view"));
    ASSERT_TRUE(date);
    // The place is chosen before the answer; the charge is checked only after both.
    date->choose_place(0);
    date->answer(0);
    EXPECT_EQ(game_->state().money, 850);
    QSignalSpy done(place_, &LocationScreen::meet_done);
    emit_by_name(date, "done");
    settle();
    EXPECT_EQ(done.count(), 1);

    // Another date button tonight shows the toast and opens nothing.
    delete place_;
    settle();
    game_->edit().affinity.set("man", 45);
    open("studio");
    const auto* man = card("man");
    ASSERT_TRUE(man);
    EXPECT_EQ(man->date->caption(), QString::fromUtf8("今晚已赴约"));
}

// Runs on a Game of its own whose date table is empty. The button and the confirm still work as
// usual, and the refusal comes only on confirming, with money and stamina untouched in the state
// and on the labels.
TEST_F(PlaceTest, ADateWithoutAScriptIsRefusedAndTheFiguresStayTrue) {
    // The tables of this run hold no date script for yu.
    QTemporaryDir data;
    for (const QString& f : QDir(QStringLiteral(DEADLINE_RES_DIR "/data")).entryList({"*.json"}))
        QFile::copy(QStringLiteral(DEADLINE_RES_DIR "/data/") + f, data.path() + "/" + f);
    // A copy keeps the permissions of its source, so a read-only file could refuse the write
    // below; removing it first lets a new one be created.
    QFile::remove(data.path() + "/dates.json");
    QFile out(data.path() + "/dates.json");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("{}");
    // Closing flushes the text to disk before the Game below is built on this directory.
    out.close();
    QTemporaryDir saves;
    PlainPort port(DEADLINE_RES_DIR, saves.path().toStdString());
    port.quiet = true;
    port.set_data_dir(data.path().toStdString());
    Game g(port, GameOptions{.seed = 3, .load_save = false});
    RunState& s = g.edit();
    s.day = 5;
    s.money = 1000;
    s.guide_done = true;
    s.met_flags.set("yu", true);
    s.affinity.set("yu", 45);
    // The overlay layer is the fixture's own, so overlay_named() also sees what this place opens.
    const Ctx c{g, nullptr, nullptr, nullptr, cards_.data()};
    open("tea", &c);
    ASSERT_TRUE(card("yu")->date->isEnabled());
    card("yu")->date->click();
    settle();
    ASSERT_TRUE(place_->date_confirm());
    // Searches the whole scene by the caption, so it does not depend on how the confirm is nested.
    for (QGraphicsItem* it : window_->game_scene()->items())
        if (auto* b = dynamic_cast<Button*>(it);
            b && b->isVisible() && b->text().startsWith(QString::fromUtf8("确认邀约"))) {
            b->click();
            // The click may close the confirm and its items, so the walk over the raw pointers
            // stops here.
            break;
        }
    settle();
    EXPECT_FALSE(overlay_named("date_view")) << "nothing new opens";
    EXPECT_EQ(g.state().money, 1000) << "nothing charged";
    EXPECT_EQ(g.state().stamina, 100);
    EXPECT_EQ(place_->money_label()->text(), "¥1000");
    EXPECT_EQ(place_->stamina_label()->text(), "100/100");
    // The place works on g, which ends with this function, while the window belongs to the fixture
    // and lives longer; it has to go first.
    delete place_;
    settle();
}

// Two floats can be up at once, and the sign stands before the currency mark: -35 reads "-¥35".
// The final checks leave the sign out and so cover either one.
TEST_F(PlaceTest, TheMoneyFloatRisesAndGoes) {
    open("tea");
    place_->money_float(120);
    place_->money_float(-35);
    EXPECT_TRUE(texts().contains(QString::fromUtf8("+¥120")));
    EXPECT_TRUE(texts().contains(QString::fromUtf8("-¥35")));
    for (int i = 0; i < 4; ++i) settle();
    EXPECT_FALSE(texts().contains(QString::fromUtf8("¥120")));
    EXPECT_FALSE(texts().contains(QString::fromUtf8("¥35")));
}

// A first meeting comes once: the cancel key neither leaves nor skips it.
TEST_F(PlaceTest, CancelKeepsTheMeetingCardAndThePlace) {
    // With yu new again, opening her place puts up her meeting card, and the key press has to end
    // there without reaching the place as back_pressed.
    RunState& s = game_->edit();
    s.met_flags.set("yu", false);
    s.meet_seen.set("yu", false);
    open("tea");
    ASSERT_TRUE(overlay_named("story_card"));
    QSignalSpy back(place_, &LocationScreen::back_pressed);
    press_key(Qt::Key_Escape);
    EXPECT_EQ(back.count(), 0);
    EXPECT_TRUE(overlay_named("story_card"));
    EXPECT_FALSE(game_->state().meet_seen.get("yu", false) && game_->affinity_of("yu") == 0 &&
                 !overlay_named("story_card"));
}

}  // namespace
}  // namespace dl::test
