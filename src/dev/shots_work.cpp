// The screenshot views of the work loop: the workbench, the gig board, the
// order dialogue, the result card, the day summary and the game-over card.
// Each runs on the screenshot's own throwaway save; "_mobile" variants take
// the phone arrangement.
#include <functional>

#include "dev/shots.h"
#include "kit/clock.h"
#include "kit/style.h"
#include "model/game.h"
#include "screens/day_summary_screen.h"
#include "screens/gameover_screen.h"
#include "screens/result_screen.h"
#include "screens/work_screen.h"
#include "ui/common/cinema_fx.h"
#include "ui/order/order_dialog.h"
#include "ui/order/pc_gigs_view.h"

namespace dl {

namespace {

// A view inside a stage that calls `then` once the view is built.
class Stage : public View {
  public:
    Stage(View* inner, std::function<void(View*)> then) : inner_(inner), then_(std::move(then)) {}
    QString source_name() const override { return QStringLiteral("shot_stage"); }

  protected:
    void build() override {
        inner_->setParentItem(this);
        if (then_) then_(inner_);
    }

  private:
    View* inner_;
    std::function<void(View*)> then_;
};

// Registers a shot and its phone-arrangement twin ("_mobile").
struct Both {
    Both(const char* name, const ShotFactory& make) {
        ShotRegistrar plain(name, make);
        ShotRegistrar phone((std::string(name) + "_mobile").c_str(), [make](const Ctx& c) {
            c.game.edit().force_mobile_style = true;
            return make(c);
        });
    }
};

// A run in its first week with a real commission under way.
Record begin_commission(Game& g, const std::string& id) {
    RunState& s = g.edit();
    s.day = 4;
    s.money = 1240;
    s.stamina = 82;
    s.tutorial_active = false;
    s.guide_done = true;
    const Record o = g.order_by_id(id);
    g.begin_order(o);
    return o;
}

const Both work_shot("work_screen", [](const Ctx& c) {
    begin_commission(c.game, "x1");
    return new WorkScreen(c);
});

// The smallest UI size: a 1280 x 720 canvas, without the quoted wishes.
const Both work_small_shot("work_screen_small", [](const Ctx& c) {
    begin_commission(c.game, "x1");
    c.game.edit().ui_scale = 2;
    c.game.apply_ui_scale(false, true);
    return new WorkScreen(c);
});

const Both work_hint_shot("work_screen_hint", [](const Ctx& c) {
    begin_commission(c.game, "x1");
    return new Stage(new WorkScreen(c), [](View* v) { static_cast<WorkScreen*>(v)->ask_hint(); });
});

// For the bench: a pick every 0.2 s, so the poster is always springing.
const ShotRegistrar work_spring_shot("work_screen_spring", [](const Ctx& c) {
    begin_commission(c.game, "x1");
    return new Stage(new WorkScreen(c), [](View* v) {
        auto* w = static_cast<WorkScreen*>(v);
        clock::every_frame(w, [w, n = 0, t = 0.0](double dt) mutable {
            t += dt;
            if (t < 0.2) return;
            t = 0;
            w->pick(n % 3, (n / 3) % 3);
            ++n;
        });
    });
});

// The board on a given day, with the entry done from day 21 when asked.
QGraphicsWidget* board_on(const Ctx& c, int day, bool entry_done) {
    RunState& s = c.game.edit();
    s.day = day;
    s.stamina = 13;  // the dearer gigs out of reach
    s.tutorial_active = false;
    s.guide_done = true;
    if (entry_done) s.contest_work = Record{{"complete", true}, {"concept", "city"}};
    return new PcGigsView(c);
}
const Both gigs_day5("pc_gigs_view", [](const Ctx& c) { return board_on(c, 5, false); });
const Both gigs_day21("pc_gigs_view_day21", [](const Ctx& c) { return board_on(c, 21, false); });
const Both gigs_done("pc_gigs_view_done", [](const Ctx& c) { return board_on(c, 24, true); });

// The client's lines as the router builds them, the second one half typed.
QGraphicsWidget* dialog_mid_line(const Ctx& c, bool looping) {
    begin_commission(c.game, "yu_1");
    auto* d = new OrderDialog(c);
    d->setup(QStringLiteral("yu"), {"柚子给你做了一杯三分糖去冰，两只手捧着推过来：",
                                    "店里想给新出的桂花拿铁做一张小海报，贴在点单台旁边。要暖暖的，"
                                    "看一眼就想喝的那种。",
                                    "「不急的，糖要慢慢化开，图也是。」"});
    return new Stage(d, [looping](View* v) {
        auto* dlg = static_cast<OrderDialog*>(v);
        dlg->press();  // the first line whole
        dlg->press();  // the second starts typing
        if (!looping) {
            // Held mid-line: the reveal stopped at a third of the text.
            CinemaFx::finish_typewrite(dlg->body());
            dlg->body()->set_visible_chars(dlg->body()->char_count() / 3);
        } else {
            clock::every_frame(dlg, [dlg, t = 0.0](double dt) mutable {
                t += dt;
                if (t < 1.2) return;
                t = 0;
                if (!dlg->typing()) dlg->press(), dlg->press();
            });
        }
    });
}
const Both dialog_shot("order_dialog", [](const Ctx& c) { return dialog_mid_line(c, false); });
const ShotRegistrar dialog_bench("order_dialog_typing",
                                 [](const Ctx& c) { return dialog_mid_line(c, true); });

// A delivery booked as the router books it, with the given matches.
QGraphicsWidget* result_of(const Ctx& c, const Record& order, int matches, bool gig) {
    Game& g = c.game;
    RunState& s = g.edit();
    s.day = 6;
    s.money = 1480;
    s.stamina = 70;
    s.tutorial_active = false;
    s.guide_done = true;
    g.begin_order(order);
    const Record t = g.design_targets(order);
    const std::string tone = matches >= 1 ? get_str(t, "tone") : g.wrong_tone(get_str(t, "tone"));
    const int logo = matches >= 2 ? get_int(t, "logo", 1) : (get_int(t, "logo", 1) + 1) % 3;
    const int size = matches >= 3 ? get_int(t, "title_size", 2) : 1;
    Record r = g.evaluate_design(order, tone, logo, size);
    if (gig) r["gear"] = 0.25;
    g.finish_order(order, r);
    auto* v = new ResultScreen(c);
    v->setup(order, r);
    return v;
}
const Both result_three("result_screen", [](const Ctx& c) {
    return result_of(c, c.game.order_by_id("yu_1"), 3, false);
});
const Both result_one("result_screen_one", [](const Ctx& c) {
    return result_of(c, c.game.order_by_id("lin_1"), 0, false);
});
const Both result_gig("result_screen_gig", [](const Ctx& c) {
    c.game.edit().day = 6;
    return result_of(c, c.game.gigs_today()[0], 2, true);
});
// For the bench: the card built afresh every 1.2 s, so it keeps counting up.
const ShotRegistrar result_bench("result_screen_counting", [](const Ctx& c) {
    const Record order = c.game.order_by_id("yu_1");
    auto* stage = new Stage(static_cast<View*>(result_of(c, order, 3, false)), {});
    clock::every_frame(stage, [stage, c, order, t = 0.0](double dt) mutable {
        t += dt;
        if (t < 1.2) return;
        t = 0;
        for (QGraphicsItem* it : stage->childItems())
            if (auto* v = dynamic_cast<ResultScreen*>(it)) free_later(v);
        auto* v = new ResultScreen(c);
        v->setup(order, c.game.evaluate_design(order, "peach", 1, 0));
        v->setParentItem(stage);
    });
    return stage;
});

// The close of a day as end_day returns it, on the given day.
QGraphicsWidget* summary_of(const Ctx& c, int day, int done, int money_in) {
    Game& g = c.game;
    RunState& s = g.edit();
    s.day = day;
    s.money = 1200;
    s.tutorial_active = false;
    s.guide_done = true;
    s._day_start_money = 1200 - money_in;
    s._day_done = done;
    s._day_income = std::max(0, money_in);
    auto* v = new DaySummaryScreen(c);
    v->setup(g.end_day());
    return v;
}
const Both summary_shot("day_summary_screen",
                        [](const Ctx& c) { return summary_of(c, 10, 2, 860); });
const Both summary_day20("day_summary_screen_day20",
                         [](const Ctx& c) { return summary_of(c, 20, 0, -35); });
const Both summary_day30("day_summary_screen_day30",
                         [](const Ctx& c) { return summary_of(c, 30, 1, 120); });
const Both over_broke("gameover_screen", [](const Ctx& c) {
    c.game.edit().day = 17;
    c.game.edit().money = 6;
    auto* v = new GameOverScreen(c);
    v->setup(QStringLiteral("broke"));
    return v;
});
const Both over_evict("gameover_screen_evict", [](const Ctx& c) {
    c.game.edit().day = 30;
    c.game.edit().money = 312;
    return new GameOverScreen(c);
});

}  // namespace

}  // namespace dl
