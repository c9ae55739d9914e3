// Content checks of the world and the work: clients, orders, gigs, places,
// shop, side jobs, gifts, fish, contest, achievements, the order and result
// lines, endings and story beats.
#include <cctype>
#include <set>

#include "model/validate.h"

namespace dl::checks {
namespace {

// Shared by the client wishes of orders and gigs and by the contest themes, so a tone added here
// is accepted in all three places.
const std::vector<std::string> kTones = {"peach", "mint", "sky", "gold"};
const std::vector<std::string> kMods = {"rush", "revision", "lowball"};

// Poster texts must fit their elements on the workbench.
constexpr size_t kPosterTitleMax = 8;
constexpr size_t kPosterTagMax = 16;
constexpr size_t kLogoTextMax = 4;

// The stored value, of whatever kind; null when missing (get_list would hide a wrong kind).
const Record& raw(const Record& rec, const char* key) {
    // The function hands back a reference, so a missing key needs an object that outlives the
    // call; this one stays null. A caller that passes the result to text_list or is_object
    // therefore lets those checks see the real kind, be it null, a string or a list.
    static const Record none;
    auto it = rec.find(key);
    return it == rec.end() ? none : *it;
}

// Builds the label that opens a finding: file "orders.json: orders", index 3 and id "x1" give
// "orders.json: orders[3] x1". The index is kept beside the id because an id can be missing or
// repeated. An entry that is no object is not searched for a key and gets the index alone. Gigs
// pass "title" as the key instead.
std::string at(const std::string& file, size_t i, const Record& e, const char* key = "id") {
    std::string id = e.is_object() ? get_str(e, key) : "";
    return file + "[" + std::to_string(i) + "]" + (id.empty() ? "" : " " + id);
}

// The art tool draws one picture per assets/props/<name>.png it finds.
void prop_path(ContentCheck& c, const std::string& where, const std::string& path) {
    // Head and tail take 13 and 4 characters, so a path needs at least 18: one letter or more of
    // name between them.
    const std::string head = "assets/props/", tail = ".png";
    // The length test must come first. With a shorter path the subtraction before compare would
    // wrap around, as sizes are unsigned; && stops before that can happen.
    bool ok = path.size() > head.size() + tail.size() && path.rfind(head, 0) == 0 &&
              path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    if (ok) {
        // For "assets/props/cup_2.png", 22 characters long, this takes 22 - 13 - 4 = 5 characters
        // from position 13: "cup_2".
        std::string name = path.substr(head.size(), path.size() - head.size() - tail.size());
        // Just lower-case letters, digits and underscores pass, so a further slash, a dot or a
        // capital in the name fails. The casts matter because the cctype functions are undefined
        // for negative values, which a plain char can hold for bytes outside ASCII.
        for (char ch : name)
            if (!(std::islower(static_cast<unsigned char>(ch)) ||
                  std::isdigit(static_cast<unsigned char>(ch)) || ch == '_'))
                ok = false;
    }
    // Whichever test failed, there is one finding for the path, and it quotes the path as written.
    if (!ok) c.fail(where, "picture \"" + path + "\" is not assets/props/<lower-case name>.png");
}

// Shared by orders and gigs, which carry the same three poster texts. Each text over its limit
// gets its own finding, so one entry can yield three.
void poster_texts(ContentCheck& c, const std::string& where, const Record& e) {
    struct Fit {
        const char* key;
        size_t max;
    };
    for (Fit f : {Fit{"poster_title", kPosterTitleMax}, Fit{"poster_tag", kPosterTagMax},
                  Fit{"logo_text", kLogoTextMax}}) {
        // The limit applies to what cp_length counts, not to the bytes of the string. A poster
        // title counted as 8 still passes; 9 is reported.
        size_t n = cp_length(get_str(e, f.key));
        if (n > f.max)
            c.fail(where, std::string("\"") + f.key + "\" has " + std::to_string(n) +
                              " characters, at most " + std::to_string(f.max) + " fit");
    }
}

// The id's digits after a leading "x", or -1.
int exclusive_number(const std::string& id) {
    // A lone "x" has no digits and is turned away here; otherwise the loop would not run and the
    // result would be 0.
    if (id.size() < 2 || id[0] != 'x') return -1;
    int n = 0;
    for (size_t i = 1; i < id.size(); ++i) {
        // The size test runs before the next digit is added, so n is at most 100000 when
        // multiplied and at most 1000009 afterwards, well inside an int. A longer run of digits
        // returns -1 instead of overflowing.
        if (!std::isdigit(static_cast<unsigned char>(id[i])) || n > 100000) return -1;
        // "x12" goes from 0 to 1 to 12. Leading zeros add nothing, so "x010" also gives 10.
        n = n * 10 + (id[i] - '0');
    }
    return n;
}

void per_client_texts(ContentCheck& c, const char* file, const Record& map,
                      std::initializer_list<const char*> keys) {
    // The kind of the entry is tested first, so the key checks run on objects alone and a wrong
    // entry is not also reported key by key.
    c.per_client(file, map, [&](const std::string& where, const std::string&, const Record& e) {
        if (c.is_object(where, e)) c.texts(where, e, keys);
    });
}

void per_client_list(ContentCheck& c, const char* file, const Record& map) {
    c.per_client(file, map, [&](const std::string& where, const std::string&, const Record& e) {
        c.text_list(where, e);
    });
}

}  // namespace

// Works in both directions: what the table holds must be well formed, and each id of kCastIds must
// be in it. Ids outside the cast draw no finding here, but their fields are checked like the
// others.
void characters(ContentCheck& c) {
    const std::string f = "orders.json: characters";
    if (!c.is_object(f, c.t.characters)) return;
    for (const auto& [cid, ch] : c.t.characters.items()) {
        const std::string where = f + "." + cid;
        if (!c.is_object(where, ch)) continue;
        c.texts(where, ch, {"name", "role", "praise", "neutral", "sad"});
        // The accent is optional; one that is present must be usable as a colour.
        if (has_key(ch, "accent")) {
            std::string hex = get_str(ch, "accent");
            // Bare digits are expected: "FFA0B4" passes, "#FFA0B4" has seven characters and fails.
            // Both cases of letters count as hex digits.
            bool ok = hex.size() == 6;
            for (char h : hex) ok = ok && std::isxdigit(static_cast<unsigned char>(h));
            if (!ok) c.fail(where, "accent \"" + hex + "\" is not six hex digits");
        }
    }
    // A table with too few entries would pass the loop above without a finding, so the cast is
    // looked up from its own list.
    for (const auto& cid : kCastIds)
        if (!c.t.characters.contains(cid)) c.fail(f, "no entry for \"" + cid + "\"");
}

namespace {
// Used for the "wants" of orders and of gigs. Tone and coverage may be left out as far as this
// check goes; gigs, where they are required, tests for the keys before calling.
void wants(ContentCheck& c, const std::string& where, const Record& w) {
    if (!c.is_object(where + " wants", w)) return;
    if (has_key(w, "tone")) c.one_of(where, "wanted tone", get_str(w, "tone"), kTones);
    c.int_range(where + " wants", w, "logo", 0, 2);
    if (has_key(w, "coverage"))
        c.one_of(where, "coverage", get_str(w, "coverage"), {"full", "airy"});
}
}  // namespace

// Checks each order by itself, then the list as a whole: unique ids, the tutorial's order, and at
// least one ordinary and one exclusive order for each cast member. The second part relies on the
// two sets filled during the loop.
void orders(ContentCheck& c) {
    const std::string f = "orders.json: orders";
    const Record& list = c.t.orders;
    if (!c.is_list(f, list)) return;
    // Clients, not order ids, that have at least one order of either kind. They are compared with
    // kCastIds after the loop.
    std::set<std::string> ordinary, exclusive;
    for (size_t i = 0; i < list.size(); ++i) {
        const Record& e = list[i];
        const std::string where = at(f, i, e);
        if (!c.is_object(where, e)) continue;
        c.texts(where, e,
                {"id", "client", "title", "product", "poster_title", "poster_tag", "logo_text"});
        const std::string id = get_str(e, "id"), client = get_str(e, "client");
        if (!client.empty()) c.character(where, client);
        // A brief may be absent, but one that is there must hold text; an empty one is a finding
        // rather than the same as none.
        if (has_key(e, "brief") && get_str(e, "brief").empty())
            c.fail(where, "\"brief\" is not a text");
        if (has_key(e, "mod")) c.one_of(where, "mod", get_str(e, "mod"), kMods);
        c.int_range(where, e, "level", 1, 3);
        c.int_range(where, e, "aff_req", 0, 100);
        c.int_range(where, e, "story_req", 0, 4);
        if (has_key(e, "wants")) wants(c, where, e["wants"]);
        const Record& demands = get_list(e, "demands");
        // Starts afresh for each order, since a wish may be repeated between orders but not within
        // one.
        std::set<std::string> spoken;
        for (size_t k = 0; k < demands.size(); ++k) {
            const std::string dw = where + " demands[" + std::to_string(k) + "]";
            if (!c.is_object(dw, demands[k])) continue;
            c.texts(dw, demands[k], {"key", "text"});
            // Without this skip, two demands lacking a key would both be recorded as "" and the
            // second would be reported as a repeat.
            if (!has_key(demands[k], "key")) continue;
            const std::string key = get_str(demands[k], "key");
            c.one_of(dw, "key", key, {"tone", "logo", "coverage"});
            // insert gives false in second when the key was there already. With "tone", "logo",
            // "tone", the third demand is reported and the first two are not.
            if (!spoken.insert(key).second) c.fail(dw, "a second wish about \"" + key + "\"");
        }
        // She speaks first of what she cares about most.
        if (!demands.empty() && demands[0].is_object() && client != "anon") {
            // An empty key is left out of the comparison, so a demand without one is not reported
            // for its order as well. Clients under "anon" have no such rule and may begin with any
            // wish.
            const std::string first = get_str(demands[0], "key"), focus = client_focus_of(client);
            if (!first.empty() && first != focus)
                c.fail(where + " demands[0]",
                       "speaks of \"" + first + "\" first; she cares most about \"" + focus + "\"");
        }
        // Runs just when the key is present, so a missing product is not also reported as a bad
        // path.
        if (has_key(e, "product")) prop_path(c, where, get_str(e, "product"));
        poster_texts(c, where, e);

        // The after-scene comes from the second table exactly when the album
        // looks there too: exclusive ids numbered 10 and up.
        bool ex = get_bool(e, "exclusive", false), nofrag = get_bool(e, "no_fragment", false);
        // The flag and the number must agree both ways. x9 without no_fragment and x10 with it
        // pass; x9 with it and x10 without it each fail, with a message for the direction. An id
        // that yields no number, such as "x1a", is reported for its form and the flag is not
        // judged.
        if (ex) {
            int n = exclusive_number(id);
            if (n < 0)
                c.fail(where, "an exclusive order's id should be \"x\" and a number");
            else if ((n >= 10) != nofrag)
                c.fail(where, n >= 10 ? "exclusive x10 and up should carry no_fragment"
                                      : "no_fragment belongs to exclusive x10 and up");
            // Recorded even when the id or the flag was just reported, so one bad order does not
            // lead to a second finding that its client has none.
            exclusive.insert(client);
        } else {
            if (nofrag) c.fail(where, "no_fragment on an ordinary order does nothing");
            ordinary.insert(client);
        }
    }
    c.unique_ids(f, list);

    // The tutorial depends on this exact id, client and flag together. Changing any of the three
    // in the table is a finding, even if the order is otherwise sound.
    bool tutorial = false;
    for (const auto& e : list)
        if (e.is_object() && get_str(e, "id") == "x1")
            tutorial = get_str(e, "client") == "yu" && get_bool(e, "exclusive", false);
    if (!tutorial) c.fail(f, "no exclusive order \"x1\" of \"yu\" for the tutorial");
    // Clients outside the cast may also be in the sets; they are simply not asked about.
    for (const auto& cid : kCastIds) {
        if (!ordinary.count(cid)) c.fail(f, "no ordinary order of \"" + cid + "\"");
        if (!exclusive.count(cid)) c.fail(f, "no exclusive order of \"" + cid + "\"");
    }
}

// Stricter about wishes than orders: a template must name all three, while an order may leave
// "wants" out.
void gigs(ContentCheck& c) {
    const std::string f = "gigs.json: templates";
    const Record& list = c.t.gig_templates;
    if (!c.is_list(f, list)) return;
    for (size_t i = 0; i < list.size(); ++i) {
        // Templates are labelled by title, since no id is asked of them.
        const std::string where = at(f, i, list[i], "title");
        if (!c.is_object(where, list[i])) continue;
        c.texts(where, list[i],
                {"title", "brief", "prop", "poster_title", "poster_tag", "logo_text"});
        if (has_key(list[i], "prop")) prop_path(c, where, get_str(list[i], "prop"));
        poster_texts(c, where, list[i]);
        // The board asks for what the brief says, never a random look.
        const Record& w = get_obj(list[i], "wants");
        // A template lacking one of the three gets this single finding, and the values it does
        // have are not examined until it is complete.
        if (w.empty() || !has_key(w, "tone") || !has_key(w, "logo") || !has_key(w, "coverage"))
            c.fail(where, "should say what the brief wants (tone, logo, coverage)");
        else
            wants(c, where, w);
    }
    // Counts every entry, including those reported above, so this tells of a list that is too
    // short and not of one with faulty members. 15 fails, 16 passes.
    if (list.size() < 16)
        c.fail(f, "holds " + std::to_string(list.size()) + " templates; a day's board takes 16");
}

// Checks the map's places and, when a place lookup is available, that each place's characters
// agree with it in both directions: nobody is listed where the lookup does not put them, and
// nobody is left out where it does.
void locations(ContentCheck& c) {
    const std::string f = "locations.json: locations";
    const Record& list = c.t.locations;
    if (!c.is_list(f, list)) return;
    std::set<std::string> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        const Record& e = list[i];
        const std::string where = at(f, i, e);
        if (!c.is_object(where, e)) continue;
        c.texts(where, e, {"id", "name", "sub"});
        c.numbers(where, e, {"x", "y"});
        for (const char* k : {"x", "y"}) {
            // The default of 0.5 lies inside the range, so a coordinate that cannot be read is
            // left to the numbers check and not reported here as out of range. Both borders, 0 and
            // 1, are allowed.
            double v = get_real(e, k, 0.5);
            if (v < 0.0 || v > 1.0) c.fail(where, std::string("\"") + k + "\" lies outside 0..1");
        }
        const std::string id = get_str(e, "id");
        if (!id.empty()) c.one_of(where, "place", id, kPlaceIds);
        // Unknown ids go in too; that does no harm, since the set is only asked about the names in
        // kPlaceIds.
        ids.insert(id);
        const Record& chars = get_list(e, "chars");
        for (const auto& ch : chars) {
            std::string cid = to_text(ch);
            // An id that fails the character check is skipped, so the place lookup is not asked
            // about someone unknown.
            if (!c.character(where, cid)) continue;
            // The lookup may be unset, so it is tested before it is called. Without it the listed
            // characters are still checked as ids, but not for where they belong.
            if (c.place_of() && c.place_of()(cid) != id)
                c.fail(where,
                       "\"" + cid + "\" is found at \"" + c.place_of()(cid) + "\", not here");
        }
    }
    c.unique_ids(f, list);
    // The other direction of the place check above: that one finds places too many, this one
    // places missing.
    for (const auto& p : kPlaceIds)
        if (!ids.count(p)) c.fail(f, "no place \"" + p + "\"");
    // The tutorial's coach finds these two pins on the map by their names.
    for (auto [id, word] : {std::pair{"tea", "柚子奶茶"}, std::pair{"mall", "商业区"}})
        for (const auto& e : list)
            if (e.is_object() && get_str(e, "id") == id &&
                get_str(e, "name").find(word) == std::string::npos)
                c.fail(f, std::string("the name of \"") + id + "\" should hold \"" + word + "\"");
    // What follows needs the lookup to know a character's home, so without one there is nothing
    // left to compare.
    if (!c.place_of()) return;
    for (const auto& cid : kCastIds) {
        std::string home = c.place_of()(cid);
        // An empty answer means the character has no place on the map, so no list has to name
        // them.
        if (home.empty()) continue;
        // Stays false as well when the home place itself is absent from the table; the character
        // is then reported along with the missing place.
        bool listed = false;
        for (const auto& e : list)
            if (e.is_object() && get_str(e, "id") == home)
                for (const auto& ch : get_list(e, "chars")) listed = listed || to_text(ch) == cid;
        if (!listed)
            c.fail(f, "\"" + cid + "\" is missing from the characters of \"" + home + "\"");
    }
}

