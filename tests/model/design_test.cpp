/*
 * Checks how a design is judged against an order. design_targets turns the order's wants into a
 * tone, logo and title size, client_focus names the aspect that weighs most, and evaluate_design
 * compares a design with both to give notes, scores, stars, pay and the client's reaction. The
 * wants come from the order passed in, but the focus and the pick of a reaction line depend on the
 * state's current_order, so many tests set it first. Evaluating leaves the state alone;
 * finish_order is what uses up a result line.
 */
#include <set>

#include "fixture.h"

namespace dl::test {
namespace {

// Missing wants, or a missing field in them, fall back to peach, logo 1 and title size 2. Coverage
// sets the title size: full gives 2, airy and half give 0. A logo of 1.9 becomes 1, so the
// fraction is cut, not rounded.
TEST(DesignTargets, FromTheOrdersWants) {
    struct Case {
        const char* order;
        const char* tone;
        int logo, title_size;
    };
    const Case cases[] = {
        {R"({})", "peach", 1, 2},
        {R"({"wants": {}})", "peach", 1, 2},
        {R"({"wants": {"tone": "sky", "logo": 0, "coverage": "full"}})", "sky", 0, 2},
        {R"({"wants": {"tone": "gold", "logo": 2, "coverage": "airy"}})", "gold", 2, 0},
        {R"({"wants": {"coverage": "half"}})", "peach", 1, 0},
        {R"({"wants": {"logo": 1.9}})", "peach", 1, 2},
    };
    World w(order_tables());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(w.g().design_targets(parse_json(c.order)),
                  (Record{{"tone", c.tone}, {"logo", c.logo}, {"title_size", c.title_size}}));
    }
}

// The wrong tone must differ from the wanted one, so peach serves for every tone tried except
// peach itself, which gets mint. An id without a name, such as teal, comes back unchanged.
TEST(DesignTargets, WrongToneAndToneNames) {
    World w(order_tables());
    const std::pair<const char*, const char*> wrong[] = {
        {"peach", "mint"}, {"mint", "peach"}, {"sky", "peach"}, {"gold", "peach"}, {"", "peach"}};
    for (const auto& [wanted, start] : wrong) EXPECT_EQ(w.g().wrong_tone(wanted), start) << wanted;
    EXPECT_EQ(w.g().tone_name("sky"), "蓝");
    EXPECT_EQ(w.g().tone_name("teal"), "teal");
}

// The client is read from current_order, not from an argument. An empty client id and an order
// with no client at all both give tone.
TEST(ClientFocus, FixedPerClientAndReadFromTheCurrentOrder) {
    struct Case {
        const char* client;
        const char* focus;
        const char* label;
    };
    const Case cases[] = {
        {"yu", "logo", "logo"},      {"lu", "logo", "logo"},      {"boss", "coverage", "版面"},
        {"lin", "coverage", "版面"}, {"bai", "coverage", "版面"}, {"rin", "tone", "颜色"},
        {"man", "tone", "颜色"},     {"su", "tone", "颜色"},      {"zhi", "tone", "颜色"},
        {"anon", "tone", "颜色"},    {"", "tone", "颜色"},
    };
    World w(order_tables());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client);
        w.s().current_order = Record{{"id", "o"}, {"client", c.client}};
        EXPECT_EQ(w.g().client_focus(), c.focus);
        EXPECT_EQ(w.g().focus_label(), c.label);
    }
    w.s().current_order = Record::object();
    EXPECT_EQ(w.g().client_focus(), "tone");
}

