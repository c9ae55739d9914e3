// Her story scene, the archive, the album and the memory list on the canvas:
// taps, what an answer records (a replay nothing), and that each reports once.
#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QSignalSpy>

#include "kit/card_host.h"
#include "kit/clock.h"
#include "kit_util.h"
#include "model/game.h"
#include "screens/album_screen.h"
#include "ui/story/character_story_view.h"
#include "ui/story/gallery_confession_view.h"
#include "ui/story/memory_view.h"
#include "ui/story/story_archive_view.h"

namespace {

using dl::Button;
using dl::Record;

QString bare(QString s) {
    s.remove(QChar(' '));
    s.remove(QChar(0x3000));
    return s;
}

// A Game on tables of the test's own, the save in a throwaway folder.
struct OwnTables {
    // The folders are declared first so that they are destroyed last: QTemporaryDir deletes its
    // directory on destruction, and the port and game work on these paths. For the same reason
    // port stands above game, which is built on it.
    QTemporaryDir res, user;
    std::unique_ptr<dl::PlainPort> port;
    std::unique_ptr<dl::Game> game;
    // The files are written before the Game is built on the port. The data folder holds just what
    // the map names, so a test knows all the content its scenes can draw on.
    explicit OwnTables(const std::map<QString, QByteArray>& files) {
        QDir().mkpath(res.path() + "/data");
        for (const auto& [name, text] : files) {
            QFile f(res.path() + "/data/" + name);
            f.open(QIODevice::WriteOnly);
            f.write(text);
        }
        port = std::make_unique<dl::PlainPort>(res.path().toStdString(), user.path().toStdString());
        port->quiet = true;
        game = std::make_unique<dl::Game>(*port, dl::GameOptions{.seed = 5, .load_save = false});
    }
    // Null until a test sets it. ctx() copies the pointer at the time of the call, so a card host
    // has to be assigned before the context for a screen is made.
    dl::CardHost* cards = nullptr;
    dl::Ctx ctx() { return dl::Ctx{*game, nullptr, nullptr, nullptr, cards}; }
};

const QByteArray kCast = R"({"characters": {"yu": {"name": "柚子"}, "lin": {"name": "林砚"}},
                             "orders": []})";
// Stage 1: a narrator line of 68 characters, one of hers, then two answers.
// Stage 2: no answers at all.
const QByteArray kStories = R"({"yu": {
  "1": {"title": "常客", "expr": "happy",
        "lines": [{"who": "narrator", "text": "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八"},
                  {"who": "yu", "text": "你来啦。"}],
        "choice": {"prompt": "怎么回答？",
                   "options": [{"t": "我会常来", "aff": 4, "reply": "她笑了。"},
                               {"t": "随便坐坐", "aff": 1, "reply": "她点点头。"}]}},
  "2": {"title": "涨租", "lines": [{"who": "yu", "text": "房东又来了。"}]}}})";
// This event has no lines and no prompt, so its scene opens on an empty panel and the first tap
// leads to the answer.
const QByteArray kEvents = R"({"yu": [{"title": "雨天", "lines": [],
  "choice": {"options": [{"t": "借伞给她", "aff": 3, "reply": "她撑着伞走了。"}]}}]})";
const QByteArray kExpr = R"({"yu": ["calm", "happy", "shy"]})";

class StoryScene : public ::testing::Test {
  protected:
    // The stepped clock is switched on before any view exists, so typing and fades advance through
    // frames() and the frame counts in these tests do not depend on the speed of the machine.
    StoryScene()
        : w_({{"orders.json", kCast},
              {"character_stories.json", kStories},
              {"character_events.json", kEvents},
              {"expressions.json", kExpr}}) {
        dl::clock::set_stepped(true);
    }
    // The switch belongs to the clock and not to this fixture, so it is put back for tests that
    // run later in the same process.
    ~StoryScene() override { dl::clock::set_stepped(false); }

