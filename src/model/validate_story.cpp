/*
 * Walks the story, message, date, arc and ending tables and gathers every broken rule it meets as
 * a readable line in one list. validate_story_tables builds a single Checker, runs its five table
 * passes for shape and references, then sends the shown texts through scan_texts for wording and
 * punctuation. Most passes go through per_char, which calls a callback for each character's entry
 * and leaves her id in cur, where the face, place and order checks look it up. A finding does not
 * stop the run: a helper reports, gives up on that value alone, and its caller goes on to the
 * next. Types are tested before values are read, because a typed read of the wrong kind throws and
 * would end the whole check.
 */
#include "model/validate_story.h"
#include "model/validate.h"

#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <utility>

namespace dl {

namespace {

// The faces every portrait set is drawn with; used while expressions.json has
// no list for a character.
const std::set<std::string> kStandardFaces = {"calm",  "happy",   "smile",     "shy",
                                              "sad",   "angry",   "surprised", "thinking",
                                              "tired", "awkward", "concern",   "smug"};

// Buttons are laid out for short captions; longer ones wrap or spill off the card.
constexpr size_t kMaxCaption = 20;
// The wider limit is for a chat topic's question and a follow-up's "say"; the other captions
// measured here keep to kMaxCaption.
constexpr size_t kMaxWrappedCaption = 30;

// Keys whose values are ids or flag names, never shown as text.
const std::set<std::string> kIdKeys = {
    "id",         "who",       "expr",      "bg",       "scene_id", "flags_all",
    "flags_none", "flags_any", "flags_add", "if_flags", "if_none",  "confession",
    "if_rank",    "face",      "needs",     "replies",  "kind"};

// Each search starts behind the mark just found, so hits never overlap: "「「」" holds two of 「 and
// one of 」. The mark must not be empty, or the search would step by zero and never end.
size_t count_of(const std::string& s, const std::string& mark) {
    size_t n = 0;
    for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + mark.size()))
        ++n;
    return n;
}

using Entry = std::function<void(const Record&, const std::string&)>;

// State for one run over one set of tables. cast is fixed at construction, out only grows, and cur
// moves along with per_char. The tables are held by reference and only read, so they must outlive
// the Checker.
class Checker {
  public:
    // cast is what "every character" means in the checks below, so "anon" is left out here just as
    // is_char refuses it. With no characters loaded, nothing can be reported missing, but every
    // entry found is reported as belonging to no character.
    explicit Checker(const Tables& tables) : t(tables) {
        for (auto it = t.characters.begin(); it != t.characters.end(); ++it)
            if (it.key() != "anon") cast.push_back(it.key());
    }

    const Tables& t;
    std::vector<std::string> cast;
    std::vector<std::string> out;
    // It keeps its last value after per_char returns, so a helper that reads it, such as
    // date_script or needed_order, may only be called from inside a per_char callback. A per_char
    // started within another's callback would overwrite it.
    std::string cur;  // the character whose entry per_char is checking

    // Returns nothing, which lets a void caller write "return fail(...)" to report and leave in
    // one statement. Findings keep the order in which they were met.
    void fail(const std::string& where, const std::string& what) {
        out.push_back(where + ": " + what);
    }

    static bool is_place(const std::string& id) {
        return std::find(kPlaceIds.begin(), kPlaceIds.end(), id) != kPlaceIds.end();
    }

    // "anon" is refused even when the characters table has an entry for it, so it can neither own
    // an entry in a per-character table nor speak a story line.
    bool is_char(const std::string& id) const { return id != "anon" && t.characters.contains(id); }

    // A list in expressions.json decides alone: if hers holds only "calm" and "shy", then "happy"
    // fails although it is a standard face. The standard set is consulted only for a character
    // without a list.
    bool face_ok(const std::string& cid, const std::string& face) const {
        auto it = t.expressions.find(cid);
        if (it != t.expressions.end() && it->is_array()) {
            for (const auto& f : *it)
                if (f.is_string() && f.get<std::string>() == face) return true;
            return false;
        }
        // Reached only while boss has no list of her own; once she has one, "daily5" must stand in
        // it to pass.
        if (cid == "boss" && face == "daily5") return true;
        return kStandardFaces.count(face) > 0;
    }

    // A text that must be there and not be empty.
    void need_text(const Record& rec, const char* key, const std::string& where,
                   size_t max_len = 0) {
        // An absent key and a value of the wrong kind get different findings, and either one ends
        // the check, so a key is reported at most once.
        auto it = rec.find(key);
        if (it == rec.end()) return fail(where, std::string("missing ") + key);
        // The order of the two tests matters: the text is read only after the value is known to be
        // one.
        if (!it->is_string() || it->get<std::string>().empty())
            return fail(where, std::string(key) + " is not a text");
        // A max_len of 0 means no limit. Bytes would be the wrong measure here: a Chinese
        // character takes three in UTF-8, so a caption of ten would count as 30 and be refused at
        // a limit of 20.
        if (max_len && cp_length(it->get<std::string>()) > max_len)
            fail(where,
                 std::string(key) + " is longer than " + std::to_string(max_len) + " characters");
    }

    // Absent and empty both pass; only a present value of another kind is reported, and a null
    // counts as such.
    void opt_text(const Record& rec, const char* key, const std::string& where) {
        auto it = rec.find(key);
        if (it != rec.end() && !it->is_string()) fail(where, std::string(key) + " is not a text");
    }

    // Both bounds are allowed values. An absent key passes, so a caller that needs the number goes
    // through need_int.
    void opt_int(const Record& rec, const char* key, const std::string& where, int lo, int hi) {
        auto it = rec.find(key);
        if (it == rec.end()) return;
        // Stricter than a test for a whole value: 3.0 is stored as a float and is refused, only 3
        // passes.
        if (!it->is_number_integer())
            return fail(where, std::string(key) + " is not a whole number");
        int v = to_int(*it, 0);
        if (v < lo || v > hi)
            fail(where, std::string(key) + " is outside " + std::to_string(lo) + ".." +
                            std::to_string(hi));
    }

    // Presence has to be tested here, because opt_int takes an absent key as fine and would let it
    // through without a word.
    void need_int(const Record& rec, const char* key, const std::string& where, int lo, int hi) {
        if (!rec.contains(key)) return fail(where, std::string("missing ") + key);
        opt_int(rec, key, where, lo, hi);
    }

    // A list of texts; at least min entries.
    void text_list(const Record& v, const std::string& where, size_t min) {
        // Only a value that is no list ends the check. A list that is too short still has its
        // entries looked at, so one run shows both kinds of fault; with min 1 an empty list is a
        // finding.
        if (!v.is_array()) return fail(where, "is not a list");
        if (v.size() < min) fail(where, "has fewer than " + std::to_string(min) + " entries");
        for (size_t i = 0; i < v.size(); ++i)
            if (!v[i].is_string() || v[i].get<std::string>().empty())
                fail(where + "[" + std::to_string(i) + "]", "is not a text");
    }

    // A map of every character to an entry; an id that is no character dangles.
    void per_char(const std::string& file, const Record& table, const Entry& fn) {
        // Works in both directions: first every cast member without an entry is named, then each
        // key that is no character. Stray entries are skipped, so the callback only ever sees a
        // real character, though not yet a checked shape: whether the entry is a record, a list or
        // a text is for the callback to test.
        if (!table.is_object() || table.empty()) return fail(file, "is missing or empty");
        for (const auto& cid : cast)
            if (!table.contains(cid)) fail(file, cid + ": missing her entry");
        for (auto it = table.begin(); it != table.end(); ++it) {
            const std::string where = file + ": " + it.key();
            if (!is_char(it.key())) {
                fail(where, "is not a character");
                continue;
            }
            // Must be set before the callback runs, since the helpers it calls take her faces,
            // places and orders from here.
            cur = it.key();
            fn(*it, where);
        }
    }

