/*
 * Checks the loaded content tables and returns what is wrong with them as lines of text.
 * validate_tables drives it: a ContentCheck runs one row per table, then the punctuation, season
 * and countdown passes, and after those come the checks that look across many tables at once, such
 * as overused phrases and facts told two ways. The ContentCheck methods gather findings in one
 * shared list through fail, while the free functions take pairs of file name and table and build
 * lists of their own. Game::content_findings loads the fish table before it starts.
 */
#include "model/validate.h"
#include "model/validate_story.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "model/game.h"

namespace dl {

// per_client demands an entry for each of these ids and speaker_of_key matches keys against them,
// so adding an id here makes each table checked through per_client need an entry for it.
const std::vector<std::string> kCastIds = {"yu", "man", "lin", "zhi", "boss",
                                           "su", "bai", "lu",  "rin"};
const std::vector<std::string> kPlaceIds = {"home", "tea",   "studio", "office",
                                            "mall", "villa", "pool",   "country"};
// face() accepts these for any character, and kBossFace for boss as well. Being listed here is not
// enough: the character's own list in expressions.json must hold the face too.
const std::vector<std::string> kFaces = {"calm",  "happy",   "smile",     "shy",
                                         "sad",   "angry",   "surprised", "thinking",
                                         "tired", "awkward", "concern",   "smug"};

// Matched as plain substrings, and the first hit in list order is the one reported. That is why
// "十二月" stands before "二月": the shorter word is also found inside the longer one, and the finding
// should name the whole month.
const std::vector<std::string> kOffSeasonWords = {
    "春季",   "春天", "春日",   "开春",   "春节", "入秋", "秋天", "秋季", "秋日",   "深秋",
    "中秋",   "桂花", "栗子",   "红叶",   "枫叶", "落叶", "冬天", "冬季", "冬日",   "初雪",
    "下雪",   "雪花", "积雪",   "毛衣",   "羽绒", "棉袄", "围巾", "暖气", "暖宝宝", "热水袋",
    "热可可", "年会", "年终",   "年夜饭", "年底", "圣诞", "元旦", "跨年", "情人节", "寒假",
    "九月",   "十月", "十一月", "十二月", "一月", "二月"};

// The number is the most texts that may hold the phrase, so "后来，" may open three texts and the
// fourth brings a finding. With the third field true only the start of a text counts; without it
// the phrase counts anywhere.
const std::vector<StockPhrase> kStockPhrases = {
    {"她愣了一下", 4},
    {"看了你一眼", 6},
    {"你是第一个", 3},
    {"她等了一会儿", 2},
    {"她等了很久", 2},
    {"约好的那天", 2},
    {"大赛结束", 3},
    {"我以前觉得", 3},
    {"第一次", 20},
    {"十年来", 2},
    {"这单不打折", 2},
    {"放在你手心", 3},
    // Tics that are hers, worked no harder than this.
    {"救命", 8},
    {"说重点", 7},
    {"那个……", 15},
    {"我、我", 14},
    {"宝", 40},
    {"可以。", 32},
    {"听完", 6},
    // Templates: the shape one text opens with must not become every text's.
    {"截稿前一天", 2, true},
    {"后来，", 3, true},
    {"一年后", 12, true},
    {"你没有说出口", 1, true},
    {"你说出口的时候", 1, true}};

// Each row lists rival values for one fact about one speaker. A single value may be repeated
// freely; a finding comes when two different ones turn up, such as "一千米" in one text and "两千米" in
// another.
const std::vector<Fact> kFacts = {
    {"zhi", "daily swim", {"一千米", "一千二", "一千五", "一千八", "两千米", "三千米"}},
    {"boss", "trophy's measure word", {"座奖杯", "只奖杯", "个奖杯"}},
};

// Matching is exact, punctuation included, so "九点别迟到" and "九点，别迟到" each need their own entry.
const std::vector<std::string_view> kStaffWords = {
    "你工位",   "你的工位",   "老板的命令",   "给你放假", "批个假",   "团建经费",
    "还要上班", "九点别迟到", "九点，别迟到", "你的老板", "你的上司", "你的考勤"};

// File names must be spelled as in the pairs given to unrationed_lines; a row whose file matches
// none of them is never applied.
const std::vector<Rationed> kRationed = {{"chat.json", "greeting_80"},
                                         {"romance.json", "flutter"},
                                         {"result_lines.json", "praise"},
                                         {"result_lines.json", "neutral"},
                                         {"result_lines.json", "sad"}};

namespace {
bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Walks the record depth first and hands fn each string with its path, so key "a" in the third
// element of "x.json" arrives as "x.json[2].a". Numbers, booleans and nulls are passed over.
template <typename Fn>
void each_text(const std::string& where, const Record& v, const Fn& fn) {
    if (v.is_object()) {
        for (const auto& [k, x] : v.items()) each_text(where + "." + k, x, fn);
    } else if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i)
            each_text(where + "[" + std::to_string(i) + "]", v[i], fn);
    } else if (v.is_string()) {
        fn(where, v.get_ref<const std::string&>());
    }
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A whole number of one or two digits or in Chinese numerals up to 99 at the
// start of s; its value and the bytes it takes, or -1.
std::pair<int, size_t> leading_number(std::string_view s) {
    // At most two digits are taken, so "123" yields 12 with two bytes used, and the caller then
    // finds "3" where it wants its unit.
    size_t n = 0;
    while (n < s.size() && n < 2 && is_digit(s[n])) ++n;
    if (n > 0) return {std::stoi(std::string(s.substr(0, n))), n};
    static const std::pair<std::string_view, int> kDigits[] = {
        {"一", 1}, {"二", 2}, {"两", 2}, {"三", 3}, {"四", 4},
        {"五", 5}, {"六", 6}, {"七", 7}, {"八", 8}, {"九", 9}};
    // Callers must keep the offset within s, since substr throws past the end. It holds here
    // because the offset only grows by bytes that have just been matched.
    auto digit_at = [&](size_t at) -> int {
        for (const auto& [w, v] : kDigits)
            if (s.substr(at, w.size()) == w) return v;
        return -1;
    };
    const std::string_view ten = "十";
    int value = -1;
    size_t at = 0;
    if (int d = digit_at(0); d >= 0) {
        value = d;
        at = 3;  // every numeral is three bytes of UTF-8
    }
    // A ten multiplies the digit before it, or stands for 10 alone, and a digit after it is added:
    // "十" is 10, "十五" is 15, "二十" is 20 and "二十五" is 25, the last using nine bytes.
    if (s.substr(at, ten.size()) == ten) {
        value = (value < 0 ? 1 : value) * 10;
        at += ten.size();
        if (int d = digit_at(at); d >= 0) value += d, at += 3;
    }
    return {value, value < 0 ? 0 : at};
}
}  // namespace