void shop(ContentCheck& c) {
    const std::string f = "shop.json: items";
    const Record& list = c.t.shop_items;
    if (!c.is_list(f, list)) return;
    for (size_t i = 0; i < list.size(); ++i) {
        const Record& e = list[i];
        const std::string where = at(f, i, e);
        if (!c.is_object(where, e)) continue;
        c.texts(where, e, {"id", "name"});
        // Category and effect are optional, so an item may have neither, but a value that is given
        // must be one of the listed words.
        if (has_key(e, "category"))
            c.one_of(where, "category", get_str(e, "category"),
                     {"equipment", "life", "consumable"});
        c.int_range(where, e, "price", 0, 1000000);
        // The order of the three tests counts: is_object reports an effect of the wrong kind and,
        // by returning false, keeps has_key and the type check from being tried on it.
        if (has_key(e, "effect") && c.is_object(where + " effect", e["effect"]) &&
            has_key(e["effect"], "type"))
            c.one_of(where, "effect", get_str(e["effect"], "type"),
                     {"stamina_max", "cost_cut", "prof", "pay", "restore", "aff"});
    }
    c.unique_ids(f, list);
}

// The table is keyed by place instead of being a list, so the key itself is data to check.
void part_times(ContentCheck& c) {
    const std::string f = "part_times.json: jobs";
    if (!c.is_object(f, c.t.part_times)) return;
    for (const auto& [place, job] : c.t.part_times.items()) {
        const std::string where = f + "." + place;
        // Comes before the test of the entry, so a wrong place name is reported even when its job
        // is no object and the rest is skipped.
        c.place(where, place);
        if (!c.is_object(where, job)) continue;
        c.texts(where, job, {"name", "desc"});
        c.int_range(where, job, "cost", 0, 100);
        c.int_range(where, job, "pay", 0, 100000);
        c.int_range(where, job, "event_chance", 0, 100);
        const Record& events = get_list(job, "events");
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string ew = where + " events[" + std::to_string(i) + "]";
            if (!c.is_object(ew, events[i])) continue;
            c.texts(ew, events[i], {"text"});
            // An event need not involve anyone; a character is looked up when one is named.
            std::string who = get_str(events[i], "char");
            if (!who.empty()) c.character(ew, who);
        }
    }
}

