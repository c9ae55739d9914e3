// The work loop's own rules, free of its views: start picks, quotes, poster
// fit and element sizes, the hint, result faces and fit, summary lines by day
// and the game-over texts.
#include "router_fixture.h"
#include "screens/day_summary_screen.h"
#include "screens/gameover_screen.h"
#include "screens/result_screen.h"
#include "screens/work_screen.h"
#include "ui/order/poster_element.h"

namespace dl::test {
namespace {

// Adds nothing to RouterTest. The bare game_ that the tests below read and edit is inherited from
// it.
class WorkRules : public RouterTest {};

// Builds the record of what an order wants. title_size stands for the layout row: 0 is read as 留白
// and 2 as 满版 in the quotes and the hint below.
Record targets(const char* tone, int logo, int title_size) {
    return Record{{"tone", tone}, {"logo", logo}, {"title_size", title_size}};
}

// A start that already matched a row would hand the player part of the answer, so each pick must
// differ from its target. For sky, 1, 0 the start is peach, 0, 2: no row agrees.
TEST_F(WorkRules, EveryOrderStartsWithAllThreePicksWrong) {
    struct Case {
        Record t;
        WorkPicks start;
    };
    // Picks are listed as tone, logo, layout. The peach target is the one that starts on mint; the
    // other tones, even an unknown one, start on peach. A small logo starts large, and the other
    // two sizes start small.
    const Case cases[] = {
        {targets("peach", 0, 2), {"mint", 2, 0}},  // 薄荷绿, 大, 留白
        {targets("sky", 1, 0), {"peach", 0, 2}},   // 粉色, 小, 满版
        {targets("gold", 2, 2), {"peach", 0, 0}},
        {targets("red", 1, 2), {"peach", 0, 0}},  // outside the four
    };
    for (const Case& c : cases) EXPECT_EQ(start_picks(*game_, c.t), c.start) << c.t.dump();
    // The table above pins exact picks for a few targets; this sweep checks the rule itself over
    // the game's own tones, so a tone added to TONES is covered too. Size 1 is left out because
    // targets are only built with 0 or 2 here.
    for (const char* tone : Game::TONES)
        for (int logo = 0; logo < 3; ++logo)
            for (int size : {0, 2}) {
                const Record t = targets(tone, logo, size);
                EXPECT_EQ(match_count(start_picks(*game_, t), t), 0) << t.dump();
            }
}

// Each row counts one point on its own. Against sky, 1, 2 the picks mint, 1, 1 score 1, for the
// logo alone.
TEST_F(WorkRules, MatchesCountTheThreeRowsAndTheMiddleLayoutNeverMatches) {
    const Record t = targets("sky", 1, 2);
    EXPECT_EQ(match_count({"sky", 1, 2}, t), 3);
    EXPECT_EQ(match_count({"sky", 0, 2}, t), 2);
    EXPECT_EQ(match_count({"mint", 1, 1}, t), 1);
    // Tone and logo are copied from the target, so the score of 2 shows that layout 1 alone fails,
    // whichever end the target wants.
    for (const char* tone : Game::TONES)
        for (int logo = 0; logo < 3; ++logo)
            for (int size : {0, 2}) {
                const Record target = targets(tone, logo, size);
                EXPECT_EQ(match_count({tone, logo, 1}, target), 2) << "适中 is never wanted";
            }
}

TEST_F(WorkRules, QuotesComeFromTheDemandsOrFromTheTargets) {
    // The demands are out of order on purpose: coverage comes before tone, font belongs to none of
    // the three rows, and logo is absent. The line must sort them, drop the font and fill the logo
    // from the target.
    const Record quoted = Record::parse(R"({"demands": [
        {"key": "coverage", "text": "字少一点。"}, {"key": "font", "text": "换个字体。"},
        {"key": "tone", "text": "暖一点。"}]})");
    struct Case {
        const char* name;
        Record order, t;
        const char* line;
    };
    // An empty order has no demands, so its three phrases come from the targets, joined by two
    // spaces. An unknown tone still gets a general phrase instead of a gap.
    const Case cases[] = {
        {"quoted, in tone-logo-coverage order", quoted, targets("mint", 1, 0),
         "暖一点。  logo 中等就好，不大不小。  字少一点。"},
        {"mint, small",
         {},
         targets("mint", 0, 2),
         "颜色再清爽一点。  logo 收着点，别抢主体。  版面填满一点，热闹。"},
        {"medium logo has its own quote",
         {},
         targets("peach", 1, 0),
         "颜色再甜一点。  logo 中等就好，不大不小。  留白多一点，别太挤。"},
        {"sky, large",
         {},
         targets("sky", 2, 0),
         "颜色再干净一点。  logo 大一点，要一眼看到。  留白多一点，别太挤。"},
        {"gold",
         {},
         targets("gold", 2, 2),
         "颜色再高级一点。  logo 大一点，要一眼看到。  版面填满一点，热闹。"},
        {"a tone outside the four",
         {},
         targets("red", 2, 2),
         "颜色再对味一点。  logo 大一点，要一眼看到。  版面填满一点，热闹。"},
    };
    for (const Case& c : cases) EXPECT_EQ(quote_line(c.order, c.t), c.line) << c.name;
    EXPECT_EQ(quote_line(quoted, targets("mint", 1, 0)).find("字体"), std::string::npos);
}