// yu cares about the logo; her order wants mint, logo 2 and the full layout.
TEST(Scoring, ScoresByOutcome) {
    struct Case {
        const char* why;
        const char* tone;
        int logo, title;
        int matches, prof, sat, total, stars;
        bool focus_hit;
    };
    // Matches set prof and a satisfaction base; the focus then adds 6 or takes 14. With two
    // matches the base is 78, giving 84 or 64. The total is the mean of prof and sat, (86 + 64) /
    // 2 = 75 in the third row. Stars equal the matches but stay at 1 when nothing matches.
    const Case cases[] = {
        {"all three", "mint", 2, 2, 3, 100, 100, 100, 3, true},
        {"two with the focus", "mint", 2, 0, 2, 86, 84, 85, 2, true},
        {"two without the focus", "mint", 0, 2, 2, 86, 64, 75, 2, false},
        {"the focus alone", "sky", 2, 1, 1, 72, 68, 70, 1, true},
        {"one, not the focus", "mint", 1, 1, 1, 72, 48, 60, 1, false},
        {"none", "gold", 0, 1, 0, 55, 31, 43, 1, false},
    };
    World w(order_tables());
    const Record o = w.g().order_by_id("o_yu1");
    // evaluate_design takes the focus from current_order, not from the order it is given. Without
    // this line the rows would be scored with tone as the focus instead of yu's logo.
    w.s().current_order = o;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Record r = w.g().evaluate_design(o, c.tone, c.logo, c.title);
        EXPECT_EQ(get_int(r, "matches", -1), c.matches);
        EXPECT_EQ(get_int(r, "prof", -1), c.prof);
        EXPECT_EQ(get_int(r, "sat", -1), c.sat);
        EXPECT_EQ(get_int(r, "total", -1), c.total);
        EXPECT_EQ(get_int(r, "stars", -1), c.stars);
        EXPECT_DOUBLE_EQ(get_real(r, "quality", 0), 0.55 + 0.15 * c.stars);
        EXPECT_EQ(r["design"],
                  (Record{{"tone", c.tone}, {"logo", c.logo}, {"title_size", c.title}}));

        const Record& notes = r["notes"];
        // The notes are indexed below, so a wrong count has to stop the test here. The focus note
        // comes last and is the one that carries points.
        ASSERT_EQ(notes.size(), 4u);
        EXPECT_EQ(notes[3],
                  (Record{{"text", c.focus_hit ? "正合甲方最在意的logo" : "甲方最在意的logo没对上"},
                          {"delta", c.focus_hit ? 6 : -14}}));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(get_int(notes[i], "delta", -1), 0);

        // The reaction's kind: good with all three, else mild with the focus, else bad.
        const std::string kind_line = w.g().design_reaction("yu", c.focus_hit, c.matches);
        EXPECT_EQ(get_str(r, "reaction"), kind_line);
        // Below three matches, flipping the focus moves the reaction between mild and bad. With
        // all three the kind is good either way, so the lines need not differ.
        if (c.matches < 3) {
            EXPECT_NE(kind_line, w.g().design_reaction("yu", !c.focus_hit, c.matches));
        }
    }
}

TEST(Scoring, NoteTexts) {
    World w(order_tables());
    const Record o = w.g().order_by_id("o_lin1");  // no wants: peach, 1, full
    w.s().current_order = o;
    auto texts = [&](const char* tone, int logo, int title) {
        std::vector<std::string> out;
        const Record r = w.g().evaluate_design(o, tone, logo, title);
        for (const auto& n : r["notes"]) out.push_back(get_str(n, "text"));
        return out;
    };
    EXPECT_EQ(texts("peach", 1, 2),
              (std::vector<std::string>{"配色对上了", "logo 大小合适", "标题层级合适",
                                        "正合甲方最在意的版面"}));
    EXPECT_EQ(texts("mint", 0, 1),
              (std::vector<std::string>{"配色不是她想要的", "logo 大小不对", "版面不是她要的感觉",
                                        "甲方最在意的版面没对上"}));
}

// The title size wanted is 2 or 0, so a middle size of 1 misses whatever the coverage. Tone and
// logo still match their defaults, which leaves two stars.
TEST(Scoring, MiddleLayoutNeverMatches) {
    World w(order_tables());
    for (const char* wants : {R"({"coverage": "full"})", R"({"coverage": "airy"})", R"({})"}) {
        const Record o{{"wants", parse_json(wants)}};
        EXPECT_EQ(get_int(w.g().evaluate_design(o, "peach", 1, 1), "stars", 0), 2) << wants;
    }
}

