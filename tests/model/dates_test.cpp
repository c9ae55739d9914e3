/*
 * Checks the dating rules of the game model: whether a paid date may begin, which script it plays,
 * what her answer charges and records, and how invited dates are scheduled, played and cleared.
 * Tests load small JSON tables, write the state they need straight into w.s(), call the model
 * through w.g(), then read back the state, the save and the notice count. A paid date runs
 * can_date, start_date, answer_date, and money, stamina and counts move only at the last step. An
 * invited date runs check_invite, then take_surprise, and is closed by answer_date or
 * finish_surprise_date.
 */
#include "fixture.h"

namespace {

using dl::test::with_nine;
using dl::test::World;

// The intro texts are tags: d1, d2, d3 and s name the table a script was read from, so comparing
// one string proves which one was picked. zhi has no entry here, and the test of a date without
// any script relies on that. The invite nested under yu is what invite_data falls back to when she
// has no invitation of her own.
const char* kDates = R"({
    "yu": {"intro": "d1-yu", "invite": {"intro": "yu-date-invite"}},
    "man": {"intro": "d1-man"},
    "lin": {"intro": "d1-lin"},
    "rin": {"intro": "d1-rin"}
})";
// lin's entry is a string where a map is expected, so start_date must fall back to d1-lin for her.
const char* kDates2 = R"({"yu": {"intro": "d2-yu"}, "lin": "broken"})";
const char* kDates3 = R"({"yu": {"intro": "d3-yu"}})";
// The entries of zhi and boss exist but hold no playable script, so check_invite has to look at
// the content and not only at the key. su is absent altogether.
const char* kSurprise = R"({
    "yu": {"intro": "s-yu"}, "man": {"intro": "s-man"}, "lin": {"intro": "s-lin"},
    "zhi": "not a script", "boss": {}, "rin": {"intro": "s-rin"}
})";
// lin's empty map counts as no invitation, which sends invite_data on to the dates table.
const char* kInvites = R"({"man": {"intro": "man-own-invite"}, "lin": {}})";

// Loads all five tables. Tests about equipment, places, su's scenes or cold answers build a plain
// World with tables of their own instead.
struct DateWorld : World {
    DateWorld()
        : World(with_nine({{"dates.json", kDates},
                           {"dates2.json", kDates2},
                           {"dates3.json", kDates3},
                           {"surprise.json", kSurprise},
                           {"proactive_invites.json", kInvites}})) {}
};

// Met, liked enough, with the cash and stamina of a date.
void ready_for_date(World& w, const char* cid, int aff = 40) {
    // These writes go straight to the state, so they neither save nor notify, and
    // expect_no_date_taken can demand no save and no change afterwards. dated_day is left alone: a
    // test that dates twice in one world must move the day itself.
    w.meet({cid});
    w.s().affinity.set(cid, aff);
    w.s().money = 500;
    w.s().stamina = 100;
}

// Nothing of a date was taken: no money, no stamina, no count, no night, no save.
void expect_no_date_taken(World& w, const char* cid) {
    // 500 and 100 are the figures ready_for_date sets, so this check fits only a world prepared by
    // it and not saved since.
    EXPECT_EQ(w.s().money, 500);
    EXPECT_EQ(w.s().stamina, 100);
    EXPECT_FALSE(w.s().dated_day.has(cid));
    EXPECT_FALSE(w.s().date_count.has(cid));
    EXPECT_TRUE(w.s().after_date_msg.empty());
    EXPECT_FALSE(w.has_save());
    EXPECT_EQ(w.changes(), 0);
}

// Each row breaks one condition of a date that is otherwise allowed, and the first row breaks
// none, which shows that the setup itself passes. The last two rows differ in who was dated: one
// paid date closes the night for everybody.
TEST(CanDate, EachConditionRefuses) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*spoil)(World&);
    };
    const Case cases[] = {
        {"nothing spoiled", [](World&) {}},
        {"not met", [](World& w) { w.s().met_flags.erase("yu"); }},
        {"affinity 29", [](World& w) { w.s().affinity.set("yu", 29); }},
        {"money 149", [](World& w) { w.s().money = 149; }},
        {"stamina 29", [](World& w) { w.s().stamina = 29; }},
        {"someone dated tonight", [](World& w) { w.s().dated_day.set("man", 1); }},
        {"she was dated tonight", [](World& w) { w.s().dated_day.set("yu", 1); }},
    };
    for (const Case& c : cases) {
        DateWorld w;
        // Affinity 30 is the lowest that passes, so the row with 29 misses by one. 149 and 29 miss
        // the price of 150 money and 30 stamina by one in the same way.
        ready_for_date(w, "yu", 30);
        c.spoil(w);
        // The expectation is read from the row's text: rewording "nothing spoiled" in the table
        // without changing it here would turn the first row into an expected refusal.
        EXPECT_EQ(w.g().can_date("yu"), std::string(c.what) == "nothing spoiled") << c.what;
        EXPECT_EQ(w.g().check_date("yu").ok, w.g().can_date("yu")) << c.what;
    }
}

