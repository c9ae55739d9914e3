/*
 * Shows the closing card of a day over the dimmed room, with three figures that count up and lines
 * that look ahead. setup() must come before build(), which reads the stored summary to make the
 * card and start its animations; relayout() then fits the card to the screen. The wording and the
 * counting curve live in free functions that take the game or plain numbers and touch no widget.
 * The button and a tap beside the card both leave through next_day.
 */
#include "screens/day_summary_screen.h"

#include <QGraphicsSceneMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "kit/style.h"
#include "model/game.h"
#include "model/run_text.h"
#include "ui/common/cover_picture.h"

namespace dl {

namespace {

constexpr qreal CARD_MIN_W = 900, EDGE = 28, ICON = 34;
constexpr int COUNT_DELAY_MS = 200, COUNT_MS = 700;

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Fixes a widget at exactly this rectangle by setting both size limits too; relayout() has to lift
// them before it can measure again.
void pin(QGraphicsWidget* w, const QRectF& r) {
    w->setMinimumSize(r.size());
    w->setMaximumSize(r.size());
    w->setGeometry(r);
}

struct CountRow {
    const char* caption;
    const char* icon;
    const char* prefix;
    const char* suffix;
    const char* key;
};
// The last column is the key read from the summary record. build() walks these rows by index and
// stores each value label in values_ at the same index.
constexpr CountRow ROWS[] = {{"完成委托", "done", "", " 单", "done"},
                             {"今日收入", "income", "¥ ", "", "income"},
                             {"结余", "balance", "¥ ", "", "money"}};

}  // namespace

// ---- rules ----

std::string weekday_char(int day) {
    static const char* const names[] = {"一", "二", "三", "四", "五", "六", "日"};
    // Day 1 is a Monday, and day 21 gives 20 % 7 = 6, the Sunday. The added 7 keeps the index in
    // range for days below 1, where % yields a negative: day 0 gives -1, then 6.
    return names[((day - 1) % 7 + 7) % 7];
}

namespace {

std::string contest_line(const Game& g, int closed) {
    const int last = g.deadline_day();
    // The cases split by the closed day: on the deadline, after it, then before it. Before it,
    // finished work outranks merely unlocked work.
    if (closed == last)
        return g.contest_work_ready() ? "大赛作品 · 已交出，今晚就出评审结果"
                                      : "大赛作品 · 没有交出作品";
    if (closed > last) return "大赛作品 · 评审已结束 · " + get_str(g.contest_result(), "title");
    if (g.contest_work_ready())
        return "大赛作品 · 已完成，记得第 " + std::to_string(last) + " 天交出去";
    if (g.contest_work_unlocked()) return "大赛作品 · 还没开始，去电脑做一张只属于自己的图";
    return "大赛作品 · 第 21 天解锁原创单元";
}

// The first rule that fits wins, so the order is the priority. After the deadline just the mail
// hint and the general line can apply.
std::string tip_line(const Game& g, int closed) {
    const int last = g.deadline_day();
    if (closed == last) return "截稿日过去了。去看看评审的结果吧。";
    // This looks at the game's current day for the start of the contest work, while the deadline
    // is compared with the closed day. It comes before the deadline eve, so unfinished work is
    // still named that evening.
    if (closed < last && g.state().day >= 21 && !g.contest_work_ready())
        return "明天：去电脑做大赛作品，第 " + std::to_string(last) + " 天要交。";
    if (g.has_mail_ready()) return "明天：先去手机「邮件」把快递领了。";
    const int left = g.deadline_left();
    // Must stand before the countdown, which would otherwise take over the eve as well.
    if (closed + 1 == last) return "明天：截稿日。把该交的交了，再去见见想见的人。";
    if (closed < last && left <= 3)
        return "明天：截稿只剩 " + std::to_string(left) + " 天，先接一单稳稳现金流。";
    return "明天：接一单，或者去见见她们。";
}

}  // namespace

SummaryLines summary_lines(const Game& g, int closed) {
    const bool last_night = closed == g.deadline_day();
    SummaryLines out;
    out.contest = contest_line(g, closed);
    // Left empty on the deadline night; build() then adds no stamina label.
    if (!last_night) out.stamina = "明天体力恢复至 " + std::to_string(g.next_day_stamina());
    out.tip = tip_line(g, closed);
    // The contest result is offered on the deadline night until it has been seen. Otherwise the
    // button names the following day, so closing day 5 gives 6.
    out.next = last_night && !g.state().contest_seen
                   ? "看大赛结果"
                   : "进入第 " + std::to_string(closed + 1) + " 天";
    return out;
}

// Gives the figure shown t seconds after the start: 0 for the first 0.2 s, then a rise that slows
// towards the end. With target 400 and t = 0.55, u is 0.5, eased is 0.75 and the result is 300.
// From 0.9 s on, the clamp holds it at the target; negative targets count downwards in the same
// way.
int summary_count(int target, double t) {
    const double u = std::clamp((t - COUNT_DELAY_MS / 1000.0) / (COUNT_MS / 1000.0), 0.0, 1.0);
    const double eased = 1 - (1 - u) * (1 - u);
    return int(std::lround(target * eased));
}

// ---- the view ----

DaySummaryScreen::DaySummaryScreen(const Ctx& ctx, QGraphicsItem* parent)
    : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("DaySummaryScreen"));
}

