// The side jobs on screen: the fishing and stall overlays through their
// buttons, and the place panels (store, gifts, used market, part-time work,
// stall and fishing entries) in a host of their own.
#include "app/tutorial_targets.h"
#include "router_fixture.h"
#include "screens/location_panels.h"
#include "ui/side/fishing_view.h"
#include "ui/side/stall_view.h"

namespace dl::test {
namespace {

// Stands in for the place screen: a canvas-sized view that hosts the panels.
class Host : public View {
  public:
    QString source_name() const override { return QStringLiteral("test_host"); }

  protected:
    // Nothing to build: each test puts its own panels or overlay under the view.
    void build() override {}
};

// Gives each test a running game and a bare host. Views and panels are made direct children of the
// host, and the overlays the panels open land there as well, so the lookups below search its
// children.
class SideTest : public RouterTest {
  protected:
    void SetUp() override {
        // The base has to run first, because the window and the game used below come from it. The
        // host then belongs to the scene through its parent item and is not deleted here.
        RouterTest::SetUp();
        host_ = new Host;
        host_->setParentItem(window_->root());
        settle();
    }
    // The live state of the game. Writing to it does not update buttons already on screen; a test
    // that needs them to follow emits state_changed or calls refresh().
    RunState& s() { return game_->edit(); }