// Low affinity is refused with an empty reason, the same text a permitted date gives. A caller
// must therefore read ok to learn the verdict and use reason only as words to show.
TEST(CanDate, TheVerdictSaysWhy) {
    struct Case {
        const char* what;
        void (*spoil)(World&);
        const char* reason;
    };
    const Case cases[] = {
        {"nothing spoiled", [](World&) {}, ""},
        {"someone dated tonight", [](World& w) { w.s().dated_day.set("man", 1); },
         "今晚已经和一个人赴约了。把明晚留给别人。"},
        {"money 149", [](World& w) { w.s().money = 149; }, "钱不够，约不了她"},
        {"stamina 29", [](World& w) { w.s().stamina = 29; }, "体力不够，约不了她"},
        {"affinity 29: the button stays shut", [](World& w) { w.s().affinity.set("yu", 29); }, ""},
    };
    for (const Case& c : cases) {
        DateWorld w;
        ready_for_date(w, "yu", 30);
        c.spoil(w);
        EXPECT_EQ(w.g().check_date("yu").reason, c.reason) << c.what;
    }
}

TEST(CanDate, StaminaGoesThroughTheEquipmentFactor) {
    // This chair cuts costs by 0.2, which leaves a factor of 0.8 on the base of 30 stamina.
    World w(with_nine({{"dates.json", kDates},
                       {"shop.json", R"({"items": [{"id": "chair", "category": "equipment",
                                          "effect": {"type": "cost_cut", "value": 0.2}}]})"}}));
    ready_for_date(w, "yu");
    w.s().owned["chair"] = true;
    w.s().stamina = 24;  // 30 x 0.8
    EXPECT_EQ(w.g().date_stamina_cost(), 24) << "what the date button's tip shows";
    EXPECT_TRUE(w.g().can_date("yu"));
    // One below the reduced price is refused, so the gate uses the same 24 that the button shows.
    w.s().stamina = 23;
    EXPECT_FALSE(w.g().can_date("yu"));
    // Stamina equals the price exactly, so the 0 at the end proves that answer_date charges the
    // reduced 24 as well.
    w.s().stamina = 24;
    ASSERT_FALSE(w.g().start_date("yu").empty());
    // answer_date returns the affinity gained, or -1 when it refuses, so any result from 0 up
    // means the date was accepted.
    EXPECT_GE(w.g().answer_date("yu", "ok", "", 5), 0);
    EXPECT_EQ(w.s().stamina, 0);
}

// Beginning a date picks its script and nothing else: the date is paid,
// counted and remembered with her answer, in one save.
TEST(StartDate, TheAnswerPaysCountsAndMarksTheNight) {
    DateWorld w;
    ready_for_date(w, "yu");
    const dl::Record script = w.g().start_date("yu");
    EXPECT_EQ(dl::get_str(script, "intro"), "d1-yu");
    expect_no_date_taken(w, "yu");
    // The refused answer for man must not use up the open date either, since yu's answer below
    // still has to count.
    EXPECT_EQ(w.g().answer_date("man", "ok", "", 5), -1) << "no date of hers is open";

    // From 500 money, 100 stamina and affinity 40 the answer leaves 500 - 150 = 350, 100 - 30 = 70
    // and 40 + 12 = 52. The returned 12 is the gain, not the new total.
    EXPECT_EQ(w.g().answer_date("yu", "去江边走走", "江边", 12), 12);
    EXPECT_EQ(w.s().money, 350);
    EXPECT_EQ(w.s().stamina, 70);
    EXPECT_EQ(w.s().dated_day.get("yu"), 1);
    EXPECT_EQ(w.s().date_count.get("yu"), 1);
    // The marker names her and the day of the date; it is what the next day's message is later
    // read from.
    EXPECT_EQ(w.s().after_date_msg, (dl::Record{{"cid", "yu"}, {"day", 1}}));
    EXPECT_EQ(w.s().affinity.get("yu"), 52);
    EXPECT_EQ(dl::get_str(dl::get_obj(w.s().date_memory, "yu"), "choice"), "去江边走走");
    EXPECT_TRUE(w.g().dated_today());
    // A single notice, with both the payment and the affinity already in the save: money and
    // reward reach the disk together, so a quit cannot keep one without the other.
    EXPECT_EQ(w.changes(), 1);
    EXPECT_EQ(w.saved()["money"], 350);
    EXPECT_EQ(w.saved()["affinity"]["yu"], 52);
    // The first answer closes the open date. If it stayed open, a repeated press would charge
    // another 150 and add the affinity again.
    EXPECT_EQ(w.g().answer_date("yu", "again", "", 12), -1) << "one answer a date";
    EXPECT_EQ(w.s().money, 350);
    EXPECT_TRUE(w.g().start_date("man").empty()) << "one paid date a night";
}

