// The day cycle: action costs, closing a day, the deadline texts and the
// rewarded-ad gates (switched off by ADS_ENABLED).
#include <cstdio>

#include "model/game.h"

namespace dl {

namespace {

constexpr int kStaminaAd = 20;
// Real seconds, half an hour, added to the clock time in grant_hint_pass; game days play no part.
constexpr double kHintPassSeconds = 1800;

}  // namespace

// Raises the money and the day's income together, which keeps the income line of the day summary
// right. It does not save, so the caller must commit, as claim_double_ad does.
void Game::_earn(int amount) {
    if (amount <= 0) return;
    s_.money = add_money(s_.money, amount);
    s_._day_income = add_money(s_._day_income, amount);
}

int Game::action_cost(int base) const {
    // Even a strongly reduced action costs 1: a base of 10 at a multiplier of 0.04 rounds to 0 and
    // is lifted to 1.
    return std::max(1, round_half_away(base * cost_mult()));
}

// Works in two halves: the summary reads the closing day's counters, then the counters are reset
// for the next day. Anything new in the summary has to be read before the day number advances.
Record Game::end_day() {
    Record summary = Record::object();
    summary["day"] = s_.day;
    // The net change, negative when more was spent than came in; "income" counts only what passed
    // through _earn.
    summary["earned"] = s_.money - s_._day_start_money;
    summary["income"] = s_._day_income;
    summary["done"] = s_._day_done;
    bool worked = false, dated = false;
    for (const auto& [place, day] : s_.part_time_days) worked = worked || day == s_.day;
    for (const auto& [cid, day] : s_.dated_day) dated = dated || day == s_.day;
    summary["worked"] = worked;
    summary["dated"] = dated;
    summary["rep"] = s_._day_rep;
    summary["money"] = s_.money;
    summary["reputation"] = reputation();
    if (s_.day >= s_.deadline_day) summary["contest"] = contest_result();
    summary["arrived"] = Record::array();
    summary["daily"] = 0;
    summary["broke"] = false;
    summary["evicted"] = false;
    summary["idle_days"] = 0;
    summary["mood"] = mood();

    s_.idle_days = 0;
    s_.evicted_game = false;
    s_.day = std::min(s_.day + 1, kDayMax);
    // Runs after the day number has moved, so it sees the new day.
    maybe_mid_event();

    s_.chat_count = 0;
    s_.orders_today = 0;
    s_.failed_ids.clear();
    s_.grab_bonus = 0;
    s_._date_open.clear();
    _drop_pool();
    s_._gig_day = -1;
    s_._gig_cache.clear();

    s_.stamina = stamina_max();  // nothing left over is carried into the new day
    // Read after maybe_mid_event, so the new day's net change starts from the money as it stands
    // at this point.
    s_._day_start_money = s_.money;
    s_._day_done = 0;
    s_._day_rep = 0;
    s_._day_income = 0;
    commit();
    return summary;
}

int Game::shown_day() const {
    // Once the deadline has passed, the deadline day stays on show until the ending has been seen;
    // with a deadline of 30, day 31 still shows 30.
    return past_deadline() && !s_.ending_seen ? s_.deadline_day : s_.day;
}

int Game::deadline_left() const {
    return std::max(0, s_.deadline_day - s_.day);
}

std::string Game::deadline_text() const {
    const int left = deadline_left();
    return left == 0 ? "今天" : "还有 " + std::to_string(left) + " 天";
}

std::string Game::deadline_days_text() const {
    const int left = deadline_left();
    return left == 0 ? "今天" : std::to_string(left) + " 天";
}

std::string Game::milestone_note(int d) const {
    static const std::pair<int, const char*> notes[] = {
        {5, "大赛还有二十五天截稿。评委不会等你。"},
        {10, "截稿还有二十天。作品集里已经攒了 %d 单。"},
        {15, "半个月过去。你开始挑哪些单子能放进作品集。"},
        {20, "还剩十天。截稿日比你想象的近。"},
        {25, "最后五天。你把不满意的稿子从作品集里删了。"},
        {29, "明天截稿。你把文件检查了三遍。"},
    };
    for (const auto& [day, note] : notes) {
        if (day != d) continue;
        // Only the day 10 note is a format string. Another note with a placeholder would be
        // returned with it unfilled unless this test is widened.
        if (day != 10) return note;
        char buf[128];
        std::snprintf(buf, sizeof buf, note, static_cast<int>(s_.done_orders.size()));
        return buf;
    }
    return "";
}

// ---- rewarded ads and the free-hint pass ----

bool Game::hint_free_active() const {
    return port_.unix_time() < s_.hint_pass_until;
}

bool Game::can_watch_stamina_ad() const {
    return ADS_ENABLED && !tutorial_on() && s_.ad_stamina_day != s_.day &&
           s_.stamina < stamina_max();
}

bool Game::can_watch_double_ad() const {
    return ADS_ENABLED && !tutorial_on() && s_.ad_double_day != s_.day;
}

bool Game::can_watch_hint_ad() const {
    return ADS_ENABLED && !tutorial_on() && !hint_free_active();
}

bool Game::claim_stamina_ad() {
    if (!can_watch_stamina_ad()) return false;
    // The gain is cut at the maximum: 90 of 100 becomes 100, and the day's claim is used up all
    // the same.
    s_.stamina = std::min(s_.stamina + kStaminaAd, stamina_max());
    s_.ad_stamina_day = s_.day;
    commit();
    return true;
}

// Pays the order's "pay" a second time, as income of the day. The limit is one claim a day,
// whichever order it is used on.
bool Game::claim_double_ad(const Record& result) {
    const int pay = get_int(result, "pay", 0);
    if (!can_watch_double_ad() || pay <= 0) return false;
    _earn(pay);
    s_.ad_double_day = s_.day;
    commit();
    return true;
}

void Game::grant_hint_pass() {
    // Counts from now and does not add to time left on a running pass.
    s_.hint_pass_until = port_.unix_time() + kHintPassSeconds;
    commit();
    state_changed.emit();  // a second notice by design; listeners tolerate repeats
}

}  // namespace dl
