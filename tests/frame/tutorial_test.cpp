// The first-run coach: where its pieces go, which widget each rule finds in
// small trees of stand-in views, and how the layer answers its buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include <QRegularExpression>
#include <functional>

#include "app/tutorial_targets.h"
#include "kit/style.h"
#include "kit/view.h"
#include "kit_util.h"
#include "ui/run/tutorial_manager.h"

namespace {

using namespace dl;
namespace tut = dl::tutorial;

// A view that only has a source name, to stand in for the real ones.
class Stand : public View {
  public:
    explicit Stand(const char* name, QGraphicsItem* parent = nullptr)
        : View(parent), name_(QString::fromUtf8(name)) {}
    QString source_name() const override { return name_; }

  protected:
    void build() override {}

  private:
    QString name_;
};

Button* add_button(QGraphicsItem* parent, const char* text, bool enabled = true) {
    auto* b = new Button(QString::fromUtf8(text));
    b->setParentItem(parent);
    b->set_disabled(!enabled);
    return b;
}

Label* add_label(QGraphicsItem* parent, const char* text) {
    auto* l = new Label(QString::fromUtf8(text));
    l->setParentItem(parent);
    return l;
}

TEST(TutorialSpot, PiecesGoAroundTheHole) {
    struct Case {
        const char* why;
        QRectF target;
        QRectF hole;
        bool down;
        qreal card_y;  // with a card 100 high on 1440x810
    };
    // The card keeps its margin from the canvas edge, at the bottom or the top.
    constexpr qreal TOP = TutorialManager::CARD_MARGIN, BOTTOM = 810 - 100 - TOP;
    const Case cases[] = {
        {"upper half: card at the bottom", {600, 300, 200, 80}, {590, 290, 220, 100}, true, BOTTOM},
        {"lower half: card at the top", {600, 500, 200, 80}, {590, 490, 220, 100}, true, TOP},
        {"high: arrow below, card at the bottom",
         {600, 40, 200, 40},
         {590, 30, 220, 60},
         false,
         BOTTOM},
        {"clamped to the canvas", {-30, 780, 100, 60}, {0, 770, 80, 40}, true, TOP},
        {"fractions round outward", {100.4, 200.6, 50, 50}, {90, 190, 71, 71}, true, BOTTOM},
    };
    for (const auto& c : cases) {
        const SpotLayout s = spot_layout(c.target, {1440, 810}, {TutorialManager::CARD_W, 100});
        EXPECT_EQ(s.hole, c.hole) << c.why;
        EXPECT_EQ(s.arrow_down, c.down) << c.why;
        EXPECT_EQ(s.card.y(), c.card_y) << c.why;
        EXPECT_EQ(s.card.x(), (1440 - TutorialManager::CARD_W) / 2) << c.why;
        // The four dims and the hole tile the canvas.
        const qreal area = s.top.width() * s.top.height() + s.bottom.width() * s.bottom.height() +
                           s.left.width() * s.left.height() + s.right.width() * s.right.height() +
                           s.hole.width() * s.hole.height();
        EXPECT_DOUBLE_EQ(area, 1440.0 * 810.0) << c.why;
    }
    const SpotLayout s =
        spot_layout({600, 300, 200, 80}, {1440, 810}, {TutorialManager::CARD_W, 100});
    EXPECT_EQ(s.arrow, QPointF(700 - 12, 290 - 40));
}

// Over the canvases the window can give (4:3, 16:9, the wide phone's 1755
// and wider), for the desktop's card and the phone's taller one: the hole
// holds the target, the card stays on the canvas and covers neither the
// hole nor what the step keeps clear. x in the cases is for a 1440 canvas
// and scales with the width.
TEST(TutorialSpot, TheCardKeepsClearOnEveryCanvas) {
    struct Case {
        const char* why;
        QRectF target;
        std::vector<QRectF> keep;
    };
    const Case cases[] = {
        {"a map pin, the stamina figure at the top", {350, 294, 224, 91}, {{400, 30, 120, 40}}},
        {"low left, the stamina figure where the top card would go",
         {187, 556, 260, 87},
         {{450, 30, 140, 50}}},
        {"a button low right", {1024, 698, 360, 76}, {}},
        {"the result's button, its figures above, its title at the top",
         {728, 682, 388, 77},
         {{880, 560, 240, 80}, {500, 40, 300, 70}}},
        {"the answers across the bottom", {84, 687, 1272, 55}, {}},
        {"a wide block across the middle", {264, 380, 912, 272}, {}},
        {"the top left corner", {0, 0, 200, 60}, {}},
        {"a workbench row, the brief and the client's words above",
         {551, 370, 200, 58},
         {{460, 140, 920, 150}, {460, 300, 920, 50}}},
        {"the poster on the left, the header above", {60, 140, 360, 480}, {{40, 20, 600, 90}}},
    };
    const qreal m = TutorialManager::CARD_MARGIN;
    for (const qreal vw : {1080.0, 1440.0, 1755.0, 1920.0})
        for (const QSizeF card : {QSizeF(564, 144), QSizeF(564, 194)})
            for (const Case& c : cases) {
                const qreal k = vw / 1440;
                auto scaled = [k](const QRectF& r) {
                    return QRectF(r.x() * k, r.y(), r.width() * k, r.height());
                };
                const QRectF target = scaled(c.target);
                std::vector<QRectF> keep;
                for (const QRectF& r : c.keep) keep.push_back(scaled(r));
                const SpotLayout s = spot_layout(target, {vw, 810}, card, keep);
                const QRectF at(s.card, card);
                const std::string why = std::string(c.why) + " at " + std::to_string(int(vw)) +
                                        ", card " + std::to_string(int(card.height()));
                EXPECT_TRUE(s.hole.contains(target)) << why;
                EXPECT_TRUE(QRectF(m, m, vw - 2 * m, 810 - 2 * m).contains(at)) << why;
                EXPECT_FALSE(at.intersects(s.hole)) << why;
                for (const QRectF& r : keep) EXPECT_FALSE(at.intersects(r)) << why;
            }
}

// A target as large as the canvas leaves no room: the card still leaves
// what the step keeps clear, and stays on the canvas.
TEST(TutorialSpot, ATargetOverTheWholeCanvasStillLeavesTheKeep) {
    for (const qreal vw : {1440.0, 1755.0}) {
        const QRectF lines(60, 447, vw - 120, 310), heading(410, 60, 170, 90);
        const SpotLayout s = spot_layout({0, 0, vw, 810}, {vw, 810}, {564, 144}, {lines, heading});
        const QRectF at(s.card, QSizeF(564, 144));
        EXPECT_EQ(s.hole, QRectF(0, 0, vw, 810)) << vw;
        EXPECT_FALSE(at.intersects(lines)) << vw;
        EXPECT_FALSE(at.intersects(heading)) << vw;
        EXPECT_TRUE(QRectF(0, 0, vw, 810).contains(at)) << vw;
    }
}

TEST(TutorialFind, ButtonsByCaptionTooltipAndIcon) {
    Widget root;
    auto* row = new Widget(&root);
    add_button(row, "接 单", false);
    Button* take = add_button(row, "接　单");  // ideographic space
    Button* hidden = add_button(row, "收起");
    hidden->hide();
    Button* icon = add_button(&root, "");
    icon->setToolTip(QStringLiteral("收起手机"));
    icon->set_disabled(true);
    auto* cap = add_label(&root, "聊天（-5）");
    Button* chat = add_button(&root, "");
    chat->setProperty("icon_label", QVariant::fromValue<QObject*>(cap));
    Button* topic = add_button(&root, "「最近忙吗」", false);

    EXPECT_EQ(tut::find_button(&root, QStringLiteral("接单")), take) << "disabled passed over";
    EXPECT_EQ(tut::find_button(&root, QStringLiteral("收起")), nullptr) << "hidden";
    EXPECT_EQ(tut::find_tooltip_button(&root, QStringLiteral("收起手机")), icon) << "even disabled";
    EXPECT_EQ(tut::find_icon_button(&root, QStringLiteral("聊天")), chat);
    EXPECT_EQ(tut::find_topic_button(&root), topic) << "even disabled";
    EXPECT_EQ(tut::find_story_choice(&root), take) << "the first captioned enabled button";

    take->setProperty(tut::contract::REFUSES, true);
    EXPECT_EQ(tut::find_button(&root, QStringLiteral("接单")), nullptr) << "a refusing button";
}

TEST(TutorialFind, OptionRowsAndLabelTargets) {
    Widget root;
    // A first "主色" row with nothing enabled, then the real one.
    auto* dead = new Widget(&root);
    add_label(dead, "主色");
    add_button(dead, "粉色", false);
    auto* row = new Widget(&root);
    add_label(row, "主色");
    Button* peach = add_button(row, "粉色");
    Button* mint = add_button(row, "  薄荷绿");
    EXPECT_EQ(tut::find_option_button(&root, QStringLiteral("主色"), QStringLiteral("薄荷绿")),
              mint);
    EXPECT_EQ(tut::find_option_button(&root, QStringLiteral("主色"), QStringLiteral("金色")), peach)
        << "the row's first enabled button";
    EXPECT_EQ(tut::find_option_button(&root, QStringLiteral("版面"), QStringLiteral("满版")),
              nullptr);

    // A label inside a button inside a panel: the nearest holder wins.
    auto* panel = new Panel(BoxStyle{}, &root);
    Button* hot = add_button(panel, "");
    add_label(hot, "电脑 · 接活");
    add_label(&root, "门牌");  // no holder above it
    auto* door_panel = new Panel(BoxStyle{}, &root);
    add_label(door_panel, "门 · 出门");
    EXPECT_EQ(tut::find_label_target(&root, QStringLiteral("电脑")), hot);
    EXPECT_EQ(tut::find_label_target(&root, QStringLiteral("门")), door_panel);
    EXPECT_EQ(tut::find_label_target(&root, QStringLiteral("床")), nullptr);
}

// The rules over stand-in views, with the game at a given step.
class TutorialRules : public ::testing::Test {
  protected:
    std::optional<TutorialTarget> at(int step) {
        tg_.game.edit().tutorial_active = true;
        tg_.game.edit().tutorial_step = step;
        return tut::find_target(tg_.game, views_);
    }
    QString key(int step) {
        auto t = at(step);
        return t ? t->key : QString();
    }
    Stand* screen(const char* name) {
        auto* s = new Stand(name, &router_);
        views_.current = s;
        return s;
    }

