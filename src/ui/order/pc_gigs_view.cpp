/*
 * Builds a card over a dimmed screen with a contest panel on top and a scrolling list of the day's
 * small orders below. The view only reports: closed from the close button, the backdrop or the
 * cancel key, contest_pressed from the contest button, and order_selected with the chosen record.
 * build reads Game once and makes one row for each gig, and relayout then fits the card to the
 * screen, shortening the list when space is tight. The affordability and other conditions of an
 * order are asked of Game, not worked out here.
 */
#include "ui/order/pc_gigs_view.h"

#include <QKeyEvent>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/touch_scroll.h"

namespace dl {

namespace {

// The list shows at most four rows with three gaps: 4 * 92 + 3 * 8 = 392.
constexpr qreal CARD_W = 980, ROW_H = 92, ROW_GAP = 8, LIST_MAX_H = 4 * ROW_H + 3 * ROW_GAP;
constexpr qreal EDGE = 28;

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Takes the digits without the leading sign, so "ff8800" is read as "#ff8800". An empty or
// unreadable string gives the fallback.
QColor hex(const std::string& six, const QColor& fallback) {
    const QColor c(QStringLiteral("#") + qs(six));
    return six.empty() || !c.isValid() ? fallback : c;
}

// Sets a widget's place and holds its size there: a layout whose text changes
// would otherwise shrink a parentless holder back to its preferred size.
void pin(QGraphicsWidget* w, const QRectF& r) {
    w->setMinimumSize(r.size());
    w->setMaximumSize(r.size());
    w->setGeometry(r);
}

}  // namespace

QColor gig_chip_color() {
    return Style::effect_color("cost_cut");
}

PcGigsView::PcGigsView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("PcGigsView"));
}

bool PcGigsView::unhandled_key(QKeyEvent* e) {
    if (!is_cancel(e)) return false;
    Q_EMIT closed();
    return true;
}

void PcGigsView::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    set_stop_pointer(true);

    // A button as large as the view, so a press beside the card closes it. It takes no keyboard
    // focus, and the same veil is set for each state so that hovering or pressing does not change
    // the dimming.
    backdrop_ = new Button(QString(), this);
    backdrop_->setFocusPolicy(Qt::NoFocus);
    const BoxStyle veil = st.flat_style(Style::with_alpha(Style::SHADE, 0.55), 0, 0);
    for (int s = 0; s < Button::StateCount; ++s) backdrop_->set_box(Button::State(s), veil);
    connect(backdrop_, &Button::clicked, this, [this] { Q_EMIT closed(); });

    BoxStyle box = st.panel_style(Style::PAPER_2, 28);
    box.margins = QMarginsF(36, 26, 36, 28);
    card_ = new Panel(box, this);
    // The card keeps presses for itself; otherwise one between its controls could fall through to
    // the backdrop and close the view.
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(12);

    auto* head = hbox(16);
    head->addItem(st.label(q("电脑 · 线上接单"), Style::TYPE_TITLE, Style::INK, true));
    head->addStretch();
    close_ = st.button(q("收 起"), false, Style::TYPE_BODY);
    close_->setMinimumHeight(60);
    close_->setPreferredHeight(60);
    st.juice_button(close_);
    connect(close_, &Button::clicked, this, [this] { Q_EMIT closed(); });
    head->addItem(close_);
    card_->stack()->addItem(head);
    Label* sub = st.label(q("今天能在网上接的小单。接了就直接开工，做完回房间。"), Style::TYPE_NOTE,
                          Style::INK_SOFT);
    sub->set_wrap(Label::Wrap::Anywhere);
    card_->add(sub);

    card_->add(contest_panel());
    card_->add(st.hairline());

    // The list is a snapshot taken at build; the rows are not made again when Game changes.
    const Record gigs = g.gigs_today();
    auto* scroll = new TouchScroll;
    scroll_ = scroll;
    auto* col = vbox(ROW_GAP);
    if (gigs.empty()) {
        Label* none = st.label(q("今天没有新单了。\n明天再来看看，或者去城里接正式委托。"),
                               Style::TYPE_BODY, Style::INK_SOFT);
        none->set_wrap(Label::Wrap::Anywhere);
        none->set_align(Qt::AlignHCenter);
        col->addItem(none);
    }
    for (const auto& gig : gigs) col->addItem(gig_row(gig));
    list_ = holder(col);
    scroll->set_content(list_);
    card_->add(scroll);
    Style::pop_card(card_, 0.95, 0.2);
}