void gifts(ContentCheck& c) {
    const std::string f = "gifts.json";
    const Record& list = c.t.gift_data;
    if (!c.is_list(f, list)) return;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = at(f, i, list[i]);
        if (!c.is_object(where, list[i])) continue;
        c.texts(where, list[i], {"id", "name"});
        c.numbers(where, list[i], {"price", "aff"});
    }
    c.unique_ids(f, list);
}

void favorites(ContentCheck& c) {
    c.per_client("favorites.json", c.t.favorites,
                 [&](const std::string& where, const std::string&, const Record& e) {
                     // An entry is one gift id, not an object, so it is turned into text and
                     // looked up among the gifts directly.
                     c.gift(where, to_text(e));
                 });
}

void fish(ContentCheck& c) {
    const std::string f = "fish.json: fish";
    const Record& list = c.t.fish_data;
    if (!c.is_list(f, list)) return;
    // An empty list would go through the loop and the id check without a finding, so it needs this
    // one.
    if (list.empty()) c.fail(f, "holds no fish");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = at(f, i, list[i]);
        if (!c.is_object(where, list[i])) continue;
        c.texts(where, list[i], {"id", "name"});
        c.numbers(where, list[i], {"value"});
        c.int_range(where, list[i], "weight", 0, 100000);
    }
    c.unique_ids(f, list);
}