    kit_test::TestGame tg_;
    Widget router_;
    tut::Views views_{&router_, nullptr, nullptr, nullptr};
};

TEST_F(TutorialRules, TheRoomsCardsComeBeforeTheStep) {
    Stand* room = screen("room_screen");
    auto* door = new Panel(BoxStyle{}, room);
    add_label(door, "门 · 出门");
    EXPECT_EQ(key(2), "step2_door");
    auto* beat = new Stand("story_beat_view", room);
    add_button(beat, "");  // the backdrop's button has no caption
    Button* go = add_button(beat, "继 续");
    auto t = at(2);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->key, "story_beat");
    EXPECT_EQ(t->node, go);
    auto* moment = new Stand("moment_view", room);
    add_button(moment, "点 赞");
    EXPECT_EQ(key(3), "story_beat") << "in their order: the beat before the post";
    delete beat;
    EXPECT_EQ(key(3), "moment_like");
    auto* fragment = new Stand("fragment_view", room);
    add_button(fragment, "收 好");
    EXPECT_EQ(key(5), "exclusive_after");
    EXPECT_EQ(key(0), "") << "no coach before the first step";
    EXPECT_EQ(key(6), "");
}

TEST_F(TutorialRules, TheOrderDialogueAtStepFour) {
    screen("location_screen");
    auto* dialog = new Stand("order_dialog", &router_);
    EXPECT_EQ(key(4), "step4_order_listen");
    EXPECT_EQ(key(3), "") << "another step passes the dialogue by";
    auto* box = new Widget(dialog);
    add_button(box, "好呀");
    add_button(box, "交给我");
    auto t = at(4);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->key, "step4_order_choice");
    EXPECT_EQ(t->node, box) << "the answers' box";
    add_button(dialog, "开始改稿");
    EXPECT_EQ(key(4), "step4_order_start");
}