// Before the unlock the panel holds just two lines of text and returns early, without creating
// contest_. Afterwards it shows the state of the work and a button.
Panel* PcGigsView::contest_panel() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    Panel* p = st.compact_panel(Style::ROSE_SOFT, 18);
    p->stack()->setSpacing(6);
    if (!g.contest_work_unlocked()) {
        p->add(st.label(q("第 30 天 · 城市设计大赛"), Style::TYPE_BODY, Style::ROSE_DARK, true));
        p->add(st.label(q("第 21 天解锁原创单元，先把这 30 天过好。"), Style::TYPE_SMALL,
                        Style::INK_SOFT));
        return p;
    }
    p->add(st.label(q("大赛 · 原创作品"), Style::TYPE_LEAD, Style::ROSE_DARK, true));
    p->add(st.label(QStringLiteral("第 30 天 · 城市设计大赛 ｜ %1 ｜ 还剩 %2")
                        .arg(qs(g.contest_work_badge()), qs(g.deadline_days_text())),
                    Style::TYPE_SMALL, Style::INK));
    // Readiness changes the note and the caption only; the button emits the same signal either
    // way.
    const bool ready = g.contest_work_ready();
    auto* row = hbox(16);
    Label* note = st.label(
        ready ? q("已完成，可以查看或修改。") : q("商业委托不能参赛。这里做一张自己的图。"),
        Style::TYPE_SMALL, Style::INK_SOFT);
    note->set_wrap(Label::Wrap::Anywhere);
    note->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addItem(note);
    row->setAlignment(note, Qt::AlignVCenter);
    contest_ = st.button(ready ? q("查 看") : q("去 创 作"), true, Style::TYPE_BODY);
    contest_->setMinimumHeight(60);
    contest_->setPreferredHeight(60);
    st.juice_button(contest_);
    connect(contest_, &Button::clicked, this, [this] { Q_EMIT contest_pressed(); });
    row->addItem(contest_);
    p->stack()->addItem(row);
    return p;
}

Widget* PcGigsView::gig_row(const Record& gig) {
    Style& st = Style::get();
    Game& g = ctx_.game;
    Panel* row_box = st.compact_panel(Style::WHITE, 18);
    auto* row = hbox(18);

    auto* info = vbox(6);
    auto* chips = hbox(8);
    chips->addItem(st.effect_chip(q("零 活"), gig_chip_color(), Style::TYPE_CAPTION));
    const std::string mod = g.order_mod_text(gig);
    if (!mod.empty())
        chips->addItem(st.effect_chip(qs(mod), hex(g.order_mod_color(gig), Style::DANGER),
                                      Style::TYPE_CAPTION));
    std::string title = get_str(gig, "title");
    if (title.empty()) title = "线上小单";
    chips->addItem(st.label(qs(title), Style::TYPE_LEAD, Style::INK, true));
    chips->addStretch();
    info->addItem(chips);
    info->setSpacing(4);
    info->addItem(
        st.label(QStringLiteral("¥%1  ｜  体力 -%2").arg(g.full_pay(gig)).arg(g.stamina_cost(gig)),
                 Style::TYPE_SMALL, Style::INK_SOFT));
    // A gig that cannot be taken says why, beside its greyed button.
    const Verdict may = g.check_begin_order(gig);
    if (!may && !may.reason.empty())
        info->addItem(st.label(qs(may.reason), Style::TYPE_SMALL, Style::ALERT_RED, true));
    Widget* left = holder(info);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addItem(left);

    const bool ok = may.ok;
    Button* take = st.button(q("接 单"), ok, Style::TYPE_BODY);
    take->set_disabled(!ok);
    take->setToolTip(qs(may.reason));
    take->setMinimumSize(150, 56);
    take->setPreferredSize(150, 56);
    st.juice_button(take);
    // The record is captured by value because the list it comes from is local to build and gone by
    // the time of a click.
    connect(take, &Button::clicked, this, [this, gig] {
        ctx_.play("click");
        Q_EMIT order_selected(gig);
    });
    row->addItem(take);
    row->setAlignment(take, Qt::AlignVCenter);
    takes_.push_back(take);
    row_box->stack()->addItem(row);
    return row_box;
}

// Works from the width inwards: the card's width gives the list's width, the list's height is
// capped, and only then is the card measured.
void PcGigsView::relayout() {
    if (!card_) return;
    backdrop_->setGeometry(QRectF(QPointF(0, 0), size()));
    // A view 1000 wide leaves 1000 - 2 * 28 = 944, less than the full 980, so the card narrows to
    // 944.
    const qreal w = std::min(CARD_W, size().width() - 2 * EDGE);
    const qreal inner = w - card_->box().margins.left() - card_->box().margins.right();
    // The last pass pinned the card to a fixed size. Both limits are opened again so that
    // fit_height can measure the present content and width.
    card_->setMinimumSize(0, 0);
    card_->setMaximumSize(1 << 20, 1 << 20);
    const qreal list_h = fit_height(list_, inner);
    // The list scrolls once the card would outgrow the screen.
    scroll_->setMinimumHeight(0);
    // A list 492 high is held to 392 and scrolls, while one 192 high keeps its height and leaves
    // no blank space.
    scroll_->setPreferredHeight(std::min(list_h, LIST_MAX_H));
    scroll_->setMaximumHeight(std::min(list_h, LIST_MAX_H));
    qreal h = fit_height(card_, w);
    const qreal room = size().height() - 2 * EDGE;
    if (h > room) {
        // Takes the excess out of the list but leaves it at least 92. With a list of 392, a card
        // of 900 and room for 800, the cut is 100 and the list becomes 292; an excess of 400 would
        // be cut by just 300.
        const qreal cut = std::min(h - room, scroll_->maximumHeight() - ROW_H);
        // The preferred height is set first because both lines start from the maximum; the other
        // way round the cut would count twice here.
        scroll_->setPreferredHeight(scroll_->maximumHeight() - cut);
        scroll_->setMaximumHeight(scroll_->maximumHeight() - cut);
        h = fit_height(card_, w);
    }
    pin(card_, QRectF((size().width() - w) / 2, (size().height() - h) / 2, w, h));
    card_->setTransformOriginPoint(w / 2, h / 2);
    // Comes last, when the scroll area has its final size.
    static_cast<ScrollArea*>(scroll_)->refit();
}

}  // namespace dl
