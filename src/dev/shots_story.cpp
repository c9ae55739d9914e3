// Screenshots of the story cards, each over the room as the room opens it.
#include <functional>

#include "dev/shots.h"
#include "kit/card_host.h"
#include "kit/style.h"
#include "model/game.h"
#include "screens/album_screen.h"
#include "screens/ending_view.h"
#include "ui/story/character_story_view.h"
#include "ui/story/confess_chain.h"
#include "ui/story/confession_view.h"
#include "ui/common/cover_picture.h"
#include "ui/story/event_view.h"
#include "ui/story/fragment_view.h"
#include "ui/story/memory_view.h"
#include "ui/story/moment_view.h"
#include "ui/story/story_archive_view.h"
#include "ui/story/story_beat_view.h"

namespace dl {

namespace {

// The room's picture with a card laid over it.
class OverRoom : public View {
  public:
    // Both functions are only stored here and run later from build(). An empty then leaves the
    // card as it opens.
    OverRoom(const Ctx& ctx, std::function<View*(const Ctx&)> make,
             std::function<void(View*)> then = {})
        : ctx_(ctx), make_(std::move(make)), then_(std::move(then)) {}
    QString source_name() const override { return QStringLiteral("over_room"); }

  protected:
    void build() override {
        // The picture is chosen before make_ runs, so a change that make_ makes to the save does
        // not affect which room is shown.
        new CoverPicture(this, Style::get().picture(qs(ctx_.game.room_tex()), {1440, 810}));
        card_ = make_(ctx_);
        // With a card host in the context the card is opened through it; otherwise it becomes a
        // plain child, drawn over the picture because it was added later.
        if (ctx_.cards)
            ctx_.cards->open(card_.data());
        else
            card_->setParentItem(this);
        // Comes after the card has been opened or parented, for steps that need it in place, such
        // as tapping or scrolling. The pointer is tested again because opening may have deleted
        // the card.
        if (then_ && card_) then_(card_);
    }