// Returns the first offending word or year, or an empty string when the text fits. Words are tried
// before years, so a text with both faults is reported for the word.
std::string off_season(std::string_view text) {
    for (const auto& w : kOffSeasonWords)
        if (text.find(w) != std::string_view::npos) return w;
    // Any other year than the run's; four digits standing alone.
    for (size_t at = 0; at + 4 <= text.size(); ++at) {
        // Only numbers that begin with 20 are taken for years. The loop condition keeps all four
        // bytes inside the text.
        if (text.substr(at, 2) != "20" || !is_digit(text[at + 2]) || !is_digit(text[at + 3]))
            continue;
        // A digit on either side means a longer number: neither "12035" nor "20351" is read as the
        // year 2035.
        if ((at > 0 && is_digit(text[at - 1])) || (at + 4 < text.size() && is_digit(text[at + 4])))
            continue;
        // The run's own year does not end the scan, so a wrong year later in the same text is
        // still found.
        if (text.substr(at, 4) != kRunYear) return std::string(text.substr(at, 4));
    }
    return "";
}

// Gives the byte offset of an opening quote that comes before the last one was closed, or npos. In
// "「a「b」」" the first quote takes three bytes and the letter one, so the result is 4.
size_t nested_quote_at(std::string_view text) {
    const std::string_view open = "「", close = "」";
    int depth = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, open.size()) == open) {
            if (depth > 0) return at;
            // Depth never passes 1, because a second opening returns at once. A closing quote with
            // nothing open is ignored, which keeps depth from going below zero.
            ++depth;
        } else if (text.substr(at, close.size()) == close && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

namespace {
// Adds to counts, which must have one slot per kStockPhrases entry in the same order. A text
// raises a phrase's count by one at most, however often it repeats the phrase.
void count_phrases(const Record& v, std::vector<int>& counts) {
    if (v.is_object() || v.is_array()) {
        for (const auto& x : v) count_phrases(x, counts);
        return;
    }
    if (!v.is_string()) return;
    const std::string& s = v.get_ref<const std::string&>();
    for (size_t i = 0; i < kStockPhrases.size(); ++i) {
        const StockPhrase& p = kStockPhrases[i];
        if (p.opening ? s.starts_with(p.text) : s.find(p.text) != std::string::npos) ++counts[i];
    }
}
}  // namespace

// Counts run over all the given tables together, so a phrase spread thinly across files still adds
// up. Reaching the limit is allowed: "听完" passes in 6 texts and is reported at 7.
std::vector<std::string> overused_phrases(
    const std::vector<std::pair<const char*, const Record*>>& tables) {
    std::vector<int> counts(kStockPhrases.size(), 0);
    for (const auto& [file, table] : tables) count_phrases(*table, counts);
    std::vector<std::string> out;
    for (size_t i = 0; i < kStockPhrases.size(); ++i)
        if (counts[i] > kStockPhrases[i].most)
            out.push_back("\"" + std::string(kStockPhrases[i].text) +
                          (kStockPhrases[i].opening ? "\" opens " : "\" stands in ") +
                          std::to_string(counts[i]) + " texts; at most " +
                          std::to_string(kStockPhrases[i].most));
    return out;
}

namespace {
// A word said twice around 、 — bai's tic when she is nervous.
bool stammers(std::string_view s) {
    const std::string_view mark = "、";
    // Compares the three or six bytes on each side of every mark, so "我、我" matches at three and
    // "不是、不是" at six. The at >= len test must come first, since at - len is unsigned and would
    // wrap near the start of the text.
    for (size_t at = s.find(mark); at != std::string_view::npos; at = s.find(mark, at + 1))
        for (size_t len : {size_t{3}, size_t{6}})  // one or two Chinese characters
            if (at >= len && at + mark.size() + len <= s.size() &&
                s.substr(at - len, len) == s.substr(at + mark.size(), len))
                return true;
    return false;
}

// The character a key names: "zhi", or the "zhi_100" / "zhi_friend" of the endings.
std::string speaker_of_key(const std::string& key) {
    // The underscore keeps an id from claiming longer words: "lin_100" belongs to lin, but "lines"
    // does not.
    for (const auto& cid : kCastIds)
        if (key == cid || key.starts_with(cid + "_")) return cid;
    return "";
}

using SpokenFn =
    std::function<void(const std::string& where, const std::string& who, const std::string& text)>;

// Every text with its speaker: its "who" or "client", else the character whose entry holds it.
void spoken_walk(const Record& v, const std::string& who, const std::string& where,
                 const SpokenFn& fn) {
    if (v.is_object()) {
        // A copy, so a speaker named in this object holds for what lies inside it and not for its
        // siblings.
        std::string speaker = who;
        if (const auto it = v.find("who"); it != v.end() && it->is_string()) {
            const std::string named = it->get<std::string>();
            // A name outside the cast is ignored and the inherited speaker stays.
            if (contains(kCastIds, named)) speaker = named;
        }
        // Read after "who", so "client" wins when an object names a cast member in both.
        if (const auto it = v.find("client"); it != v.end() && it->is_string())
            if (contains(kCastIds, it->get<std::string>())) speaker = it->get<std::string>();
        for (const auto& [k, x] : v.items()) {
            // A key that names a character outranks the speaker found so far, but an object below
            // it can still name another through its own "who" or "client".
            const std::string named = speaker_of_key(k);
            spoken_walk(x, named.empty() ? speaker : named, where + "/" + k, fn);
        }
    } else if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i)
            spoken_walk(v[i], who, where + "[" + std::to_string(i) + "]", fn);
    } else if (v.is_string()) {
        fn(where, who, v.get_ref<const std::string&>());
    }
}
}  // namespace