TEST_F(TutorialRules, StepOneFromTheComputerToTheBoard) {
    Stand* room = screen("room_screen");
    auto* hot = add_button(room, "");
    add_label(hot, "电脑 · 接活");
    EXPECT_EQ(key(1), "step1_pc");
    Stand gigs("pc_gigs_view");
    views_.gigs = &gigs;
    add_button(&gigs, "接 单", false);
    EXPECT_EQ(key(1), "step1_pc") << "nothing affordable: back to the computer";
    Button* take = add_button(&gigs, "接 单");
    auto t = at(1);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->key, "step1_take");
    EXPECT_EQ(t->node, take);
    EXPECT_EQ(t->tag, "新手委托 1 / 4");
}

TEST_F(TutorialRules, GoingOutTwiceThenBuying) {
    struct Case {
        const char* screen;
        const char* label;  // held by a panel
        int step;
        const char* key;
    };
    const Case cases[] = {
        {"result_screen", nullptr, 2, "step2_result"},
        {"room_screen", "门 · 出门", 2, "step2_door"},
        {"city_screen", "柚子奶茶", 2, "step2_tea"},
        {"result_screen", nullptr, 5, "step5_result"},
        {"room_screen", "门 · 出门", 5, "step5_door"},
        {"city_screen", "商业区", 5, "step5_mall"},
        {"city_screen", "柚子奶茶", 5, ""},
        {"room_screen", "门 · 出门", 3, ""},
    };
    for (const auto& c : cases) {
        Stand* s = screen(c.screen);
        if (c.label) {
            auto* p = new Panel(BoxStyle{}, s);
            add_label(p, c.label);
        } else {
            add_button(s, "收工回房间");
        }
        EXPECT_EQ(key(c.step), QString::fromLatin1(c.key)) << c.screen << " at " << c.step;
        delete s;
        views_.current = nullptr;
    }
}