    template <class V>
    V* show(V* v) {
        v->setParentItem(stage_.root);
        v->resize(stage_.root->size());
        // One frame runs here, so a scene has already had 1/60 s of typing when show() returns.
        frames(1);
        return v;
    }
    static void frames(int n) {
        // Each step is 1/60 s, so frames(60) is one second of scene time. Events are flushed once,
        // after the last step.
        for (int i = 0; i < n; ++i) dl::clock::step(1 / 60.0);
        kit_test::flush();
    }
    // Visible, enabled buttons under item whose caption (spaces removed) is text.
    static Button* button(QGraphicsItem* under, const QString& text) {
        for (QGraphicsItem* c : under->childItems()) {
            if (!c->isVisible()) continue;
            // A disabled button is passed over, so null here can mean absent, hidden or disabled.
            if (auto* b = dynamic_cast<Button*>(c);
                b && b->isEnabled() && bare(b->text()) == bare(text))
                return b;
            if (Button* b = button(c, text)) return b;
        }
        return nullptr;
    }
    static QStringList labels(QGraphicsItem* under) {
        QStringList all;
        for (QGraphicsItem* c : under->childItems()) {
            if (!c->isVisible()) continue;
            if (auto* l = dynamic_cast<dl::Label*>(c)) all << l->text();
            all << labels(c);
        }
        return all;
    }
    // A press once the cards have faded in (a fully clear item takes no press).
    void press(Button* b) {
        // A failed ASSERT returns from press() alone: the click is skipped and the failure
        // recorded, but the calling test carries on.
        ASSERT_TRUE(b);
        // 36 frames are 0.6 s of clock time, which gives the cards time to fade in before the
        // click.
        frames(36);
        kit_test::click(stage_.scene, kit_test::centre_of(b));
        frames(1);
    }
    // A tap on the scene's open ground, above the panel.
    void tap_ground() {
        // The point has to stay clear of the panel and the answers, because the tests use this
        // both to advance lines and to show that a tap beside the answers is ignored.
        kit_test::click(stage_.scene, QPointF(720, 200));
        frames(1);
    }
    dl::CharacterStoryView* scene(int stage, bool replay = false) {
        auto* v = new dl::CharacterStoryView(w_.ctx());
        v->setup(QStringLiteral("yu"), stage, replay);
        show(v);
        return v;
    }
    dl::Game& g() { return *w_.game; }

    // Declared before stage_ so that it is destroyed after it: views left on the stage refer to
    // this game and its tables.
    OwnTables w_;
    kit_test::Stage stage_;
};

TEST_F(StoryScene, TapsFinishALineThenMoveOnThenOpenTheQuestion) {
    // 40 is under the 60 that the stage's "happy" opening needs, so the portrait falls back to
    // what pick_expr gives.
    g().edit().affinity.set("yu", 40);
    auto* v = scene(1);
    EXPECT_EQ(v->portrait_expr(), QString::fromStdString(g().pick_expr("yu")))
        << "a happy opening waits for affinity 60";
    ASSERT_EQ(v->line_count(), 2);
    EXPECT_TRUE(v->typing());
    EXPECT_TRUE(labels(v).contains(QStringLiteral("点击跳过")));
    tap_ground();
    EXPECT_FALSE(v->typing()) << "the first tap completes the line";
    EXPECT_EQ(v->line_index(), 0) << "without moving on";
    EXPECT_TRUE(labels(v).contains(QStringLiteral("点击继续")));
    tap_ground();
    EXPECT_EQ(v->line_index(), 1);
    EXPECT_TRUE(labels(v).contains(QStringLiteral("柚子")));
    // One second is ample for a line of four characters, so this line ends without a tap. The next
    // tap therefore moves on instead of completing it.
    frames(60);
    EXPECT_FALSE(v->typing()) << "her short line types itself out";
    tap_ground();
    EXPECT_TRUE(v->choice_open());
    EXPECT_TRUE(labels(v).contains(QStringLiteral("怎么回答？")));
    EXPECT_TRUE(labels(v).contains(QStringLiteral("你的回答")));
    tap_ground();
    tap_ground();
    EXPECT_TRUE(v->choice_open()) << "taps beside the answers do nothing";
    EXPECT_TRUE(button(v, QStringLiteral("我会常来")));
}

