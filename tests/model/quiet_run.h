// A run with nothing waiting in the room, for tests of what the room opens.
#pragma once

#include <string>

#include "model/game.h"

namespace dl::test {

// Every beat, story, event, bond message and check-in behind us; yu and man met.
inline void quiet(Game& g, int day = 5) {
    RunState& s = g.edit();
    s.day = day;
    s.guide_done = true;
    s.contest_tutorial_seen = true;
    for (const auto& el : g.tables().story_beats.items()) s.story_seen.set(el.key(), true);
    for (const auto& el : g.tables().contest_checkin_data.items())
        s.contest_checkin_seen.set(el.key(), true);
    for (const auto& [cid, ch] : g.tables().characters.items()) {
        s.char_story_seen.set(cid, 4);
        s.char_events_seen.set(cid, 3);
        for (int th : {30, 60, 80}) s.bond_seen.set(cid + "_" + std::to_string(th), true);
        s.invites_done.set(cid, true);
    }
    for (const char* c : {"yu", "man"}) {
        s.met_flags.set(c, true);
        s.meet_seen.set(c, true);
    }
}

}  // namespace dl::test
