// Shared widgets: the confirm dialog, the portrait card, the value bar and
// the drag-scrolling area.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "kit/game_window.h"
#include "kit/style.h"
#include "kit/view.h"
#include "kit_util.h"
#include "ui/common/confirm_view.h"
#include "ui/common/portrait_frame.h"
#include "ui/common/stat_bar.h"
#include "ui/common/touch_scroll.h"

using namespace dl;

namespace {

using kit_test::Stage;

// The slots capture this and have no receiver object, so an Answers must stay at its address for
// as long as a dialog it watches can still answer.
struct Answers {
    int yes = 0, no = 0;
    void watch(ConfirmView* v) {
        QObject::connect(v, &ConfirmView::confirmed, [this] { ++yes; });
        QObject::connect(v, &ConfirmView::cancelled, [this] { ++no; });
    }
};

// Brings up a dialog in the state a player would click on: filled in, wired, attached to `over`
// and with its animations run to their end. The returned pointer isn't owned by the caller; take
// it in a QPointer when the dialog is to be answered, because the answer leads to its deletion.
ConfirmView* open_dialog(Widget* over, Answers& a, const QString& body = "明天的订单会刷新。",
                         const QString& ok = "收 工") {
    auto* v = new ConfirmView;
    v->setup("结束第 3 天？", body, ok);
    // The freeing is deferred: after an answer the dialog is hidden but still a live object until
    // flush() runs, so its state can be examined in between.
    free_when_answered(v);  // as every opener does
    a.watch(v);
    v->setParentItem(over);
    finish_animations(v);
    return v;
}

// A view beneath the dialog that counts the keys it is offered.
class Counter : public View {
  public:
    QString source_name() const override { return "counter"; }
    // The comma expression counts first and then returns true, which marks the key as taken.
    bool unhandled_key(QKeyEvent*) override { return ++keys, true; }
    int keys = 0;

  protected:
    void build() override {}
};

}  // namespace

TEST(KitConfirm, EachWayOutReportsOnceAndFreesTheDialog) {
    struct Case {
        const char* way;
        bool yes;
        std::function<void(Stage&, ConfirmView*)> act;
    } cases[] = {
        {"confirm", true,
         [](Stage& s, ConfirmView* v) {
             // The click goes through the scene at the button's centre, so it also proves that
             // nothing lies over the button.
             kit_test::click(s.scene, kit_test::centre_of(v->confirm_button()));
         }},
        {"cancel", false,
         [](Stage& s, ConfirmView* v) {
             kit_test::click(s.scene, kit_test::centre_of(v->cancel_button()));
         }},
        {"backdrop", false,
         [](Stage& s, ConfirmView*) {
             // A point near the corner of the 1440 x 810 root, well away from the card.
             kit_test::click(s.scene, {20, 20});
         }},
    };
    for (const Case& c : cases) {
        Stage st;
        Answers a;
        // A QPointer turns null when its object is deleted, which is how the checks below tell a
        // hidden dialog from a freed one.
        QPointer<ConfirmView> v = open_dialog(st.root, a);
        c.act(st, v);
        // One counter must be 1 and the other 0, so a dialog that emitted both signals, or the
        // same one twice, fails here.
        EXPECT_EQ(a.yes, c.yes ? 1 : 0) << c.way;
        EXPECT_EQ(a.no, c.yes ? 0 : 1) << c.way;
        ASSERT_TRUE(v) << c.way;
        EXPECT_FALSE(v->isVisible());
        kit_test::click(st.scene, {20, 20});  // gone: no second answer
        EXPECT_EQ(a.yes + a.no, 1);
        // Deletion waits for this call; before it v must still be set, after it v must be null.
        kit_test::flush();
        EXPECT_FALSE(v) << c.way;
    }
}

