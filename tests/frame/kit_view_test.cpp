// Views: deferred freeing from both sides, the toast, and the shot registry.
#include <gtest/gtest.h>

#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "dev/shots.h"
#include "kit/style.h"
#include "kit/toast.h"
#include "kit/view.h"
#include "kit_util.h"

using namespace dl;

namespace {

class Card : public View {
  public:
    QString source_name() const override { return "card_view"; }
    Button* ok = nullptr;

  protected:
    void build() override {
        ok = Style::get().button("好", true);
        ok->setParentItem(this);
        ok->setGeometry(100, 100, 200, 78);
        connect(ok, &Button::clicked, this, [this] {
            Q_EMIT done();
            free();  // closes itself from its own handler
        });
    }
};

}  // namespace

TEST(KitView, FreedByItselfAndByItsOpener) {
    QGraphicsScene scene;
    auto* root = new Widget;
    scene.addItem(root);
    root->resize(800, 600);
    QPointer<Card> card = new Card;
    card->setParentItem(root);
    EXPECT_EQ(card->source_name(), "card_view");
    int done = 0;
    QObject::connect(card, &View::done, [&] {
        ++done;
        free_later(card);  // the opener frees it too, inside the same signal
    });
    kit_test::click(scene, {200, 139});
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(card);                // still there until the frame ends
    EXPECT_FALSE(card->isVisible());  // but no longer takes the pointer
    kit_test::click(scene, {200, 139});
    EXPECT_EQ(done, 1);
    kit_test::flush();
    EXPECT_FALSE(card);
    free_later(card);  // a freed view: nothing happens
    free_later(nullptr);
}

TEST(KitView, ParentGoingFirstIsSafe) {
    QGraphicsScene scene;
    auto* root = new Widget;
    scene.addItem(root);
    QPointer<Card> card = new Card;
    card->setParentItem(root);
    card->free();
    delete root;  // takes the card with it before its deferred delete runs
    EXPECT_FALSE(card);
    kit_test::flush();
}

TEST(KitView, ToastAnimatesAndRemovesItself) {
    QGraphicsScene scene;
    auto* root = new Widget;
    scene.addItem(root);
    root->resize(1440, 810);
    QPointer<Widget> pill = show_toast(root, "体力不够");
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->opacity(), 0.0);
    EXPECT_NEAR(pill->scale(), 0.94, 1e-9);
    EXPECT_NEAR(pill->y() + pill->size().height() / 2, 265, 0.5);  // the band's middle
    EXPECT_NEAR(pill->x() + pill->size().width() / 2, 720, 0.5);
    EXPECT_TRUE(pill->ignores_pointer());
    auto* seq = pill->findChild<QSequentialAnimationGroup*>();
    ASSERT_TRUE(seq);
    EXPECT_EQ(seq->totalDuration(), 220 + 700 + 300);
    seq->setCurrentTime(400);
    EXPECT_EQ(pill->opacity(), 1.0);
    EXPECT_NEAR(pill->scale(), 1.0, 1e-9);
    finish_animations(&scene);
    kit_test::flush();
    EXPECT_FALSE(pill);

    QPointer<Widget> phone = show_toast(root, "已发送", {560, 660, 0.7, false});
    EXPECT_EQ(phone->scale(), 1.0);
}

// A short toast holds what its caller asks; a long one holds long enough to be read.
TEST(KitView, ToastHoldsByItsLength) {
    QGraphicsScene scene;
    auto* root = new Widget;
    scene.addItem(root);
    root->resize(1440, 810);
    const QString shift =
        QStringLiteral("一个小朋友把颜料泼到了你的裤子上。家长很不好意思，塞给你一个红包。");
    ASSERT_EQ(shift.toUcs4().size(), 33);
    const std::pair<QString, int> cases[] = {{QStringLiteral("体力不够"), 700},
                                             {QStringLiteral("茉莉花茶 · 已放入仓库"), 1440},
                                             {shift, 3960}};
    for (const auto& [text, hold] : cases) {
        QPointer<Widget> pill = show_toast(root, text);
        auto* seq = pill->findChild<QSequentialAnimationGroup*>();
        ASSERT_TRUE(seq);
        EXPECT_EQ(seq->totalDuration(), 220 + hold + 300) << text.toStdString();
    }
}

TEST(KitView, ShotRegistryMakesNamedViews) {
    const std::vector<std::string> names = shot_names();
    for (const char* n : {"kit", "cinema", "confirm_view"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    kit_test::TestGame tg;
    std::unique_ptr<QGraphicsWidget> v(make_shot("kit", tg.ctx));
    ASSERT_TRUE(v);
    EXPECT_EQ(dynamic_cast<View*>(v.get())->source_name(), "kit_sheet");
    EXPECT_EQ(make_shot("no_such_view", tg.ctx), nullptr);
}
