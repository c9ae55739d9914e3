#include "model/validate.h"
#include "model/validate_story.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "model/game.h"

namespace dl {

const std::vector<std::string> kCastIds = {"yu", "man", "lin", "zhi", "boss",
                                           "su", "bai", "lu",  "rin"};
const std::vector<std::string> kPlaceIds = {"home", "tea",   "studio", "office",
                                            "mall", "villa", "pool",   "country"};
const std::vector<std::string> kFaces = {"calm",  "happy",     "smile",    "shy",  "sad",
                                         "angry", "surprised", "thinking", "tired"};

namespace {
bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace

ContentCheck::ContentCheck(const Tables& tables, PlaceOf place_of)
    : t(tables), place_of_(std::move(place_of)) {}

void ContentCheck::fail(const std::string& where, const std::string& what) {
    findings_.push_back(where + ": " + what);
}

bool ContentCheck::is_object(const std::string& where, const Record& v) {
    if (v.is_object()) return true;
    fail(where, "is not an object");
    return false;
}

bool ContentCheck::is_list(const std::string& where, const Record& v) {
    if (v.is_array()) return true;
    fail(where, "is not a list");
    return false;
}

void ContentCheck::texts(const std::string& where, const Record& rec,
                         std::initializer_list<const char*> keys) {
    for (const char* k : keys) {
        auto it = rec.find(k);
        if (it == rec.end())
            fail(where, std::string("missing \"") + k + "\"");
        else if (!it->is_string() || it->get<std::string>().empty())
            fail(where, std::string("\"") + k + "\" is not a text");
    }
}

void ContentCheck::numbers(const std::string& where, const Record& rec,
                           std::initializer_list<const char*> keys) {
    for (const char* k : keys) {
        auto it = rec.find(k);
        if (it == rec.end())
            fail(where, std::string("missing \"") + k + "\"");
        else if (!it->is_number())
            fail(where, std::string("\"") + k + "\" is not a number");
    }
}

void ContentCheck::int_range(const std::string& where, const Record& rec, const char* key, int lo,
                             int hi) {
    auto it = rec.find(key);
    if (it == rec.end()) return;
    if (!it->is_number()) {
        fail(where, std::string("\"") + key + "\" is not a number");
        return;
    }
    double v = it->get<double>();
    if (v != std::trunc(v) || v < lo || v > hi)
        fail(where, std::string("\"") + key + "\" should be a whole number from " +
                        std::to_string(lo) + " to " + std::to_string(hi));
}

void ContentCheck::text_list(const std::string& where, const Record& v, bool allow_empty) {
    if (!is_list(where, v)) return;
    if (v.empty() && !allow_empty) fail(where, "is empty");
    for (size_t i = 0; i < v.size(); ++i)
        if (!v[i].is_string() || v[i].get<std::string>().empty())
            fail(where + "[" + std::to_string(i) + "]", "is not a text");
}

void ContentCheck::one_of(const std::string& where, const std::string& what,
                          const std::string& value, const std::vector<std::string>& allowed) {
    if (contains(allowed, value)) return;
    std::string list;
    for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
    fail(where, what + " \"" + value + "\" is not one of " + list);
}

void ContentCheck::placeholders(const std::string& where, const std::string& text,
                                const std::vector<std::string>& allowed) {
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        size_t end = text.find('}', at);
        std::string name = end == std::string::npos ? "" : text.substr(at + 1, end - at - 1);
        if (!contains(allowed, name)) fail(where, "the placeholder {" + name + "} is never filled");
    }
}

void ContentCheck::punctuation(const std::string& where, const Record& v) {
    if (v.is_object()) {
        for (const auto& [k, x] : v.items()) punctuation(where + "." + k, x);
    } else if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i)
            punctuation(where + "[" + std::to_string(i) + "]", v[i]);
    } else if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // A lead byte of U+4E00..U+9FFF.
        bool chinese = std::any_of(s.begin(), s.end(), [](char ch) {
            auto b = static_cast<unsigned char>(ch);
            return b >= 0xE4 && b <= 0xE9;
        });
        if (chinese && s.find_first_of(",!?;") != std::string::npos)
            fail(where, "half-width punctuation in \"" + s + "\"");
    }
}

void ContentCheck::unique_ids(const std::string& where, const Record& list, const char* key) {
    std::set<std::string> seen;
    for (const auto& e : list) {
        if (!e.is_object()) continue;
        std::string id = get_str(e, key);
        if (id.empty()) continue;  // reported by the entry's own check
        if (!seen.insert(id).second) fail(where, "the id \"" + id + "\" appears twice");
    }
}

bool ContentCheck::character(const std::string& where, const std::string& cid, bool anon_ok) {
    if (cid == "anon" && anon_ok) return true;
    auto it = t.characters.find(cid);
    if (it != t.characters.end() && it->is_object() && cid != "anon") return true;
    fail(where, "no character \"" + cid + "\"");
    return false;
}

void ContentCheck::place(const std::string& where, const std::string& id) {
    for (const auto& l : t.locations)
        if (l.is_object() && get_str(l, "id") == id) return;
    fail(where, "no place \"" + id + "\"");
}

void ContentCheck::gift(const std::string& where, const std::string& id) {
    for (const auto& g : t.gift_data)
        if (g.is_object() && get_str(g, "id") == id) return;
    fail(where, "no gift \"" + id + "\"");
}

void ContentCheck::achievement(const std::string& where, const std::string& id) {
    for (const auto& a : t.ach_items)
        if (a.is_object() && get_str(a, "id") == id) return;
    fail(where, "no achievement \"" + id + "\"");
}

