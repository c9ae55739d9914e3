/*
 * Turns JSON text into Record values, reads typed values back out of them, and adds a few rounding
 * and UTF-8 string helpers. Parsing feeds events to a builder that grows a single tree, and a
 * failed parse yields a null Record, in which the keyed readers find no keys. A keyed read looks
 * the key up, then passes the value to a converter, so a missing key and a value of the wrong kind
 * usually end in the same default. Integer reads clamp to the nearest limit instead of wrapping.
 */
#include "model/json.h"

#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

namespace dl {

namespace {

// One shared instance, so that get_list can return a reference even when there is no list.
const Record& empty_list() {
    static const Record e = Record::array();
    return e;
}

// The limits are tested before the cast because casting an out-of-range double to an integer is
// undefined. For int64_t the upper limit rounds up to 2^63 as a double, so >= is needed: 2^63
// itself must not reach the cast. NaN passes both tests, so callers have to filter it out first.
template <class T>
T clamp_real_to(double d) {
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
    if (d <= lo) return std::numeric_limits<T>::min();
    if (d >= hi) return std::numeric_limits<T>::max();
    return static_cast<T>(d);
}

}  // namespace

// Fractions are cut toward zero, so -2.7 gives -2. Infinities and unsigned values above the signed
// maximum clamp; NaN and anything that is not a number give def.
int64_t to_int64(const Record& v, int64_t def) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                       ? std::numeric_limits<int64_t>::max()
                       : static_cast<int64_t>(u);
        }
        return v.get<int64_t>();
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isnan(d)) return def;
        return clamp_real_to<int64_t>(std::trunc(d));
    }
    return def;
}