    // For tables whose entry is itself the text, with no key to name; where already points at the
    // exact spot.
    void text_entry(const Record& v, const std::string& where) {
        if (!v.is_string() || v.get<std::string>().empty()) fail(where, "is not a text");
    }

    // An empty list is a finding as well, since the player would have nothing to choose. A faulty
    // option is reported and skipped, and those after it are still checked.
    void reply_options(const Record& v, const std::string& where) {
        if (!v.is_array() || v.empty()) return fail(where, "has no reply option");
        for (size_t i = 0; i < v.size(); ++i) {
            const std::string w = where + "[" + std::to_string(i) + "]";
            const Record& o = v[i];
            if (!o.is_object()) {
                fail(w, "is not a record");
                continue;
            }
            need_text(o, "t", w, kMaxCaption);
            // Both numbers must be written out even when they are zero. aff may cost up to 20,
            // while bonus cannot go below zero.
            need_int(o, "aff", w, -20, 20);
            need_int(o, "bonus", w, 0, 1000);
            opt_text(o, "follow", w);
        }
    }

    // Replies offered to anyone answer in the sender's own voice: one follow-up each.
    void shared_replies(const Record& v, const std::string& where) {
        // A value that is no list, or an option that is no record, passes here in silence: both
        // callers run reply_options on the same value first, and that has already reported it.
        for (size_t i = 0; v.is_array() && i < v.size(); ++i) {
            const std::string w = where + "[" + std::to_string(i) + "]";
            if (!v[i].is_object()) continue;
            if (v[i].contains("follow"))
                fail(w, "follow is shared by everyone; give each her own in follow_by");
            // Without follow_by her own day or night list answers.
            if (!v[i].contains("follow_by")) continue;
            // Checked both ways, like per_char: each cast member needs a non-empty follow-up, and
            // a key that is no character is reported on its own. Adding a character therefore
            // means adding her text to every follow_by.
            const Record& by = get_obj(v[i], "follow_by");
            for (const auto& cid : cast) {
                const std::string text = get_str(by, cid);
                if (text.empty()) fail(w + ": follow_by", "no follow-up of " + cid);
            }
            for (auto it = by.begin(); it != by.end(); ++it)
                if (!is_char(it.key())) fail(w + ": follow_by: " + it.key(), "is not a character");
        }
    }

    // Shared by a date's choices, its cold answer and the choice a place brings along. aff is
    // optional here and may rise to 30, where a message reply or a story answer stops at 20.
    void date_choice(const Record& c, const std::string& w) {
        if (!c.is_object()) return fail(w, "is not a record");
        need_text(c, "t", w, kMaxCaption);
        need_text(c, "reply", w);
        opt_int(c, "aff", w, -20, 30);
        opt_text(c, "after", w);
    }

    // Takes faces and places from cur, so it belongs inside a per_char callback. Both the ordinary
    // date and the one-time scenes pass through here; date_tables adds the extra rule for the
    // latter.
    void date_script(const Record& d, const std::string& where) {
        if (!d.is_object()) return fail(where, "is not a record");
        need_text(d, "intro", where);
        const Record& lines = get_list(d, "lines");
        text_list(lines, where + ": lines", 1);
        // The words are looked for anywhere in the line, so a longer sentence that holds them is
        // reported too. Entries that are no text were reported by text_list just above.
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].is_string() &&
                lines[i].get<std::string>().find("去哪儿") != std::string::npos)
                fail(where + ": lines[" + std::to_string(i) + "]",
                     "holds 去哪儿 and is never shown");
        const Record& ch = get_list(d, "choices");
        if (ch.empty()) fail(where, "has no choice");
        for (size_t i = 0; i < ch.size(); ++i)
            date_choice(ch[i], where + ": choices[" + std::to_string(i) + "]");
        // A script that names its place is drawn there and asks for none.
        opt_text(d, "where", where);
        if (d.contains("bg") && !is_place(get_str(d, "bg")))
            fail(where, "bg " + get_str(d, "bg") + " is no place");
        // The two tests differ exactly when one key is there without the other. Having neither is
        // fine at this point.
        if (d.contains("bg") != d.contains("where")) fail(where, "names only one of bg and where");
        if (d.contains("face") && !face_ok(cur, get_str(d, "face")))
            fail(where, "face " + get_str(d, "face") + " is not one of hers");
        // A place drops her choices naming its word: one must stay at each place.
        for (const auto& p : get_list(get_obj(t.date_places, cur), "places")) {
            // For each of her places, kept counts the choices whose caption lacks the drop word.
            // With captions 喝茶 and 看海 and the word 海, one is kept and the place passes; were both
            // about 海, kept would be 0 and the place is reported. An empty drop keeps everything
            // and needs its own test, because searching for an empty text succeeds at position 0
            // and would drop every choice.
            const std::string drop = get_str(p, "drop");
            size_t kept = 0;
            for (const auto& c : ch)
                if (drop.empty() || get_str(c.is_object() ? c : empty_record(), "t").find(drop) ==
                                        std::string::npos)
                    ++kept;
            // A script without any choice was reported above, so it is not reported once more for
            // every place.
            if (!ch.empty() && kept == 0)
                fail(where, "leaves no choice of hers at " + get_str(p, "t"));
        }
        // Both parts are optional. The presence test must come before the index, because reading
        // an absent key of a const record is undefined.
        if (d.contains("cold")) date_choice(d["cold"], where + ": cold");
        if (d.contains("invite")) invite_script(d["invite"], where + ": invite");
    }

    // Serves two sources: the invite inside a date script and the whole entry in
    // proactive_invites.json. Between one and three lines pass.
    void invite_script(const Record& v, const std::string& where) {
        if (!v.is_object()) return fail(where, "is not a record");
        need_text(v, "intro", where);
        const Record& lines = get_list(v, "lines");
        text_list(lines, where + ": lines", 1);
        // Length is tested on its own because text_list knows only a lower bound; a fourth line is
        // a finding.
        if (lines.size() > 3) fail(where + ": lines", "only the first three are shown");
        opt_text(v, "gesture", where);
    }

    // A story stage or event of character cid.
    void story_scene(const std::string& cid, const Record& s, const std::string& where) {
        // Used for the stages in character_stories.json and the events in character_events.json,
        // which share one shape. The character comes in as cid, so unlike date_script this does
        // not lean on cur.
        if (!s.is_object()) return fail(where, "is not a record");
        need_text(s, "title", where);
        // The default is checked like a written face: a scene that names none is still reported
        // when her own expressions list lacks "happy".
        const std::string expr = get_str(s, "expr", "happy");
        if (!face_ok(cid, expr)) fail(where, "face " + expr + " is not one of hers");
        const Record& lines = get_list(s, "lines");
        if (lines.empty()) fail(where, "has no lines");
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string w = where + ": lines[" + std::to_string(i) + "]";
            if (!lines[i].is_object()) {
                fail(w, "is not a record");
                continue;
            }
            need_text(lines[i], "text", w);
            // A line without a speaker belongs to the narrator. Any cast member may speak here,
            // not only the one whose story it is; arc is narrower and admits only its own speaker.
            const std::string who = get_str(lines[i], "who", "narrator");
            if (who != "narrator" && who != "you" && !is_char(who))
                fail(w, "speaker " + who + " is nobody");
        }
        const Record& choice = get_obj(s, "choice");
        opt_text(choice, "prompt", where + ": choice");
        const Record& opts = get_list(choice, "options");
        // A story scene must offer an answer, while a scene in an arc may go without.
        if (opts.empty()) fail(where + ": choice", "has no option");
        for (size_t i = 0; i < opts.size(); ++i) {
            const std::string w = where + ": choice: options[" + std::to_string(i) + "]";
            if (!opts[i].is_object()) {
                fail(w, "is not a record");
                continue;
            }
            need_text(opts[i], "t", w, kMaxCaption);
            need_text(opts[i], "reply", w);
            opt_int(opts[i], "aff", w, -20, 20);
        }
    }

    // The five passes ending in _tables read only the loaded tables and add to out; none needs the
    // result of another, so their order only decides the order of the findings.
    void story_tables();
    void message_tables();
    // Reads cur for the sender, so it needs a per_char callback around it.
    void needed_order(const Record& e, const std::string& w);
    void reply_kind(const std::string& kind, const std::string& w);
    void unreachable_lists();
    void date_tables();
    void arc_tables();
    void ending_tables();
    void arc(const std::string& file, const Record& scenes, const std::string& speaker);
    void arc_memory(const std::string& file, const Record& scenes);
    void conditions(const std::string& cid, const Record& rec, const std::string& where);
    void scan_texts(const std::string& file, const Record& v, const std::string& where,
                    const std::set<std::string>& placeholders);
};