void DaySummaryScreen::setup(const dl::Record& summary) {
    // Anything but an object becomes an empty one, so build() falls back to day 1 and zero
    // figures.
    summary_ = summary.is_object() ? summary : Record::object();
    // The figures are named, counted up and added to: held to the game's own ranges.
    auto hold = [this](const char* key, int lo, int hi) {
        // Absent keys are not added. A done count of -3 becomes 0, while the money figures may
        // stay negative.
        if (summary_.contains(key)) summary_[key] = std::clamp(get_int(summary_, key, 0), lo, hi);
    };
    hold("day", 1, kDayMax);
    hold("done", 0, kCountMax);
    for (const char* key : {"earned", "income", "money"}) hold(key, -kMoneyMax, kMoneyMax);
}

void DaySummaryScreen::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const int day = get_int(summary_, "day", 1);
    const int done = get_int(summary_, "done", 0), earned = get_int(summary_, "earned", 0);

    const QString room = qs(g.room_tex());
    // Without the room picture the dimming layer is left out too.
    if (st.asset_exists(room)) {
        new CoverPicture(this, st.asset(room));
        new FillLayer(this, Style::with_alpha(Style::NIGHT, 0.5));
    }
    // card_ is set a few lines below, but the lambda reads it when a tap arrives. The rectangle
    // test keeps taps on the card from ending the day.
    auto* outside = new TapCatcher(this, [this](QPointF at) {
        if (!QRectF(card_->pos(), card_->size()).contains(at)) Q_EMIT next_day();
    });
    fill_parent(outside);

    BoxStyle box = st.panel_style(Style::PAPER_2, 30);
    box.margins = QMarginsF(44, 34, 44, 32);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(12);
    card_->add(
        st.label(QStringLiteral("第 %1 天 · 周%2 · 收工").arg(day).arg(qs(weekday_char(day))),
                 Style::TYPE_DISPLAY, Style::INK, true));
    const std::string note = g.milestone_note(day);
    if (!note.empty()) {
        Panel* p = st.compact_panel(Style::ROSE_SOFT, 14);
        Label* l = st.label(qs(note), Style::TYPE_NOTE, Style::ROSE_DARK, true);
        l->set_wrap(Label::Wrap::Anywhere);
        p->add(l);
        card_->add(p);
    }
    Label* flavour =
        st.label(qs(summary_flavour(done, earned, day, get_bool(summary_, "worked", false),
                                    get_bool(summary_, "dated", false))),
                 Style::TYPE_NOTE, Style::INK_SOFT);
    flavour->set_wrap(Label::Wrap::Anywhere);
    card_->add(flavour);
    card_->add(st.hairline());

    for (int i = 0; i < 3; ++i) {
        const CountRow& r = ROWS[i];
        auto* row = hbox(14);
        auto* icon = new Picture(
            st.picture(QStringLiteral("assets/ui/icons_v2/sum_%1.png").arg(q(r.icon)), {64, 64}),
            ICON);
        row->addItem(icon);
        row->setAlignment(icon, Qt::AlignVCenter);
        Label* cap = st.label(q(r.caption), Style::TYPE_BODY, Style::INK);
        row->addItem(cap);
        row->setAlignment(cap, Qt::AlignVCenter);
        row->addStretch();
        const QString pre = q(r.prefix), suf = q(r.suffix);
        // Starts at zero with its prefix and suffix, so the row reads properly during the delay
        // before the count.
        Label* v = st.label(pre + QStringLiteral("0") + suf, Style::TYPE_BUTTON, Style::INK, true);
        row->addItem(v);
        row->setAlignment(v, Qt::AlignVCenter);
        values_[size_t(i)] = v;
        card_->stack()->addItem(row);

        const int target = get_int(summary_, r.key, 0);
        // Runs evenly from 0 to 1 over 900 ms and is turned back into seconds, since
        // summary_count() does the delay and easing itself. At 0.5 that is 0.45 s, and a target of
        // 1000 shows 587. The label owns the animation, so the count ends with it.
        auto* a = new QVariantAnimation(v);
        a->setStartValue(0.0);
        a->setEndValue(1.0);
        a->setDuration(COUNT_DELAY_MS + COUNT_MS);
        QPointer<Label> lp(v);
        connect(a, &QVariantAnimation::valueChanged, v, [lp, target, pre, suf](const QVariant& x) {
            const double t = x.toDouble() * (COUNT_DELAY_MS + COUNT_MS) / 1000.0;
            if (lp) lp->set_text(pre + QString::number(summary_count(target, t)) + suf);
        });
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
    card_->add(st.hairline());
    const SummaryLines lines = summary_lines(g, day);
    card_->add(st.label(qs(lines.contest), Style::TYPE_NOTE, Style::GOLD_DARK, true));
    if (!lines.stamina.empty())
        card_->add(st.label(qs(lines.stamina), Style::TYPE_NOTE, Style::SAGE, true));
    Panel* tip = st.compact_panel(Style::PAPER_DIM, 14);
    Label* tl = st.label(qs(lines.tip), Style::TYPE_NOTE, Style::GOLD_DARK);
    tl->set_wrap(Label::Wrap::Anywhere);
    tip->add(tl);
    card_->add(tip);

    next_ = st.button(qs(lines.next), true, Style::TYPE_BUTTON);
    next_->setMinimumHeight(78);
    st.juice_button(next_);
    connect(next_, &Button::clicked, this, [this] {
        ctx_.play("good");
        Q_EMIT next_day();
    });
    card_->add(next_);

    // Hidden and shrunk before the first frame; the fade has no start value and picks up this 0.
    card_->setOpacity(0.0);
    card_->setScale(0.94);
    auto* in = new QParallelAnimationGroup(card_);
    auto* fade = new QPropertyAnimation(card_, "opacity");
    fade->setEndValue(1.0);
    fade->setDuration(250);
    auto* grow = new QPropertyAnimation(card_, "scale");
    grow->setStartValue(0.94);
    grow->setEndValue(1.0);
    grow->setDuration(300);
    grow->setEasingCurve(QEasingCurve::OutBack);
    in->addAnimation(fade);
    in->addAnimation(grow);
    in->start(QAbstractAnimation::DeleteWhenStopped);
}

void DaySummaryScreen::relayout() {
    if (!card_) return;
    // Lifts the limits pin() set on the previous pass; with them in place the card would report
    // its old size and could not adapt.
    card_->setMinimumSize(0, 0);
    card_->setMaximumSize(1 << 20, 1 << 20);
    // At least 900 wide, or wider if the content asks for it, but the screen less 28 on both sides
    // has the last word: a screen 800 wide gives 744.
    const qreal w =
        std::min(std::max(CARD_MIN_W, card_->effectiveSizeHint(Qt::PreferredSize).width()),
                 size().width() - 2 * EDGE);
    const qreal h = fit_height(card_, w);
    // The height follows from the width because the text wraps. The top never goes above 28: on a
    // screen 900 high a card of 700 starts at 100, while one of 880 starts at 28 instead of 10 and
    // runs over at the bottom.
    pin(card_, QRectF((size().width() - w) / 2, std::max(EDGE, (size().height() - h) / 2), w, h));
    // The entrance grows about a point near the card's upper middle.
    card_->setTransformOriginPoint(w / 2, h * 0.3);
}

}  // namespace dl