TEST(StartDate, ADateLeftBeforeItsAnswerCostsAndCountsNothing) {
    DateWorld w;
    ready_for_date(w, "yu");
    // The restart below loads this save. Without it the prepared money, affinity and meeting would
    // be gone, and the checks would say nothing about start_date.
    w.g().save_game();
    ASSERT_FALSE(w.g().start_date("yu").empty());
    // The game closes during the scene; the next start has nothing of it.
    dl::Game& g = w.start();
    EXPECT_EQ(g.state().money, 500);
    EXPECT_EQ(g.state().stamina, 100);
    EXPECT_FALSE(g.state().date_count.has("yu"));
    EXPECT_FALSE(g.dated_today());
    EXPECT_TRUE(g.state().after_date_msg.empty());
    EXPECT_TRUE(g.can_date("yu"));
    EXPECT_EQ(g.answer_date("yu", "ok", "", 5), -1) << "the open date went with the game";

    // Nor is a one-time scene left before her answer told.
    g.edit().date_count.set("yu", 1);
    // One date behind her and affinity 65 qualify for the second-level scene.
    g.edit().affinity.set("yu", 65);
    g.save_game();
    EXPECT_EQ(dl::get_str(g.start_date("yu"), "intro"), "d2-yu");
    // Picking the scene must not mark it as told. If it did, a quit before her answer would lose
    // d2-yu for good, and the restart below would offer d1-yu.
    EXPECT_FALSE(g.state().date_level.has("yu"));
    EXPECT_EQ(dl::get_str(w.start().start_date("yu"), "intro"), "d2-yu") << "after a restart";
}

// Her invited date costs nothing and is played once her answer is given: a
// quit before "回去" leaves nothing of it to play again.
TEST(StartDate, TheInvitedDateIsPlayedWithHerAnswer) {
    DateWorld w;
    ready_for_date(w, "yu");
    // One day before the scheduled one, with no paid date open, so nothing entitles yu to an
    // answer yet.
    w.s().day = 6;
    w.s().scheduled_date = dl::Record{{"cid", "yu"}, {"day", 7}};
    w.s().invite_pending = true;
    EXPECT_EQ(w.g().answer_date("yu", "ok", "", 8), -1) << "before her day";
    w.s().day = 7;
    EXPECT_EQ(w.g().answer_date("man", "ok", "", 8), -1) << "not her date";
    // No start_date comes first: a scheduled date with her whose day has come is enough for
    // answer_date to accept. Affinity may still rise, but money and stamina stay as they were.
    EXPECT_EQ(w.g().answer_date("yu", "听她讲", "柚子园", 8), 8);
    EXPECT_EQ(w.s().money, 500);
    EXPECT_EQ(w.s().stamina, 100);
    EXPECT_TRUE(w.s().scheduled_date.empty());
    EXPECT_FALSE(w.s().invite_pending);
    EXPECT_FALSE(w.s().dated_day.has("yu")) << "not a paid night";
    EXPECT_EQ(w.s().date_count.get("yu"), 1);
    EXPECT_EQ(w.s().after_date_msg, (dl::Record{{"cid", "yu"}, {"day", 7}}));
    EXPECT_EQ(w.saved()["date_count"]["yu"], 1);
    // The room calls this when it closes, after the answer has already cleared the schedule. It
    // must find nothing then, or the same evening would be counted twice.
    EXPECT_FALSE(w.g().finish_surprise_date()) << "the room's close finds it played";
    EXPECT_EQ(w.s().date_count.get("yu"), 1);
}

