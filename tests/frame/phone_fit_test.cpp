// The phone arrangement on the canvases players use: every card fits with a
// margin, a place's commission can be taken without scrolling, targets are
// finger-sized and text stays readable; the desktop keeps its own sizes.
#include <QGraphicsScene>

#include "dev/shots.h"
#include "kit/caption_button.h"
#include "kit/captions.h"
#include "kit/modal_card.h"
#include "router_fixture.h"

namespace dl::test {
namespace {

// Lays out named shots at five window sizes in phone or desktop style, then measures the items in
// the scene. All tests but the first go through show(), which replaces the previous view and
// leaves the topmost visible one in top_. The lookups collect buttons, labels or panels below it,
// and the checks compare their scene rectangles with the canvas, with clipping ancestors or with
// each other. Window and style stay as the last show() left them, so measure right after the
// show() concerned.
constexpr qreal CARD_MARGIN = 24;

// window is the size given to fit_to(); the checks measure against canvas() instead. phone forces
// the style apart from the size, and name appears only in failure messages.
struct Arrangement {
    const char* name;
    QSize window;
    bool phone;
};
const Arrangement PHONE_SMALL{"phone 1170x540", {1170, 540}, true};
const Arrangement PHONE_LARGE{"phone 2340x1080", {2340, 1080}, true};
// Same window as DESK_SMALL, so a difference between the two comes from the style alone.
const Arrangement PHONE_ON_DESK{"phone 1280x720", {1280, 720}, true};
const Arrangement DESK_SMALL{"desktop 1280x720", {1280, 720}, false};
const Arrangement DESK_LARGE{"desktop 1920x1080", {1920, 1080}, false};
// Holds copies, so the constants must be defined above it. A new phone arrangement belongs in
// PHONES as well, or the finger-size test will not cover it.
const Arrangement ALL[] = {PHONE_SMALL, PHONE_LARGE, PHONE_ON_DESK, DESK_SMALL, DESK_LARGE};
const Arrangement PHONES[] = {PHONE_SMALL, PHONE_LARGE, PHONE_ON_DESK};

class PhoneFit : public RouterTest {
  protected:
    // The named shot on the canvas of the arrangement, its entrances ended.
    QGraphicsWidget* show(const std::string& name, const Arrangement& a) {
        // The old view is deleted and its removal settled before style and window change, so it is
        // never laid out again for the new arrangement and cannot turn up in the searches below.
        if (view_) {
            delete view_;
            settle();
        }
        // Style and window size are set before make_shot(), so the view is built under the
        // arrangement it is measured in.
        game_->set_force_mobile_style(a.phone);
        window_->fit_to(a.window);
        view_ = make_shot(name, ctx());
        if (!view_) return nullptr;
        view_->setParentItem(window_->root());
        settle();
        // Cleared first, so a scene without a visible view returns null instead of the view found
        // for the previous shot. The search covers the whole scene, so top_ may be another view
        // than view_.
        top_ = nullptr;
        for (View* v : views_top_first(window_->game_scene()))
            if (v->isVisible()) {
                top_ = v;
                break;
            }
        return top_;
    }

    // True when a press at the middle of b reaches b (no dim or card above it).
    bool reachable(const Button* b) const {
        // Qt lists the items at a point topmost first, so the first visible one that accepts a
        // mouse button decides the answer. Items that accept none are skipped, because a press
        // passes through them. A child lying on the button counts as the button itself.
        const QPointF at = b->mapToScene(b->rect().center());
        for (QGraphicsItem* it : window_->game_scene()->items(at)) {
            if (!it->isVisible() || it->acceptedMouseButtons() == Qt::NoButton) continue;
            return it == b || b->isAncestorOf(it);
        }
        return false;
    }

    QSizeF canvas() const { return window_->canvas(); }

    // What a player sees of the scene: visible items of every kind below root.
    template <class T>
    std::vector<T*> visible(QGraphicsItem* root = nullptr) const {
        // Results run from the bottom of the stacking order to the top. A null root means the
        // whole scene, and root itself is never in the result, since an item is not its own
        // ancestor.
        std::vector<T*> out;
        for (QGraphicsItem* it : window_->game_scene()->items(Qt::AscendingOrder)) {
            auto* t = dynamic_cast<T*>(it);
            if (!t || !t->isVisible() || t->opacity() <= 0) continue;
            if (root && !root->isAncestorOf(t)) continue;
            out.push_back(t);
        }
        return out;
    }

