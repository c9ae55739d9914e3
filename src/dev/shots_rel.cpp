// Screenshot views of the relationship overlays: the talk, the date, the
// gift picker, the profile card, the first-meeting card and the arc scenes.
// Each runs on the screenshot's own throwaway save, in a run's second week.
#include <functional>

#include "dev/shots.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/cover_picture.h"
#include "ui/date_view.h"
#include "ui/gift_picker.h"
#include "ui/offline_talk_view.h"
#include "ui/profile_view.h"
#include "ui/rin_meet_view.h"
#include "ui/story_card.h"

namespace dl {

namespace {

void sample_run(Game& g, bool mobile) {
    RunState& s = g.edit();
    s.day = 12;
    s.money = 1860;
    s.stamina = 88;
    s.tutorial_active = false;
    s.force_mobile_style = mobile;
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
    std::function<bool(QGraphicsItem*)> walk = [&](QGraphicsItem* it) {
        for (QGraphicsItem* c : it->childItems()) {
            if (auto* b = dynamic_cast<Button*>(c);
                b && b->isVisible() && b->text().startsWith(prefix) && n-- == 0) {
                b->click();
                return true;
            }
            if (walk(c)) return true;
        }
        return false;
    };
    walk(&v);
}

void both(const char* name, std::function<QGraphicsWidget*(const Ctx&, bool)> make) {
    static std::vector<std::unique_ptr<ShotRegistrar>> keep;
    keep.push_back(
        std::make_unique<ShotRegistrar>(name, [make](const Ctx& c) { return make(c, false); }));
    static std::vector<std::string> names;
    names.push_back(std::string(name) + "_mobile");
    keep.push_back(std::make_unique<ShotRegistrar>(names.back().c_str(),
                                                   [make](const Ctx& c) { return make(c, true); }));
}

const bool registered = [] {
    both("offline_talk_view", [](const Ctx& c, bool m) -> QGraphicsWidget* {
        sample_run(c.game, m);
        return new Stage(
            c, {},
            [](const Ctx& cx) {
                auto* v = new OfflineTalkView(cx);
                v->setup(QStringLiteral("yu"));
                return v;
            },
            [](View& v) { press(v, QStringLiteral("「")); });
    });
    both("offline_talk_view_greeting", [](const Ctx& c, bool m) -> QGraphicsWidget* {
        sample_run(c.game, m);
        return new Stage(c, {}, [](const Ctx& cx) {
            auto* v = new OfflineTalkView(cx);
            v->setup(QStringLiteral("yu"));
            return v;
        });
    });
    return true;
}();

}  // namespace
}  // namespace dl