TEST(StartDate, TheAnswerIsRefusedWhenTheDateCanNoLongerBePaid) {
    DateWorld w;
    ready_for_date(w, "yu");
    ASSERT_FALSE(w.g().start_date("yu").empty());
    // The price is checked again at the answer, because money can fall while the scene is open.
    // 100 is short of 150, so the whole answer is refused: no negative balance, no affinity and no
    // counted date.
    w.s().money = 100;
    EXPECT_EQ(w.g().answer_date("yu", "ok", "", 5), -1);
    EXPECT_EQ(w.s().money, 100);
    EXPECT_EQ(w.s().affinity.get("yu"), 40);
    EXPECT_FALSE(w.s().date_count.has("yu"));
}

TEST(StartDate, ThePickedScriptGrowsWithDatesAndAffinity) {
    struct Case {
        const char* cid;
        int dates_before;
        int aff;
        const char* intro;
    };
    // Both the dates before and the affinity must be high enough. After one date 65 reaches level
    // two and 59 does not; after two dates 80 reaches level three while 79 stays at level two.
    const Case cases[] = {
        {"yu", 0, 90, "d1-yu"},  // first date: level one whatever the affinity
        {"yu", 1, 65, "d2-yu"},   {"yu", 1, 59, "d1-yu"},   {"yu", 2, 79, "d2-yu"},
        {"yu", 2, 80, "d3-yu"},   {"man", 2, 90, "d1-man"},  // no higher levels for her
        {"lin", 1, 70, "d1-lin"},                            // a broken level-two entry falls back
    };
    for (const Case& c : cases) {
        DateWorld w;
        ready_for_date(w, c.cid, c.aff);
        // Only the count is written, so no scene is marked as told. That is why yu can get d3-yu
        // here without ever having seen d2-yu.
        w.s().date_count.set(c.cid, c.dates_before);
        EXPECT_EQ(dl::get_str(w.g().start_date(c.cid), "intro"), c.intro)
            << c.cid << " after " << c.dates_before << " at " << c.aff;
    }
}

// Her second- and third-level dates are scenes told once: every later date is
// her place date, never a replay, and a higher scene closes the lower one.
TEST(StartDate, EachOneTimeSceneIsToldOnce) {
    struct Case {
        const char* what;
        // Paired by index with intros. The loop runs over intros, so a shorter list here would be
        // read past its end.
        std::vector<int> affinity;  // before each date, one a night
        std::vector<const char*> intros;
    };
    // In the last row two nights at 50 give the place date, and the third at 85 jumps to d3-su.
    // The fourth, also at 85, gives d1-su and not the skipped d2-su, because the higher scene
    // closed it.
    const Case cases[] = {
        {"at 90 all along", {90, 90, 90, 90, 90}, {"d1-su", "d2-su", "d3-su", "d1-su", "d1-su"}},
        {"the second scene, then the third when she comes to 80",
         {65, 65, 65, 85, 85},
         {"d1-su", "d2-su", "d1-su", "d3-su", "d1-su"}},
        {"past the second scene straight to the third",
         {50, 50, 85, 85, 70},
         {"d1-su", "d1-su", "d3-su", "d1-su", "d1-su"}},
    };
    for (const Case& c : cases) {
        World w(with_nine({{"dates.json", R"({"su": {"intro": "d1-su"}})"},
                           {"dates2.json", R"({"su": {"intro": "d2-su"}})"},
                           {"dates3.json", R"({"su": {"intro": "d3-su"}})"}}));
        for (size_t i = 0; i < c.intros.size(); ++i) {
            // The restart falls before the fourth date. By then rows one and three have told d3-su
            // and row two has told d2-su, so these marks must come back from the save or the scene
            // would play again.
            if (i == 3) w.start();  // what was told survives a restart
            ready_for_date(w, "su", c.affinity[i]);
            // The day moves on with each date, since a second paid date on the same night would be
            // refused.
            w.s().day = static_cast<int>(i) + 1;
            EXPECT_EQ(dl::get_str(w.g().start_date("su"), "intro"), c.intros[i])
                << c.what << ": date " << i + 1;
            // A gain of 0 is a valid answer, so success is tested as 0 or more and not as a
            // positive number. The answer is needed in each round: without it the scene would not
            // be marked as told.
            EXPECT_GE(w.g().answer_date("su", "ok", "", 0), 0);
        }
    }
}

