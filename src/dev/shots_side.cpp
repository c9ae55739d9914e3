// The screenshot views of the side jobs and the contest: the mall's and the
// park's panels in a host of their own, the fishing and stall overlays, the
// contest notice, editor and judging card. Each runs on a throwaway save.
#include <functional>
#include <optional>

#include "dev/shots.h"
#include "kit/modal_card.h"
#include "kit/style.h"
#include "model/game.h"
#include "screens/location_panels.h"
#include "ui/side/contest_tutorial_view.h"
#include "ui/side/contest_view.h"
#include "ui/side/contest_work_view.h"
#include "ui/common/cover_picture.h"
#include "ui/side/fishing_view.h"
#include "ui/side/stall_view.h"
#include "ui/common/stat_bar.h"
#include "ui/common/touch_scroll.h"

namespace dl {

namespace {

// A place's backdrop and its panels in a scrolling column, standing in for
// the place screen's frame.
class PanelsStage : public View {
  public:
    // from: the panel shown at the top (the column scrolled to it), or none.
    PanelsStage(const Ctx& ctx, QString loc, std::optional<PanelKind> from = {})
        : ctx_(ctx), loc_(std::move(loc)), from_(from) {}
    QString source_name() const override { return QStringLiteral("panels_stage"); }
    // Null until build() has made the scroll area. OverStage reads it straight after parenting the
    // stage, to hide the column while its overlay is up.
    QGraphicsObject* column() const { return scroll_; }

  protected:
    void build() override {
        Style& st = Style::get();
        // The place id "country" has its pictures filed under "park"; any other id is its own file
        // name. In phase 1 the country stage therefore loads assets/places/park_pm.jpg.
        const QString key = loc_ == "country" ? QStringLiteral("park") : loc_;
        // Indexed by game.phase(), so the order of the three names matters and the phase has to
        // stay within 0 to 2.
        static const char* times[] = {"am", "pm", "night"};
        new CoverPicture(
            this,
            st.picture(QStringLiteral("assets/places/%1_%2.jpg").arg(key, times[ctx_.game.phase()]),
                       {1440, 810}));
        // A near-black wash between picture and panels, heavier for the mall than for other
        // places. Siblings with equal z are drawn in the order they were added, so it has to come
        // after the picture and before the scroll area.
        new FillLayer(this, QColor::fromRgbF(0.08f, 0.06f, 0.05f, loc_ == "mall" ? 0.66f : 0.52f));
        scroll_ = new TouchScroll(this);
        panels_ = new LocationPanels(ctx_, loc_, *this);
        auto* col = vbox(18);
        if (loc_ == "country") {
            // The place screen's own stamina bar over the park's cards.
            auto* bar = new StatBar;
            bar->setMinimumHeight(40);
            bar->set_values(ctx_.game.state().stamina, ctx_.game.stamina_max());
            col->addItem(bar);
        }
        // The bar, when there is one, is added first and so stands above the panels inside the
        // same scrolling column.
        col->addItem(panels_);
        scroll_->set_content(holder(col));
    }
    void relayout() override {
        // A layout can be asked for before build() has made the column; there is nothing to place
        // then.
        if (!scroll_) return;
        const qreal w = loc_ == "country" ? 900 : 760;
        // The column is centred, with 34 above it and 18 below (52 in all). On a 1440 x 810 stage
        // the mall's 760 column starts at x = 340 and ends at y = 792; the park's 900 column
        // starts at x = 270.
        scroll_->setGeometry(QRectF((size().width() - w) / 2, 34, w, size().height() - 52));
        scroll_->refit();
        // Runs after refit(), when the panels have their places. y() is measured in the panel's
        // parent, so it serves as a column offset while nothing stands above that parent; the
        // shots that pass a panel use the mall, which gets no stamina bar. A null panel leaves the
        // scroll position alone, and each new layout scrolls to the panel again.
        if (from_)
            if (QGraphicsWidget* p = panels_->panel(*from_)) scroll_->set_scroll_y(p->y());
    }

  private:
    Ctx ctx_;
    QString loc_;
    std::optional<PanelKind> from_;
    TouchScroll* scroll_ = nullptr;
    LocationPanels* panels_ = nullptr;
};

void weekend_with_fish(Game& g) {
    RunState& s = g.edit();
    s.day = 6;  // a Saturday
    s.money = 820;
    s.stamina = 72;
    // The total has to agree with the kinds set below: 2 carp + 1 perch = 3.
    s.fish = 3;
    s.fish_kinds.set("carp", 2);
    s.fish_kinds.set("perch", 1);
}

// An overlay over a place's backdrop.
class OverStage : public View {
  public:
    OverStage(const Ctx& ctx, QString loc, std::function<View*(const Ctx&)> make)
        : ctx_(ctx), loc_(std::move(loc)), make_(std::move(make)) {}
    QString source_name() const override { return QStringLiteral("over_stage"); }
    // Null until OverStage::build() has run, which is why the derived stages call the base build
    // before they touch the view.
    View* view() const { return view_; }

