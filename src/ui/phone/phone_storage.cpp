// The phone's storage, calendar and (unreached) gigs pages.
#include <QGraphicsGridLayout>
#include <cmath>

#include "kit/style.h"
#include "model/game.h"
#include "ui/phone/phone_rules.h"
#include "ui/phone/phone_ui.h"

namespace dl {

namespace {

constexpr qreal PIC = 84;
constexpr qreal GRID_GAP = 12;
constexpr qreal WIDE_VIEW = 1600;  // three storage columns from here on
// A reference rather than a copy, so no colour is read here while static objects are still being
// set up.
const QColor& ACCENT_RED = Style::ALERT_RED;

QColor badge_color(BadgeKind k) {
    // There is no default case, so a compiler can warn when a new BadgeKind is not handled. The
    // return after the switch covers values outside the enum.
    switch (k) {
        case BadgeKind::Owned:
            return Style::SAGE;
        case BadgeKind::Affinity:
            return ACCENT_RED;
        case BadgeKind::Value:
            return Style::GOLD_DARK;
    }
    return Style::INK_SOFT;
}

// Builds one card of a fixed width: the picture plate, then title, second line and badge. The same
// layout serves equipment, gifts and fish; only the badge colour depends on the kind.
Widget* storage_card(const StorageCard& c, qreal width) {
    Style& st = Style::get();
    Panel* card = st.compact_panel(Style::with_alpha(Style::WHITE, 0.92), 20);
    card->setMinimumWidth(width);
    card->setMaximumWidth(width);
    auto* row = hbox(12);
    auto* plate = new Panel(st.flat_style(Style::PAPER_DIM, 16, 0));
    plate->setMinimumSize(PIC, PIC);
    plate->setMaximumSize(PIC, PIC);
    plate->set_ignore_pointer(true);
    // Without a picture file the plate stays empty but keeps its 84 px, so the texts of
    // neighbouring cards still align.
    if (st.asset_exists(qs(c.picture))) {
        auto* pic = new Picture(st.asset(qs(c.picture)), PIC - 12);
        pic->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        pic->setParentItem(plate);
        pic->setPos(6, 6);
    }
    row->addItem(plate);
    auto* col = vbox(4);
    Label* title = st.label(qs(c.title), Style::TYPE_NOTE, Style::INK, true);
    title->set_wrap(Label::Wrap::Anywhere);
    // The cap is needed because the title may wrap anywhere: a line spacing of 20 allows 42, which
    // is two lines and 2 px to spare.
    title->setMaximumHeight(title->line_spacing() * 2 + 2);  // at most two lines
    col->addItem(title);
    col->addItem(st.label(qs(c.second), Style::TYPE_CAPTION, Style::INK_SOFT));
    auto* chip_row = hbox(0);
    chip_row->addItem(st.effect_chip(qs(c.badge), badge_color(c.kind), Style::TYPE_MICRO));
    chip_row->addStretch();
    col->addItem(holder(chip_row));
    Widget* text = holder(col);
    // The text column takes the width left beside the picture, so it does not shrink to its
    // longest line.
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addItem(text);
    row->setAlignment(text, Qt::AlignVCenter);
    card->stack()->addItem(row);
    return card;
}

// A calendar cell: the number, and below it "约会" and/or "截稿".
Widget* day_widget(int day, const DayCell& cell) {
    Style& st = Style::get();
    // Today's cell is filled with rose, so its number and tags turn white below to stay readable;
    // the other cells use dark ink and red tags on near white.
    BoxStyle box = st.flat_style(cell.today ? Style::ROSE : Style::with_alpha(Style::WHITE, 0.9),
                                 16, 1, cell.today ? Style::ROSE_DARK : Style::HAIRLINE);
    box.margins = QMarginsF(8, 6, 8, 6);
    auto* p = new Panel(box);
    // A common minimum height keeps weeks without tags as tall as those with one short tag line.
    p->setMinimumHeight(74);
    p->stack()->setSpacing(2);
    const QColor ink = cell.today ? Style::WHITE : Style::INK;
    Label* n = st.label(QString::number(day), Style::TYPE_BODY, ink, true);
    n->set_align(Qt::AlignHCenter);
    p->add(n);
    // Both tags may fall on the same day; the date then stands above the deadline.
    QStringList tags;
    if (cell.date) tags << QStringLiteral("约会");
    if (cell.deadline) tags << QStringLiteral("截稿");
    for (const QString& t : tags) {
        Label* l = st.label(t, Style::TYPE_MICRO, cell.today ? Style::WHITE : ACCENT_RED, true);
        l->set_align(Qt::AlignHCenter);
        p->add(l);
    }
    // The stretch takes up the free height, so numbers stay at the top of the cell with or without
    // tags.
    p->stack()->addStretch();
    return p;
}

}  // namespace

// Draws each section from storage_sections as a heading followed by either its empty line or a
// grid of cards. The column count is settled once, so the grids of all sections share the same
// column width.
void PhoneOverlay::build_storage() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    // The whole view's width decides the number of columns, while the page's width decides how
    // wide they are.
    const int cols = size().width() >= WIDE_VIEW ? 3 : 2;
    // With a page width of 600, three columns give (600 - 24) / 3 - 1 = 191, and two give (600 -
    // 12) / 2 - 1 = 293. The 1 px taken off keeps cards plus gaps within the page.
    const qreal col_w = std::floor((page_width() - GRID_GAP * (cols - 1)) / cols) - 1;
    for (const StorageSection& sec : storage_sections(g)) {
        auto* head = hbox(8);
        head->addItem(st.label(qs(sec.name), Style::TYPE_LEAD, Style::INK, true));
        head->addStretch();
        if (!sec.cards.empty()) {
            Label* count = st.label(QStringLiteral("%1 件").arg(sec.cards.size()),
                                    Style::TYPE_SMALL, Style::INK_SOFT, true);
            head->addItem(count);
            head->setAlignment(count, Qt::AlignVCenter);
        }
        add_row(holder(head));
        if (sec.cards.empty()) {
            add_row(st.label(qs(sec.empty_line), Style::TYPE_SMALL, Style::INK_SOFT));
            // An empty section ends here, so the catch's value line further down appears only when
            // there is fish to sell.
            continue;
        }
        auto* grid = new QGraphicsGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(GRID_GAP);
        int i = 0;
        for (const StorageCard& c : sec.cards) {
            // With three columns, the fifth card, i = 4, goes to row 1, column 1.
            grid->addItem(storage_card(c, col_w), i / cols, i % cols);
            ++i;
        }
        for (int c = 0; c < cols; ++c) grid->setColumnStretchFactor(c, 1);
        add_row(holder(grid));
        // The section is recognised by its displayed name, so this text must stay equal to the one
        // set in storage_sections.
        if (sec.name == "渔获")
            add_row(st.label(QStringLiteral("估值 ¥%1 ｜ 周末去商业区摆摊").arg(g.fish_value()),
                             Style::TYPE_SMALL, Style::GOLD_DARK, true));
    }
    stagger_rows(0.02, 0.02);
}

