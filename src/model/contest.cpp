// The city design contest: the player's own entry, its daily revisions, the
// last-minute all-nighter, scoring, rank, prize and the judges' comments.
#include <set>

#include "model/game.h"

namespace dl {

namespace {

// The type test comes before the read, so a stray non-string value in a saved list is passed over
// instead of being read as text.
bool holds(const Record& list, const std::string& id) {
    for (const auto& v : list)
        if (v.is_string() && v.get<std::string>() == id) return true;
    return false;
}

// Builds a fresh array, so the result can be extended or moved into a new entry without touching
// the stored one. Values that are not strings are dropped here and do not reach the next save.
Record id_list(const Record& work, const char* key) {
    Record out = Record::array();
    for (const auto& v : get_list(work, key))
        if (v.is_string()) out.push_back(v);
    return out;
}

// Holds the part common to a normal and a rushed entry. The callers still have to add emergency,
// revisions, last_revision_day, both insight lists and day. Sizes outside 0 to 2 are pulled in, so
// a logo of 5 is stored as 2.
Record new_entry(const std::string& concept_id, const std::string& statement,
                 const std::string& tone, int logo, int title_size) {
    return Record{{"concept", concept_id},
                  {"statement", statement},
                  {"tone", tone},
                  {"logo", std::clamp(logo, 0, 2)},
                  {"title_size", std::clamp(title_size, 0, 2)},
                  {"complete", true}};
}

// Two points an insight, forty at most.
int insight_points(int count) {
    return std::min(40, 2 * count);
}

}  // namespace

bool Game::contest_work_unlocked() const {
    return s_.day >= 21;
}

std::string Game::contest_work_badge() const {
    // Readiness is tested first, so a finished entry keeps its tick whatever the day is.
    if (contest_work_ready()) return "原创✓";
    return contest_work_unlocked() ? "待创作" : "未开放";
}

bool Game::should_show_contest_tutorial() const {
    return contest_work_unlocked() && !s_.contest_tutorial_seen && !contest_work_ready();
}

void Game::dismiss_contest_tutorial() {
    s_.contest_tutorial_seen = true;
    save_game();
}

// Both conditions count: an entry flagged complete but without a concept is treated as not
// submitted, by scoring and revising alike.
bool Game::contest_work_ready() const {
    return get_bool(s_.contest_work, "complete", false) &&
           !get_str(s_.contest_work, "concept").empty();
}

int Game::contest_work_cost() const {
    return action_cost(get_bool(s_.contest_work, "complete", false) ? 10 : 20);
}

// The first save also writes last_revision_day, so an entry cannot be revised on the day it was
// made. A missing value reads as -1, which does not block. The conditions mirror the refusals in
// save_contest_work, except for stamina; change them together.
bool Game::contest_can_revise_today() const {
    return contest_work_ready() && get_int(s_.contest_work, "last_revision_day", -1) != s_.day &&
           !available_insights().empty();
}

// Serves both the first version and later revisions; contest_work_ready decides which. Every
// refusal returns before stamina or the entry is touched, so a false result leaves the state as it
// was.
bool Game::save_contest_work(const std::string& concept_id, const std::string& statement,
                             const std::string& tone, int logo, int title_size) {
    if (concept_id.empty() || statement.empty()) return false;
    const Record& old = s_.contest_work;
    const bool revision = contest_work_ready();
    // Insights already held are carried over even when this is not a revision.
    Record insights = id_list(old, "insights");
    if (revision) {
        if (get_int(old, "last_revision_day", -1) == s_.day) return false;
        const auto avail = available_insights();
        if (avail.empty()) return false;
        insights.push_back(avail.front());  // each revision adds exactly one insight
    }
    const int cost = action_cost(revision ? 10 : 20);
    if (s_.stamina < cost) return false;

    Record entry = new_entry(concept_id, statement, tone, logo, title_size);
    // A rushed entry stays rushed: a later insight does not buy back the x0.7.
    entry["emergency"] = revision && get_bool(old, "emergency", false);
    // A first version adds 0 and a revision adds 1. A negative stored count is lifted to 0 before
    // the addition.
    entry["revisions"] = add_count(std::max(0, get_int(old, "revisions", 0)), revision ? 1 : 0);
    entry["last_revision_day"] = s_.day;
    entry["insights"] = std::move(insights);
    entry["bonus_insights"] = id_list(old, "bonus_insights");
    // Keeps the day of the first version through all revisions; last_revision_day is the one that
    // moves.
    entry["day"] = revision ? get_int(old, "day", s_.day) : s_.day;
    s_.stamina -= cost;
    // `old` refers to this very record, so everything taken from it must already be copied into
    // `entry` before this assignment.
    s_.contest_work = std::move(entry);
    commit();
    return true;
}

// Open only from day 29 and only while no finished entry exists. It costs a base of 10 where a
// normal first version costs 20, and pays for that with the emergency flag, which _contest_score
// turns into a factor of 0.7.
bool Game::emergency_contest_work(const std::string& concept_id, const std::string& statement,
                                  const std::string& tone, int logo, int title_size) {
    if (contest_work_ready() || s_.day < 29 || concept_id.empty() || statement.empty())
        return false;
    const int cost = action_cost(10);
    if (s_.stamina < cost) return false;

    Record entry = new_entry(concept_id, statement, tone, logo, title_size);
    entry["emergency"] = true;
    // A fixed starting value, not a tally: a later revision through save_contest_work counts on
    // from here to 3.
    entry["revisions"] = 2;
    entry["last_revision_day"] = s_.day;
    entry["insights"] = id_list(s_.contest_work, "insights");
    entry["bonus_insights"] = id_list(s_.contest_work, "bonus_insights");
    entry["day"] = s_.day;
    s_.stamina -= cost;
    s_.contest_work = std::move(entry);
    commit();
    return true;
}

// The order is that in which the character table is walked, and it matters: save_contest_work
// takes the front element. An id already in the entry's insights is left out, so no insight is
// spent twice.
std::vector<std::string> Game::available_insights() const {
    std::vector<std::string> out;
    const Record& used = get_list(s_.contest_work, "insights");
    for (const auto& el : t_.characters.items())
        if (el.key() != "anon" && s_.insights.get(el.key(), false) && !holds(used, el.key()))
            out.push_back(el.key());
    return out;
}

std::vector<std::string> Game::available_bonus_insights() const {
    std::vector<std::string> out;
    const Record& used = get_list(s_.contest_work, "bonus_insights");
    for (const auto& el : t_.characters.items())
        if (el.key() != "anon" && affinity_of(el.key()) == 100 && !holds(used, el.key()))
            out.push_back(el.key());
    return out;
}

// The two lists are independent, so a character present in both counts twice and brings 4 points
// before any cap.
int Game::contest_insight_count() const {
    return static_cast<int>(get_list(s_.contest_work, "insights").size() +
                            get_list(s_.contest_work, "bonus_insights").size());
}

// These are the points before _contest_score trims them to the room left under 100, so the score
// may credit fewer.
int Game::contest_insight_bonus() const {
    return insight_points(contest_insight_count());
}

// Adds to an entry that is already finished, at no stamina cost and without using up the day's
// revision. Each character can be added once; a second call with the same id returns false and
// saves nothing.
bool Game::add_contest_bonus_insight(const std::string& cid) {
    if (!contest_work_ready() || affinity_of(cid) < 100) return false;
    if (holds(get_list(s_.contest_work, "bonus_insights"), cid)) return false;
    Record list = id_list(s_.contest_work, "bonus_insights");
    list.push_back(cid);
    s_.contest_work["bonus_insights"] = std::move(list);
    commit();
    return true;
}

int Game::portfolio_stars() const {
    int sum = 0;
    for (const auto& [id, stars] : s_.stars_best) sum = add_count(sum, stars);
    return sum;
}

Record Game::contest_stats() const {
    int orders = 0, one_star = 0;
    std::set<std::string> clients;
    for (const auto& [id, done] : s_.done_orders) {
        if (!done) continue;
        ++orders;
        // An order without a recorded star value reads as 0 and is counted here too.
        if (s_.stars_best.get(id, 0) <= 1) ++one_star;
        // Gigs and repeat clones are not in the table, so they add no client.
        const Record& o = order_by_id(id);
        if (!o.empty()) clients.insert(get_str(o, "client"));
    }
    const int stars = portfolio_stars();
    return Record{{"orders", orders},
                  {"stars", stars},
                  {"avg", static_cast<double>(stars) / std::max(1, orders)},
                  {"clients", static_cast<int>(clients.size())},
                  {"one_star", one_star}};
}

Record Game::contest_work_score() const {
    return _contest_score(0);
}

// Takes the difference of two full scores, because an insight is not always worth 2. A rushed
// entry going from 78 to 80 before the factor moves from 55 to 56, a gain of 1; an entry already
// at 100 gains 0.
int Game::contest_next_insight_points() const {
    if (!contest_work_ready()) return 0;
    return get_int(_contest_score(1), "total", 0) - get_int(_contest_score(0), "total", 0);
}

// The score with `extra` insights more than the entry holds. Insight points count
// only as far as the total has room, so the parts shown always add up to it.
Record Game::_contest_score(int extra) const {
    // Every key is present from the start, so callers get a complete record of zeros and empty
    // texts when there is no entry or its concept is not in the theme table.
    Record score{{"total", 0},     {"theme", 0},         {"visual", 0},        {"statement", 0},
                 {"portfolio", 0}, {"insight", 0},       {"insight_count", 0}, {"work_title", ""},
                 {"concept", ""},  {"concept_name", ""}, {"emergency", false}};
    if (!contest_work_ready()) return score;
    const Record& w = s_.contest_work;
    const std::string concept_id = get_str(w, "concept");
    const Record& theme = contest_theme(concept_id);
    if (theme.empty()) return score;

    const Record& st = contest_statement(get_str(w, "statement"));
    // A known theme gives 20, and the statement adds 20 if this concept is its best match,
    // otherwise 6. The part is therefore either 40 or 26.
    const int theme_pts = 20 + (!st.empty() && get_str(st, "best") == concept_id ? 20 : 6);
    int visual = get_str(w, "tone") == get_str(theme, "tone") ? 15 : 0;
    // The fallbacks -1 and -2 differ on purpose: two unreadable values must not count as a match.
    // Tone 15, logo 10 and title size 10 make 35 at most.
    if (has_key(theme, "logo") && get_int(theme, "logo", -1) == get_int(w, "logo", -2))
        visual += 10;
    if (has_key(theme, "title_size") &&
        get_int(theme, "title_size", -1) == get_int(w, "title_size", -2))
        visual += 10;
    const int statement = 15;
    const Record stats = contest_stats();
    // Six clients and an average of three stars each give the full factor. The factors are
    // multiplied, so 3 clients at an average of 2 give 10 * 0.5 * 0.667, rounded to 3.
    const double reach = std::clamp(get_int(stats, "clients", 0) / 6.0, 0.0, 1.0);
    const double quality = std::clamp(get_real(stats, "avg", 0.0) / 3.0, 0.0, 1.0);
    const int portfolio = round_half_away(10 * reach * quality);
    const int base = theme_pts + visual + statement + portfolio;
    const int count = contest_insight_count() + extra;
    // With a base of 75 and 15 insights, the 30 points are cut to the 25 that still fit. The base
    // itself can reach 100, which leaves no room at all.
    const int insight = std::clamp(insight_points(count), 0, std::max(0, 100 - base));
    const bool emergency = get_bool(w, "emergency", false);

    int sum = base + insight;
    // The factor applies to the sum after insights, so a rushed entry ends at 70 at best. That can
    // be shortlisted but cannot win gold; it takes 93 before the factor to reach the 65 needed.
    if (emergency) sum = round_half_away(sum * 0.7);
    score["total"] = std::clamp(sum, 0, 100);
    score["theme"] = theme_pts;
    score["visual"] = visual;
    score["statement"] = statement;
    score["portfolio"] = portfolio;
    score["insight"] = insight;
    score["insight_count"] = count;
    score["work_title"] = get_str(theme, "title", "未命名");
    score["concept"] = concept_id;
    score["concept_name"] = get_str(theme, "name");
    score["emergency"] = emergency;
    return score;
}

int Game::contest_prize_amount(const std::string& rank) {
    if (rank == "gold") return 3000;
    if (rank == "short") return 1000;
    return 0;
}

// Changes no state, so it can be called for a preview; end_day and contest_judging do so. Paying
// and unlocking are left to close_contest.
Record Game::contest_result() const {
    const Record stats = contest_stats();
    Record r{{"orders", get_int(stats, "orders", 0)}, {"stars", get_int(stats, "stars", 0)}};
    const Record score = contest_work_score();
    for (const auto& el : score.items()) r[el.key()] = el.value();
    r["auto"] = get_bool(s_.contest_work, "auto", false);

    const int total = get_int(r, "total", 0);
    const char *rank, *title, *text;
    // This must come before the score tests: a missing entry also totals 0 and would otherwise be
    // told it lost rather than that nothing was handed in.
    if (!contest_work_ready()) {
        rank = "none", title = "未提交";
        text = "原创单元没有收到你的作品。\n商业稿不能参赛，评委没有看到一张你自己的图。";
    } else if (total >= 85) {
        rank = "gold", title = "金奖";
        text = "你的作品挂在展厅最里面那面墙上。\n一位评委说：「这张不是给客户做的。」";
    } else if (total >= 65) {
        rank = "short", title = "入围";
        text = "你挤进了入围名单的最后一页。\n还不完整，但它是你自己的。";
    } else {
        rank = "none", title = "落选";
        text = "名单上没有你的名字。\n你在展厅门口，把画收回了包里。";
    }
    r["rank"] = rank;
    r["title"] = title;
    r["prize"] = contest_prize_amount(rank);
    r["text"] = text;
    return r;
}

// The amount is worked out again from the rank, so the "prize" field in the record passed in has
// no influence on what is paid.
int Game::claim_contest_prize(const Record& result) {
    if (s_.contest_reward_claimed) return 0;
    s_.contest_reward_claimed = true;  // set even for no prize: a run pays at most once
    const int prize = contest_prize_amount(get_str(result, "rank", "none"));
    if (prize > 0) {
        s_.money = add_money(s_.money, prize);
        commit();
    } else {
        save_game();
    }
    return prize;
}

Record Game::close_contest() {
    s_.contest_seen = true;
    const Record result = contest_result();
    // The prize belongs to the contest, not to the new day: the day's income
    // and net change leave it out.
    const int prize = claim_contest_prize(result);
    // Moves the day's starting money by the same amount as the prize. Starting at 500 with 800 in
    // hand, a prize of 3000 gives 3800 against 3500, and end_day still reports 300 earned.
    s_._day_start_money = add_money(s_._day_start_money, prize);
    std::string ach;
    if (contest_work_ready()) {
        const std::string id = "contest_" + get_str(result, "rank", "none");
        // "ach" stays empty when unlock_ach returns false, and also when no entry was submitted. A
        // submitted entry that lost still asks for contest_none.
        if (unlock_ach(id)) ach = id;
    }
    save_game();
    return Record{{"result", result}, {"ach", ach}};
}

namespace {
Record judge(const char* n, std::string t) {
    return Record{{"n", n}, {"t", std::move(t)}};
}
}  // namespace

Record Game::contest_judging() const {
    if (!contest_work_ready())
        return Record::array({judge("策展人", "原创单元没有收到作品。商业稿不能替代。"),
                              judge("市场评委", "作品集只是过去，比赛要看你现在能独立做出什么。"),
                              judge("学院评委", "下次至少交一张自己的图。")});
    const Record r = contest_result();
    const std::string rank = get_str(r, "rank");
    std::string title = get_str(r, "work_title");
    // The score supplies its own fallback only for a theme without a title; an empty title or an
    // unknown theme still arrives here as an empty string.
    if (title.empty()) title = "未命名";
    const std::string work = "《" + title + "》";
    const int clients = get_int(contest_stats(), "clients", 0);
    const std::string n = std::to_string(clients);

    std::string curator, market, academy;
    if (rank == "gold") {
        curator = work + "的主题和视觉是统一的。它不是拼出来的，是你自己的判断。";
        // Six is also the client count at which the portfolio's reach factor is full, so the
        // wording and the score should change together.
        market = clients >= 6
                     ? "作品集覆盖了 " + n + " 位客户，广度够了；这次终于看到你自己。"
                     : "作品集只覆盖了 " + n + " 位客户，商业面还薄。这次是原创作品把你送上来的。";
        academy = "完成度到了获奖线。";
    } else if (rank == "short") {
        curator = work + "有想法，但" + get_str(r, "concept_name") + "这个方向还没有走到底。";
        market = "作品集覆盖了 " + n + " 位客户，类型还窄。原创作品能加分，但商业面也要跟上。";
        academy = "方向对，收尾还差一层。";
    } else {
        curator = work + "更像一张练习。它有情绪，但还没有形成完整的作品。";
        market = "作品集只覆盖了 " + n + " 位客户。先让人看见你，再谈风格。";
        academy = "先学会把一张图做完。";
    }
    // The maxima in this text repeat those of _contest_score and must follow it. Portfolio,
    // insights and the rushed factor are not mentioned, so these three marks need not add up to
    // the total.
    const std::string marks = "主题 " + std::to_string(get_int(r, "theme", 0)) + "/40，视觉 " +
                              std::to_string(get_int(r, "visual", 0)) + "/35，阐述 " +
                              std::to_string(get_int(r, "statement", 0)) + "/15。";
    return Record::array(
        {judge("策展人", curator), judge("市场评委", market), judge("学院评委", marks + academy)});
}

}  // namespace dl