  private:
    Ctx ctx_;
    std::function<View*(const Ctx&)> make_;
    std::function<void(View*)> then_;
    // A guarded pointer, which turns null by itself when the card is deleted.
    QPointer<View> card_;
};

// Returns before make or then has run, so the lambdas passed in must hold what they use by value
// or take it from their arguments. Changes a shot makes to the save before this call are in place
// when the card is made.
QGraphicsWidget* over_room(const Ctx& c, std::function<View*(const Ctx&)> make,
                           std::function<void(View*)> then = {}) {
    return new OverRoom(c, std::move(make), std::move(then));
}

// Constructing this object during static initialization registers the shot; the lambda is handed
// over, not run, at that point. The other shots below register in the same way.
const ShotRegistrar beat_shot("story_beat_view", [](const Ctx& c) {
    // The day goes with the 5 given to setup() and with the text, which says 25 days are left (5 +
    // 25 = 30). Change them together.
    c.game.edit().day = 5;
    return over_room(c, [](const Ctx& ctx) {
        auto* v = new StoryBeatView(ctx);
        v->setup(5, QStringLiteral("梅雨季的第一场雨"),
                 QStringLiteral("早上醒来，窗外的雨下得正密。楼下的早餐铺撑起了蓝色雨棚，"
                                "油条的香味顺着楼道飘上来。\n\n离截稿还有 25 天。"
                                "你把画板往窗边挪了挪，今天也要好好画。"));
        return v;
    });
});

const ShotRegistrar event_shot("event_view", [](const Ctx& c) {
    Game& g = c.game;
    g.edit().day = 18;
    // Kept below the 200 that the first choice costs, so the card is shown with a choice the run
    // cannot pay for: 150 - 200 = -50.
    g.edit().money = 150;
    return over_room(c, [](const Ctx& ctx) {
        auto* v = new EventView(ctx);
        v->setup(
            Record{{"id", "pc"},
                   {"title", "电脑罢工了"},
                   {"text",
                    "一早按下开机键，屏幕只亮了一下就黑了。离交稿还有两天，"
                    "文件都在里面。"},
                   {"choices",
                    Record::array({Record{{"t", "送去维修店（-¥200）"}, {"money", -200}},
                                   Record{{"t", "自己拆开试试（-18 体力）"}, {"stamina", -18}}})}});
        return v;
    });
});

const ShotRegistrar moment_shot("moment_view", [](const Ctx& c) {
    return over_room(c, [](const Ctx& ctx) {
        auto* v = new MomentView(ctx);
        v->setup(QStringLiteral("yu"),
                 QStringLiteral("新菜单今天上墙啦！海报是一位很厉害的设计师帮忙做的，"
                                "路过的客人都停下来拍照。谢谢你，下次来店里，奶茶我请～"));
        return v;
    });
});

const ShotRegistrar fragment_shot("fragment_view", [](const Ctx& c) {
    return over_room(c, [](const Ctx& ctx) {
        auto* v = new FragmentView(ctx);
        v->setup(QStringLiteral("yu"), QString());
        return v;
    });
});

// A run at its close: a few orders done, the entry finished, her story told.
void run_close(Game& g) {
    // Affinity, met flags, confession and contest entry are not touched, so an ending shot can set
    // its own before ending() calls this.
    RunState& s = g.edit();
    s.day = 31;
    s.money = 3260;
    for (const char* id : {"o1", "o2", "o3", "o4", "o5", "o6", "o7"}) s.done_orders.set(id, true);
    s.achievements.set("first_order", true);
}

const ShotRegistrar chain_shot("confess_chain", [](const Ctx& c) {
    run_close(c.game);
    return over_room(c, [](const Ctx& ctx) {
        auto* v = new ConfessChain(ctx);
        v->setup({"yu", "lin", "su"});
        return v;
    });
});

const ShotRegistrar chain_pick_shot("confess_chain_pick", [](const Ctx& c) {
    run_close(c.game);
    return over_room(c, [](const Ctx& ctx) {
        auto* v = new ConfessChain(ctx);
        std::vector<std::string> all;
        const Record& cast = ctx.game.tables().characters;
        // Takes the ids from the character table, so a character added there joins this shot
        // without a change here. "anon" is the one entry left out.
        for (auto it = cast.begin(); it != cast.end(); ++it)
            if (it.key() != "anon") all.push_back(it.key());
        v->setup(all);
        // Needs the list from setup() first. It is called while the card is being made, so before
        // the card is opened, unlike the steps passed as then.
        v->skip_to_choice();
        return v;
    });
});

const ShotRegistrar confession_shot("confession_view", [](const Ctx& c) {
    run_close(c.game);
    return over_room(c, [](const Ctx& ctx) {
        auto* v = new ConfessionView(ctx);
        v->setup(QStringLiteral("yu"));
        return v;
    });
});

QGraphicsWidget* ending(const Ctx& c, const char* cid, const char* ach) {
    run_close(c.game);
    auto* v = new EndingView(c);
    // Only the text is worked out from the save. The character and the achievement are shown as
    // the caller gives them, so a shot that wants all three to match has to prepare the save
    // beforehand.
    const Record e = c.game.ending_for();
    v->setup(QString::fromUtf8(cid), qs(get_str(e, "text")), QString::fromUtf8(ach));
    return v;
}

// These four fields are set before ending(), which reads the save through ending_for();
// run_close() leaves them as they are.
const ShotRegistrar ending_shot("ending_view", [](const Ctx& c) {
    c.game.edit().affinity.set("yu", 100);
    c.game.edit().met_flags.set("yu", true);
    c.game.edit().confession = "love";
    c.game.edit().confess_target = "yu";
    return ending(c, "yu", "love_yu");
});

const ShotRegistrar ending_epilogue_shot("ending_view_epilogue", [](const Ctx& c) {
    // Here ending() runs as the make step, so run_close() changes the save only once the room's
    // picture has been chosen. Both casts hold because ending() makes an EndingView. The epilogue
    // is asked for in the then step, with the card already open.
    return over_room(
        c, [](const Ctx& ctx) { return static_cast<View*>(ending(ctx, "yu", "love_yu")); },
        [](View* v) { static_cast<EndingView*>(v)->show_epilogue(); });
});

// A friend ending whose achievement has no epilogue: the title button at once.
const ShotRegistrar ending_plain_shot("ending_view_no_epilogue", [](const Ctx& c) {
    c.game.edit().affinity.set("lin", 70);
    return ending(c, "lin", "friend_lin_draft");
});

const ShotRegistrar ending_single_shot("ending_view_single",
                                       [](const Ctx& c) { return ending(c, "", "single"); });

// ---- her story, the album and the memories ----

// yu halfway through her story: two stages seen, an answer kept, a word said
// to her yesterday.
void story_midway(Game& g) {
    RunState& s = g.edit();
    s.day = 12;
    s.guide_done = true;
    s.met_flags.set("yu", true);
    s.affinity.set("yu", 64);
    // Two stages seen makes stage 3 the next one, which is the stage the story shots open.
    s.char_story_seen.set("yu", 2);
    // Answers are kept by stage number written as a string, with the full text of the answer as
    // the value.
    s.story_choices["yu"] = Record{{"1", "那就照着外婆的字，一笔一笔描下来"}};
    // The day is one less than the run's day 12 above; move the two together to keep this as
    // yesterday.
    s.memory["yu"] = Record{{"say", "下次我带速写本来"}, {"day", 11}};
}

CharacterStoryView* story_scene(const Ctx& ctx, int stage, bool replay = false) {
    auto* v = new CharacterStoryView(ctx);
    v->setup(QStringLiteral("yu"), stage, replay);
    return v;
}

// Taps on until her own line shows (whole), or until the question is open.
void tap_until(View* v, bool to_choice) {
    // Meant only for cards made by story_scene(); the cast is not checked.
    auto* scene = static_cast<CharacterStoryView*>(v);
    // An open question ends the loop in both modes, so no tap is spent on it. The bound of 64 ends
    // the loop even if a scene never reaches a question.
    for (int i = 0; i < 64 && !scene->choice_open(); ++i) {
        // Stops at the first line with index 2 or more that has finished typing. At index 2 with
        // the text still running the test fails, so the scene gets another tap and is tested
        // again.
        if (!to_choice && scene->line_index() >= 2 && !scene->typing()) break;
        scene->tap();
    }
}

const ShotRegistrar story_line_shot("character_story_view", [](const Ctx& c) {
    story_midway(c.game);
    // The taps go in the then step, so that they reach a scene that is already open.
    return over_room(
        c, [](const Ctx& ctx) -> View* { return story_scene(ctx, 3); },
        [](View* v) { tap_until(v, false); });
});

// The first line still typing (for the frame bench).
const ShotRegistrar story_typing_shot("character_story_view_typing", [](const Ctx& c) {
    story_midway(c.game);
    // No then step, so nothing taps the scene and it stays as it opens.
    return over_room(c, [](const Ctx& ctx) -> View* { return story_scene(ctx, 3); });
});

const ShotRegistrar story_choice_shot("character_story_view_choice", [](const Ctx& c) {
    story_midway(c.game);
    return over_room(
        c, [](const Ctx& ctx) -> View* { return story_scene(ctx, 3); },
        [](View* v) { tap_until(v, true); });
});

const ShotRegistrar story_event_shot("character_story_view_event", [](const Ctx& c) {
    story_midway(c.game);
    return over_room(c, [](const Ctx& ctx) -> View* {
        auto* v = new CharacterStoryView(ctx);
        // Set up through setup_event() instead of setup(). The character is lin, while
        // story_midway() fills in only yu's progress.
        v->setup_event(QStringLiteral("lin"), 0);
        return v;
    });
});

// Earlier runs left a few endings; this run has gone some way.
void album_state(Game& g) {
    // Called first as the base. With yu's 2 stages from there, and man's 1 and zhi's 3 added
    // below, the album shows three characters at different points.
    story_midway(g);
    RunState& s = g.edit();
    for (const char* id : {"love_yu", "friend_lin", "single", "contest_gold"})
        s.achievements.set(id, true);
    s.char_story_seen.set("man", 1);
    s.char_story_seen.set("zhi", 3);
    s.bond_seen.set("yu_30", true);
    s.bond_seen.set("lin_30", true);
    s.bond_seen.set("yu_60", true);
    s.done_orders.set("x1", true);
    s.done_orders.set("x12", true);
}

const ShotRegistrar album_shot("album_screen", [](const Ctx& c) {
    album_state(c.game);
    // The screen is returned bare, without the room behind it; the shots that must act on an open
    // album go through over_room() instead.
    return new AlbumScreen(c);
});

// Scrolled down to the achievement cards.
const ShotRegistrar album_ach_shot("album_screen_achievements", [](const Ctx& c) {
    album_state(c.game);
    // Uses over_room() for its then step: the scroll is asked for once the screen has been opened.
    return over_room(
        c, [](const Ctx& ctx) -> View* { return new AlbumScreen(ctx); },
        [](View* v) { static_cast<AlbumScreen*>(v)->scroll_to_achievements(); });
});

QGraphicsWidget* over_album(const Ctx& c, std::function<void(AlbumScreen*)> open) {
    album_state(c.game);
    // open is captured by value because it runs from OverRoom's build(), after this function has
    // returned; a reference would dangle by then.
    return over_room(
        c, [](const Ctx& ctx) -> View* { return new AlbumScreen(ctx); },
        [open](View* v) { open(static_cast<AlbumScreen*>(v)); });
}

const ShotRegistrar memory_shot("memory_view", [](const Ctx& c) {
    // Opened by the album's own method, so the memory card comes up over the album and not
    // straight over the room.
    return over_album(c, [](AlbumScreen* a) { a->open_memory(); });
});

const ShotRegistrar memory_empty_shot("memory_view_empty", [](const Ctx& c) {
    // album_state() is left out on purpose of the empty case: the view gets the save as it came,
    // without the word to yu that story_midway() stores.
    return over_room(c, [](const Ctx& ctx) -> View* { return new MemoryView(ctx); });
});

const ShotRegistrar archive_shot("story_archive_view", [](const Ctx& c) {
    // By now the save has yu at two stages seen with one answer kept, which gives her archive
    // something to show.
    return over_album(c, [](AlbumScreen* a) { a->open_archive(QStringLiteral("yu")); });
});

const ShotRegistrar gallery_shot("gallery_confession_view", [](const Ctx& c) {
    return over_album(c, [](AlbumScreen* a) { a->open_confession(QStringLiteral("yu")); });
});

}  // namespace

}  // namespace dl
