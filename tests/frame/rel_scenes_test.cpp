// The place encounters: the first-meeting card and the arc scenes.
#include <QSignalSpy>

#include "kit_util.h"
#include "rel_fixture.h"
#include "ui/common/cinema_fx.h"
#include "ui/rel/rin_meet_view.h"
#include "ui/story/story_card.h"
#include "ui/story/trace_memory_view.h"
#include "ui/rel/yu_meet_view.h"

namespace dl::test {
namespace {

// Puts the story cards and arc scenes on the test window, presses or taps them as a player would,
// and then reads both the text on screen and the run's state. Settling lets the typed text reach
// its end, so tests about typing skip it and process events once instead. Tests that open several
// views free each one and settle before the next, so that no old card is left to take a tap. The
// closing tests count signals, because two ways out may be used on the same view.
class ScenesTest : public RelTest {
  protected:
    // The flag governs only the settle after show_story. The still empty card has already settled
    // inside show(), so passing false leaves just the typing unfinished.
    StoryCard* card(const char* cid, const Record& replies = Record::object(),
                    bool settled = true) {
        auto* v = show(new StoryCard(ctx()));
        v->show_story(QString::fromLatin1(cid), 0, QStringLiteral("你认识了她。"), replies);
        if (settled) settle();
        return v;
    }
    // The scene is handed over before the view is shown, because a view builds as it enters.
    RinMeetView* rin(const Record& scene) {
        auto* v = new RinMeetView(ctx());
        v->setup(scene);
        return show(v);
    }
    static Record scene(const char* json) { return Record::parse(json); }
};

TEST_F(ScenesTest, MeetingAnswersGiveTheirAffinityAndReply) {
    struct Case {
        int start, which, after;
        Record replies;
        const char* reply;
    };
    // Listening gives 3 and joking gives 1, but at 85 the gain is halved and rounded up: 3 becomes
    // 2, so she ends at 87. A missing reply and an empty one both fall back to the built-in line.
    for (const Case& c :
         {Case{10, 0, 13, Record{{"listen", "她点点头。"}}, "她点点头。"},
          Case{85, 0, 87, Record::object(), "她愣了一下，然后笑了：「你还挺会听人说话的。」"},
          Case{10, 1, 11, Record{{"joke", ""}}, "她翻了个白眼，但没真的生气。"}}) {
        // Set again for each row, since the row before has already raised it.
        game_->edit().affinity.set("su", c.start);
        StoryCard* v = card("su", c.replies);
        const Record& labels = get_obj(game_->tables().meet_choices, "su");
        EXPECT_EQ(captions(v), (QStringList{qs(get_str(labels, "listen", "认真听她说完")),
                                            qs(get_str(labels, "joke", "开个玩笑带过去"))}));
        v->answer(c.which);
        settle();
        EXPECT_EQ(game_->affinity_of("su"), c.after);
        EXPECT_TRUE(shown(v).contains(c.reply)) << c.reply;
        EXPECT_EQ(captions(v), (QStringList{"收好这段回忆"}));
        QSignalSpy closed(v, &View::closed);
        ASSERT_TRUE(press(v, "收好这段回忆"));
        // The same tap closes a card that is still unanswered. After the button has closed this
        // one, it must not send the signal a second time.
        kit_test::click(*window_->game_scene(), QPointF(10, 10));
        EXPECT_EQ(closed.size(), 1);
        v->free();
        settle();
    }
}

TEST_F(ScenesTest, ATapOnTheDimBeforeAnsweringClosesWithNoGain) {
    game_->edit().affinity.set("lu", 20);
    StoryCard* v = card("lu");
    QSignalSpy closed(v, &View::closed);
    // This point lies on the dim outside the card; the typing tests tap the card itself.
    kit_test::click(*window_->game_scene(), QPointF(10, 10));
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(game_->affinity_of("lu"), 20);
}

TEST_F(ScenesTest, TheMeetingTextTypesAndAPressOnTheCardShowsItWhole) {
    StoryCard* v = card("lu", Record::object(), false);
    // A single pass over the events starts the typing without finishing it; settling here would
    // leave nothing for the tap to complete.
    QCoreApplication::processEvents();
    EXPECT_NE(v->text_shown(), "你认识了她。");
    // Its layout is the whole text's from the start.
    kit_test::click(*window_->game_scene(), QPointF(720, 405));
    EXPECT_EQ(v->text_shown(), "你认识了她。");
    // The tap that completes the text is used up by that and must not also pick an answer.
    EXPECT_FALSE(v->answered());
}

TEST_F(ScenesTest, AMeetingTooLongForItsAreaFollowsItsTypingToTheEnd) {
    struct Case {
        int paragraphs;
        bool scrolls;
    };
    const Case cases[] = {{1, false}, {12, true}};
    // Walks down the item tree to the first scroll area it meets and returns null when there is
    // none, which is why the caller asserts on the result first.
    auto area_of = [](QGraphicsItem* root) -> ScrollArea* {
        std::vector<QGraphicsItem*> todo{root};
        while (!todo.empty()) {
            QGraphicsItem* it = todo.back();
            todo.pop_back();
            if (auto* a = dynamic_cast<ScrollArea*>(it)) return a;
            for (QGraphicsItem* k : it->childItems()) todo.push_back(k);
        }
        return nullptr;
    };
    for (const bool phone : {false, true}) {
        // Set before the cards are created, so that both are built in the style under test.
        game_->edit().force_mobile_style = phone;
        for (const Case& c : cases) {
            QStringList paras;
            for (int i = 0; i < c.paragraphs; ++i)
                paras << QStringLiteral("第%1段：她把杯子推过来，说这杯算她请的。").arg(i);
            const QString text = paras.join("\n");
            // Names the failing case: "1/12" is the phone style with twelve paragraphs.
            const std::string at = std::to_string(phone) + "/" + std::to_string(c.paragraphs);
            // Typed to the end: the last line is in sight and the start lies above.
            StoryCard* v = show(new StoryCard(ctx()));
            v->show_story("lu", 0, text);
            settle();
            ScrollArea* area = area_of(v);
            ASSERT_TRUE(area) << at;
            EXPECT_EQ(area->max_scroll() > 0.5, c.scrolls) << at;
            // At the end of the text nothing is left below, so the cue is off even when the text
            // scrolls. The top fade is on only when some lines have moved out above.
            EXPECT_FALSE(area->scroll_cue()) << at;
            EXPECT_EQ(area->top_fade(), c.scrolls) << at;
            // Holds for the short text as well, where both values are about zero.
            EXPECT_NEAR(area->scroll_y(), area->max_scroll(), 0.5) << at;
            v->free();
            settle();
            // A tap on the text while it types shows it whole.
            v = show(new StoryCard(ctx()), false);
            v->show_story("lu", 0, text);
            QCoreApplication::processEvents();
            // Makes sure the text was still incomplete, so the check after the tap proves that the
            // tap finished it.
            ASSERT_NE(v->text_shown(), text) << at;
            kit_test::click(*window_->game_scene(), kit_test::centre_of(area_of(v)));
            EXPECT_EQ(v->text_shown(), text) << at;
            v->free();
            settle();
        }
    }
}

TEST_F(ScenesTest, RinLinesFollowTheFlagsAndTheHeadingHerOwnActs) {
    const Record s = scene(R"({"scene_id": "t1", "title": "测试", "lines": [
        {"who": "narrator", "text": "走廊。"},
        {"who": "rin", "text": "你来了。", "if_flags": ["met_twice"]},
        {"who": "you", "text": "嗯。", "if_none": ["met_twice"]}]})");
    RinMeetView* v = rin(s);
    // Without the flag the if_flags line is dropped and its if_none counterpart stays; once
    // met_twice is set the two change places.
    EXPECT_EQ(v->line_texts(), (QStringList{"走廊。", "嗯。"}));
    EXPECT_EQ(captions(v), (QStringList{"继续"}));
    const Record& acts = get_list(game_->tables().rin_arc_data, "acts");
    ASSERT_EQ(acts.size(), 4u);
    // Day 12 falls in the second band, 8 to 15, hence index 1. Day 24 opens the fourth, index 3.
    EXPECT_EQ(v->heading(), QStringLiteral("第 12 天 · ") + qs(to_text(acts[1])));
    // None of rin's captions is one of the other arc's.
    for (const auto& a : acts)
        for (const auto& y : get_list(game_->tables().yu_arc_data, "acts"))
            EXPECT_NE(to_text(a), to_text(y));
    v->free();
    settle();
    game_->edit().rin_arc.flags["met_twice"] = true;
    game_->edit().day = 24;
    v = rin(s);
    EXPECT_EQ(v->line_texts(), (QStringList{"走廊。", "你来了。"}));
    EXPECT_EQ(v->heading(), QStringLiteral("第 24 天 · ") + qs(to_text(acts[3])));
    EXPECT_EQ(v->title_text(), "测试");
}

