/*
 * Gathers what the picture catalogue needs from the JSON tables in one directory: characters with
 * colours, expressions, places, gifts, shop items, fish and picture paths. Each table is loaded
 * separately, and one that is missing or malformed becomes a null record. Characters are settled
 * first because the expression lists are built from them. A last walk over all the JSON files
 * under the directory collects the paths they name.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "art.h"
#include "model/json.h"

namespace art {
namespace fs = std::filesystem;
using dl::Record;

namespace {

// Parsing runs with exceptions off, so bad JSON comes back as a discarded value and is turned into
// null, the same result as a file that cannot be opened.
Record load(const fs::path& p) {
    std::ifstream in(p);
    if (!in) return Record();
    Record r = Record::parse(in, nullptr, false);
    return r.is_discarded() ? Record() : r;
}

// Every string that names a picture under assets/, wherever it stands in a table.
void collect_paths(const Record& r, std::set<std::string>& out) {
    if (r.is_string()) {
        const std::string& s = r.get_ref<const std::string&>();
        auto ends = [&](const char* e) {
            std::string_view sv(s), ev(e);
            return sv.size() > ev.size() && sv.substr(sv.size() - ev.size()) == ev;
        };
        // Strings with ".." could point outside assets/, and those with a percent sign are skipped
        // too. The suffix test is case-sensitive, so ".PNG" does not count.
        if (s.rfind("assets/", 0) == 0 && s.find("..") == std::string::npos &&
            s.find('%') == std::string::npos && (ends(".png") || ends(".jpg")))
            out.insert(s);
    } else if (r.is_structured()) {
        // Goes through arrays and object values at any depth. Object keys are not checked, and
        // numbers, booleans and nulls are ignored.
        for (const auto& v : r) collect_paths(v, out);
    }
}

// Keeps first-seen order and drops empty ids. The search is linear, which suits short lists.
void add_unique(std::vector<std::string>& v, const std::string& id) {
    if (!id.empty() && std::find(v.begin(), v.end(), id) == v.end()) v.push_back(id);
}

}  // namespace

Data read_data(const std::string& dir) {
    Data d;
    const fs::path root(dir);

    // The nine clients and the online client always get portraits, in table order when known.
    static const std::vector<std::pair<std::string, std::string>> fallback = {
        {"yu", "F4A6B8"},   {"man", "9FC9E8"}, {"lin", "B7D7A8"}, {"zhi", "8FD3D0"},
        {"boss", "C9A27E"}, {"su", "D8B4E2"},  {"bai", "E8E1D5"}, {"lu", "F6C28B"},
        {"rin", "7E8CC9"},  {"anon", "B08968"}};
    const Record orders = load(root / "orders.json");
    const Record& chars = dl::get_obj(orders, "characters");
    std::vector<std::string> ids;
    for (auto it = chars.begin(); it != chars.end(); ++it) add_unique(ids, it.key());
    for (const auto& [id, _] : fallback) add_unique(ids, id);
    for (const auto& id : ids) {
        // Colour choice: the table's accent, then the character's entry in the list above, then
        // this pink. "yu" without an accent gets F4A6B8.
        std::string def = "F7A8B8";
        for (const auto& [fid, col] : fallback)
            if (fid == id) def = col;
        const Record& c = dl::get_obj(chars, id);
        d.characters.push_back({id, hex(dl::get_str(c, "accent", def), hex(def, pal::PINK))});
    }

    // The faces the content uses, plus any a table names for a character.
    static const std::vector<std::string> base = {"calm",  "happy",     "smile",    "shy",  "sad",
                                                  "angry", "surprised", "thinking", "tired"};
    const Record exprs = load(root / "expressions.json");
    for (const auto& c : d.characters) {
        std::vector<std::string> list = base;
        if (c.id == "boss") list.push_back("daily5");
        for (const auto& e : dl::get_str_list(exprs, c.id)) add_unique(list, e);
        // One entry per character, in the same order, even when the table says nothing about them.
        d.expressions.emplace_back(c.id, list);
    }

    const Record locs = load(root / "locations.json");
    for (const auto& l : dl::get_list(locs, "locations"))
        if (l.is_object())
            d.places.push_back(
                {dl::get_str(l, "id"), dl::get_real(l, "x", 0.5), dl::get_real(l, "y", 0.5)});

    const Record gifts = load(root / "gifts.json");
    // The table may be a bare array or an object holding a "gifts" list.
    const Record& glist = gifts.is_array() ? gifts : dl::get_list(gifts, "gifts");
    for (const auto& g : glist)
        if (g.is_object()) add_unique(d.gifts, dl::get_str(g, "id"));
    const Record favs = load(root / "favorites.json");
    // The values of this table are gift ids too, so a gift named only here still gets a picture.
    if (favs.is_object())
        for (const auto& v : favs)
            if (v.is_string()) add_unique(d.gifts, v.get<std::string>());

    const Record shop = load(root / "shop.json");
    for (const auto& it : dl::get_list(shop, "items")) {
        std::string id = it.is_object() ? dl::get_str(it, "id") : "";
        bool known = false;
        // For a repeated id the first item wins, and its category with it.
        for (const auto& s : d.shop) known = known || s.id == id;
        if (!id.empty() && !known) d.shop.push_back({id, dl::get_str(it, "category")});
    }

    const Record fish = load(root / "fish.json");
    for (const auto& f : dl::get_list(fish, "fish"))
        if (f.is_object()) add_unique(d.fish, dl::get_str(f, "id"));

    std::set<std::string> named;
    std::error_code ec;
    // The error_code forms do not throw: a missing directory gives an empty walk, and a failure
    // midway ends it with the paths found so far.
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() == ".json") collect_paths(load(it->path()), named);
    }
    // Copied from a set, so the paths are sorted and free of duplicates.
    d.named_paths.assign(named.begin(), named.end());
    return d;
}

}  // namespace art
