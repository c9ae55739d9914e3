// The phone's online shop and its parcels page.
#include <QFontMetricsF>
#include <QGraphicsGridLayout>
#include <cmath>

#include "kit/style.h"
#include "model/game.h"
#include "ui/phone/phone_rules.h"
#include "ui/phone/phone_ui.h"

namespace dl {

namespace {

constexpr qreal PIC = 92;
constexpr qreal GRID_GAP = 14;
constexpr qreal CARD_PAD = 28;  // the item card's own margins, both sides

// A square plate with the picture inside, or left empty when it is missing.
Widget* picture_box(const QString& rel, qreal side) {
    // The plate keeps its fixed size whether or not the picture exists, so texts beside it line up
    // from card to card. The picture is 12 smaller and set in by 6, which centres it: 80 inside a
    // side of 92.
    Style& st = Style::get();
    auto* plate = new Panel(st.flat_style(Style::PAPER_DIM, 18, 0));
    plate->setMinimumSize(side, side);
    plate->setMaximumSize(side, side);
    plate->set_ignore_pointer(true);
    if (st.asset_exists(rel)) {
        auto* pic = new Picture(st.asset(rel), side - 12);
        pic->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        pic->setParentItem(plate);
        pic->setPos(6, 6);
    }
    return plate;
}

QString elided(const QString& text, const QFont& font, qreal width) {
    // The floor of 40 keeps a very narrow or negative width from reducing the text to nothing but
    // the ellipsis.
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, std::max<qreal>(40, width));
}

}  // namespace

// Builds the page top to bottom: the delivery note, then for each group from shop_groups a title
// row and a two-column grid of item cards. The deal ids are fetched once and passed to each card.
void PhoneOverlay::build_shop() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    Label* intro = st.label(QStringLiteral("下单隔天送到「邮件」· 生活补给不会摆进房间"),
                            Style::TYPE_SMALL, Style::INK_SOFT);
    intro->set_wrap(Label::Wrap::Anywhere);
    add_row(intro);
    // The id list is wrapped in a small record so that get_str_list can turn it into strings.
    const std::vector<std::string> deals = get_str_list(Record{{"d", g.weekly_deal_ids()}}, "d");
    for (const ShopGroup& group : shop_groups(g.online_items())) {
        add_row(st.label(qs(group.title), Style::TYPE_BODY, Style::INK_SOFT, true));
        auto* grid = new QGraphicsGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(GRID_GAP);
        int i = 0;
        for (const Record& item : group.items) {
            // Cards fill row by row: the fourth, i = 3, lands in row 1, column 1.
            grid->addItem(item_card(item, deals), i / 2, i % 2);
            ++i;
        }
        grid->setColumnStretchFactor(0, 1);
        grid->setColumnStretchFactor(1, 1);
        add_row(holder(grid));
    }
    stagger_rows(0.02, 0.02);
}

// Lays out one ware: picture on the left, then name, effect chip, status line, and price with buy
// button. The caption, status and enabled flag come from buy_state; the card adds only looks and
// the purchase itself.
Widget* PhoneOverlay::item_card(const Record& item, const std::vector<std::string>& deals) {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string id = get_str(item, "id");
    const std::string kind = get_str(get_obj(item, "effect"), "type");
    const bool deal = std::find(deals.begin(), deals.end(), id) != deals.end();
    const BuyState state = buy_state(g, item);

    Panel* card = st.compact_panel(Style::with_alpha(Style::WHITE, 0.92), 20);
    // Two equal columns whatever the names: the card keeps the column's width.
    const qreal col_w = std::floor((page_width() - GRID_GAP) / 2) - 1;
    card->setMinimumWidth(col_w);
    card->setMaximumWidth(col_w);
    auto* row = hbox(14);
    row->addItem(picture_box(QStringLiteral("assets/icons/shop/%1.png").arg(qs(id)), PIC));
    auto* col = vbox(6);
    QString name = qs(get_str(item, "name"));
    // The tag only marks the item; the amount shown below comes from price_of.
    if (deal) name += QStringLiteral("\u3000本周 8 折");
    Label* title = st.label(name, Style::TYPE_NOTE, Style::INK, true);
    title->set_wrap(Label::Wrap::Anywhere);
    col->addItem(title);
    auto* chip_row = hbox(0);
    chip_row->addItem(st.effect_chip(qs(Game::item_effect_short(item)), Style::effect_color(kind),
                                     Style::TYPE_CAPTION));
    chip_row->addStretch();
    col->addItem(holder(chip_row));

    // Asked again because BuyState carries texts, not the reason behind them. An owned item with
    // another parcel on the way is therefore still drawn in the owned colour.
    const bool owned = g.is_owned(id);
    Label* status = st.label({}, owned ? Style::TYPE_CAPTION : Style::TYPE_CAPTION,
                             owned ? Style::SAGE : Style::INK_SOFT, owned);
    // What remains for text after the card margins, the picture and the row's spacing of 14: a
    // card of 292 leaves 158. Change this together with the hbox spacing above.
    const qreal text_w = col_w - CARD_PAD - PIC - 14;
    // The label is created empty first because its own font is needed to measure where the text
    // must be cut.
    status->set_text(elided(qs(state.status), status->text_font(), text_w));
    col->addItem(status);

    auto* foot = hbox(10);
    Label* price = st.label(QStringLiteral("¥%1").arg(g.price_of(item)), Style::TYPE_LEAD,
                            Style::DANGER, true);
    price->set_align(Qt::AlignLeft | Qt::AlignVCenter);
    foot->addItem(price);
    foot->setAlignment(price, Qt::AlignVCenter);
    foot->addStretch();
    Button* buy = st.button(qs(state.caption), state.primary, Style::TYPE_BODY);
    buy->setMinimumWidth(104);
    buy->set_disabled(!state.enabled);
    // The tooltip holds the whole status, which the line above may have shortened.
    if (!state.enabled) buy->setToolTip(qs(state.status));
    st.juice_button(buy);
    foot->addItem(buy);
    col->addItem(holder(foot));
    row->addItem(holder(col));
    card->stack()->addItem(row);

    // The handler runs long after this call, so it keeps a copy of the id and looks the item up
    // again instead of holding the item reference.
    connect(buy, &Button::clicked, this, [this, id, buy] {
        Game& game = ctx_.game;
        const Record& it = game.item_by_id(id);
        // A refused purchase ends here, with no sound, toast or rebuild.
        if (!game.buy_item(id)) return;
        ctx_.play("good");
        Style::sparkle_control(this, buy, Style::GOLD, 16);
        QString label = qs(get_str(it, "name"));
        if (label.isEmpty()) label = QStringLiteral("道具");
        toast(label + QStringLiteral(" · 已下单，明天到货"));
        // Comes last, as the sparkle needs the button that was clicked. The rebuild lets buy_state
        // report the item as in transit.
        _rebuild(true);
    });
    return card;
}

