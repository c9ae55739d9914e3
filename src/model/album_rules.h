// What the album and the memory list show, read from the game's state. No Qt
// here, so each rule is tested on the model alone.
#pragma once

#include <string>
#include <vector>

#include "model/json.h"

namespace dl {

class Game;

// The ids of the confession gallery: the characters table's order, no "anon".
std::vector<std::string> gallery_ids(const Game& game);
// A character's confession counts as unlocked once her love ending is.
bool gallery_unlocked(const Game& game, const std::string& cid);
// The confession replay: her name (her id when her record has none) and her
// scene text, else the stock line.
std::string gallery_name(const Game& game, const std::string& cid);
std::string gallery_scene_text(const Game& game, const std::string& cid);
// "%d / 9": unlocked confessions of the nine.
int gallery_count(const Game& game);
// Entries of the achievements table whose id is unlocked (ids the table does
// not list do not count).
int album_unlocked_count(const Game& game);

// An achievement's badge picture name and the hint shown while it is locked.
std::string album_badge(const std::string& ach);
std::string album_hint(const std::string& ach);

// One entry of the memory list, under its section's heading.
struct MemoryEntry {
    std::string section;  // "好感消息", "专属委托 · 她的后来" or "结局后日谈"
    std::string head;
    std::string text;
};
// In the list's order: bond messages as they were sent, delivered exclusive
// orders in table order, then the epilogues of unlocked endings.
std::vector<MemoryEntry> memory_entries(const Game& game);

}  // namespace dl
