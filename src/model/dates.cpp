// Paid dates, invitations from characters who like the player, and the invited date.
#include "model/game.h"
#include "model/load_checks.h"

namespace dl {

namespace {
bool is_day(const Dict<int>& marks, const std::string& cid, int day) {
    const int* d = marks.find(cid);
    return d && *d == day;
}
const Record& script_of(const Record& table, const std::string& cid) {
    auto it = table.find(cid);
    return it != table.end() && it->is_object() && !it->empty() ? *it : empty_record();
}
}  // namespace

bool Game::can_date(const std::string& cid) const {
    return check_date(cid).ok;
}

int Game::date_stamina_cost() const {
    return action_cost(DATE_STAMINA);
}

// The place's date button shows only the first reason; the rest keep it disabled.
Verdict Game::check_date(const std::string& cid) const {
    if (dated_today()) return Verdict::no("今晚已经和一个人赴约了。把明晚留给别人。");
    if (!is_met(cid) || affinity_of(cid) < 30 || is_day(s_.dated_day, cid, s_.day))
        return Verdict::no("");
    if (s_.money < DATE_COST) return Verdict::no("钱不够，约不了她");
    if (s_.stamina < date_stamina_cost()) return Verdict::no("体力不够，约不了她");
    return Verdict::yes();
}

Record Game::start_date(const std::string& cid) {
    if (!can_date(cid)) return Record::object();
    // The script is picked before anything is charged: no script, no date.
    // Her second- and third-level dates are scenes told once each (a higher
    // one closes the lower); every other date is her place date.
    const int n = s_.date_count.get(cid, 0) + 1;
    const int aff = affinity_of(cid);
    const int told = s_.date_level.get(cid, 0);
    int level = 1;
    const Record* script = &script_of(t_.date_data, cid);
    if (n >= 3 && aff >= 80 && told < 3 && !script_of(t_.date3_data, cid).empty())
        script = &script_of(t_.date3_data, cid), level = 3;
    else if (n >= 2 && aff >= 60 && told < 2 && !script_of(t_.date2_data, cid).empty())
        script = &script_of(t_.date2_data, cid), level = 2;
    if (script->empty()) return Record::object();

    s_.money -= DATE_COST;
    s_.stamina -= date_stamina_cost();
    s_.dated_day.set(cid, s_.day);
    s_.after_date_msg = Record{{"cid", cid}, {"day", s_.day}};
    s_.date_count.set(cid, n);
    if (level > 1) s_.date_level.set(cid, level);
    commit();
    return *script;
}

bool Game::dated_today() const {
    for (const auto& [cid, d] : s_.dated_day)
        if (d == s_.day) return true;
    return false;
}

bool Game::dated_yesterday(const std::string& cid) const {
    return is_day(s_.dated_day, cid, s_.day - 1);
}

const Record& Game::date_places(const std::string& cid) const {
    return get_list(get_obj(t_.date_places, cid), "places");
}

const Record& Game::date_place(const std::string& cid, int i) const {
    const Record& list = date_places(cid);
    if (i < 0 || static_cast<size_t>(i) >= list.size() || !list[static_cast<size_t>(i)].is_object())
        return empty_record();
    return list[static_cast<size_t>(i)];
}

int Game::date_pref_index(const std::string& cid) const {
    const int i = get_int(get_obj(t_.date_places, cid), "pref", 0);
    return date_place(cid, i).empty() ? 0 : i;
}

std::string Game::date_pref_title(const std::string& cid) const {
    return get_str(date_place(cid, date_pref_index(cid)), "t");
}

std::string Game::place_bg(const std::string& place) const {
    static const char* suffix[] = {"am", "pm", "night"};
    if (!is_plain_id(place)) return "";
    const std::string rel = "assets/places/" + place + "_" + suffix[phase()] + ".jpg";
    return port_.exists(asset_path(rel)) ? rel : "";
}

Record Game::check_invite() {
    if (!s_.scheduled_date.empty()) return Record::object();
    std::string best;
    int best_aff = -1;
    for (const auto& el : t_.characters.items()) {
        const std::string& cid = el.key();
        if (cid == "anon" || !is_met(cid) || s_.invites_done.get(cid, false)) continue;
        const int aff = affinity_of(cid);
        // Only a usable invited-date script counts: a broken entry would schedule
        // a date that never comes and block every later invitation.
        if (aff < 60 || script_of(t_.surprise_data, cid).empty()) continue;
        if (aff > best_aff) best = cid, best_aff = aff;
    }
    if (best.empty()) return Record::object();
    const int date_day = s_.day + 3 + s_.day % 3;
    if (date_day > s_.deadline_day) return Record::object();

    s_.scheduled_date = Record{{"cid", best}, {"day", date_day}};
    s_.invites_done.set(best, true);
    commit();
    return Record{{"scheduled", true}, {"cid", best}, {"day", date_day}};
}

const Record& Game::invite_data(const std::string& cid) const {
    const Record& own = script_of(t_.proactive_invite_data, cid);
    if (!own.empty()) return own;
    return get_obj(get_obj(t_.date_data, cid), "invite");
}

void Game::decline_invite(const std::string& cid) {
    if (cid.empty()) return;
    if (get_str(s_.scheduled_date, "cid") == cid) s_.scheduled_date = Record::object();
    s_.invites_done.set(cid, true);
    commit();
}

bool Game::surprise_ready() const {
    return !s_.scheduled_date.empty() && s_.day >= get_int(s_.scheduled_date, "day", 999);
}

Record Game::take_surprise() const {
    if (!surprise_ready()) return Record::object();
    const std::string cid = get_str(s_.scheduled_date, "cid");
    const Record& data = script_of(t_.surprise_data, cid);
    if (data.empty()) return Record::object();
    return Record{{"cid", cid}, {"data", data}};
}

// A cold answer (one of her scripts' "cold") is not kept: the date before it
// stays what she remembers.
void Game::set_date_memory(const std::string& cid, const std::string& choice,
                           const std::string& place) {
    if (cid.empty()) return;
    for (const Record* table : {&t_.date_data, &t_.date2_data, &t_.date3_data, &t_.surprise_data})
        if (get_str(get_obj(script_of(*table, cid), "cold"), "t") == choice) {
            // Nor does a cold date bring her glowing message the next day.
            s_.after_date_msg = Record{{"cid", cid}, {"day", s_.day}, {"cold", true}};
            save_game();
            return;
        }
    if (!s_.date_memory.is_object()) s_.date_memory = Record::object();
    s_.date_memory[cid] = Record{{"choice", choice}, {"day", s_.day}, {"place", place}};
    save_game();
}

bool Game::finish_surprise_date() {
    const std::string cid = get_str(s_.scheduled_date, "cid");
    if (cid.empty()) return false;
    s_.scheduled_date = Record::object();
    s_.date_count.set(cid, add_count(s_.date_count.get(cid, 0), 1));
    if (!cold_date_today(cid)) s_.after_date_msg = Record{{"cid", cid}, {"day", s_.day}};
    save_game();
    return true;
}

void Game::clear_after_date_msg() {
    // The message has been shown: her next one is the next of her list.
    const std::string cid = get_str(s_.after_date_msg, "cid");
    if (!cid.empty() && !get_bool(s_.after_date_msg, "cold", false))
        take_turn(get_list(t_.dates_after, cid), "after_" + cid);
    s_.after_date_msg = Record::object();
}

bool Game::cold_date_today(const std::string& cid) const {
    return get_str(s_.after_date_msg, "cid") == cid &&
           get_int(s_.after_date_msg, "day", -1) == s_.day &&
           get_bool(s_.after_date_msg, "cold", false);
}

// After a cold answer she sends nothing.
std::string Game::after_date_text(const std::string& cid) const {
    if (get_str(s_.after_date_msg, "cid") == cid && get_bool(s_.after_date_msg, "cold", false))
        return "";
    return turn_text(get_list(t_.dates_after, cid), "after_" + cid);
}

}  // namespace dl
