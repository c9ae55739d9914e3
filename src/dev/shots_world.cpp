// The screenshot views of the world: the room by time of day, the city map
// with both dots and its legend, and each place screen. Each runs on the
// screenshot's own throwaway save; --mobile gives each the phone look.
#include "dev/shots.h"
#include "kit/style.h"
#include "model/game.h"
#include "screens/city_screen.h"
#include "screens/location_screen.h"
#include "screens/room_screen.h"
#include "screens/world_kit.h"

namespace dl {

namespace {

// A run in its second week with nothing waiting in the room.
void quiet_week(Game& g, int stamina) {
    RunState& s = g.edit();
    s.day = 12;
    s.money = 2380;
    s.stamina = stamina;
    s.design_xp = 640;
    s.opening_done = true;
    s.guide_done = true;
    s.city_legend_seen = true;
    s.contest_tutorial_seen = true;
    for (const auto& [cid, ch] : g.tables().characters.items()) {
        if (cid == "anon") continue;
        s.met_flags.set(cid, true);
        s.meet_seen.set(cid, true);
    }
    // Beats, stories and events of the days so far count as seen.
    for (const auto& el : g.tables().story_beats.items()) s.story_seen.set(el.key(), true);
    for (const auto& [cid, ch] : g.tables().characters.items()) {
        s.char_story_seen.set(cid, 4);
        s.char_events_seen.set(cid, 3);
        for (int th : {30, 60, 80}) s.bond_seen.set(cid + "_" + std::to_string(th), true);
    }
    s.rin_arc.last_meet_day = s.day;       // her scene of the day is behind us
    s.tutorial_exclusive_unlocked = true;  // yu's first commission stays listed
    // A date already agreed: no invitation comes up.
    s.scheduled_date = Record{{"cid", "yu"}, {"day", 14}};
    s.affinity.set("yu", 64);
    s.affinity.set("man", 38);
    s.affinity.set("lin", 22);
    s.affinity.set("rin", 82);
    s.affinity.set("boss", 45);
    s.affinity.set("bai", 12);
    s.affinity.set("lu", 55);
    s.affinity.set("su", 30);
    s.affinity.set("zhi", 71);
}

const ShotRegistrar room_am("room_screen", [](const Ctx& c) {
    quiet_week(c.game, 92);
    return new RoomScreen(c);
});
const ShotRegistrar room_pm("room_screen_afternoon", [](const Ctx& c) {
    quiet_week(c.game, 55);
    return new RoomScreen(c);
});
const ShotRegistrar room_night("room_screen_evening", [](const Ctx& c) {
    quiet_week(c.game, 18);
    return new RoomScreen(c);
});

// Day 9: rin can be met at the office (red dot); yu has a commission (pink).
void map_day(Game& g) {
    quiet_week(g, 80);
    RunState& s = g.edit();
    s.day = 9;
    s.met_flags.set("rin", false);
    s.meet_seen.set("rin", false);
    s.city_legend_seen = false;
}

const ShotRegistrar city("city_screen", [](const Ctx& c) {
    map_day(c.game);
    return new CityScreen(c);
});

LocationScreen* place(const Ctx& c, const char* id) {
    auto* v = new LocationScreen(c);
    v->setup(QString::fromLatin1(id));
    return v;
}

struct PlaceShot {
    const char* name;
    const char* id;
    int stamina;
};
const PlaceShot PLACES[] = {
    {"location_screen", "tea", 88},           {"location_screen_studio", "studio", 70},
    {"location_screen_office", "office", 52}, {"location_screen_mall", "mall", 60},
    {"location_screen_villa", "villa", 40},   {"location_screen_pool", "pool", 25},
    {"location_screen_park", "country", 75},
};

struct PlaceRegistrars {
    PlaceRegistrars() {
        for (const PlaceShot& p : PLACES) {
            const PlaceShot q = p;
            ShotRegistrar(q.name, [q](const Ctx& c) {
                quiet_week(c.game, q.stamina);
                return place(c, q.id);
            });
        }
    }
};
const PlaceRegistrars place_shots;

// The tea shop with its date confirm open.
class DateStage : public View {
  public:
    explicit DateStage(const Ctx& ctx) : ctx_(ctx) {}
    QString source_name() const override { return QStringLiteral("date_stage"); }

  protected:
    void build() override {
        auto* p = place(ctx_, "tea");
        p->setParentItem(this);
        for (const auto& c : p->cards())
            if (c.date && c.date->isEnabled()) c.date->click();
    }

  private:
    Ctx ctx_;
};

const ShotRegistrar date_confirm("location_screen_date_confirm", [](const Ctx& c) {
    quiet_week(c.game, 88);
    return new DateStage(c);
});

}  // namespace

}  // namespace dl