// Themes and statements depend on each other: each statement's "best" must name a theme. Both
// lists get the usual field and id checks.
void contest_work(ContentCheck& c) {
    const std::string f = "contest_work.json";
    const Record& data = c.t.contest_work_data;
    if (!c.is_object(f, data)) return;
    const Record& themes = get_list(data, "themes");
    const Record& statements = get_list(data, "statements");
    // A missing list is reported here like an empty one, and the loops below then do nothing.
    if (themes.empty()) c.fail(f, "no themes");
    if (statements.empty()) c.fail(f, "no statements");
    for (size_t i = 0; i < themes.size(); ++i) {
        const std::string where = at(f + ": themes", i, themes[i]);
        if (!c.is_object(where, themes[i])) continue;
        c.texts(where, themes[i], {"id", "name", "sub", "title", "tone"});
        c.numbers(where, themes[i], {"logo", "title_size"});
        c.int_range(where, themes[i], "logo", 0, 2);
        c.int_range(where, themes[i], "title_size", 0, 2);
        if (has_key(themes[i], "tone")) c.one_of(where, "tone", get_str(themes[i], "tone"), kTones);
    }
    for (size_t i = 0; i < statements.size(); ++i) {
        const std::string where = at(f + ": statements", i, statements[i]);
        if (!c.is_object(where, statements[i])) continue;
        c.texts(where, statements[i], {"id", "text", "best"});
        // Ties a statement to the themes: renaming a theme's id means changing the statements that
        // name it too.
        if (has_key(statements[i], "best")) c.theme(where, get_str(statements[i], "best"));
    }
    // Ids are compared within each list separately, so a theme and a statement may share one.
    c.unique_ids(f + ": themes", themes);
    c.unique_ids(f + ": statements", statements);
}