TEST(StartDate, WithoutAnyScriptRefusesBeforeCharging) {
    DateWorld w;
    ready_for_date(w, "zhi");  // no entry in the dates table
    // can_date does not ask whether a script exists, so it may allow a date that start_date then
    // cannot play. Callers have to check the returned record for emptiness.
    ASSERT_TRUE(w.g().can_date("zhi"));
    EXPECT_TRUE(w.g().start_date("zhi").empty());
    // A start that found no script leaves no date open, so there is nothing to answer or to
    // charge.
    EXPECT_EQ(w.g().answer_date("zhi", "ok", "", 5), -1);
    expect_no_date_taken(w, "zhi");
    EXPECT_TRUE(w.g().can_date("zhi")) << "the night is still free";
}

TEST(DatedYesterday, ReadsOnlyPaidDates) {
    DateWorld w;
    w.s().day = 5;
    EXPECT_FALSE(w.g().dated_yesterday("yu"));
    // On day 5 the mark 4 is yesterday, and the mark 3 below is already too old: exactly one day
    // back counts.
    w.s().dated_day.set("yu", 4);
    EXPECT_TRUE(w.g().dated_yesterday("yu"));
    w.s().dated_day.set("yu", 3);
    EXPECT_FALSE(w.g().dated_yesterday("yu"));
    // Asked during a paid date with her the day after one: tonight's counts.
    ready_for_date(w, "yu");
    // The mark still says 4, yesterday, because start_date does not touch it. The answer turns
    // false only because an open date with her is taken into account too.
    w.s().dated_day.set("yu", 4);
    ASSERT_FALSE(w.g().start_date("yu").empty());
    EXPECT_FALSE(w.g().dated_yesterday("yu"));
    // An invited date leaves dated_day alone.
    w.s().scheduled_date = dl::Record{{"cid", "man"}, {"day", 4}};
    // The invited date is played on day 4 and asked about on day 5, the same distance at which a
    // paid date would count.
    w.s().day = 4;
    ASSERT_TRUE(w.g().finish_surprise_date());
    w.s().day = 5;
    EXPECT_FALSE(w.g().dated_yesterday("man"));
}