TEST(Scoring, Pay) {
    struct Case {
        const char* why;
        Record order;
        std::vector<const char*> owned;
        int pay1, pay2, pay3;
    };
    // The figures fit 42 % of the listed pay for a commission and 85 % for a gig, times gear and
    // quality, rounded once at the end. The rush gig is 91 * 0.85 = 77.35, so 77 at three stars;
    // at two, 77.35 * 0.85 = 65.75 pays 66, where rounding to 77 first would give 65. An order
    // without pay counts as 500.
    const Case cases[] = {
        {"commission of 150", Record{{"pay", 150}}, {}, 44, 54, 63},
        {"gig of 60", Record{{"pay", 60}, {"gig", true}}, {}, 36, 43, 51},
        {"rush gig of 91", Record{{"pay", 91}, {"gig", true}, {"mod", "rush"}}, {}, 54, 66, 77},
        {"no pay listed", Record::object(), {}, 147, 179, 210},
        {"20 % gear", Record{{"pay", 150}}, {"mac"}, 53, 64, 76},
        {"gear capped at double", Record{{"pay", 150}}, {"mac", "suite"}, 88, 107, 126},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        World w(order_tables());
        for (const char* id : c.owned) w.s().owned[id] = true;
        Record o = c.order;
        o["wants"] = {{"tone", "peach"}, {"logo", 1}, {"coverage", "full"}};
        // The designs match the logo alone, then tone and logo, then everything, so they earn one,
        // two and three stars and are paid at a quality of 0.70, 0.85 and 1.0.
        const int pays[] = {get_int(w.g().evaluate_design(o, "mint", 1, 0), "pay", -1),
                            get_int(w.g().evaluate_design(o, "peach", 1, 0), "pay", -1),
                            get_int(w.g().evaluate_design(o, "peach", 1, 2), "pay", -1)};
        EXPECT_EQ(pays[0], c.pay1);
        EXPECT_EQ(pays[1], c.pay2);
        EXPECT_EQ(pays[2], c.pay3);
        const Record r = w.g().evaluate_design(o, "peach", 1, 2);
        EXPECT_DOUBLE_EQ(get_real(r, "gear", -1), w.g().pay_mult() - 1);
        EXPECT_DOUBLE_EQ(get_real(r, "bonus", -1), 0.0);
        EXPECT_EQ(get_int(r, "pay_base", -1), get_int(o, "pay", 500));
        // The listings show this figure, so a perfect design pays what was listed.
        EXPECT_EQ(w.g().full_pay(o), c.pay3);
        EXPECT_EQ(get_int(r, "pay_full", -1), c.pay3);
    }
}

// A professionalism item adds its points to the score (capped at 100);
// satisfaction, stars and pay stay as they were.
TEST(Scoring, ProfessionalismEquipmentAddsItsPoints) {
    World w(order_tables());
    w.data("shop.json", R"({"items": [
      {"id": "font", "category": "equipment", "effect": {"type": "prof", "value": 5}},
      {"id": "fake", "category": "life", "effect": {"type": "prof", "value": 50}}]})");
    Record o{{"pay", 150}, {"wants", {{"tone", "peach"}, {"logo", 1}, {"coverage", "full"}}}};
    // The title size misses on purpose: two matches give prof 86, which leaves room below 100 for
    // the 5 points to show. With sat at 84 the later total is (91 + 84) / 2 = 87.5, rounded to 88.
    const Record before = w.g().evaluate_design(o, "peach", 1, 0);
    w.s().owned["fake"] = true;
    EXPECT_EQ(w.g().evaluate_design(o, "peach", 1, 0), before) << "only equipment counts";
    w.s().owned["font"] = true;
    const Record after = w.g().evaluate_design(o, "peach", 1, 0);
    EXPECT_EQ(get_int(before, "prof", -1), 86);
    EXPECT_EQ(get_int(after, "prof", -1), 91);
    EXPECT_EQ(get_int(after, "total", -1), round_half_away((91 + get_int(after, "sat", 0)) / 2.0));
    for (const char* same : {"sat", "stars", "pay"}) EXPECT_EQ(after[same], before[same]) << same;
    EXPECT_EQ(get_int(w.g().evaluate_design(o, "peach", 1, 2), "prof", -1), 100) << "capped";
}

TEST(Scoring, ChangesNothing) {
    World w(order_tables());
    w.s().current_order = w.g().order_by_id("o_yu1");
    // The whole save object is compared, so a change to any saved field would show, not just one
    // to the order.
    const Record before = w.g().save_object();
    w.g().evaluate_design(w.s().current_order, "mint", 2, 2);
    EXPECT_EQ(w.g().save_object(), before);
    EXPECT_EQ(w.changes(), 0);
}

// Her second line on the result card is rationed: each text once a run, taken
// when the order is finished, so a retried design does not use one up.
TEST(Reaction, HerResultLineIsSaidOnceEachTextARun) {
    Files files = order_tables();
    files["result_lines.json"] = R"({"yu": {"praise": ["好一", "好二"], "sad": "再来"}})";
    World w(files);
    const Record o = w.g().order_by_id("o_yu1");
    EXPECT_EQ(get_str(perfect(w.g(), o), "second"), "好一");
    EXPECT_EQ(get_str(perfect(w.g(), o), "second"), "好一") << "evaluating takes nothing";
    // The first two finished orders use up the two praise texts. The third finds none left and
    // gets an empty second line, not a repeat.
    for (const char* want : {"好一", "好二", ""}) {
        Record r = perfect(w.g(), o);
        EXPECT_EQ(get_str(r, "second"), want);
        w.g().finish_order(o, r);
    }
    // Nothing here matches yu's wants, so the design gets one star and the sad line. That entry is
    // a plain string where praise is a list, and it is rationed in the same way.
    Record low = w.g().evaluate_design(o, "peach", 0, 0);
    ASSERT_EQ(get_int(low, "stars", 0), 1);
    EXPECT_EQ(get_str(low, "second"), "再来");
    w.g().finish_order(o, low);
    EXPECT_EQ(get_str(w.g().evaluate_design(o, "peach", 0, 0), "second"), "");
    EXPECT_EQ(w.g().result_second("anon", 3), "");
}