// One per_char call for each table keyed by character. The callbacks for records test for one
// first, because the key lookups behind that test need a map to work on.
void Checker::story_tables() {
    per_char("chat.json", t.chats, [&](const Record& c, const std::string& w) {
        if (!c.is_object()) return fail(w, "is not a record");
        need_text(c, "greeting", w);
        text_list(get_list(c, "greetings"), w + ": greetings", 1);
        opt_text(c, "greeting_60", w);
        // The greeting may be a single text or a list of them. A list must not be empty and its
        // entries must be non-empty texts; a single text is optional.
        if (c.contains("greeting_80") && c["greeting_80"].is_array())
            text_list(c["greeting_80"], w + ": greeting_80", 1);
        else
            opt_text(c, "greeting_80", w);
        const Record& topics = get_list(c, "topics");
        // The count is only one finding among others: the topics that are there are still checked
        // one by one.
        if (topics.size() < 3) fail(w, "has fewer than three topics");
        for (size_t i = 0; i < topics.size(); ++i) {
            const std::string tw = w + ": topics[" + std::to_string(i) + "]";
            if (!topics[i].is_object()) {
                fail(tw, "is not a record");
                continue;
            }
            need_text(topics[i], "q", tw, kMaxWrappedCaption);
            need_text(topics[i], "a", tw);
            // No negative aff is accepted, so choosing a topic can never cost anything; the
            // follow-ups in chat_more.json keep the same range.
            opt_int(topics[i], "aff", tw, 0, 10);
            // Topics are offered from the first meeting on, before the others may be met.
            for (const auto& other : cast) {
                // Names are matched anywhere in the text. A character without a name is skipped,
                // because an empty name would be found in every text and each topic would be
                // reported. Her own name is allowed.
                const std::string name = get_str(get_obj(t.characters, other), "name");
                if (other == cur || name.empty()) continue;
                for (const char* key : {"q", "a"})
                    if (get_str(topics[i], key).find(name) != std::string::npos)
                        fail(tw,
                             std::string(key) + " names " + name + ", whom she may not have met");
            }
        }
    });
    per_char("chat_again.json", t.chat_again_data, [&](const Record& c, const std::string& w) {
        if (!c.is_object()) return fail(w, "is not a record");
        need_text(c, "again", w);
        // The only one of the four measured as a caption; the others may have any length.
        need_text(c, "leave", w, kMaxCaption);
        need_text(c, "linger", w);
        need_text(c, "tired", w);
    });
    per_char("chat_more.json", t.chat_more, [&](const Record& c, const std::string& w) {
        if (!c.is_object()) return fail(w, "is not a record");
        // The three tones are tested twice for two faults: this loop finds a tone that is missing,
        // the next one finds a key that is no tone.
        for (const char* tone : {"warm", "joke", "quiet"})
            if (!c.contains(tone)) fail(w, std::string("missing tone ") + tone);
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string tw = w + ": " + it.key();
            if (it.key() != "warm" && it.key() != "joke" && it.key() != "quiet") {
                fail(tw, "is not a tone");
                continue;
            }
            if (!it->is_array()) {
                fail(tw, "is not a list");
                continue;
            }
            // Too few entries is reported and the ones present are still checked, so a list can
            // gather findings of both sorts.
            if (it->size() < kFollowupsPerTone)
                fail(tw, "has fewer than " + std::to_string(kFollowupsPerTone) + " entries");
            for (size_t i = 0; i < it->size(); ++i) {
                const std::string ew = tw + "[" + std::to_string(i) + "]";
                const Record& f = (*it)[i];
                if (!f.is_object()) {
                    fail(ew, "is not a record");
                    continue;
                }
                need_text(f, "say", ew, kMaxWrappedCaption);
                need_text(f, "reply", ew);
                opt_int(f, "aff", ew, 0, 10);
                opt_text(f, "after", ew);
            }
        }
    });
    // Run once on the whole table, after the walk, because a repeat may sit in another character's
    // entry, which a per-character callback would not see.
    for (const auto& [where, what] : repeated_texts(t.chat_more))
        fail("chat_more.json: " + where, what);
    per_char("memory_lines.json", t.memory_voice, [&](const Record& c, const std::string& w) {
        if (!c.is_object()) return fail(w, "is not a record");
        // Each kind of frame is paired with the one placeholder it must hold. The checks below
        // then demand that mark and refuse the other of the two.
        const std::pair<const char*, const char*> kinds[] = {{"chat", "{said}"},
                                                             {"chat_action", "{said}"},
                                                             {"date", "{choice}"},
                                                             {"echo", "{choice}"}};
        for (const auto& [key, ph] : kinds) {
            // Her chat frames may be a list said in turn; each is held to the same.
            std::vector<std::string> frames;
            // Written either as one text or as a list. Both end up in frames, so the placeholder
            // rules below need to be stated only once.
            if (c.contains(key) && c[key].is_array()) {
                text_list(c[key], w + ": " + key, 1);
                for (const auto& x : c[key])
                    if (x.is_string()) frames.push_back(x.get<std::string>());
            } else {
                need_text(c, key, w);
                // A missing key has been reported by need_text; the empty text pushed in its place
                // is passed over below, so the same gap is not reported twice.
                frames.push_back(get_str(c, key));
            }
            for (const std::string& s : frames) {
                if (!s.empty() && s.find(ph) == std::string::npos)
                    fail(w + ": " + key, std::string("never names ") + ph);
                // The rule wraps the detail in 「」 itself; inside her own 「」 it would nest.
                const size_t at = s.find(ph);
                // Only the part before the mark is counted: in "「好」{said}" one quote opens and one
                // closes, so the mark stands outside, while in "「{said}」" one has opened and none
                // has closed.
                if (at != std::string::npos &&
                    count_of(s.substr(0, at), "「") > count_of(s.substr(0, at), "」"))
                    fail(w + ": " + key,
                         std::string(ph) + " stands inside 「」 and is quoted twice");
                // A date answer is something the player did ("陪她慢慢说说话"): it reads
                // whole only with the player as its subject.
                if (std::string(key) == "date" && at != std::string::npos &&
                    s.find("你{choice}") == std::string::npos)
                    fail(w + ": date", "the answer needs the player before it: write 你{choice}");
                // The mark belonging to the other kind would reach the player as raw braces, so
                // its presence is a finding of its own.
                const char* other = std::string(ph) == "{said}" ? "{choice}" : "{said}";
                if (s.find(other) != std::string::npos)
                    fail(w + ": " + key, std::string(other) + " is never replaced here");
            }
        }
        // Her own words for a delivered design: where it went, and the next order's
        // nod to it (the same colour again, or a new one).
        const std::pair<const char*, std::vector<const char*>> designs[] = {
            {"design", {"{title}"}},
            {"design_same", {"{prev}"}},
            {"design_new", {"{prev}", "{cur}"}}};
        // A line may need more than one mark: design_new has to name both the earlier and the
        // current one. The presence test in the loop keeps a missing key from being reported again
        // for each mark.
        for (const auto& [key, marks] : designs) {
            need_text(c, key, w);
            for (const char* m : marks)
                if (c.contains(key) && get_str(c, key).find(m) == std::string::npos)
                    fail(w + ": " + key, std::string("never names ") + m);
        }
    });
    per_char("romance.json", t.romance, [&](const Record& c, const std::string& w) {
        if (!c.is_object()) return fail(w, "is not a record");
        if (c.contains("flutter") && c["flutter"].is_array())
            text_list(c["flutter"], w + ": flutter", 1);
        else
            need_text(c, "flutter", w);
    });
    per_char("after.json", t.after_data,
             [&](const Record& c, const std::string& w) { text_entry(c, w); });
    // listen and joke hold full texts here with no limit on length; the same two keys in
    // meet_choices.json are held to the length of a caption.
    per_char("meet.json", t.meet_lines, [&](const Record& c, const std::string& w) {
        if (!c.is_object()) return fail(w, "is not a record");
        need_text(c, "line", w);
        opt_text(c, "line2", w);
        opt_text(c, "line3", w);
        need_text(c, "listen", w);
        need_text(c, "joke", w);
    });
    per_char("meet_choices.json", t.meet_choices, [&](const Record& c, const std::string& w) {
        if (!c.is_object()) return fail(w, "is not a record");
        need_text(c, "listen", w, kMaxCaption);
        need_text(c, "joke", w, kMaxCaption);
    });
    per_char("character_stories.json", t.character_stories,
             [&](const Record& c, const std::string& w) {
                 if (!c.is_object()) return fail(w, "is not a record");
                 // Stages are text keys, "1" to "4". The first loop finds gaps, the second refuses
                 // any other key, so even "01" is reported as no stage.
                 for (const char* stage : {"1", "2", "3", "4"})
                     if (!c.contains(stage)) fail(w, std::string("missing stage ") + stage);
                 for (auto it = c.begin(); it != c.end(); ++it) {
                     const std::string k = it.key();
                     if (k != "1" && k != "2" && k != "3" && k != "4") {
                         fail(w + ": " + k, "is not a stage");
                         continue;
                     }
                     story_scene(cur, *it, w + ": " + k);
                 }
             });
    // Here an entry is a list, not a record. Events after the third bring one finding for the
    // list, and are still checked like the first three.
    per_char("character_events.json", t.character_events,
             [&](const Record& c, const std::string& w) {
                 if (!c.is_array() || c.empty()) return fail(w, "has no event");
                 if (c.size() > 3) fail(w, "events after the third are never offered");
                 const std::string cid = cur;
                 for (size_t i = 0; i < c.size(); ++i) {
                     const std::string ew = w + "[" + std::to_string(i) + "]";
                     story_scene(cid, c[i], ew);
                     // story_scene has reported an entry that is no record but cannot skip it for
                     // this loop, so the test is repeated before its keys are read.
                     if (!c[i].is_object()) continue;
                     opt_int(c[i], "day_min", ew, 1, 30);
                     opt_int(c[i], "aff_min", ew, 0, 100);
                 }
             });
}