TEST_F(StoryScene, ANarratorLineOfSixtyEightIsWholeAfterASecond) {
    g().edit().affinity.set("yu", 70);
    auto* v = scene(1);
    EXPECT_EQ(v->portrait_expr(), QStringLiteral("happy")) << "at 60 or more she opens happy";
    // show() has already run one frame, so this makes 51, or 0.85 s, with the line still typing.
    // The 16 below bring it to 67, about 1.12 s, by which time all 68 characters are out.
    frames(50);
    EXPECT_TRUE(v->typing());
    frames(16);
    EXPECT_FALSE(v->typing());
}

TEST_F(StoryScene, AnAnswerRecordsOnceAndTheCloseMarksTheStage) {
    g().edit().affinity.set("yu", 40);
    // The first visit answers and is dropped before its close; the second gives the other answer
    // and closes. Affinity goes 40 + 4 = 44 and stays there, since the second answer's 1 is not
    // paid, though its own reply and face are still shown.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        auto* v = scene(1);
        QSignalSpy done(v, &dl::View::done);
        while (!v->choice_open()) tap_ground();
        press(button(v, visit == 0 ? QStringLiteral("我会常来") : QStringLiteral("随便坐坐")));
        EXPECT_EQ(g().affinity_of("yu"), 44) << "a stage's answer pays once";
        EXPECT_EQ(g().character_story_choice("yu", 1), "我会常来") << "the first caption stays";
        EXPECT_TRUE(labels(v).contains(visit == 0 ? QStringLiteral("她笑了。")
                                                  : QStringLiteral("她点点头。")));
        EXPECT_TRUE(labels(v).contains(QStringLiteral("这段记忆已经留下")));
        EXPECT_FALSE(button(v, QStringLiteral("随便坐坐"))) << "the answers are gone";
        EXPECT_EQ(v->portrait_expr(),
                  visit == 0 ? QStringLiteral("happy") : QStringLiteral("calm"));
        // The scene left unclosed (the room rebuilt under it) comes back.
        if (visit == 0) {
            // Answering and finishing are recorded separately: the choice is already stored here,
            // but progress moves with the close, so the stage is still due.
            EXPECT_EQ(g().character_story_progress("yu"), 0);
            delete v;
            continue;
        }
        // The pointer is kept and pressed twice. The view does not free itself on done, so the
        // button is still there for the second press, which must not report again.
        Button* keep = button(v, QStringLiteral("收好"));
        press(keep);
        press(keep);
        EXPECT_EQ(done.count(), 1);
        EXPECT_EQ(g().character_story_progress("yu"), 1);
        delete v;
    }
}

TEST_F(StoryScene, AReplayRecordsNothing) {
    g().edit().affinity.set("yu", 50);
    g().edit().char_story_seen.set("yu", 1);
    g().edit().story_choices["yu"] = Record{{"1", "我会常来"}};
    g().edit().day = 5;
    // The memory carries the current day, 5, which gives a live scene one extra line ahead of the
    // stage's two: 2 in the replay, 3 in the live scene at the end.
    g().edit().memory["yu"] = Record{{"say", "下次带速写本"}, {"day", 5}};
    auto* v = scene(1, true);
    EXPECT_EQ(v->line_count(), 2) << "no memory line in a replay";
    EXPECT_TRUE(labels(v).contains(QStringLiteral("回 忆\u3000·\u30001 / 4")));
    QSignalSpy done(v, &dl::View::done);
    while (!v->choice_open()) tap_ground();
    press(button(v, QStringLiteral("随便坐坐")));
    press(button(v, QStringLiteral("收好")));
    EXPECT_EQ(done.count(), 1);
    // The replay's answer is worth 1, so 51 here would mean that it had been paid. The stored
    // caption likewise stays the one from the first time.
    EXPECT_EQ(g().affinity_of("yu"), 50);
    EXPECT_EQ(g().character_story_choice("yu", 1), "我会常来");
    EXPECT_EQ(g().character_story_progress("yu"), 1);

    auto* live = scene(1);
    EXPECT_EQ(live->line_count(), 3) << "the memory line leads a scene that is no replay";
}

