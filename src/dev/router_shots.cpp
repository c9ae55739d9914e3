// The screenshot views of the run's front: the title, the second-playthrough
// choice, the opening, the pause menu and the HUD bar. Each runs on the
// screenshot's own throwaway save.
#include <functional>

#include "app/router.h"
#include "app/router_test_access.h"
#include "dev/shots.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cover_picture.h"
#include "ui/hud/hud_bar.h"
#include "ui/run/opening_cutscene.h"

namespace dl {

namespace {

// A run in its second week: something to continue, a date agreed, mail waiting.
void sample_progress(Game& g) {
    RunState& s = g.edit();
    s.day = 12;
    s.money = 1860;
    s.stamina = 64;
    s.design_xp = 520;
    s.done_orders.set("shot_order", true);
    s.scheduled_date = Record{{"cid", "yu"}, {"day", 14}};
    s.unread.set("yu", 1);
    // The run's beats so far were read on their days; the room opens none of them again.
    while (!g.take_story_beat().empty()) {
    }
}

// The router, started, then one more step of the run.
class RouterStage : public View {
  public:
    RouterStage(const Ctx& ctx, std::function<void(Router&)> then)
        : ctx_(ctx), then_(std::move(then)) {}
    QString source_name() const override { return QStringLiteral("router_stage"); }

  protected:
    void build() override {
        auto* r = new Router(ctx_);
        r->setParentItem(this);
        if (then_) then_(*r);
    }

  private:
    Ctx ctx_;
    std::function<void(Router&)> then_;
};

// The HUD bar over the room, as the room shows it.
class HudStage : public View {
  public:
    explicit HudStage(const Ctx& ctx) : ctx_(ctx) {}
    QString source_name() const override { return QStringLiteral("hud_stage"); }

  protected:
    void build() override {
        Game& g = ctx_.game;
        new CoverPicture(this, Style::get().picture(qs(g.room_tex()), {1440, 810}));
        hud_ = new HudBar(ctx_);
        hud_->setParentItem(this);
    }
    void relayout() override {
        if (hud_) hud_->setGeometry(QRectF(20, 18, size().width() - 40, 120));
    }

  private:
    Ctx ctx_;
    HudBar* hud_ = nullptr;
};

const ShotRegistrar title_shot("title", [](const Ctx& c) {
    sample_progress(c.game);
    return new RouterStage(c, {});
});

const ShotRegistrar ngplus_shot("ngplus", [](const Ctx& c) {
    Game& g = c.game;
    sample_progress(g);
    g.edit().ng_plus_ready = true;
    g.edit().ng_plus_cash = 4285;
    g.edit().ng_plus_items = Record{{"gifts", {{"flower", 2}, {"cake", 1}}}, {"seeds", 2}};
    return new RouterStage(c, [](Router& r) { RouterTestAccess::new_game(r); });
});

const ShotRegistrar opening_shot("opening", [](const Ctx& c) {
    return new RouterStage(c, [](Router& r) {
        r.show_opening();
        if (auto* o = qobject_cast<OpeningCutscene*>(r.current_screen())) o->pose_first_line();
    });
});

const ShotRegistrar menu_shot("menu", [](const Ctx& c) {
    sample_progress(c.game);
    return new RouterStage(c, [](Router& r) {
        r.show_room();
        r.show_menu();
    });
});

const ShotRegistrar hud_shot("hud", [](const Ctx& c) {
    sample_progress(c.game);
    return new HudStage(c);
});

}  // namespace

}  // namespace dl
