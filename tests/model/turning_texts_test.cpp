// Texts said again and again over a run, on the shipped tables: her message
// the day after a date, her message after a delivery, the chat's follow-ups
// and her answer when the player replies to her message. None comes back
// before her whole list has been said, none twice running, and the place in
// each list survives a reload.
#include <gtest/gtest.h>

#include <set>

#include "fixture.h"
#include "model/game.h"
#include "model/plain_port.h"
#include "model/room_cards.h"

namespace dl::test {
namespace {

const char* const kCast[] = {"yu", "man", "lin", "zhi", "boss", "su", "bai", "lu", "rin"};

std::vector<std::string> texts_of(const Record& list) {
    std::vector<std::string> out;
    for (const auto& v : list) out.push_back(to_text(v));
    return out;
}

class TurningTexts : public ::testing::Test {
  protected:
    TurningTexts() : port_(DEADLINE_DATA_DIR "/..", dir_.str()) {
        port_.quiet = true;
        port_.clock = 1'000'000;
        start();
    }
    Game& start() {
        game_ = std::make_unique<Game>(port_, GameOptions{.seed = 11});
        return *game_;
    }
    Game& g() { return *game_; }
    RunState& s() { return game_->edit(); }

    // One visit to the room the day after a date with her: the after-date
    // card's text, "" when the visit opens none. With close, the card reports
    // done as the room's does.
    std::string after_date_visit(const std::string& cid, bool close = true) {
        s().after_date_msg = Record{{"cid", cid}, {"day", s().day - 1}};
        RoomVisit v;
        const RoomStep step = next_room_card(g(), v);
        if (step.card != RoomCard::AfterDateMessage) return "";
        if (close) {
            g().clear_pending_msg();
            g().clear_after_date_msg();
        }
        return get_str(step.args, "text");
    }

    // Delivers her first order with the given stars; her message's text.
    std::string delivery(const std::string& cid, int stars) {
        Record order;
        for (const auto& o : g().tables().orders)
            if (get_str(o, "client") == cid && !get_bool(o, "exclusive", false)) order = o;
        EXPECT_FALSE(order.empty()) << cid;
        Record t = g().design_targets(order);
        int logo = get_int(t, "logo", 1), title = get_int(t, "title_size", 2);
        if (stars < 3) title = title == 2 ? 0 : 2;
        if (stars < 2) logo = (logo + 1) % 3;
        s().current_order = order;
        Record r = g().evaluate_design(order, get_str(t, "tone"), logo, title);
        g().finish_order(order, r);
        const std::string text = get_str(s().pending_msg, "text");
        g().clear_pending_msg();
        return text;
    }