TEST(Reaction, WithoutFurtherLinesAlwaysHerOwnLine) {
    Files files = order_tables();
    files["reactions.json"] = R"({
        "lin": {"base": {"good": "版面很舒服。", "mild": "负空间对了。", "bad": "层级乱了。"}},
        "boss": {"base": {"good": "可以。", "mild": "版面对了。", "bad": "重排。"}, "good": []}})";
    World w(files);
    w.s().current_order = w.g().order_by_id("o_lin1");
    const std::string good = w.g().design_reaction("lin", true, 3);
    EXPECT_EQ(good, "版面很舒服。");
    EXPECT_EQ(w.g().design_reaction("lin", true, 2), "负空间对了。");
    EXPECT_EQ(w.g().design_reaction("lin", false, 2), "层级乱了。");
    for (int d = 1; d <= 30; ++d) {
        w.s().day = d;
        EXPECT_EQ(w.g().design_reaction("lin", true, 3), good);
        EXPECT_EQ(w.g().design_reaction("boss", true, 3), "可以。") << "an empty list adds nothing";
    }
    // A client without lines of her own, or unknown, says the plain line of each kind.
    EXPECT_EQ(w.g().design_reaction("su", true, 3), "收到，挺好的，已打款。");
    EXPECT_EQ(w.g().design_reaction("stranger", true, 3), w.g().design_reaction("anon", true, 3));
    EXPECT_EQ(w.g().design_reaction("anon", true, 2), "重点对上了，其他的凑合。");
    EXPECT_EQ(w.g().design_reaction("anon", false, 1), "不是我要的，先这样吧。");
}

TEST(Reaction, FurtherLinesPickedByOrderAndDay) {
    World w(order_tables());
    const Record o = w.g().order_by_id("o_yu1");
    w.s().current_order = o;
    std::set<std::string> seen;
    // Asking again on the same day, directly or through evaluate_design, must give the same line;
    // only moving the day brings up the others.
    for (int d = 1; d <= 30; ++d) {
        w.s().day = d;
        const std::string line = w.g().design_reaction("yu", true, 3);
        EXPECT_EQ(w.g().design_reaction("yu", true, 3), line) << "same order, same day";
        EXPECT_EQ(get_str(w.g().evaluate_design(o, "mint", 2, 2), "reaction"), line);
        seen.insert(line);
    }
    // The built-in line and the three further ones all turn up over a month.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen.count("好看！") && seen.count("我要挂起来。") && seen.count("就它了。"));
    // The mild kind has no further lines for her.
    EXPECT_EQ(w.g().design_reaction("yu", true, 2), w.g().design_reaction("yu", true, 1));
}

TEST(Reaction, WithNoCurrentOrderTheEmptyIdIsHashed) {
    World w(order_tables());
    const Record o = w.g().order_by_id("o_yu1");
    // The order passed in has an id, yet the line is picked by current_order, which is still empty
    // at this point.
    const std::string none = get_str(w.g().evaluate_design(o, "mint", 2, 2), "reaction");
    w.s().current_order = Record{{"client", "yu"}};  // an order without an id hashes the same
    EXPECT_EQ(w.g().design_reaction("yu", true, 3), none);
    // Without a current order the focus is the tone, so yu's logo no longer decides.
    w.s().current_order = Record::object();
    // Only mint matches. With tone as the focus that gives 62 + 6 = 68; with yu's logo as the
    // focus it would be 62 - 14 = 48.
    EXPECT_EQ(get_int(w.g().evaluate_design(o, "mint", 0, 0), "sat", 0), 68);
}

TEST(TextHash, StableAndNonNegative) {
    for (const char* s :
         {"", "x1", "gig_12_3", "repeat_30_9", "很长的订单编号很长的订单编号很长的订单编号"}) {
        // A hash used to pick from a list by remainder must not be negative, since in C++ the
        // remainder of a negative number is not positive.
        EXPECT_GE(Game::text_hash(s), 0) << s;
        EXPECT_EQ(Game::text_hash(s), Game::text_hash(std::string(s))) << s;
    }
    EXPECT_NE(Game::text_hash("gig_1_0"), Game::text_hash("gig_1_1"));
}

}  // namespace
}  // namespace dl::test