TEST_F(WorkRules, QuotesShowFrom810AndThePosterScalesWithTheCanvas) {
    struct Case {
        int h;
        bool quotes;
        double scale;
    };
    // Between the limits the scale equals the height over 1275: 810 / 1275 = 0.6353. At 400 that
    // would be 0.31 and at 2000 it would be 1.57, so the result is held to 0.55 and 0.9.
    const Case cases[] = {{720, false, 0.5647},
                          {810, true, 0.6353},
                          {900, true, 0.7059},
                          {400, false, 0.55},
                          {2000, true, 0.9}};
    for (const Case& c : cases) {
        EXPECT_EQ(shows_quotes(c.h), c.quotes) << c.h;
        EXPECT_NEAR(poster_scale(c.h), c.scale, 1e-3) << c.h;
    }
}

TEST_F(WorkRules, ElementSizesFollowTheirTypeAndStep) {
    struct Case {
        const char* type;
        int step;
        double w, h;
    };
    // Step 1 is the base size, and steps 0 and 2 are 0.82 and 1.18 times it: a title is 470 wide,
    // so 385.4 and 554.6. Steps outside the range are clamped, -3 to 0 and 9 to 2.
    const Case cases[] = {
        {"title", 0, 385.4, 108.2}, {"title", 1, 470, 132},  {"title", 2, 554.6, 155.8},
        {"logo", 0, 123, 123},      {"logo", 2, 177, 177},   {"tag", 1, 340, 92},
        {"visual", 1, 320, 320},    {"banner", 1, 300, 120}, {"title", -3, 385.4, 108.2},
        {"logo", 9, 177, 177},
    };
    for (const Case& c : cases) {
        const QSizeF s = PosterElement::size_for(c.type, c.step);
        EXPECT_NEAR(s.width(), c.w, 0.1) << c.type << c.step;
        EXPECT_NEAR(s.height(), c.h, 0.1) << c.type << c.step;
    }
}

TEST_F(WorkRules, HintNamesTheTargetsAndThePassCountsUp) {
    EXPECT_EQ(hint_text(targets("sky", 1, 0)), "她要：天蓝 / logo 中 / 版面 留白");
    EXPECT_EQ(hint_text(targets("gold", 2, 2)), "她要：金色 / logo 大 / 版面 满版");
    // Values out of range still give a full hint: an unknown tone reads as 粉色, logo 7 is held to
    // the largest and layout -1 to the lowest.
    EXPECT_EQ(hint_text(targets("red", 7, -1)), "她要：粉色 / logo 大 / 版面 留白");
    struct Case {
        double left;
        int minutes;
    };
    // Seconds left are rounded up to whole minutes, so 1741 still shows 30 and 61 shows 2. The
    // count never drops under 1, even 10 seconds past the end.
    for (const Case& c :
         {Case{1800, 30}, Case{1741, 30}, Case{61, 2}, Case{60, 1}, Case{0.5, 1}, Case{-10, 1}})
        EXPECT_EQ(free_hint_minutes(1000.0, 1000.0 + c.left), c.minutes) << c.left;
}