// Most tables here are independent of each other, so a missing one is reported and the method goes
// on. That is why the loops test again that their table is a map or a list before they walk it.
void Checker::message_tables() {
    const Record& types = t.msg_types;
    if (!types.is_object() || types.empty()) fail("msg_types.json", "is missing or empty");
    for (const char* k : {"low", "miss", "work", "daily"})
        if (types.is_object() && !types.contains(k))
            fail("msg_types.json", std::string("missing type ") + k);
    for (auto it = types.begin(); types.is_object() && it != types.end(); ++it) {
        const std::string k = it.key();
        if (k != "low" && k != "miss" && k != "work" && k != "daily")
            fail("msg_types.json: " + k, "is not a message type");
        else {
            // The same options go through two checks: the first for their shape, the second
            // because these replies serve the whole cast. Replies in msg_replies.json belong to
            // one character and get only the first, so a plain follow is allowed there.
            reply_options(*it, "msg_types.json: " + k);
            shared_replies(*it, "msg_types.json: " + k);
        }
    }
    per_char("msg_replies.json", t.msg_replies,
             [&](const Record& c, const std::string& w) { reply_options(c, w); });
    // The least count comes from the header, where the reason for it is given; a list may be
    // longer but must not repeat a text, which the next check looks for.
    per_char("msg_follow.json", t.msg_follow,
             [&](const Record& c, const std::string& w) { text_list(c, w, kGoodnightTexts); });
    for (const auto& [where, what] : repeated_texts(t.msg_follow))
        fail("msg_follow.json: " + where, what);
    per_char("follow_day.json", t.follow_day,
             [&](const Record& c, const std::string& w) { text_list(c, w, kDayAnswerTexts); });
    for (const auto& [where, what] : repeated_texts(t.follow_day))
        fail("follow_day.json: " + where, what);
    if (!t.msg_reply_rules.is_array() || t.msg_reply_rules.empty())
        fail("msg_reply_rules.json", "is missing or empty");
    for (size_t i = 0; t.msg_reply_rules.is_array() && i < t.msg_reply_rules.size(); ++i) {
        const std::string w = "msg_reply_rules.json[" + std::to_string(i) + "]";
        const Record& r = t.msg_reply_rules[i];
        if (!r.is_object()) {
            fail(w, "is not a record");
            continue;
        }
        // A rule needs at least one keyword, and an empty keyword is reported as well.
        text_list(get_list(r, "keys"), w + ": keys", 1);
        opt_text(r, "kind", w);
        reply_options(get_list(r, "options"), w + ": options");
        shared_replies(get_list(r, "options"), w + ": options");
    }
    const Record& ci = t.contest_checkin_data;
    if (!ci.is_object() || ci.empty()) fail("contest_checkins.json", "is missing or empty");
    for (auto it = ci.begin(); ci.is_object() && it != ci.end(); ++it) {
        const std::string w = "contest_checkins.json: " + it.key();
        const std::string& k = it.key();
        // Accepts one or two digits without a leading zero: "7" and "30" pass, while "07", "100"
        // and the empty key do not. It also guards the number conversions below, since std::stoi
        // throws on a text with no digits; every use of it here stands behind this test.
        const bool decimal = !k.empty() && k.size() <= 2 &&
                             k.find_first_not_of("0123456789") == std::string::npos && k[0] != '0';
        if (!decimal || std::stoi(k) < 1 || std::stoi(k) > 30) fail(w, "is not a day of the month");
        // The day goes to whoever leads, so every character needs her line.
        per_char(w, *it, [&](const Record& c, const std::string& cw) {
            text_entry(c, cw);
            // A result of -1 means that the line writes no count, so there is nothing to compare.
            // On day 26 the count is 30 - 26 = 4: a line with 还有四天 agrees, one with 还有三天 is
            // reported as saying 3.
            const int written = c.is_string() ? written_days_left(c.get<std::string>()) : -1;
            if (decimal && written >= 0 && written != kDeadlineDay - std::stoi(k))
                fail(cw, "says " + std::to_string(written) + " days are left, the game counts " +
                             std::to_string(kDeadlineDay - std::stoi(k)));
        });
    }
    // Under each of the three keys stands either a plain text or a record with the text and its
    // conditions.
    per_char("bonds.json", t.bond_data, [&](const Record& c, const std::string& w) {
        if (!c.is_object()) return fail(w, "is not a record");
        for (const char* k : {"30", "60", "80"}) {
            const Record& e = get_obj(c, k);
            // With no record to read, the key must hold a plain text. A record that is there but
            // empty also lands here and is reported as no text.
            if (e.empty()) {
                need_text(c, k, w);
                continue;
            }
            const std::string ew = w + "/" + k;
            need_text(e, "text", ew);
            needed_order(e, ew);
            reply_kind(get_str(e, "replies"), ew + ": replies");
        }
    });
    const Record& kinds = t.msg_kinds;
    // The table is optional: nothing is reported when it is absent. A key outside the known
    // sources is reported, and its value is checked all the same.
    for (auto it = kinds.begin(); kinds.is_object() && it != kinds.end(); ++it) {
        const std::string w = "msg_kinds.json: " + it.key();
        static const std::set<std::string> sources = {
            "order_high", "order_mid", "order_low", "checkin", "bond_30", "bond_60", "bond_80"};
        if (!sources.count(it.key())) fail(w, "is no message that is sent");
        if (!it->is_string() || it->get<std::string>().empty())
            fail(w, "is not a reply kind");
        else
            reply_kind(it->get<std::string>(), w);
    }
    unreachable_lists();
}

