// Lines and choices the story cards show, chosen from the game's state. No Qt
// here, so each rule is tested on the model alone.
#pragma once

#include <string>
#include <vector>

#include "model/game.h"
#include "model/json.h"

namespace dl {

class Game;

// ---- the story scene ----

// Her face as the scene opens: the one the content names, except that a
// "happy" opening waits for affinity 60; below it she shows her face of the day.
std::string story_opening_face(const std::string& named, int affinity, const std::string& day_face);
// Her face after an answer: "happy" for 3 or more when she has it, else
// "calm"; her face of the day when she lacks the one chosen.
std::string story_answer_face(int aff, bool has_happy, bool has_calm, const std::string& day_face);

// Who speaks a line: the name shown, its colour (a palette name such as
// "INK_SOFT", or six hex digits) and the typing speed in characters a second.
struct StorySpeaker {
    std::string name;
    std::string color;
    double cps;
    bool her;  // a character speaks (her portrait gives a small bump)
};
StorySpeaker story_speaker(const Game& game, const std::string& who);

// The lines a scene plays: the content's that hold for her arc now, with her
// memory line in front as a narrated line, except in a replay.
std::vector<Record> story_scene_lines(const Game& game, const std::string& cid,
                                      const Record& content, bool replay);
// The question and its answers (caption, affinity, reply), with defaults.
struct StoryAnswer {
    std::string caption;
    int aff;
    std::string reply;
};
std::string story_prompt(const Record& content);
std::vector<StoryAnswer> story_answers(const Record& content);
// The answers that hold for her now (an option may read her arc's flags).
std::vector<StoryAnswer> story_answers(const Game& game, const std::string& cid,
                                       const Record& content);

// The archive's rows, stages 1 to 4: replayable up to her progress where the
// stage exists, with the answer recorded for it.
struct ArchiveRow {
    int stage;
    bool open;
    std::string caption;  // "第 %d 章\u3000%s" or "第 %d 章\u3000未解锁"
    std::string answer;   // "" when none was recorded
};
std::vector<ArchiveRow> archive_rows(const Game& game, const std::string& cid);
// The archive's portrait: "happy" when she has it, else her face of the day.
std::string archive_face(const Game& game, const std::string& cid);

// ---- the room's cards and the close of the run ----

// An incident's way out that costs money is open only while the cash covers
// it; one that costs only stamina is always open.
bool incident_choice_open(const Record& choice, int money);
// The same, with the reason the player is told when it is shut.
Verdict incident_choice_verdict(const Record& choice, int money);

// The fragment card's text: the one handed in, else her later text.
std::string fragment_text(const Game& game, const std::string& cid, const std::string& text);

// The confession chain's buttons once everyone has spoken, top to bottom.
struct ChainPick {
    std::string caption;
    std::string cid;  // "" for nobody
    bool primary;
};
std::vector<ChainPick> chain_picks(const Game& game, const std::vector<std::string>& candidates);
// What a candidate says while she speaks in the chain.
std::string chain_line(const Game& game, const std::string& cid);

// "她记得你说过：「…」" for her story's recorded choice; "" when she has none.
std::string story_echo_line(const Game& game, const std::string& cid);

// The confession scene: her face, the scene text (with the echo line) and
// her reply to each answer.
std::string confession_face(const Game& game, const std::string& cid);
std::string confession_text(const Game& game, const std::string& cid);
std::string confession_reply(const Game& game, const std::string& cid, bool love);

// The ending card's badge picture name for an achievement id.
std::string ending_badge(const std::string& ach);
// The ending's name line ("大赛之后 · 结局", or the arc's own).
std::string ending_name(const std::string& ach);
// "30 天 · 接了 %d 单 · 存款 ¥%d · 成就 %d/%d"; only listed achievements count.
std::string ending_recap(const Game& game);
// "大赛：未提交" or "大赛：%s · %d/100".
std::string ending_contest_line(const Game& game);

}  // namespace dl