    // Mapped to the scene, so widgets with different parents can be compared directly.
    static QRectF scene_rect(const QGraphicsWidget* w) { return w->mapRectToScene(w->rect()); }

    // Where a widget shows: its rect cut by every clipping ancestor.
    static QRectF shown_rect(const QGraphicsWidget* w) {
        // Each clipping ancestor can only shrink the rect. A button spanning y 100 to 150 inside a
        // scroll area that ends at 130 comes out as 100 to 130; one wholly outside comes out
        // empty.
        QRectF r = scene_rect(w);
        for (QGraphicsItem* p = w->parentItem(); p; p = p->parentItem())
            if (p->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                r &= p->mapRectToScene(p->boundingRect());
        return r;
    }

    // The card a view shows: its largest panel that sits in no other panel.
    Panel* card_of(QGraphicsItem* root) const {
        Panel* best = nullptr;
        qreal area = 0;
        for (Panel* p : visible<Panel>(root)) {
            bool nested = false;
            // The walk stops below root, so a root that is itself a panel does not make its cards
            // count as nested.
            for (QGraphicsItem* a = p->parentItem(); a && a != root; a = a->parentItem())
                nested = nested || dynamic_cast<Panel*>(a);
            const QRectF r = scene_rect(p);
            // The comparison is strict and starts from 0: of two equal panels the first found
            // stays, and a panel without area is never chosen. If none qualifies, the result is
            // null.
            if (!nested && r.width() * r.height() > area) best = p, area = r.width() * r.height();
        }
        return best;
    }

    void expect_card_fits(const std::string& shot, const Arrangement& a) {
        // A failed ASSERT leaves only this helper, so the caller's loop goes on with the next
        // shot.
        ASSERT_TRUE(show(shot, a)) << shot;
        Panel* card = card_of(top_);
        ASSERT_TRUE(card) << shot;
        const QRectF r = scene_rect(card);
        // The canvas shrunk by the margin on all four sides: a canvas of 1280x720 leaves 24,24 to
        // 1256,696. contains() accepts touching edges, so a card exactly 24 from the border
        // passes.
        const QRectF inside = QRectF(QPointF(), canvas())
                                  .adjusted(CARD_MARGIN, CARD_MARGIN, -CARD_MARGIN, -CARD_MARGIN);
        EXPECT_TRUE(inside.contains(r))
            << shot << " at " << a.name << ": card " << r.x() << "," << r.y() << " " << r.width()
            << "x" << r.height() << " on " << canvas().width() << "x" << canvas().height();
    }

    // Child of the window's root item. The next show() deletes it; the last one goes with its
    // parent, as Qt items delete their children.
    QGraphicsWidget* view_ = nullptr;
    View* top_ = nullptr;  // the topmost view the shot shows
};

TEST_F(PhoneFit, TouchSizeComesFromTheArrangement) {
    struct Case {
        bool phone;
        qreal least, gap;
    };
    // The desktop row expects a least side of 0, so nothing is raised there, and a gap of 6, the
    // very value passed to touch_gap().
    for (const Case c : {Case{true, Style::TOUCH_MIN, Style::TOUCH_GAP}, Case{false, 0, 6}}) {
        game_->set_force_mobile_style(c.phone);
        Style& st = Style::get();
        EXPECT_EQ(st.touch_min(), c.least) << c.phone;
        EXPECT_EQ(st.touch_gap(6), c.gap) << c.phone;
        EXPECT_EQ(st.touch(100), 100) << "a larger side stays";
        // A bare button, the kit's text button and a small icon button.
        Button bare(QStringLiteral("买"));
        bare.set_font(st.font(Style::TYPE_SMALL, true));
        const QSizeF hint = bare.effectiveSizeHint(Qt::MinimumSize);
        EXPECT_GE(std::min(hint.width(), hint.height()), c.least) << c.phone;
        // The button has no parent item here, so the unique_ptr must delete it.
        std::unique_ptr<Button> icon(st.icon_button(QStringLiteral("icon_back"), {}, 40, 24));
        const QSizeF side = icon->effectiveSizeHint(Qt::PreferredSize);
        EXPECT_EQ(side.height(), std::max<qreal>(40, c.least)) << c.phone;
        EXPECT_EQ(side.width(), std::max<qreal>(40, c.least)) << c.phone;
        // A view's own small sizes are raised on the phone only, on the short
        // side; the long side still follows the caption.
        std::unique_ptr<Button> sized(st.button(QStringLiteral("买"), false, Style::TYPE_BODY));
        // Minimum, preferred and maximum are all set to 36, because each hint has to be raised. A
        // maximum left at 36 would hold the button below the phone's least side.
        sized->setMinimumHeight(36);
        sized->setPreferredSize(40, 36);
        sized->setMaximumHeight(36);
        // On the desktop this is max(36, 0) = 36, the height as set; on the phone the least side
        // wins if it is larger.
        const qreal want = std::max<qreal>(36, c.least);
        EXPECT_EQ(sized->effectiveSizeHint(Qt::MinimumSize).height(), want) << c.phone;
        EXPECT_EQ(sized->effectiveSizeHint(Qt::PreferredSize).height(), want) << c.phone;
        EXPECT_EQ(sized->effectiveSizeHint(Qt::MaximumSize).height(), want) << c.phone;
        EXPECT_EQ(sized->effectiveSizeHint(Qt::PreferredSize).width(), std::max<qreal>(40, c.least))
            << c.phone;
        // Asks for 20x20, below the minimum height on either arrangement, so the button must end
        // at the same height as its hints.
        sized->setGeometry(QRectF(0, 0, 20, 20));
        EXPECT_EQ(sized->size().height(), want) << "a fixed geometry is raised too";
        std::unique_ptr<Button> grows(st.button(QStringLiteral("买"), false, Style::TYPE_BODY));
        const qreal narrow = grows->effectiveSizeHint(Qt::PreferredSize).width();
        // The hint is read before and after the longer caption, so a width kept from the first
        // text would fail here.
        grows->set_text(QStringLiteral("今天已经买过了"));
        EXPECT_GT(grows->effectiveSizeHint(Qt::PreferredSize).width(), narrow) << c.phone;
        // Body text: never below the phone's least, and the desktop as asked.
        EXPECT_EQ(st.font(Style::TYPE_FINE, false).pixelSize(),
                  c.phone ? Style::PHONE_TEXT_MIN : Style::TYPE_FINE);
    }
}

// Taking a commission is a place's main action: it shows without scrolling.
TEST_F(PhoneFit, ThePlacesCommissionShowsWithoutScrolling) {
    for (const char* shot :
         {"location_screen", "location_screen_mall", "location_screen_office",
          "location_screen_studio", "location_screen_villa", "location_screen_pool"}) {
        for (const Arrangement& a : ALL) {
            ASSERT_TRUE(show(shot, a)) << shot;
            // Gathers the buttons with the commission caption; several may show, and the first in
            // stacking order is the one measured.
            std::vector<Button*> takes;
            for (Button* b : visible<Button>(top_))
                if (caption_of(b) == captions::TAKE_GIG) takes.push_back(b);
            if (takes.empty()) {  // no commission here today; the tea shop has one
                EXPECT_NE(std::string(shot), "location_screen") << a.name;
                continue;
            }
            const QRectF r = scene_rect(takes.front());
            const QRectF seen = shown_rect(takes.front());
            // The rects are equal only if no clipping ancestor cuts the button, so one half
            // scrolled out of its list fails.
            EXPECT_EQ(seen, r) << shot << " at " << a.name << ": 接单 at y " << r.y()
                               << " shows only " << seen.height();
            // Needed besides the check above: a button beyond the canvas edge with no clipping
            // ancestor is uncut, yet the player cannot see it.
            EXPECT_TRUE(QRectF(QPointF(), canvas()).contains(r)) << shot << " at " << a.name;
        }
    }
}

TEST_F(PhoneFit, CardsKeepAMarginOnEveryCanvas) {
    for (const char* shot :
         {"menu", "day_summary_screen", "day_summary_screen_day20", "day_summary_screen_day30",
          "gameover_screen", "gameover_screen_evict", "story_beat_view", "result_screen",
          "result_screen_gig", "result_screen_one", "phone_ui", "phone_ui_chat"})
        for (const Arrangement& a : ALL) expect_card_fits(shot, a);
}

// The phone opens from the bare room: no card of the room shows around it.
TEST_F(PhoneFit, ThePhoneSitsAloneOverTheRoom) {
    for (const Arrangement& a : ALL) {
        ASSERT_TRUE(show("phone_ui", a));
        // show() has just returned a visible view, so the list is not empty and front() is valid.
        // Names come topmost first.
        QStringList names;
        for (View* v : views_top_first(window_->game_scene()))
            if (v->isVisible()) names << v->source_name();
        EXPECT_EQ(names.front(), "phone_ui") << a.name;
        EXPECT_FALSE(names.contains("msg_overlay"))
            << a.name << ": " << names.join(",").toStdString();
    }
}

TEST_F(PhoneFit, NoKeyboardHintOnThePhone) {
    for (const Arrangement& a : ALL) {
        ASSERT_TRUE(show("menu", a));
        bool hint = false;
        for (Label* l : visible<Label>(top_)) hint = hint || l->text().contains("Esc");
        // Checked both ways: the phone must not mention the key, and the desktop menu must.
        EXPECT_EQ(hint, !a.phone) << a.name;
    }
}

// Pressable items the phone shows are a finger wide on their short side and
// stand apart; text is no smaller than the phone's least.
TEST_F(PhoneFit, PhoneTargetsAndTextAreFingerSized) {
    for (const char* shot : {"location_screen",      "location_screen_mall",
                             "location_panels_mall", "location_panels_park",
                             "pc_gigs_view",         "work_screen",
                             "work_screen_hint",     "contest_work_view",
                             "room_screen",          "date_view",
                             "date_view_answer",     "menu",
                             "result_screen_gig",    "phone_ui",
                             "phone_ui_chat",        "phone_ui_shop",
                             "phone_ui_calendar",    "hud",
                             "city_screen",          "album_screen",
                             "gift_picker",          "profile_view",
                             "day_summary_screen",   "gameover_screen",
                             "story_beat_view",      "stall_view",
                             "fishing_view",         "title"}) {
        // Phones only, since the desktop has no least side and keeps smaller sizes.
        for (const Arrangement& a : PHONES) {
            ASSERT_TRUE(show(shot, a)) << shot;
            // Disabled buttons and those covered by a card or dim are left out, as a finger cannot
            // press them.
            std::vector<Button*> buttons;
            for (Button* b : visible<Button>(top_))
                if (b->isEnabled() && reachable(b)) buttons.push_back(b);
            // Without this a shot with no pressable button would pass the loops below unchecked.
            EXPECT_FALSE(buttons.empty()) << shot << " at " << a.name;
            for (Button* b : buttons) {
                const QRectF r = scene_rect(b);
                // The half unit leaves room for fractions from layout and mapping.
                EXPECT_GE(std::min(r.width(), r.height()), Style::TOUCH_MIN - 0.5)
                    << shot << " at " << a.name << ": " << caption_of(b).toStdString() << " "
                    << b->toolTip().toStdString() << " " << r.width() << "x" << r.height();
            }
            // Starting j after i visits each pair once and never compares a button with itself.
            for (size_t i = 0; i < buttons.size(); ++i)
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    // A button inside another always overlaps it, so the spacing rule cannot apply
                    // to the two.
                    if (buttons[i]->isAncestorOf(buttons[j]) ||
                        buttons[j]->isAncestorOf(buttons[i]))
                        continue;
                    const QRectF r = scene_rect(buttons[i]), s = scene_rect(buttons[j]);
                    // One rect grows by the gap less half a unit on every side. If the gap were
                    // 10, neighbours 9.5 apart would only touch and pass, while 9 apart would
                    // overlap and fail. Diagonal neighbours fail only when they are too close both
                    // across and down.
                    const QRectF near = r.adjusted(-Style::TOUCH_GAP + 0.5, -Style::TOUCH_GAP + 0.5,
                                                   Style::TOUCH_GAP - 0.5, Style::TOUCH_GAP - 0.5);
                    EXPECT_FALSE(near.intersects(s))
                        << shot << " at " << a.name << ": " << caption_of(buttons[i]).toStdString()
                        << " and " << caption_of(buttons[j]).toStdString() << " too close";
                }
            for (Label* l : visible<Label>(top_)) {
                // An empty label draws no text, so its font size does not matter.
                if (l->text().isEmpty()) continue;
                EXPECT_GE(l->font_size(), Style::PHONE_TEXT_MIN)
                    << shot << " at " << a.name << ": " << l->text().left(20).toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace dl::test
