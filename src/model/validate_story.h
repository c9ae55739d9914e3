// Load-time checks of the relationship and story tables: required keys, option
// counts, faces, placeholders and the flags of the arcs. One line per finding.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/tables.h"

namespace dl {

// Every finding as "file: where: what"; empty when the tables are sound.
std::vector<std::string> validate_story_tables(const Tables& t);

// The relationship and story tables whose texts are shown, by file name.
std::vector<std::pair<const char*, const Record*>> story_texts_of(const Tables& t);

}  // namespace dl
