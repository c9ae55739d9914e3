#include "model/room_cards.h"

#include "model/game.h"

namespace dl {

namespace {

Record text_card(const Record& r) {
    return Record{{"cid", get_str(r, "cid")}, {"text", get_str(r, "text")}};
}

RoomStep step(RoomCard c, Record args = Record::object(), RoomStage then = RoomStage::Done) {
    RoomStep s;
    s.card = c;
    s.args = std::move(args);
    s.then = then;
    return s;
}

RoomStep confession(Game& g) {
    g.clear_pending_msg();  // a queued message is dropped
    const std::vector<std::string> cands = g.confession_candidates();
    const std::string target = g.state().confess_target;
    if (target.empty() && cands.size() > 1) {
        Record list = Record::array();
        for (const std::string& c : cands) list.push_back(c);
        return step(RoomCard::ConfessChain, Record{{"candidates", list}});
    }
    return step(RoomCard::Confession, Record{{"cid", target.empty() ? g.best_char() : target}});
}

// Her booked invitation not yet answered, whichever visit booked it.
bool invite(Game& g, RoomStep& out) {
    const Record ref = g.pending_invite();
    if (ref.empty()) return false;
    const std::string cid = get_str(ref, "cid");
    out = step(RoomCard::Invite,
               Record{{"cid", cid}, {"day", get_int(ref, "day", 0)}, {"data", g.invite_data(cid)}});
    return true;
}

bool story_beat(Game& g, RoomStep& out) {
    const Record beat = g.take_story_beat();
    if (beat.empty()) return false;
    out = step(RoomCard::StoryBeat,
               Record{{"day", get_int(beat, "day", g.state().day)},
                      {"title", get_str(beat, "title")},
                      {"body", get_str(beat, "body")}},
               RoomStage::AfterBeat);
    return true;
}

bool character_story(Game& g, RoomStep& out) {
    const Record ref = g.pending_character_story();
    if (ref.empty()) return false;
    out = step(RoomCard::CharacterStory,
               Record{{"cid", get_str(ref, "cid")}, {"stage", get_int(ref, "stage", 1)}});
    return true;
}

bool character_event(Game& g, RoomStep& out) {
    const Record ref = g.pending_character_event();
    if (ref.empty()) return false;
    out = step(RoomCard::CharacterEvent,
               Record{{"cid", get_str(ref, "cid")}, {"index", get_int(ref, "index", 0)}});
    return true;
}

RoomStep contest_notice(Game& g) {
    if (!g.should_show_contest_tutorial()) return {};
    g.dismiss_contest_tutorial();
    return step(RoomCard::ContestNotice);
}

// The checks of a visit, in their order.
RoomStep visit_checks(Game& g, RoomVisit& v) {
    const RunState& s = g.state();
    RoomStep out;

    // 1. The incident, alone: once it is answered the room is built again and
    // the new visit goes on with the rest.
    if (!v.event_offered) {
        v.event_offered = true;
        if (!s.pending_event.empty())
            return step(RoomCard::Event, Record{{"event", s.pending_event}});
    }
    // 2. A fragment, alone.
    if (!s.pending_fragment.empty()) return step(RoomCard::Fragment, text_card(s.pending_fragment));
    // 3. The confession.
    if (g.can_confess()) return confession(g);
    // 4. The invited date has come: nothing is paid for it.
    if (const Record sur = g.take_surprise(); !sur.empty())
        return step(RoomCard::SurpriseDate,
                    Record{{"cid", get_str(sur, "cid")}, {"data", get_obj(sur, "data")}});
    // 5. The day after a date, her line.
    if (!s.after_date_msg.empty() && get_int(s.after_date_msg, "day", s.day) < s.day) {
        const std::string cid = get_str(s.after_date_msg, "cid");
        const std::string line = g.after_date_text(cid);
        if (!line.empty()) {
            g.set_pending_msg(cid, line);
            return step(RoomCard::AfterDateMessage, Record{{"cid", cid}, {"text", line}});
        }
        // Without a line nothing opens; the marker goes, or every later
        // message from her would keep offering the after-date replies.
        g.clear_after_date_msg();
    }
    // 6. The invitation check, then the message slot filled.
    v.invite = g.check_invite();
    if (s.pending_msg.empty()) g.queue_yu_arc_message();
    if (s.pending_msg.empty()) g.queue_contest_checkin();
    if (s.pending_msg.empty()) g.queue_bond_message();
    // 7. The phone message, then what follows a message.
    if (!s.pending_msg.empty())
        return step(RoomCard::Message, text_card(s.pending_msg), RoomStage::AfterMessage);
    // 8. Her invitation, booked on this visit or an earlier one.
    if (invite(g, out)) return out;
    // 9. A moment.
    if (!s.pending_moment.empty()) return step(RoomCard::Moment, text_card(s.pending_moment));
    // 10. Story beats, each followed by what follows a beat.
    if (story_beat(g, out)) return out;
    // 11. Her story, else her everyday event.
    if (character_story(g, out) || character_event(g, out)) return out;
    // 12. The contest notice.
    return contest_notice(g);
}

// After the phone message: her invitation (it has a day to be answered by),
// else a story, else a beat, else the notice. A moment or an event waits for
// a later visit.
RoomStep after_message(Game& g) {
    RoomStep out;
    if (invite(g, out) || character_story(g, out) || story_beat(g, out)) return out;
    return contest_notice(g);
}

// After a beat: the next beat, else a story, an event or the notice.
RoomStep after_beat(Game& g) {
    RoomStep out;
    if (story_beat(g, out)) return out;
    g.tutorial_refresh();
    if (character_story(g, out) || character_event(g, out)) return out;
    return contest_notice(g);
}

}  // namespace

const char* room_card_name(RoomCard c) {
    switch (c) {
        case RoomCard::None:
            return "none";
        case RoomCard::Event:
            return "event";
        case RoomCard::Fragment:
            return "fragment";
        case RoomCard::ConfessChain:
            return "confess_chain";
        case RoomCard::Confession:
            return "confession";
        case RoomCard::SurpriseDate:
            return "surprise_date";
        case RoomCard::AfterDateMessage:
            return "after_date_message";
        case RoomCard::Message:
            return "message";
        case RoomCard::Invite:
            return "invite";
        case RoomCard::Moment:
            return "moment";
        case RoomCard::StoryBeat:
            return "story_beat";
        case RoomCard::CharacterStory:
            return "character_story";
        case RoomCard::CharacterEvent:
            return "character_event";
        case RoomCard::ContestNotice:
            return "contest_notice";
    }
    return "none";
}

RoomStep next_room_card(Game& g, RoomVisit& visit) {
    RoomStep out;
    switch (visit.stage) {
        case RoomStage::Visit:
            out = visit_checks(g, visit);
            break;
        case RoomStage::AfterMessage:
            out = after_message(g);
            break;
        case RoomStage::AfterBeat:
            out = after_beat(g);
            break;
        case RoomStage::Done:
            break;
    }
    visit.stage = out.card == RoomCard::None ? RoomStage::Done : out.then;
    return out;
}

}  // namespace dl
