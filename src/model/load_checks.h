// Checks a loaded state against the tables.
#pragma once

#include <string_view>

#include "model/state.h"
#include "model/tables.h"

namespace dl {

// Drops every saved id that names a character, place or item the tables do not
// hold, by the load rule of its field; false when something was dropped.
bool drop_unknown_ids(RunState& s, const Tables& t);

// Ids that may go into a file path: letters, digits, '_' and '-'.
bool is_plain_id(std::string_view id);

// A file a save or a table may name: "assets/..." relative to the game's own
// folder, each part a plain name (no "..", no empty part, no absolute path).
bool is_plain_asset_path(std::string_view rel);

}  // namespace dl