    // Buttons under an item whose caption, spaces removed, equals text.
    std::vector<Button*> buttons(const QGraphicsItem* root, const QString& text) const {
        std::vector<Button*> out;
        QString want = text;
        // Captions are letter-spaced on screen, so the spaces are taken out of both sides: "收 竿"
        // and "收竿" find the same button.
        want.remove(' ');
        for (QGraphicsItem* it : window_->game_scene()->items(Qt::AscendingOrder))
            if (auto* b = dynamic_cast<Button*>(it); b && root->isAncestorOf(b) && b->isVisible()) {
                QString t = b->text();
                if (t.remove(' ') == want) out.push_back(b);
            }
        return out;
    }
    // Gives null when no visible button matches, so the tests use it both to press a button and to
    // show that one is gone or hidden.
    Button* button(const QGraphicsItem* root, const QString& text) const {
        auto all = buttons(root, text);
        return all.empty() ? nullptr : all.front();
    }
    void press(Button* b) {
        press_now(b);
        settle();
    }
    // A press whose toasts and floats are still on screen (settling ends them).
    void press_now(Button* b) {
        // A failed assertion leaves only this helper, not the test that called it. It does keep
        // click() from being called on a null or disabled button.
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        b->click();
        QCoreApplication::processEvents();
    }
    // Each call builds a fresh set and leaves earlier ones on the host. Tests use that to see what
    // a player finds on coming back to a place, and delete the old set where it would get in the
    // way.
    LocationPanels* panels(const char* place) {
        auto* p = new LocationPanels(ctx(), QString::fromUtf8(place), *host_);
        p->setParentItem(host_);
        p->setGeometry(QRectF(40, 40, 760, 700));
        settle();
        return p;
    }
    // The toasts on the host, by their text.
    QStringList toasts() const { return host_texts_of_kind<Panel>(); }
    // Gives one string for each matching direct child, so the size of the list counts the toasts.
    // The place panels are left out, or their own texts could be taken for a toast.
    template <class T>
    QStringList host_texts_of_kind() const {
        QStringList out;
        for (QGraphicsItem* c : host_->childItems())
            if (dynamic_cast<T*>(c) && !dynamic_cast<LocationPanels*>(c)) out << texts_under(c);
        return out;
    }
    // Looks at visible direct children only and gives null when there is none. Asking for a base
    // class finds any view derived from it.
    template <class V>
    V* overlay_on_host() const {
        for (QGraphicsItem* c : host_->childItems())
            if (auto* v = dynamic_cast<V*>(c); v && v->isVisible()) return v;
        return nullptr;
    }
    Host* host_ = nullptr;
};

// ---- fishing ----

struct FishRun {
    // Filled by the finished signal of a fishing or a stall view. An empty result means the player
    // left early, and counting the signals instead of setting a flag shows up one sent twice.
    Record result;
    int finished = 0;
};

TEST_F(SideTest, OneCastInsideOrOutsideTheZone) {
    struct Case {
        const char* what;
        double offset_from_start;  // in zone widths: 0 the start, 1 the end
        double nudge;              // beyond the ends
        bool hit;
    };
    const Case cases[] = {{"at the start", 0, 0, true},
                          {"in the middle", 0.5, 0, true},
                          {"at the end", 1, 0, true},
                          {"just before", 0, -0.01, false},
                          {"just past", 1, 0.01, false}};
    for (const Case& c : cases) {
        // The same game serves all the rows, so stamina and basket are put back each time. The
        // count and the kinds are set together to agree: one fish, one carp.
        s().stamina = 60;
        s().fish = 1;
        s().fish_kinds.clear();
        s().fish_kinds.set("carp", 1);
        auto* v = new FishingView(ctx());
        FishRun run;
        QObject::connect(v, &FishingView::finished, [&run](const Record& r) {
            run.result = r;
            ++run.finished;
        });
        v->setParentItem(host_);
        settle();
        const FishZone z = v->zone();
        // The zone is drawn at random, so the position is worked out from it. For a zone from 0.30
        // to 0.50, "just past" gives 0.30 + 1 x 0.20 + 0.01 = 0.51.
        v->set_cursor({z.start + c.offset_from_start * z.width() + c.nudge, 1});
        press(button(v, "收 竿"));
        EXPECT_FALSE(v->running()) << c.what;
        EXPECT_EQ(s().stamina, 45) << c.what << ": a cast costs its stamina, hit or miss";
        EXPECT_EQ(s().fish, c.hit ? 2 : 1) << c.what;
        EXPECT_EQ(get_obj(v->result(), "caught").empty(), !c.hit) << c.what;
        // The default of -1 can never equal a basket count, so a missing key fails here instead of
        // passing as zero.
        EXPECT_EQ(get_int(v->result(), "fish", -1), s().fish) << c.what;
        EXPECT_TRUE(button(v, "收 起")) << c.what;
        EXPECT_FALSE(button(v, "不 钓 了")) << c.what << ": hidden after the cast";
        const QString all = texts_under(v);
        EXPECT_EQ(all.contains("脱钩了……鱼影从钩边滑了过去。"), !c.hit) << c.what;
        EXPECT_EQ(all.contains("钓到了"), c.hit) << c.what;
        // The cast already changes the game, but the signal waits until the card is put away.
        EXPECT_EQ(run.finished, 0);
        // The cursor stays where it was cast.
        const double at = v->cursor().pos;
        v->step(0.5);
        EXPECT_EQ(v->cursor().pos, at) << c.what;
        // The view deletes itself on closing, and the QPointer turns null when it does. The result
        // is copied first, because v must not be touched after the press.
        QPointer<FishingView> guard(v);
        const Record cast = v->result();
        press(button(v, "收 起"));
        EXPECT_EQ(run.finished, 1) << c.what;
        EXPECT_EQ(run.result, cast) << c.what;
        EXPECT_FALSE(guard) << c.what << ": frees itself";
    }
}

TEST_F(SideTest, FramesCarryTheCursorIntoTheZone) {
    s().stamina = 60;
    s().fish = 0;
    auto* v = new FishingView(ctx());
    v->setParentItem(host_);
    settle();
    // Sixtieths of a second until the cursor is over the fish, as a player waits.
    int frames = 0;
    // At 0.85 bar lengths a second a frame moves the cursor by about 0.014, far less than the
    // narrowest zone of 0.18, so it cannot jump over the fish. The limit of 600 frames, ten
    // seconds, keeps a cursor that never arrives from hanging the test.
    while (cast_kind(v->zone(), v->cursor().pos) == CastKind::Miss && frames < 600) {
        v->step(1.0 / 60);
        ++frames;
    }
    ASSERT_LT(frames, 600);
    // The worst way to the zone is to one end and back across, at most two bar lengths. At 0.85 a
    // second that is 120 / 0.85 = 141.2, rounded up to 142, plus one frame of margin.
    EXPECT_LE(frames, int(std::ceil(60 * 2 / FISH_CURSOR_SPEED)) + 1) << "within one sweep";
    press(button(v, "收 竿"));
    EXPECT_EQ(s().fish, 1);
    EXPECT_FALSE(get_obj(v->result(), "caught").empty());
}

TEST_F(SideTest, LeavingBeforeTheCastSpendsNothing) {
    // Escape and the leave button must end in the same way: one signal, an empty record and no
    // stamina spent.
    for (const bool by_key : {false, true}) {
        s().stamina = 60;
        auto* v = new FishingView(ctx());
        FishRun run;
        QObject::connect(v, &FishingView::finished, [&run](const Record& r) {
            run.result = r;
            ++run.finished;
        });
        v->setParentItem(host_);
        settle();
        const double before = v->cursor().pos;
        v->step(0.1);
        EXPECT_NE(v->cursor().pos, before) << "the cursor moves while the game runs";
        if (by_key)
            press_key(Qt::Key_Escape);
        else
            press(button(v, "不 钓 了"));
        EXPECT_EQ(run.finished, 1) << by_key;
        EXPECT_TRUE(run.result.empty()) << by_key;
        EXPECT_EQ(s().stamina, 60) << by_key;
    }
}

// ---- the stall ----

class StallTest : public SideTest {
  protected:
    void SetUp() override {
        // The base makes the host and the game, so the state can only be set after it. The fish
        // count has to equal the sum of the kinds, 2 + 1 = 3.
        SideTest::SetUp();
        s().day = 6;  // a Saturday
        s().stamina = 80;
        s().money = 100;
        s().fish = 3;
        s().fish_kinds.set("carp", 2);
        s().fish_kinds.set("perch", 1);
    }
    // Opens the stall directly, without the card in the mall. The signal writes into run by
    // reference, so run has to live at least as long as the view can still finish.
    StallView* open(FishRun& run) {
        auto* v = new StallView(ctx());
        QObject::connect(v, &StallView::finished, [&run](const Record& r) {
            run.result = r;
            ++run.finished;
        });
        v->setParentItem(host_);
        settle();
        return v;
    }
};

TEST_F(StallTest, ThroughAllThreeOffersToTheSixtyPercentSale) {
    FishRun run;
    StallView* v = open(run);
    const int base = game_->fish_value();
    ASSERT_EQ(v->base(), base);
    ASSERT_EQ(v->rates().size(), 3u);
    // Waiting twice moves the index from 0 to 2. Each offer is checked before it is turned down,
    // and the third is left for the checks below.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(texts_under(v).contains(stall_offer_text(base, v->rates(), i).offer));
        press(button(v, "再 等 等"));
    }
    EXPECT_EQ(v->index(), 2);
    EXPECT_FALSE(button(v, "再 等 等"));
    EXPECT_TRUE(texts_under(v).contains(QStringLiteral("第 3 位顾客 / 共 3 位")));
    press(button(v, "按 六 折 收 摊"));
    const int sales = stall_price(base, 0.6);
    EXPECT_TRUE(v->sold());
    // Money, basket and stamina are checked before the card is put away, so the sale itself has to
    // apply them and closing only reports them. The fee of 50 comes off the sales, the whole
    // basket goes, and stamina falls from 80 to 60.
    EXPECT_EQ(s().money, 100 + sales - 50);
    EXPECT_EQ(s().fish, 0);
    EXPECT_EQ(s().stamina, 60);
    EXPECT_TRUE(texts_under(v).contains(
        stall_sale_status(QStringLiteral("最后一位也走了，只能按六折处理"), sales, sales - 50)));
    EXPECT_TRUE(texts_under(v).contains(QStringLiteral("今天收工")));
    EXPECT_FALSE(button(v, "不 卖 了"));
    press(button(v, "收 起"));
    EXPECT_EQ(run.finished, 1);
    EXPECT_EQ(get_int(run.result, "sales", -1), sales);
    EXPECT_EQ(get_int(run.result, "profit", -1), sales - 50);
}

TEST_F(StallTest, TheFirstOfferTakenAndLeavingBeforeASale) {
    {
        FishRun run;
        StallView* v = open(run);
        // A copy, because the view is closed before the rates are compared with those of the
        // second one.
        const std::vector<double> rates = v->rates();
        press(button(v, "再 等 等"));
        press_key(Qt::Key_Escape);
        EXPECT_EQ(run.finished, 1);
        EXPECT_TRUE(run.result.empty());
        EXPECT_EQ(s().fish, 3);
        EXPECT_EQ(s().money, 100);
        // The same day and basket: the same three offers, the first shown first.
        FishRun again;
        StallView* w = open(again);
        // Leaving and coming back must not draw new offers, or a player could reopen the stall
        // until a good one came up.
        EXPECT_EQ(w->rates(), rates);
        EXPECT_EQ(w->index(), 0);
        press(button(w, "成 交"));
        EXPECT_EQ(s().money, 100 + stall_price(w->base(), rates[0]) - 50);
    }
}

TEST_F(StallTest, ALowSaleLosesMoneyButNeverBelowZero) {
    s().fish = 1;
    s().fish_kinds.clear();
    s().fish_kinds.set("crucian", 1);  // worth 25
    s().money = 10;
    FishRun run;
    StallView* v = open(run);
    // Pressed without settling, because the floating amount checked at the end would be gone by
    // then.
    press_now(button(v, "成 交"));
    const int profit = stall_price(25, v->rates()[0]) - 50;
    ASSERT_LT(profit, 0);
    // The purse stops at zero while the text still tells the full loss. At a rate of 0.96 the fish
    // brings 24, a loss of 26: 10 - 26 = -16 becomes 0, and the floating amount still reads -¥26.
    EXPECT_EQ(s().money, std::max(0, 10 + profit));
    EXPECT_TRUE(texts_under(v).contains(money_float_text(profit)));
}

// ---- the panels ----

TEST_F(SideTest, PanelsByPlace) {
    using K = PanelKind;
    struct Case {
        const char* place;
        std::vector<K> kinds;
    };
    const Case cases[] = {
        {"mall", {K::Store, K::Gifts, K::Used, K::PartTime, K::Stall}},
        {"country", {K::Fishing, K::PartTime}},
        {"tea", {K::PartTime}},
        {"nowhere", {}},
    };
    for (const Case& c : cases) {
        LocationPanels* p = panels(c.place);
        // Comparing the vectors checks the order of the panels as well as which ones there are. A
        // place without any is valid and gives an empty list.
        EXPECT_EQ(p->kinds(), c.kinds) << c.place;
        EXPECT_EQ(p->has_panels(), !c.kinds.empty()) << c.place;
        for (K k : c.kinds) EXPECT_TRUE(p->panel(k)) << c.place;
        delete p;
    }
}

TEST_F(SideTest, TheMallsRightColumnTakesThePartTimeAndStallCards) {
    s().day = 6;
    LocationPanels* p = panels("mall");
    // The cards change their parent, so whoever takes the column also places it. Only one call can
    // succeed; the second one below returns null.
    Widget* right = p->take_right_column();
    ASSERT_TRUE(right);
    right->setParentItem(host_);
    right->setGeometry(QRectF(820, 40, 600, 500));
    settle();
    EXPECT_TRUE(right->isAncestorOf(p->panel(PanelKind::PartTime)));
    EXPECT_TRUE(right->isAncestorOf(p->panel(PanelKind::Stall)));
    EXPECT_TRUE(p->isAncestorOf(p->panel(PanelKind::Store)));
    EXPECT_FALSE(p->take_right_column()) << "nothing left to move";
    // Moved, they still work: a shift pays and disables its button.
    s().stamina = 80;
    const int money = s().money;
    press(p->part_time_button());
    EXPECT_GT(s().money, money);
    EXPECT_FALSE(p->part_time_button()->isEnabled());
    // The host's column goes first: the panels' change listener outlives it.
    delete right;
    // Both ways of updating the cards are tried after their widgets are deleted, the notice and a
    // direct refresh. A pointer still kept to the old button would be used here after it was
    // freed.
    game_->state_changed.emit();
    p->refresh();
    EXPECT_FALSE(p->part_time_button());
}

TEST_F(SideTest, TheStoreSellsOneSnackADayAndRefusesSilentlyAtFullStamina) {
    s().money = 200;
    s().stamina = game_->stamina_max();
    LocationPanels* p = panels("mall");
    ASSERT_FALSE(p->store_buttons().empty());
    Button* first = p->store_buttons().front();
    EXPECT_EQ(first->text(), "买");
    int figures = 0;
    // Counts the notices that money or stamina changed. A refused purchase must send none and a
    // real one exactly one.
    QObject::connect(p, &LocationPanels::figures_changed, [&figures] { ++figures; });
    press(first);  // full stamina: enabled, and nothing happens
    EXPECT_EQ(s().money, 200);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_EQ(figures, 0);

    s().stamina = 40;
    press_now(first);
    EXPECT_LT(s().money, 200);
    EXPECT_GT(s().stamina, 40);
    EXPECT_EQ(figures, 1);
    // The limit is one snack a day for the whole store, so every button changes, not just the one
    // pressed.
    for (Button* b : p->store_buttons()) {
        EXPECT_EQ(b->text(), "今天买过");
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_EQ(p->store_line()->text(), "今天已经买过一份了，明天再来。");
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_TRUE(toasts().front().contains(" · "));
    // Built again the same day, it says the same.
    LocationPanels* again = panels("mall");
    for (Button* b : again->store_buttons()) {
        EXPECT_EQ(b->text(), "今天买过");
        EXPECT_FALSE(b->isEnabled());
    }
}

TEST_F(SideTest, AGiftGoesToTheStorageWithAToastOrRebuildsDuringTheTutorial) {
    const Record& gifts = game_->tables().gift_data;
    ASSERT_FALSE(gifts.empty());
    // The gift buttons follow the order of the table, so the first button sells gifts[0]. The
    // checks of the other buttons further down rely on the same order.
    const std::string id = get_str(gifts[0], "id");
    const int price = get_int(gifts[0], "price", 0);
    for (const bool tutorial : {false, true}) {
        // Leaves exactly 5 after the purchase, whatever the first gift costs in the table.
        s().money = price + 5;
        s().tutorial_active = tutorial;
        s().guide_done = false;
        s().gifts.clear();
        LocationPanels* p = panels("mall");
        int rebuilds = 0;
        QObject::connect(p, &LocationPanels::rebuild_requested, [&rebuilds] { ++rebuilds; });
        // Toasts are counted against what is already on the host, so one left from the earlier
        // round cannot be mistaken for a new one.
        const int toasts_before = int(toasts().size());
        press_now(p->gift_buttons().front());
        EXPECT_EQ(s().gifts.get(id, 0), 1) << tutorial;
        EXPECT_EQ(s().money, 5) << tutorial;
        EXPECT_EQ(rebuilds, tutorial ? 1 : 0) << tutorial;
        const QStringList now = toasts();
        if (tutorial) {
            EXPECT_EQ(int(now.size()), toasts_before);
        } else {
            ASSERT_EQ(int(now.size()), toasts_before + 1);
            EXPECT_EQ(now.back(), qs(get_str(gifts[0], "name")) + " · 已放入仓库");
            // Five yuan left: every gift dearer than that is disabled again.
            for (size_t i = 0; i < p->gift_buttons().size(); ++i)
                EXPECT_EQ(p->gift_buttons()[i]->isEnabled(), get_int(gifts[i], "price", 0) <= 5);
        }
        delete p;
    }
}

TEST_F(SideTest, AShiftDoesNotReEnableTheGiftShop) {
    // The test needs a gift that costs more than 30 but no more than 30 plus the pay of one shift.
    // Without one in the table nothing could become affordable, and the last check would fail.
    s().money = 30;
    s().stamina = 80;
    LocationPanels* p = panels("mall");
    std::vector<bool> before;
    for (Button* b : p->gift_buttons()) before.push_back(b->isEnabled());
    press(p->part_time_button());
    EXPECT_GT(s().money, 30);
    // The shift raises the money, but the shop already on screen keeps the buttons it was built
    // with. Only the new set made below reads the purse again.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(p->gift_buttons()[i]->isEnabled(), before[i]) << i;
    LocationPanels* next = panels("mall");
    bool some_enabled_now = false;
    for (size_t i = 0; i < before.size(); ++i)
        some_enabled_now |= next->gift_buttons()[i]->isEnabled() && !before[i];
    EXPECT_TRUE(some_enabled_now) << "a place built anew reads the money afresh";
}

TEST_F(SideTest, TheUsedMarketOpensAtTheWeekendAndSellsOneAPiece) {
    s().money = 5000;
    // 8 leaves 1 when divided by seven, the same weekday as day 1. Day 6 further down is the
    // Saturday.
    s().day = 8;  // a Monday
    {
        LocationPanels* p = panels("mall");
        EXPECT_TRUE(p->used_buttons().empty());
        EXPECT_TRUE(texts_under(p->panel(PanelKind::Used)).contains("周末才开市。"));
        delete p;
    }
    s().day = 6;
    LocationPanels* p = panels("mall");
    ASSERT_FALSE(p->used_buttons().empty());
    int rebuilds = 0;
    QObject::connect(p, &LocationPanels::rebuild_requested, [&rebuilds] { ++rebuilds; });
    const int money = s().money;
    press(p->used_buttons().front());
    EXPECT_EQ(rebuilds, 1);
    EXPECT_LT(s().money, money);
    EXPECT_TRUE(s().used_bought);
    // The purchase only asks for a rebuild, and nobody answers here, so the test builds the new
    // set itself. That set knows of the purchase through the state alone.
    LocationPanels* rebuilt = panels("mall");
    for (Button* b : rebuilt->used_buttons()) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(texts_under(rebuilt->panel(PanelKind::Used)).contains("今天已经收过一台了。"));
}

TEST_F(SideTest, AShiftOncePerPlaceADay) {
    s().stamina = 90;
    // Starting from nothing makes the money afterwards equal to the pay, which is how the floating
    // text can be checked without knowing the wage.
    s().money = 0;
    LocationPanels* mall = panels("mall");
    int figures = 0;
    QObject::connect(mall, &LocationPanels::figures_changed, [&figures] { ++figures; });
    Button* b = mall->part_time_button();
    press_now(b);
    EXPECT_GT(s().money, 0);
    EXPECT_EQ(figures, 1);
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(texts_under(host_).contains(QStringLiteral("+¥%1").arg(s().money)))
        << "the pay floats";
    // A notice makes the button check again whether it may be pressed. Stamina may still be
    // enough, so it is the shift already worked that has to keep it disabled.
    game_->state_changed.emit();
    EXPECT_FALSE(b->isEnabled()) << "still disabled after a change notice";
    LocationPanels* tea = panels("tea");
    EXPECT_TRUE(tea->part_time_button()->isEnabled()) << "another place's job is still open";
    // Stamina spent elsewhere: the change notice disables the button.
    s().stamina = 5;
    game_->state_changed.emit();
    EXPECT_FALSE(tea->part_time_button()->isEnabled());
    s().stamina = 90;
    game_->state_changed.emit();
    EXPECT_TRUE(tea->part_time_button()->isEnabled());
}

TEST_F(SideTest, TheStallCardByDayAndAfterASale) {
    s().stamina = 80;
    s().fish = 2;
    s().fish_kinds.set("carp", 2);
    s().day = 8;
    {
        LocationPanels* p = panels("mall");
        // On a closed day there is no button at all, not a disabled one, so callers have to allow
        // for null.
        EXPECT_FALSE(p->stall_button());
        EXPECT_TRUE(texts_under(p->panel(PanelKind::Stall)).contains("周末才开市。今天是周一。"));
        delete p;
    }
    s().day = 6;
    LocationPanels* p = panels("mall");
    ASSERT_TRUE(p->stall_button());
    EXPECT_TRUE(p->stall_button()->isEnabled());
    EXPECT_EQ(p->stall_stock()->text(), "鱼篓：鲤鱼×2 ｜ 估值 ¥80 ｜ 摊位费 ¥50");
    // Closed without selling: nothing changes.
    press(p->stall_button());
    ASSERT_TRUE(overlay_on_host<StallView>());
    press_key(Qt::Key_Escape);
    EXPECT_FALSE(overlay_on_host<StallView>());
    EXPECT_TRUE(p->stall_button()->isEnabled());
    EXPECT_EQ(p->stall_stock()->text(), "鱼篓：鲤鱼×2 ｜ 估值 ¥80 ｜ 摊位费 ¥50");
    // Sold: the card tells the sale and closes for the day.
    press(p->stall_button());
    StallView* v = overlay_on_host<StallView>();
    ASSERT_TRUE(v);
    // Two carp are worth 80. With a first rate of 0.96, for example, 76.8 rounds to 77, and the
    // card would report 77 sold and 27 net.
    const int sales = stall_price(80, v->rates()[0]);
    press(button(v, "成 交"));
    press(button(v, "收 起"));
    EXPECT_EQ(p->stall_result()->text(),
              QStringLiteral("卖出 ¥%1，扣掉摊位费净赚 ¥%2。").arg(sales).arg(sales - 50));
    EXPECT_EQ(p->stall_stock()->text(), "鱼篓：空 ｜ 今天收摊了");
    EXPECT_EQ(p->stall_button()->text(), "今 天 收 摊 了");
    EXPECT_FALSE(p->stall_button()->isEnabled());
    // A refresh must not open the stall again on the day of the sale.
    p->refresh();
    EXPECT_FALSE(p->stall_button()->isEnabled());
}

TEST_F(SideTest, FishingWithExactlyOneCastsWorth) {
    // The cost is asked from the game instead of written as 15, so the test holds if the game
    // adjusts it. Stamina equal to the cost must be enough for one cast.
    const int cost = game_->action_cost(15);
    s().stamina = cost;
    s().fish = 0;
    LocationPanels* p = panels("country");
    EXPECT_EQ(p->fish_button()->text(), QStringLiteral("钓 一 竿（-%1 体力）").arg(cost));
    // Left before casting: nothing changes.
    press(p->fish_button());
    FishingView* v = overlay_on_host<FishingView>();
    ASSERT_TRUE(v);
    press(button(v, "不 钓 了"));
    EXPECT_EQ(s().stamina, cost);
    EXPECT_EQ(p->fish_status()->text(), "水面很静。");
    // One cast inside the zone.
    press(p->fish_button());
    // Looked up again because the first overlay was closed; the old pointer must not be used.
    v = overlay_on_host<FishingView>();
    ASSERT_TRUE(v);
    // The middle of the zone is a hit wherever the zone was drawn. Which fish bites is left open,
    // so the lines below are checked only around its name.
    v->set_cursor({v->zone().middle(), 1});
    press(button(v, "收 竿"));
    press(button(v, "收 起"));
    EXPECT_EQ(s().stamina, 0);
    EXPECT_EQ(s().fish, 1);
    EXPECT_TRUE(p->fish_status()->text().startsWith("钓上来一条"));
    EXPECT_TRUE(p->fish_status()->text().endsWith("！鱼篓里现在有 1 条。"));
    // What the one fish is worth by its kind.
    EXPECT_TRUE(p->basket_line()->text().endsWith(
        QStringLiteral("×1 · 值 ¥%1（周末到商业区摆摊）").arg(game_->fish_value())))
        << p->basket_line()->text().toStdString();
    EXPECT_FALSE(p->fish_button()->isEnabled());
}

TEST_F(SideTest, ACardHidesThePanelsItCameFromWhileItIsUp) {
    s().day = 6;  // a Saturday: the stall is open
    s().stamina = 80;
    s().fish = 2;
    s().fish_kinds.set("carp", 2);
    struct Case {
        const char* place;
        // A pointer to the member function that returns the opening button, so that one loop body
        // serves both places.
        Button* (LocationPanels::*opener)() const;
    };
    const Case cases[] = {{"country", &LocationPanels::fish_button},
                          {"mall", &LocationPanels::stall_button}};
    for (const Case& c : cases) {
        LocationPanels* p = panels(c.place);
        ASSERT_TRUE((p->*c.opener)()) << c.place;
        EXPECT_EQ(p->opacity(), 1) << c.place;
        press((p->*c.opener)());
        // Asks for the shared base class, which finds the fishing card as well as the stall.
        // Escape then closes either without a cast or a sale, so stamina and basket are still
        // there for the next round.
        ASSERT_TRUE(overlay_on_host<ModalCard>()) << c.place;
        EXPECT_EQ(p->opacity(), 0) << c.place << ": no second card's edges around the card";
        press_key(Qt::Key_Escape);
        settle();
        EXPECT_FALSE(overlay_on_host<ModalCard>()) << c.place;
        EXPECT_EQ(p->opacity(), 1) << c.place;
        delete p;
    }
}

TEST_F(SideTest, FishingRefusedWhenStaminaWentElsewhere) {
    s().stamina = 50;
    LocationPanels* p = panels("country");
    s().stamina = 3;  // spent by something that did not refresh the button
    // press() insists on an enabled button, so this also shows that the button is out of date. The
    // stamina therefore has to be checked again at the press, which answers with a line of text
    // instead of opening the card.
    press(p->fish_button());
    EXPECT_FALSE(overlay_on_host<FishingView>());
    EXPECT_EQ(p->fish_status()->text(), "没力气了，改天再来。");
}

}  // namespace
}  // namespace dl::test

namespace dl::test {
namespace {

// At full stamina the store refuses without a word, so the last step of the
// tutorial must spotlight the gift shop's "买" instead.
TEST_F(SideTest, AFullStaminaStoreIsPassedOverByTheCoach) {
    // Money is set high so that only stamina can rule the store out. The tutorial fields are set
    // before the panels are built.
    s().money = 500;
    s().stamina = game_->stamina_max();
    s().tutorial_active = true;
    s().guide_done = false;
    s().tutorial_step = 5;
    LocationPanels* p = panels("mall");
    ASSERT_FALSE(p->store_buttons().empty());
    ASSERT_FALSE(p->gift_buttons().empty());
    const tutorial::Views views{window_->root(), host_, nullptr, nullptr};
    // The target is worked out from the current state and the views on each call, so it has to be
    // asked for again after the stamina changes below.
    auto t = tutorial::find_target(*game_, views);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->key, "step5_buy");
    EXPECT_EQ(t->node, p->gift_buttons().front());

    s().stamina = 40;
    // Brings the panels up to date with the new stamina before the target is looked up again.
    p->refresh();
    t = tutorial::find_target(*game_, views);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->node, p->store_buttons().front()) << "a purchase that works comes first";
}

}  // namespace
}  // namespace dl::test