// An achievement that the code unlocks but the table lacks is a finding; one in the table that is
// not in the list below is not.
void achievements(ContentCheck& c) {
    const std::string f = "achievements.json: items";
    const Record& list = c.t.ach_items;
    if (!c.is_list(f, list)) return;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = at(f, i, list[i]);
        if (c.is_object(where, list[i])) c.texts(where, list[i], {"id", "title", "desc", "group"});
    }
    c.unique_ids(f, list);
    // Every id the game unlocks: endings, contest ranks, game-over kinds.
    std::vector<std::string> wanted = {"single",       "harem", "contest_gold", "contest_short",
                                       "contest_none", "broke", "giveup",       "evict"};
    // Two achievements for each cast member: an id "yu" asks for "love_yu" and "friend_yu". A new
    // member of the cast therefore needs both in the table.
    for (const auto& cid : kCastIds) {
        wanted.push_back("love_" + cid);
        wanted.push_back("friend_" + cid);
    }
    for (const auto& id : wanted) c.achievement(f, id);
}

void order_talk(ContentCheck& c) {
    per_client_texts(
        c, "order_more.json", c.t.order_more,
        {"open", "detail", "ex_open", "ex_detail", "yes", "yes_reply", "no", "no_reply"});
    // A talk of one order's own, under its id: an exclusive order of hers.
    for (const auto& [cid, talk] : c.t.order_more.items())
        for (const auto& [key, v] : talk.items()) {
            // An entry mixes two kinds of value. Plain texts such as "open" were checked above and
            // are passed over; an object is a talk for one order, with the order's id as its key.
            if (!v.is_object()) continue;
            const std::string where = "order_more.json: " + cid + "." + key;
            bool hers = false;
            // Id, client and exclusive flag must match on the same order. An object under "x3"
            // fails if x3 belongs to another client or is ordinary.
            for (const auto& o : c.t.orders)
                hers = hers || (get_str(o, "id") == key && get_str(o, "client") == cid &&
                                get_bool(o, "exclusive", false));
            if (!hers) c.fail(where, "is no exclusive order of hers");
            // A talk of one order replaces just these two texts' checks; the yes and no lines are
            // asked of the client's entry alone.
            c.texts(where, v, {"open", "detail"});
        }
}

