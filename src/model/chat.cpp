// Chat: the daily, capped source of affinity, and the lines that recall what
// the player said, chose on a date or delivered.
#include <algorithm>
#include <climits>
#include <vector>

#include "model/game.h"
#include "model/relations.h"

namespace dl {

namespace {

constexpr int CHAT_COST_BASE = 15;
// Shared by all characters. The limit of one chat a day with the same character is kept apart, in
// chat_day.
constexpr int MAX_CHATS_A_DAY = 3;

bool starts_with(const std::string& s, std::string_view p) {
    return s.rfind(p, 0) == 0;
}

// Tells text that already opens with a bracket or quote mark from plain speech, which
// memory_voice_line still has to quote.
bool is_action(const std::string& s) {
    return starts_with(s, "（") || starts_with(s, "(") || starts_with(s, "「") ||
           starts_with(s, "『");
}

// The date places' own answers carry their 「」: a memory is quoted once.
std::string quote_once(const std::string& s) {
    const std::string open = "「", close = "」";
    if (s.size() >= open.size() + close.size() && s.rfind(open, 0) == 0 &&
        s.compare(s.size() - close.size(), close.size(), close) == 0)
        return s;
    return open + s + close;
}

std::string trim(const std::string& s) {
    const char* ws = " \t\n\r\f\v";
    auto a = s.find_first_not_of(ws);
    // Blank text must leave here, because substr throws when its start is npos.
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

template <size_t N>
std::string pick(const char* const (&names)[N], const Record& rec, const char* key, int def) {
    // N comes from the array itself, so an out-of-range value lands on the nearest name: with
    // three names, 7 picks the last and -1 the first.
    return names[std::clamp(get_int(rec, key, def), 0, static_cast<int>(N) - 1)];
}

}  // namespace

bool Game::can_chat(const std::string& id) const {
    // Compares days instead of clearing a flag, so a new day reopens the chat with no reset. The
    // -1 stands for a character never chatted with.
    return s_.chat_day.get(id, -1) != s_.day;
}

int Game::chat_cost() const {
    return action_cost(CHAT_COST_BASE);
}

Verdict Game::check_chat(const std::string& id) const {
    // The order decides which reason the player sees when several apply: already chatted with her,
    // then stamina, then the day's count.
    if (!can_chat(id)) return Verdict::no("今天已经和她聊过了");
    if (s_.stamina < chat_cost()) return Verdict::no("体力不够，聊不动了");
    if (s_.chat_count >= MAX_CHATS_A_DAY) return Verdict::no("今天已经聊够了");
    return Verdict::yes();
}

int Game::chats_left() const {
    const int by_count = std::max(0, MAX_CHATS_A_DAY - s_.chat_count);
    // The tighter limit wins: with one chat used, a cost of 15 and 20 stamina, the count allows 2
    // but stamina only 1. The division relies on a cost above zero.
    return std::min(by_count, s_.stamina / chat_cost());
}

Record Game::do_chat(const std::string& id, int topic_index) {
    const Record& topics = get_list(chat_for(id), "topics");
    // Every refusal comes before the first change, so a failed chat costs nothing.
    if (topics.empty() || !check_chat(id)) return Record::object();
    const int cost = chat_cost();

    s_.stamina -= cost;
    s_.chat_count = add_count(s_.chat_count, 1);
    const int last = static_cast<int>(topics.size()) - 1;
    const Record topic = topics[static_cast<size_t>(std::clamp(topic_index, 0, last))];
    // The day and topic are stored before the affinity is added, because that call may commit and
    // its save should hold the whole chat.
    s_.chat_day.set(id, s_.day);
    s_._chat_topic.set(id, std::clamp(topic_index, 0, last));
    const int gain = add_chat_affinity(id, get_int(topic, "aff", 5));

    // The tutorial's chat step: meeting her over the phone opens her own order.
    if (tutorial_on() && s_.tutorial_step == 3 && id == "yu") {
        s_.met_flags.set("yu", true);
        s_.tutorial_exclusive_unlocked = true;
        _drop_pool();
    }
    // Still needed after add_chat_affinity, which returns without committing once the daily cap is
    // used up.
    commit();
    return Record{{"reply", get_str(topic, "a")}, {"aff", gain}};
}

Record Game::chat_followups(const std::string& cid) const {
    static const char* const kTones[] = {"warm", "joke", "quiet"};
    const Record& more = get_obj(t_.chat_more, cid);
    const long long day = std::max(0, s_.day);
    // A topic picked on an earlier day does not count; without a chat today the choice falls back
    // to 0.
    const long long topic =
        s_.chat_day.get(cid, -1) == s_.day ? std::max(0, s_._chat_topic.get(cid, 0)) : 0;
    Record out = Record::object();
    for (long long j = 0; j < 3; ++j) {
        std::vector<const Record*> entries;
        for (const auto& e : get_list(more, kTones[j]))
            if (e.is_object() && !e.empty()) entries.push_back(&e);
        // A tone without usable entries is left out of the result, so callers may get fewer than
        // three keys.
        if (entries.empty()) continue;
        // The first day offers each tone's first entry (the tutorial teaches on
        // them). Later the warm line moves with the day alone, so two days
        // running never offer the same three; the others move with her answer too.
        const long long at = day <= 1 ? 0 : day - 1 + j * (topic + 1);
        // On day 3 after topic 1, with four entries per tone, the positions are 2, 4 and 6, which
        // wrap to entries 2, 0 and 2.
        out[kTones[j]] = *entries[static_cast<size_t>(at % static_cast<long long>(entries.size()))];
    }
    return out;
}

int Game::add_chat_affinity(const std::string& id, int n) {
    if (n <= 0) return 0;
    // The first gain asked for on a new day clears the tally for every character at once.
    if (s_.chat_aff_day != s_.day) {
        s_.chat_aff_day = s_.day;
        s_.chat_aff.clear();
    }
    const int used = s_.chat_aff.get(id, 0);
    const int allowed = std::max(0, CHAT_DAILY_AFF_CAP - used);
    if (allowed == 0) return 0;
    const int ask = std::min(n, allowed);
    const int before = affinity_of(id);
    // The cap counts points really gained: asking 4 at affinity 90 yields 2, and only 2 are
    // booked.
    const int gain = affinity_after(before, ask) - before;
    // The tally is booked before add_affinity saves, so its save already holds it.
    s_.chat_aff.set(id, add_count(used, gain));
    // Passes the asked amount, not the gain, because add_affinity applies the halving itself;
    // passing the gain would halve it twice.
    add_affinity(id, ask);
    return gain;
}

bool Game::mem_fresh(const Record& record, int days) const {
    if (!record.is_object() || record.empty()) return false;
    // A record from day 10 with a window of 3 is fresh through day 13. A missing day reads as
    // -999, which is stale for ordinary windows.
    return static_cast<long long>(s_.day) - get_int(record, "day", -999) <= days;
}

const Record& Game::design_record(const std::string& cid) const {
    return get_obj(s_.last_style, cid);
}

std::string Game::design_summary(const std::string& cid) const {
    const Record& rec = design_record(cid);
    if (rec.empty()) return "";
    static const char* const logos[] = {"小", "中", "大"};
    static const char* const layouts[] = {"留白", "适中", "满版"};
    static const std::pair<const char*, const char*> tones[] = {
        {"peach", "粉色"}, {"mint", "薄荷绿"}, {"sky", "天蓝"}, {"gold", "金色"}};
    // Also the name used when the record's tone is missing or not in the list.
    std::string tone = "粉色";
    for (const auto& [id, name] : tones)
        if (get_str(rec, "tone") == id) tone = name;
    const int stars = std::clamp(get_int(rec, "stars", 1), 1, 3);
    return "上次交付 · " + tone + " / logo " + pick(logos, rec, "logo", 1) + " / " +
           pick(layouts, rec, "title_size", 1) + " · ★" + std::to_string(stars);
}

std::string Game::offline_design_line(const std::string& cid) const {
    const Record& rec = design_record(cid);
    // Only work she was pleased with is kept and shown off.
    if (rec.empty() || memory_told(rec) || !mem_fresh(rec, 6) || get_int(rec, "stars", 1) < 2)
        return "";
    std::string title = get_str(rec, "order_title");
    if (title.empty()) title = "给她的设计";
    const std::string own = get_str(get_obj(t_.memory_voice, cid), "design");
    if (!own.empty()) return replace_all(own, "{title}", title);
    return "她把你做的《" + title + "》留在了店里。";
}

std::string Game::memory_voice_line(const std::string& cid, const std::string& kind,
                                    const std::string& detail) const {
    const Record& voice = get_obj(t_.memory_voice, cid);
    // Her chat frames take turns, so one shape does not carry every memory.
    std::string tmpl = kind == "chat" ? turn_text(get_list(voice, "chat"), "memory_chat_" + cid)
                                      : get_str(voice, kind);
    // When the turn list yields nothing, a plain string under the same key can still serve as the
    // frame.
    if (tmpl.empty()) tmpl = get_str(voice, kind);
    if (tmpl.empty()) return "";
    const std::string text = trim(detail);
    if (text.empty()) return "";
    if (kind == "chat") {
        const bool action = is_action(text);
        // A chat_action entry that is present but empty drops the voiced line on purpose of the
        // data, and offline_memory_line then uses its stock wording.
        if (action && has_key(voice, "chat_action")) {
            tmpl = get_str(voice, "chat_action");
            if (tmpl.empty()) return "";
        }
        // An action goes in bare, so （笑） stays as it is, while 好 becomes 「好」.
        return replace_all(tmpl, "{said}", action ? text : "「" + text + "」");
    }
    return replace_all(tmpl, "{choice}", quote_once(text));
}

bool Game::memory_told(const Record& record) {
    return record.is_object() && get_bool(record, "told", false);
}

namespace {

enum class MemorySource { None, Chat, Date, Design };

// The one place that picks which memory is told: chat first, then date, then design. Showing a
// line and marking it told both ask here, so they agree as long as they get the same days and
// nothing changes in between.
MemorySource memory_source(const Game& g, const std::string& cid, int days) {
    const Record& chat = get_obj(g.state().memory, cid);
    if (!get_str(chat, "say").empty() && !Game::memory_told(chat) && g.mem_fresh(chat, days))
        return MemorySource::Chat;
    const Record& date = get_obj(g.state().date_memory, cid);
    // A date stays fresh two days longer than a chat, so a window of 3 becomes 5. The INT_MAX test
    // keeps that addition from overflowing.
    if (!get_str(date, "choice").empty() && !Game::memory_told(date) &&
        g.mem_fresh(date, days > INT_MAX - 2 ? INT_MAX : days + 2))
        return MemorySource::Date;
    // The design keeps its own six-day window, whatever days was passed.
    if (!g.offline_design_line(cid).empty()) return MemorySource::Design;
    return MemorySource::None;
}

}  // namespace

std::string Game::offline_memory_line(const std::string& cid, int days) const {
    switch (memory_source(*this, cid, days)) {
        case MemorySource::Chat: {
            const std::string say = get_str(get_obj(s_.memory, cid), "say");
            std::string line = memory_voice_line(cid, "chat", say);
            if (!line.empty()) return line;
            if (starts_with(say, "（") || starts_with(say, "(")) return "她记得上次：" + say;
            return "她记得上次你说过：「" + say + "」";
        }
        case MemorySource::Date: {
            const std::string choice = get_str(get_obj(s_.date_memory, cid), "choice");
            std::string line = memory_voice_line(cid, "date", choice);
            if (!line.empty()) return line;
            return "她记得上次约会，你选了" + quote_once(choice);
        }
        case MemorySource::Design:
            return offline_design_line(cid);
        case MemorySource::None:
            break;
    }
    return "";
}

// Call it after the line has been shown, with the same days. Once the chat is marked, the next
// call moves on to the date, if that is fresh.
void Game::mark_memory_told(const std::string& cid, int days) {
    switch (memory_source(*this, cid, days)) {
        case MemorySource::Chat:
            // The literal converts to std::string and not to int, so this picks the overload that
            // takes a field name.
            mark_memory_told(cid, "memory");
            break;
        case MemorySource::Date:
            mark_memory_told(cid, "date_memory");
            break;
        case MemorySource::Design:
            mark_memory_told(cid, "last_style");
            break;
        case MemorySource::None:
            break;
    }
}

void Game::mark_memory_told(const std::string& cid, const std::string& field) {
    Record* table = field == "memory"        ? &s_.memory
                    : field == "date_memory" ? &s_.date_memory
                    : field == "last_style"  ? &s_.last_style
                                             : nullptr;
    // An unknown field gives a null table and changes nothing. The contains test matters because
    // indexing a missing cid below would insert an empty entry.
    if (!table || !table->is_object() || !table->contains(cid)) return;
    Record& rec = (*table)[cid];
    if (!rec.is_object() || memory_told(rec)) return;
    rec["told"] = true;
    // The chat frame moves on only when a memory is told, so reading the line repeatedly does not
    // use up frames. The key must match the one in memory_voice_line.
    if (field == "memory")
        take_turn(get_list(get_obj(t_.memory_voice, cid), "chat"), "memory_chat_" + cid);
    save_game();
}

std::string Game::talk_greeting(const std::string& cid) {
    const Record& chat = chat_for(cid);
    const int aff = affinity_of(cid);
    if (aff >= 80) {
        const Record& rare = has_key(chat, "greeting_80") ? chat["greeting_80"] : Record();
        const std::string key = "greeting_80_" + cid;
        // The rare line spends its turn and saves only when there is one to show; otherwise the
        // greeting falls through to the tiers below.
        if (std::string line = rationed_text(rare, key); !line.empty()) {
            take_rationed_turn(rare, key);
            save_game();
            return line;
        }
    }
    if (aff >= 60 && !get_str(chat, "greeting_60").empty()) return get_str(chat, "greeting_60");
    return get_str(chat, "greeting", "……");
}

std::string Game::flutter_line(const std::string& cid) {
    if (affinity_of(cid) < 60) return "";
    const Record& romance = get_obj(t_.romance, cid);
    // Checked before indexing, since a const record may only be indexed by a key it holds.
    if (!has_key(romance, "flutter")) return "";
    const Record& texts = romance["flutter"];
    const std::string key = "flutter_" + cid;
    std::string line = rationed_text(texts, key);
    if (line.empty()) return "";
    take_rationed_turn(texts, key);
    save_game();
    return line;
}

std::string Game::after_line(const std::string& cid) const {
    if (affinity_of(cid) < 100 || s_.after_seen.get(cid, false)) return "";
    return get_str(t_.after_data, cid);
}

void Game::mark_after_seen(const std::string& cid) {
    // Marks only a line that could be shown now, so a call made below full affinity does not use
    // it up.
    if (after_line(cid).empty()) return;
    s_.after_seen.set(cid, true);
    save_game();
}

void Game::set_chat_memory(const std::string& cid, const std::string& say) {
    if (!s_.memory.is_object()) s_.memory = Record::object();
    // Replaces the whole record, which also drops its told mark, so the new words can be recalled
    // even if the old ones already were.
    s_.memory[cid] = Record{{"say", say}, {"day", s_.day}};
    save_game();
}

}  // namespace dl
