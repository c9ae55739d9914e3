// After a save is read: ids that name a character, place or item are checked,
// since views build file paths and lookups from them.
#include "model/load_checks.h"

#include <cctype>

namespace dl {

namespace {

// An empty key builds no path, and the rules can write one.
bool plain_key(const std::string& k) {
    return k.empty() || is_plain_id(k);
}

template <class V>
bool keep_plain_keys(Dict<V>& d) {
    Dict<V> out;
    for (const auto& [k, v] : d)
        if (plain_key(k)) out.set(k, v);
    const bool all = out.size() == d.size();
    if (!all) d = std::move(out);
    return all;
}

bool keep_plain_keys(Record& obj) {
    if (!obj.is_object()) return true;
    Record out = Record::object();
    for (const auto& [k, v] : obj.items())
        if (plain_key(k)) append_new_key(out, k, v);
    const bool all = out.size() == obj.size();
    if (!all) obj = std::move(out);
    return all;
}

bool known_character(const Tables& t, const std::string& id) {
    auto it = t.characters.find(id);
    return it != t.characters.end() && it->is_object();
}

// A record naming a character under key is dropped whole when she is not in
// the table; one without the key stays.
bool keep_record(Record& rec, const char* key, const Tables& t) {
    if (!rec.is_object() || !rec.contains(key)) return true;
    if (known_character(t, get_str(rec, key))) return true;
    rec = Record::object();
    return false;
}

}  // namespace

// The fields that name one character must name one in the table. Maps keyed
// by character, place or item may hold ids the rules add at run time, so their
// keys only have to be plain ids; a key with a slash or a dot is dropped.
bool drop_unknown_ids(RunState& s, const Tables& t) {
    bool all = true;
    for (Record* r : {&s.scheduled_date, &s.after_date_msg, &s.pending_fragment, &s.pending_moment})
        all = keep_record(*r, "cid", t) && all;
    all = keep_record(s.current_order, "client", t) && all;
    // The workbench opens the order's picture: a name outside the assets goes,
    // and the default picture shows.
    if (s.current_order.is_object() && s.current_order.contains("product") &&
        !is_plain_asset_path(get_str(s.current_order, "product"))) {
        s.current_order.erase("product");
        all = false;
    }
    if (!s.confess_target.empty() && !known_character(t, s.confess_target)) {
        s.confess_target.clear();
        all = false;
    }

    for (Dict<int>* d :
         {&s.affinity, &s.char_story_seen, &s.char_events_seen, &s.dated_day, &s.date_count,
          &s.date_level, &s.gift_count, &s.gift_day, &s.unread, &s.chat_day, &s.chat_aff,
          &s.moment_idx, &s.line_turns, &s.gifts, &s.fish_kinds, &s.part_time_days})
        all = keep_plain_keys(*d) && all;
    for (Dict<bool>* d : {&s.insights, &s.meet_seen, &s.met_flags, &s.invites_done})
        all = keep_plain_keys(*d) && all;
    all = keep_plain_keys(s.item_quality) && all;
    for (Record* r : {&s.story_choices, &s.memory, &s.last_style, &s.date_memory, &s.owned})
        all = keep_plain_keys(*r) && all;
    Record parcels = Record::array();
    for (const auto& p : s.pending)
        if (plain_key(get_str(p, "id"))) parcels.push_back(p);
    if (parcels.size() != s.pending.size()) {
        s.pending = std::move(parcels);
        all = false;
    }
    return all;
}

bool is_plain_id(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

bool is_plain_asset_path(std::string_view rel) {
    if (rel.size() > 512 || !rel.starts_with("assets/")) return false;
    size_t start = 0;
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (end == std::string_view::npos) end = rel.size();
        const std::string_view part = rel.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == ':') return false;
        start = end + 1;
    }
    return true;
}

}  // namespace dl