void order_late(ContentCheck& c) {
    c.per_client("order_late.json", c.t.order_late,
                 [&](const std::string& where, const std::string&, const Record& e) {
                     if (!c.is_object(where, e)) return;
                     // raw passes on what is stored, so text_list gets to see a missing or wrongly
                     // typed value instead of an empty list.
                     c.text_list(where + " opens", raw(e, "opens"));
                     c.text_list(where + " details", raw(e, "details"));
                 });
}

void order_msgs(ContentCheck& c) {
    c.per_client("order_msgs.json", c.t.order_msgs,
                 [&](const std::string& where, const std::string&, const Record& e) {
                     if (!c.is_object(where, e)) return;
                     for (const char* stars : {"high", "mid", "low"}) {
                         const std::string w = where + "." + stars;
                         // A missing rating gets one clear finding, and the continue keeps the
                         // kind and length checks from adding more about the same gap.
                         if (!e.contains(stars)) {
                             c.fail(where, std::string("missing \"") + stars + "\"");
                             continue;
                         }
                         c.text_list(w, raw(e, stars));
                         // The length is compared just for a real list, because size also has a
                         // meaning for other kinds of value. A list of exactly kThanksPerStars
                         // texts passes.
                         if (raw(e, stars).is_array() && raw(e, stars).size() < kThanksPerStars)
                             c.fail(w,
                                    "has fewer than " + std::to_string(kThanksPerStars) + " texts");
                     }
                 });
    // Runs once over the whole table after the single entries, since repeats can be seen only by
    // comparing texts with each other.
    for (const auto& [where, what] : repeated_texts(c.t.order_msgs))
        c.fail("order_msgs.json: " + where, what);
}

void result_lines(ContentCheck& c) {
    c.per_client("result_lines.json", c.t.result_lines,
                 [&](const std::string& where, const std::string&, const Record& e) {
                     if (!c.is_object(where, e)) return;
                     // Each a text, or a list of them said once each a run.
                     for (const char* k : {"praise", "neutral", "sad"}) {
                         // Both forms are accepted for each of the three keys separately, so an
                         // entry may have a list for praise and a single text for sad. A missing
                         // key takes the else branch and is checked as a required text.
                         if (e.contains(k) && e[k].is_array())
                             c.text_list(where + "." + k, e[k]);
                         else
                             c.texts(where, e, {k});
                     }
                 });
}

void reactions(ContentCheck& c) {
    c.per_client("reactions.json", c.t.reaction_more,
                 [&](const std::string& where, const std::string&, const Record& e) {
                     if (!c.is_object(where, e)) return;
                     // Her own line of each kind, said when the pick lands on none of the list.
                     const Record& base = raw(e, "base");
                     // The base lines are read only if base is an object; the lists below are
                     // checked either way.
                     if (c.is_object(where + " base", base))
                         c.texts(where + " base", base, {"good", "mild", "bad"});
                     // The same three names occur at two levels: "good" directly in the entry is a
                     // list, "good" inside base is a single text.
                     for (const char* kind : {"good", "mild", "bad"})
                         c.text_list(where + " " + kind, raw(e, kind));
                 });
}

void lines(ContentCheck& c) {
    c.per_client("lines.json", c.t.line_data,
                 [&](const std::string& where, const std::string&, const Record& e) {
                     if (!c.is_object(where, e)) return;
                     // The messages may be left out, while the order line on the next line is
                     // required.
                     if (has_key(e, "msgs")) c.text_list(where + " msgs", raw(e, "msgs"));
                     c.texts(where, e, {"order"});
                 });
}

// A post is a text, or {text, needs: the order of hers it is posted on}.
void moments(ContentCheck& c) {
    c.per_client("moments.json", c.t.moments,
                 [&](const std::string& where, const std::string& cid, const Record& e) {
                     if (!c.is_list(where, e)) return;
                     if (e.empty()) c.fail(where, "is empty");
                     for (size_t i = 0; i < e.size(); ++i) {
                         const std::string w = where + "[" + std::to_string(i) + "]";
                         if (!e[i].is_object()) {
                             // The kind must be tested first, since get as a string throws on any
                             // other kind of value.
                             if (!e[i].is_string() || e[i].get<std::string>().empty())
                                 c.fail(w, "is not a text");
                             continue;
                         }
                         // The object form requires both keys; a post that waits for no order is
                         // written as a plain text.
                         c.texts(w, e[i], {"text", "needs"});
                         const std::string id = get_str(e[i], "needs");
                         // Two flags, so that the message can tell an id that no order has from
                         // one that belongs to another client.
                         bool hers = false, found = false;
                         for (const auto& o : c.t.orders)
                             if (get_str(o, "id") == id) {
                                 found = true;
                                 hers = get_str(o, "client") == cid;
                             }
                         // An empty "needs" is passed over here, so it is not reported as an
                         // unknown order too.
                         if (!id.empty() && !found)
                             c.fail(w, "needs " + id + ", which is no order");
                         else if (!id.empty() && !hers)
                             c.fail(w, "needs " + id + ", which is not her order");
                     }
                 });
}

