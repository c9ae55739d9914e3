// Records and the typed getters every rule reads JSON through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace dl {

// Records crossing modules keep their keys in file order.
using Record = nlohmann::ordered_json;

inline const Record& empty_record() {
    static const Record e = Record::object();
    return e;
}

// A number that fits an int: cut toward zero, clamped; NaN and wrong kinds give def.
int to_int(const Record& v, int def);
int64_t to_int64(const Record& v, int64_t def);
// Finite double; wrong kinds, NaN and infinities give def.
double to_real(const Record& v, double def);
bool to_bool(const Record& v, bool def);
// The text form of a value: strings as they are, numbers and bools printed, null as "".
std::string to_text(const Record& v);

// Getters on an object: a missing key or a wrong kind gives the default.
int get_int(const Record& rec, std::string_view key, int def);
double get_real(const Record& rec, std::string_view key, double def);
bool get_bool(const Record& rec, std::string_view key, bool def);
std::string get_str(const Record& rec, std::string_view key, std::string_view def = "");
// Sub-objects and lists: the stored value, or an empty one of the right kind.
const Record& get_obj(const Record& rec, std::string_view key);
const Record& get_list(const Record& rec, std::string_view key);
bool has_key(const Record& rec, std::string_view key);
std::vector<std::string> get_str_list(const Record& rec, std::string_view key);

// Parses text as JSON without throwing; null on failure. Nesting deeper than
// kMaxJsonDepth is refused: every copy and dump of a value recurses, so a
// hostile file must not get that far. Objects are built in linear time and a
// repeated key keeps its first place with the last value.
constexpr int kMaxJsonDepth = 64;
Record parse_json(std::string_view text);
// Appends a key known to be new to an object without the linear search that
// operator[] does, so maps of many keys are written in linear time.
void append_new_key(Record& obj, std::string key, Record value);

// Rounds halves away from zero, clamped into int.
int round_half_away(double x);

// Code-point helpers: every length and slice of text counts code points.
size_t cp_length(std::string_view s);
std::string cp_slice(std::string_view s, size_t from, size_t count);
std::string replace_all(std::string s, std::string_view from, std::string_view to);
// Drops invalid UTF-8 so a damaged save cannot poison the writer.
std::string sanitize_utf8(std::string_view s);

}  // namespace dl