// A text naming a delivery names an order of the one who sends it.
void Checker::needed_order(const Record& e, const std::string& w) {
    // The first order with the id settles the matter, with a finding if its client is not the
    // current character. An order without an id must not answer to an empty "needs", hence the
    // test on id; such a need falls through to the finding at the end.
    if (!e.contains("needs")) return;
    const std::string id = get_str(e, "needs");
    for (const auto& o : t.orders)
        if (get_str(o, "id") == id && !id.empty()) {
            if (get_str(o, "client") != cur) fail(w, "needs " + id + ", which is not her order");
            return;
        }
    fail(w, "needs " + id + ", which is no order");
}

// A kind names a message type or a keyword rule's kind.
void Checker::reply_kind(const std::string& kind, const std::string& w) {
    // An empty kind passes, so a caller may hand over an optional value as it is. Message types
    // are tried first and count only if they hold replies; failing that, one rule with the same
    // kind is enough.
    if (kind.empty() || !get_list(t.msg_types, kind).empty()) return;
    for (const auto& r : t.msg_reply_rules)
        if (get_str(r, "kind") == kind) return;
    fail(w, "names no reply set \"" + kind + "\"");
}

// Tables that only a rule's fallback reads, when no rule ever falls back.
void Checker::unreachable_lists() {
    // Her day and night answers stand in for a reply without a follow of its own.
    bool open_reply = false;
    // An option is open when it has neither a follow of its own nor a follow_by. One such option
    // in any of the tables scanned below is enough to make both fallback lists reachable.
    auto scan = [&](const Record& opts) {
        for (const auto& o : opts)
            if (o.is_object() && get_str(o, "follow").empty() && !o.contains("follow_by"))
                open_reply = true;
    };
    for (auto it = t.msg_types.begin(); t.msg_types.is_object() && it != t.msg_types.end(); ++it)
        scan(*it);
    for (const auto& r : t.msg_reply_rules) scan(get_list(r, "options"));
    for (const Record* map : {&t.msg_replies, &t.dates_after_options})
        for (auto it = map->begin(); map->is_object() && it != map->end(); ++it) scan(*it);
    // Both files are reported together, since the search does not tell which of the two an open
    // reply would use.
    if (!open_reply)
        for (const char* f : {"msg_follow.json", "follow_day.json"})
            fail(f, "no rule reaches it: every reply has its own follow");
    // Her everyday messages stand in where she has no thank-you for a delivery.
    for (auto it = t.line_data.begin(); t.line_data.is_object() && it != t.line_data.end(); ++it) {
        // A character without everyday messages has nothing that could go unread. For the others
        // all three tiers must hold a thank-you before the finding is made; a single empty tier
        // still leaves a use for them.
        if (get_list(*it, "msgs").empty()) continue;
        bool thanked = true;
        for (const char* tier : {"high", "mid", "low"})
            thanked = thanked && !get_list(get_obj(t.order_msgs, it.key()), tier).empty();
        if (thanked)
            fail("lines.json: " + it.key() + " msgs",
                 "no rule reaches it: her thank-you message takes its place");
    }
}

// Both lambdas rely on per_char having set cur, since date_script looks up the character's faces
// and places through it.
void Checker::date_tables() {
    auto script = [&](const Record& c, const std::string& w) { date_script(c, w); };
    // A one-time scene happens somewhere of its own: the place question and
    // the places' lines belong to her place date alone.
    auto scene = [&](const Record& c, const std::string& w) {
        date_script(c, w);
        // Together with the rule in date_script that bg and where come as a pair, this makes both
        // of them required for a one-time scene.
        if (c.is_object() && get_str(c, "where").empty())
            fail(w, "is a scene of its own but names no where");
    };
    per_char("dates.json", t.date_data, script);
    per_char("dates2.json", t.date2_data, scene);
    per_char("dates3.json", t.date3_data, scene);
    per_char("surprise.json", t.surprise_data, scene);
    per_char("proactive_invites.json", t.proactive_invite_data,
             [&](const Record& c, const std::string& w) { invite_script(c, w); });
    // The least count works out to 30 - 1 = 29 texts for each character.
    per_char("dates_after.json", t.dates_after,
             [&](const Record& c, const std::string& w) { text_list(c, w, kAfterDateTexts); });
    for (const auto& [where, what] : repeated_texts(t.dates_after))
        fail("dates_after.json: " + where, what);
    per_char("dates_after_options.json", t.dates_after_options,
             [&](const Record& c, const std::string& w) { reply_options(c, w); });
    per_char("dates_chain.json", t.dates_chain,
             [&](const Record& c, const std::string& w) { text_entry(c, w); });
    per_char("date_places.json", t.date_places, [&](const Record& c, const std::string& w) {
        if (!c.is_object()) return fail(w, "is not a record");
        const Record& places = get_list(c, "places");
        if (places.size() < 2 || places.size() > 4) fail(w, "has not two to four places");
        // pref is an index from 0, so three places allow 0 to 2. The size is made an int before 1
        // is taken off, because an unsigned 0 - 1 would wrap to a huge number; the max then keeps
        // the range at 0..0 for an empty list.
        need_int(c, "pref", w, 0, std::max(0, static_cast<int>(places.size()) - 1));
        for (size_t i = 0; i < places.size(); ++i) {
            const std::string pw = w + ": places[" + std::to_string(i) + "]";
            const Record& p = places[i];
            if (!p.is_object()) {
                fail(pw, "is not a record");
                continue;
            }
            need_text(p, "t", pw, kMaxCaption);
            need_text(p, "line", pw);
            opt_text(p, "drop", pw);
            // Tested without asking whether the key is there, so every place must name its
            // picture. The face below it is optional.
            if (!is_place(get_str(p, "bg"))) fail(pw, "bg is no place");
            if (p.contains("face") && !face_ok(cur, get_str(p, "face")))
                fail(pw, "face " + get_str(p, "face") + " is not one of hers");
            // The choice is indexed only in the else branch, after its presence is certain.
            if (!p.contains("choice"))
                fail(pw, "missing choice");
            else
                date_choice(p["choice"], pw + ": choice");
        }
    });
}