  protected:
    void build() override {
        // Added first so that it lies beneath the overlay. No panel is named, so its column is not
        // scrolled.
        auto* under = new PanelsStage(ctx_, loc_);
        under->setParentItem(this);
        // The factory runs here and not in the constructor, so the overlay is made from the save
        // as the shot left it. Parenting it hands its ownership to the stage.
        view_ = make_(ctx_);
        view_->setParentItem(this);
        hide_while(under->column(), view_);  // as the place screen does while a card is up
    }

  private:
    Ctx ctx_;
    QString loc_;
    std::function<View*(const Ctx&)> make_;
    View* view_ = nullptr;
};

void contest_days(Game& g, int day) {
    // Sets just these three fields. The contest entry and the insights are left to each shot,
    // which fills them in after this call.
    RunState& s = g.edit();
    s.day = day;
    s.stamina = 64;
    s.money = 2140;
}

// Each view twice: as the command line asks (--mobile gives the phone
// arrangement), and always in its phone arrangement ("_mobile").
void register_pair(const char* name, std::function<QGraphicsWidget*(const Ctx&)> make) {
    ShotRegistrar(name, make);
    // The twin's name is the plain one plus the suffix, as in "stall_view_mobile". The joined
    // string lives only until this statement ends, so the registrar has to take its own copy. The
    // flag is set before make(c) so that whatever the factory constructs already finds it.
    ShotRegistrar((std::string(name) + "_mobile").c_str(), [make](const Ctx& c) {
        c.game.edit().force_mobile_style = true;
        return make(c);
    });
}

QGraphicsWidget* mall(const Ctx& c) {
    // The save is changed before the stage is made, because the panels are built from it.
    weekend_with_fish(c.game);
    return new PanelsStage(c, QStringLiteral("mall"));
}
QGraphicsWidget* mall_market(const Ctx& c) {
    weekend_with_fish(c.game);
    // Naming a panel makes relayout() scroll the column to it; the plain mall shot names none.
    return new PanelsStage(c, QStringLiteral("mall"), PanelKind::Used);
}
QGraphicsWidget* mall_stall(const Ctx& c) {
    weekend_with_fish(c.game);
    return new PanelsStage(c, QStringLiteral("mall"), PanelKind::PartTime);
}
QGraphicsWidget* park(const Ctx& c) {
    Game& g = c.game;
    g.edit().day = 4;
    g.edit().stamina = 58;
    // Both fish are of the one kind set below, so the total and the kinds agree.
    g.edit().fish = 2;
    g.edit().fish_kinds.set("crucian", 2);
    return new PanelsStage(c, QStringLiteral("country"));
}
QGraphicsWidget* fishing(const Ctx& c) {
    c.game.edit().stamina = 58;
    return new OverStage(c, QStringLiteral("country"), [](const Ctx& cc) {
        auto* v = new FishingView(cc);
        // Mid-cast: the float just entering the fish's shadow.
        v->set_cursor({v->zone().start + 0.02, 1});
        return v;
    });
}
// The overlay alone over the park's picture, for the frame bench.
class BareStage : public View {
  public:
    explicit BareStage(const Ctx& ctx) : ctx_(ctx) {}
    QString source_name() const override { return QStringLiteral("bare_stage"); }

  protected:
    void build() override {
        // Loads the pm picture whatever the phase, and adds neither the dark layer nor the panels,
        // so a frame costs the picture and the fishing overlay alone.
        new CoverPicture(
            this, Style::get().picture(QStringLiteral("assets/places/park_pm.jpg"), {1440, 810}));
        (new FishingView(ctx_))->setParentItem(this);
    }

  private:
    Ctx ctx_;
};
// After a cast that caught: the zone faded, "收 起" left.
class CaughtStage : public OverStage {
  public:
    explicit CaughtStage(const Ctx& ctx)
        : OverStage(ctx, QStringLiteral("country"), [](const Ctx& cc) {
              auto* v = new FishingView(cc);
              // The cursor is put in the middle of the zone, so that the click made in build()
              // reels in a catch.
              v->set_cursor({v->zone().middle(), 1});
              return v;
          }) {}

  protected:
    void build() override {
        // The base build creates the view; before it, view() is null and there is no button to
        // find.
        OverStage::build();
        // The cast holds because the factory given to the base constructor makes a FishingView and
        // nothing else.
        auto* v = static_cast<FishingView*>(view());
        // The catch goes through the button's own click, so the view reaches this state by the
        // path a player takes. With no button the shot stays at the moment before the reel.
        if (Button* reel = v->reel_button()) reel->click();
    }
};
// The stall just after the first offer was taken.
class SoldStage : public OverStage {
  public:
    explicit SoldStage(const Ctx& ctx)
        : OverStage(ctx, QStringLiteral("mall"), [](const Ctx& cc) { return new StallView(cc); }) {}