// What the hint card leaves uncovered beside the target: the screen's
// stamina figure for a target on the screen (not for one in a card above
// it), and the result's title.
TEST_F(TutorialRules, TheStepNamesWhatTheCardKeepsClear) {
    auto keeps = [&](int step) {
        std::vector<QString> out;
        if (auto t = at(step))
            for (const QPointer<QGraphicsWidget>& w : t->keep)
                if (auto* l = dynamic_cast<Label*>(w.data())) out.push_back(l->text());
        return out;
    };
    Stand* result = screen("result_screen");
    add_label(result, "交 付 完 成");
    add_label(result, "体力 86/100");
    add_label(result, "再问一句（体力 -5）");  // not a figure
    add_button(result, "收工回房间");
    EXPECT_EQ(keeps(2), (std::vector<QString>{"交 付 完 成", "体力 86/100"}));

    // Her after-story over the room: the card lies above the room's figure.
    Stand* room = screen("room_screen");
    add_label(room, "体力 86/100");
    auto* door = new Panel(BoxStyle{}, room);
    add_label(door, "门 · 出门");
    EXPECT_EQ(keeps(5), std::vector<QString>{"体力 86/100"});
    auto* after = new Stand("fragment_view", &router_);
    add_button(after, "收 好");
    EXPECT_EQ(key(5), "exclusive_after");
    EXPECT_TRUE(keeps(5).empty());
}

// The story beat asks her to read it: its card is lit with its button.
TEST_F(TutorialRules, TheStoryBeatLightsItsStory) {
    Stand* room = screen("room_screen");
    auto* beat = new Stand("story_beat_view", room);
    auto* card = new Panel(BoxStyle{}, beat);
    add_label(card, "搬家的第一天");
    Button* go = add_button(card, "继 续");
    auto t = at(1);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->node, go);
    ASSERT_EQ(t->lit.size(), 1u);
    EXPECT_EQ(t->lit[0], card);
}