void ContentCheck::theme(const std::string& where, const std::string& id) {
    for (const auto& th : get_list(t.contest_work_data, "themes"))
        if (th.is_object() && get_str(th, "id") == id) return;
    fail(where, "no contest theme \"" + id + "\"");
}

void ContentCheck::face(const std::string& where, const std::string& cid, const std::string& expr) {
    bool known = contains(kFaces, expr) || (expr == kBossFace && cid == "boss");
    if (!known) {
        fail(where, "no portrait face \"" + expr + "\" for \"" + cid + "\"");
        return;
    }
    for (const auto& e : get_list(t.expressions, cid))
        if (e.is_string() && e.get<std::string>() == expr) return;
    fail(where, "\"" + cid + "\" has no face \"" + expr + "\" in expressions.json");
}

void ContentCheck::per_client(
    const std::string& file, const Record& map,
    const std::function<void(const std::string&, const std::string&, const Record&)>& fn) {
    if (!map.is_object()) {
        fail(file, "is not an object");
        return;
    }
    for (const auto& [cid, entry] : map.items())
        if (character(file + ": \"" + cid + "\"", cid)) fn(file + ": " + cid, cid, entry);
    for (const auto& cid : kCastIds)
        if (!map.contains(cid)) fail(file, "no entry for \"" + cid + "\"");
}

// The rows live with the tables they know (validate_world.cpp, and a file per
// further group of tables).
namespace checks {
void characters(ContentCheck&);
void orders(ContentCheck&);
void gigs(ContentCheck&);
void locations(ContentCheck&);
void shop(ContentCheck&);
void part_times(ContentCheck&);
void gifts(ContentCheck&);
void favorites(ContentCheck&);
void fish(ContentCheck&);
void contest_work(ContentCheck&);
void achievements(ContentCheck&);
void order_talk(ContentCheck&);
void order_late(ContentCheck&);
void order_msgs(ContentCheck&);
void result_lines(ContentCheck&);
void reactions(ContentCheck&);
void lines(ContentCheck&);
void moments(ContentCheck&);
void exclusive_after(ContentCheck&);
void idle(ContentCheck&);
void expressions(ContentCheck&);
void expr_lines(ContentCheck&);
void endings(ContentCheck&);
void epilogues(ContentCheck&);
void story_beats(ContentCheck&);
void gameover(ContentCheck&);
}  // namespace checks

const std::vector<TableCheck>& table_checks() {
    static const std::vector<TableCheck> rows = {
        {"orders.json (characters)", checks::characters},
        {"orders.json (orders)", checks::orders},
        {"gigs.json", checks::gigs},
        {"locations.json", checks::locations},
        {"shop.json", checks::shop},
        {"part_times.json", checks::part_times},
        {"gifts.json", checks::gifts},
        {"favorites.json", checks::favorites},
        {"fish.json", checks::fish},
        {"contest_work.json", checks::contest_work},
        {"achievements.json", checks::achievements},
        {"order_more.json", checks::order_talk},
        {"order_late.json", checks::order_late},
        {"order_msgs.json", checks::order_msgs},
        {"result_lines.json", checks::result_lines},
        {"reactions.json", checks::reactions},
        {"lines.json", checks::lines},
        {"moments.json", checks::moments},
        {"exclusive_after.json", checks::exclusive_after},
        {"idle.json", checks::idle},
        {"expressions.json", checks::expressions},
        {"expr_lines.json", checks::expr_lines},
        {"endings.json", checks::endings},
        {"epilogues.json", checks::epilogues},
        {"story_beats.json", checks::story_beats},
        {"gameover.json", checks::gameover},
    };
    return rows;
}

namespace {
// The tables whose texts the punctuation pass reads.
std::vector<std::pair<const char*, const Record*>> texts_of(const Tables& t) {
    return {{"orders.json", &t.characters},
            {"orders.json", &t.orders},
            {"gigs.json", &t.gig_templates},
            {"locations.json", &t.locations},
            {"shop.json", &t.shop_items},
            {"part_times.json", &t.part_times},
            {"gifts.json", &t.gift_data},
            {"fish.json", &t.fish_data},
            {"contest_work.json", &t.contest_work_data},
            {"achievements.json", &t.ach_items},
            {"order_more.json", &t.order_more},
            {"order_late.json", &t.order_late},
            {"order_msgs.json", &t.order_msgs},
            {"result_lines.json", &t.result_lines},
            {"reactions.json", &t.reaction_more},
            {"lines.json", &t.line_data},
            {"moments.json", &t.moments},
            {"exclusive_after.json", &t.exclusive_after},
            {"exclusive_after2.json", &t.exclusive_after2},
            {"idle.json", &t.idle_lines},
            {"expr_lines.json", &t.expr_lines},
            {"endings.json", &t.ending_data},
            {"epilogues.json", &t.epilogue_data},
            {"story_beats.json", &t.story_beats},
            {"gameover.json", &t.gameover}};
}
}  // namespace

std::vector<std::string> validate_tables(const Tables& tables, const PlaceOf& place_of) {
    ContentCheck c(tables, place_of);
    for (const auto& row : table_checks()) row.run(c);
    for (const auto& [file, table] : texts_of(tables)) c.punctuation(file, *table);
    std::vector<std::string> out = c.findings();
    for (auto& f : validate_story_tables(tables)) out.push_back(std::move(f));
    return out;
}

std::vector<std::string> Game::content_findings() {
    load_fish_data();
    return validate_tables(t_, [this](const std::string& cid) { return char_place(cid); });
}

}  // namespace dl