// Goes over the scenes twice: first to learn which scene sets which flag, then to check each scene
// against that. A scene may therefore name a flag that is set further down in the list. Days and
// remembered answers are left to arc_memory.
void Checker::arc(const std::string& file, const Record& scenes, const std::string& speaker) {
    // Flags some answer sets, and by which scene, so a condition can be traced to its cause.
    std::multimap<std::string, std::string> setters;
    std::set<std::string> ids;
    // One flag may be set by answers in several scenes, which is why a multimap keeps them all.
    for (const auto& s : scenes) {
        if (!s.is_object()) continue;
        for (const auto& o : get_list(get_obj(s, "choice"), "options"))
            if (o.is_object())
                for (const auto& f : get_str_list(o, "flags_add"))
                    setters.emplace(f, get_str(s, "id"));
    }
    // Satisfied by any answer in the arc, one in the same scene included.
    auto known = [&](const std::string& w, const Record& rec, const char* key) {
        for (const auto& f : get_str_list(rec, key))
            if (!setters.count(f))
                fail(w, std::string(key) + " names " + f + ", which no answer sets");
    };
    for (size_t i = 0; i < scenes.size(); ++i) {
        const Record& s = scenes[i];
        std::string w = file + ": scenes[" + std::to_string(i) + "]";
        if (!s.is_object()) {
            fail(w, "is not a record");
            continue;
        }
        const std::string id = get_str(s, "id");
        if (id.empty())
            fail(w, "has no id");
        else if (!ids.insert(id).second)
            fail(w, "id " + id + " is used twice");
        // From here on findings name the scene by its id, which stays the same when scenes are
        // moved around; the index serves only those without one.
        if (!id.empty()) w = file + ": " + id;
        opt_int(s, "day_min", w, 1, 30);
        opt_int(s, "day_max", w, 1, 30);
        // The defaults stand for an open end: day_min 20 without a day_max compares 20 with 30 and
        // passes, while 20 with a day_max of 10 is reported.
        if (get_int(s, "day_min", 1) > get_int(s, "day_max", 30))
            fail(w, "day_min is after day_max");
        opt_int(s, "aff_min", w, 0, 100);
        need_text(s, "title", w);
        const std::string expr = get_str(s, "expr", "calm");
        if (!face_ok(speaker, expr)) fail(w, "face " + expr + " is not one of hers");
        known(w, s, "flags_none");
        known(w, s, "flags_any");
        // Stricter than known: a scene that needs all these flags cannot be opened by an answer it
        // gives itself, so at least one setter must have a different id. A flag that nothing sets
        // fails here too, which is why flags_all is not passed to known.
        for (const auto& f : get_str_list(s, "flags_all")) {
            bool elsewhere = false;
            for (auto [a, b] = setters.equal_range(f); a != b; ++a) elsewhere |= a->second != id;
            if (!elsewhere) fail(w, "flags_all names " + f + ", which no other scene sets");
        }
        const Record& lines = get_list(s, "lines");
        if (lines.empty()) fail(w, "has no lines");
        for (size_t j = 0; j < lines.size(); ++j) {
            const std::string lw = w + ": lines[" + std::to_string(j) + "]";
            if (!lines[j].is_object()) {
                fail(lw, "is not a record");
                continue;
            }
            need_text(lines[j], "text", lw);
            const std::string who = get_str(lines[j], "who", "narrator");
            // Only the arc's own character may speak besides the narrator and the player, and
            // other cast members are refused.
            if (who != "narrator" && who != "you" && who != speaker)
                fail(lw, "speaker " + who + " is not in this arc");
            known(lw, lines[j], "if_flags");
            known(lw, lines[j], "if_none");
        }
        // The scene offers two answers or none: one answer would never be asked.
        const Record& opts = get_list(get_obj(s, "choice"), "options");
        if (opts.size() == 1) fail(w, "has a single option, which is never offered");
        if (opts.size() > 2) fail(w, "options after the second are never offered");
        // Options past the second are checked as well, so moving one up later brings no new
        // surprise.
        for (size_t j = 0; j < opts.size(); ++j) {
            const std::string ow = w + ": options[" + std::to_string(j) + "]";
            if (!opts[j].is_object()) {
                fail(ow, "is not a record");
                continue;
            }
            need_text(opts[j], "t", ow, kMaxCaption);
            need_text(opts[j], "reply", ow);
            opt_int(opts[j], "aff", ow, -20, 20);
            // Left out means that the answer is no confession; a written value must be one of the
            // two words.
            const std::string conf = get_str(opts[j], "confession");
            if (!conf.empty() && conf != "love" && conf != "silent")
                fail(ow, "confession is neither love nor silent");
        }
    }
}

// An arc that remembers: every answer's flag is read by a scene that can come
// after it, every flag read can already be set by then, and no line or scene
// asks for two answers of one choice at once.
void Checker::arc_memory(const std::string& file, const Record& scenes) {
    // One answer that sets a flag: the scene it stands in, the first day that scene can be played,
    // and its index among the scene's options.
    struct Setter {
        std::string scene;
        int day_min;
        size_t option;
    };
    // Kept apart from the map in arc, because here the day and the option matter too.
    std::multimap<std::string, Setter> setters;
    for (const auto& s : scenes) {
        if (!s.is_object()) continue;
        const Record& opts = get_list(get_obj(s, "choice"), "options");
        for (size_t j = 0; j < opts.size(); ++j)
            if (opts[j].is_object())
                for (const auto& f : get_str_list(opts[j], "flags_add"))
                    setters.emplace(f, Setter{get_str(s, "id"), get_int(s, "day_min", 1), j});
    }
    // Filled while the scenes are walked and compared with the setters only at the end, since a
    // flag may be read by a scene that comes later in the list.
    std::set<std::string> read;
    for (const auto& s : scenes) {
        if (!s.is_object()) continue;
        const std::string id = get_str(s, "id");
        const std::string w = file + ": " + id;
        // A scene without a last day can be played up to day 30, the end of the run.
        const int day_max = get_int(s, "day_max", 30);
        // A flag read here must come from another scene that can be played first.
        auto earlier = [&](const std::string& where, const std::string& key, const std::string& f) {
            auto [a, b] = setters.equal_range(f);
            if (a == b) return;  // reported as a flag no answer sets
            bool ok = false;
            // One fitting setter is enough. A scene that ends on day 10 cannot read a flag from a
            // scene that starts on day 12, but one that starts on day 10 passes, as the same day
            // counts.
            for (; a != b; ++a) ok |= a->second.scene != id && a->second.day_min <= day_max;
            if (!ok) fail(where, key + " names " + f + ", which no earlier scene can set");
        };
        // Two flags that are both answers of one choice are never set together.
        auto together = [&](const std::string& where, const std::string& key,
                            const std::vector<std::string>& flags) {
            for (size_t i = 0; i < flags.size(); ++i)
                for (size_t k = i + 1; k < flags.size(); ++k) {
                    auto [a, b] = setters.equal_range(flags[i]);
                    auto [c, d] = setters.equal_range(flags[k]);
                    // Only a flag set by exactly one answer can be judged; with a second setter
                    // the two flags may come from different scenes. The tests for an empty range
                    // must come first, because std::next on the end of a range has no valid
                    // result.
                    if (a == b || c == d || std::next(a) != b || std::next(c) != d) continue;
                    // Two flags of the same option are set together and are fine to ask for; the
                    // clash needs the same scene and different options.
                    if (a->second.scene == c->second.scene && a->second.option != c->second.option)
                        fail(where, key + " asks for " + flags[i] + " and " + flags[k] +
                                        ", two answers of one choice");
                }
        };
        // A flag counts as read under any of the three keys, so a condition that only forbids it
        // is enough to keep it from being reported as unused.
        for (const char* key : {"flags_all", "flags_none", "flags_any"})
            for (const auto& f : get_str_list(s, key)) {
                read.insert(f);
                earlier(w, key, f);
            }
        // Only flags_all asks for its flags at the same time; the other two keys can be met
        // without holding a pair at once.
        together(w, "flags_all", get_str_list(s, "flags_all"));
        const Record& lines = get_list(s, "lines");
        for (size_t j = 0; j < lines.size(); ++j) {
            // Passed over in silence: arc_tables runs arc on the same scenes first, and that has
            // reported the line.
            if (!lines[j].is_object()) continue;
            const std::string lw = w + ": lines[" + std::to_string(j) + "]";
            for (const char* key : {"if_flags", "if_none"})
                for (const auto& f : get_str_list(lines[j], key)) {
                    read.insert(f);
                    earlier(lw, key, f);
                }
            together(lw, "if_flags", get_str_list(lines[j], "if_flags"));
        }
    }
    // Has to come after the walk, when read is complete. A flag set by several answers brings one
    // finding for each. Only conditions inside the arc count as reading; a use in arc_turns.json
    // does not.
    for (const auto& [f, setter] : setters)
        if (!read.count(f))
            fail(file + ": " + setter.scene,
                 "flag " + f + " is set but no later line or scene reads it");
}