void exclusive_after(ContentCheck& c) {
    for (auto [file, map] : {std::pair{"exclusive_after.json", &c.t.exclusive_after},
                             std::pair{"exclusive_after2.json", &c.t.exclusive_after2}}) {
        if (!c.is_object(file, *map)) continue;
        for (const auto& [cid, text] : map->items()) {
            const std::string where = std::string(file) + ": " + cid;
            c.character(where, cid);
            if (!text.is_string() || text.get<std::string>().empty())
                c.fail(where, "is not a text");
        }
    }
    // Each exclusive order's after-scene: from the second table for no_fragment.
    for (const auto& e : c.t.orders) {
        // Ordinary orders have no after-scene, so they ask nothing of either table.
        if (!e.is_object() || !get_bool(e, "exclusive", false)) continue;
        const std::string cid = get_str(e, "client"), id = get_str(e, "id");
        // This choice follows the numbering rule in orders: x3 looks in the first table, x12 with
        // its flag in the second.
        bool second = get_bool(e, "no_fragment", false);
        const Record& map = second ? c.t.exclusive_after2 : c.t.exclusive_after;
        // The tables are keyed by client, not by order, so one text answers for several of her
        // orders of the same kind. If it is missing, each of those orders gives a finding.
        if (get_str(map, cid).empty())
            c.fail(second ? "exclusive_after2.json" : "exclusive_after.json",
                   "no after-scene of \"" + cid + "\" for her order \"" + id + "\"");
    }
}

void idle(ContentCheck& c) {
    per_client_list(c, "idle.json", c.t.idle_lines);
}

void expressions(ContentCheck& c) {
    c.per_client("expressions.json", c.t.expressions,
                 [&](const std::string& where, const std::string& cid, const Record& e) {
                     c.text_list(where, e);
                     // Gathered over the whole list, so "calm" may stand at any position.
                     bool calm = false;
                     for (const auto& x : e) {
                         std::string face = to_text(x);
                         calm = calm || face == "calm";
                         c.face(where, cid, face);
                     }
                     if (!calm) c.fail(where, "has no \"calm\", the face every view falls back to");
                 });
}

// Faces and mood lines are matched both ways: a line must belong to a known face, and a face that
// a client uses must have a line.
void expr_lines(ContentCheck& c) {
    const std::string f = "expr_lines.json";
    if (!c.is_object(f, c.t.expr_lines)) return;
    for (const auto& [face, text] : c.t.expr_lines.items()) {
        // The boss's face is not looked for in kFaces but accepted on its own.
        bool known = face == kBossFace;
        for (const auto& k : kFaces) known = known || face == k;
        if (!known) c.fail(f, "no portrait face \"" + face + "\"");
        if (!text.is_string() || text.get<std::string>().empty())
            c.fail(f + ": " + face, "is not a text");
    }
    // A set, so a face shared by several clients is reported once if its line is missing. Faces
    // that no client uses may go without a line.
    std::set<std::string> used;
    for (const auto& [cid, list] : c.t.expressions.items())
        for (const auto& x : list) used.insert(to_text(x));
    for (const auto& face : used)
        if (!c.t.expr_lines.contains(face)) c.fail(f, "no mood line for the face \"" + face + "\"");
}

// The expected keys are built from the cast first, then compared with the table both ways: each
// needs a text and an achievement, and a key of the table outside them is reported.
void endings(ContentCheck& c) {
    const std::string f = "endings.json";
    const Record& map = c.t.ending_data;
    if (!c.is_object(f, map)) return;
    // Ending key -> the achievement it unlocks.
    std::vector<std::pair<std::string, std::string>> keys = {{"harem", "harem"},
                                                             {"single", "single"}};
    for (const auto& cid : kCastIds) {
        keys.push_back({cid, "love_" + cid});
        // The full-affinity ending unlocks the same achievement as the plain one. For "yu", the
        // keys "yu" and "yu_100" both lead to "love_yu", and "yu_friend" leads to "friend_yu".
        keys.push_back({cid + "_100", "love_" + cid});
        keys.push_back({cid + "_friend", "friend_" + cid});
    }
    for (const auto& [key, ach] : keys) {
        if (get_str(map, key).empty()) c.fail(f, "no text for the ending \"" + key + "\"");
        // The empty list means that an ending may hold no placeholder at all, unlike the
        // epilogues, which allow one.
        c.placeholders(f + ": " + key, get_str(map, key), {});
        c.achievement(f + ": " + key, ach);
    }
    for (const auto& [key, text] : map.items()) {
        // A misspelt key would otherwise show up just as a missing ending; this names the stray
        // key itself.
        bool read = false;
        for (const auto& k : keys) read = read || k.first == key;
        if (!read) c.fail(f, "the key \"" + key + "\" names no ending");
    }
}

