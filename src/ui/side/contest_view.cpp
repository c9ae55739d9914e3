/*
 * Turns a contest result record into text lines and shows them on a card over a dimmed city
 * picture. contest_card_lines() settles the wording and the look of each line without touching the
 * scene; build() makes labels of them, adds the judges' remarks and the button that emits done().
 * phone_, fixed in build(), decides between one column and two scrolling ones, and relayout()
 * follows the same choice. setup() has to come before build(), which reads the result once.
 */
#include "ui/side/contest_view.h"

#include <cmath>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cover_picture.h"
#include "ui/common/touch_scroll.h"

namespace dl {

namespace {
constexpr qreal CARD_MIN_W = 980;
// CARD_MIN_W less the two desktop side margins of 50. On a phone relayout() replaces this width.
constexpr qreal WRAP_W = 880;
constexpr qreal BUTTON_W = 360;
constexpr qreal BUTTON_H = 78;
constexpr qreal PHONE_COL_GAP = 40;
constexpr int PHONE_LEFT_SHARE = 56;  // percent of the phone's two columns: the scores
constexpr qreal PHONE_SIDE = 28, PHONE_TOP = 24,
                PHONE_BOTTOM = 24;  // clear of the rounded screen edge
}  // namespace

// Reads only its arguments, so the wording can be checked without a view. A record with no work
// title ends early with the single "not entered" line, and its scores and prize are not looked at.
ContestCardLines contest_card_lines(const Record& r, int portfolio_stars, int money) {
    ContestCardLines out;
    const std::string rank = get_str(r, "rank", "none");
    out.head = QStringLiteral("城市设计大赛 · %1").arg(qs(get_str(r, "title")));
    // A missing rank counts as "none" and gives Soft. Whatever is neither "gold" nor "none", such
    // as "silver", gives Red.
    out.tone = rank == "gold"   ? ContestHeadTone::Gold
               : rank == "none" ? ContestHeadTone::Soft
                                : ContestHeadTone::Red;
    out.money_line = QStringLiteral("这个月接了 %1 单 · 作品集 %2 颗星 · 存款 ¥%3")
                         .arg(get_int(r, "orders", 0))
                         .arg(portfolio_stars)
                         .arg(money);
    const QString work = qs(get_str(r, "work_title"));
    if (work.isEmpty()) {
        out.work.push_back({QStringLiteral("原创单元：未提交作品")});
        return out;
    }
    // Title and concept go into one two-argument arg() call, which fills both places in a single
    // pass. With chained calls, a "%2" inside the player's title would be taken for a placeholder.
    out.work.push_back(
        {QStringLiteral("参赛作品：《%1》 · %2").arg(work, qs(get_str(r, "concept_name"))),
         ContestLineLook::WorkTitle});
    // The total is printed as stored, and the ×0.7 is only a note beside it: 63 with the emergency
    // flag reads "63/100（通宵赶工 ×0.7）" and is not multiplied here.
    out.work.push_back(
        {QStringLiteral("总分 %1/100%2")
             .arg(get_int(r, "total", 0))
             .arg(get_bool(r, "emergency", false) ? QStringLiteral("（通宵赶工 ×0.7）")
                                                  : QString())});
    out.work.push_back(
        {QStringLiteral("主题表达 %1/40 ｜ 视觉完成 %2/35 ｜ 作品阐述 %3/15 ｜ 作品集 %4/10")
             .arg(get_int(r, "theme", 0))
             .arg(get_int(r, "visual", 0))
             .arg(get_int(r, "statement", 0))
             .arg(get_int(r, "portfolio", 0))});
    // Insight and prize lines appear only above zero, so a missing field leaves no "+0" or "¥0"
    // line.
    if (const int pts = get_int(r, "insight", 0); pts > 0)
        out.work.push_back({QStringLiteral("角色感悟 +%1/40（%2 条）")
                                .arg(pts)
                                .arg(get_int(r, "insight_count", 0)),
                            ContestLineLook::Insight});
    if (const int prize = get_int(r, "prize", 0); prize > 0)
        out.work.push_back(
            {QStringLiteral("奖金 ¥%1 · 已存入存款").arg(prize), ContestLineLook::Prize});
    return out;
}

ContestView::ContestView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ContestView"));
}

void ContestView::setup(const dl::Record& result) {
    result_ = result;
}

