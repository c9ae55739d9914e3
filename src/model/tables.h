// The read-only content tables, loaded from data/ at start-up (fish on first use).
#pragma once

#include <string>

#include "model/json.h"

namespace dl {

class Port;

struct Tables {
    Record characters = Record::object();
    Record orders = Record::array();
    Record shop_items = Record::array();
    Record locations = Record::array();
    Record gig_templates = Record::array();
    Record ach_items = Record::array();
    Record part_times = Record::object();
    Record contest_work_data = Record::object();
    Record gift_data = Record::array();
    Record msg_reply_rules = Record::array();
    Record fish_data = Record::array();
    Record chats = Record::object();
    Record chat_again_data = Record::object();
    Record chat_more = Record::object();
    Record memory_voice = Record::object();
    Record romance = Record::object();
    Record after_data = Record::object();
    Record meet_lines = Record::object();
    Record meet_choices = Record::object();
    Record order_more = Record::object();
    Record order_late = Record::object();
    Record order_msgs = Record::object();
    Record result_lines = Record::object();
    Record reaction_more = Record::object();
    Record line_data = Record::object();
    Record moments = Record::object();
    Record exclusive_after = Record::object();
    Record exclusive_after2 = Record::object();
    Record msg_types = Record::object();
    Record msg_kinds = Record::object();  // message source -> the kind of replies that fit
    Record msg_replies = Record::object();
    Record msg_follow = Record::object();
    Record follow_day = Record::object();
    Record contest_checkin_data = Record::object();
    Record bond_data = Record::object();
    Record date_data = Record::object();
    Record date2_data = Record::object();
    Record date3_data = Record::object();
    Record surprise_data = Record::object();
    Record proactive_invite_data = Record::object();
    Record dates_after = Record::object();
    Record dates_after_options = Record::object();
    Record dates_chain = Record::object();
    Record date_places = Record::object();
    Record arc_turns = Record::object();
    Record favorites = Record::object();
    Record character_stories = Record::object();
    Record character_events = Record::object();
    Record story_beats = Record::object();
    Record rin_arc_data = Record::object();
    Record yu_arc_data = Record::object();
    Record epilogue_data = Record::object();
    Record ending_data = Record::object();
    Record confess_lines = Record::object();
    Record confess_scene = Record::object();
    Record confess_after = Record::object();
    Record expressions = Record::object();
    Record expr_lines = Record::object();
    Record idle_lines = Record::object();
    Record gameover = Record::object();  // head, body and stat line per kind
    // Rule tables: numbers and names the rules read, kept with the content.
    Record level_xp = Record::array();      // experience to reach each design level
    Record tier_names = Record::array();    // one name per relationship tier
    Record meet_days = Record::object();    // first day each character can be met
    Record char_places = Record::object();  // the place where each character is found

    // Reads every start-up table from data_dir; never fails, a bad file leaves
    // its table empty. Only a broken orders.json is logged.
    void load_all(Port& port, const std::string& data_dir);
    // The fish table, read on first use and retried while it stays empty.
    void load_fish(Port& port, const std::string& data_dir);

  private:
    void hold_numbers();
};

}  // namespace dl
