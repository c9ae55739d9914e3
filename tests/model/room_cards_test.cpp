// The room's waiting cards on the shipped tables: which card a visit opens
// first, what follows it, and what the answer itself takes.
#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"
#include "model/game.h"
#include "model/plain_port.h"
#include "model/quiet_run.h"
#include "model/room_cards.h"

namespace dl::test {
namespace {

// Runs next_room_card() over the shipped tables, with saves kept in a temporary folder. Each test
// gets a new fixture, but the table of cases shares one Game and resets its state between cases.
class RoomCards : public ::testing::Test {
  protected:
    // The clock and the seed are fixed so that a run repeats exactly. Both port settings are made
    // before the Game is built on that port.
    RoomCards() : port_(DEADLINE_DATA_DIR "/..", dir_.str()) {
        port_.quiet = true;
        port_.clock = 1'000'000;
        game_ = std::make_unique<Game>(port_, GameOptions{.seed = 11});
    }

    // Every card of one visit, in the order the room opens them, as though
    // each reported at once.
    std::vector<std::string> visit() {
        // One RoomVisit must serve the whole loop, because it carries how far the visit has come
        // from one call to the next.
        RoomVisit v;
        std::vector<std::string> out;
        // The bound keeps a chain that never ends from hanging the test. The longest chain
        // expected below is three cards, and a visit cut off at twelve fails the Done check after
        // the loop.
        for (int i = 0; i < 12; ++i) {
            const RoomStep s = next_room_card(*game_, v);
            if (s.card == RoomCard::None) break;
            out.emplace_back(room_card_name(s.card));
        }
        EXPECT_EQ(v.stage, RoomStage::Done);
        return out;
    }