TEST_F(WorkRules, ResultFaceAndBubbleByStars) {
    struct Face {
        const char* cid;
        int stars;
        const char* expr;
    };
    for (const Face& f : {Face{"yu", 3, "happy"}, Face{"yu", 2, "calm"}, Face{"yu", 1, "angry"},
                          Face{"lin", 1, "angry"}})
        EXPECT_EQ(result_expr(*game_, f.cid, f.stars), f.expr) << f.cid << f.stars;
    // A client drawn without "happy" nor "calm" takes her own pick at three stars.
    EXPECT_EQ(result_expr(*game_, "nobody", 3), game_->pick_expr("nobody"));

    const Record& yu = game_->character("yu");
    const std::string sad = game_->result_second("yu", 1);
    // Must stop the test when empty: an empty second line is left out of the bubble, so the
    // two-line cases below would expect text that cannot appear.
    ASSERT_FALSE(sad.empty());
    struct Bubble {
        const char* name;
        const char* cid;
        Record result;
        std::string text;
    };
    // The first line is the reaction, or the character's own line for the stars when the reaction
    // is empty: sad at one star, praise at three. The second line follows after a line break only
    // if there is one.
    const Bubble cases[] = {
        {"her own sad line, then her result line", "yu",
         Record{{"stars", 1}, {"reaction", ""}, {"second", sad}},
         "「" + get_str(yu, "sad") + "」\n「" + sad + "」"},
        {"the reaction first", "yu", Record{{"stars", 1}, {"reaction", "不行。"}, {"second", sad}},
         "「不行。」\n「" + sad + "」"},
        {"her result line said out", "yu",
         Record{{"stars", 1}, {"reaction", "不行。"}, {"second", ""}}, "「不行。」"},
        {"the online client has one line", "anon", Record{{"stars", 3}},
         "「" + get_str(game_->character("anon"), "praise") + "」"},
        {"an unknown client, the fallback profile", "nobody", Record{{"stars", 2}}, "「嗯。」"},
    };
    for (const Bubble& b : cases)
        EXPECT_EQ(result_bubble(*game_, b.cid, b.result), b.text) << b.name;
}