// The result step keeps her verdict in sight: the scores and the review.
TEST_F(TutorialRules, TheResultStepKeepsTheScoresAndTheReview) {
    Stand* result = screen("result_screen");
    add_label(result, "交 付 完 成");
    auto* scores = new Widget(result);
    add_label(scores, "专业度");
    auto* review = new Widget(result);
    add_label(review, "点评明细");
    add_button(result, "收工回房间");
    for (int step : {2, 5}) {
        auto t = at(step);
        ASSERT_TRUE(t);
        std::vector<QGraphicsWidget*> kept;
        for (const QPointer<QGraphicsWidget>& w : t->keep) kept.push_back(w.data());
        EXPECT_NE(std::find(kept.begin(), kept.end(), scores), kept.end()) << step;
        EXPECT_NE(std::find(kept.begin(), kept.end(), review), kept.end()) << step;
    }
}

// At full stamina the store refuses without a word: the coach points at the gift shop.
TEST_F(TutorialRules, TheLastStepPassesOverARefusingBuy) {
    Stand* place = screen("location_screen");
    Button* store = add_button(place, "买");
    Button* gift = add_button(place, "买");
    auto t = at(5);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->node, store);
    store->setProperty(tut::contract::REFUSES, true);
    t = at(5);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->key, "step5_buy");
    EXPECT_EQ(t->node, gift);
}

// A host of stand-ins for the layer.
class Host : public TutorialHost {
  public:
    View* current_screen() const override { return current; }
    PcGigsView* pc_gigs() const override { return nullptr; }
    PhoneOverlay* phone() const override { return nullptr; }
    QString current_place_id() const override { return {}; }
    std::optional<TutorialTarget> tutorial_target() const override {
        if (!target) return std::nullopt;
        return TutorialTarget{
            target, QStringLiteral("k"), tag, QStringLiteral("标题"), QStringLiteral("正文"), keep,
            lit};
    }
    View* current = nullptr;
    QPointer<QGraphicsWidget> target;
    QString tag = QStringLiteral("tag");
    std::vector<QPointer<QGraphicsWidget>> keep, lit;
};

class TutorialLayer : public ::testing::Test {
  protected:
    void SetUp() override {
        tg_.game.edit().tutorial_active = true;
        tg_.game.edit().guide_done = false;
        router_ = new Widget(stage_.root);
        router_->resize(1440, 810);
        room_ = new Stand("room_screen", router_);
        room_->resize(1440, 810);
        host_.current = room_;
        layer_ = new TutorialManager(tg_.ctx, host_, router_);
        layer_->resize(1440, 810);
    }
    Button* visible_button(const char* text) {
        for (QGraphicsItem* it : layer_->childItems())
            for (Button* b : buttons_under(it))
                if (b->isVisible() && b->text() == QString::fromUtf8(text)) return b;
        return nullptr;
    }
    static std::vector<Button*> buttons_under(QGraphicsItem* it) {
        std::vector<Button*> out;
        if (auto* b = dynamic_cast<Button*>(it)) out.push_back(b);
        for (QGraphicsItem* c : it->childItems())
            for (Button* b : buttons_under(c)) out.push_back(b);
        return out;
    }

    kit_test::TestGame tg_;
    kit_test::Stage stage_;
    Widget* router_ = nullptr;
    Stand* room_ = nullptr;
    Host host_;
    TutorialManager* layer_ = nullptr;
};