void epilogues(ContentCheck& c) {
    const std::string f = "epilogues.json";
    const Record& map = c.t.epilogue_data;
    if (!c.is_object(f, map)) return;
    for (const auto& [ach, text] : map.items()) {
        // A lover's full-affinity ending may have its own epilogue, under "<ach>_100".
        const bool full = ach.starts_with("love_") && ach.ends_with("_100");
        // Drops the four characters of "_100", so "love_yu_100" is looked up as "love_yu". Other
        // keys keep their full name.
        const std::string base = full ? ach.substr(0, ach.size() - 4) : ach;
        c.achievement(f + ": " + ach, base);
        if (ach.ends_with("_100") && !full)
            c.fail(f + ": " + ach, "only a lover's ending has a full-affinity version");
        if (!text.is_string() || text.get<std::string>().empty())
            c.fail(f + ": " + ach, "is not a text");
        else
            c.placeholders(f + ": " + ach, text.get<std::string>(), {"address"});
    }
    // The "_100" versions are not in this list, as they are optional; the plain epilogue must
    // exist even where a full-affinity one does.
    std::vector<std::string> wanted = {"single", "harem"};
    for (const auto& cid : kCastIds) {
        wanted.push_back("love_" + cid);
        wanted.push_back("friend_" + cid);
    }
    for (const auto& id : wanted)
        if (!map.contains(id)) c.fail(f, "no epilogue for \"" + id + "\"");
}

void story_beats(ContentCheck& c) {
    const std::string f = "story_beats.json";
    const Record& map = c.t.story_beats;
    if (!c.is_object(f, map)) return;
    for (const auto& [day, beat] : map.items()) {
        const std::string where = f + ": " + day;
        // Refuses "", "07" and "0" by their form. Two characters at most also keep the number
        // small enough for stoi.
        bool digits = !day.empty() && day.size() <= 2 && day[0] != '0';
        for (char ch : day) digits = digits && std::isdigit(static_cast<unsigned char>(ch));
        // stoi throws on text without a leading number, so it is reached only once digits holds.
        // "31" has the right form and fails on the limit.
        if (!digits || std::stoi(day) > 30) c.fail(where, "is not a day from 1 to 30");
        if (!c.is_object(where, beat)) continue;
        c.texts(where, beat, {"title", "body"});
        // The flag may be absent. raw is used so that a value such as the text "true" is seen as
        // what it is and reported.
        if (has_key(beat, "names_day") && !raw(beat, "names_day").is_boolean())
            c.fail(where, "names_day is not true or false");
        for (const char* k : {"title", "body"}) c.placeholders(where, get_str(beat, k), {"left"});
        // The beat is compared with the days that remain: a beat on day 12 is checked against
        // kDeadlineDay - 12. digits guards the conversion again here, since a badly formed day was
        // reported above but did not end the round.
        if (digits) c.countdown(where, beat, kDeadlineDay - std::stoi(day));
        // A beat pays nothing, so it must not tell of money coming in.
        for (const char* w : {"到账", "尾款", "打款", "转账"})
            for (const char* k : {"title", "body"})
                if (get_str(beat, k).find(w) != std::string::npos)
                    c.fail(where + "." + k,
                           std::string("tells of money (\"") + w + "\") that no rule pays");
    }
}

// The three ways a run ends early: a head, four paragraphs and a stat line
// that takes the day and the balance, in that order.
void gameover(ContentCheck& c) {
    const std::string f = "gameover.json";
    const Record& map = c.t.gameover;
    if (!c.is_object(f, map)) return;
    for (const char* kind : {"broke", "giveup", "evict"}) {
        const std::string where = f + ": " + kind;
        // map.at throws on a missing key, so the continue has to come before it.
        if (!map.contains(kind)) {
            c.fail(where, "missing");
            continue;
        }
        const Record& e = map.at(kind);
        if (!c.is_object(where, e)) continue;
        c.texts(where, e, {"head", "body", "stat"});
        const std::string body = get_str(e, "body"), stat = get_str(e, "stat");
        // Four paragraphs have three blank lines between them. The search resumes two characters
        // on, so a break is counted once, and four newlines in a row count as two breaks.
        size_t breaks = 0;
        for (size_t at = body.find("\n\n"); at != std::string::npos; at = body.find("\n\n", at + 2))
            ++breaks;
        // An empty body is left to the texts check, so it is not reported for its paragraphs as
        // well.
        if (!body.empty() && breaks != 3) c.fail(where, "body is not four paragraphs");
        // The second search starts just past the first "%d", at first + 2; from first itself it
        // would find the same one again. "Day %d" alone fails, "Day %d, %d left" passes.
        const size_t first = stat.find("%d");
        if (!stat.empty() &&
            (first == std::string::npos || stat.find("%d", first + 2) == std::string::npos))
            c.fail(where, "stat does not take the day and the balance");
    }
}

}  // namespace dl::checks