TEST_F(WorkRules, ResultCardShrinksToFitButNotBelowItsFloor) {
    struct Case {
        const char* name;
        QSizeF avail, card;
        double current, scale;
    };
    // The scale is the tighter of the two ratios, at most 1: 700 / 800 = 0.875 for the tall card.
    // The floor wins at 300 / 800 = 0.375, which gives 0.62. A current scale of 0.8 is kept when
    // there is room again, so the card does not grow back.
    const Case cases[] = {
        {"fits", {1400, 780}, {880, 700}, 1.0, 1.0},
        {"too tall", {1400, 700}, {880, 800}, 1.0, 0.875},
        {"too wide", {600, 780}, {880, 700}, 1.0, 600.0 / 880},
        {"far too big: the floor", {400, 300}, {880, 800}, 1.0, 0.62},
        {"fits again: a smaller scale stays", {1400, 780}, {880, 700}, 0.8, 0.8},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(result_fit(c.avail, c.card, c.current), c.scale, 1e-6) << c.name;
    // The sign carries its own trailing space, and the negative one is the typographic minus, not
    // a hyphen; a comparison with "- " would fail.
    EXPECT_EQ(note_sign(5), "+ ");
    EXPECT_EQ(note_sign(-14), "− ");
    EXPECT_EQ(note_sign(0), "· ");
}

TEST_F(WorkRules, ThePayLineSaysHowTheListedPayBecameThePay) {
    struct Case {
        Record result;
        const char* line;
    };
    // The line shows the listed pay_full, not the pay received. The percentage agrees with
    // quality, not with the rounded pay: 63 * 0.85 = 53.55 is paid as 54, and 54 / 63 would read
    // as 85.7%.
    const Case cases[] = {
        {{{"pay", 63}, {"pay_full", 63}, {"stars", 3}, {"quality", 1.0}}, "报酬 ¥63 · 三星拿满"},
        {{{"pay", 54}, {"pay_full", 63}, {"stars", 2}, {"quality", 0.85}}, "报酬 ¥63 · 两星拿 85%"},
        {{{"pay", 44}, {"pay_full", 63}, {"stars", 1}, {"quality", 0.7}}, "报酬 ¥63 · 一星拿 70%"},
        {{{"pay", 10}}, ""},  // a result from outside names no listing
    };
    for (const Case& c : cases) EXPECT_EQ(pay_share_line(c.result), c.line) << c.result.dump();
}

TEST_F(WorkRules, SummaryLinesByDayAndFigures) {
    struct Week {
        int day;
        const char* wd;
    };
    // Day 1 is a Monday and the week wraps every seven days, so 30 falls on 二. Day 0 must wrap
    // back to 日; a plain (day - 1) % 7 gives -1 there in C++.
    for (const Week& w : {Week{1, "一"}, Week{6, "六"}, Week{7, "日"}, Week{8, "一"},
                          Week{30, "二"}, Week{31, "三"}, Week{0, "日"}})
        EXPECT_EQ(weekday_char(w.day), w.wd) << w.day;

    // The last night speaks of the contest and leads to its result; later
    // nights, once it was shown, go on as ordinary days.
    struct Day {
        const char* name;
        int day;  // the new day, after the close
        bool ready, seen;
        const char* contest;
        const char* stamina;
        const char* tip;
        const char* next;
    };
    const Day days[] = {
        {"early", 6, false, false, "大赛作品 · 第 21 天解锁原创单元", "明天体力恢复至 100",
         "明天：接一单，或者去见见她们。", "进入第 6 天"},
        {"the close of day 20", 21, false, false, "大赛作品 · 还没开始，去电脑做一张只属于自己的图",
         "明天体力恢复至 100", "明天：去电脑做大赛作品，第 30 天要交。", "进入第 21 天"},
        {"entry done, deadline near", 28, true, false, "大赛作品 · 已完成，记得第 30 天交出去",
         "明天体力恢复至 100", "明天：截稿只剩 2 天，先接一单稳稳现金流。", "进入第 28 天"},
        // The eve of the deadline counts no days left: tomorrow is the day itself.
        {"the eve of the deadline", 30, true, false, "大赛作品 · 已完成，记得第 30 天交出去",
         "明天体力恢复至 100", "明天：截稿日。把该交的交了，再去见见想见的人。", "进入第 30 天"},
        {"the deadline with an entry", 31, true, false, "大赛作品 · 已交出，今晚就出评审结果", "",
         "截稿日过去了。去看看评审的结果吧。", "看大赛结果"},
        {"the deadline without one", 31, false, false, "大赛作品 · 没有交出作品", "",
         "截稿日过去了。去看看评审的结果吧。", "看大赛结果"},
        {"after the result", 32, false, true, "大赛作品 · 评审已结束 · 未提交",
         "明天体力恢复至 100", "明天：接一单，或者去见见她们。", "进入第 32 天"},
    };
    // The game is shared by the rows, so each one sets the day, the seen flag and the entry
    // afresh; an empty object clears the entry left by the row before.
    for (const Day& d : days) {
        RunState& s = game_->edit();
        s.day = d.day;
        s.contest_seen = d.seen;
        s.contest_work =
            d.ready ? Record{{"complete", true}, {"concept", "city"}} : Record::object();
        // The state already holds the new day, while the call takes the day just closed. With day
        // 28 the closed day is 27, and the tip counts 30 - 28 = 2 days left.
        const SummaryLines l = summary_lines(*game_, d.day - 1);
        EXPECT_EQ(l.contest, d.contest) << d.name;
        EXPECT_EQ(l.stamina, d.stamina) << d.name;
        EXPECT_EQ(l.tip, d.tip) << d.name;
        EXPECT_EQ(l.next, d.next) << d.name;
    }

    struct Count {
        int target;
        double t;
        int shown;
    };
    // The figures fit a count that waits until 0.2, then eases out to the full value at 0.9. At
    // 0.55 half the time has gone: 1 - 0.5 * 0.5 = 0.75, and 800 shows 600. For 3 at 0.3 the value
    // is about 0.8 and rounds to 1. Negative targets end on their own value.
    for (const Count& c :
         {Count{860, 0, 0}, Count{860, 0.2, 0}, Count{800, 0.55, 600}, Count{860, 0.9, 860},
          Count{860, 5, 860}, Count{-35, 0.9, -35}, Count{3, 0.3, 1}})
        EXPECT_EQ(summary_count(c.target, c.t), c.shown) << c.target << " at " << c.t;
}

// A kind may mix its sources: moved_out borrows the head of giveup and the body of evict. Bodies
// are read from the game's tables, so rewording them there does not break the test.
TEST_F(WorkRules, GameOverTextsByKind) {
    const Tables& t = game_->tables();
    auto head = [&](const char* k) { return get_str(get_obj(t.gameover, k), "head"); };
    auto body = [&](const char* k) { return get_str(get_obj(t.gameover, k), "body"); };
    struct Case {
        const char* kind;
        std::string head, body;
        std::string badge;
    };
    const Case cases[] = {
        {"broke", "撑 不 下 去 了", body("broke"), "giveup"},
        {"giveup", "混 不 下 去 了", body("giveup"), "giveup"},
        {"evict", "没 能 留 下", body("evict"), "evict"},
        {"moved_out", head("giveup"), body("evict"), "giveup"},
    };
    for (const Case& c : cases) {
        const GameOverTexts tx = gameover_texts(t, c.kind);
        EXPECT_EQ(tx.head, c.head) << c.kind;
        EXPECT_EQ(tx.body, c.body) << c.kind;
        EXPECT_EQ(tx.badge, c.badge) << c.kind;
    }
    // The stat is a template filled with the day and then the money. A kind with no entry among
    // the cases above, "other", still gets a sentence of its own.
    EXPECT_EQ(gameover_stat(gameover_texts(t, "broke").stat, 17, 6), "第 17 天，账户还剩 ¥6");
    EXPECT_EQ(gameover_stat(gameover_texts(t, "other").stat, 30, 312), "存了 30 天，最后剩下 ¥312");
}

}  // namespace
}  // namespace dl::test