TEST_F(TutorialLayer, TheIntroCardLeadsToTheCoachOrEndsIt) {
    for (bool skip : {false, true}) {
        tg_.game.edit().tutorial_active = true;
        tg_.game.edit().guide_done = false;
        tg_.game.edit().tutorial_step = 0;
        layer_->start_for_room();
        EXPECT_TRUE(layer_->status().card);
        if (skip) {
            ASSERT_TRUE(visible_button("跳过新手引导"));
            visible_button("跳过新手引导")->click();
            EXPECT_FALSE(tg_.game.tutorial_on());
            EXPECT_FALSE(layer_->status().card);
            EXPECT_FALSE(layer_->status().coach);
        } else {
            ASSERT_TRUE(visible_button("开始新手委托"));
            visible_button("开始新手委托")->click();
            EXPECT_EQ(tg_.game.state().tutorial_step, 1);
            EXPECT_FALSE(layer_->status().card);
            EXPECT_TRUE(layer_->status().coach) << "the step's notice starts the coach";
        }
    }
}

TEST_F(TutorialLayer, TheClosingCardFinishesEitherWay) {
    for (const char* press : {"开始经营", "关闭"}) {
        tg_.game.edit().tutorial_active = true;
        tg_.game.edit().guide_done = false;
        tg_.game.edit().tutorial_step = 6;
        layer_->start_for_room();
        ASSERT_TRUE(visible_button(press)) << press;
        visible_button(press)->click();
        EXPECT_FALSE(tg_.game.tutorial_on()) << press;
        EXPECT_TRUE(tg_.game.state().guide_done) << press;
    }
}

