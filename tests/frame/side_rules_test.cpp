// The pure rules behind the side jobs and the contest views: the fishing hit
// test and its one geometry, the cursor's motion, the stall's offer lines and
// sums, the contest editor's footer by state and day, and the judging card's
// lines by rank.
#include <gtest/gtest.h>

#include "kit/style.h"
#include "model/rng.h"
#include "screens/location_panels.h"
#include "ui/side/contest_view.h"
#include "ui/side/contest_work_view.h"
#include "ui/side/fishing_view.h"
#include "ui/side/stall_view.h"

namespace dl {
namespace {

// The zone's width is 0.60 - 0.40 = 0.2 and the perfect band reaches 0.036 to each side of the
// middle. So 0.463, which is 0.037 away, is a plain hit, and 0.465, which is 0.035 away, is
// perfect. The rows stay 0.001 off the band's edge, where rounding could tip the answer, but do
// test the zone's own ends exactly.
TEST(FishingRules, HitTestIncludesBothEndsAndNamesThePerfectBand) {
    const FishZone z{0.40, 0.60};  // width 0.2: perfect within 0.036 of 0.5
    struct Case {
        double pos;
        CastKind kind;
    };
    const Case cases[] = {
        {0.3999, CastKind::Miss},   {0.40, CastKind::Hit},     {0.463, CastKind::Hit},
        {0.465, CastKind::Perfect}, {0.50, CastKind::Perfect}, {0.535, CastKind::Perfect},
        {0.537, CastKind::Hit},     {0.60, CastKind::Hit},     {0.6001, CastKind::Miss},
        {0.0, CastKind::Miss},      {1.0, CastKind::Miss},
    };
    for (const Case& c : cases) EXPECT_EQ(cast_kind(z, c.pos), c.kind) << c.pos;
}

TEST(FishingRules, WhatIsDrawnInsideTheZoneIsAHit) {
    // The cursor's centre over the drawn band exactly when the rule says hit,
    // whatever the bar's laid-out width.
    for (qreal width : {800.0, 640.0, 1211.0}) {
        const FishBarGeometry g{width, 76, 8};
        for (const FishZone z :
             {FishZone{0.12, 0.30}, FishZone{0.55, 0.81}, FishZone{0.68, 0.86}}) {
            const QRectF band = g.zone_rect(z);
            // Steps of a thousandth land exactly on every zone end used here: 120 / 1000.0 gives
            // the same double as the literal 0.12. The inclusive ends are therefore tested, not
            // just points near them.
            for (int i = 0; i <= 1000; ++i) {
                const double pos = i / 1000.0;
                const QRectF cur = g.cursor_rect(pos);
                const qreal cx = cur.center().x();
                // The slack only takes up rounding in the rectangle arithmetic. Without it a
                // cursor exactly on an end could be drawn a hair outside a band that the rule
                // counts it in.
                const bool drawn_inside = cx >= band.left() - 1e-9 && cx <= band.right() + 1e-9;
                // An assertion that stops at the first mismatch, since a wrong geometry would
                // otherwise print thousands of lines from these nested loops.
                ASSERT_EQ(drawn_inside, cast_kind(z, pos) != CastKind::Miss)
                    << "width " << width << " pos " << pos;
                // The whole cursor has to stay on the bar even at positions 0 and 1, so its centre
                // cannot simply sit at pos times width. The zone has to be mapped in the same way
                // as the cursor, or the check above fails towards the ends.
                ASSERT_GE(cur.left(), 0);
                ASSERT_LE(cur.right(), width + 1e-9);
            }
        }
    }
}

TEST(FishingRules, CursorBouncesAtTheEndsAndIgnoresTheFrameRate) {
    struct Case {
        FishCursor from;
        double dt;
        double pos;
        int dir;
    };
    // The first two rows fix the speed: 0.085 in 0.1 s is 0.85 bar lengths a second. From 0.95 the
    // cursor would reach 1.035; it stops at 1.0 and turns, and the extra 0.035 is dropped, not
    // reflected to 0.965. A zero step at the end must not turn it again, and a step of two seconds
    // still makes just one bounce.
    const Case cases[] = {
        {{0.5, 1}, 0.1, 0.585, 1}, {{0.5, -1}, 0.1, 0.415, -1}, {{0.95, 1}, 0.1, 1.0, -1},
        {{0.05, -1}, 0.1, 0.0, 1}, {{1.0, -1}, 0.0, 1.0, -1},   {{0.2, 1}, 2.0, 1.0, -1},
    };
    for (const Case& c : cases) {
        const FishCursor out = step_fish_cursor(c.from, c.dt);
        EXPECT_NEAR(out.pos, c.pos, 1e-9) << c.from.pos << " " << c.dt;
        EXPECT_EQ(out.dir, c.dir) << c.from.pos << " " << c.dt;
    }
    // Both runs cover 0.3 s and end at 0.2 + 0.255 = 0.455, well short of the end. That matters
    // because a bounce drops the overshoot, so runs that touch an end may differ by step size.
    FishCursor a{0.2, 1}, b{0.2, 1};
    a = step_fish_cursor(a, 0.3);
    for (int i = 0; i < 6; ++i) b = step_fish_cursor(b, 0.05);
    EXPECT_NEAR(a.pos, b.pos, 1e-9);
}

TEST(FishingRules, ZoneAndCursorDrawsStayInTheirRanges) {
    // A fixed seed makes the 2000 draws the same on each run, so a failure can be repeated.
    Rng rng(7);
    for (int i = 0; i < 2000; ++i) {
        const FishZone z = draw_fish_zone(rng);
        // The zone's limits get a small slack because its width and end come out of floating point
        // sums and differences. The cursor's limits below are compared without one.
        ASSERT_GE(z.width(), 0.18 - 1e-9);
        ASSERT_LE(z.width(), 0.26 + 1e-9);
        ASSERT_GE(z.start, 0.12 - 1e-9);
        ASSERT_LE(z.end, 0.86 + 1e-9);
        const FishCursor c = draw_fish_cursor(rng);
        ASSERT_GE(c.pos, 0.12);
        ASSERT_LE(c.pos, 0.88);
        // The cursor starts towards the farther end: right from the left half, left from the right
        // half. A draw of exactly 0.5 counts as the right half and goes left.
        ASSERT_EQ(c.dir, c.pos < 0.5 ? 1 : -1);
    }
}

TEST(FishingRules, StatusLinesByCast) {
    EXPECT_EQ(cast_status_text(CastKind::Perfect, "鲈鱼"), "完美收竿！钓到了 鲈鱼。");
    EXPECT_EQ(cast_status_text(CastKind::Hit, "鲫鱼"), "上钩了！钓到了 鲫鱼。");
    // An empty name falls back to the general word for fish, so the sentence still reads. The miss
    // line below leaves out the name it is given.
    EXPECT_EQ(cast_status_text(CastKind::Hit, ""), "上钩了！钓到了 鱼。");
    EXPECT_EQ(cast_status_text(CastKind::Miss, "鲫鱼"), "脱钩了……鱼影从钩边滑了过去。");
}

TEST(StallRules, OfferLinesOneCustomerAfterAnother) {
    const std::vector<double> rates{0.96, 1.2, 0.75};
    struct Case {
        int base;
        int index;
        const char* customer;
        const char* offer;
        const char* status;
        const char* wait;
    };
    // The index counts from 0 and the customer line from 1. Prices round to the nearest yuan: 140
    // x 0.96 = 134.4 shows 134, and 2 x 0.75 = 1.5 shows 2. Only the last customer changes the
    // waiting button's caption, because after that one there is nobody left to wait for.
    const Case cases[] = {
        {140, 0, "第 1 位顾客 / 共 3 位", "出价 ¥134", "估值的 96%。", "再 等 等"},
        {140, 1, "第 2 位顾客 / 共 3 位", "出价 ¥168", "估值的 120%。", "再 等 等"},
        {140, 2, "第 3 位顾客 / 共 3 位", "出价 ¥105", "估值的 75%。", "按 六 折 收 摊"},
        {2, 2, "第 3 位顾客 / 共 3 位", "出价 ¥2", "估值的 75%。", "按 六 折 收 摊"},  // 1.5 up
        {0, 0, "第 1 位顾客 / 共 3 位", "出价 ¥0", "估值的 96%。", "再 等 等"},
    };
    for (const Case& c : cases) {
        const StallOfferText t = stall_offer_text(c.base, rates, c.index);
        EXPECT_EQ(t.customer, c.customer) << c.base << "/" << c.index;
        EXPECT_EQ(t.offer, c.offer) << c.base << "/" << c.index;
        EXPECT_EQ(t.status, c.status) << c.base << "/" << c.index;
        EXPECT_EQ(t.wait, c.wait) << c.base << "/" << c.index;
    }
}

TEST(StallRules, SaleSumsAndTheFloatingAmount) {
    struct Case {
        int base;
        double rate;
        int sales;
        const char* status;
        const char* float_text;
    };
    // The second row ties STALL_LAST_RATE to 0.6, since 140 x 0.6 = 84. The last two rows sell for
    // less than the fee. A loss puts its minus after the yuan sign in the status line but before
    // it in the floating amount, and a profit of zero still floats with a plus.
    const Case cases[] = {
        {140, 1.3, 182, "成交：卖出 ¥182，扣摊位费净赚 ¥132。", "+¥132"},
        {140, STALL_LAST_RATE, 84, "成交：卖出 ¥84，扣摊位费净赚 ¥34。", "+¥34"},
        {50, 1.0, 50, "成交：卖出 ¥50，扣摊位费净赚 ¥0。", "+¥0"},
        {40, 0.66, 26, "成交：卖出 ¥26，扣摊位费净赚 ¥-24。", "-¥24"},  // 26.4 down
        {50, 0.75, 38, "成交：卖出 ¥38，扣摊位费净赚 ¥-12。", "-¥12"},  // 37.5 up
    };
    for (const Case& c : cases) {
        const int sales = stall_price(c.base, c.rate);
        EXPECT_EQ(sales, c.sales) << c.base << " x " << c.rate;
        // The fee comes off the rounded price, not the raw product: 40 x 0.66 = 26.4 is first 26,
        // then 26 - 50 = -24.
        const int profit = sales - STALL_FEE;
        EXPECT_EQ(stall_sale_status(QStringLiteral("成交"), sales, profit), c.status);
        EXPECT_EQ(money_float_text(profit), c.float_text);
    }
}

TEST(PanelRules, WeekdayNamesFromDayOne) {
    // Day 1 is a Monday and the names repeat every seven days: 8 leaves 1 and is a Monday again,
    // 30 leaves 2 and is a Tuesday. Day 7 and day 0 both leave 0, which is Sunday.
    const std::pair<int, const char*> cases[] = {{1, "一"}, {5, "五"},  {6, "六"}, {7, "日"},
                                                 {8, "一"}, {30, "二"}, {0, "日"}};
    for (const auto& [day, name] : cases) EXPECT_EQ(weekday_name(day), name) << day;
}

TEST(ContestEditorRules, FooterByStateAndDay) {
    // Builds the input for an entry that is not finished yet; ready is left as it comes. The cost
    // is fixed at 20, so a stamina of 19 is one short.
    auto unready = [](int day, bool theme, bool statement, int stamina) {
        ContestFooterInput in;
        in.day = day, in.theme_chosen = theme, in.statement_chosen = statement;
        in.stamina = stamina, in.cost = 20;
        return in;
    };
    struct Case {
        const char* what;
        ContestFooterInput in;
        bool finish_enabled;
        const char* rush;  // "" when not offered
        bool rush_enabled;
    };
    // The rush appears from day 29 and is still there on day 31. Both buttons need a theme and a
    // statement, but only finishing is held back by stamina: with 19 of 20 the rush stays enabled.
    const Case cases[] = {
        {"day 28, both picked", unready(28, true, true, 100), true, "", false},
        {"day 28, no statement", unready(28, true, false, 100), false, "", false},
        {"day 29 offers the rush", unready(29, true, true, 100), true, "通 宵 赶 工（评分 ×0.7）",
         true},
        {"day 29 short of stamina", unready(29, true, true, 19), false, "通 宵 赶 工（评分 ×0.7）",
         true},
        {"day 30, nothing picked", unready(30, false, false, 100), false,
         "通 宵 赶 工（评分 ×0.7）", false},
        {"day 31 still offers it", unready(31, true, true, 100), true, "通 宵 赶 工（评分 ×0.7）",
         true},
    };
    for (const Case& c : cases) {
        const ContestFooter f = contest_footer(c.in);
        EXPECT_EQ(f.finish_caption, "完 成 作 品（体力 -20）") << c.what;
        EXPECT_EQ(f.finish_enabled, c.finish_enabled) << c.what;
        EXPECT_EQ(f.hint_line, "完成后每天可加入一条新感悟。") << c.what;
        EXPECT_EQ(f.rush_caption, c.rush) << c.what;
        EXPECT_EQ(f.rush_enabled, c.rush_enabled) << c.what;
        // A greyed button says why; one that takes presses says nothing.
        EXPECT_EQ(f.finish_why.isEmpty(), c.finish_enabled) << c.what;
        // With no rush offered the expected caption is empty, so *c.rush is the end mark and the
        // reason must be empty too. On day 28 that holds although rush_enabled is false.
        EXPECT_EQ(f.rush_why.isEmpty(), c.rush_enabled || !*c.rush) << c.what;
        // The done line and the revise button belong to an entry that is ready, so none of these
        // inputs may fill them.
        EXPECT_TRUE(f.done_line.isEmpty() && f.revise_caption.isEmpty()) << c.what;
    }
}

TEST(ContestEditorRules, FooterOfAReadyEntry) {
    // Today is fixed at day 25, so a last_day of 25 means the entry was already changed today and
    // 24 means yesterday. The points default to 2, which is what the revise captions show unless a
    // row passes fewer.
    auto ready = [](int last_day, int revisions, const char* next, const char* bonus,
                    bool can_revise, int stamina, int points = 2) {
        ContestFooterInput in;
        in.ready = true, in.day = 25, in.last_revision_day = last_day, in.revisions = revisions;
        in.next_insight = QString::fromUtf8(next), in.next_bonus = QString::fromUtf8(bonus);
        in.can_revise = can_revise, in.cost = 10, in.stamina = stamina;
        in.insight_points = points;
        return in;
    };
    struct Case {
        const char* what;
        ContestFooterInput in;
        const char* insight;
        bool named;
        const char* bonus;
        const char* revise;
        bool revise_enabled;
    };
    // For an entry changed today, zero revisions gives the line for one just finished, and one or
    // more gives the line for one already revised. Stamina of 9 against a cost of 10 greys the
    // button but keeps its caption. With one point of room the captions fall from +2 to +1; with
    // none they say the total is full, yet the button stays enabled.
    const Case cases[] = {
        {"finished today", ready(25, 0, "林砚", "", false, 80), "明天起每天可加入一条新感悟。",
         false, "", "", false},
        {"rushed today (two revisions)", ready(25, 2, "林砚", "", false, 80),
         "今天已改过，明天再来。", false, "", "", false},
        {"revised today", ready(25, 1, "林砚", "", false, 80), "今天已改过，明天再来。", false, "",
         "", false},
        {"no insight waits", ready(24, 1, "", "", false, 80), "暂无新感悟。", false, "", "", false},
        {"an insight waits", ready(24, 1, "林砚", "", true, 80), "今日感悟：林砚", true, "",
         "写 入 今 日 感 悟（体力 -10 · +2 分）", true},
        {"short of stamina", ready(24, 1, "林砚", "", true, 9), "今日感悟：林砚", true, "",
         "写 入 今 日 感 悟（体力 -10 · +2 分）", false},
        {"a bonus at full affinity", ready(25, 1, "", "阿曼", false, 80), "今天已改过，明天再来。",
         false, "满好感感悟 · 阿曼（+2 分）", "", false},
        {"the total has one point of room", ready(24, 1, "林砚", "阿曼", true, 80, 1),
         "今日感悟：林砚", true, "满好感感悟 · 阿曼（+1 分）",
         "写 入 今 日 感 悟（体力 -10 · +1 分）", true},
        {"the total is full", ready(24, 1, "林砚", "阿曼", true, 80, 0), "今日感悟：林砚", true,
         "满好感感悟 · 阿曼（总分已满，不再加分）",
         "写 入 今 日 感 悟（体力 -10 · 总分已满，不再加分）", true},
    };
    for (const Case& c : cases) {
        const ContestFooter f = contest_footer(c.in);
        EXPECT_EQ(f.done_line, "已完成 · 第 30 天评审") << c.what;
        EXPECT_EQ(f.insight_line, c.insight) << c.what;
        // The flag is set only when the line really names a person. The rows for today's changes
        // pass a waiting name as well and still expect false, so it cannot be taken from
        // next_insight alone.
        EXPECT_EQ(f.insight_named, c.named) << c.what;
        EXPECT_EQ(f.bonus_caption, c.bonus) << c.what;
        EXPECT_EQ(f.revise_caption, c.revise) << c.what;
        EXPECT_EQ(f.revise_enabled, c.revise_enabled) << c.what;
        // As with the rush above, a reason is expected only for a button that is shown but greyed.
        // An empty caption needs no reason.
        EXPECT_EQ(f.revise_why.isEmpty(), c.revise_enabled || !*c.revise) << c.what;
        EXPECT_TRUE(f.finish_caption.isEmpty() && f.rush_caption.isEmpty()) << c.what;
    }
}

TEST(ContestEditorRules, PreviewColoursByTone) {
    struct Case {
        const char* tone;
        QColor fill;
        bool dark_ink;
    };
    // An empty tone and an unknown one such as plum both fall back to the colours of peach.
    const Case cases[] = {{"peach", Style::PINK, false}, {"mint", Style::MINT, true},
                          {"sky", Style::SKY, false},    {"gold", Style::GOLD_LIGHT, true},
                          {"", Style::PINK, false},      {"plum", Style::PINK, false}};
    for (const Case& c : cases) {
        const PreviewColors p = preview_colors(c.tone);
        EXPECT_EQ(p.fill, c.fill) << c.tone;
        // Only white against not white is checked, so the exact dark ink may change without
        // breaking this.
        EXPECT_EQ(p.ink != QColor(Qt::white), c.dark_ink) << c.tone;
    }
}

TEST(ContestCardRules, LinesByRank) {
    // The parts add up to the total here: 40 + 35 + 15 + 0 + 8 = 98. The records below are copied
    // from this one, so a change here reaches them too.
    const Record gold{{"rank", "gold"},
                      {"title", "金奖"},
                      {"orders", 12},
                      {"work_title", "江的两岸"},
                      {"concept_name", "一条江"},
                      {"total", 98},
                      {"emergency", false},
                      {"theme", 40},
                      {"visual", 35},
                      {"statement", 15},
                      {"portfolio", 0},
                      {"insight", 8},
                      {"insight_count", 4},
                      {"prize", 3000}};
    Record rushed = gold;
    // The card prints the stored total and does not add the parts up again: they come to 90 here
    // and the line still reads 69. With insight at 0 its line is dropped, even though
    // insight_count is still 4.
    rushed["rank"] = "short", rushed["title"] = "入围", rushed["total"] = 69;
    rushed["emergency"] = true, rushed["insight"] = 0, rushed["prize"] = 1000;
    Record lost = rushed;
    lost["rank"] = "none", lost["title"] = "落选", lost["prize"] = 0, lost["emergency"] = false;
    // This record has the same rank as the lost one above. What sets them apart is the empty work
    // title and the zero total, and the card must show a single line instead of the score.
    const Record none{{"rank", "none"},   {"title", "未提交"}, {"orders", 3},
                      {"work_title", ""}, {"total", 0},        {"prize", 0}};
    struct Case {
        const char* what;
        Record r;
        const char* head;
        ContestHeadTone tone;
        std::vector<std::pair<const char*, ContestLineLook>> work;
    };
    const Case cases[] = {
        {"gold",
         gold,
         "城市设计大赛 · 金奖",
         ContestHeadTone::Gold,
         {{"参赛作品：《江的两岸》 · 一条江", ContestLineLook::WorkTitle},
          {"总分 98/100", ContestLineLook::Plain},
          {"主题表达 40/40 ｜ 视觉完成 35/35 ｜ 作品阐述 15/15 ｜ 作品集 0/10",
           ContestLineLook::Plain},
          {"角色感悟 +8/40（4 条）", ContestLineLook::Insight},
          {"奖金 ¥3000 · 已存入存款", ContestLineLook::Prize}}},
        {"short, rushed, no insight",
         rushed,
         "城市设计大赛 · 入围",
         ContestHeadTone::Red,
         {{"参赛作品：《江的两岸》 · 一条江", ContestLineLook::WorkTitle},
          {"总分 69/100（通宵赶工 ×0.7）", ContestLineLook::Plain},
          {"主题表达 40/40 ｜ 视觉完成 35/35 ｜ 作品阐述 15/15 ｜ 作品集 0/10",
           ContestLineLook::Plain},
          {"奖金 ¥1000 · 已存入存款", ContestLineLook::Prize}}},
        {"entered and lost",
         lost,
         "城市设计大赛 · 落选",
         ContestHeadTone::Soft,
         {{"参赛作品：《江的两岸》 · 一条江", ContestLineLook::WorkTitle},
          {"总分 69/100", ContestLineLook::Plain},
          {"主题表达 40/40 ｜ 视觉完成 35/35 ｜ 作品阐述 15/15 ｜ 作品集 0/10",
           ContestLineLook::Plain}}},
        {"no entry",
         none,
         "城市设计大赛 · 未提交",
         ContestHeadTone::Soft,
         {{"原创单元：未提交作品", ContestLineLook::Plain}}},
        {"no rank at all",
         Record{{"title", "未提交"}},
         "城市设计大赛 · 未提交",
         ContestHeadTone::Soft,
         {{"原创单元：未提交作品", ContestLineLook::Plain}}},
    };
    for (const Case& c : cases) {
        // The 27 and the 4800 are the stars and the deposit in the money line. The record without
        // orders reads as 0 there, through the default of get_int.
        const ContestCardLines l = contest_card_lines(c.r, 27, 4800);
        EXPECT_EQ(l.head, c.head) << c.what;
        EXPECT_EQ(l.tone, c.tone) << c.what;
        EXPECT_EQ(l.money_line, QStringLiteral("这个月接了 %1 单 · 作品集 27 颗星 · 存款 ¥4800")
                                    .arg(get_int(c.r, "orders", 0)))
            << c.what;
        // The sizes must match before the loop, which indexes l.work by the expected count and
        // would read past its end if lines were missing.
        ASSERT_EQ(l.work.size(), c.work.size()) << c.what;
        for (size_t i = 0; i < c.work.size(); ++i) {
            EXPECT_EQ(l.work[i].text, c.work[i].first) << c.what << " line " << i;
            EXPECT_EQ(l.work[i].look, c.work[i].second) << c.what << " line " << i;
        }
    }
}

}  // namespace
}  // namespace dl
