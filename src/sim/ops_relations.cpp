// Driver operations of affinity and meetings, chat and memories, phone
// messages, and character stories and events.
#include "sim/bind.h"

namespace dl::sim {
namespace {

// Entries differ in when their value is read. constant() gets its argument while the table is
// being built, at static initialization; the lambdas for TIER_NAMES, MEET_DAY and pending_msg read
// from the Game of each call, so they follow its current tables and state. Their return type is
// deduced without a reference, so each answers a value of its own and not a handle into the game.
// Mind the near names: MEET_DAY gives the whole meet_days table, while meet_day calls the method.
// pending_msg is a plain read; set_pending_msg and clear_pending_msg go through Game methods.
const OpRegistrar reg({
    // affinity and meetings
    {"TIER_STEPS", constant(Game::TIER_STEPS)},
    // Rule tables under the names the rules give them.
    {"TIER_NAMES", [](Game& g, const Args&) { return g.tables().tier_names; }},
    {"MEET_DAY", [](Game& g, const Args&) { return g.tables().meet_days; }},
    {"affinity_of", bind(&Game::affinity_of)},
    {"add_affinity", bind(&Game::add_affinity)},
    {"tier_of", bind(&Game::tier_of)},
    {"tier_name", bind(&Game::tier_name)},
    {"best_char", bind(&Game::best_char)},
    {"meet_day", bind(&Game::meet_day)},
    {"is_met", bind(&Game::is_met)},
    {"can_meet", bind(&Game::can_meet)},
    {"take_meet_for", bind(&Game::take_meet_for)},

    // chat and memories
    {"CHAT_DAILY_AFF_CAP", constant(Game::CHAT_DAILY_AFF_CAP)},
    {"can_chat", bind(&Game::can_chat)},
    {"check_chat", bind(&Game::check_chat)},
    {"chat_cost", bind(&Game::chat_cost)},
    {"chats_left", bind(&Game::chats_left)},
    {"do_chat", bind(&Game::do_chat)},
    {"add_chat_affinity", bind(&Game::add_chat_affinity)},
    {"mem_fresh", bind(&Game::mem_fresh)},
    {"design_record", bind(&Game::design_record)},
    {"design_summary", bind(&Game::design_summary)},
    {"offline_design_line", bind(&Game::offline_design_line)},
    {"memory_voice_line", bind(&Game::memory_voice_line)},
    {"offline_memory_line", bind(&Game::offline_memory_line, 3)},
    {"set_chat_memory", bind(&Game::set_chat_memory)},
    {"talk_greeting", bind(&Game::talk_greeting)},
    {"flutter_line", bind(&Game::flutter_line)},

    // phone messages
    {"queue_msg", bind(&Game::queue_msg)},
    {"queue_contest_checkin", bind(&Game::queue_contest_checkin)},
    {"queue_bond_message", bind(&Game::queue_bond_message)},
    {"msg_type", bind(&Game::msg_type)},
    {"msg_options", bind(&Game::msg_options)},
    {"resolve_msg", bind(&Game::resolve_msg)},
    {"answer_msg", bind(&Game::answer_msg)},
    {"unread_count", bind(&Game::unread_count)},
    {"mark_read", bind(&Game::mark_read)},
    // The message slot is state, not an operation.
    {"pending_msg", [](Game& g, const Args&) { return g.state().pending_msg; }},
    {"set_pending_msg", bind(&Game::set_pending_msg)},
    {"clear_pending_msg", bind(&Game::clear_pending_msg)},

    // character stories and events
    {"character_story_progress", bind(&Game::character_story_progress)},
    {"character_story_next_stage", bind(&Game::character_story_next_stage)},
    {"pending_character_story", bind(&Game::pending_character_story)},
    {"character_story_data", bind(&Game::character_story_data)},
    {"resolve_character_story_choice", bind(&Game::resolve_character_story_choice, "")},
    {"mark_character_story_seen", bind(&Game::mark_character_story_seen)},
    {"character_story_choice", bind(&Game::character_story_choice)},
    {"character_story_echo", bind(&Game::character_story_echo)},
    {"character_event_progress", bind(&Game::character_event_progress)},
    {"character_event_data", bind(&Game::character_event_data)},
    {"pending_character_event", bind(&Game::pending_character_event)},
    {"resolve_character_event_choice", bind(&Game::resolve_character_event_choice)},
    {"mark_character_event_seen", bind(&Game::mark_character_event_seen)},
});

}  // namespace
}  // namespace dl::sim
