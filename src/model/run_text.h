// Texts the run flow builds from the game: the order dialogue's lines, the
// end-of-day question and the title's overwrite question. No Qt here, so the
// rules can be tested on the model alone.
#pragma once

#include <string>
#include <vector>

#include "model/json.h"

namespace dl {

class Game;

// The lines the order dialogue shows for a commission, in order; entries
// may be empty and are passed on as they are.
std::vector<std::string> dialogue_lines(const Game& game, const Record& order);

// One of the client's later-game lines under key ("opens" or "details"),
// picked by the order's id and the day; fallback when she has none.
std::string _late_line(const Game& game, const std::string& cid, const Record& order,
                       const std::string& key, const std::string& fallback);

// The day summary's closing line: by how the day went (nothing done, little earned, three or
// more orders, else an ordinary day), and within that by the day, so no two days running share one.
// A day with no order may still have held a shift or a date: `worked`, `dated`.
std::string summary_flavour(int done, int earned, int day, bool worked = false, bool dated = false);

// The memory line of a commission, or empty when it is not due.
std::string memory_line(const Game& game, const std::string& cid, const Record& order);

// The dialogue's name of a tone id; empty for an unknown id.
std::string dialogue_tone_name(const std::string& tone);

struct ConfirmTexts {
    std::string title, body, confirm, cancel;
    bool ask = true;  // false: the day ends without a question
};
// The bed's question, or the contest warning on the last two days.
ConfirmTexts end_day_question(const Game& game);
// The title's question before a new game overwrites progress.
ConfirmTexts new_game_question(const Game& game);

// The second-playthrough choice's button amounts: half the cash rounded
// down, half the items rounded half away from zero.
int ng_plus_cash_offer(int cash);
int ng_plus_item_offer(int items);

}  // namespace dl
