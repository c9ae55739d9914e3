// The close of a run and the story scene through the router: the chain's pick
// is the ending's whatever the answer, and a scene with nothing to play
// reports once and is freed once.
#include <QElapsedTimer>

#include "router_fixture.h"

namespace {

using dl::test::RouterTest;

class StoryClose : public RouterTest {};

TEST_F(StoryClose, TheChainsPickIsOnTheEndingWhateverTheAnswer) {
    start_router();
    dl::Game& g = *game_;
    struct Case {
        const char* answer;
        const char* chosen;  // the name on the ending card
    };
    const std::string man = dl::get_str(g.character("man"), "name");
    for (const Case& c : {Case{"silent", man.c_str()}, Case{"love", man.c_str()}}) {
        SCOPED_TRACE(c.answer);
        g.new_game();
        g.edit().day = 31;
        g.edit().met_flags.set("yu", true);
        g.edit().met_flags.set("man", true);
        g.edit().affinity.set("yu", 95);
        g.edit().affinity.set("man", 85);
        router_->show_room();
        settle();
        ASSERT_EQ(screen(), QStringLiteral("room_screen")) << "a confession is due";
        // The chain picked the second candidate; the scene got this answer.
        ASSERT_TRUE(g.pick_confess_target("man"));
        ASSERT_TRUE(g.record_confession(c.answer));
        on_screen("confession_done");
        ASSERT_EQ(screen(), QStringLiteral("ending_view"));
        EXPECT_TRUE(
            texts_under(router_->current_screen())
                .contains(QStringLiteral("你选择了：%1").arg(QString::fromStdString(c.chosen))));
    }
}

TEST_F(StoryClose, AStoryWithNothingToPlayIsFreedOnce) {
    start_router();
    router_->show_room();
    settle();
    ASSERT_TRUE(
        router_->open(QStringLiteral("CharacterStoryView"), dl::Record::array({"nobody", 2})));
    ASSERT_TRUE(overlay(QStringLiteral("character_story_view")));
    // Its report comes on a later frame, once the router holds it.
    QElapsedTimer t;
    t.start();
    while (overlay(QStringLiteral("character_story_view")) && t.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        settle();
    }
    EXPECT_FALSE(overlay(QStringLiteral("character_story_view")));
    for (dl::View* v : router_->overlays()) EXPECT_NE(v->source_name(), "character_story_view");
}

}  // namespace