// Texts whose speaker is unknown are passed over, because only a stammer known to be someone
// else's counts as borrowed.
std::vector<std::string> borrowed_stammers(
    const std::vector<std::pair<const char*, const Record*>>& tables) {
    std::vector<std::string> out;
    for (const auto& [file, table] : tables)
        spoken_walk(*table, "", file,
                    [&](const std::string& where, const std::string& who, const std::string& s) {
                        if (!who.empty() && who != "bai" && stammers(s))
                            out.push_back(where + ": " + who + " borrows bai's stammer");
                    });
    return out;
}

std::vector<std::string> facts_named_twice(
    const std::vector<std::pair<const char*, const Record*>>& tables,
    const std::vector<Fact>& facts) {
    std::vector<std::string> out;
    // The list of values starts afresh for each fact, but runs across all the tables, so a
    // contradiction between two files is caught as well as one inside a file.
    for (const Fact& fact : facts) {
        // Each value with the first place that names it, in the order found.
        std::vector<std::pair<std::string_view, std::string>> named;
        for (const auto& [file, table] : tables)
            spoken_walk(
                *table, "", file,
                [&](const std::string& where, const std::string& who, const std::string& s) {
                    // A fact with an empty who is looked for in every text, whoever speaks it.
                    if (!fact.who.empty() && who != fact.who) return;
                    for (std::string_view value : fact.values) {
                        if (s.find(value) == std::string::npos) continue;
                        bool seen = false;
                        for (const auto& n : named) seen = seen || n.first == value;
                        // Only the first place is kept for each value; later mentions of the same
                        // value add nothing.
                        if (!seen) named.emplace_back(value, where);
                    }
                });
        // Every further value is set against the first one found, so three different values give
        // two findings. Table order therefore decides which value the messages treat as the
        // reference.
        for (size_t i = 1; i < named.size(); ++i)
            out.push_back(std::string(fact.who) + "'s " + std::string(fact.what) + " is \"" +
                          std::string(named[0].first) + "\" at " + named[0].second + " but \"" +
                          std::string(named[i].first) + "\" at " + named[i].second);
    }
    return out;
}