TEST_F(TutorialLayer, TheSpotlightLocksItsButtonAndStepsAsideForCards) {
    tg_.game.edit().tutorial_step = 1;
    Button* b = add_button(room_, "电脑");
    b->setGeometry(600, 400, 200, 60);
    host_.target = b;
    layer_->start_for_room();
    TutorialManager::Status st = layer_->status();
    ASSERT_TRUE(st.coach);
    EXPECT_EQ(st.target, b);
    EXPECT_EQ(st.hole, QRectF(590, 390, 220, 80));
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(Style::scale_locked(b));

    // The spotlight moves on: the first button gets its focus and feedback back.
    Button* other = add_button(room_, "门");
    other->setGeometry(100, 100, 100, 40);
    host_.target = other;
    layer_->poll_now();
    EXPECT_EQ(layer_->status().target, other);
    EXPECT_NE(b->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(Style::scale_locked(b));

    // A first meeting card, then a confirm dialog: no dims until they are gone.
    for (const char* card : {"story_card", "confirm_view"}) {
        auto* v = new Stand(
            card, std::string(card) == "story_card" ? static_cast<QGraphicsItem*>(room_) : router_);
        layer_->poll_now();
        EXPECT_FALSE(layer_->status().coach) << card;
        EXPECT_FALSE(layer_->status().target) << card;
        delete v;
        layer_->poll_now();
        EXPECT_TRUE(layer_->status().coach) << card;
        EXPECT_EQ(layer_->status().target, other) << card;
    }

    // The target goes away: the whole screen is dimmed, the hint stays, no
    // longer naming the widget that went.
    delete other;
    host_.target = nullptr;
    layer_->poll_now();
    EXPECT_TRUE(layer_->status().coach);
    EXPECT_FALSE(layer_->status().target);
    EXPECT_EQ(layer_->status().title, "跟着高亮走");
    ASSERT_TRUE(visible_button("跳过"));
    visible_button("跳过")->click();
    EXPECT_FALSE(tg_.game.tutorial_on());
    EXPECT_FALSE(layer_->status().coach);
}

// The target moves with no poll between: a relayout, its holder sliding in,
// a wider canvas. The hole is where the target is before the next frame,
// and the card follows what it keeps clear.
TEST_F(TutorialLayer, TheSpotlightFollowsItsTargetAtOnce) {
    tg_.game.edit().tutorial_step = 2;
    auto* holder = new Widget(room_);
    holder->setGeometry(0, 0, 1440, 810);
    Button* pin = add_button(holder, "柚子奶茶");
    pin->setGeometry(350, 294, 224, 91);
    Label* figure = add_label(room_, "体力 100/100");
    figure->setGeometry(400, 30, 120, 40);
    host_.target = pin;
    host_.keep = {figure};
    layer_->start_for_room();
    auto lit = [&](const char* why) {
        const TutorialManager::Status st = layer_->status();
        const QRectF r = pin->mapRectToItem(layer_, pin->rect());
        EXPECT_TRUE(st.hole.contains(r)) << why;
        EXPECT_FALSE(st.hint.intersects(st.hole)) << why;
        EXPECT_FALSE(st.hint.intersects(figure->mapRectToItem(layer_, figure->rect()))) << why;
    };
    lit("at the start");
    pin->setGeometry(450, 294, 240, 112);
    lit("the target laid out again");
    holder->setPos(60, 200);
    lit("its holder moved");
    figure->setGeometry(600, 680, 160, 40);
    lit("the kept figure moved");
    // The window turns wide: the canvas grows, then the screen lays out.
    const std::vector<QGraphicsWidget*> canvas = {router_, room_, holder, layer_};
    for (QGraphicsWidget* w : canvas) w->resize(1755, 810);
    pin->setGeometry(1300, 400, 240, 112);
    lit("on a wider canvas");
    EXPECT_EQ(layer_->status().target, pin);
}

// One counter on the hint card (its tag), and in the phone arrangement a
// skip button a finger can hit: 44 physical px at a 1170x540 window.
TEST_F(TutorialLayer, OneCounterAndAPhoneSizedSkip) {
    tg_.game.edit().tutorial_step = 2;
    Button* door = add_button(room_, "门");
    door->setGeometry(1100, 460, 220, 90);
    host_.target = door;
    host_.tag = QStringLiteral("新手委托 2 / 4");
    const QRegularExpression counter(QStringLiteral("\\d+\\s*/\\s*\\d+"));
    for (const bool phone : {false, true}) {
        tg_.game.edit().force_mobile_style = phone;
        layer_->start_for_room();
        std::vector<QString> counters;
        std::function<void(QGraphicsItem*)> scan = [&](QGraphicsItem* it) {
            if (!it->isVisible()) return;
            if (auto* l = dynamic_cast<Label*>(it); l && counter.match(l->text()).hasMatch())
                counters.push_back(l->text());
            for (QGraphicsItem* c : it->childItems()) scan(c);
        };
        scan(layer_);
        EXPECT_EQ(counters, std::vector<QString>{host_.tag}) << phone;
        Button* skip = visible_button("跳过");
        ASSERT_TRUE(skip) << phone;
        const qreal short_side = std::min(skip->size().width(), skip->size().height());
        if (phone)
            EXPECT_GE(short_side * 540 / 810, 44) << "physical px at 1170x540";
        else
            EXPECT_EQ(skip->size().height(), 36);
        EXPECT_TRUE(layer_->status().hint.contains(skip->mapRectToItem(layer_, skip->rect())))
            << phone;
    }
}

// Under the dims there is no scrolling: a target below its list's fold is
// scrolled into view before the hole is cut, and the hole lies on screen.
TEST_F(TutorialLayer, ATargetOutsideItsListIsScrolledIntoView) {
    tg_.game.edit().tutorial_step = 5;
    auto* list = new ScrollArea(room_);
    list->setGeometry(100, 100, 400, 300);
    auto* content = new Widget;
    content->setMinimumHeight(1200);
    list->set_content(content);
    list->resize(400, 300);
    struct Case {
        qreal y;
        bool scrolls;
    };
    for (const Case c : {Case{40, false}, Case{900, true}, Case{1150, true}}) {
        list->set_scroll_y(0);
        Button* buy = add_button(content, "买");
        buy->setGeometry(20, c.y, 120, 40);
        host_.target = buy;
        layer_->start_for_room();
        const QRectF hole = layer_->status().hole;
        EXPECT_EQ(list->scroll_y() > 0, c.scrolls) << c.y;
        const QRectF shown = buy->mapRectToItem(list, buy->rect());
        EXPECT_GE(shown.top(), 0) << c.y;
        EXPECT_LE(shown.bottom(), list->size().height()) << c.y;
        EXPECT_TRUE(QRectF(0, 0, 1440, 810).contains(hole)) << c.y;
        EXPECT_GT(hole.height(), 40) << c.y;
        delete buy;
    }
}

// The phone arrangement's larger type: the intro and closing cards still fit
// on the screen, top to bottom, with their buttons.
TEST(TutorialCard, FitsTheScreenInBothArrangements) {
    for (const bool phone : {false, true}) {
        kit_test::TestGame tg;
        kit_test::Stage stage;
        tg.game.edit().tutorial_active = true;
        tg.game.edit().guide_done = false;
        // The test's look kit has no game: take the phone's text scale by hand.
        Style::get().font_scale_override = phone ? 1.35 : 1.0;
        auto* router = new Widget(stage.root);
        router->resize(1440, 810);
        Host host;
        auto* layer = new TutorialManager(tg.ctx, host, router);
        layer->resize(1440, 810);
        for (const int step : {0, 6}) {
            tg.game.edit().tutorial_step = step;
            layer->start_for_room();
            QRectF all;
            for (QGraphicsItem* it : layer->childItems())
                for (QGraphicsItem* c : it->childItems())
                    if (c->isVisible() && dynamic_cast<Panel*>(c))
                        all = c->mapRectToItem(layer, c->boundingRect());
            ASSERT_FALSE(all.isEmpty()) << phone << step;
            EXPECT_GE(all.top(), 0) << phone << step;
            EXPECT_LE(all.bottom(), 810) << phone << step;
        }
    }
    Style::get().font_scale_override = 1.0;
}

}  // namespace