    TempDir dir_;
    PlainPort port_;
    std::unique_ptr<Game> game_;
};

// The time of day by what is left of the stamina: 0 morning, 1 afternoon, 2 evening.
void set_phase(Game& g, int phase) {
    const int most = g.stamina_max();
    g.edit().stamina = phase == 0 ? most : phase == 1 ? most / 2 : 0;
    ASSERT_EQ(g.phase(), phase);
}

// Said over twice her list and one more: the list whole and in order first,
// then again, never the same text twice running.
void expect_turning(const std::vector<std::string>& said, const std::vector<std::string>& list) {
    ASSERT_GE(list.size(), 2u);
    ASSERT_EQ(said.size(), 2 * list.size() + 1);
    EXPECT_EQ(std::vector<std::string>(said.begin(), said.begin() + list.size()), list)
        << "every text is reached before any comes back";
    for (size_t i = 1; i < said.size(); ++i) EXPECT_NE(said[i], said[i - 1]) << "at " << i;
}

TEST_F(TurningTexts, AfterADateHerMessageIsTheNextOfHerList) {
    s().day = 5;
    for (const char* cid : kCast) {
        SCOPED_TRACE(cid);
        const auto list = texts_of(get_list(g().tables().dates_after, cid));
        EXPECT_GE(list.size(), 29u) << "a date is possible every night from day 2";
        std::vector<std::string> said;
        for (size_t i = 0; i < 2 * list.size() + 1; ++i) said.push_back(after_date_visit(cid));
        expect_turning(said, list);
    }
}

TEST_F(TurningTexts, HerListMovesOnOnlyWhenTheCardCloses) {
    s().day = 5;
    const auto list = texts_of(get_list(g().tables().dates_after, "lin"));
    // The room built again before the card closed shows the same message.
    EXPECT_EQ(after_date_visit("lin", false), list[0]);
    EXPECT_EQ(after_date_visit("lin", false), list[0]);
    EXPECT_EQ(after_date_visit("lin"), list[0]);
    // Closed, then saved and loaded: the next one, in a new Game too.
    ASSERT_TRUE(g().save_game());
    start();
    EXPECT_EQ(after_date_visit("lin"), list[1]);
    EXPECT_EQ(after_date_visit("yu"), texts_of(get_list(g().tables().dates_after, "yu"))[0])
        << "each list turns on its own";
}

TEST_F(TurningTexts, DamagedOrMissingPlacesInTheSaveStartOrWrapTheList) {
    const auto list = texts_of(get_list(g().tables().dates_after, "su"));
    const long long n = static_cast<long long>(list.size());
    struct Case {
        const char* why;
        Record turns;  // the save's line_turns; null: the key left out
        std::string first;
    };
    const Case cases[] = {
        {"a save from before the lists", Record(), list[0]},
        {"not a map", Record("三"), list[0]},
        {"a negative count", Record{{"after_su", -4}}, list[0]},
        {"not a number", Record{{"after_su", "多"}}, list[0]},
        {"past the end wraps", Record{{"after_su", n + 2}}, list[2]},
        {"the place kept", Record{{"after_su", 7}}, list[7]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        start();
        s().day = 5;
        ASSERT_TRUE(g().save_game());
        Record save = parse_json(dir_.read("save/save.json"));
        ASSERT_TRUE(save.is_object());
        if (c.turns.is_null())
            save.erase("line_turns");
        else
            save["line_turns"] = c.turns;
        dir_.write("save/save.json", save.dump());
        start();
        EXPECT_EQ(g().state().day, 5);
        EXPECT_EQ(after_date_visit("su"), c.first);
    }
}

TEST_F(TurningTexts, AfterADeliveryHerMessageTurnsByTheStarsGiven) {
    for (const char* cid : kCast) {
        SCOPED_TRACE(cid);
        const Record& msgs = get_obj(g().tables().order_msgs, cid);
        for (const auto& [stars, key] : {std::pair{3, "high"}, {2, "mid"}, {1, "low"}}) {
            SCOPED_TRACE(key);
            const auto list = texts_of(get_list(msgs, key));
            EXPECT_GE(list.size(), 6u) << "each of her own orders at any stars";
            std::vector<std::string> said;
            for (size_t i = 0; i < 2 * list.size() + 1; ++i) said.push_back(delivery(cid, stars));
            expect_turning(said, list);
        }
    }
    // A one-star delivery between two three-star ones does not move the three-star list.
    s().line_turns.clear();
    const auto high = texts_of(get_list(get_obj(g().tables().order_msgs, "zhi"), "high"));
    EXPECT_EQ(delivery("zhi", 3), high[0]);
    delivery("zhi", 1);
    EXPECT_EQ(delivery("zhi", 3), high[1]);
    // A delivery saves: a new Game over the save goes on from there.
    start();
    EXPECT_EQ(delivery("zhi", 3), high[2]);
}

TEST_F(TurningTexts, HerAnswerToAReplyIsTheNextOfHerListForTheTimeOfDay) {
    struct Case {
        const char* when;
        int phase;
        Record Tables::*table;
        size_t least;  // enough that a run seldom comes round again
    };
    const Case cases[] = {
        {"morning", 0, &Tables::follow_day, 5},
        {"afternoon", 1, &Tables::follow_day, 5},
        {"evening", 2, &Tables::msg_follow, 12},
    };
    for (const Case& c : cases)
        for (const char* cid : kCast) {
            SCOPED_TRACE(std::string(c.when) + " " + cid);
            s().line_turns.clear();
            const auto list = texts_of(get_list(g().tables().*c.table, cid));
            EXPECT_GE(list.size(), c.least);
            std::vector<std::string> said;
            for (size_t i = 0; i < 2 * list.size() + 1; ++i) {
                set_phase(g(), c.phase);
                said.push_back(g().answer_msg(cid, ""));
            }
            expect_turning(said, list);
        }
}

TEST_F(TurningTexts, HerAnswerListsTurnApartAndKeepTheirPlaceOverAReload) {
    const auto day = texts_of(get_list(g().tables().follow_day, "su"));
    const auto night = texts_of(get_list(g().tables().msg_follow, "su"));
    // The reply's own answer comes first, at any time, and moves no list.
    for (int phase : {0, 2}) {
        set_phase(g(), phase);
        EXPECT_EQ(g().answer_msg("su", "「好。」"), "「好。」");
    }
    set_phase(g(), 2);
    EXPECT_EQ(g().answer_msg("su", ""), night[0]);
    set_phase(g(), 0);
    EXPECT_EQ(g().answer_msg("su", ""), day[0]);
    set_phase(g(), 2);
    EXPECT_EQ(g().answer_msg("su", ""), night[1]);
    EXPECT_EQ(g().answer_msg("boss", ""), texts_of(get_list(g().tables().msg_follow, "boss"))[0])
        << "each of them turns her own";
    // Each answer saves: a new Game over the save goes on from there.
    start();
    set_phase(g(), 2);
    EXPECT_EQ(g().answer_msg("su", ""), night[2]);
    set_phase(g(), 1);
    EXPECT_EQ(g().answer_msg("su", ""), day[1]);
}

// The follow-ups on a day when she answered the given topic.
Record followups_on(Game& g, const std::string& cid, int day, int topic) {
    g.edit().day = day;
    g.edit().chat_day.set(cid, day);
    g.edit()._chat_topic.set(cid, topic);
    return g.chat_followups(cid);
}

TEST_F(TurningTexts, FollowUpsDifferOnConsecutiveDaysWhateverSheAnswered) {
    for (const char* cid : kCast) {
        SCOPED_TRACE(cid);
        const Record& more = get_obj(g().tables().chat_more, cid);
        const int topics = static_cast<int>(get_list(g().chat_for(cid), "topics").size());
        ASSERT_GT(topics, 0);
        std::set<std::string> reached;
        for (int day = 1; day < 30; ++day)
            for (int a = 0; a < topics; ++a) {
                const Record today = followups_on(g(), cid, day, a);
                EXPECT_EQ(today.size(), 3u);
                for (const auto& [tone, f] : today.items())
                    reached.insert(tone + get_str(f, "say"));
                for (int b = 0; b < topics; ++b)
                    EXPECT_NE(followups_on(g(), cid, day + 1, b), today)
                        << "day " << day << " topic " << a << ", then topic " << b;
            }
        size_t all = 0;
        for (const char* tone : {"warm", "joke", "quiet"}) all += get_list(more, tone).size();
        EXPECT_EQ(reached.size(), all) << "every follow-up is offered some day of the month";
    }
}

TEST_F(TurningTexts, FollowUpsFollowTheDayAndWhatSheAnswered) {
    const Record& more = get_obj(g().tables().chat_more, "man");
    // The first day offers each tone's first entry, whatever she answered.
    for (int topic : {0, 3, 8}) {
        const Record first = followups_on(g(), "man", 1, topic);
        for (const char* tone : {"warm", "joke", "quiet"})
            EXPECT_EQ(get_obj(first, tone), get_list(more, tone)[0]) << tone << " " << topic;
    }
    // Later, two answers on the same day may lead on differently.
    EXPECT_NE(followups_on(g(), "man", 6, 0), followups_on(g(), "man", 6, 1));
    // do_chat records the answer it gave; the follow-ups read it.
    s().day = 6;
    s().stamina = 100;
    s().chat_count = 0;
    s().chat_day.erase("man");
    ASSERT_FALSE(g().do_chat("man", 1).empty());
    const Record after_chat = g().chat_followups("man");
    EXPECT_EQ(after_chat, followups_on(g(), "man", 6, 1));
    // A topic of an earlier day counts for nothing: none today, the first answer's set.
    s().chat_day.set("man", 5);
    EXPECT_EQ(g().chat_followups("man"), followups_on(g(), "man", 6, 0));
}

}  // namespace

// The lists read at play: anything other than a list of texts gives no text
// and moves nothing; entries that are not texts are passed over.
TEST(TurningTables, AMalformedListGivesNoTextOrOnlyItsTexts) {
    struct Case {
        const char* why;
        const char* dates_after;
        std::vector<std::string> said;  // three visits
    };
    const Case cases[] = {
        {"a text where a list belongs", R"({"yu": "昨天谢谢。"})", {"", "", ""}},
        {"an empty list", R"({"yu": []})", {"", "", ""}},
        {"a map", R"({"yu": {"0": "昨天。"}})", {"", "", ""}},
        {"entries that are not texts",
         R"({"yu": [1, "一。", null, "", "二。", {"t": "三"}]})",
         {"一。", "二。", "一。"}},
        {"one text, said each time",
         R"({"yu": ["只有这句。"]})",
         {"只有这句。", "只有这句。", "只有这句。"}},
        {"not a map at all", R"(["一。", "二。"])", {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        World w(Files{{"dates_after.json", c.dates_after}});
        Game& g = w.g();
        g.edit().day = 4;
        std::vector<std::string> said;
        for (int i = 0; i < 3; ++i) {
            g.edit().after_date_msg = Record{{"cid", "yu"}, {"day", 3}};
            said.push_back(g.after_date_text("yu"));
            g.clear_after_date_msg();
            EXPECT_TRUE(g.state().after_date_msg.empty());
        }
        EXPECT_EQ(said, c.said);
    }
}

// Her answer to a reply on tables that give less: the daytime list missing
// or broken leaves the night one, and with neither she answers a fixed line.
TEST(TurningTables, HerAnswerFallsBackWhenHerListGivesNothing) {
    const char* day = R"({"yu": ["「下午见。」", "「收到。」"]})";
    const char* night = R"({"yu": ["「晚安。」", "「睡吧。」"]})";
    const std::vector<std::string> day_said = {"「下午见。」", "「收到。」", "「下午见。」"};
    const std::vector<std::string> night_said = {"「晚安。」", "「睡吧。」", "「晚安。」"};
    const std::vector<std::string> fixed(3, "她回了个晚安。");
    struct Case {
        const char* why;
        const char* follow_day;
        const char* msg_follow;
        int phase;
        std::vector<std::string> said;  // three answers
    };
    const Case cases[] = {
        {"morning: her daytime list", day, night, 0, day_said},
        {"afternoon: her daytime list", day, night, 1, day_said},
        {"evening: her night list", day, night, 2, night_said},
        {"no daytime list: the night one", R"({"yu": []})", night, 0, night_said},
        {"a daytime text, not a list: the night one", R"({"yu": "「收到。」"})", night, 1,
         night_said},
        {"evening with a single night text", day, R"({"yu": "「晚安。」"})", 2, fixed},
        {"no lists at all", "{}", "{}", 0, fixed},
        {"entries that are not texts passed over",
         day,
         R"({"yu": [3, "「一。」", null, "", "「二。」"]})",
         2,
         {"「一。」", "「二。」", "「一。」"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        World w(Files{{"follow_day.json", c.follow_day}, {"msg_follow.json", c.msg_follow}});
        Game& g = w.g();
        std::vector<std::string> said;
        for (int i = 0; i < 3; ++i) {
            set_phase(g, c.phase);
            said.push_back(g.answer_msg("yu", ""));
        }
        EXPECT_EQ(said, c.said);
    }
}

}  // namespace dl::test