// The card answers no press of its own, stays inside the view, and keeps its
// size whatever its body holds: a long body scrolls instead of growing.
TEST(KitConfirm, CardSwallowsClicksAndKeepsItsSize) {
    Stage st;
    Answers a;
    ConfirmView* v = open_dialog(st.root, a, "");
    EXPECT_EQ(v->size(), st.root->size()) << "the veil covers what lies beneath";
    Panel* card = v->card();
    const QRectF card_rect = card->mapRectToScene(card->rect());
    EXPECT_TRUE(v->mapRectToScene(v->rect()).contains(card_rect));
    // 30 px in from the card's top left corner is on the card but off both buttons. A press that
    // fell through to the backdrop would count as a cancel.
    kit_test::click(st.scene, card->mapToScene(QPointF(30, 30)));
    EXPECT_EQ(a.yes + a.no, 0);
    EXPECT_EQ(v->confirm_button()->text(), "收 工");
    EXPECT_EQ(v->cancel_button()->text(), "取 消");
    // An unset property also reads as false, so the check on the confirm button is the one that
    // proves the flag is really set.
    EXPECT_TRUE(v->confirm_button()->property("primary").toBool());
    EXPECT_FALSE(v->cancel_button()->property("primary").toBool());
    EXPECT_EQ(v->confirm_button()->size(), v->cancel_button()->size());
    const QRectF ok = v->confirm_button()->mapRectToScene(v->confirm_button()->rect());
    const QRectF no = v->cancel_button()->mapRectToScene(v->cancel_button()->rect());
    // Both rectangles were mapped to scene coordinates first, since items with different parents
    // can't be compared in their own.
    EXPECT_TRUE(card_rect.contains(ok) && card_rect.contains(no));
    EXPECT_FALSE(ok.intersects(no));
    EXPECT_EQ(v->source_name(), "confirm_view");

    // The body is found by its place, index 1 in the card's stack. If another kind of item stands
    // there the cast gives null, hence the assertion before each first use.
    auto body_of = [](ConfirmView* d) {
        return dynamic_cast<ScrollArea*>(d->card()->stack()->itemAt(1));
    };
    ASSERT_TRUE(body_of(v));
    EXPECT_GT(body_of(v)->size().height(), 0) << "an empty body keeps its area";
    EXPECT_EQ(body_of(v)->max_scroll(), 0);

    // The second dialog opens over the first, which stays alive and unanswered so that the two can
    // be measured against each other.
    Answers b;
    QString many;
    // Forty lines are more than the body's area can show, so the surplus has to turn up as scroll
    // range and not as height.
    for (int i = 0; i < 40; ++i) many += "第" + QString::number(i) + "行\n";
    ConfirmView* tall = open_dialog(st.root, b, many);
    ASSERT_TRUE(body_of(tall));
    EXPECT_EQ(body_of(tall)->size(), body_of(v)->size());
    EXPECT_EQ(tall->card()->size(), card->size());
    EXPECT_GT(body_of(tall)->max_scroll(), 0);
}

TEST(KitConfirm, AdCaptionGetsTheAdIcon) {
    // The folder is declared first so that it's removed last, after the Style that points at it
    // and the stage. The picture is written before that Style is built.
    QTemporaryDir res;
    kit_test::add_picture(res, "assets/ui/icons_v2/icon_ad.png");
    Style st(nullptr, res.path().toStdString());
    Stage stage;
    Answers a;
    ConfirmView* ad = open_dialog(stage.root, a, "", "看广告 · +20 体力");
    EXPECT_FALSE(ad->confirm_button()->icon().isNull());
    // Same setup but for the confirm caption, so the icon can depend on nothing but that text.
    ConfirmView* plain = open_dialog(stage.root, a, "", "收 工");
    EXPECT_TRUE(plain->confirm_button()->icon().isNull());
}