// Narrows through to_int64, so 3000000000 becomes 2147483647 rather than wrapping to a negative
// number.
int to_int(const Record& v, int def) {
    if (!v.is_number()) return def;
    if (v.is_number_float() && std::isnan(v.get<double>())) return def;
    int64_t w = to_int64(v, def);
    if (w < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (w > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(w);
}

double to_real(const Record& v, double def) {
    if (!v.is_number()) return def;
    double d = v.get<double>();
    return std::isfinite(d) ? d : def;
}

// def is used only for null. Any non-empty string is true, even "false", and so is a non-empty
// array or object. NaN and infinity count as 0.0 and give false.
bool to_bool(const Record& v, bool def) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return to_real(v, 0.0) != 0.0;
    if (v.is_string()) return !v.get_ref<const std::string&>().empty();
    if (v.is_null()) return def;
    return !v.empty();
}

// A string comes back bare, without quotes; other values come back as compact JSON. The replace
// handler keeps dump from throwing on invalid UTF-8 inside a nested string.
std::string to_text(const Record& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "";
    return v.dump(-1, ' ', false, Record::error_handler_t::replace);
}

namespace {
// The pointer leads into rec and lasts only while rec is alive and unchanged. A key holding null
// is still found, unlike a missing one, which gives nullptr.
const Record* find(const Record& rec, std::string_view key) {
    if (!rec.is_object()) return nullptr;
    auto it = rec.find(key);
    return it == rec.end() ? nullptr : &*it;
}
}  // namespace

int get_int(const Record& rec, std::string_view key, int def) {
    const Record* v = find(rec, key);
    return v ? to_int(*v, def) : def;
}

double get_real(const Record& rec, std::string_view key, double def) {
    const Record* v = find(rec, key);
    return v ? to_real(*v, def) : def;
}

bool get_bool(const Record& rec, std::string_view key, bool def) {
    const Record* v = find(rec, key);
    return v && !v->is_null() ? to_bool(*v, def) : def;
}

std::string get_str(const Record& rec, std::string_view key, std::string_view def) {
    const Record* v = find(rec, key);
    if (!v || !v->is_string()) return std::string(def);
    return v->get<std::string>();
}

// Returns a reference into rec or to a shared empty record, so rec must outlive the result.
const Record& get_obj(const Record& rec, std::string_view key) {
    const Record* v = find(rec, key);
    return v && v->is_object() ? *v : empty_record();
}

const Record& get_list(const Record& rec, std::string_view key) {
    const Record* v = find(rec, key);
    return v && v->is_array() ? *v : empty_list();
}

bool has_key(const Record& rec, std::string_view key) {
    return find(rec, key) != nullptr;
}

// Entries that are not strings are dropped, so positions may differ from those in the source list.
std::vector<std::string> get_str_list(const Record& rec, std::string_view key) {
    std::vector<std::string> out;
    for (const auto& v : get_list(rec, key))
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

namespace {

using ObjectBase = Record::object_t::Container;

// Builds a Record from parser events. Each open container is held by pointer:
// only the innermost one grows, so the pointers stay valid while it is open.
// Small objects find a repeated key by a scan, larger ones through an index.
class Builder : public nlohmann::json_sax<Record> {
  public:
    Record root;
    bool too_deep = false;

    bool null() override { return put(Record()); }
    bool boolean(bool v) override { return put(Record(v)); }
    bool number_integer(number_integer_t v) override { return put(Record(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(Record(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(Record(v)); }
    bool string(string_t& v) override { return put(Record(std::move(v))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Record::object()); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Record::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // index stays null while the object is small; it maps each key to its position in the item
    // vector.
    struct Open {
        Record* value;
        std::unique_ptr<std::unordered_map<std::string, size_t>> index;
    };
    static constexpr size_t kScanLimit = 16;

    // Stores a finished value or a new container at the current spot and returns its final
    // address, which open needs for the stack. A repeated key overwrites the earlier value but
    // keeps its position, so {"a":1,"b":2,"a":3} gives a=3, then b=2.
    Record* place(Record v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        Open& top = stack_.back();
        if (top.value->is_array()) {
            top.value->push_back(std::move(v));
            return &top.value->back();
        }
        // Works on the underlying vector, so the append below does no key search of its own.
        auto& items = static_cast<ObjectBase&>(top.value->get_ref<Record::object_t&>());
        if (top.index) {
            auto [it, fresh] = top.index->try_emplace(key_, items.size());
            if (!fresh) return &(items[it->second].second = std::move(v));
        } else {
            for (auto& kv : items)
                if (kv.first == key_) return &(kv.second = std::move(v));
            // With 16 items stored, the next new key builds the index, including that key at the
            // position it is about to take. This must happen before key_ is moved from.
            if (items.size() >= kScanLimit) {
                top.index = std::make_unique<std::unordered_map<std::string, size_t>>();
                for (size_t i = 0; i < items.size(); ++i) top.index->emplace(items[i].first, i);
                top.index->emplace(key_, items.size());
            }
        }
        items.emplace_back(std::move(key_), std::move(v));
        return &items.back().second;
    }
    bool put(Record v) {
        place(std::move(v));
        return true;
    }
    // Returning false stops the parse. The depth is checked before placing, so at most
    // kMaxJsonDepth containers are open at once.
    bool open(Record v) {
        if (stack_.size() >= static_cast<size_t>(kMaxJsonDepth)) {
            too_deep = true;
            return false;
        }
        Record* r = place(std::move(v));
        stack_.push_back({r, nullptr});
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    std::vector<Open> stack_;
    std::string key_;
};

}  // namespace

// Gives a null Record on any failure, dropping the half-built tree. The text "null" gives the same
// result, so callers cannot tell the two apart.
Record parse_json(std::string_view text) {
    // The parser takes a NUL byte for the end of the text; no JSON holds one raw.
    if (text.find('\0') != std::string_view::npos) return Record();
    Builder b;
    bool ok = false;
    try {
        ok = Record::sax_parse(text, &b);
    } catch (const std::exception&) {
        ok = false;
    }
    return ok && !b.too_deep ? std::move(b.root) : Record();
}

// Does not look for the key, which makes it quick, but the caller must know that it is absent or
// the object will hold it twice. An obj that is not an object is replaced by an empty one first.
void append_new_key(Record& obj, std::string key, Record value) {
    if (!obj.is_object()) obj = Record::object();
    static_cast<ObjectBase&>(obj.get_ref<Record::object_t&>())
        .emplace_back(std::move(key), std::move(value));
}

// Halves go away from zero: 7.5 gives 8 and -2.5 gives -3. NaN gives 0.
int round_half_away(double x) {
    if (std::isnan(x)) return 0;
    return clamp_real_to<int>(std::round(x));
}

// Counts every byte except UTF-8 continuation bytes (10xxxxxx), so a three-byte character counts
// once.
size_t cp_length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// from and count are in code points, while start and end are byte offsets. For "a楼b" with from 1
// and count 1, start is 1 and end is 4, which returns the three bytes of the middle character.
// Both offsets begin at the string's end, so a slice running past it is cut short and a start
// beyond it gives "".
std::string cp_slice(std::string_view s, size_t from, size_t count) {
    size_t i = 0, cp = 0, start = s.size(), end = s.size();
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (cp == from) start = i;
        if (cp == from + count) {
            end = i;
            break;
        }
        ++cp;
    }
    if (start >= s.size()) return "";
    return std::string(s.substr(start, end - start));
}

std::string replace_all(std::string s, std::string_view from, std::string_view to) {
    if (from.empty()) return s;
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        // Steps over the inserted text, so replacing "a" with "aa" does not match its own output
        // forever.
        pos += to.size();
    }
    return s;
}

std::string sanitize_utf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; a stray continuation byte gets 0 and
        // is dropped.
        size_t len = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 0;
        bool ok = len > 0 && i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k)
            ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (ok) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            // Skips only one byte and tries again from the next, so a cut-off lead byte followed
            // by "A" loses the lead byte but keeps the "A".
            ++i;
        }
    }
    return out;
}

}  // namespace dl
