// Lines and choices the story cards show, chosen from the game's state. No Qt
// here, so each rule is tested on the model alone.
#pragma once

#include <string>
#include <vector>

#include "model/json.h"

namespace dl {

class Game;

// An incident's way out that costs money is open only while the cash covers
// it; one that costs only stamina is always open.
bool incident_choice_open(const Record& choice, int money);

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
