/*
 * Builds the display text, faces and button lists for story scenes, the archive, incidents,
 * confessions and endings. Game is taken by const reference throughout, so playing a choice and
 * recording it happen elsewhere. Scene lines and answers are filtered through Game::line_holds,
 * which ties them to the arc flags and contest rank of the moment. Where a table has no text, many
 * of the functions fall back to a built-in line, so a card still has something to show.
 */
#include "model/story_rules.h"

#include <algorithm>

#include "model/game.h"

namespace dl {

namespace {

std::string name_of(const Game& game, const std::string& cid) {
    return get_str(game.character(cid), "name");
}

std::string replace_first(std::string s, const std::string& what, const std::string& with) {
    // Only the first match is replaced, and text without one comes back unchanged. This fills "%s"
    // without treating the text as a format string.
    const auto at = s.find(what);
    if (at != std::string::npos) s.replace(at, what.size(), with);
    return s;
}

}  // namespace

std::string story_opening_face(const std::string& named, int affinity,
                               const std::string& day_face) {
    const std::string face = named.empty() ? "happy" : named;
    // An opening that names no face counts as "happy" and so meets the same limit: affinity 59
    // gives day_face, 60 gives "happy". Any other named face is used at every affinity.
    if (face == "happy" && affinity < 60) return day_face;
    return face;
}

std::string story_answer_face(int aff, bool has_happy, bool has_calm, const std::string& day_face) {
    // A warm answer does not fall back to "calm": with has_happy false it goes straight to
    // day_face, even when has_calm is true.
    if (aff >= 3) return has_happy ? "happy" : day_face;
    return has_calm ? "calm" : day_face;
}

StorySpeaker story_speaker(const Game& game, const std::string& who) {
    // A line with no speaker is narrated. Anything besides these two reserved words is taken as a
    // character id.
    if (who.empty() || who == "narrator") return {"旁白", "INK_SOFT", 68, false};
    if (who == "you") return {"你", "INK", 72, false};
    return {name_of(game, who), game.name_color(who), game.speech_speed(who), true};
}

std::vector<Record> story_scene_lines(const Game& game, const std::string& cid,
                                      const Record& content, bool replay) {
    std::vector<Record> lines;
    if (!replay) {
        const std::string memory = game.offline_memory_line(cid, 4);
        if (!memory.empty()) lines.push_back(Record{{"who", "narrator"}, {"text", memory}});
    }
    // The is_object test is needed beside line_holds, which returns true for entries that are not
    // objects.
    for (const Record& l : get_list(content, "lines"))
        if (l.is_object() && game.line_holds(cid, l)) lines.push_back(l);
    return lines;
}

std::string story_prompt(const Record& content) {
    return get_str(get_obj(content, "choice"), "prompt", "你准备怎么回答？");
}

// This overload checks no conditions, so it also returns options that are closed by her arc's
// flags. An option without "aff" is worth 2.
std::vector<StoryAnswer> story_answers(const Record& content) {
    std::vector<StoryAnswer> out;
    for (const Record& o : get_list(get_obj(content, "choice"), "options")) {
        if (!o.is_object()) continue;
        out.push_back({get_str(o, "t", "……"), get_int(o, "aff", 2), get_str(o, "reply")});
    }
    return out;
}

std::vector<StoryAnswer> story_answers(const Game& game, const std::string& cid,
                                       const Record& content) {
    std::vector<StoryAnswer> out;
    for (const Record& o : get_list(get_obj(content, "choice"), "options")) {
        // Options that do not hold are left out, so a position in the result can differ from the
        // one in the content. If the second of three is closed, the third comes back at index 1.
        if (!o.is_object() || !game.line_holds(cid, o)) continue;
        out.push_back({get_str(o, "t", "……"), get_int(o, "aff", 2), get_str(o, "reply")});
    }
    return out;
}

std::vector<ArchiveRow> archive_rows(const Game& game, const std::string& cid) {
    std::vector<ArchiveRow> rows;
    const int progress = game.character_story_progress(cid);
    for (int stage = 1; stage <= 4; ++stage) {
        const Record& data = game.character_story_data(cid, stage);
        const std::string head = "第 " + std::to_string(stage) + " 章\u3000";
        // There are always four rows, and a row opens only if its stage was reached and its data
        // exists. With progress 2, stages 3 and 4 show the locked caption and no answer.
        if (progress >= stage && !data.empty())
            rows.push_back({stage, true, head + get_str(data, "title", "她的故事"),
                            game.character_story_choice(cid, stage)});
        else
            rows.push_back({stage, false, head + "未解锁", ""});
    }
    return rows;
}

std::string archive_face(const Game& game, const std::string& cid) {
    for (const std::string& e : get_str_list(game.tables().expressions, cid))
        if (e == "happy") return "happy";
    return game.pick_expr(cid);
}

bool incident_choice_open(const Record& choice, int money) {
    return incident_choice_verdict(choice, money).ok;
}

Verdict incident_choice_verdict(const Record& choice, int money) {
    const int cost = get_int(choice, "money", 0);
    // A negative "money" is a price, and zero or more costs nothing. At -50, cash of 50 passes and
    // 49 is refused. Widening comes before the negation because the lowest int has no positive
    // counterpart in int.
    if (cost >= 0 || static_cast<long long>(money) >= -static_cast<long long>(cost))
        return Verdict::yes();
    return Verdict::no("钱不够：要 ¥" + std::to_string(-static_cast<long long>(cost)) + "，手头 ¥" +
                       std::to_string(money));
}

std::string fragment_text(const Game& game, const std::string& cid, const std::string& text) {
    if (!text.empty()) return text;
    return get_str(game.tables().exclusive_after, cid);
}

std::vector<ChainPick> chain_picks(const Game& game, const std::vector<std::string>& candidates) {
    std::vector<ChainPick> picks;
    // The way out that picks nobody appears first, and only from nine candidates up. Its empty cid
    // tells it apart from the picks below.
    if (candidates.size() >= 9) picks.push_back({"我谁也不想辜负", "", false});
    for (const auto& cid : candidates) picks.push_back({"选 " + name_of(game, cid), cid, true});
    return picks;
}

std::string chain_line(const Game& game, const std::string& cid) {
    const std::string line = get_str(game.tables().confess_lines, cid);
    return line.empty() ? "「我喜欢你。」" : line;
}

std::string story_echo_line(const Game& game, const std::string& cid) {
    if (cid.empty()) return "";
    const std::string choice = game.character_story_echo(cid);
    if (choice.empty()) return "";
    // The voiced line in her own manner is preferred; the plain quotation stands in when she has
    // none for this answer.
    const std::string voiced = game.memory_voice_line(cid, "echo", choice);
    return voiced.empty() ? "她记得你说过：「" + choice + "」" : voiced;
}

std::string confession_face(const Game& game, const std::string& cid) {
    return game.has_expr(cid, "shy") ? "shy" : "happy";
}

std::string confession_text(const Game& game, const std::string& cid) {
    // Sources run from specific to general: a turn of her arc that holds now, then her scene in
    // the table, then the built-in text. The echo is added after whichever was used, so it must
    // stay below all three.
    std::string text = game.arc_turn(cid, "confess");
    if (text.empty()) text = get_str(game.tables().confess_scene, cid);
    if (text.empty())
        text = "她站在楼下，好像有话要说。\n\n风有点大，她把头发别到耳后。\n\n「……嗯。」";
    const std::string echo = story_echo_line(game, cid);
    if (!echo.empty()) text += "\n\n" + echo;
    return text;
}

std::string confession_reply(const Game& game, const std::string& cid, bool love) {
    const Record& after = get_obj(game.tables().confess_after, cid);
    const std::string reply = get_str(after, love ? "love" : "silent");
    if (!reply.empty()) return reply;
    return love ? replace_first("「我也是。」%s说完，低下头笑了。", "%s", "她")
                : replace_first("%s等了一会儿，点点头：「那我回去了。」", "%s", "她");
}

std::string ending_badge(const std::string& ach) {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. Ids that match no case here get "love".
    if (ach.rfind("friend_", 0) == 0) return "friend";
    if (ach == "single") return "single";
    if (ach == "harem") return "harem";
    return "love";
}

std::string ending_name(const std::string& ach) {
    if (ach == "yu_stay_love") return "柚子线 · 留下";
    if (ach == "yu_second_shop") return "柚子线 · 第二家店";
    if (ach == "yu_leave") return "柚子线 · 各自留下";
    return "大赛之后 · 结局";
}

std::string ending_recap(const Game& game) {
    const RunState& s = game.state();
    const Record& items = game.tables().ach_items;
    int unlocked = 0;
    // Counting walks the table rather than the saved set, so the first number cannot exceed the
    // total printed after it.
    for (const auto& a : items)
        if (s.achievements.get(get_str(a, "id"), false)) ++unlocked;
    return std::to_string(game.deadline_day()) + " 天 · 接了 " +
           std::to_string(s.done_orders.size()) + " 单 · 存款 ¥" + std::to_string(s.money) +
           " · 成就 " + std::to_string(unlocked) + "/" + std::to_string(items.size());
}

std::string ending_contest_line(const Game& game) {
    // Readiness is checked first so that an unsubmitted work is reported as such and not as a
    // score of 0.
    if (!game.contest_work_ready()) return "大赛：未提交";
    const Record r = game.contest_result();
    return "大赛：" + get_str(r, "title") + " · " + std::to_string(get_int(r, "total", 0)) + "/100";
}

}  // namespace dl
