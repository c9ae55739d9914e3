// The phone on the router: its frame and ways out, the app tiles, the shop,
// the parcels, the storage and the calendar.
#include <QPointingDevice>
#include <QTest>
#include <QTouchEvent>

#include "phone_fixture.h"
#include "ui/common/touch_scroll.h"

namespace dl::test {
namespace {

// Drives the phone overlay through the router and checks both what the player sees and what the
// game state holds afterwards. The tests write day, money, parcels or a date straight into the
// state, open the phone, pick a page with set_view() and _rebuild(), and call settle() before
// reading the result. Where an expectation stands before settle(), the effect has to be there as
// soon as the input is handled. Closing takes the overlay off the router, so a test that goes on
// afterwards opens a new phone and looks its tiles up again.
TEST_F(PhoneTest, EachPageHasItsTitleAndTheBackIconOffTheGrid) {
    PhoneOverlay& p = phone();
    struct Case {
        const char* view;
        const char* title;
        bool back;
    };
    // The order matters: all rows run on one overlay, and "nowhere" expects the title that "gigs"
    // has just set. Put after "mail", it would have to expect 邮 件 instead.
    const Case cases[] = {
        {"apps", "手 机", false}, {"chat", "社 交", true},    {"shop", "网 购", true},
        {"mail", "邮 件", true},  {"storage", "仓 库", true}, {"calendar", "日 历", true},
        {"gigs", "接 单", true},  {"nowhere", "接 单", true},  // an unknown page keeps the title
    };
    for (const Case& c : cases) {
        p.set_view(c.view);
        p._rebuild();
        settle();
        EXPECT_EQ(p.title_label()->text(), c.title) << c.view;
        EXPECT_EQ(p.back_button()->isVisible(), c.back) << c.view;
    }
    EXPECT_TRUE(p.close_button()->toolTip().contains("收起手机"));
}

// The phone is opened straight on the calendar, with no grid visited first, so back has to lead to
// the grid by itself. One click must do it and must leave the phone open on the router.
TEST_F(PhoneTest, BackFromTheCalendarLeadsToTheGridOnce) {
    PhoneOverlay& p = phone("calendar");
    EXPECT_EQ(p.view(), "calendar");
    ASSERT_TRUE(p.back_button()->isVisible());
    p.back_button()->click();
    settle();
    EXPECT_EQ(p.view(), "apps");
    EXPECT_FALSE(p.back_button()->isVisible());
    EXPECT_TRUE(router_->phone());
}

TEST_F(PhoneTest, EveryWayOutClosesThePhoneFromAnyPage) {
    struct Way {
        const char* name;
        std::function<void(PhoneOverlay&)> take;
    };
    // Each way acts on the scene or on the overlay it is given. The dim is reached by a full press
    // and release near the scene's corner, outside the phone's frame, marked as coming from a real
    // mouse.
    const Way ways[] = {
        {"dim",
         [this](PhoneOverlay&) {
             mouse_at(QEvent::GraphicsSceneMousePress, {6, 6}, Qt::MouseEventNotSynthesized);
             mouse_at(QEvent::GraphicsSceneMouseRelease, {6, 6}, Qt::MouseEventNotSynthesized);
         }},
        {"close icon", [](PhoneOverlay& p) { p.close_button()->click(); }},
        {"cancel", [this](PhoneOverlay&) { press_key(Qt::Key_Escape); }},
    };
    for (const char* page : {"apps", "shop", "chat_one"}) {
        for (const Way& w : ways) {
            // Each way closes the phone, so every pair of page and way needs a phone of its own.
            // "chat_one" is no view name: it stands for a phone opened on the chat with yu, while
            // the other pages are reached through set_view().
            PhoneOverlay& p =
                phone(page == std::string("chat_one") ? QStringLiteral("yu") : QString());
            if (page != std::string("chat_one")) {
                p.set_view(page);
                p._rebuild();
                settle();
            } else if (QGraphicsWidget* box = named(&p, "TutorialTopics")) {
                // Picking the first topic puts the chat in mid-conversation, where the ways out
                // must work as well. A chat without a topic box skips this and is closed as it
                // opened.
                under<Button>(box).front()->click();  // the middle of a chat
                settle();
            }
            w.take(p);
            settle();
            EXPECT_FALSE(router_->phone()) << page << " / " << w.name;
            // Closing must uncover the room again, not merely take the phone away.
            EXPECT_EQ(screen(), "room_screen") << page << " / " << w.name;
        }
    }
}

TEST_F(PhoneTest, TileDotsForUnreadChatsAndReadyParcels) {
    struct Case {
        int unread;
        int parcel_day;  // 0: none
        bool chat_dot, mail_dot;
    };
    // Today is day 3 here, so a parcel for day 3 or earlier is ready and lights the mail dot,
    // while one for day 4 is still on its way and does not. The last row has both dots at once, to
    // show that they don't depend on each other.
    const Case cases[] = {
        {0, 0, false, false}, {1, 0, true, false}, {0, 3, false, true},
        {0, 4, false, false}, {2, 2, true, true},
    };
    for (const Case& c : cases) {
        RunState& s = game_->edit();
        s.unread.clear();  // the room's own bond message for man is read aside
        s.unread.set("yu", c.unread);
        // Parcels are replaced rather than added to, since one left from an earlier row would keep
        // the dot lit. A parcel_day of 0 leaves the list empty.
        s.pending = Record::array();
        if (c.parcel_day) s.pending.push_back(Record{{"id", "chair"}, {"day", c.parcel_day}});
        phone();
        ASSERT_TRUE(tile("chat") && tile("mail"));
        EXPECT_EQ(tile("chat")->has_dot(), c.chat_dot) << c.unread;
        EXPECT_EQ(tile("mail")->has_dot(), c.mail_dot) << c.parcel_day;
        EXPECT_FALSE(tile("shop")->has_dot());
        // The next row changes the state and then needs a grid built from it, so this phone has to
        // be gone first.
        router_->close_phone();
        settle();
    }
}

// A touch-screen laptop: the mouse still opens a tile at once; a touch opens
// it once, on release, unless it wandered.
TEST_F(PhoneTest, TilesOpenByMouseOnATouchScreenAndByTouchOnce) {
    port_->touch_ = true;
    struct Case {
        const char* name;
        std::function<void(QPointF)> act;
        int opened;
    };
    // The source given with a mouse event tells the tile whether a finger or a real mouse made it.
    // A real press opens at once, without any release; a synthesized one opens only at the
    // release, and only if the finger stayed close.
    const Case cases[] = {
        {"mouse press",
         [this](QPointF at) {
             mouse_at(QEvent::GraphicsSceneMousePress, at, Qt::MouseEventNotSynthesized);
         },
         1},
        {"mouse press on the caption",
         [this](QPointF at) {
             mouse_at(QEvent::GraphicsSceneMousePress, at + QPointF(0, 70),
                      Qt::MouseEventNotSynthesized);
         },
         1},
        {"right button",
         [this](QPointF at) {
             // Made by hand because the right button has to be set both as the button that caused
             // the event and among those held down.
             QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMousePress);
             e.setScenePos(at);
             e.setButton(Qt::RightButton);
             e.setButtons(Qt::RightButton);
             QCoreApplication::sendEvent(window_->game_scene(), &e);
         },
         0},
        {"touch, as mouse events",
         [this](QPointF at) {
             mouse_at(QEvent::GraphicsSceneMousePress, at, Qt::MouseEventSynthesizedBySystem);
             // A drift of 4 to the side still counts as a tap, and the release happens at the
             // drifted point.
             mouse_at(QEvent::GraphicsSceneMouseMove, at + QPointF(4, 0),
                      Qt::MouseEventSynthesizedBySystem);
             mouse_at(QEvent::GraphicsSceneMouseRelease, at + QPointF(4, 0),
                      Qt::MouseEventSynthesizedBySystem);
         },
         1},
        {"touch that moved",
         [this](QPointF at) {
             mouse_at(QEvent::GraphicsSceneMousePress, at, Qt::MouseEventSynthesizedBySystem);
             // The finger goes 9 down and is then lifted exactly where it began. Comparing only
             // press and release would find no movement, so the tile must remember that it
             // wandered in between.
             mouse_at(QEvent::GraphicsSceneMouseMove, at + QPointF(0, 9),
                      Qt::MouseEventSynthesizedBySystem);
             mouse_at(QEvent::GraphicsSceneMouseRelease, at, Qt::MouseEventSynthesizedBySystem);
         },
         0},
        {"touch events",
         [this](QPointF at) {
             // Static, so that one touch device is registered however often the lambda runs.
             static QPointingDevice* dev = QTest::createTouchDevice();
             AppTile* tl = tile("shop");
             for (auto [type, state] : {std::pair{QEvent::TouchBegin, QEventPoint::Pressed},
                                        std::pair{QEvent::TouchEnd, QEventPoint::Released}}) {
                 QTouchEvent e(type, dev, Qt::NoModifier, {QEventPoint(1, state, at, at)});
                 // Sent to the tile itself, past the scene's own search for the item under the
                 // finger. Begin and end carry the same point id and position, which makes them
                 // one still touch.
                 window_->game_scene()->sendEvent(tl, &e);
             }
         },
         1},
    };
    for (const Case& c : cases) {
        PhoneOverlay& p = phone();
        AppTile* shop = tile("shop");
        ASSERT_TRUE(shop);
        int opened = 0;
        QObject::connect(shop, &AppTile::opened, [&opened] { ++opened; });
        // The point lies 30 above the tile's centre, on the icon. The caption row adds 70 and so
        // lands 40 below the centre.
        const QPointF at = shop->mapToScene(shop->rect().center() - QPointF(0, 30));
        c.act(at);
        // Counted before settle(), so the signal must come while the input is handled. The count
        // also catches a tile that opens twice, which the view name alone would not show.
        EXPECT_EQ(opened, c.opened) << c.name;
        settle();
        EXPECT_EQ(p.view(), c.opened ? "shop" : "apps") << c.name;
        router_->close_phone();
        settle();
    }
}

TEST_F(PhoneTest, SettingsTileOpensTheMenu) {
    phone();
    // The signal is raised directly: this test is about where the tile leads, not about how it is
    // pressed. The menu must replace the phone, not lie over it.
    Q_EMIT tile("menu")->opened();
    settle();
    EXPECT_FALSE(router_->phone());
    EXPECT_TRUE(overlay("menu_overlay"));
}

TEST_F(PhoneTest, BuyingKeepsThePlaceAndMarksTheItemOnItsWay) {
    PhoneOverlay& p = phone();
    p.set_view("shop");
    p._rebuild();
    settle();
    auto* scroll = static_cast<ScrollArea*>(p.page_area());
    scroll->set_scroll_y(120);
    // Read back instead of assuming 120, since the area may limit the offset to its content. It
    // must be above 0, or a page that jumped to the top would pass unnoticed.
    const qreal offset = scroll->scroll_y();
    ASSERT_GT(offset, 0);
    Button* buy = button(&p, "买");
    ASSERT_TRUE(buy);
    const int money = game_->state().money;
    // Which item this buys depends on the shop's list, so its id and name are taken from the
    // parcel it leaves in pending.
    buy->click();
    // No fade after a purchase: the page stands at once, where it was.
    EXPECT_DOUBLE_EQ(p.page_list()->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(scroll->scroll_y(), offset);
    ASSERT_EQ(game_->state().pending.size(), 1u);
    const std::string id = get_str(game_->state().pending[0], "id");
    const std::string name = get_str(game_->item_by_id(id), "name");
    EXPECT_LT(game_->state().money, money);
    EXPECT_TRUE(shows(&p, qs(name) + "· 已下单，明天到货") ||
                shows(&p, qs(name) + " · 已下单，明天到货"));
    settle();
    EXPECT_TRUE(shows(&p, "已下单，明天到货"));
    Button* waiting = button(&p, "在途");
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->is_disabled());

    // Still on its way the next day, until the parcel is claimed.
    game_->edit().day += 1;
    p._rebuild();
    settle();
    ASSERT_TRUE(button(&p, "在途"));
    // Claiming goes through the game rather than the mail page, so the open shop page has to be
    // rebuilt to show the item as owned.
    ASSERT_TRUE(game_->claim_pending(0));
    p._rebuild();
    settle();
    EXPECT_FALSE(button(&p, "在途"));
    Button* have = button(&p, "有");
    ASSERT_TRUE(have);
    EXPECT_TRUE(have->is_disabled());
    EXPECT_TRUE(shows(&p, "已拥有"));
}

TEST_F(PhoneTest, NothingToBuyWithoutMoney) {
    game_->edit().money = 0;
    PhoneOverlay& p = phone();
    p.set_view("shop");
    p._rebuild();
    settle();
    // Proves that the shop page was really built; on an empty page the loop below would pass
    // without checking a button.
    EXPECT_TRUE(shows(&p, "下单隔天送到「邮件」· 生活补给不会摆进房间"));
    for (Button* b : captioned(&p)) EXPECT_TRUE(b->is_disabled()) << b->text().toStdString();
}

TEST_F(PhoneTest, AParcelArrivesTheNextDayAndIsClaimedInMail) {
    // The chair becomes the first parcel, due tomorrow. The second has an id that no item has and
    // a day already past, so it can be claimed now and is listed under the plain name 包裹.
    ASSERT_TRUE(game_->buy_item("chair"));
    game_->edit().pending.push_back(Record{{"id", "not_in_shop"}, {"day", 1}});
    PhoneOverlay& p = phone();
    p.set_view("mail");
    p._rebuild();
    settle();
    EXPECT_TRUE(shows(&p, "待领取"));
    EXPECT_TRUE(shows(&p, "包裹"));
    ASSERT_TRUE(button(&p, "明天到"));
    EXPECT_TRUE(button(&p, "明天到")->is_disabled());

    // The unknown parcel goes and gives nothing.
    press(&p, "领取");
    // The parcel left over is the chair, which cannot be claimed yet.
    EXPECT_EQ(game_->state().pending.size(), 1u);
    EXPECT_FALSE(shows(&p, "包裹"));

    game_->edit().day += 1;
    router_->close_phone();
    settle();
    phone();
    EXPECT_TRUE(tile("mail")->has_dot());
    // p belongs to the phone closed above; from here on only the new overlay may be used.
    PhoneOverlay& q = *router_->phone();
    q.set_view("mail");
    q._rebuild();
    settle();
    Button* claim = button(&q, "领取");
    ASSERT_TRUE(claim);
    EXPECT_FALSE(claim->is_disabled());
    claim->click();
    // The gain is announced at once, before the rebuilt page has settled.
    EXPECT_TRUE(shows(&q, "人体工学椅 · 体力上限 +10"));
    settle();
    EXPECT_TRUE(game_->is_owned("chair"));
    EXPECT_TRUE(game_->state().pending.empty());
    EXPECT_TRUE(shows(&q, "没有待收货的快递。"));
    EXPECT_DOUBLE_EQ(static_cast<ScrollArea*>(q.page_area())->scroll_y(), 0.0);
}

TEST_F(PhoneTest, StorageShowsAGiftJustBought) {
    PhoneOverlay& p = phone();
    p.set_view("storage");
    p._rebuild();
    settle();
    for (const char* empty : {"还没有买设备。", "还没有礼物。", "鱼篓是空的。"})
        EXPECT_TRUE(shows(&p, empty)) << empty;
    // A gift needs no delivery: it is in storage on the same day, with no parcel to claim.
    ASSERT_TRUE(game_->buy_gift("milk_tea"));
    p._rebuild();
    settle();
    EXPECT_TRUE(shows(&p, "奶茶 × 1"));
    EXPECT_TRUE(shows(&p, "好感 +3"));
    EXPECT_TRUE(shows(&p, "1 件"));
    EXPECT_FALSE(shows(&p, "还没有礼物。"));
    EXPECT_FALSE(shows_part(&p, "估值"));
}

TEST_F(PhoneTest, CalendarMarksTheDateAndTheDeadline) {
    game_->edit().scheduled_date = Record{{"cid", "yu"}, {"day", 6}};
    PhoneOverlay& p = phone("calendar");
    // Day 3 with 27 days left puts the deadline on day 30. On day 31 the difference would be -1,
    // which must not be shown as a count.
    EXPECT_TRUE(shows(&p, "第 3 天 ｜ 大赛截稿：还有 27 天"));
    EXPECT_TRUE(shows(&p, "约会"));
    EXPECT_TRUE(shows(&p, "截稿"));
    for (const char* head : {"一", "二", "三", "四", "五", "六", "日"})
        EXPECT_TRUE(shows(&p, head)) << head;
    // After the last day no cell is today, and the deadline reads "今天".
    game_->edit().day = 31;
    p._rebuild();
    settle();
    EXPECT_TRUE(shows(&p, "第 31 天 ｜ 大赛截稿：今天"));
}

// The rule that keeps small texts and buttons touch-sized on every page.
TEST_F(PhoneTest, PagesAreTouchSized) {
    // The date gives the calendar its marker, so that the marker's small text is measured too.
    game_->edit().scheduled_date = Record{{"cid", "yu"}, {"day", 6}};
    PhoneOverlay& p = phone();
    for (const char* page : {"apps", "chat", "shop", "mail", "storage", "calendar"}) {
        p.set_view(page);
        p._rebuild();
        settle();
        // The least font size goes through the style's scaling, as the labels do, while the least
        // button height of 84 is a plain scene length.
        for (Label* l : under<Label>(p.page_list()))
            EXPECT_GE(l->font_size(), Style::get().scaled(16))
                << page << ": " << l->text().toStdString();
        for (Button* b : under<Button>(p.page_list())) EXPECT_GE(b->size().height(), 84) << page;
    }
}

}  // namespace
}  // namespace dl::test
