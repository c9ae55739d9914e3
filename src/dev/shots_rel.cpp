// Screenshot views of the relationship overlays: the talk, the date, the
// gift picker, the profile card, the first-meeting card and the arc scenes.
// Each runs on the screenshot's own throwaway save, in a run's second week.
#include <functional>
#include <memory>
#include <vector>

#include "dev/shots.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cover_picture.h"
#include "ui/rel/date_view.h"
#include "ui/rel/gift_picker.h"
#include "ui/rel/offline_talk_view.h"
#include "ui/rel/profile_view.h"
#include "ui/rel/rin_meet_view.h"
#include "ui/story/story_card.h"
#include "ui/story/trace_memory_view.h"
#include "ui/rel/yu_meet_view.h"

namespace dl {

namespace {

// The shared starting point. Each factory below calls it first and makes its own changes
// afterwards, since the values set here would otherwise overwrite them: offline_talk_view_reply
// raises yu from 52 to 64, and the story card goes back to day 1.
void sample_run(Game& g) {
    RunState& s = g.edit();
    s.day = 12;
    s.money = 1860;
    s.stamina = 88;
    s.tutorial_active = false;
    // Nine are marked as met, but only yu, rin and lin get an affinity here; the other six keep
    // what the save holds.
    for (const char* cid : {"yu", "man", "lin", "zhi", "boss", "su", "bai", "lu", "rin"})
        s.met_flags.set(cid, true);
    s.affinity.set("yu", 52);
    s.affinity.set("rin", 34);
    s.affinity.set("lin", 66);
    s.last_style["yu"] = Record{{"tone", "mint"},  {"logo", 2},
                                {"title_size", 0}, {"order_title", "柚子绿茶 · 夏日新品海报"},
                                {"stars", 3},      {"day", 11}};
    s.memory["yu"] = Record{{"say", "茶叶蛋是不是又胖了"}, {"day", 11}};
    s.gifts.set("milk_tea", 2);
    s.gifts.set("clay_cup", 1);
    s.gifts.set("cookies", 3);
    s.gift_count.set("lin", 2);
    s.date_count.set("lin", 1);
}

// A view over a place's picture, then one more step once it is built.
class Stage : public View {
  public:
    Stage(const Ctx& ctx, QString bg, std::function<View*(const Ctx&)> make,
          std::function<void(View&)> then = {})
        : ctx_(ctx), bg_(std::move(bg)), make_(std::move(make)), then_(std::move(then)) {}
    QString source_name() const override { return QStringLiteral("rel_stage"); }

  protected:
    void build() override {
        // An empty bg means no picture at all, for the views whose factories pass {}. Otherwise it
        // is made first so that it paints under the view.
        if (!bg_.isEmpty()) new CoverPicture(this, Style::get().picture(bg_, {1440, 810}));
        View* v = make_(ctx_);
        v->setParentItem(this);
        if (then_) then_(*v);
    }

