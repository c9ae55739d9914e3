// The city map: pin placement kept on the canvas, the pins' pictures and
// dots, which pointer buttons open a place, and the legend once per run.
#include <QFile>
#include <QGraphicsSceneWheelEvent>
#include <QSignalSpy>

#include "kit_util.h"
#include "router_fixture.h"
#include "screens/city_screen.h"
#include "ui/hud/hud_bar.h"

namespace dl::test {
namespace {

// The origin is the share of the canvas less (112, 46), then kept 16 units inside each edge. A
// share of 1.2 gives 1728 - 112 = 1616, beyond the limit of 1440 - 16 - 260 = 1164, so 1164 is
// used. On a canvas 200 wide that limit is -76, below the left margin; the margin then wins and
// gives 16.
TEST(PinOrigin, StandsAroundItsShareAndStaysOnTheCanvas) {
    struct Case {
        const char* name;
        QPointF share;
        QPointF want;
    };
    const QSizeF screen(1440, 810), card(260, 92);
    const Case cases[] = {
        {"inside: 112 and 46 up-left of the point", {0.5, 0.5}, {720 - 112, 405 - 46}},
        {"off the left edge", {0.0, 0.5}, {16, 405 - 46}},
        {"off the right edge", {1.2, 0.5}, {1440 - 16 - 260, 405 - 46}},
        {"above the top", {0.5, -0.3}, {720 - 112, 16}},
        {"below the bottom", {0.5, 1.0}, {720 - 112, 810 - 16 - 92}},
    };
    for (const Case& c : cases) EXPECT_EQ(pin_origin(c.share, screen, card), c.want) << c.name;
    // A canvas narrower than the card: pinned to the left margin.
    EXPECT_EQ(pin_origin({0.5, 0.5}, QSizeF(200, 100), card), QPointF(16, 16));
}

// The two lookups are independent: the studio's picture has another name than its id, and villa,
// country and mall have pictures of their own but share the fallback character. An unknown id gets
// an empty picture name and that same character.
TEST(PinIcon, PictureByPlaceOrATileCharacter) {
    struct Case {
        const char *id, *picture, *glyph;
    };
    const Case cases[] = {
        {"home", "home", "家"},       {"tea", "tea", "茶"},   {"office", "office", "楼"},
        {"studio", "press", "办"},    {"pool", "pool", "泳"}, {"villa", "villa", "店"},
        {"country", "country", "店"}, {"mall", "mall", "店"}, {"moon", "", "店"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pin_picture(c.id), QString::fromUtf8(c.picture)) << c.id;
        EXPECT_EQ(pin_glyph(c.id), QString::fromUtf8(c.glyph)) << c.id;
    }
}

// Builds the map directly under the window's root and not by way of the router, so a test can
// watch its signals and build it again after a change of state.
class CityTest : public RouterTest {
  protected:
    // The map belongs to its parent item, which deletes it with the scene. A test that wants a
    // second map deletes the first one itself, or two would lie in the scene together.
    CityScreen* build_map() {
        map_ = new CityScreen(ctx());
        map_->setParentItem(window_->root());
        settle();
        return map_;
    }
    // Gives null for a place without a pin, so a test that is not sure of the id asserts first.
    CityPin* pin(const char* id) const {
        for (CityPin* p : map_->pins())
            if (p->place_id() == id) return p;
        return nullptr;
    }
    CityScreen* map_ = nullptr;
};

// Everyone is met, so no dot is missing for want of an introduction. The expected dots are worked
// out from the places' own character lists: red where rin is, pink where the client of the pool's
// first order is.
TEST_F(CityTest, OnePinPerPlaceWithItsDots) {
    RunState& s = game_->edit();
    s.day = 9;
    for (const char* c : {"yu", "man", "lin", "zhi", "boss", "su", "bai", "lu"})
        s.met_flags.set(c, true);
    const Record pool = game_->pool_today();
    ASSERT_FALSE(pool.empty());
    const std::string client = get_str(pool[0], "client");
    build_map();
    ASSERT_EQ(map_->pins().size(), game_->location_list().size());
    for (CityPin* p : map_->pins()) {
        const Record& loc = game_->location_by_id(p->place_id().toStdString());
        const auto chars = get_str_list(loc, "chars");
        const bool has_rin = std::find(chars.begin(), chars.end(), "rin") != chars.end();
        const bool has_client = std::find(chars.begin(), chars.end(), client) != chars.end();
        EXPECT_EQ(p->red_dot(), has_rin) << p->place_id().toStdString() << ": rin is due today";
        EXPECT_EQ(p->pink_dot(), has_client) << p->place_id().toStdString();
        EXPECT_EQ(bool(p->red_dot_item()), p->red_dot());
    }

    // After a delivery the pool is empty: no pink dot anywhere, red ones stay.
    delete map_;
    // One delivery today is enough to empty the pool. The map is built again because pins take
    // their dots when they are built.
    s.orders_today = 1;
    build_map();
    for (CityPin* p : map_->pins()) EXPECT_FALSE(p->pink_dot()) << p->place_id().toStdString();
    EXPECT_TRUE(pin("office")->red_dot());
}

// Failing the pool's first order alone must clear the pink dots of the whole map. The id is noted
// before build_map, since a pin already standing would not follow.
TEST_F(CityTest, AFailedCommissionLeavesNoPinkDot) {
    game_->edit().met_flags.set("yu", true);
    const Record pool = game_->pool_today();
    ASSERT_FALSE(pool.empty());
    game_->edit().failed_ids.push_back(get_str(pool[0], "id"));
    build_map();
    for (CityPin* p : map_->pins()) EXPECT_FALSE(p->pink_dot()) << p->place_id().toStdString();
}

TEST_F(CityTest, PressesOfThreeButtonsOpenAPlaceAndTheWheelDoesNot) {
    build_map();
    CityPin* tea = pin("tea");
    ASSERT_TRUE(tea);
    QSignalSpy chosen(map_, &CityScreen::location_selected);
    const QPointF at = kit_test::centre_of(tea);
    QGraphicsScene& sc = *window_->game_scene();
    struct Case {
        Qt::MouseButton button;
        int opens;
    };
    for (const Case& c : {Case{Qt::LeftButton, 1}, Case{Qt::RightButton, 1},
                          Case{Qt::MiddleButton, 1}, Case{Qt::BackButton, 0}}) {
        // The spy keeps what it has recorded, so it is cleared before each button to count that
        // one alone.
        chosen.clear();
        kit_test::mouse(sc, QEvent::GraphicsSceneMousePress, at, c.button);
        kit_test::mouse(sc, QEvent::GraphicsSceneMouseRelease, at, c.button);
        ASSERT_EQ(chosen.count(), c.opens) << int(c.button);
        if (c.opens) {
            EXPECT_EQ(chosen[0][0].toString(), "tea");
        }
    }
    chosen.clear();
    QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
    wheel.setScenePos(at);
    // A delta of 120 is one notch of an ordinary wheel; the minus sign turns it towards the user.
    wheel.setDelta(-120);
    wheel.setOrientation(Qt::Vertical);
    QApplication::sendEvent(&sc, &wheel);
    EXPECT_EQ(chosen.count(), 0) << "a wheel turn over a pin is no press";
}

TEST_F(CityTest, TheHomePinAndTheCancelKey) {
    build_map();
    QSignalSpy chosen(map_, &CityScreen::location_selected), back(map_, &CityScreen::back_pressed);
    kit_test::click(*window_->game_scene(), kit_test::centre_of(pin("home")));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toString(), "home");
    press_key(Qt::Key_Escape);
    EXPECT_EQ(back.count(), 1);
}

// Building the map is what sets the flag and writes it to disk; the test makes no save of its own
// before reading the file. The flag belongs to the run, so new_game clears it.
TEST_F(CityTest, TheLegendShowsOncePerRunAndIsSavedAtOnce) {
    ASSERT_FALSE(game_->state().city_legend_seen);
    build_map();
    EXPECT_TRUE(map_->legend());
    EXPECT_TRUE(game_->state().city_legend_seen);
    QFile f(QString::fromStdString(save_path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Spaces are taken out so the check does not depend on how the save is laid out.
    EXPECT_TRUE(QByteArray(f.readAll()).replace(" ", "").contains("\"city_legend_seen\":true"));
    delete map_;
    settle();
    build_map();
    EXPECT_FALSE(map_->legend()) << "leaving at once and coming back shows no legend";
    delete map_;
    settle();
    game_->new_game();
    build_map();
    EXPECT_TRUE(map_->legend()) << "a new run shows it again";
}

// With one order done today a newly built map would have no pink dot, yet the standing pin keeps
// the one it was built with. The money label in the bar does follow state_changed.
TEST_F(CityTest, TheHudFollowsChangesThePinsDoNot) {
    game_->edit().met_flags.set("yu", true);
    build_map();
    const bool pink = pin("tea")->pink_dot();
    game_->edit().money = 777;
    game_->edit().orders_today = 1;
    game_->save_game();
    game_->state_changed.emit();
    settle();
    EXPECT_EQ(map_->hud()->cash_value()->text(), "¥777");
    EXPECT_EQ(pin("tea")->pink_dot(), pink);
}

}  // namespace
}  // namespace dl::test