TEST_F(ScenesTest, AnArcChoiceRecordsTheSceneAndShowsTheReply) {
    game_->edit().day = 9;
    game_->edit().affinity.set("rin", 10);
    Record s = game_->take_rin_arc_scene();
    ASSERT_FALSE(s.empty());
    const Record opts = get_list(get_obj(s, "choice"), "options");
    ASSERT_GE(opts.size(), 2u);
    RinMeetView* v = rin(s);
    EXPECT_EQ(captions(v), (QStringList{qs(get_str(opts[0], "t")), qs(get_str(opts[1], "t"))}));
    QSignalSpy done(v, &View::done);
    ASSERT_TRUE(press(v, qs(get_str(opts[0], "t"))));
    // At 10 the option's gain arrives in full; the halving seen at 85 does not apply.
    EXPECT_EQ(game_->affinity_of("rin"), 10 + get_int(opts[0], "aff", 0));
    EXPECT_TRUE(game_->state().rin_arc.seen.contains(get_str(s, "scene_id")));
    EXPECT_EQ(game_->state().rin_arc.last_meet_day, 9);
    EXPECT_TRUE(v->line_texts().contains(qs(get_str(opts[0], "reply"))));
    EXPECT_EQ(captions(v), (QStringList{"继续"}));
    v->choose(1);  // answered already
    EXPECT_EQ(game_->affinity_of("rin"), 10 + get_int(opts[0], "aff", 0));
    ASSERT_TRUE(press(v, "继续"));
    // The button has already finished the scene, so this second call must not send done again.
    v->finish();
    EXPECT_EQ(done.size(), 1);
    // The day is still 9, the same as last_meet_day, so the arc holds its next scene back.
    EXPECT_TRUE(game_->take_rin_arc_scene().empty()) << "one scene a day";
}

