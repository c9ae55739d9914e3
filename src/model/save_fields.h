// The save file as one table of field descriptors: saving, loading, the
// driver's "set" and a new game all walk it, so no field can be forgotten.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "model/json.h"
#include "model/state.h"

namespace dl {

struct SaveField {
    std::string key;
    std::function<Record(const RunState&)> write;
    // Applies a present value by the key's load rule (wrong kinds keep the field,
    // numbers are held to the field's range). False when something was dropped.
    std::function<bool(RunState&, const Record&)> read;
    // Settings and achievements survive a new game.
    bool kept_by_new_game = false;
    std::function<void(RunState& to, const RunState& from)> copy;
    // A whole number: the driver's "set" refuses a fraction.
    bool whole_number = false;
};

// A JSON number with no fraction.
bool is_whole_number(const Record& x);

std::span<const SaveField> save_fields();
const SaveField* save_field(const std::string& key);

// JSON forms of the typed maps, shared with the driver.
Record dict_to_json(const Dict<int>& d);
Record dict_to_json(const Dict<bool>& d);
Record dict_to_json(const Dict<double>& d);
// Entries of the wrong kind are dropped (false then); numbers are held to lo..hi.
bool dict_from_json(Dict<int>& d, const Record& v, int lo = INT32_MIN, int hi = INT32_MAX);
bool dict_from_json(Dict<bool>& d, const Record& v);
bool dict_from_json(Dict<double>& d, const Record& v, double lo = -1e9, double hi = 1e9);

// The second-playthrough snapshot held to its caps: at most kCarriedEntriesMax
// entries per list, each count within 0..kCarriedPerEntryMax.
Record capped_snapshot(const Record& items, bool* dropped = nullptr);

}  // namespace dl