// The coach leaves with its target: closed, or hidden, the card and the
// spotlight go at once (after the events of the press that did it), not at
// the next poll and never onto the empty spot.
TEST_F(TutorialLayer, TheCoachLeavesWithItsTarget) {
    tg_.game.edit().tutorial_step = 5;
    for (bool close : {true, false}) {
        SCOPED_TRACE(close);
        auto* card = new Widget(room_);
        card->setGeometry(0, 0, 1440, 810);
        Button* keep = add_button(card, "收 好");
        keep->setGeometry(600, 500, 200, 60);
        host_.target = keep;
        layer_->start_for_room();
        ASSERT_EQ(layer_->status().key, "k");
        host_.target = nullptr;  // the rules find nothing once it is gone
        if (close)
            card->deleteLater();
        else
            card->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        const TutorialManager::Status st = layer_->status();
        EXPECT_TRUE(st.key.isEmpty());
        EXPECT_TRUE(st.hole.isEmpty());
        EXPECT_EQ(st.target, nullptr);
    }
}

// What the step asks her to read is lit with the target, and the hint card,
// narrower when it must be, keeps off it; with no room beside it, the target
// alone is lit and the card still keeps off the reading.
TEST_F(TutorialLayer, WhatIsToBeReadIsLitAndKeptClear) {
    tg_.game.edit().tutorial_step = 1;
    struct Case {
        QRectF card;
        bool lit_whole;
    };
    for (const Case c : {Case{{470, 100, 820, 600}, true}, Case{{150, 176, 1140, 480}, false}}) {
        SCOPED_TRACE(c.card.width());
        auto* card = new Widget(room_);
        card->setGeometry(c.card);
        Button* go = add_button(card, "继 续");
        go->setGeometry(c.card.width() / 2 - 100, c.card.height() - 90, 200, 60);
        host_.target = go;
        host_.lit = {card};
        layer_->start_for_room();
        const TutorialManager::Status st = layer_->status();
        const QRectF whole = card->mapRectToItem(layer_, card->rect());
        EXPECT_EQ(st.hole.contains(whole), c.lit_whole)
            << st.hint.x() << "," << st.hint.y() << " " << st.hint.width() << "x"
            << st.hint.height();
        EXPECT_TRUE(st.hole.contains(go->mapRectToItem(layer_, go->rect())));
        EXPECT_FALSE(st.hint.intersects(whole));
        delete card;
    }
}