void PhoneOverlay::build_mail() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    // A copy of the list, so the loop below works on a fixed snapshot of the parcels.
    const Record pending = g.state().pending;
    if (pending.empty()) {
        add_row(st.label(QStringLiteral("没有待收货的快递。"), Style::TYPE_BODY, Style::INK_SOFT));
        return;
    }
    add_row(st.label(QStringLiteral("待领取"), Style::TYPE_BODY, Style::INK_SOFT, true));
    int idx = 0;
    for (const Record& parcel : pending) {
        const std::string id = get_str(parcel, "id");
        const Record& item = g.item_by_id(id);
        QString name = qs(get_str(item, "name"));
        // A parcel whose item is not found, or has no name, is still listed under a general name
        // and can be claimed.
        if (item.empty() || name.isEmpty()) name = QStringLiteral("包裹");
        const QString effect = qs(Game::item_effect_short(item));
        // A parcel for day 5 shows "明天到" on day 4 and "领取" from day 5 on. One without a day counts
        // as day 0.
        const bool ready = get_int(parcel, "day", 0) <= g.state().day;

        Panel* card = st.compact_panel(Style::with_alpha(Style::WHITE, 0.92), 20);
        auto* row = hbox(16);
        row->addItem(picture_box(QStringLiteral("assets/icons/shop/%1.png").arg(qs(id)), 84));
        auto* col = vbox(6);
        col->addItem(st.label(name, Style::TYPE_BODY, Style::INK, true));
        auto* chip_row = hbox(0);
        chip_row->addItem(
            st.effect_chip(effect, Style::effect_color(get_str(get_obj(item, "effect"), "type")),
                           Style::TYPE_CAPTION));
        chip_row->addStretch();
        col->addItem(holder(chip_row));
        Widget* text = holder(col);
        // The expanding text takes the spare width and pushes the claim button to the right edge.
        text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        row->addItem(text);
        row->setAlignment(text, Qt::AlignVCenter);
        Button* claim = st.button(ready ? QStringLiteral("领取") : QStringLiteral("明天到"), ready,
                                  Style::TYPE_BODY);
        claim->setMinimumWidth(132);
        claim->set_disabled(!ready);
        if (!ready) claim->setToolTip(QStringLiteral("已下单，明天到货"));
        st.juice_button(claim);
        row->addItem(claim);
        row->setAlignment(claim, Qt::AlignVCenter);
        card->stack()->addItem(row);
        add_row(card);

        // A parcel is claimed by its position in the list as it stood when the page was built.
        // Claiming one shifts those after it, so the page is rebuilt at once to give the remaining
        // buttons fresh positions.
        connect(claim, &Button::clicked, this, [this, idx, name, effect] {
            if (!ctx_.game.claim_pending(idx)) return;
            ctx_.play("good");
            toast(name + QStringLiteral(" · ") + effect);
            _rebuild();
        });
        // Counts each parcel, ready or not, because the index must match the position in the
        // pending list.
        ++idx;
    }
    stagger_rows(0.02, 0.03);
}

}  // namespace dl