TEST(KitConfirm, CancelKeyCancelsAndIsConsumed) {
    GameWindow w;
    auto* beneath = new Counter;
    // Attached before the dialog, so as the earlier sibling it lies beneath it.
    beneath->setParentItem(w.root());
    Answers a;
    open_dialog(w.root(), a);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers at once, so the counters can be read on the next line without running an
    // event loop.
    QApplication::sendEvent(&w, &esc);
    EXPECT_EQ(a.no, 1);
    EXPECT_EQ(beneath->keys, 0);
    kit_test::flush();
    // A new event, because the first one still carries the accepted state left by its delivery.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &again);
    EXPECT_EQ(beneath->keys, 1);  // with the dialog gone the view gets it
}

// A button pressed on a card that then hides, or that turns itself off, keeps
// the scene's focus.
TEST(KitKeys, AHiddenOrDisabledFocusedButtonLeavesTheKeyToTheViews) {
    // Each way gets its own window, so neither focus nor key counts carry over.
    for (bool hide : {true, false}) {
        GameWindow w;
        auto* beneath = new Counter;
        beneath->setParentItem(w.root());
        auto* card = new Widget(w.root());
        auto* b = new Button(QStringLiteral("跳过"));
        b->setParentItem(card);
        w.game_scene()->setFocusItem(b);
        // Without the focus on the button the key would reach the view anyway and the check at the
        // end would prove nothing.
        ASSERT_EQ(w.game_scene()->focusItem(), b);
        // The button is hidden through its parent, with no call on the button itself; in the other
        // case it's switched off directly.
        if (hide)
            card->hide();
        else
            b->set_disabled(true);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &esc);
        EXPECT_EQ(beneath->keys, 1) << (hide ? "hidden" : "disabled");
    }
}