void ContestView::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    // Read once. A later change of force_mobile_style does not reach a card already built, and
    // relayout() relies on the columns made under this value.
    phone_ = g.is_mobile_platform() || g.state().force_mobile_style;
    set_stop_pointer(true);
    // Picture, dimming layer and card are siblings without a z value, so the order they are
    // created in is the order they are stacked in.
    new CoverPicture(this, st.picture(qs(g.city_tex()), {1440, 810}));
    auto* dim = new FillLayer(this, Style::with_alpha(Style::SHADE, 0.62));
    dim->set_stop_pointer(true);  // takes clicks, does nothing with them

    BoxStyle box = st.panel_style(Style::PAPER_2, 30);
    box.margins = phone_ ? QMarginsF(30, 26, 30, 24) : QMarginsF(50, 32, 50, 28);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(phone_ ? 14 : 12);

    const ContestCardLines lines =
        contest_card_lines(result_, g.portfolio_stars(), g.state().money);
    auto* col = vbox(phone_ ? 8 : 7);
    // Sets the desktop width and also records the label in wrapping_, which lets relayout() give
    // it a new width on a phone. The order of the calls matters, because left_wraps_ splits that
    // list by position.
    auto wrap = [this](Label* l) {
        l->set_wrap(Label::Wrap::Anywhere);
        l->set_wrap_width(WRAP_W);
        wrapping_.push_back(l);
        return l;
    };
    col->addItem(
        st.label(QStringLiteral("第 30 天 · 截稿日"), Style::TYPE_SMALL, Style::INK_SOFT, true));
    const QColor head = lines.tone == ContestHeadTone::Gold   ? Style::GOLD_DARK
                        : lines.tone == ContestHeadTone::Soft ? Style::INK_SOFT
                                                              : Style::DANGER;
    col->addItem(wrap(st.label(lines.head, Style::TYPE_HERO, head, true)));
    col->addItem(wrap(st.label(qs(get_str(result_, "text")), Style::TYPE_BODY, Style::INK)));
    col->addItem(st.hairline());
    col->addItem(wrap(st.label(lines.money_line, Style::TYPE_NOTE, Style::INK_SOFT)));
    for (const ContestLine& l : lines.work) {
        switch (l.look) {
            case ContestLineLook::WorkTitle:
                col->addItem(wrap(st.label(l.text, Style::TYPE_LEAD, Style::DANGER, true)));
                break;
            case ContestLineLook::Insight:
            case ContestLineLook::Prize:
                col->addItem(wrap(st.label(l.text, Style::TYPE_BODY, Style::SAGE, true)));
                break;
            case ContestLineLook::Plain:
                col->addItem(wrap(st.label(l.text, Style::TYPE_NOTE, Style::INK)));
                break;
        }
    }
    // The judges: under the scores on a desktop; on a phone's wide screen in a
    // column of their own beside them, so they are read without scrolling.
    auto* judges = phone_ ? vbox(12) : col;
    // Taken after the last score line and before the first judge's remark. Taken later, it would
    // make relayout() give remarks the left column's width.
    left_wraps_ = wrapping_.size();
    if (!phone_) col->addItem(fixed_spacer(0, 6));
    judges->addItem(
        st.label(QStringLiteral("评 委 点 评"), Style::TYPE_CAPTION, Style::ROSE, true));
    // The remarks come from the game at build time, not from result_.
    for (const Record& c : g.contest_judging())
        judges->addItem(
            wrap(st.label(QStringLiteral("%1：%2").arg(qs(get_str(c, "n")), qs(get_str(c, "t"))),
                          Style::TYPE_NOTE, Style::INK_SOFT)));
    if (phone_) {
        // The stretch at the foot of each column takes up spare height, so the shorter column
        // keeps its lines at the top.
        judges->addStretch();
        col->addStretch();
        auto* row = hbox(PHONE_COL_GAP);
        row->addItem(holder(col));
        row->addItem(holder(judges));
        row->setStretchFactor(row->itemAt(0), PHONE_LEFT_SHARE);
        row->setStretchFactor(row->itemAt(1), 100 - PHONE_LEFT_SHARE);
        lines_ = holder(row);
    } else {
        lines_ = holder(col);
    }

    if (phone_) {
        auto* scroll = new TouchScroll;
        scroll->set_content(lines_);
        scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        scroll_ = scroll;
        card_->add(scroll_);
        card_->add(st.hairline());  // where the scrolling lines end
    } else {
        card_->add(lines_);
    }
    end_ = st.button(QStringLiteral("看 结 局"), true, Style::TYPE_HEADING);
    end_->setPreferredSize(BUTTON_W, BUTTON_H);
    end_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    st.juice_button(end_);
    card_->add(fixed_spacer(0, 2));
    card_->add(end_, Qt::AlignHCenter);
    // Only emits done(); unlike the tutorial card, the view does not free itself here.
    connect(end_, &Button::clicked, this, [this] { Q_EMIT done(); });
}

void ContestView::relayout() {
    // Without a card there is nothing to place yet, so a call before build() does nothing.
    if (!card_) return;
    if (phone_) {
        const QRectF r(PHONE_SIDE, PHONE_TOP, size().width() - 2 * PHONE_SIDE,
                       size().height() - PHONE_TOP - PHONE_BOTTOM);
        // The 80 covers the card's side margins of 30 each and leaves 20 over. In a view 1440
        // wide, r is 1384 wide and both is 1264, so the left labels wrap at 707 and the right ones
        // at 556. The wrap widths are set before the geometry, and refit() comes last, when the
        // scroll area has its new size.
        const qreal both = r.width() - 80 - PHONE_COL_GAP;
        for (size_t i = 0; i < wrapping_.size(); ++i)
            wrapping_[i]->set_wrap_width(std::floor(
                both * (i < left_wraps_ ? PHONE_LEFT_SHARE : 100 - PHONE_LEFT_SHARE) / 100));
        card_->setGeometry(r);
        if (scroll_) scroll_->refit();
        return;
    }
    qreal w = std::max(CARD_MIN_W, card_->effectiveSizeHint(Qt::PreferredSize).width());
    // The card may grow to the view's width less 40 but does not go below CARD_MIN_W: a view 1440
    // wide allows 1400, and one 1000 wide still gives 980 rather than 960.
    w = std::min(w, std::max(CARD_MIN_W, size().width() - 40));
    const qreal h = fit_height(card_, w);
    // A card too tall to centre starts 10 from the top and runs on downwards: height 800 in a view
    // of 810 would give 5, so 10 is used.
    card_->setPos((size().width() - w) / 2, std::max<qreal>(10, (size().height() - h) / 2));
}

}  // namespace dl