    // Order matters: the port is built from the folder's path and the Game from the port, and they
    // are destroyed in reverse.
    TempDir dir_;
    PlainPort port_;
    std::unique_ptr<Game> game_;
};

// prepare works on a quiet run at day 5, cards is the full list a visit must give, and check looks
// at the state the visit leaves. The empty default lets a case leave check out.
struct Case {
    const char* name;
    std::function<void(Game&)> prepare;
    std::vector<std::string> cards;
    std::function<void(const RunState&)> check = [](const RunState&) {};
};

TEST_F(RoomCards, AVisitOpensTheFirstDueCardAndWhatFollowsIt) {
    const Case cases[] = {
        {"nothing waiting", [](Game&) {}, {}},
        {"an incident beneath, then a due beat",
         [](Game& g) {
             // quiet() is called again to move the day to 10, before maybe_mid_event() is asked.
             // Erasing the mark of beat 10 makes it due, and it follows the incident within the
             // same visit.
             quiet(g, 10);
             g.edit().story_seen.erase("10");
             g.maybe_mid_event();
         },
         {"event", "story_beat"},
         [](const RunState& s) { EXPECT_TRUE(s.story_seen.has("10")) << "the beat is taken"; }},
        {"a fragment, alone, whatever else waits",
         [](Game& g) {
             // Three things wait at once, but the fragment ends the visit; the moment must still
             // be there for another one.
             g.edit().pending_fragment = Record{{"cid", "yu"}, {"text", "她后来说"}};
             g.edit().pending_moment = Record{{"cid", "yu"}, {"text", "朋友圈"}};
             g.edit().pending_msg = Record{{"cid", "yu"}, {"text", "在吗"}};
         },
         {"fragment"},
         [](const RunState& s) { EXPECT_FALSE(s.pending_moment.empty()); }},
        {"a confession with two candidates asks whom",
         [](Game& g) {
             // Both affinities are high enough on day 31 to make yu and man candidates, so the
             // visit opens the choice between them.
             quiet(g, 31);
             g.edit().affinity.set("yu", 90);
             g.edit().affinity.set("man", 85);
             g.edit().pending_msg = Record{{"cid", "yu"}, {"text", "在吗"}};
         },
         {"confess_chain"},
         [](const RunState& s) {
             EXPECT_TRUE(s.pending_msg.empty()) << "a queued message is dropped";
         }},
        {"a confession with a target goes straight to her scene",
         [](Game& g) {
             // The same standing as the case before, with confess_target set: that alone skips the
             // choice.
             quiet(g, 31);
             g.edit().affinity.set("yu", 90);
             g.edit().affinity.set("man", 85);
             g.edit().confess_target = "yu";
         },
         {"confession"}},
        {"the invited date has come",
         [](Game& g) {
             // The date's day is 5, the day quiet() sets by default, so it falls due today.
             g.edit().money = 40;
             g.edit().scheduled_date = Record{{"cid", "yu"}, {"day", 5}};
         },
         {"surprise_date"},
         [](const RunState& s) { EXPECT_EQ(s.money, 40) << "nothing is paid for it"; }},
        {"the day after a date: her line in the message slot",
         [](Game& g) {
             // Day 4 is yesterday on a day 5 visit. The marker turns into a pending message from
             // man, which the visit then opens as its own kind of card.
             g.edit().after_date_msg = Record{{"cid", "man"}, {"day", 4}};
         },
         {"after_date_message"},
         [](const RunState& s) { EXPECT_EQ(get_str(s.pending_msg, "cid"), "man"); }},
        {"the day after a cold date: no message, and her list keeps its turn",
         [](Game& g) {
             // The cold flag uses up the marker without a message. The turn counter must stay at
             // 0, or the next warm date would skip a line she never said.
             g.edit().after_date_msg = Record{{"cid", "man"}, {"day", 4}, {"cold", true}};
         },
         {},
         [](const RunState& s) {
             EXPECT_TRUE(s.after_date_msg.empty());
             EXPECT_TRUE(s.pending_msg.empty());
             EXPECT_EQ(s.line_turns.get("after_man", 0), 0);
         }},
        {"an after-date marker of today waits for tomorrow",
         [](Game& g) {
             g.edit().after_date_msg = Record{{"cid", "man"}, {"day", 5}};
         },
         {},
         [](const RunState& s) { EXPECT_FALSE(s.after_date_msg.empty()); }},
        {"an after-date marker without her line goes, and the checks go on",
         [](Game& g) {
             // No line exists for this id, so the marker is cleared without ending the visit, and
             // the moment behind it still opens.
             g.edit().after_date_msg = Record{{"cid", "nobody"}, {"day", 4}};
             g.edit().pending_moment = Record{{"cid", "yu"}, {"text", "朋友圈"}};
         },
         {"moment"},
         [](const RunState& s) { EXPECT_TRUE(s.after_date_msg.empty()); }},
        {"a phone message; a moment waits for a later visit",
         [](Game& g) {
             g.edit().pending_msg = Record{{"cid", "yu"}, {"text", "在吗"}};
             g.edit().pending_moment = Record{{"cid", "yu"}, {"text", "朋友圈"}};
         },
         {"message"},
         [](const RunState& s) { EXPECT_FALSE(s.pending_moment.empty()); }},
        {"a bond message fills the slot, then a beat after it",
         [](Game& g) {
             // quiet() marks the bond messages at 30, 60 and 80 as seen; only the 30 is opened
             // again, and 35 reaches it. Beat 3 is two days old and is still told. Unlike a
             // moment, a beat may follow a message.
             g.edit().affinity.set("yu", 35);
             g.edit().bond_seen.set("yu_30", false);
             g.edit().story_seen.erase("3");
         },
         {"message", "story_beat"},
         [](const RunState& s) { EXPECT_TRUE(s.bond_seen.get("yu_30", false)); }},
        {"an invitation scheduled on this visit",
         [](Game& g) {
             // Nothing is pending beforehand: the invitation arises during the visit, from
             // affinity 65 and the cleared mark.
             g.edit().affinity.set("yu", 65);
             g.edit().invites_done.set("yu", false);
         },
         {"invite"}},
        {"a moment",
         [](Game& g) {
             g.edit().pending_moment = Record{{"cid", "yu"}, {"text", "朋友圈"}};
         },
         {"moment"}},
        {"beats one after another, earliest first, then her story",
         [](Game& g) {
             // Both beats are due by day 12, and each call takes one. Her story comes only when no
             // beat is left.
             quiet(g, 12);
             for (const char* d : {"10", "3"}) g.edit().story_seen.erase(d);
             g.edit().char_story_seen.set("yu", 0);
             g.edit().affinity.set("yu", 100);
         },
         {"story_beat", "story_beat", "character_story"},
         [](const RunState& s) {
             EXPECT_TRUE(s.story_seen.has("3"));
             EXPECT_TRUE(s.story_seen.has("10"));
         }},
        {"a beat that names its day is not told on a later one",
         [](Game& g) {
             // Two beats are unseen but one card is expected: beat 29 belongs to its own day and
             // is passed over on day 30.
             quiet(g, 30);
             for (const char* d : {"29", "30"}) g.edit().story_seen.erase(d);
         },
         {"story_beat"},
         [](const RunState& s) { EXPECT_TRUE(s.story_seen.has("30")); }},
        {"her story",
         [](Game& g) {
             g.edit().char_story_seen.set("yu", 0);
             g.edit().affinity.set("yu", 100);
         },
         {"character_story"}},
        {"an everyday event",
         [](Game& g) {
             // Her stories stay marked as seen from quiet(), so the event is not held back behind
             // one of them.
             quiet(g, 20);
             g.edit().char_events_seen.set("yu", 0);
             g.edit().affinity.set("yu", 100);
         },
         {"character_event"}},
        {"the contest notice from day 21, once",
         [](Game& g) {
             quiet(g, 21);
             g.edit().contest_tutorial_seen = false;
         },
         {"contest_notice"},
         [](const RunState& s) { EXPECT_TRUE(s.contest_tutorial_seen); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // quiet() only sets marks and never clears pending things, so the state is wiped first;
        // otherwise one case would leak into the next. check must run after visit(), since it
        // reads what the visit left behind.
        game_->edit() = RunState{};
        quiet(*game_);
        c.prepare(*game_);
        EXPECT_EQ(visit(), c.cards);
        c.check(game_->state());
    }
}

TEST_F(RoomCards, AFinishedVisitAnswersNothingMore) {
    quiet(*game_);
    game_->edit().pending_moment = Record{{"cid", "yu"}, {"text", "朋友圈"}};
    RoomVisit v;
    EXPECT_EQ(next_room_card(*game_, v).card, RoomCard::Moment);
    // The same RoomVisit is passed again on purpose: a new one would start another visit.
    EXPECT_EQ(next_room_card(*game_, v).card, RoomCard::None) << "the moment waits for the room";
}

}  // namespace
}  // namespace dl::test