// Shows the days from 1 to the deadline in weeks of seven, under a row of weekday names. Which
// marks a day gets is decided by day_cell; day_widget only draws them.
void PhoneOverlay::build_calendar() {
    Style& st = Style::get();
    const Game& g = ctx_.game;
    const int today = g.state().day;
    add_row(
        st.label(QStringLiteral("第 %1 天 ｜ 大赛截稿：%2").arg(today).arg(qs(g.deadline_text())),
                 Style::TYPE_BODY, Style::INK, true));
    // With no date scheduled this is 0, which day_cell treats as no mark.
    const int date_day = get_int(g.state().scheduled_date, "day", 0);
    auto* grid = new QGraphicsGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    for (int c = 0; c < 7; ++c) {
        // Columns count from 0 and weekday_of from day 1, hence c + 1. The last two columns, the
        // weekend, are coloured.
        Label* h = st.label(qs(weekday_of(c + 1)), Style::TYPE_SMALL,
                            c >= 5 ? Style::ROSE : Style::INK_SOFT, true);
        h->set_align(Qt::AlignHCenter);
        grid->addItem(h, 0, c);
        grid->setColumnStretchFactor(c, 1);
    }
    const int last = g.deadline_day();
    // Row 0 holds the weekday names, so day 10 lands in row 1 + 9 / 7 = 2, column 2, under "三",
    // which agrees with weekday_of(10). The deadline is the last cell drawn.
    for (int d = 1; d <= last; ++d)
        grid->addItem(day_widget(d, day_cell(d, today, date_day, last)), 1 + (d - 1) / 7,
                      (d - 1) % 7);
    add_row(holder(grid));
}

// Lists today's gigs with pay and stamina cost, each with a button to take it. Nothing is started
// here: the button only emits order_pressed, and whoever listens carries on.
void PhoneOverlay::build_gigs() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const Record gigs = g.gigs_today();
    if (gigs.empty()) {
        add_row(st.label(QStringLiteral("今天没有新单。"), Style::TYPE_BODY, Style::INK_SOFT));
        return;
    }
    add_row(
        st.label(QStringLiteral("电脑上能接的线上小单"), Style::TYPE_BODY, Style::INK_SOFT, true));
    for (const Record& gig : gigs) {
        Panel* card = st.compact_panel(Style::with_alpha(Style::WHITE, 0.92), 20);
        auto* row = hbox(12);
        auto* col = vbox(4);
        col->addItem(st.label(qs(get_str(gig, "title")), Style::TYPE_NOTE, Style::INK, true));
        col->addItem(st.label(
            QStringLiteral("¥%1 ｜ 体力 -%2").arg(g.full_pay(gig)).arg(g.stamina_cost(gig)),
            Style::TYPE_SMALL, Style::INK_SOFT));
        // A refused gig stays in the list with its button disabled, and its reason, if there is
        // one, is shown in red under the price.
        const Verdict may = g.check_begin_order(gig);
        if (!may && !may.reason.empty())
            col->addItem(st.label(qs(may.reason), Style::TYPE_SMALL, Style::ALERT_RED, true));
        Widget* text = holder(col);
        text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        row->addItem(text);
        Button* take = st.button(QStringLiteral("接"), true, Style::TYPE_BODY);
        take->setMinimumWidth(104);
        take->set_disabled(!may);
        take->setToolTip(qs(may.reason));
        row->addItem(take);
        card->stack()->addItem(row);
        add_row(card);
        // The gig is captured by value, because the click comes after the loop and its local list
        // are gone.
        connect(take, &Button::clicked, this, [this, gig] {
            ctx_.play("click");
            Q_EMIT order_pressed(gig);
        });
    }
}

}  // namespace dl