// The two arcs differ in depth: rin's passes through both arc and arc_memory, yu's only through
// arc and the shape tests here.
void Checker::arc_tables() {
    const Record& rin = get_list(t.rin_arc_data, "scenes");
    if (rin.empty()) fail("arcs/rin.json", "has no scenes");
    arc("arcs/rin.json", rin, "rin");
    arc_memory("arcs/rin.json", rin);

    const Record& yu = t.yu_arc_data;
    // Unlike the empty rin arc, this one ends the method, because the reads below need a record to
    // index.
    if (!yu.is_object() || yu.empty()) return fail("arcs/yu.json", "is missing or empty");
    for (const char* k : {"scenes", "ambient", "messages"})
        if (!yu.contains(k) || !yu[k].is_array())
            fail("arcs/yu.json", std::string(k) + " is not a list");
    // Only the kind of these values is tested here. Their texts are looked at later, when
    // scan_texts walks the whole yu arc.
    for (const char* k :
         {"story_beats", "endings", "epilogue_titles", "epilogue_states", "epilogue_tails",
          "ending_traces", "ending_trace_memories", "ending_trace_cards"})
        if (!yu.contains(k) || !yu[k].is_object())
            fail("arcs/yu.json", std::string(k) + " is not a map");
    // Joined into one list so that a scene may read a flag set in ambient or the other way round,
    // and so that an id is unique across both. An entry without an id is named by its place in the
    // joined list: after ten scenes the first ambient entry is scenes[10].
    Record all = Record::array();
    for (const char* k : {"scenes", "ambient"})
        for (const auto& s : get_list(yu, k)) all.push_back(s);
    arc("arcs/yu.json", all, "yu");
}

// Three parts: the shape of the confession texts, then each ending compared with what is told
// before and after it, then the arc turns and the conditions on story lines and answers.
void Checker::ending_tables() {
    per_char("confess.json", t.confess_lines,
             [&](const Record& c, const std::string& w) { text_entry(c, w); });
    per_char("confess_scene.json", t.confess_scene,
             [&](const Record& c, const std::string& w) { text_entry(c, w); });
    per_char("confess_after.json", t.confess_after, [&](const Record& c, const std::string& w) {
        if (!c.is_object()) return fail(w, "is not a record");
        need_text(c, "love", w);
        need_text(c, "silent", w);
    });
    // An ending follows her reaction: it tells what came after, so it neither
    // says again what she said in the scene and her reaction nor what its
    // epilogue will say.
    auto quotes = [](const std::string& text) {
        // A set, so a sentence quoted twice in one ending is reported only once.
        std::set<std::string> out;
        const std::string open = "「", close = "」";
        for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
            const size_t end = text.find(close, at);
            // Without a closing mark there is no quote left to take, so the search ends with what
            // it has.
            if (end == std::string::npos) break;
            // Positions are in bytes. In 「好。」 the opening mark takes 3 bytes and the quote 6, so
            // at is 0, end is 9 and the length is 9 - 3 = 6.
            std::string q = text.substr(at + open.size(), end - at - open.size());
            // Speech, not a name: 「留白工作室」 may stand anywhere.
            bool speech = false;
            for (const char* mark : {"。", "！", "？", "…", "，"})
                speech = speech || q.find(mark) != std::string::npos;
            if (speech) out.insert(q);
        }
        return out;
    };
    for (const auto& cid : cast) {
        const std::string name = get_str(get_obj(t.characters, cid), "name");
        const Record& after = get_obj(t.confess_after, cid);
        // Pairs each ending with the reaction that leads to it. For rin, the keys rin and rin_100
        // follow "love" and rin_friend follows "silent".
        const std::pair<std::string, std::string> told[] = {
            {cid, "love"}, {cid + "_100", "love"}, {cid + "_friend", "silent"}};
        for (const auto& [key, answer] : told) {
            // The turns that may replace this ending are held to the same rules as the ending
            // itself, so a text moved into arc_turns.json does not escape the comparison.
            std::vector<std::string> endings = {get_str(t.ending_data, key)};
            for (const auto& e : get_list(get_obj(t.arc_turns, cid), key))
                endings.push_back(get_str(e, "text"));
            // Scene and reaction are joined because a quote from either one counts as already
            // said.
            const std::string before =
                get_str(t.confess_scene, cid) + get_str(after, answer.c_str());
            // Both love endings are compared with the same epilogue: for rin that is love_rin, and
            // friend_rin for the silent one.
            const std::string epi =
                get_str(t.epilogue_data, answer == "love" ? "love_" + cid : "friend_" + cid);
            for (const auto& ending : endings) {
                const std::string w = "endings.json: " + key;
                // An absent ending is passed over here; this loop compares texts and does not ask
                // for them.
                if (ending.empty()) continue;
                // The name is tested first, because without one the opening would shrink to 听完
                // alone and match texts that do not name her.
                if ((!name.empty() && ending.starts_with(name + "听完")) ||
                    ending.starts_with("你说出口") || ending.starts_with("你没有说出口"))
                    fail(w, "opens on the confession instead of what came after it");
                for (const auto& q : quotes(ending)) {
                    if (before.find(q) != std::string::npos)
                        fail(w, "says again 「" + q + "」 from her scene or reaction");
                    if (epi.find(q) != std::string::npos)
                        fail(w, "says 「" + q + "」 its epilogue says too");
                }
            }
        }
    }

    // Her arc's turns: texts told instead when her flags or the contest say so.
    const Record& turns = t.arc_turns;
    if (!turns.is_object()) return fail("arc_turns.json", "is not a record");
    for (auto it = turns.begin(); it != turns.end(); ++it) {
        const std::string cid = it.key(), w = "arc_turns.json: " + cid;
        if (!is_char(cid)) {
            fail(w, "is not a character");
            continue;
        }
        // The only keys a character's turns may use. For rin these are confess, rin, rin_100,
        // rin_friend, love_rin, love_rin_100 and friend_rin.
        const std::set<std::string> keys = {"confess",       cid,           cid + "_100",
                                            cid + "_friend", "love_" + cid, "love_" + cid + "_100",
                                            "friend_" + cid};
        for (auto k = it->begin(); it->is_object() && k != it->end(); ++k) {
            const std::string kw = w + ": " + k.key();
            // An unknown key does not end the check: its turns are still looked at, so a misspelt
            // key and a fault in its list show up in one run.
            if (!keys.count(k.key())) fail(kw, "is no confession, ending or epilogue of hers");
            if (!k->is_array() || k->empty()) {
                fail(kw, "is not a list of turns");
                continue;
            }
            for (size_t i = 0; i < k->size(); ++i) {
                const std::string ew = kw + "[" + std::to_string(i) + "]";
                if (!(*k)[i].is_object()) {
                    fail(ew, "is not a record");
                    continue;
                }
                need_text((*k)[i], "text", ew);
                conditions(cid, (*k)[i], ew);
            }
        }
    }
    // Conditions on her story lines and answers read only flags her arc sets.
    for (auto it = t.character_stories.begin();
         t.character_stories.is_object() && it != t.character_stories.end(); ++it)
        for (auto st = it->begin(); it->is_object() && st != it->end(); ++st) {
            const std::string w = "character_stories.json: " + it.key() + ": " + st.key();
            const Record& lines = get_list(*st, "lines");
            for (size_t i = 0; i < lines.size(); ++i)
                conditions(it.key(), lines[i], w + ": lines[" + std::to_string(i) + "]");
            const Record& opts = get_list(get_obj(*st, "choice"), "options");
            // Counts the answers that carry none of the three conditions. Of three answers where
            // two have if_flags, only one is sure to be offered, and the stage is reported.
            size_t open_always = 0;
            for (size_t i = 0; i < opts.size(); ++i) {
                conditions(it.key(), opts[i], w + ": options[" + std::to_string(i) + "]");
                // Only rin and yu have an arc, so only their story answers may set flags. A new
                // arc has to be added here and in conditions.
                if (opts[i].is_object() && opts[i].contains("flags_add") && it.key() != "rin" &&
                    it.key() != "yu")
                    fail(w + ": options[" + std::to_string(i) + "]",
                         "sets flags, but she has no arc to keep them");
                if (opts[i].is_object() && !opts[i].contains("if_flags") &&
                    !opts[i].contains("if_none") && !opts[i].contains("if_rank"))
                    ++open_always;
            }
            // A stage with no answers at all was already reported by story_scene.
            if (!opts.empty() && open_always < 2)
                fail(w, "has fewer than two answers offered whatever her arc did");
        }
}