// The speaker does not matter here, so each_text is enough. A text holding two of the words gives
// two findings.
std::vector<std::string> staff_words(
    const std::vector<std::pair<const char*, const Record*>>& tables) {
    std::vector<std::string> out;
    for (const auto& [file, table] : tables)
        each_text(file, *table, [&](const std::string& where, const std::string& s) {
            for (std::string_view w : kStaffWords)
                if (s.find(w) != std::string::npos)
                    out.push_back(where + ": \"" + std::string(w) +
                                  "\" makes the player staff; the player is a freelancer");
        });
    return out;
}

std::vector<std::string> unrationed_lines(
    const std::vector<std::pair<const char*, const Record*>>& tables) {
    std::vector<std::string> out;
    for (const auto& [file, table] : tables) {
        if (!table->is_object()) continue;
        for (const Rationed& r : kRationed) {
            if (r.file != file) continue;
            for (const auto& [cid, entry] : table->items()) {
                const auto it = entry.is_object() ? entry.find(r.key) : entry.end();
                // A missing key passes; the finding is for a key that is present but holds
                // something other than a list. Entries that are not objects are skipped.
                if (entry.is_object() && it != entry.end() && !it->is_array())
                    out.push_back(std::string(file) + ": " + cid + "." + std::string(r.key) +
                                  ": a lone text is said at every visit; a rationed line takes "
                                  "a list, each text said once a run");
            }
        }
    }
    return out;
}