// Content without answers once left the scene with no way to close.
TEST_F(StoryScene, AQuestionWithoutAnswersOffersKeepAtOnce) {
    // Stage 2 has one line and no choice entry, so the scene supplies its own prompt and goes
    // straight to the closing button.
    auto* v = scene(2);
    QSignalSpy done(v, &dl::View::done);
    while (!v->choice_open()) tap_ground();
    Button* keep = button(v, QStringLiteral("收好"));
    ASSERT_TRUE(keep);
    EXPECT_TRUE(labels(v).contains(QStringLiteral("你准备怎么回答？")));
    press(keep);
    EXPECT_EQ(done.count(), 1);
    // Progress takes the number of the stage that was closed: it reads 2 although stage 1 was not
    // played in this test.
    EXPECT_EQ(g().character_story_progress("yu"), 2);
}

TEST_F(StoryScene, AnEventPaysEachTimeAndIsMarkedSeenOnClose) {
    g().edit().affinity.set("yu", 10);
    // Both rounds answer, but just the second closes. Affinity goes 10 + 3 + 3 = 16, while
    // progress reaches 1 from the single close.
    for (int round = 0; round < 2; ++round) {
        auto* v = new dl::CharacterStoryView(w_.ctx());
        v->setup_event(QStringLiteral("yu"), 0);
        show(v);
        EXPECT_TRUE(labels(v).contains(QStringLiteral("日 常 · 事 件")));
        EXPECT_EQ(v->line_count(), 0);
        EXPECT_TRUE(labels(v).contains(QStringLiteral("点击继续"))) << "an empty panel";
        tap_ground();
        ASSERT_TRUE(v->choice_open());
        press(button(v, QStringLiteral("借伞给她")));
        if (round == 1) press(button(v, QStringLiteral("收好")));
        delete v;
    }
    EXPECT_EQ(g().affinity_of("yu"), 16);
    EXPECT_EQ(g().character_event_progress("yu"), 1);
}

// The scene once could report while it was still entering the tree.
TEST_F(StoryScene, MissingContentReportsOnceOnTheNextFrame) {
    auto* v = new dl::CharacterStoryView(w_.ctx());
    // The test's stories hold stages 1 and 2 for her, so stage 3 finds nothing to play.
    v->setup(QStringLiteral("yu"), 3);
    // The spy is attached before the view enters, so that a report sent during entry would be
    // counted. show() is avoided for the same reason: it runs a frame, and the check for zero has
    // to come before any frame.
    QSignalSpy done(v, &dl::View::done);
    v->setParentItem(stage_.root);
    EXPECT_EQ(done.count(), 0) << "not while it enters";
    frames(2);
    EXPECT_EQ(done.count(), 1);
    // Further frames pass to show that the report is not repeated while the view is still on the
    // stage.
    frames(5);
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(labels(v).isEmpty()) << "it showed nothing";
    EXPECT_EQ(g().character_story_progress("yu"), 0);
}

