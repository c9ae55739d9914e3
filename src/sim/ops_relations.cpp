// Driver operations of affinity and meetings, chat and memories, phone
// messages, and character stories and events.
#include "sim/driver.h"

namespace dl::sim {
namespace {

Record none() {
    return Record();
}

const OpRegistrar reg({
    // affinity and meetings
    {"TIER_STEPS", [](Game&, const Args&) { return Record(Game::TIER_STEPS); }},
    {"TIER_NAMES",
     [](Game&, const Args&) {
         Record out = Record::array();
         for (const char* n : Game::TIER_NAMES) out.push_back(n);
         return out;
     }},
    {"MEET_DAY",
     [](Game&, const Args&) {
         Record out = Record::object();
         for (const auto& [cid, d] : Game::MEET_DAY) out[cid] = d;
         return out;
     }},
    {"affinity_of", [](Game& g, const Args& a) { return Record(g.affinity_of(a.str(0))); }},
    {"add_affinity",
     [](Game& g, const Args& a) {
         g.add_affinity(a.str(0), a.integer(1));
         return none();
     }},
    {"tier_of", [](Game& g, const Args& a) { return Record(g.tier_of(a.str(0))); }},
    {"tier_name", [](Game& g, const Args& a) { return Record(g.tier_name(a.str(0))); }},
    {"best_char", [](Game& g, const Args&) { return Record(g.best_char()); }},
    {"meet_day", [](Game& g, const Args& a) { return Record(g.meet_day(a.str(0))); }},
    {"is_met", [](Game& g, const Args& a) { return Record(g.is_met(a.str(0))); }},
    {"can_meet", [](Game& g, const Args& a) { return Record(g.can_meet(a.str(0))); }},
    {"take_meet_for", [](Game& g, const Args& a) { return g.take_meet_for(a.str(0)); }},

    // chat and memories
    {"CHAT_DAILY_AFF_CAP", [](Game&, const Args&) { return Record(Game::CHAT_DAILY_AFF_CAP); }},
    {"can_chat", [](Game& g, const Args& a) { return Record(g.can_chat(a.str(0))); }},
    {"check_chat", [](Game& g, const Args& a) { return g.check_chat(a.str(0)).record(); }},
    {"chat_cost", [](Game& g, const Args&) { return Record(g.chat_cost()); }},
    {"chats_left", [](Game& g, const Args&) { return Record(g.chats_left()); }},
    {"do_chat", [](Game& g, const Args& a) { return g.do_chat(a.str(0), a.integer(1)); }},
    {"add_chat_affinity",
     [](Game& g, const Args& a) { return Record(g.add_chat_affinity(a.str(0), a.integer(1))); }},
    {"mem_fresh",
     [](Game& g, const Args& a) { return Record(g.mem_fresh(a.object(0), a.integer(1))); }},
    {"design_record", [](Game& g, const Args& a) { return g.design_record(a.str(0)); }},
    {"design_summary", [](Game& g, const Args& a) { return Record(g.design_summary(a.str(0))); }},
    {"offline_design_line",
     [](Game& g, const Args& a) { return Record(g.offline_design_line(a.str(0))); }},
    {"memory_voice_line",
     [](Game& g, const Args& a) {
         return Record(g.memory_voice_line(a.str(0), a.str(1), a.str(2)));
     }},
    {"offline_memory_line",
     [](Game& g, const Args& a) {
         return Record(g.offline_memory_line(a.str(0), a.int_or(1, 3)));
     }},
    {"set_chat_memory",
     [](Game& g, const Args& a) {
         g.set_chat_memory(a.str(0), a.str(1));
         return none();
     }},

    // phone messages
    {"queue_msg",
     [](Game& g, const Args& a) {
         g.queue_msg(a.str(0));
         return none();
     }},
    {"queue_contest_checkin",
     [](Game& g, const Args&) { return Record(g.queue_contest_checkin()); }},
    {"queue_bond_message", [](Game& g, const Args&) { return Record(g.queue_bond_message()); }},
    {"msg_type", [](Game& g, const Args& a) { return Record(g.msg_type(a.str(0))); }},
    {"msg_options", [](Game& g, const Args& a) { return g.msg_options(a.str(0), a.str(1)); }},
    {"resolve_msg",
     [](Game& g, const Args& a) {
         g.resolve_msg(a.integer(0), a.integer(1));
         return none();
     }},
    {"unread_count", [](Game& g, const Args&) { return Record(g.unread_count()); }},
    {"mark_read",
     [](Game& g, const Args& a) {
         g.mark_read(a.str(0));
         return none();
     }},
    {"pending_msg", [](Game& g, const Args&) { return g.state().pending_msg; }},
    {"set_pending_msg",
     [](Game& g, const Args& a) {
         g.set_pending_msg(a.str(0), a.str(1));
         return none();
     }},
    {"clear_pending_msg",
     [](Game& g, const Args&) {
         g.clear_pending_msg();
         return none();
     }},

    // character stories and events
    {"character_story_progress",
     [](Game& g, const Args& a) { return Record(g.character_story_progress(a.str(0))); }},
    {"character_story_next_stage",
     [](Game& g, const Args& a) { return Record(g.character_story_next_stage(a.str(0))); }},
    {"pending_character_story", [](Game& g, const Args&) { return g.pending_character_story(); }},
    {"character_story_data",
     [](Game& g, const Args& a) { return g.character_story_data(a.str(0), a.integer(1)); }},
    {"resolve_character_story_choice",
     [](Game& g, const Args& a) {
         g.resolve_character_story_choice(a.str(0), a.integer(1), a.integer(2), a.str_or(3, ""));
         return none();
     }},
    {"mark_character_story_seen",
     [](Game& g, const Args& a) {
         g.mark_character_story_seen(a.str(0), a.integer(1));
         return none();
     }},
    {"character_story_choice",
     [](Game& g, const Args& a) {
         return Record(g.character_story_choice(a.str(0), a.integer(1)));
     }},
    {"character_story_echo",
     [](Game& g, const Args& a) { return Record(g.character_story_echo(a.str(0))); }},
    {"character_event_progress",
     [](Game& g, const Args& a) { return Record(g.character_event_progress(a.str(0))); }},
    {"character_event_data",
     [](Game& g, const Args& a) { return g.character_event_data(a.str(0), a.integer(1)); }},
    {"pending_character_event", [](Game& g, const Args&) { return g.pending_character_event(); }},
    {"resolve_character_event_choice",
     [](Game& g, const Args& a) {
         g.resolve_character_event_choice(a.str(0), a.integer(1), a.integer(2));
         return none();
     }},
    {"mark_character_event_seen",
     [](Game& g, const Args& a) {
         g.mark_character_event_seen(a.str(0), a.integer(1));
         return none();
     }},
});

}  // namespace
}  // namespace dl::sim