namespace {
// Empty strings are left out, so blank fields never count as repeats of each other.
void collect_texts(const Record& v, const std::string& where,
                   std::vector<std::pair<std::string, std::string>>& out) {
    if (v.is_object()) {
        for (const auto& [k, x] : v.items()) collect_texts(x, where + "/" + k, out);
    } else if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i)
            collect_texts(v[i], where + "[" + std::to_string(i) + "]", out);
    } else if (v.is_string() && !v.get_ref<const std::string&>().empty()) {
        out.emplace_back(v.get<std::string>(), where);
    }
}
}  // namespace

// Returns pairs of place and message. The first place that holds a text is its home and each later
// one is reported against it, so a text found in three places gives two findings.
std::vector<std::pair<std::string, std::string>> repeated_texts(const Record& table) {
    std::vector<std::pair<std::string, std::string>> all;
    collect_texts(table, "", all);
    std::map<std::string, std::string> first;
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [text, where] : all) {
        const auto [it, fresh] = first.emplace(text, where);
        // Paths are collected from an empty root, so in an object table each starts with a slash;
        // substr(1) drops it.
        if (!fresh)
            out.emplace_back(where.substr(1), "says again what " + it->second.substr(1) + " says");
    }
    return out;
}

// Finds a number of days written out after a word for "left" and returns it, or -1 if there is
// none. "还剩 3 天" gives 3 and "还有十二天" gives 12, with spaces allowed around the number.
int written_days_left(std::string_view text) {
    // Words are tried in this order, not in the order they stand in the text, so with two counts
    // in one text the earlier list entry decides.
    for (std::string_view lead : {"还剩下", "还剩", "还有", "只剩下", "只剩", "剩下"}) {
        for (size_t at = text.find(lead); at != std::string_view::npos;
             at = text.find(lead, at + 1)) {
            std::string_view rest = text.substr(at + lead.size());
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            auto [value, used] = leading_number(rest);
            // No number after this lead, so the search goes on to its next occurrence and then to
            // the next lead.
            if (value < 0) continue;
            rest.remove_prefix(used);
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            // The unit must follow directly, three bytes in UTF-8: "还有两个月" reads 2 and then finds
            // another character, so it is not a count of days.
            if (rest.substr(0, 3) == "天") return value;
        }
    }
    return -1;
}

ContentCheck::ContentCheck(const Tables& tables, PlaceOf place_of)
    : t(tables), place_of_(std::move(place_of)) {}

// Findings keep the order in which the checks ran, each as its place, a colon and the fault.
void ContentCheck::fail(const std::string& where, const std::string& what) {
    findings_.push_back(where + ": " + what);
}

// Reports and returns false on the wrong type, so a caller can stop before it reads fields;
// is_list does the same for arrays.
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

// Every key named is required: an absent key, a value of another type and an empty string each
// give a finding, and the remaining keys are still checked.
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
    // An absent key passes here, unlike in numbers, so a required field needs that check as well.
    if (it == rec.end()) return;
    if (!it->is_number()) {
        fail(where, std::string("\"") + key + "\" is not a number");
        return;
    }
    // Read as a double so that 2.5 is seen as a fraction instead of being cut to 2, and a huge
    // value is compared before it could overflow an int. Both bounds are inclusive, and 3.0 counts
    // as whole.
    double v = it->get<double>();
    if (v != std::trunc(v) || v < lo || v > hi)
        fail(where, std::string("\"") + key + "\" should be a whole number from " +
                        std::to_string(lo) + " to " + std::to_string(hi));
}