TEST_F(StoryScene, TheArchiveReplaysAStageOnTopAndClosesOnce) {
    g().edit().affinity.set("yu", 50);
    g().edit().char_story_seen.set("yu", 1);
    g().edit().story_choices["yu"] = Record{{"1", "我会常来"}};
    auto* a = new dl::StoryArchiveView(w_.ctx());
    a->setup(QStringLiteral("yu"));
    show(a);
    QSignalSpy closed(a, &dl::View::closed);
    EXPECT_TRUE(labels(a).contains(QStringLiteral("已解锁 1 / 4 段")));
    EXPECT_TRUE(labels(a).contains(QStringLiteral("你的回答：我会常来")));
    // Stage 2 exists in the table but is past her progress of 1, so the archive gives its number
    // and hides its title.
    EXPECT_TRUE(labels(a).contains(QStringLiteral("第 2 章\u3000未解锁")));
    // The replay opens over the archive at the same place, so from here tap_ground() drives the
    // replay, and buttons are looked up under replaying() rather than under the archive, which has
    // a "收好" of its own.
    press(button(a, QStringLiteral("第 1 章\u3000常客")));
    ASSERT_TRUE(a->replaying());
    EXPECT_TRUE(a->replaying()->is_replay());
    while (!a->replaying()->choice_open()) tap_ground();
    press(button(a->replaying(), QStringLiteral("随便坐坐")));
    press(button(a->replaying(), QStringLiteral("收好")));
    EXPECT_FALSE(a->replaying()) << "the replay is freed, the archive shows again";
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(g().affinity_of("yu"), 50);
    press(button(a, QStringLiteral("收好")));
    // A click in the corner, beside the card, comes after the button has already closed the
    // archive, and must not report a second time.
    kit_test::click(stage_.scene, QPointF(10, 10));
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(StoryScene, TheAlbumCountsAndOpensItsOverlays) {
    // One key is a listed ending and the other is not, so the count is 1 of 9 and not 2. The story
    // count of 1 comes from lin alone, as yu has no stage seen here.
    g().edit().achievements.set("love_yu", true);
    g().edit().achievements.set("not_listed", true);
    g().edit().char_story_seen.set("lin", 1);
    // This must come before ctx() on the next line, or the album would be given a null card host
    // and have nowhere to open its overlays.
    w_.cards = new dl::CardHost(stage_.root);
    auto* album = show(new dl::AlbumScreen(w_.ctx()));
    QSignalSpy back(album, &dl::AlbumScreen::back_pressed);
    const QStringList texts = labels(album);
    EXPECT_TRUE(texts.contains(QStringLiteral("1 / 9")));
    EXPECT_TRUE(texts.contains(QStringLiteral("故事 1 / 4")))
        << "lin's card is locked but has a story";
    EXPECT_TRUE(texts.contains(QStringLiteral("恋人结局 · 已解锁")));
    EXPECT_TRUE(button(album, QStringLiteral("回看告白")));
    EXPECT_TRUE(button(album, QStringLiteral("故事回看")));

    album->open_memory();
    frames(1);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    dl::MemoryView* memory = nullptr;
    // The album does not hand back the overlay it opens, so the test finds it by type among the
    // host's cards.
    for (dl::View* c : w_.cards->cards())
        if (auto* m = dynamic_cast<dl::MemoryView*>(c)) memory = m;
    ASSERT_TRUE(memory);
    EXPECT_TRUE(labels(memory).contains(
        QStringLiteral("还没有可以回看的片段。\n再去接几单，或者和她们多聊几句。")));
    // QPointer turns null when the view is deleted, so the check below can accept either a freed
    // or a hidden card without touching a dead pointer.
    QPointer<dl::MemoryView> kept(memory);
    EXPECT_TRUE(memory->unhandled_key(&esc)) << "the list takes the key first";
    frames(1);
    EXPECT_TRUE(!kept || !kept->isVisible());

    album->open_confession(QStringLiteral("yu"));
    frames(1);
    dl::GalleryConfessionView* replay = nullptr;
    for (dl::View* c : w_.cards->cards())
        if (auto* r = dynamic_cast<dl::GalleryConfessionView*>(c)) replay = r;
    ASSERT_TRUE(replay);
    EXPECT_TRUE(labels(replay).contains(QStringLiteral("她站在楼下，好像有话要说。")));
    QPointer<dl::GalleryConfessionView> shown(replay);
    press(button(replay, QStringLiteral("收好")));
    EXPECT_TRUE(!shown || !shown->isVisible());

    // With both overlays gone, the same key now goes to the album itself, which consumes it and
    // asks to go back once.
    EXPECT_TRUE(album->unhandled_key(&esc));
    EXPECT_EQ(back.count(), 1);
}

}  // namespace