// The flags a condition names must be ones her arc can set; ranks the contest's.
void Checker::conditions(const std::string& cid, const Record& rec, const std::string& where) {
    // Entries that are no record are left to the checks of their own table, so the callers can
    // pass lines and options on untested.
    if (!rec.is_object()) return;
    std::set<std::string> flags;
    // Characters other than rin and yu get an empty record, hence an empty set: whatever flag they
    // name is then reported as never set.
    const Record& arc = cid == "rin"  ? t.rin_arc_data
                        : cid == "yu" ? t.yu_arc_data
                                      : empty_record();
    for (const auto& sc : get_list(arc, "scenes"))
        for (const auto& o : get_list(get_obj(sc, "choice"), "options"))
            for (const auto& f : get_str_list(o, "flags_add")) flags.insert(f);
    for (const char* key : {"if_flags", "if_none"}) {
        // The shape is tested apart from the flags: a single text in place of a list gets its own
        // finding.
        if (rec.contains(key) && !rec[key].is_array())
            fail(where, std::string(key) + " is not a list");
        for (const auto& f : get_str_list(rec, key))
            if (!flags.count(f)) fail(where, "flag " + f + " is never set by her arc");
    }
    for (const auto& r : get_str_list(rec, "if_rank"))
        if (r != "gold" && r != "short" && r != "none")
            fail(where, "rank " + r + " is no contest result");
}

// Every shown text: only the placeholders its rule replaces, and full-width punctuation.
void Checker::scan_texts(const std::string& file, const Record& v, const std::string& where,
                         const std::set<std::string>& placeholders) {
    // Calls itself down to each text and builds the path on the way, such as rin/topics[0]/q. A
    // key listed in kIdKeys is skipped with everything below it, at any depth, so a new key that
    // holds ids or flags has to be added there.
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it)
            if (!kIdKeys.count(it.key()))
                scan_texts(file, *it, where.empty() ? it.key() : where + "/" + it.key(),
                           placeholders);
        return;
    }
    if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i)
            scan_texts(file, v[i], where + "[" + std::to_string(i) + "]", placeholders);
        return;
    }
    // Numbers, truth values and nulls carry no wording, so the walk ends on them without a
    // finding.
    if (!v.is_string()) return;
    const std::string s = v.get<std::string>();
    const std::string w = file + ": " + where;
    // The token includes its braces and must match an allowed one exactly: in 还剩{left}天 it is
    // {left}. If no brace closes it, the rest of the text becomes the token and is reported. The
    // search goes on one character after the opening brace, so a second brace inside a token is
    // seen too.
    for (size_t open = s.find('{'); open != std::string::npos; open = s.find('{', open + 1)) {
        size_t close = s.find('}', open);
        std::string token =
            close == std::string::npos ? s.substr(open) : s.substr(open, close - open + 1);
        if (!placeholders.count(token)) fail(w, "placeholder " + token + " is never replaced");
    }
    const std::string word = off_season(s);
    if (!word.empty()) fail(w, "\"" + word + "\" is out of the run's season or year");
    // Check-ins are checked against their own day; every other text may show on many days.
    if (file != "contest_checkins.json" && written_days_left(s) >= 0)
        fail(w, "writes a count of days left on a line shown on more than one day; use {left}");
    // Searching by byte is enough, as an ASCII byte never occurs inside a Chinese character in
    // UTF-8. The break leaves one finding per text, for the first mark in this list that occurs.
    // Texts without any Chinese are held to the rule as well.
    for (char c : std::string(",.!?;:()\"")) {
        if (s.find(c) != std::string::npos) {
            fail(w, std::string("half-width punctuation '") + c + "'");
            break;
        }
    }
    if (nested_quote_at(s) != std::string::npos)
        fail(w, "「」 inside 「」; the inner quote takes 『』");
    // Opening and closing marks are counted over the whole text, and each kind of pair is judged
    // by itself, so a text may be reported once per kind.
    const std::pair<const char*, const char*> pairs[] = {{"「", "」"}, {"『", "』"}, {"（", "）"}};
    for (const auto& [open_mark, close_mark] : pairs)
        if (count_of(s, open_mark) != count_of(s, close_mark))
            fail(w, std::string("unbalanced ") + open_mark + close_mark);
}

}  // namespace

// The pointers lead into t, so the tables must outlive the list. Tables whose texts may hold
// placeholders are left out, because validate_story_tables scans those with sets of their own. A
// new table without placeholders needs a row here, or its texts are not scanned.
std::vector<std::pair<const char*, const Record*>> story_texts_of(const Tables& t) {
    return {
        {"chat.json", &t.chats},
        {"chat_again.json", &t.chat_again_data},
        {"chat_more.json", &t.chat_more},
        {"romance.json", &t.romance},
        {"after.json", &t.after_data},
        {"meet.json", &t.meet_lines},
        {"meet_choices.json", &t.meet_choices},
        {"msg_types.json", &t.msg_types},
        {"msg_replies.json", &t.msg_replies},
        {"msg_follow.json", &t.msg_follow},
        {"follow_day.json", &t.follow_day},
        {"msg_reply_rules.json", &t.msg_reply_rules},
        {"dates.json", &t.date_data},
        {"dates2.json", &t.date2_data},
        {"dates3.json", &t.date3_data},
        {"surprise.json", &t.surprise_data},
        {"proactive_invites.json", &t.proactive_invite_data},
        {"dates_after.json", &t.dates_after},
        {"dates_after_options.json", &t.dates_after_options},
        {"dates_chain.json", &t.dates_chain},
        {"date_places.json", &t.date_places},
        {"character_stories.json", &t.character_stories},
        {"character_events.json", &t.character_events},
        {"confess.json", &t.confess_lines},
        {"confess_scene.json", &t.confess_scene},
        {"confess_after.json", &t.confess_after},
        {"arc_turns.json", &t.arc_turns},
    };
}

// Runs the structure passes first and the text scan after them, all into the same list. An empty
// result means that none of these checks found anything.
std::vector<std::string> validate_story_tables(const Tables& t) {
    Checker c(t);
    c.story_tables();
    c.message_tables();
    c.date_tables();
    c.arc_tables();
    c.ending_tables();

    const std::set<std::string> none;
    // With the empty set, any brace in these tables is a finding, since no rule fills them in.
    for (const auto& [file, table] : story_texts_of(t)) c.scan_texts(file, *table, "", none);
    // The scan allows all five marks in any line of the table; which line may use which one is
    // settled in story_tables.
    c.scan_texts("memory_lines.json", t.memory_voice, "",
                 {"{said}", "{choice}", "{title}", "{prev}", "{cur}"});
    // The game fills in the days left where it queues a message or offers a rin scene.
    const std::set<std::string> left = {"{left}"};
    c.scan_texts("contest_checkins.json", t.contest_checkin_data, "", left);
    c.scan_texts("bonds.json", t.bond_data, "", left);
    c.scan_texts("arcs/rin.json", t.rin_arc_data, "", left);
    // The yu arc names the player in her lines and counts days in its beats.
    c.scan_texts("arcs/yu.json", t.yu_arc_data, "", {"{address}", "{left}"});
    return c.out;
}

}  // namespace dl