TEST_F(ScenesTest, AnArcSceneWithOneOptionIsRecordedWhenClosed) {
    // The last scenes of the arc offer no choice; one with a single option counts the same.
    for (const auto& sc : get_list(game_->tables().rin_arc_data, "scenes")) {
        // Takes the first scene with fewer than two options and returns after checking it, so the
        // failure at the end is reached only if the table has no such scene.
        if (get_list(get_obj(sc, "choice"), "options").size() >= 2) continue;
        game_->edit().day = get_int(sc, "day_min", 1);
        Record s = sc;
        // A scene read straight from the table is keyed by id, while the view records it under
        // scene_id, so the key is copied over.
        s["scene_id"] = get_str(sc, "id");
        RinMeetView* v = rin(s);
        EXPECT_EQ(captions(v), (QStringList{"继续"}));
        ASSERT_TRUE(press(v, "继续"));
        EXPECT_TRUE(game_->state().rin_arc.seen.contains(get_str(sc, "id")));
        EXPECT_EQ(game_->state().rin_arc.last_meet_day, game_->state().day);
        v->free();
        settle();
        return;
    }
    FAIL() << "the arc has no scene without a choice";
}

TEST_F(ScenesTest, YuSceneAndKeepsakeAreBuiltButNothingOpensThem) {
    // Switching this arc on stops the build here, so whoever does it has to revisit a test that
    // expects no scene to be offered.
    static_assert(!Game::yu_arc_enabled);
    EXPECT_TRUE(game_->take_yu_arc_scene().empty());
    Record s = get_list(game_->tables().yu_arc_data, "scenes").at(0);
    s["scene_id"] = get_str(s, "id");
    auto* y = new YuMeetView(ctx());
    y->setup(s);
    show(y);
    EXPECT_EQ(y->source_name(), "yu_meet_view");
    EXPECT_TRUE(y->heading().contains("第二幕 · 涨租"));
    EXPECT_TRUE(shown(y).contains("柚子 · 奶茶店老板娘"));
    y->free();
    settle();

    // The pointer turns null when the view is destroyed, which is what the last check reads.
    QPointer<TraceMemoryView> t = new TraceMemoryView(ctx());
    t->setup({}, QStringLiteral("一张便签。"), {});
    show(t.data());
    EXPECT_TRUE(shown(t).contains("她留下的东西"));
    QSignalSpy closed(t.data(), &View::closed);
    // The press, the cancel and the free all come before the next settle. They must add up to one
    // closed signal and one removal.
    button(t, "收 好")->click();
    t->close_card();  // the cancel key in the same frame
    t->free();        // and an opener's free
    settle();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(t) << "it removes itself";
}

}  // namespace
}  // namespace dl::test