  protected:
    void build() override {
        OverStage::build();
        // As in CaughtStage, the button exists only once the base build has made the view, and a
        // missing one leaves the stall without a sale.
        if (Button* deal = static_cast<StallView*>(view())->deal_button()) deal->click();
    }
};
QGraphicsWidget* stall(const Ctx& c) {
    weekend_with_fish(c.game);
    return new OverStage(c, QStringLiteral("mall"),
                         [](const Ctx& cc) { return new StallView(cc); });
}
QGraphicsWidget* notice(const Ctx& c) {
    contest_days(c.game, 21);
    return new OverStage(c, QStringLiteral("mall"),
                         [](const Ctx& cc) { return new ContestTutorialView(cc); });
}
QGraphicsWidget* editor_day29(const Ctx& c) {
    contest_days(c.game, 29);
    // An entry part way through: concept and tone are chosen, the statement is still empty and
    // complete is false.
    c.game.edit().contest_work =
        Record{{"concept", "night"}, {"statement", ""}, {"tone", "gold"},
               {"logo", 0},          {"title_size", 2}, {"complete", false}};
    return new OverStage(c, QStringLiteral("office"),
                         [](const Ctx& cc) { return new ContestWorkView(cc); });
}
QGraphicsWidget* editor_done(const Ctx& c) {
    Game& g = c.game;
    contest_days(g, 25);
    RunState& s = g.edit();
    // Both yu and lin are flagged, while the entry below lists only yu, so the save holds one
    // insight that the entry does not carry.
    s.insights.set("yu", true);
    s.insights.set("lin", true);
    s.affinity.set("man", 100);
    // The days have to stay in order: entered on 22, revised once on 24, shown on 25.
    s.contest_work = Record{{"concept", "river"},
                            {"statement", "bridge"},
                            {"tone", "sky"},
                            {"logo", 1},
                            {"title_size", 0},
                            {"complete", true},
                            {"emergency", false},
                            {"revisions", 1},
                            {"last_revision_day", 24},
                            {"insights", Record::array({"yu"})},
                            {"bonus_insights", Record::array()},
                            {"day", 22}};
    return new OverStage(c, QStringLiteral("office"),
                         [](const Ctx& cc) { return new ContestWorkView(cc); });
}

QGraphicsWidget* judged(const Ctx& c, const Record& work, int orders) {
    Game& g = c.game;
    RunState& s = g.edit();
    s.day = 31;
    s.stamina = g.stamina_max();
    s.contest_work = work;
    // Ids count from 1: with orders = 4 the save gets o1 to o4, each done with three stars.
    for (int i = 0; i < orders; ++i) {
        const std::string id = "o" + std::to_string(i + 1);
        s.done_orders.set(id, true);
        s.stars_best.set(id, 3);
    }
    // Set before the prize is claimed; a plain assignment afterwards would overwrite anything the
    // claim had paid.
    s.money = 1800;
    // Taken from the save, so the entry and the orders have to be in it by now. The claim and the
    // card get this same record and cannot disagree.
    const Record r = g.contest_result();
    g.claim_contest_prize(r);
    auto* v = new ContestView(c);
    v->setup(r);
    return v;
}
// Builds a complete entry. A rushed one is marked as an emergency and counts two revisions instead
// of one; the insights are the same for any entry.
Record entry(const char* concept_id, const char* statement, const char* tone, int logo, int title,
             bool rushed) {
    return Record{{"concept", concept_id},
                  {"statement", statement},
                  {"tone", tone},
                  {"logo", logo},
                  {"title_size", title},
                  {"complete", true},
                  {"emergency", rushed},
                  {"revisions", rushed ? 2 : 1},
                  {"insights", Record::array({"yu", "lin", "su"})},
                  {"bonus_insights", Record::array({"man"})},
                  {"day", 24}};
}

// The initializer runs during static initialization, so these shots register themselves without a
// call. The bool only gives the lambda something to initialize.
const bool registered = [] {
    register_pair("location_panels_mall", mall);
    register_pair("location_panels_mall_market", mall_market);
    register_pair("location_panels_mall_stall", mall_stall);
    register_pair("location_panels_park", park);
    register_pair("fishing_view", fishing);
    register_pair("fishing_view_caught", [](const Ctx& c) {
        // CaughtStage does not touch the save itself, so the stamina is set here, to the same 58
        // as in the plain fishing shot.
        c.game.edit().stamina = 58;
        return new CaughtStage(c);
    });
    register_pair("fishing_view_bare", [](const Ctx& c) { return new BareStage(c); });
    register_pair("stall_view", stall);
    register_pair("stall_view_sold", [](const Ctx& c) {
        weekend_with_fish(c.game);
        return new SoldStage(c);
    });
    register_pair("contest_tutorial_view", notice);
    register_pair("contest_work_view", editor_day29);
    register_pair("contest_work_view_done", editor_done);
    register_pair("contest_view", [](const Ctx& c) {
        return judged(c, entry("river", "bridge", "sky", 1, 0, false), 12);
    });
    // Differs from contest_view in two inputs: the statement, and 4 finished orders instead of 12.
    register_pair("contest_view_short", [](const Ctx& c) {
        return judged(c, entry("river", "grandma", "sky", 1, 0, false), 4);
    });
    // An empty record stands for a run that handed in no entry.
    register_pair("contest_view_none", [](const Ctx& c) { return judged(c, Record::object(), 6); });
    return true;
}();

}  // namespace

}  // namespace dl
