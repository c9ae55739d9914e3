// The content check, run once over the loaded tables: every dangling id and
// every required key that is missing, as readable findings ("file: where: what").
// Each data file has its own row in table_checks(); a new table adds a row.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/tables.h"

namespace dl {

// A character's place; empty for none. Game passes its char_place.
using PlaceOf = std::function<std::string(const std::string&)>;

// The nine clients, the eight places and the portrait faces the art is drawn in.
extern const std::vector<std::string> kCastIds;
extern const std::vector<std::string> kPlaceIds;
extern const std::vector<std::string> kFaces;
inline constexpr std::string_view kBossFace = "daily5";  // her own daily picture

// A run is thirty days of one early summer. Words of other seasons and other
// dates live in this one list; every shown text is checked against it.
extern const std::vector<std::string> kOffSeasonWords;
inline constexpr std::string_view kRunYear = "2026";
inline constexpr int kDeadlineDay = 30;
// Texts said in turn (Game::turn_text): enough of each that none comes back in a run.
// A date is possible every night from the second day; her own orders number six,
// each delivered at any stars. Follow-ups turn by the day, four of each tone.
inline constexpr size_t kAfterDateTexts = kDeadlineDay - 1;
inline constexpr size_t kThanksPerStars = 6;
inline constexpr size_t kFollowupsPerTone = 4;
// Her answers to the player's replies to her messages: one most evenings,
// fewer in the day.
inline constexpr size_t kGoodnightTexts = 12;
inline constexpr size_t kDayAnswerTexts = 5;
// Each text of the table found again further on, in any entry: {where, what}.
std::vector<std::pair<std::string, std::string>> repeated_texts(const Record& table);
// The first listed word, or a year other than kRunYear, found in the text; "" for none.
std::string off_season(std::string_view text);
// Where a 「 opens inside another 「」 (a quote inside a quote takes 『』); npos for none.
size_t nested_quote_at(std::string_view text);
// Stock phrases of narration and confession: each may stand in at most `most`
// of all the texts shown, so no shape becomes everyone's.
struct StockPhrase {
    std::string_view text;
    int most;
    bool opening = false;  // counts only the texts that open with it (a template)
};
extern const std::vector<StockPhrase> kStockPhrases;
// One finding for each stock phrase found in more texts than it may be.
std::vector<std::string> overused_phrases(
    const std::vector<std::pair<const char*, const Record*>>& tables);
// One finding for each text of someone other than bai that stammers like her
// ("我、我"); a line's speaker is its "who", else the character whose entry holds it.
std::vector<std::string> borrowed_stammers(
    const std::vector<std::pair<const char*, const Record*>>& tables);
// A fact of the cast, named by any one of its values; her texts (or every text
// when `who` is empty) that name it must all name the same value.
struct Fact {
    std::string_view who;
    std::string_view what;
    std::vector<std::string_view> values;
};
extern const std::vector<Fact> kFacts;
// One finding for each fact named with two values, with where each is first named.
std::vector<std::string> facts_named_twice(
    const std::vector<std::pair<const char*, const Record*>>& tables,
    const std::vector<Fact>& facts = kFacts);
// The player is a freelancer: words that make her someone's staff, in any text.
extern const std::vector<std::string_view> kStaffWords;
std::vector<std::string> staff_words(
    const std::vector<std::pair<const char*, const Record*>>& tables);
// Lines the game rations (each text once a run) hold a list in each character's
// entry; a lone text there is the shape of a line said at every visit.
struct Rationed {
    std::string_view file;
    std::string_view key;
};
extern const std::vector<Rationed> kRationed;
std::vector<std::string> unrationed_lines(
    const std::vector<std::pair<const char*, const Record*>>& tables);
// What a client cares about most: "tone", "logo" or "coverage" (design scoring's table).
std::string client_focus_of(const std::string& cid);
// The count of days left that the text writes out ("还有四天", "还剩 3 天"); -1 for none.
int written_days_left(std::string_view text);

// Collects findings; the helpers name the place of a fault and return whether it held.
class ContentCheck {
  public:
    ContentCheck(const Tables& tables, PlaceOf place_of);

    const Tables& t;
    const PlaceOf& place_of() const { return place_of_; }
    const std::vector<std::string>& findings() const { return findings_; }

    void fail(const std::string& where, const std::string& what);

    // Shapes. `where` names the entry, e.g. "orders.json: orders[3] yu_2".
    bool is_object(const std::string& where, const Record& v);
    bool is_list(const std::string& where, const Record& v);
    // Required keys holding a non-empty text.
    void texts(const std::string& where, const Record& rec,
               std::initializer_list<const char*> keys);
    // Required keys holding a number.
    void numbers(const std::string& where, const Record& rec,
                 std::initializer_list<const char*> keys);
    // An optional key that, when present, holds a whole number in lo..hi.
    void int_range(const std::string& where, const Record& rec, const char* key, int lo, int hi);
    // A list of non-empty texts (may be empty when allow_empty).
    void text_list(const std::string& where, const Record& v, bool allow_empty = false);
    void one_of(const std::string& where, const std::string& what, const std::string& value,
                const std::vector<std::string>& allowed);
    // Every "{name}" in the text is one the reader replaces.
    void placeholders(const std::string& where, const std::string& text,
                      const std::vector<std::string>& allowed);
    // Chinese text takes full-width punctuation: reports every text under v
    // (walked whole) that mixes Chinese with an ASCII , ! ? or ;.
    void punctuation(const std::string& where, const Record& v);
    // Every text under v keeps to the season (off_season) and, when it writes a
    // count of days left, agrees with `left`; -1 means the text can be shown on
    // more than one day, so it must take the count from {left}.
    void season(const std::string& where, const Record& v);
    void countdown(const std::string& where, const Record& v, int left);
    // Ids of a list's entries are present and unique.
    void unique_ids(const std::string& where, const Record& list, const char* key = "id");

    // References.
    bool character(const std::string& where, const std::string& cid, bool anon_ok = false);
    void place(const std::string& where, const std::string& id);
    void gift(const std::string& where, const std::string& id);
    void achievement(const std::string& where, const std::string& id);
    void theme(const std::string& where, const std::string& id);
    // A face she is drawn in: one of kFaces ("daily5" only for "boss") and in her
    // expressions list.
    void face(const std::string& where, const std::string& cid, const std::string& expr);

    // A map from character id to entry: every key is a character and each of the
    // nine has an entry; fn checks each entry.
    void per_client(const std::string& file, const Record& map,
                    const std::function<void(const std::string& where, const std::string& cid,
                                             const Record& entry)>& fn);

  private:
    PlaceOf place_of_;
    std::vector<std::string> findings_;
};

struct TableCheck {
    const char* file;
    void (*run)(ContentCheck&);
};

// One row per data file, in the order of the report.
const std::vector<TableCheck>& table_checks();

// Every finding over all tables; empty when the content is sound. The fish
// table must already be loaded (it is read on first use).
std::vector<std::string> validate_tables(const Tables& tables, const PlaceOf& place_of = {});

}  // namespace dl