// allow_empty concerns the list itself; an empty string inside it is a fault either way.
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
        // A brace that is never closed yields an empty name, as "{}" does, and is reported unless
        // the empty name is allowed. With "left" allowed, "{left}" passes and "{days}" does not.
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
            // The cast matters: where char is signed, these bytes are negative and the range test
            // would never hold. UTF-8 continuation bytes run from 0x80 to 0xBF, so they cannot be
            // mistaken for a lead byte in this range.
            auto b = static_cast<unsigned char>(ch);
            return b >= 0xE4 && b <= 0xE9;
        });
        // Texts without Chinese characters may keep these marks. One finding covers the whole
        // text, however many marks it has.
        if (chinese && s.find_first_of(",!?;") != std::string::npos)
            fail(where, "half-width punctuation in \"" + s + "\"");
        // Runs on every text, whether or not it holds Chinese characters.
        if (nested_quote_at(s) != std::string::npos)
            fail(where, "「」 inside 「」; the inner quote takes 『』");
    }
}

// off_season stops at its first hit, so a text with several such words gets one finding at a time.
void ContentCheck::season(const std::string& where, const Record& v) {
    each_text(where, v, [&](const std::string& w, const std::string& s) {
        const std::string word = off_season(s);
        if (!word.empty()) fail(w, "\"" + word + "\" is out of the run's season or year");
    });
}

// left is the count the game will show with the line, or negative when the line has no fixed day.
// With left at 5, "还剩3天" is reported as saying 3. "还剩{left}天" passes in both cases, because a
// placeholder is not read as a number.
void ContentCheck::countdown(const std::string& where, const Record& v, int left) {
    each_text(where, v, [&](const std::string& w, const std::string& s) {
        const int written = written_days_left(s);
        if (written < 0) return;
        if (left < 0)
            fail(w, "writes a count of days left on a line shown on more than one day; use {left}");
        else if (written != left)
            fail(w, "says " + std::to_string(written) + " days are left, the game counts " +
                        std::to_string(left));
    });
}

// Ids must be unique within this one list only. Each repeat after the first is reported, so an id
// used three times gives two findings.
void ContentCheck::unique_ids(const std::string& where, const Record& list, const char* key) {
    std::set<std::string> seen;
    for (const auto& e : list) {
        if (!e.is_object()) continue;
        std::string id = get_str(e, key);
        if (id.empty()) continue;  // reported by the entry's own check
        if (!seen.insert(id).second) fail(where, "the id \"" + id + "\" appears twice");
    }
}

// Returns whether the id can be used, so callers can skip work on an unknown one. "anon" passes
// only where the caller allows it, even if the characters table has an entry by that name.
bool ContentCheck::character(const std::string& where, const std::string& cid, bool anon_ok) {
    if (cid == "anon" && anon_ok) return true;
    auto it = t.characters.find(cid);
    if (it != t.characters.end() && it->is_object() && cid != "anon") return true;
    fail(where, "no character \"" + cid + "\"");
    return false;
}

// Looks the id up in the loaded table, as gift, achievement and theme do in theirs, so an empty
// table makes every reference to it a finding.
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
    // Themes are a list inside the contest work table, not a table of their own.
    for (const auto& th : get_list(t.contest_work_data, "themes"))
        if (th.is_object() && get_str(th, "id") == id) return;
    fail(where, "no contest theme \"" + id + "\"");
}

void ContentCheck::face(const std::string& where, const std::string& cid, const std::string& expr) {
    bool known = contains(kFaces, expr) || (expr == kBossFace && cid == "boss");
    if (!known) {
        fail(where, "no portrait face \"" + expr + "\" for \"" + cid + "\"");
        // Stops here so that an unknown face is not reported a second time as missing from the
        // character's list.
        return;
    }
    for (const auto& e : get_list(t.expressions, cid))
        if (e.is_string() && e.get<std::string>() == expr) return;
    fail(where, "\"" + cid + "\" has no face \"" + expr + "\" in expressions.json");
}