TEST(DatePlaces, EachHasHerOwnPlacesAndPreference) {
    // boss's pref of 7 lies beyond her two places and yu has no pref; both come out as index 0.
    // yu's second entry is no map but keeps its slot, so the list still counts 2 and later indexes
    // would not shift.
    World w(with_nine({{"date_places.json", R"({
        "rin": {"pref": 2, "places": [{"t": "江边"}, {"t": "便利店"}, {"t": "天桥"}]},
        "boss": {"pref": 7, "places": [{"t": "江边"}, {"t": "楼下"}]},
        "yu": {"places": [{"t": "巷口"}, "not a place"]}
    })"}}));
    struct Case {
        const char* cid;
        int index;
        const char* title;
        size_t places;
    };
    // The stranger also gets index 0, though she has no places. An index of 0 is therefore no
    // proof that a place exists, and her title is empty.
    for (const Case& c : {Case{"rin", 2, "天桥", 3}, Case{"boss", 0, "江边", 2},
                          Case{"yu", 0, "巷口", 2}, Case{"stranger", 0, "", 0}}) {
        EXPECT_EQ(w.g().date_pref_index(c.cid), c.index) << c.cid;
        EXPECT_EQ(w.g().date_pref_title(c.cid), c.title) << c.cid;
        EXPECT_EQ(w.g().date_places(c.cid).size(), c.places) << c.cid;
    }
    // Index 1 exists but holds a string, and -1 is out of range; both give an empty record, so
    // callers have one case to handle.
    EXPECT_TRUE(w.g().date_place("yu", 1).empty());
    EXPECT_TRUE(w.g().date_place("yu", -1).empty());
    EXPECT_EQ(dl::get_str(w.g().date_place("rin", 1), "t"), "便利店");
}

// A cold answer is not what she remembers of a date: the warm one before stays.
TEST(DateMemory, AColdAnswerIsNotKept) {
    // A cold answer is recognised by its text, compared with the cold line of her entry in either
    // table.
    World w(with_nine({{"dates.json", R"({"yu": {"intro": "i", "cold": {"t": "一直看手机"}}})"},
                       {"surprise.json", R"({"yu": {"intro": "s", "cold": {"t": "催她回去"}}})"}}));
    w.s().day = 4;
    w.g().set_date_memory("yu", "把外套借给她", "江边");
    w.s().day = 6;
    for (const char* cold : {"一直看手机", "催她回去"}) w.g().set_date_memory("yu", cold, "江边");
    // The day is still 4 although the cold answers came on day 6: they are dropped whole and do
    // not refresh the date or the place.
    EXPECT_EQ(w.s().date_memory["yu"],
              (dl::Record{{"choice", "把外套借给她"}, {"day", 4}, {"place", "江边"}}));
    w.g().set_date_memory("yu", "陪她坐一会儿", "巷口");
    EXPECT_EQ(dl::get_str(w.s().date_memory["yu"], "choice"), "陪她坐一会儿");
}

// A date whose answer was cold brings no glowing message the next day, paid
// or invited; a warm one does.
TEST(DateMemory, AColdAnswerSendsNoAfterDateMessage) {
    struct Case {
        const char* what;
        bool invited;
        const char* answer;
        const char* next_day;
    } cases[] = {
        {"paid, cold", false, "说唱片早就过时了", ""},
        {"paid, warm", false, "问她第一张唱片是什么", "第四杯的时候在想昨天"},
        {"invited, cold", true, "催她回去", ""},
        {"invited, warm", true, "陪她坐一会儿", "第四杯的时候在想昨天"},
    };
    // Two kinds of date, each answered coldly and warmly. The two cold lines come from different
    // tables, so both have to be looked up.
    for (const Case& c : cases) {
        World w(with_nine(
            {{"dates.json", R"({"lin": {"intro": "i", "cold": {"t": "说唱片早就过时了"}}})"},
             {"surprise.json", R"({"lin": {"intro": "s", "cold": {"t": "催她回去"}}})"},
             {"dates_after.json", R"({"lin": ["第四杯的时候在想昨天"]})"},
             {"dates_after_options.json", R"({"lin": [{"t": "昨天很好", "aff": 3}]})"}}));
        ready_for_date(w, "lin");
        w.s().day = 8;
        // The invited rows are opened by a schedule for today, the paid rows by start_date. From
        // here on both take the same path through answer_date.
        if (c.invited)
            w.s().scheduled_date = dl::Record{{"cid", "lin"}, {"day", 8}};
        else
            ASSERT_FALSE(w.g().start_date("lin").empty()) << c.what;
        // A cold answer is still accepted and closes the date; only the message that would follow
        // is withheld.
        EXPECT_GE(w.g().answer_date("lin", c.answer, "唱片店", 5), 0) << c.what;
        EXPECT_FALSE(w.g().finish_surprise_date()) << c.what << ": played with the answer";
        // The message is due the day after the date: played on day 8, read on day 9.
        w.s().day = 9;
        EXPECT_EQ(w.g().after_date_text("lin"), c.next_day) << c.what;
        const dl::Record opts = w.g().msg_options("lin", "在吗");
        // The emptiness test must come first, since opts[0] needs an element. The right side is
        // true when next_day has a first character, so the cold rows also prove that the reply is
        // absent.
        EXPECT_EQ(!opts.empty() && dl::get_str(opts[0], "t") == "昨天很好", *c.next_day != 0)
            << c.what << ": the after-date replies only after a warm date";
    }
}

TEST(CheckInvite, TheDateDayFollowsToday) {
    struct Case {
        int today;
        int date_day;
    };  // 0: nothing scheduled
    // The gap follows today modulo 3: remainder 1 gives 4 days, 2 gives 5 and 0 gives 3. Days 1, 2
    // and 3 thus lead to 5, 7 and 6. A date past day 30 is not scheduled: 26 + 5 = 31 and 28 + 4 =
    // 32 fall out, while 27 + 3 = 30 still fits.
    const Case cases[] = {{1, 5},   {2, 7},   {3, 6},  {4, 8},   {5, 10}, {6, 9},
                          {24, 27}, {25, 29}, {26, 0}, {27, 30}, {28, 0}, {29, 0}};
    for (const Case& c : cases) {
        DateWorld w;
        w.meet({"yu"});
        w.s().affinity.set("yu", 60);
        w.s().day = c.today;
        const dl::Record r = w.g().check_invite();
        if (c.date_day == 0) {
            EXPECT_TRUE(r.empty()) << "day " << c.today;
            EXPECT_TRUE(w.s().scheduled_date.empty());
            // Marking her as invited here would use up her one invitation for a date that was
            // never set.
            EXPECT_FALSE(w.s().invites_done.has("yu")) << "she stays uninvited";
            EXPECT_FALSE(w.has_save());
        } else {
            // The returned record carries a scheduled flag for the caller; the stored one holds
            // only who and when.
            EXPECT_EQ(r, (dl::Record{{"scheduled", true}, {"cid", "yu"}, {"day", c.date_day}}))
                << "day " << c.today;
            EXPECT_EQ(w.s().scheduled_date, (dl::Record{{"cid", "yu"}, {"day", c.date_day}}));
            EXPECT_TRUE(w.s().invites_done.get("yu"));
            EXPECT_EQ(w.changes(), 1);
        }
    }
}

TEST(CheckInvite, DayTwentySixSchedulesNothingButDayTwentySevenDoes) {
    DateWorld w;
    w.meet({"yu"});
    w.s().affinity.set("yu", 70);
    w.s().day = 26;
    EXPECT_TRUE(w.g().check_invite().empty());
    // The same world is asked again, so this works only if the failed try on day 26 left her
    // uninvited.
    w.s().day = 27;
    EXPECT_EQ(dl::get_int(w.g().check_invite(), "day", 0), 30);
}

TEST(CheckInvite, TheLeadingQualifiedCharacterInvites) {
    struct Who {
        const char* cid;
        int aff;
        bool met;
        bool invited;
    };
    struct Case {
        const char* what;
        std::vector<Who> who;
        const char* winner;
    };
    // In the tie lin is listed first here and man still wins, so the order comes from the game's
    // characters and not from the row or the order of meeting.
    const Case cases[] = {
        {"highest wins", {{"yu", 61, true, false}, {"man", 75, true, false}}, "man"},
        {"tie to the earlier", {{"lin", 70, true, false}, {"man", 70, true, false}}, "man"},
        {"unmet skipped", {{"yu", 61, true, false}, {"man", 90, false, false}}, "yu"},
        {"below 60 skipped", {{"yu", 59, true, false}}, ""},
        {"invited once only", {{"yu", 80, true, true}, {"lin", 60, true, false}}, "lin"},
        {"no surprise entry", {{"su", 90, true, false}}, ""},
        // Entries that are not scripts must not schedule a date that never comes.
        {"entry not a map", {{"zhi", 90, true, false}, {"rin", 60, true, false}}, "rin"},
        {"empty entry", {{"boss", 90, true, false}}, ""},
    };
    for (const Case& c : cases) {
        DateWorld w;
        for (const Who& p : c.who) {
            w.s().affinity.set(p.cid, p.aff);
            if (p.met) w.meet({p.cid});
            if (p.invited) w.s().invites_done.set(p.cid, true);
        }
        const dl::Record r = w.g().check_invite();
        // For a row without a winner the returned record is empty and get_str yields "", which
        // matches the row's empty name.
        EXPECT_EQ(dl::get_str(r, "cid"), c.winner) << c.what;
        EXPECT_EQ(w.s().scheduled_date.empty(), std::string(c.winner).empty()) << c.what;
    }
}

TEST(CheckInvite, AScheduledDateBlocksOthersUntilDeclined) {
    DateWorld w;
    w.meet({"yu", "man"});
    w.s().affinity.set("yu", 80);
    w.s().affinity.set("man", 70);
    ASSERT_EQ(dl::get_str(w.g().check_invite(), "cid"), "yu");
    // man has affinity 70 and would qualify, but a date already on the calendar holds her back.
    EXPECT_TRUE(w.g().check_invite().empty()) << "one invitation at a time";

    w.g().decline_invite("man");  // not hers: the date stays, man counts as invited
    EXPECT_EQ(dl::get_str(w.s().scheduled_date, "cid"), "yu");
    EXPECT_TRUE(w.s().invites_done.get("man"));

    // Drops the earlier save, so the one found below can only come from yu's refusal.
    w.forget_save();
    w.g().decline_invite("yu");
    EXPECT_TRUE(w.s().scheduled_date.empty());
    EXPECT_TRUE(w.has_save());
    EXPECT_EQ(w.changes(), 1);
    // Both still have affinity above 60. Having been invited is what stops them, and a declined
    // invitation counts as one.
    EXPECT_TRUE(w.g().check_invite().empty()) << "neither invites again";
}

TEST(InviteData, OwnInvitationFirstThenTheDateScripts) {
    DateWorld w;
    EXPECT_EQ(dl::get_str(w.g().invite_data("man"), "intro"), "man-own-invite");
    EXPECT_EQ(dl::get_str(w.g().invite_data("yu"), "intro"), "yu-date-invite");
    EXPECT_TRUE(w.g().invite_data("lin").empty()) << "an empty own entry and no invite map";
    EXPECT_TRUE(w.g().invite_data("nobody").empty());
}

TEST(Surprise, DueFromItsDayUntilTheRoomClearsIt) {
    DateWorld w;
    w.s().scheduled_date = dl::Record{{"cid", "yu"}, {"day", 6}};
    w.s().day = 5;
    EXPECT_FALSE(w.g().surprise_ready());
    EXPECT_TRUE(w.g().take_surprise().empty());
    // A date missed on day 6 stays due on later days. take_surprise only reads, so asking three
    // times gives the same script each time.
    for (int day : {6, 7, 9}) {
        w.s().day = day;
        const dl::Record r = w.g().take_surprise();
        EXPECT_EQ(dl::get_str(r, "cid"), "yu") << day;
        EXPECT_EQ(dl::get_str(dl::get_obj(r, "data"), "intro"), "s-yu") << day;
    }
    EXPECT_FALSE(w.has_save()) << "taking changes nothing";

    w.s().date_count.set("yu", 2);
    ASSERT_TRUE(w.g().finish_surprise_date());
    EXPECT_TRUE(w.s().scheduled_date.empty());
    EXPECT_EQ(w.s().date_count.get("yu"), 3);
    // The marker carries day 9, when the date was played, and not the scheduled day 6. The
    // next-day message depends on the day that was really spent with her.
    EXPECT_EQ(w.s().after_date_msg, (dl::Record{{"cid", "yu"}, {"day", 9}}));
    EXPECT_TRUE(w.has_save());
    // Finishing through the room saves silently, whereas answer_date sends one notice.
    EXPECT_EQ(w.changes(), 0);
    EXPECT_TRUE(w.g().take_surprise().empty());
    EXPECT_FALSE(w.g().finish_surprise_date()) << "nothing left to finish";
}

TEST(Surprise, ADateWithoutADayOrScriptNeverComes) {
    DateWorld w;
    w.s().day = 30;
    // Without a day the date never becomes due, even on day 30.
    w.s().scheduled_date = dl::Record{{"cid", "yu"}};
    EXPECT_FALSE(w.g().surprise_ready());
    w.s().scheduled_date = dl::Record{{"cid", "zhi"}, {"day", 3}};
    // Readiness looks at the day alone, so it is true for zhi although her entry is no script. The
    // caller must still be ready for an empty record from take_surprise.
    EXPECT_TRUE(w.g().surprise_ready());
    EXPECT_TRUE(w.g().take_surprise().empty());
}

TEST(DateViews, MemoryAndAfterDateMarkerSaveWithoutNotice) {
    DateWorld w;
    w.s().day = 4;
    w.g().set_date_memory("yu", "「就在这儿坐一会儿吧。」", "去河边走走");
    // The day is not passed in: set_date_memory stamps the current one, here 4.
    EXPECT_EQ(
        w.s().date_memory["yu"],
        (dl::Record{{"choice", "「就在这儿坐一会儿吧。」"}, {"day", 4}, {"place", "去河边走走"}}));
    EXPECT_TRUE(w.has_save());
    EXPECT_EQ(w.changes(), 0);

    // Forgets the save made by set_date_memory, so the last check sees only what
    // clear_after_date_msg does.
    w.forget_save();
    w.s().after_date_msg = dl::Record{{"cid", "yu"}, {"day", 3}};
    w.g().clear_after_date_msg();
    EXPECT_TRUE(w.s().after_date_msg.empty());
    EXPECT_FALSE(w.has_save()) << "waits for the next save";
}

}  // namespace
