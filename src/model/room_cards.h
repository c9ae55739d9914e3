// The order in which the room opens the cards that wait for the player when
// they come home: one card at a time, each answered with what it shows and
// what to ask for once it reports.
#pragma once

#include "model/json.h"

namespace dl {

class Game;

enum class RoomCard {
    None,
    Event,             // {event}
    Fragment,          // {cid, text}
    ConfessChain,      // {candidates}
    Confession,        // {cid}
    SurpriseDate,      // {cid, data}
    AfterDateMessage,  // {cid, text}
    Message,           // {cid, text}
    Invite,            // {cid, day, data}
    Moment,            // {cid, text}
    StoryBeat,         // {day, title, body}
    CharacterStory,    // {cid, stage}
    CharacterEvent,    // {cid, index}
    ContestNotice,     // {}
};
// "event", "story_beat", ...: for tests and logs.
const char* room_card_name(RoomCard c);

// Where a visit stands: at its checks, after the phone message, after a story
// beat, or finished.
enum class RoomStage { Visit, AfterMessage, AfterBeat, Done };

struct RoomVisit {
    RoomStage stage = RoomStage::Visit;
    bool event_offered = false;
    // This visit's invitation check; a booked invitation's card waits in the
    // model until it is answered (Game::pending_invite).
    Record invite = Record::object();
};

struct RoomStep {
    RoomCard card = RoomCard::None;
    Record args = Record::object();
    // What to ask for once the card reports; Done: nothing more this visit.
    RoomStage then = RoomStage::Done;
};

// The next card of the visit; takes what it answers (a beat is marked seen, a
// queued message is placed, the contest notice is dismissed) and moves the
// visit to the answer's stage. None when nothing more waits.
RoomStep next_room_card(Game& g, RoomVisit& visit);

}  // namespace dl
