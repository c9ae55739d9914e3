/*
 * Builds a modal card about one character from what the game holds at the moment build runs. setup
 * only stores the id, so it has to come before build, which uses it for every lookup. The card is
 * a row: a fixed portrait on the left and a column of text on the right that takes the remaining
 * width. Both the close button and dismiss end in report, which emits closed only when
 * claim_report grants it.
 */
#include "ui/rel/profile_view.h"

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/portrait_frame.h"
#include "ui/common/stat_bar.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 860;
constexpr qreal PORTRAIT_W = 270, PORTRAIT_H = 360;
const QColor& ACCENT_RED = Style::ALERT_RED;
}  // namespace

ProfileView::ProfileView(const Ctx& ctx, QGraphicsItem* parent) : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ProfileView"));
}

void ProfileView::setup(const QString& cid) {
    cid_ = cid;
}

void ProfileView::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    card_ = st.panel(Style::with_alpha(Style::PAPER_2, 0.99), 26);
    auto* row = hbox(28);
    auto* portrait = new PortraitFrame(g);
    portrait->setup(cid_, qs(g.pick_expr(cid)), true);
    // Preferred, minimum and maximum are all the same, so the row can neither stretch nor squeeze
    // the picture.
    portrait->setPreferredSize(PORTRAIT_W, PORTRAIT_H);
    portrait->setMinimumSize(PORTRAIT_W, PORTRAIT_H);
    portrait->setMaximumSize(PORTRAIT_W, PORTRAIT_H);
    row->addItem(portrait);

    auto* col = vbox(10);
    const Record& ch = g.character(cid);
    col->addItem(st.label(qs(get_str(ch, "name", cid)), Style::TYPE_DISPLAY, Style::INK, true));
    col->addItem(st.label(qs(get_str(ch, "role")) + QStringLiteral(" · ") + qs(g.tier_name(cid)),
                          Style::TYPE_NOTE, ACCENT_RED, true));
    auto* bar = new StatBar;
    bar->set_values(g.affinity_of(cid), 100, QStringLiteral("好感"));
    bar->setPreferredSize(420, 44);
    bar->setMinimumHeight(44);
    col->addItem(bar);
    // Appends to the column at once, so the order of the calls below is the order of the rows on
    // the card.
    auto wrapped = [&](const QString& text, int size, const QColor& c, bool bold = false) {
        Label* l = st.label(text, size, c, bold);
        l->set_wrap(Label::Wrap::Anywhere);
        col->addItem(l);
    };
    // Two lookups: character to gift id, then id to gift. Without a favourite the empty record
    // stands in, and the row is left out.
    const std::string fav = get_str(g.tables().favorites, cid);
    const Record& gift = fav.empty() ? empty_record() : g.gift_by_id(fav);
    if (!gift.empty())
        wrapped(QStringLiteral("喜欢：%1（送礼好感 ×1.5）").arg(qs(get_str(gift, "name", fav))),
                Style::TYPE_SMALL, Style::INK);
    wrapped(QStringLiteral("约会 %1 次 ｜ 收到礼物 %2 次")
                .arg(g.state().date_count.get(cid, 0))
                .arg(g.state().gift_count.get(cid, 0)),
            Style::TYPE_SMALL, Style::INK_SOFT);
    const std::string pref = g.date_pref_title(cid);
    if (!pref.empty())
        wrapped(QStringLiteral("合她心意的约会：%1").arg(qs(pref)), Style::TYPE_SMALL, ACCENT_RED,
                true);
    wrapped(qs(g.idle_line(cid)), Style::TYPE_SMALL, Style::INK_SOFT);
    // The stretch takes up spare height, which keeps the close button at the bottom however many
    // optional rows were added.
    col->addStretch(1);
    Button* close = st.button(QStringLiteral("关 闭"), false, Style::TYPE_BODY);
    close->setMinimumHeight(56);
    st.juice_button(close);
    connect(close, &Button::clicked, this, [this] { report(); });
    col->addItem(close);
    auto* colw = holder(col);
    colw->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addItem(colw);
    row->setStretchFactor(colw, 1);
    card_->stack()->addItem(row);
    open_card(card_, {.width = CARD_W, .margin = 20}, Tap::Dismisses);
}

void ProfileView::report() {
    if (claim_report()) Q_EMIT closed();
}

}  // namespace dl
