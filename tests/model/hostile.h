// Shared by the damaged-save, damaged-table and driver-input tests: what a
// sound state looks like, and a month of plain play that reaches the rules
// which add money, counts, affinity and stamina.
#pragma once

#include <filesystem>

#include "fixture.h"

namespace dl::test {

inline void expect_sane(const Game& g) {
    const RunState& s = g.state();
    EXPECT_GE(s.day, 1);
    EXPECT_LE(s.day, kDayMax);
    EXPECT_GE(s.stamina, 0);
    EXPECT_LE(s.stamina, g.stamina_max());
    EXPECT_GE(g.stamina_max(), BASE_STAMINA - 50);
    EXPECT_GE(s.money, -kMoneyMax);
    EXPECT_LE(s.money, kMoneyMax);
    EXPECT_GE(s.design_xp, 0);
    EXPECT_GE(s.music_vol, 0.0);
    EXPECT_LE(s.music_vol, 1.0);
    EXPECT_GE(s.music_choice, 0);
    EXPECT_LE(s.music_choice, 5);
    EXPECT_GE(s.ui_scale, -1);
    EXPECT_LE(s.ui_scale, 2);
    EXPECT_GE(s.deadline_day, 30);
    EXPECT_TRUE(s.pending.is_array());
    EXPECT_TRUE(s.owned.is_object());
    for (const auto& [cid, a] : s.affinity) {
        EXPECT_GE(a, 0) << cid;
        EXPECT_LE(a, 100) << cid;
    }
    // The state can always be written and read back.
    Record o = g.save_object();
    EXPECT_NO_THROW(o.dump());
}

// One day of every kind of move a player makes, taking the first choice each
// time, then the night.
inline void play_a_day(Game& g) {
    auto take = [&](Record offers) {
        if (!offers.is_array() || offers.empty()) return;
        const Record order = offers[0];
        if (!g.begin_order(order)) return;
        Record result = g.evaluate_design(order, "peach", 1, 2);
        g.finish_order(order, result);
    };
    take(g.pool_today());
    take(g.gigs_today());
    int n = 0;
    std::string first_cid;
    for (const auto& [cid, c] : g.tables().characters.items()) {
        if (n++ == 3) break;
        if (first_cid.empty()) first_cid = cid;
        g.take_meet_for(cid);
        g.do_chat(cid, 0);
        g.add_chat_affinity(cid, 5);
    }
    for (const auto& gift : g.tables().gift_data) {
        const std::string id = get_str(gift, "id");
        if (g.buy_gift(id)) g.give_gift(first_cid, id);
        break;
    }
    const Record items = g.online_items();
    if (!items.empty()) g.buy_item(get_str(items[0], "id"));
    g.claim_pending(0);
    g.go_fish(true);
    if (g.can_stall()) {
        const Record offers = g.stall_offers();
        if (!offers.empty()) g.do_stall_rate(offers[0].get<double>());
    }
    if (g.tables().part_times.is_object())
        for (const auto& [place, job] : g.tables().part_times.items()) g.do_part_time(place);
    const Record& choices = get_list(g.state().pending_event, "choices");
    if (!choices.empty()) g.apply_event_choice(Record(choices[0]));
    g.reputation();
    g.portfolio_stars();
    g.fish_value();
    g.ng_plus_item_count();
    g.end_day();
}

// A month of play (or the days given), then the end of the run and the
// second playthrough.
inline void play_a_month(Game& g, int days = 30) {
    for (int d = 0; d < days && !::testing::Test::HasFatalFailure(); ++d) {
        play_a_day(g);
        expect_sane(g);
    }
    g.claim_contest_prize(g.contest_result());
    g.prepare_ng_plus();
    g.ng_plus_item_count();
    g.start_new_game_plus("items");
    expect_sane(g);
}

// The game's own tables, copied into the world so a test can damage one.
inline void copy_real_data(World& w) {
    namespace fs = std::filesystem;
    fs::copy(DEADLINE_DATA_DIR, w.dir.file("res/data"),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Text nested depth levels deep: "[[[...]]]" or {"a":{"a":...}}.
inline std::string nested(int depth, bool objects = false) {
    std::string open = objects ? R"({"a":)" : "[", close = objects ? "}" : "]";
    std::string s;
    s.reserve(static_cast<size_t>(depth) * (open.size() + close.size()) + 2);
    for (int i = 0; i < depth; ++i) s += open;
    s += objects ? "1" : "";
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

}  // namespace dl::test