  private:
    Ctx ctx_;
    QString bg_;
    std::function<View*(const Ctx&)> make_;
    std::function<void(View&)> then_;
};

// Presses the n-th button whose caption starts with prefix.
void press(View& v, const QString& prefix, int n = 0) {
    // A std::function because the lambda has to call itself. It visits a button before its
    // children, and n is shared by all levels of the recursion, so matches are counted over the
    // whole tree.
    std::function<bool(QGraphicsItem*)> walk = [&](QGraphicsItem* it) {
        for (QGraphicsItem* c : it->childItems()) {
            // The n-- stands last in the chain so that only visible buttons with the right prefix
            // use it up. With n = 1 the first match compares 1 and leaves 0; the second compares 0
            // and is clicked.
            if (auto* b = dynamic_cast<Button*>(c);
                b && b->isVisible() && b->text().startsWith(prefix) && n-- == 0) {
                b->click();
                return true;
            }
            // Passing true upwards ends every level at once: one press a call, and no list is
            // walked further after a click that may have changed the tree.
            if (walk(c)) return true;
        }
        return false;
    };
    walk(&v);
}

// Registered at start-up; the phone arrangement comes from --mobile.
void shot(const char* name, ShotFactory make) {
    // A function-local static exists from the first call on, so it is ready whenever start-up
    // reaches shot(). The registering itself happens in the ShotRegistrar constructor, where a
    // name used twice keeps the later factory.
    static std::vector<std::unique_ptr<ShotRegistrar>> keep;
    keep.push_back(std::make_unique<ShotRegistrar>(name, std::move(make)));
}

// The bool is there so that its initialiser runs at start-up and registers the views. The
// factories do not run then; one runs when make_shot finds it by name.
const bool registered = [] {
    shot("offline_talk_view", [](const Ctx& c) -> QGraphicsWidget* {
        sample_run(c.game);
        return new Stage(
            c, {},
            [](const Ctx& cx) {
                auto* v = new OfflineTalkView(cx);
                v->setup(QStringLiteral("yu"));
                return v;
            },
            [](View& v) { press(v, QStringLiteral("「")); });
    });
    shot("offline_talk_view_reply", [](const Ctx& c) -> QGraphicsWidget* {
        sample_run(c.game);
        c.game.edit().affinity.set("yu", 64);
        return new Stage(
            c, {},
            [](const Ctx& cx) {
                auto* v = new OfflineTalkView(cx);
                v->setup(QStringLiteral("yu"));
                return v;
            },
            [](View& v) {
                // The second press searches the tree afresh, so it takes the first matching button
                // visible after the first click.
                press(v, QStringLiteral("「"));
                press(v, QStringLiteral("「"));
            });
    });
    shot("offline_talk_view_greeting", [](const Ctx& c) -> QGraphicsWidget* {
        sample_run(c.game);
        return new Stage(c, {}, [](const Ctx& cx) {
            auto* v = new OfflineTalkView(cx);
            v->setup(QStringLiteral("yu"));
            return v;
        });
    });
    // Returns a factory, with the arguments captured by value because it is called long after this
    // lambda has returned. cid stays a bare pointer, so pass string literals. A negative place or
    // answer skips that step.
    auto date = [](const char* cid, bool paid, int place, int answer = -1) {
        return [=](const Ctx& c) -> QGraphicsWidget* {
            sample_run(c.game);
            Game& g = c.game;
            Record script = get_obj(g.tables().date_data, cid);
            if (paid) g.edit().date_count.set(cid, 2);
            g.edit().date_memory[cid] = Record{
                {"choice", "「就在这儿坐一会儿吧。」"}, {"day", 10}, {"place", "去河边走走"}};
            // Opened as the place's 邀约 opens it, so her answer is paid and counted.
            if (paid) g.start_date(cid);
            return new Stage(
                c, {},
                [=](const Ctx& cx) {
                    auto* v = new DateView(cx);
                    v->setup(QString::fromLatin1(cid), script, paid);
                    return v;
                },
                [place, answer](View& v) {
                    auto* d = static_cast<DateView*>(&v);
                    if (place >= 0) d->choose_place(place);
                    if (answer >= 0) d->answer(answer);
                });
        };
    };
    shot("date_view", date("lin", true, -1));
    shot("date_view_place", date("lin", true, 0));
    // The one unpaid case: date_count is left alone, start_date is not called, and setup gets paid
    // as false.
    shot("date_view_invited", date("yu", false, 2));
    // Traced: lin's date_count goes from 1 to 2, start_date runs, and once the view is on the
    // stage choose_place(1) is followed by answer(0).
    shot("date_view_answer", date("lin", true, 1, 0));
    shot("gift_picker", [](const Ctx& c) -> QGraphicsWidget* {
        sample_run(c.game);
        return new Stage(c, QStringLiteral("assets/places/tea_pm.jpg"), [](const Ctx& cx) {
            auto* v = new GiftPicker(cx);
            v->setup(QStringLiteral("yu"));
            return v;
        });
    });
    shot("gift_picker_given", [](const Ctx& c) -> QGraphicsWidget* {
        sample_run(c.game);
        return new Stage(
            c, QStringLiteral("assets/places/tea_pm.jpg"),
            [](const Ctx& cx) {
                auto* v = new GiftPicker(cx);
                v->setup(QStringLiteral("yu"));
                return v;
            },
            [](View& v) { static_cast<GiftPicker&>(v).give(QStringLiteral("clay_cup")); });
    });
    shot("profile_view", [](const Ctx& c) -> QGraphicsWidget* {
        sample_run(c.game);
        return new Stage(c, QStringLiteral("assets/places/studio_pm.jpg"), [](const Ctx& cx) {
            auto* v = new ProfileView(cx);
            v->setup(QStringLiteral("lin"));
            return v;
        });
    });
    auto card = [](bool answered) {
        return [answered](const Ctx& c) -> QGraphicsWidget* {
            sample_run(c.game);
            // Undoes the met flag and the day 12 from sample_run before take_meet_for is called,
            // so the save stands at a first day with yu still unmet. The meeting is taken once
            // here and captured by value for the later step.
            c.game.edit().met_flags.set("yu", false);
            c.game.edit().day = 1;
            const Record meet = c.game.take_meet_for("yu");
            return new Stage(
                c, {}, [](const Ctx& cx) { return new StoryCard(cx); },
                [meet, answered](View& v) {
                    // The maker above only constructs the StoryCard, where other views get their
                    // setup call; its content arrives in this step, so answer(0) has to follow
                    // show_story.
                    auto& sc = static_cast<StoryCard&>(v);
                    sc.show_story(QStringLiteral("yu"), 0, qs(get_str(meet, "text")),
                                  Record{{"listen", get_str(meet, "listen")},
                                         {"joke", get_str(meet, "joke")}});
                    if (answered) sc.answer(0);
                });
        };
    };
    shot("story_card", card(false));
    shot("story_card_answered", card(true));
    auto rin = [](const char* id, int answer) {
        return [=](const Ctx& c) -> QGraphicsWidget* {
            sample_run(c.game);
            Game& g = c.game;
            g.edit().day = 25;
            g.edit().rin_arc.flags["for_herself"] = true;
            // Stays null if no scene has this id; the assignment after the loop then makes it an
            // object holding scene_id alone. On duplicates the last match wins. It is a copy, so
            // adding the key leaves the table unchanged.
            Record scene;
            for (const auto& sc : get_list(g.tables().rin_arc_data, "scenes"))
                if (get_str(sc, "id") == id) scene = sc;
            scene["scene_id"] = id;
            return new Stage(
                c, {},
                [scene](const Ctx& cx) {
                    auto* v = new RinMeetView(cx);
                    v->setup(scene);
                    return v;
                },
                [answer](View& v) {
                    if (answer >= 0) static_cast<RinMeetView&>(v).choose(answer);
                });
        };
    };
    shot("rin_meet_view", rin("r08_eve", -1));
    shot("rin_meet_view_answer", rin("r08_eve", 0));
    shot("rin_meet_view_plain", rin("r09_breakfast", -1));
    shot("yu_meet_view", [](const Ctx& c) -> QGraphicsWidget* {
        sample_run(c.game);
        // Taken by position, where rin's scenes are found by id, so reordering the table changes
        // what is shown; at(0) throws if the list is empty.
        Record scene = get_list(c.game.tables().yu_arc_data, "scenes").at(0);
        scene["scene_id"] = get_str(scene, "id");
        return new Stage(c, {}, [scene](const Ctx& cx) {
            auto* v = new YuMeetView(cx);
            v->setup(scene);
            return v;
        });
    });
    shot("trace_memory_view", [](const Ctx& c) -> QGraphicsWidget* {
        sample_run(c.game);
        return new Stage(c, QStringLiteral("assets/room_night.jpg"), [](const Ctx& cx) {
            auto* v = new TraceMemoryView(cx);
            v->setup(QStringLiteral("一罐柚子酱"),
                     QStringLiteral("玻璃罐上贴着一张便签，字是她的：「熬的时候想起你。」"),
                     QStringLiteral("smile"));
            return v;
        });
    });
    return true;
}();

}  // namespace
}  // namespace dl