TEST(KitPortrait, BadgeAndPlaceholder) {
    kit_test::TestGame tg;
    PortraitFrame f(tg.game);
    f.resize(200, 260);
    EXPECT_NEAR(f.badge_radius(), 23, 1e-9);
    // 35.65 is 1.55 times the radius of 23, taken in from the right edge and down from the top, so
    // the badge sits equally far from both.
    EXPECT_NEAR(f.badge_center().x(), 200 - 35.65, 1e-9);
    EXPECT_NEAR(f.badge_center().y(), 35.65, 1e-9);
    f.setup("nobody", "happy", false);
    EXPECT_FALSE(f.show_badge);
    EXPECT_FALSE(f.has_picture());
    EXPECT_EQ(f.expr, "happy");
    EXPECT_EQ(f.accent, QColor(0xF7, 0xA8, 0xB8));  // nobody: the default accent
    // The picture starts fully transparent, so a pixel with any alpha was put there by paint().
    QImage img(240, 300, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Called directly with no style option and no widget, so paint() must not read either of them.
    f.paint(&p, nullptr, nullptr);  // draws the placeholder without a picture
    p.end();
    EXPECT_GT(qAlpha(img.pixel(100, 83)), 0);  // the head
}

TEST(KitPortrait, EachMoodHasItsOwnBadge) {
    kit_test::TestGame tg;
    PortraitFrame f(tg.game);
    f.resize(200, 260);
    // The badge's square alone, for one expression on a card without a picture.
    auto badge = [&](const char* expr) {
        // The badge is switched on, and the unknown name keeps a portrait from being drawn under
        // it, so differences come from the expression.
        f.setup("nobody", expr, true);
        QImage img(200, 260, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        f.paint(&p, nullptr, nullptr);
        p.end();
        const qreal r = f.badge_radius();
        // With a centre of (164.35, 35.65) and a radius of 23 the square starts at (141.35,
        // 12.65), which rounds to a 46 x 46 cut at (141, 13).
        return img.copy(QRectF(f.badge_center() - QPointF(r, r), QSizeF(2 * r, 2 * r)).toRect());
    };
    // "calm" has to stay first: seen[0] is also what an unknown expression is compared with at the
    // end.
    const char* moods[] = {"calm",      "happy",    "smile", "shy",     "sad",     "angry",
                           "surprised", "thinking", "tired", "awkward", "concern", "smug"};
    std::vector<QImage> seen;
    for (const char* m : moods) seen.push_back(badge(m));
    // Starting j at i + 1 compares each pair once, 66 pairs for twelve moods; QImage compares by
    // content.
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_NE(seen[i], seen[j]) << moods[i] << " and " << moods[j] << " share a badge";
    // A face the portraits do not draw shows the plain face's quiet dot.
    EXPECT_EQ(badge("no_such_face"), seen[0]);
}

// The maximum is raised to at least 1 before the value is held between 0 and it. So 5 of 0 becomes
// 1 of 1, and -4 of 50 becomes 0 of 50.
TEST(KitStatBar, ClampsAndColours) {
    struct Case {
        // The first pair is what goes in, the second what the bar must hold afterwards.
        int v, m;
        int value, maximum;
        QString text;
    } cases[] = {{80, 100, 80, 100, "体力 80/100"},
                 {5, 0, 1, 1, "体力 1/1"},
                 {-4, 50, 0, 50, "体力 0/50"},
                 {120, 100, 100, 100, "体力 100/100"}};
    for (const Case& c : cases) {
        StatBar bar;
        bar.set_values(c.v, c.m);
        EXPECT_EQ(bar.value, c.value);
        EXPECT_EQ(bar.maximum, c.maximum);
        EXPECT_EQ(bar.text(), c.text);
        EXPECT_EQ(bar.display, c.value);  // not in the tree: no animation
    }
    StatBar fresh;
    EXPECT_EQ(fresh.text(), "体力 100/100");
    // With a height of 30 the smallest fill is 30 wide, just enough for a full round end.
    fresh.resize(300, 30);
    EXPECT_EQ(fresh.fill_width(), 30);  // display 0 still shows a round end
}

TEST(KitStatBar, TheCaptionStaysReadable) {
    struct Case {
        qreal h;
        bool beside;
    };
    // A tall bar holds its caption; a thin one (the phone's list) sets it beside.
    const Case cases[] = {{44, false}, {30, false}, {20, true}, {12, true}};
    // The smallest type size, scaled as the style scales it; a caption may never drop below it,
    // however thin the bar.
    const int floor = Style::get().scaled(Style::TYPE_MICRO);
    for (const Case& c : cases) {
        StatBar bar;
        bar.resize(320, c.h);
        bar.set_values(46, 100, QString());
        EXPECT_GE(bar.caption_size(), floor) << c.h;
        EXPECT_EQ(bar.caption_beside(), c.beside) << c.h;
        if (c.beside) {
            QFont f = Style::get().font_bold;
            f.setPixelSize(bar.caption_size());
            // Measured in the caption's own font and size. The trim keeps blanks at either end
            // from counting as width.
            const qreal tw = QFontMetricsF(f).horizontalAdvance(bar.text().trimmed());
            EXPECT_LE(bar.track_width() + tw, 320) << "the caption has its room";
        } else {
            // A caption inside the bar costs the track no width.
            EXPECT_EQ(bar.track_width(), 320);
        }
    }
}

TEST(KitStatBar, ACaptionAcrossTheFillsEdgeReadsOnBothSides) {
    StatBar bar;
    bar.resize(400, 40);
    // The bar is in no scene, so the fill stands at 45 of 100 at once. Its edge falls a little
    // left of the middle at 200, where the caption is centred, and cuts through the text.
    bar.set_values(45, 100);
    QImage img(400, 40, QImage::Format_ARGB32);
    // Any spot the bar leaves unpainted stays white and would count as light in the scan below.
    img.fill(Qt::white);
    QPainter p(&img);
    bar.paint(&p, nullptr, nullptr);
    p.end();
    const int edge = int(bar.fill_width());
    QFont f = Style::get().font_bold;
    f.setPixelSize(bar.caption_size());
    const qreal tw = QFontMetricsF(f).horizontalAdvance(bar.text());
    const int left = int(200 - tw / 2), right = int(200 + tw / 2);
    // Both assertions make sure that the edge crosses the caption with at least 4 px of text on
    // either side; otherwise a scan could cover no glyphs.
    ASSERT_LT(left + 4, edge - 4);
    ASSERT_GT(right - 4, edge + 4);
    // Over the fill the glyphs are white and none are ink; over the track the reverse.
    auto scan = [&](int from, int to, bool& light, bool& dark) {
        light = dark = false;
        for (int x = from; x < to; ++x)
            for (int y = 8; y < 32; ++y) {
                const QColor c = img.pixelColor(x, y);
                // Light needs all three channels above 245 and dark a lightness under 90. Colours
                // in between, such as blended glyph edges, count as neither.
                if (c.red() > 245 && c.green() > 245 && c.blue() > 245) light = true;
                if (c.lightness() < 90) dark = true;
            }
    };
    bool light = false, dark = false;
    // Both scans stop 3 px short of the edge, where fill and track may blend.
    scan(left, edge - 3, light, dark);
    EXPECT_TRUE(light);
    EXPECT_FALSE(dark);
    scan(edge + 3, right, light, dark);
    EXPECT_FALSE(light);
    EXPECT_TRUE(dark);
}

TEST(KitStatBar, AnimatesItsFillButNotItsText) {
    Stage st;
    auto* bar = new StatBar;
    // Set while the bar has no parent, so display jumps to 19 and gives the later animation a
    // known start.
    bar->set_values(19, 100);
    EXPECT_EQ(bar->fill_color(), QColor(0xC9, 0x55, 0x3F));  // red at once
    bar->setParentItem(st.root);
    bar->resize(400, 30);
    bar->set_values(60, 100, "心情");
    EXPECT_EQ(bar->text(), "心情 60/100");
    // The text already names the target, 60, while the fill still stands at the old 19.
    EXPECT_NEAR(bar->display, 19, 1e-9);
    auto* anim = bar->findChild<QVariantAnimation*>();
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->duration(), 420);
    QSet<QRgb> seen;
    for (int t = 0; t <= 420; t += 10) {
        // The animation is stepped by hand, 43 times from 0 to 420 ms, so the colours met don't
        // depend on the clock.
        anim->setCurrentTime(t);
        seen.insert(bar->fill_color().rgb());
    }
    EXPECT_TRUE(seen.contains(QColor(0xE0, 0xA3, 0x3E).rgb()));  // amber on the way
    EXPECT_NEAR(bar->display, 60, 1e-9);
    EXPECT_EQ(bar->fill_color(), QColor(0x6F, 0xA3, 0x5B));
    bar->set_values(0, 100);
    finish_animations(&st.scene);
    EXPECT_EQ(bar->fill_width(), 30);
}

namespace {

// A drag-scrolling list of buttons, some nested deeper than others.
struct List {
    // Declared first so that it's destroyed last. The items belong to its scene, and the pointers
    // below don't own them.
    Stage st;
    TouchScroll* scroll = new TouchScroll;
    std::vector<Button*> buttons;
    std::vector<int> clicks;
    List() {
        scroll->setParentItem(st.root);
        scroll->setGeometry(100, 100, 400, 300);
        auto* col = vbox(10);
        for (int i = 0; i < 8; ++i) {
            Button* b = Style::get().button(QString("第 %1 单").arg(i));
            buttons.push_back(b);
            // Buttons 1, 3, 5 and 7 sit inside a panel, the others directly in the column, so
            // locking has to search below the first level.
            if (i % 2) {
                Panel* box = Style::get().compact_panel();  // nested one level deeper
                box->add(b);
                col->addItem(box);
            } else {
                col->addItem(b);
            }
        }
        scroll->set_content(holder(col));
        // Sized before the first click can come, since the slots write to clicks[i] unchecked.
        // They also capture this, so a List must not be moved or copied.
        clicks.assign(buttons.size(), 0);
        for (size_t i = 0; i < buttons.size(); ++i)
            QObject::connect(buttons[i], &Button::clicked, [this, i] { ++clicks[i]; });
    }
    // Worked out from the present position, so it must be asked for again after scrolling.
    QPointF at(size_t i) { return kit_test::centre_of(buttons[i]); }
    int total() {
        int n = 0;
        for (int c : clicks) n += c;
        return n;
    }
};

}  // namespace

TEST(KitTouchScroll, SmallMovesStillClick) {
    List l;
    const QPointF p = l.at(0);
    kit_test::press(l.st.scene, p);
    // 9 px down stays under the 10 px that start a drag, although the pointer has moved 30 px
    // across.
    kit_test::drag(l.st.scene, p + QPointF(30, 9));  // sideways does not count
    EXPECT_FALSE(l.scroll->dragging());
    kit_test::release(l.st.scene, p + QPointF(30, 9));
    EXPECT_EQ(l.clicks[0], 1);
    EXPECT_EQ(l.scroll->scroll_y(), 0);
}

TEST(KitTouchScroll, DragScrollsAndNoButtonFires) {
    List l;
    const QPointF p = l.at(2);
    kit_test::press(l.st.scene, p);
    kit_test::drag(l.st.scene, p - QPointF(0, 20));  // past 10 px: a drag
    EXPECT_TRUE(l.scroll->dragging());
    EXPECT_EQ(l.scroll->locked_count(), 8);  // nested ones too
    EXPECT_EQ(l.scroll->scroll_y(), 20);     // the content follows the pointer
    for (Button* b : l.buttons) {
        EXPECT_TRUE(b->isEnabled());  // held, not greyed out
        EXPECT_NE(b->state(), Button::Disabled);
        EXPECT_FALSE(b->is_down());
    }
    kit_test::drag(l.st.scene, p - QPointF(0, 32.7));  // 12.7 px more: 12 px of scroll
    EXPECT_EQ(l.scroll->scroll_y(), 32);
    kit_test::drag(l.st.scene, p - QPointF(0, 80));
    // Kept instead of checked against 80, as the content may run out of range sooner. It's needed
    // again to show that the tap leaves the scroll alone.
    const qreal scrolled = l.scroll->scroll_y();
    EXPECT_GT(scrolled, 32);
    kit_test::release(l.st.scene, p - QPointF(0, 80));
    EXPECT_EQ(l.total(), 0);
    EXPECT_FALSE(l.scroll->dragging());
    EXPECT_EQ(l.scroll->locked_count(), 0);
    for (Button* b : l.buttons) EXPECT_FALSE(b->is_down());
    // The next tap works again.
    const QPointF tap = l.at(2);
    // The button has moved up with the content; had it left the visible area, the tap would miss
    // it.
    ASSERT_TRUE(l.scroll->sceneBoundingRect().contains(tap));
    kit_test::click(l.st.scene, tap);
    EXPECT_EQ(l.clicks[2], 1);
    EXPECT_EQ(l.scroll->scroll_y(), scrolled);
}

TEST(KitTouchScroll, DragFromEmptySpaceAndUnlockTimer) {
    List l;
    // Between two buttons, nothing but the area takes the press.
    const QPointF gap = (l.at(0) + l.at(1)) / 2 + QPointF(195, 0);
    kit_test::press(l.st.scene, gap);
    kit_test::drag(l.st.scene, gap - QPointF(0, 40));
    EXPECT_TRUE(l.scroll->dragging());
    EXPECT_GT(l.scroll->scroll_y(), 0);
    EXPECT_GT(l.scroll->locked_count(), 0);
    // The wait runs the event loop, without which the timer could not fire; 150 ms is slack for a
    // slow machine.
    kit_test::wait_ms(TouchScroll::UNLOCK_MS + 150);  // held still: buttons come back
    EXPECT_EQ(l.scroll->locked_count(), 0);
    // By now the buttons are unlocked, so it isn't the lock that keeps this release from clicking
    // one.
    kit_test::release(l.st.scene, gap - QPointF(0, 40));
    EXPECT_EQ(l.total(), 0);
}

TEST(KitTouchScroll, HidingUnlocksAndDisabledStayDisabled) {
    List l;
    // A button that is already off isn't locked, so 7 of the 8 are counted below.
    l.buttons[3]->set_disabled(true);
    const QPointF p = l.at(0);
    kit_test::press(l.st.scene, p);
    kit_test::drag(l.st.scene, p - QPointF(0, 30));
    EXPECT_EQ(l.scroll->locked_count(), 7);
    // Hidden in the middle of the drag, with no release sent, so hiding alone has to undo the
    // locks.
    l.scroll->hide();
    EXPECT_EQ(l.scroll->locked_count(), 0);
    // Unlocking must not switch on a button that was off before the drag.
    EXPECT_TRUE(l.buttons[3]->is_disabled());
    for (Button* b : l.buttons) EXPECT_FALSE(b->click_locked());
}

TEST(KitTouchScroll, WheelScrolls) {
    List l;
    QGraphicsSceneWheelEvent e(QEvent::GraphicsSceneWheel);
    e.setScenePos(l.at(1));
    // Qt counts 120 for one notch of a usual wheel, negative towards the user. One notch moves the
    // content by 64 px.
    e.setDelta(-120);
    e.setOrientation(Qt::Vertical);
    QApplication::sendEvent(&l.st.scene, &e);
    EXPECT_EQ(l.scroll->scroll_y(), 64);
}

TEST(KitTouchScroll, ATapOnTheAreaReportsAndADragDoesNot) {
    List l;
    int taps = 0;
    QObject::connect(l.scroll, &TouchScroll::tapped, [&taps] { ++taps; });
    const QPointF gap = (l.at(0) + l.at(1)) / 2 + QPointF(195, 0);
    kit_test::click(l.st.scene, gap);
    EXPECT_EQ(taps, 1);
    kit_test::click(l.st.scene, l.at(0));  // a button's press is the button's
    EXPECT_EQ(taps, 1);
    kit_test::press(l.st.scene, gap);
    kit_test::drag(l.st.scene, gap - QPointF(0, 40));
    kit_test::release(l.st.scene, gap - QPointF(0, 40));
    EXPECT_EQ(taps, 1);
}

TEST(KitScrollArea, CueShowsWhileMoreLiesBelow) {
    struct Case {
        // The area is 200 high, so the range is content_h - 200: 3 px for 203, and 300 for 500,
        // where a request for 900 ends.
        qreal content_h, scroll;
        bool cue, top;
    };
    const Case cases[] = {
        {120, 0, false, false},   // fits
        {200, 0, false, false},   // fits exactly
        {203, 0, true, false},    // a few pixels hidden still count
        {500, 0, true, false},    // at the top
        {500, 150, true, true},   // half way: both edges fade
        {500, 300, false, true},  // at the end: the cue goes
        {500, 900, false, true},  // past the end is the end
    };
    for (const Case& c : cases) {
        Stage st;
        auto* area = new ScrollArea(st.root);
        area->setGeometry(0, 0, 300, 200);
        area->set_content(fixed_spacer(0, c.content_h));
        area->set_scroll_y(c.scroll);
        // Read by name through Qt's property system, where a misspelt or removed property would
        // read as false.
        EXPECT_EQ(area->property("scroll_cue").toBool(), c.cue) << c.content_h << " " << c.scroll;
        EXPECT_EQ(area->top_fade(), c.top) << c.content_h << " " << c.scroll;
    }
}

TEST(KitScrollArea, CueFollowsTheTextAndFadesIntoItsPanel) {
    Stage st;
    Panel* card = Style::get().panel(Style::MINT);
    card->setParentItem(st.root);
    TextScrollPair pair = Style::get().text_scroll("短。", 22, Style::INK, 120);
    card->add(pair.scroll);
    card->setGeometry(0, 0, 300, 160);
    // Layouts normally wait for a posted event; activating this one now gives the area its real
    // size before it's looked at.
    card->layout()->activate();
    EXPECT_EQ(pair.scroll->cue_color(), Style::MINT);
    std::vector<bool> seen;
    // Records changes and not states, and from here on, so the list stays empty until the text
    // outgrows its area.
    QObject::connect(pair.scroll, &ScrollArea::scroll_cue_changed,
                     [&seen](bool on) { seen.push_back(on); });
    EXPECT_FALSE(pair.scroll->scroll_cue());
    pair.label->set_text(QString(200, QChar(0x5B57)));  // grows past the area
    // Lets the posted layout work run; the new text height reaches the scroll range through it.
    kit_test::wait_ms(5);
    EXPECT_TRUE(pair.scroll->scroll_cue());
    // A drag on the text scrolls it, as a finger would on the phone.
    const QPointF at = kit_test::centre_of(pair.scroll);
    kit_test::press(st.scene, at);
    kit_test::drag(st.scene, at - QPointF(0, 40));
    kit_test::release(st.scene, at - QPointF(0, 40));
    EXPECT_EQ(pair.scroll->scroll_y(), 40);
    EXPECT_TRUE(pair.scroll->top_fade());
    pair.scroll->set_scroll_y(pair.scroll->max_scroll());
    EXPECT_FALSE(pair.scroll->scroll_cue());
    // Two changes in all: on when the text grew, off at the end. The drag between them left the
    // cue on and so reported nothing.
    EXPECT_EQ(seen, std::vector<bool>({true, false}));
    // A colour set by hand replaces the one taken from the panel.
    pair.scroll->set_cue_color(Style::SKY);
    EXPECT_EQ(pair.scroll->cue_color(), Style::SKY);
    // Over a picture, with no panel beneath, there is nothing to fade into.
    auto* bare = new ScrollArea(st.root);
    EXPECT_FALSE(bare->cue_color().isValid());
}

// The arrows drawn: ▼ while more lies below, ▲ while more lies above, on a
// panel's fade and over a picture alike.
TEST(KitScrollArea, ArrowsPointToWhatIsCutOff) {
    const QColor arrow(0x8A, 0x6F, 0x66);
    // Searches the middle 20 columns of the 300 px wide picture, in the rows from y0 up to but not
    // including y1.
    auto has_arrow = [&](const QImage& img, qreal y0, qreal y1) {
        for (int y = int(y0); y < int(y1); ++y)
            for (int x = 140; x < 160; ++x) {
                const QColor c = img.pixelColor(x, y);
                // The three channel differences may add up to 11, which lets slightly blended
                // arrow pixels through.
                if (std::abs(c.red() - arrow.red()) + std::abs(c.green() - arrow.green()) +
                        std::abs(c.blue() - arrow.blue()) <
                    12)
                    return true;
            }
        return false;
    };
    struct Case {
        qreal scroll;
        bool up, down;
    };
    // 500 px of content in a 200 px area leaves a range of 300, so the three positions are the
    // top, the middle and the end.
    for (bool on_panel : {true, false})
        for (const Case c : {Case{0, false, true}, Case{150, true, true}, Case{300, true, false}}) {
            SCOPED_TRACE(testing::Message() << on_panel << " " << c.scroll);
            Stage st;
            auto* area = new ScrollArea(st.root);
            area->setGeometry(0, 0, 300, 200);
            area->set_content(fixed_spacer(0, 500));
            // Setting the colour stands in for lying on a panel; without it a bare area has no
            // valid cue colour.
            if (on_panel) area->set_cue_color(Style::MINT);
            area->set_scroll_y(c.scroll);
            QImage img(300, 200, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::white);
            QPainter p(&img);
            // Source and target are the same size, so one scene unit is one pixel and the rows
            // checked below are rows of the area.
            st.scene.render(&p, QRectF(0, 0, 300, 200), QRectF(0, 0, 300, 200));
            p.end();
            // The upward arrow is looked for in the top 40 rows, the downward one in the bottom
            // 40.
            EXPECT_EQ(has_arrow(img, 0, 40), c.up);
            EXPECT_EQ(has_arrow(img, 160, 200), c.down);
        }
}
