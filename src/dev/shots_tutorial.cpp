// The screenshot views of the first-run tutorial, each on the real router:
// the intro card over the first room, the coach on the workbench and on the
// city map, and the closing card over the mall. "_mobile" variants take the
// phone arrangement.
#include <functional>

#include "app/router.h"
#include "app/router_test_access.h"
#include "dev/shots.h"
#include "model/game.h"
#include "ui/run/tutorial_manager.h"

namespace dl {

namespace {

// The router, started, then one step of the tutorial shown.
class TutorialStage : public View {
  public:
    TutorialStage(const Ctx& ctx, std::function<void(Router&)> then)
        : ctx_(ctx), then_(std::move(then)) {}
    QString source_name() const override { return QStringLiteral("tutorial_stage"); }

  protected:
    void build() override {
        auto* r = new Router(ctx_);
        r->setParentItem(this);
        if (then_) then_(*r);
        if (r->tutorial()) r->tutorial()->start_for_room();
    }

  private:
    Ctx ctx_;
    std::function<void(Router&)> then_;
};

// A new run with the tutorial at the given step.
void at_step(Game& g, int step) {
    RunState& s = g.edit();
    s.tutorial_active = true;
    s.guide_done = false;
    s.tutorial_step = step;
}

struct Both {
    Both(const char* name, const ShotFactory& make) {
        ShotRegistrar plain(name, make);
        ShotRegistrar phone((std::string(name) + "_mobile").c_str(), [make](const Ctx& c) {
            c.game.edit().force_mobile_style = true;
            return make(c);
        });
    }
};

const Both intro("tutorial_intro", [](const Ctx& c) {
    at_step(c.game, 0);
    return new TutorialStage(c, [](Router& r) { r.show_room(); });
});

const Both workbench("tutorial_workbench", [](const Ctx& c) {
    Game& g = c.game;
    at_step(g, 4);
    g.edit().stamina = 86;
    g.edit().money = 67;
    const Record o = g.order_by_id("x1");
    g.begin_order(o);
    return new TutorialStage(c, [o](Router& r) { RouterTestAccess::enter_work(r, o); });
});

const Both city("tutorial_city", [](const Ctx& c) {
    at_step(c.game, 2);
    return new TutorialStage(c, [](Router& r) { r.show_city(); });
});

const Both closing("tutorial_closing", [](const Ctx& c) {
    Game& g = c.game;
    at_step(g, 6);
    g.edit().money = 121;
    return new TutorialStage(c, [](Router& r) { r.show_location(QStringLiteral("mall")); });
});

}  // namespace

}  // namespace dl
