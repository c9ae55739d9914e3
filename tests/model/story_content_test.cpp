/*
 * Checks the game's real story tables with validate_story_tables, and checks the validator itself.
 * The untouched tables must give no findings. Then each row of kFaults makes one edit to a fresh
 * copy of those tables, and the validator must answer with a finding that contains the row's text.
 * Because the rows point into real data, a change to the content can require a change here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/plain_port.h"
#include "model/tables.h"
#include "model/validate_story.h"

namespace {

using dl::Record;
using dl::Tables;

// Loads the data afresh on each call and returns it by value, so a caller may edit its tables
// without touching anyone else's.
Tables real_tables() {
    // The path is built by joining adjacent string literals, so DEADLINE_DATA_DIR has to be a
    // macro that expands to a quoted string.
    dl::PlainPort port(DEADLINE_DATA_DIR "/..", std::filesystem::temp_directory_path().string());
    port.quiet = true;
    Tables t;
    t.load_all(port, DEADLINE_DATA_DIR);
    return t;
}

TEST(StoryContent, RealDataHasNoFindings) {
    const auto findings = dl::validate_story_tables(real_tables());
    // Reports each finding as a failure of its own without stopping, so one run lists everything
    // that is wrong with the data.
    for (const auto& f : findings) ADD_FAILURE() << f;
    EXPECT_TRUE(findings.empty());
}

// Each fault is one edit to the real tables: the value at a JSON pointer is
// replaced (or removed, when json is null), and the finding must name it.
struct Fault {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* name;
    // A pointer to member that picks the table to edit. It is bound to a Tables object only inside
    // the test, so the rows can be constants that hold no data.
    Record Tables::*field;
    // A path inside that table, not inside the whole set. A number is an index when it meets a
    // list and a key when it meets a map. For a replacement the last part need not exist yet:
    // /nobody adds a new key, and /scenes/0/choice/options/2 can add a third option to a list of
    // two.
    const char* pointer;
    // The new value as JSON text, so a string needs its own quotes inside the raw literal. A JSON
    // null cannot be used as a value, because the test rejects it; nullptr means removal instead.
    const char* json;
    // Matched as a substring, so a row may leave out the file name or the end of a message when
    // that part is of no interest.
    const char* finding;
};

// Many rows lean on what the data says elsewhere. follow_up_said_twice copies the text at
// rin/quiet[1] to index 3, and the finding names the later place first; if the original is
// reworded, the row no longer makes a repeat and must follow it. Some numbers are worked out in
// the same way: the check-in for day 27 claims four days are left, while the game counts 30 - 27 =
// 3. When the validator gains a rule, add a row here that breaks that rule alone.
const Fault kFaults[] = {
    {"topic_without_question", &Tables::chats, "/yu/topics/0", R"({"a": "嗯。"})",
     "chat.json: yu: topics[0]: missing q"},
    {"topic_naming_another", &Tables::chats, "/boss/topics/0",
     R"({"q": "凛是你招进来的吗", "a": "是。"})",
     "chat.json: boss: topics[0]: q names 凛, whom she may not have met"},
    {"answer_naming_another", &Tables::chats, "/rin/topics/0",
     R"({"q": "你有朋友吗", "a": "小棠算半个。"})",
     "chat.json: rin: topics[0]: a names 小棠, whom she may not have met"},
    {"character_left_out", &Tables::chats, "/man", nullptr, "chat.json: man: missing her entry"},
    {"entry_for_nobody", &Tables::romance, "/nobody", R"({"flutter": "……"})",
     "romance.json: nobody: is not a character"},
    {"tone_that_is_none", &Tables::chat_more, "/yu/sad", R"({"say": "嗯", "reply": "嗯。"})",
     "chat_more.json: yu: sad: is not a tone"},
    {"tone_of_one_follow_up", &Tables::chat_more, "/yu/warm", R"({"say": "嗯", "reply": "嗯。"})",
     "chat_more.json: yu: warm: is not a list"},
    {"tone_too_short", &Tables::chat_more, "/zhi/joke",
     R"([{"say": "一", "reply": "一。"}, {"say": "二", "reply": "二。"}, {"say": "三", "reply": "三。"}])",
     "chat_more.json: zhi: joke: has fewer than 4 entries"},
    {"follow_up_without_reply", &Tables::chat_more, "/lin/quiet/2", R"({"say": "嗯"})",
     "chat_more.json: lin: quiet[2]: missing reply"},
    {"follow_up_not_a_record", &Tables::chat_more, "/lu/warm/1", R"("好看")",
     "chat_more.json: lu: warm[1]: is not a record"},
    {"follow_up_said_twice", &Tables::chat_more, "/rin/quiet/3/say", R"("我帮你把灯调暗一点")",
     "chat_more.json: rin/quiet[3]/say: says again what rin/quiet[1]/say says"},
    {"after_date_a_single_text", &Tables::dates_after, "/yu", R"("昨天谢谢你呀。")",
     "dates_after.json: yu: is not a list"},
    {"after_date_too_few_for_a_month", &Tables::dates_after, "/man", R"(["一。", "二。"])",
     "dates_after.json: man: has fewer than 29 entries"},
    {"after_date_not_a_text", &Tables::dates_after, "/boss/3", "5",
     "dates_after.json: boss[3]: is not a text"},
    {"after_date_said_by_two", &Tables::dates_after, "/rin/2",
     R"("昨天的事，我想了一晚上。结论是：很好。就这些。")",
     "dates_after.json: rin[2]: says again what lin[0] says"},
    {"after_date_said_twice_by_one", &Tables::dates_after, "/su/7",
     R"("昨日回来，我在客厅坐了很久，没有开灯，也不觉得空。这种感觉很久没有过了。")",
     "dates_after.json: su[7]: says again what su[0] says"},
    {"goodnight_a_single_text", &Tables::msg_follow, "/yu", R"("「晚安呀，明天见。」")",
     "msg_follow.json: yu: is not a list"},
    {"goodnight_too_few_for_a_month", &Tables::msg_follow, "/lin",
     R"(["「晚安。」", "「睡吧。」"])", "msg_follow.json: lin: has fewer than 12 entries"},
    {"goodnight_not_a_text", &Tables::msg_follow, "/boss/4", R"({"t": "晚安。"})",
     "msg_follow.json: boss[4]: is not a text"},
    {"goodnight_empty_text", &Tables::msg_follow, "/su/2", R"("")",
     "msg_follow.json: su[2]: is not a text"},
    {"goodnight_said_by_two", &Tables::msg_follow, "/rin/3", R"("「晚安。」")",
     "msg_follow.json: rin[3]: says again what lin[0] says"},
    {"goodnight_said_twice_by_one", &Tables::msg_follow, "/man/9",
     R"("「晚安！梦里见！我会梦到会飞的鲸鱼！」")",
     "msg_follow.json: man[9]: says again what man[0] says"},
    {"day_answer_a_single_text", &Tables::follow_day, "/zhi", R"("「好嘞！我去上课啦！」")",
     "follow_day.json: zhi: is not a list"},
    {"day_answers_too_few", &Tables::follow_day, "/lu",
     R"(["「一。」", "「二。」", "「三。」", "「四。」"])",
     "follow_day.json: lu: has fewer than 5 entries"},
    {"day_answer_not_a_text", &Tables::follow_day, "/bai/1", "3",
     "follow_day.json: bai[1]: is not a text"},
    {"day_answer_said_by_two", &Tables::follow_day, "/boss/2", R"("「收到。」")",
     "follow_day.json: boss[2]: says again what lin[0] says"},
    {"template_without_said", &Tables::memory_voice, "/yu/chat", R"("她记得你说过的话。")",
     "memory_lines.json: yu: chat: never names {said}"},
    {"template_with_wrong_placeholder", &Tables::memory_voice, "/yu/date", R"("她记得{said}。")",
     "memory_lines.json: yu: date: {said} is never replaced here"},
    {"date_answer_without_the_player", &Tables::memory_voice, "/yu/date",
     R"("她说，那天的{choice}，她一直记得呢。")",
     "memory_lines.json: yu: date: the answer needs the player before it"},
    {"placeholder_quoted_twice", &Tables::memory_voice, "/yu/echo",
     R"("她说：「你说过{choice}。」")",
     "memory_lines.json: yu: echo: {choice} stands inside 「」 and is quoted twice"},
    {"placeholder_no_rule_replaces", &Tables::romance, "/yu/flutter", R"("还有{left}天。")",
     "romance.json: yu/flutter: placeholder {left} is never replaced"},
    {"half_width_punctuation", &Tables::bond_data, "/yu/30", R"("好的,明天见.")",
     "bonds.json: yu/30: half-width punctuation"},
    {"unbalanced_quotes", &Tables::after_data, "/yu", R"("「今天的茶，只给你一个人泡。")",
     "after.json: yu: unbalanced 「」"},
    {"bond_threshold_missing", &Tables::bond_data, "/yu/80", nullptr, "bonds.json: yu: missing 80"},
    {"caption_too_long", &Tables::meet_choices, "/yu/listen",
     R"("认真地、一句不落地、从头到尾听她把这件事说完")", "listen is longer than 20"},
    {"story_choice_without_option", &Tables::character_stories, "/yu/1/choice/options", "[]",
     "character_stories.json: yu: 1: choice: has no option"},
    {"story_face_not_hers", &Tables::character_stories, "/yu/2/expr", R"("grin")",
     "character_stories.json: yu: 2: face grin is not one of hers"},
    {"face_outside_her_portraits", &Tables::expressions, "/yu", R"(["calm"])",
     "character_stories.json: yu: 1: face"},
    {"story_stage_missing", &Tables::character_stories, "/yu/4", nullptr,
     "character_stories.json: yu: missing stage 4"},
    {"event_speaker_nobody", &Tables::character_events, "/yu/0/lines/0/who", R"("ghost")",
     "character_events.json: yu[0]: lines[0]: speaker ghost is nobody"},
    {"fourth_event", &Tables::character_events, "/yu/3",
     R"({"title": "多余", "lines": [{"text": "……"}],
         "choice": {"options": [{"t": "嗯", "reply": "嗯。"}]}})",
     "character_events.json: yu: events after the third are never offered"},
    {"reply_without_bonus", &Tables::msg_replies, "/yu/0", R"({"t": "好", "aff": 1})",
     "msg_replies.json: yu[0]: missing bonus"},
    {"message_type_unknown", &Tables::msg_types, "/sleepy",
     R"([{"t": "嗯", "aff": 1, "bonus": 0}])", "msg_types.json: sleepy: is not a message type"},
    {"reply_rule_without_options", &Tables::msg_reply_rules, "/0/options", "[]",
     "msg_reply_rules.json[0]: options: has no reply option"},
    {"shared_follow_up_for_everyone", &Tables::msg_types, "/low/0/follow", R"("「嗯……听你的。」")",
     "msg_types.json: low[0]: follow is shared by everyone"},
    {"follow_up_of_one_left_out", &Tables::msg_reply_rules, "/0/options/0/follow_by/rin", nullptr,
     "msg_reply_rules.json[0]: options[0]: follow_by: no follow-up of rin"},
    {"follow_up_of_nobody", &Tables::msg_types, "/daily/0/follow_by/anon", R"("「嗯。」")",
     "msg_types.json: daily[0]: follow_by: anon: is not a character"},
    {"checkin_day_without_her", &Tables::contest_checkin_data, "/25/yu", nullptr,
     "contest_checkins.json: 25: yu: missing her entry"},
    {"checkin_day_outside_month", &Tables::contest_checkin_data, "/31", R"({"yu": "加油。"})",
     "contest_checkins.json: 31: is not a day of the month"},
    {"date_line_dropped", &Tables::date_data, "/yu/lines/0", R"("「去哪儿？」")",
     "dates.json: yu: lines[0]: holds 去哪儿 and is never shown"},
    // Every choice of her second date names 她: a place dropping it leaves none.
    {"date_choices_all_dropped_somewhere", &Tables::date_places, "/yu/places/1/drop", R"("她")",
     "dates2.json: yu: leaves no choice of hers at"},
    {"date_place_elsewhere", &Tables::date_places, "/rin/places/0/bg", R"("moon")",
     "date_places.json: rin: places[0]: bg is no place"},
    {"date_pref_out_of_range", &Tables::date_places, "/lu/pref", "3",
     "date_places.json: lu: pref is outside 0..2"},
    {"date_named_without_picture", &Tables::surprise_data, "/yu/bg", nullptr,
     "surprise.json: yu: names only one of bg and where"},
    {"date_without_choice", &Tables::surprise_data, "/yu/choices", "[]",
     "surprise.json: yu: has no choice"},
    {"scene_date_asking_the_place", &Tables::date3_data, "/yu/where", R"("")",
     "dates3.json: yu: is a scene of its own but names no where"},
    {"invited_date_asking_the_place", &Tables::surprise_data, "/rin/where", R"("")",
     "surprise.json: rin: is a scene of its own but names no where"},
    {"invite_lines_hidden", &Tables::proactive_invite_data, "/yu/lines",
     R"(["一。", "二。", "三。", "四。"])",
     "proactive_invites.json: yu: lines: only the first three"},
    {"ending_repeats_reaction", &Tables::ending_data, "/lu", R"("「宝……成交！」她笑着说。")",
     "endings.json: lu: says again 「宝……成交！」"},
    {"ending_opens_on_confession", &Tables::ending_data, "/bai_100", R"("小棠听完，哭了。")",
     "endings.json: bai_100: opens on the confession"},
    {"ending_says_its_epilogue", &Tables::ending_data, "/lin", R"("「谢谢我的合伙人。」她说。")",
     "endings.json: lin: says 「谢谢我的合伙人。」 its epilogue says too"},
    {"turn_reads_an_unknown_flag", &Tables::arc_turns, "/rin/confess/0/if_flags", R"(["moon"])",
     "arc_turns.json: rin: confess[0]: flag moon is never set by her arc"},
    {"turn_for_no_ending", &Tables::arc_turns, "/rin/lin", R"([{"text": "好。"}])",
     "arc_turns.json: rin: lin: is no confession, ending or epilogue of hers"},
    {"turn_reads_an_unknown_rank", &Tables::arc_turns, "/rin/rin/0/if_rank", R"(["silver"])",
     "rank silver is no contest result"},
    {"story_answers_all_conditioned", &Tables::character_stories, "/rin/4/choice/options",
     R"([{"t": "好", "if_flags": ["took_stairs"]}, {"t": "嗯", "if_none": ["took_stairs"]},
         {"t": "行"}])",
     "has fewer than two answers offered whatever her arc did"},
    {"confession_reply_missing", &Tables::confess_after, "/yu/silent", nullptr,
     "confess_after.json: yu: missing silent"},
    {"bond_needs_no_order", &Tables::bond_data, "/su/30",
     R"({"text": "请柬很好看。", "needs": "su_9"})",
     "bonds.json: su/30: needs su_9, which is no order"},
    {"bond_needs_anothers_order", &Tables::bond_data, "/su/30",
     R"({"text": "请柬很好看。", "needs": "bai_1"})", "su/30: needs bai_1, which is not her order"},
    {"bond_replies_of_no_kind", &Tables::bond_data, "/su/60",
     R"({"text": "多摆了一只杯子。", "replies": "flirt"})",
     "bonds.json: su/60: replies: names no reply set \"flirt\""},
    {"message_kind_of_no_set", &Tables::msg_kinds, "/checkin", R"("flirt")",
     "msg_kinds.json: checkin: names no reply set \"flirt\""},
    {"message_kind_of_no_message", &Tables::msg_kinds, "/chat", R"("thanks")",
     "msg_kinds.json: chat: is no message that is sent"},
    {"everyday_messages_never_sent", &Tables::line_data, "/yu/msgs", R"(["今天辛苦啦。"])",
     "lines.json: yu msgs: no rule reaches it"},
    {"arc_single_option", &Tables::rin_arc_data, "/scenes/0/choice/options",
     R"([{"t": "嗯", "reply": "嗯。"}])", "has a single option, which is never offered"},
    {"arc_third_option", &Tables::rin_arc_data, "/scenes/0/choice/options/2",
     R"({"t": "嗯", "reply": "嗯。"})", "options after the second are never offered"},
    {"arc_flag_nobody_sets", &Tables::rin_arc_data, "/scenes/1/flags_all", R"(["no_such_flag"])",
     "flags_all names no_such_flag, which no other scene sets"},
    {"arc_line_flag_typo", &Tables::rin_arc_data, "/scenes/0/lines/0/if_flags", R"(["typo"])",
     "if_flags names typo, which no answer sets"},
    {"arc_id_twice", &Tables::rin_arc_data, "/scenes/1/id", R"("r01_lift")",
     "arcs/rin.json: scenes[1]: id r01_lift is used twice"},
    {"arc_window_inverted", &Tables::rin_arc_data, "/scenes/0/day_min", "30",
     "arcs/rin.json: r01_lift: day_min is after day_max"},
    {"arc_speaker_outside", &Tables::rin_arc_data, "/scenes/0/lines/0/who", R"("yu")",
     "speaker yu is not in this arc"},
    {"quote_inside_a_quote", &Tables::after_data, "/yu", R"("「她说「好」。」")",
     "after.json: yu: 「」 inside 「」; the inner quote takes 『』"},
    {"off_season_word", &Tables::romance, "/yu/flutter", R"("下雪了，她想起你。")",
     "romance.json: yu/flutter: \"下雪\" is out of the run's season or year"},
    {"year_of_another_run", &Tables::after_data, "/yu", R"("「2027 年也来喝茶。」")",
     "after.json: yu: \"2027\" is out of the run's season or year"},
    {"count_written_on_a_many_day_line", &Tables::bond_data, "/yu/30", R"("还有五天就截稿了。")",
     "bonds.json: yu/30: writes a count of days left"},
    {"checkin_counts_wrong", &Tables::contest_checkin_data, "/27/yu", R"("还剩四天。")",
     "contest_checkins.json: 27: yu: says 4 days are left, the game counts 3"},
    {"arc_flag_never_read", &Tables::rin_arc_data, "/scenes/0/choice/options/0/flags_add",
     R"(["waited_lift", "never_read"])",
     "arcs/rin.json: r01_lift: flag never_read is set but no later line or scene reads it"},
    {"arc_flag_read_before_it_can_be_set", &Tables::rin_arc_data, "/scenes/0/lines/0/if_flags",
     R"(["breakfast_promise"])",
     "r01_lift: lines[0]: if_flags names breakfast_promise, which no earlier scene can set"},
    {"arc_flag_read_in_its_own_scene", &Tables::rin_arc_data, "/scenes/0/lines/1/if_none",
     R"(["took_stairs"])", "r01_lift: lines[1]: if_none names took_stairs, which no earlier"},
    {"arc_line_needs_two_answers_of_one_choice", &Tables::rin_arc_data,
     "/scenes/7/lines/0/if_flags", R"(["rival_pride", "swapped_drafts"])",
     "r07_stairs: lines[0]: if_flags asks for rival_pride and swapped_drafts, two answers"},
    {"yu_arc_shape_broken", &Tables::yu_arc_data, "/endings", nullptr,
     "arcs/yu.json: endings is not a map"},
};

// Her own day and night answers stand in for a reply without a follow; when
// every reply has one, the check says the lists are never shown.
TEST(StoryContent, FollowListsNoReplyFallsBackToAreReported) {
    // A private copy, since the loops below rewrite its message types.
    Tables t = real_tables();
    // The references matter here: the options are changed in place, and a copy would leave the
    // table as it was.
    for (auto& [type, opts] : t.msg_types.items())
        for (auto& o : opts)
            if (!o.contains("follow_by")) {
                // Options that already have follow_by are skipped, so their real texts stay. The
                // rest get an empty map first and then one line per character, because a map that
                // leaves someone out would be a fault of its own.
                o["follow_by"] = Record::object();
                // anon is left out because the validator does not accept that id as a character in
                // follow_by, as the row follow_up_of_nobody shows.
                for (const auto& [cid, ch] : t.characters.items())
                    if (cid != "anon") o["follow_by"][cid] = "「嗯。」";
            }
    const auto findings = dl::validate_story_tables(t);
    // Both lists must be reported, each by its own finding, so the search starts again for each
    // text. The second text stops early and matches whatever follows it.
    for (const char* f : {"msg_follow.json: no rule reaches it", "follow_day.json: no rule"}) {
        bool seen = false;
        for (const auto& s : findings) seen |= s.find(f) != std::string::npos;
        EXPECT_TRUE(seen) << f << "\n" << ::testing::PrintToString(findings);
    }
}

// Gives the parameterized test one shared set of loaded tables. GoogleTest builds a new fixture
// object for every row, so anything kept in a plain member would be loaded again each time.
class StoryFault : public ::testing::TestWithParam<Fault> {
  protected:
    static const Tables& base() {
        // Loaded on the first call and kept until the program ends, so the many rows cost one read
        // of the data. It is const because an edit here would leak into every later row; a test
        // has to copy it first.
        static const Tables t = real_tables();
        return t;
    }
};

TEST_P(StoryFault, IsReported) {
    const Fault& f = GetParam();
    // The copy keeps this row's edit from reaching the others, so rows can run in any order or
    // alone.
    Tables t = base();
    // Must be a reference into t. With a plain Record the edit would land in a separate copy, and
    // the validator would see unchanged tables.
    Record& table = t.*f.field;
    // Parses the path, and throws if the text is not a valid JSON pointer, for instance when the
    // leading slash is missing.
    const Record::json_pointer ptr(f.pointer);
    if (f.json) {
        // Indexing with a pointer creates the last key when it is absent, so the same line serves
        // for replacing and for adding.
        table[ptr] = dl::parse_json(f.json);
        // Stops the row when no usable value was put in. Otherwise the validator might complain
        // about the null, and the row could pass for the wrong reason.
        ASSERT_FALSE(table[ptr].is_null()) << "bad fixture json";
    } else {
        // Checked before the removal, since deleting something that is not there would leave the
        // data intact and test nothing. It also catches a path that went stale after the content
        // changed.
        ASSERT_TRUE(table.contains(ptr)) << "fixture points at nothing";
        // Removes the last part of the path from its parent. For /yu/80 that is key 80 of yu; for
        // /man the parent is the root, which is the table itself. Erasing by key works on maps
        // only, so a removal row must name a map's member and not a list element.
        table[ptr.parent_pointer()].erase(ptr.back());
    }
    const auto findings = dl::validate_story_tables(t);
    bool seen = false;
    // One match is enough, and other findings are allowed, because a single edit can break several
    // rules at once.
    for (const auto& s : findings) seen |= s.find(f.finding) != std::string::npos;
    // Prints everything that was found, so a message that was merely reworded is easy to tell from
    // a rule that did not fire.
    EXPECT_TRUE(seen) << "expected a finding containing: " << f.finding << "\nfound:\n"
                      << ::testing::PrintToString(findings);
}

// Names each case after its row in place of a running number, so one fault can be picked with a
// filter such as Tables/StoryFault.IsReported/arc_id_twice, and adding a row does not rename the
// others.
std::string fault_name(const ::testing::TestParamInfo<Fault>& p) {
    return p.param.name;
}

// Every row of kFaults becomes a test of its own, so a new fault needs only a new row in the
// table.
INSTANTIATE_TEST_SUITE_P(Tables, StoryFault, ::testing::ValuesIn(kFaults), fault_name);

}  // namespace