// Checks a table keyed by character from both sides: keys that name nobody are reported and
// skipped, then cast members without an entry are reported. fn therefore runs only for characters
// that exist, and still has to check the type of the entry.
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
void levels(ContentCheck&);
void tiers(ContentCheck&);
void meet_days(ContentCheck&);
void char_places(ContentCheck&);
}  // namespace checks

// The rows run in this order, which is also the order of their findings. A new check needs a
// declaration above and a row here; without the row validate_tables never runs it. The list is
// built once and shared by reference.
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
        {"levels.json", checks::levels},
        {"tiers.json", checks::tiers},
        {"meet_days.json", checks::meet_days},
        {"char_places.json", checks::char_places},
    };
    return rows;
}

namespace {
// The tables whose texts the punctuation pass reads.
std::vector<std::pair<const char*, const Record*>> texts_of(const Tables& t) {
    // The pairs point into t, so t must outlive the result. The season, countdown and cross-table
    // checks read this list too. One file name may appear twice, as orders.json fills two tables.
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
            {"gameover.json", &t.gameover},
            {"tiers.json", &t.tier_names}};
}
}  // namespace

std::vector<std::string> validate_tables(const Tables& tables, const PlaceOf& place_of) {
    ContentCheck c(tables, place_of);
    for (const auto& row : table_checks()) row.run(c);
    for (const auto& [file, table] : texts_of(tables)) {
        c.punctuation(file, *table);
        c.season(file, *table);
        // With -1 any written count of days is reported, so story_beats is left out of this pass.
        // Comparing addresses works because texts_of points into the same tables object.
        if (table != &tables.story_beats) c.countdown(file, *table, -1);
    }
    // Takes a copy of what c has gathered, so any further pass that reports through c must run
    // before this line.
    std::vector<std::string> out = c.findings();
    for (auto& f : validate_story_tables(tables)) out.push_back(std::move(f));
    // shown joins the story texts to the ones above, so phrase limits and stammers are judged over
    // both groups together.
    auto shown = texts_of(tables);
    for (const auto& row : story_texts_of(tables)) shown.push_back(row);
    for (auto& f : overused_phrases(shown)) out.push_back(std::move(f));
    for (auto& f : borrowed_stammers(shown)) out.push_back(std::move(f));
    // Facts and the player's trade hold in the check-ins, bonds and arcs too.
    auto spoken = shown;
    // These go into the copy and not into shown, so their texts do not count towards the phrase
    // limits and are not searched for stammers.
    for (const auto& row : std::initializer_list<std::pair<const char*, const Record*>>{
             {"contest_checkins.json", &tables.contest_checkin_data},
             {"bonds.json", &tables.bond_data},
             {"arcs/rin.json", &tables.rin_arc_data},
             {"arcs/yu.json", &tables.yu_arc_data}})
        spoken.push_back(row);
    for (auto& f : facts_named_twice(spoken)) out.push_back(std::move(f));
    for (auto& f : staff_words(spoken)) out.push_back(std::move(f));
    // Back to shown, since rationed lines are matched by file name and none of the four files
    // added above is in kRationed.
    for (auto& f : unrationed_lines(shown)) out.push_back(std::move(f));
    return out;
}

std::vector<std::string> Game::content_findings() {
    // Must come first: the fish table is read on first use, and the checks would otherwise see it
    // empty if nothing had asked for it yet.
    load_fish_data();
    // The place lookup is passed in as a function, so the checks can ask where a character is
    // found without depending on Game. It captures this and is meant for use during this call.
    return validate_tables(t_, [this](const std::string& cid) { return char_place(cid); });
}

}  // namespace dl
