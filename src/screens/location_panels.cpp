/*
 * Fills a place's page with the panels its id calls for: shops, used goods, part-time work, a
 * market stall or fishing. Each build method makes one panel and keeps pointers to the widgets
 * that change later. A click asks Game to do the action, and Game's answer decides whether
 * anything on screen moves. Success then ends either in stats_changed, which refreshes buttons and
 * emits figures_changed, or in rebuild_requested, which asks for the page to be made anew. The
 * stall and fishing games open as overlays on the host view and report back through their finished
 * signals.
 */
#include "screens/location_panels.h"

#include <QFontMetricsF>
#include <QGraphicsGridLayout>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <algorithm>
#include <cmath>

#include "kit/captions.h"
#include "kit/modal_card.h"
#include "kit/style.h"
#include "kit/toast.h"
#include "kit/view.h"
#include "model/game.h"
#include "ui/side/fishing_view.h"
#include "ui/side/stall_view.h"

namespace dl {

namespace {
constexpr qreal PANEL_GAP = 18;
constexpr qreal CELL_GAP = 12;
constexpr qreal SECTION_ICON = 40;
constexpr qreal CELL_PICTURE = 60;
constexpr qreal BUY_W = 112;
constexpr qreal BUY_H = 54;
constexpr qreal ACTION_H = 70;
constexpr qreal DESC_W = 250;  // a store or market line is cut to this
// Overlays sit here on the host; the money float goes one below, so an open overlay covers it.
constexpr qreal OVERLAY_Z = 200;
constexpr int TOAST_HOLD_MS = 800;
// Blends each channel in a straight line: t = 0 gives a, t = 1 gives b, and alpha stays a's.
// Channels 0.2 and 0.6 at t = 0.35 give 0.34.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), a.alphaF());
}
// The part-time line's brick brown, the used market's muted rose, and the
// money float's orange-red gain and grey-brown loss, all from the palette.
QColor brick() {
    return mix(Style::DANGER, Style::GOLD_DARK, 0.35);
}
QColor muted_rose() {
    return mix(Style::ROSE, Style::INK_SOFT, 0.35);
}
QColor gain_red() {
    return mix(Style::DANGER, Style::GOLD, 0.35);
}
QColor loss_brown() {
    return mix(Style::INK_SOFT, Style::INK, 0.25);
}

// A picture scaled once, not on every frame something moves above it.
Picture* still_picture(const QPixmap& pm, qreal side) {
    auto* p = new Picture(pm, side);
    p->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return p;
}
Picture* still_picture(const QString& file, qreal side) {
    auto* p = new Picture(file, side);
    p->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return p;
}

// A button takes presses as the game's verdict says; greyed, its tooltip says why.
void grey(Button* b, const Verdict& v) {
    // Both properties are written on each call, so a reason left by an earlier refusal is replaced
    // by this verdict's own.
    b->set_disabled(!v);
    b->setToolTip(qs(v.reason));
}

QString elided(const QString& text, const QFont& f, qreal width) {
    return QFontMetricsF(f).elidedText(text, Qt::ElideRight, width);
}

// A panel with the section's icon and title over its content.
Panel* section(const QString& icon, const QString& title) {
    Style& st = Style::get();
    Panel* p = st.panel(Style::PAPER, 22);
    p->stack()->setSpacing(12);
    auto* head = hbox(12);
    // An empty icon name leaves the title alone at the left.
    if (!icon.isEmpty())
        head->addItem(still_picture(
            st.picture(QStringLiteral("assets/icons/sections/%1.png").arg(icon), {40, 40}),
            SECTION_ICON));
    head->addItem(st.label(title, Style::TYPE_HEADING, Style::INK, true));
    head->addStretch(1);
    p->stack()->addItem(holder(head));
    return p;
}

Label* wrapped(const QString& text, int size, const QColor& color, bool bold = false) {
    Label* l = Style::get().label(text, size, color, bold);
    l->set_wrap(Label::Wrap::Anywhere);
    return l;
}

// As wide as the widest caption it may come to show (later), so a caption
// changed after a purchase still fits the larger text of the phone.
Button* buy_button(const QString& text, const QString& later = {}) {
    Style& st = Style::get();
    Button* b = st.button(text, false, Style::TYPE_BODY);
    const QFontMetricsF fm(b->text_font());
    const QMarginsF m = b->box(Button::Normal).margins;
    // Starts at the least width and grows to fit either caption with its margins: a caption 100
    // wide with margins of 20 each side gives 140 instead of 112. An empty later caption measures
    // as the margins alone.
    qreal w = BUY_W;
    for (const QString& t : {text, later})
        w = std::max(w, std::ceil(fm.horizontalAdvance(t) + m.left() + m.right()));
    b->setMinimumHeight(BUY_H);
    b->setPreferredSize(w, BUY_H);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    st.juice_button(b);
    return b;
}

Button* action_button(const QString& text) {
    Style& st = Style::get();
    Button* b = st.button(text, true, Style::TYPE_LEAD);
    b->setMinimumHeight(ACTION_H);
    b->setPreferredHeight(ACTION_H);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    st.juice_button(b);
    return b;
}

// One shop cell: picture and name over the details, the price beside the buy button.
struct Cell {
    // The caller adds lines beside the picture through texts, and full-width content below it
    // through box.
    Panel* box;
    QGraphicsLinearLayout* texts;
};
Cell shop_cell(const QString& picture_rel, const QString& name) {
    Style& st = Style::get();
    Panel* box = st.compact_panel(Style::PAPER_2, 16);
    box->stack()->setSpacing(8);
    auto* top = hbox(12);
    if (st.asset_exists(picture_rel))
        top->addItem(still_picture(st.asset(picture_rel), CELL_PICTURE));
    else
        top->addItem(fixed_spacer(CELL_PICTURE, CELL_PICTURE));  // the picture box stays, empty
    auto* texts = vbox(6);
    texts->addItem(st.label(name, Style::TYPE_BODY, Style::INK, true));
    top->addItem(holder(texts));
    // The text column takes the width left by the picture, which keeps its 60.
    top->setStretchFactor(top->itemAt(1), 1);
    box->stack()->addItem(holder(top));
    return {box, texts};
}
// Appends to the end of the cell, so call it after the description has been added.
void price_row(Panel* cell, int price, Button* buy) {
    Style& st = Style::get();
    auto* row = hbox(10);
    row->addItem(
        st.label(QStringLiteral("¥%1").arg(price), Style::TYPE_BUTTON, Style::DANGER, true));
    row->addStretch(1);
    row->addItem(buy);
    row->setAlignment(row->itemAt(0), Qt::AlignVCenter);
    cell->stack()->addItem(holder(row));
}
// Two columns of cells.
Widget* grid_of(const std::vector<Panel*>& cells) {
    auto* grid = new QGraphicsGridLayout;
    grid->setSpacing(CELL_GAP);
    grid->setContentsMargins(0, 0, 0, 0);
    // Fills row by row: the fifth cell, i = 4, goes to row 2, column 0. Equal stretch below shares
    // spare width evenly between the columns.
    for (size_t i = 0; i < cells.size(); ++i) grid->addItem(cells[i], int(i / 2), int(i % 2));
    for (int c = 0; c < 2; ++c) grid->setColumnStretchFactor(c, 1);
    return holder(grid);
}
}  // namespace

QString weekday_name(int day) {
    static const char* const names[] = {"一", "二", "三", "四", "五", "六", "日"};
    // Day 1 is index 0 and day 8 wraps back to it. Adding 7 before the second remainder keeps the
    // index in 0 to 6 for days below 1, where C++ gives a negative remainder: day 0 becomes 6.
    return QString::fromUtf8(names[((day - 1) % 7 + 7) % 7]);
}

LocationPanels::LocationPanels(const Ctx& ctx, const QString& loc_id, View& host,
                               QGraphicsItem* parent)
    : Widget(parent), ctx_(ctx), loc_id_(loc_id), host_(host) {
    setObjectName(QStringLiteral("LocationPanels"));
    auto* col = vbox(PANEL_GAP);
    setLayout(col);
    Game& g = ctx_.game;
    const std::string place = loc_id_.toStdString();
    // The game answers with an empty record for a place without work, and no part-time panel is
    // built then.
    const bool has_job = !g.part_time_at(place).empty();
    // The park's stamina bar above the fishing card is the host's: it
    // follows every change notice.
    if (place == "country") {
        // The order of these calls is the order on the page and in kinds().
        add_panel(PanelKind::Fishing, build_fishing());
        if (has_job) add_panel(PanelKind::PartTime, build_part_time());
    } else if (place == "mall") {
        add_panel(PanelKind::Store, build_store());
        add_panel(PanelKind::Gifts, build_gifts());
        add_panel(PanelKind::Used, build_used());
        if (has_job) add_panel(PanelKind::PartTime, build_part_time());
        add_panel(PanelKind::Stall, build_stall());
    } else if (has_job) {
        add_panel(PanelKind::PartTime, build_part_time());
    }
    has_panels_ = !panels_.empty();
    // Must follow the building above, which sets part_time_btn_. Each state change then asks the
    // game again whether the shift can be worked, so changes made outside these panels reach the
    // button too.
    if (part_time_btn_) on_change_ = g.state_changed.connect([this] { refresh_part_time(); });
}

void LocationPanels::add_panel(PanelKind k, QGraphicsWidget* w) {
    panels_.push_back({k, w});
    // Relies on the constructor having set a linear layout before the first panel is added.
    static_cast<QGraphicsLinearLayout*>(layout())->addItem(w);
}

// Gives null for a kind this place did not build.
QGraphicsWidget* LocationPanels::panel(PanelKind k) const {
    for (const Entry& e : panels_)
        if (e.kind == k) return e.w;
    return nullptr;
}

// Moves the part-time and stall panels, in that order, into a column for the caller to place. They
// stay listed in panels_, so panel() and kinds() still report them, and their buttons still call
// this object. A second call finds neither in the layout and returns null.
Widget* LocationPanels::take_right_column() {
    auto* here = static_cast<QGraphicsLinearLayout*>(layout());
    auto* col = vbox(PANEL_GAP);
    for (PanelKind k : {PanelKind::PartTime, PanelKind::Stall}) {
        QGraphicsWidget* w = panel(k);
        for (int i = 0; w && i < here->count(); ++i)
            if (here->itemAt(i) == w) {
                // removeAt detaches the item without deleting it. The indices shift afterwards, so
                // the loop stops here.
                here->removeAt(i);
                col->addItem(w);
                break;
            }
    }
    // An empty column was given to no widget, so it is deleted here.
    if (col->count() == 0) {
        delete col;
        return nullptr;
    }
    return holder(col);
}

std::vector<PanelKind> LocationPanels::kinds() const {
    std::vector<PanelKind> out;
    for (const Entry& e : panels_) out.push_back(e.kind);
    return out;
}

// ---- the convenience store ----

Widget* LocationPanels::build_store() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    // The day of the last purchase is compared with today, so the store opens again when the day
    // moves on, with no flag to reset.
    const bool bought = g.state().food_day == g.state().day;
    Panel* p = section(QStringLiteral("store"), QStringLiteral("便利店"));
    store_line_ = wrapped(bought ? QStringLiteral("今天已经买过一份了，明天再来。")
                                 : QStringLiteral("当场买，当场用。回复体力的食物每天只能买一份。"),
                          Style::TYPE_NOTE, Style::INK_SOFT);
    p->add(store_line_);
    std::vector<Panel*> cells;
    for (const Record& item : g.convenience_items()) {
        const std::string id = get_str(item, "id");
        Cell c = shop_cell(QStringLiteral("assets/icons/shop/%1.png").arg(qs(id)),
                           qs(get_str(item, "name")));
        const std::string type = get_str(get_obj(item, "effect"), "type");
        auto* chip_row = hbox(0);
        chip_row->addItem(st.effect_chip(qs(Game::item_effect_short(item)),
                                         Style::effect_color(type), Style::TYPE_CAPTION));
        chip_row->addStretch(1);
        c.texts->addItem(holder(chip_row));
        // Made empty first so the text can be cut with the font the label really uses, at its
        // scaled size.
        Label* desc = st.label(QString(), Style::TYPE_SMALL, Style::INK_SOFT);
        desc->set_text(elided(qs(get_str(item, "desc")), desc->text_font(), DESC_W));
        c.box->add(desc);
        const int price = Game::convenience_price(item);
        // Passes the sold caption as well, so buy_store can change the text without outgrowing the
        // button.
        Button* buy = buy_button(bought ? QStringLiteral("今天买过") : captions::BUY,
                                 QStringLiteral("今天买过"));
        // Having bought today outranks the price: the tooltip gives that reason even when money is
        // short too.
        grey(buy, bought ? Verdict::no("今天已经买过一份了，明天再来。") : g.check_money(price));
        price_row(c.box, price, buy);
        // The record is captured by value, so the handler does not depend on the list being walked
        // here.
        connect(buy, &Button::clicked, this, [this, item] { buy_store(item); });
        store_buttons_.push_back(buy);
        cells.push_back(c.box);
    }
    p->add(grid_of(cells));
    // Comes after the loop because it marks the buttons collected there.
    mark_refusing_store();
    return p;
}

void LocationPanels::buy_store(const Record& item) {
    Game& g = ctx_.game;
    if (!g.buy_convenience(get_str(item, "id"))) return;  // refusals are silent
    ctx_.play("good");
    // One purchase closes the whole store for the day, so each button gets the new caption and
    // reason, not just the one pressed. The shared refresh does not set these, so it is done here.
    for (Button* b : store_buttons_) {
        b->set_text(QStringLiteral("今天买过"));
        grey(b, Verdict::no("今天已经买过一份了，明天再来。"));
    }
    store_line_->set_text(QStringLiteral("今天已经买过一份了，明天再来。"));
    stats_changed();
    toast(QStringLiteral("%1 · %2").arg(qs(get_str(item, "name")),
                                        qs(Game::item_effect_short(item))));
}

// ---- the gift shop ----

Widget* LocationPanels::build_gifts() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    Panel* p = section(QStringLiteral("gift"), QStringLiteral("礼品店"));
    std::vector<Panel*> cells;
    for (const Record& gift : g.tables().gift_data) {
        const std::string id = get_str(gift, "id");
        Cell c = shop_cell(QStringLiteral("assets/icons/gifts/%1.png").arg(qs(id)),
                           qs(get_str(gift, "name")));
        c.texts->addItem(st.label(QStringLiteral("好感 +%1").arg(get_int(gift, "aff", 0)),
                                  Style::TYPE_SMALL, Style::SAGE, true));
        c.box->add(wrapped(qs(get_str(gift, "desc")), Style::TYPE_SMALL, Style::INK_SOFT));
        // Descriptions wrap to different heights; the stretch pushes the price row to the bottom,
        // so prices line up across a row of cells.
        c.box->stack()->addStretch(1);
        const int price = get_int(gift, "price", 0);
        Button* buy = buy_button(captions::BUY);
        grey(buy, g.check_money(price));
        price_row(c.box, price, buy);
        connect(buy, &Button::clicked, this, [this, gift, buy] { buy_gift(gift, buy); });
        // Buttons and prices are parallel lists: refresh_gift_buttons pairs them by index, so add
        // to both or neither.
        gift_buttons_.push_back(buy);
        gift_prices_.push_back(price);
        cells.push_back(c.box);
    }
    p->add(grid_of(cells));
    return p;
}

void LocationPanels::buy_gift(const Record& gift, Button* b) {
    Game& g = ctx_.game;
    if (!g.buy_gift(get_str(gift, "id"))) return;
    ctx_.play("good");
    // The sparkle is given the host view, while the pulse acts on the button itself.
    Style::sparkle_control(&host_, b, Style::GOLD, 16);
    Style::pulse(b, 1.06);
    // The tutorial's purchase step wants the place built again, not a toast.
    if (g.tutorial_on()) {
        Q_EMIT rebuild_requested();
        return;
    }
    stats_changed();
    // The balance has dropped, so each gift's price is checked against it again; a gift affordable
    // a moment ago may now be greyed.
    refresh_gift_buttons();
    toast(QStringLiteral("%1 · 已放入仓库").arg(qs(get_str(gift, "name"))));
}

void LocationPanels::refresh_gift_buttons() {
    for (size_t i = 0; i < gift_buttons_.size(); ++i)
        grey(gift_buttons_[i], ctx_.game.check_money(gift_prices_[i]));
}

// ---- the used market ----

Widget* LocationPanels::build_used() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const RunState& s = g.state();
    // The flag counts only while its stored day is today, so a purchase from an earlier day does
    // not block this one.
    const bool bought = s.used_day == s.day && s.used_bought;
    Panel* p = section(QStringLiteral("recycle"), QStringLiteral("二手市场"));
    p->add(wrapped(QStringLiteral("只有周末开市。便宜，但成色看运气，一天只收一台。"),
                   Style::TYPE_NOTE, Style::INK_SOFT));
    const Record offers = g.used_offers();
    // No offers has two causes, and the weekend test picks the line to show. The panel then ends
    // here without cells.
    if (offers.empty()) {
        p->add(
            st.label(g.is_weekend() ? QStringLiteral("今天没货。") : QStringLiteral("周末才开市。"),
                     Style::TYPE_BODY, Style::INK, true));
        return p;
    }
    std::vector<Panel*> cells;
    for (const Record& offer : offers) {
        const std::string id = get_str(offer, "id");
        Cell c = shop_cell(QStringLiteral("assets/icons/shop/%1.png").arg(qs(id)),
                           qs(get_str(offer, "name")));
        const bool bargain = get_bool(offer, "bargain", false);
        c.texts->addItem(st.label(
            bargain ? QStringLiteral("捡漏：效果 +15%") : QStringLiteral("二手：效果 -20%"),
            Style::TYPE_SMALL, bargain ? Style::SAGE : muted_rose(), true));
        // What it does, whole, whatever the description loses to the cell's width.
        auto* chip_row = hbox(0);
        chip_row->addItem(st.effect_chip(
            qs(get_str(offer, "effect_text")),
            Style::effect_color(get_str(get_obj(offer, "effect"), "type")), Style::TYPE_CAPTION));
        chip_row->addStretch(1);
        c.texts->addItem(holder(chip_row));
        Label* desc = st.label(QString(), Style::TYPE_SMALL, Style::INK_SOFT);
        desc->set_text(elided(qs(get_str(offer, "desc")), desc->text_font(), DESC_W));
        c.box->add(desc);
        const int price = get_int(offer, "price", 0);
        Button* buy = buy_button(QStringLiteral("收"));
        grey(buy, bought ? Verdict::no("今天已经收过一台了。") : g.check_money(price));
        price_row(c.box, price, buy);
        // The offer is copied into the handler, since the local list is gone by the time of a
        // click.
        connect(buy, &Button::clicked, this, [this, offer] { buy_used(offer); });
        used_buttons_.push_back(buy);
        cells.push_back(c.box);
    }
    p->add(grid_of(cells));
    if (bought)
        p->add(
            st.label(QStringLiteral("今天已经收过一台了。"), Style::TYPE_NOTE, Style::ROSE, true));
    return p;
}

void LocationPanels::buy_used(const Record& offer) {
    if (!ctx_.game.buy_used(get_str(offer, "id"))) return;
    ctx_.play("good");
    // Nothing is patched in place. When the panel is built again, build_used reads the purchase
    // from the state, greys the offers and adds the closing line.
    Q_EMIT rebuild_requested();
}

// ---- part-time work ----

Widget* LocationPanels::build_part_time() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const Record& job = g.part_time_at(loc_id_.toStdString());
    Panel* p = section(QStringLiteral("work"), QStringLiteral("兼职"));
    p->add(st.label(qs(get_str(job, "name", "兼职")), Style::TYPE_LEAD, Style::INK, true));
    p->add(wrapped(qs(get_str(job, "desc")), Style::TYPE_SMALL, Style::INK_SOFT));
    // The pay shown falls back to 60 if the job gives none. It is the listed pay; the amount
    // floated after a shift comes from the game's result.
    p->add(st.label(QStringLiteral("¥%1 · %2 体力 · 每日一次")
                        .arg(get_int(job, "pay", 60))
                        .arg(g.part_time_cost(loc_id_.toStdString())),
                    Style::TYPE_NOTE, brick(), true));
    part_time_btn_ = action_button(QStringLiteral("兼职"));
    p->add(part_time_btn_);
    connect(part_time_btn_, &Button::clicked, this, [this] { work_shift(); });
    // Sets the button's first state, since the change subscription is made only after the panels
    // are built.
    refresh_part_time();
    return p;
}

void LocationPanels::refresh_part_time() {
    // The shared refresh also runs in places without a job, where there is no button.
    if (!part_time_btn_) return;
    const Game& g = ctx_.game;
    grey(part_time_btn_, g.check_part_time(loc_id_.toStdString()));
}

void LocationPanels::work_shift() {
    // The game checks and carries out the shift in one call, and the record tells how it went.
    // Everything below runs only after a shift that was worked.
    const Record r = ctx_.game.do_part_time(loc_id_.toStdString());
    if (!get_bool(r, "ok", false)) return;  // the refusal's text is not shown
    if (part_time_btn_) grey(part_time_btn_, ctx_.game.check_part_time(loc_id_.toStdString()));
    stats_changed();
    money_float(get_int(r, "pay", 0));
    // A chance event changed the pay or her affinity: say what happened.
    if (get_bool(r, "event", false)) toast(qs(get_str(r, "text")));
    ctx_.play("good");
}

// ---- the market stall ----

Widget* LocationPanels::build_stall() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    Panel* p = section(QStringLiteral("stall"), QStringLiteral("商业区 · 摆摊"));
    // On weekdays the panel is just this line and has no stall button, which is why refresh_stall
    // and stall_done test the pointer.
    if (!g.is_weekend()) {
        p->add(st.label(QStringLiteral("周末才开市。今天是周%1。").arg(weekday_name(g.state().day)),
                        Style::TYPE_BODY, Style::INK_SOFT));
        return p;
    }
    stall_stock_ = wrapped(QStringLiteral("鱼篓：%1 ｜ 估值 ¥%2 ｜ 摊位费 ¥%3")
                               .arg(qs(g.fish_basket_text()))
                               .arg(g.fish_value())
                               .arg(STALL_FEE),
                           Style::TYPE_NOTE, Style::INK, true);
    p->add(stall_stock_);
    p->add(wrapped(QStringLiteral("三位顾客依次出价，见好就收，还是再等等？"), Style::TYPE_SMALL,
                   Style::INK_SOFT));
    // Holds the day's takings; it stays hidden until stall_done has figures to show.
    stall_result_ = wrapped(QString(), Style::TYPE_NOTE, Style::SAGE, true);
    stall_result_->hide();
    p->add(stall_result_);
    stall_btn_ = action_button(QStringLiteral("开 摊 议 价（-%1 体力）").arg(g.stall_cost()));
    p->add(stall_btn_);
    connect(stall_btn_, &Button::clicked, this, [this] { open_stall(); });
    refresh_stall();
    return p;
}

void LocationPanels::refresh_stall() {
    if (stall_btn_) grey(stall_btn_, ctx_.game.check_stall());
}

void LocationPanels::open_stall() {
    // One overlay at a time. The game is asked again at the click, as things may have changed
    // since the button was last refreshed.
    if (stall_ || !ctx_.game.can_stall()) return;
    stall_ = new StallView(ctx_);
    stall_->setZValue(OVERLAY_Z);
    // The handler runs inside the view's own signal, so the view is freed later and not deleted on
    // the spot.
    connect(stall_, &StallView::finished, this, [this](const Record& r) {
        free_later(stall_);
        stall_done(r);
    });
    // Parented to the host, not to these panels: Qt hides children along with a hidden parent, so
    // the overlay must not sit under the widget handed to hide_while.
    stall_->setParentItem(&host_);
    hide_while(this, stall_);
}

void LocationPanels::stall_done(const Record& r) {
    // An empty record means no sale to report, so the texts and the button stay as they were.
    if (r.empty() || !stall_btn_) return;
    const int sales = get_int(r, "sales", 0), profit = get_int(r, "profit", 0);
    stall_result_->set_text(
        QStringLiteral("卖出 ¥%1，扣掉摊位费净赚 ¥%2。").arg(sales).arg(profit));
    stall_result_->show();
    stall_stock_->set_text(QStringLiteral("鱼篓：空 ｜ 今天收摊了"));
    stall_btn_->set_text(QStringLiteral("今 天 收 摊 了"));
    stall_closed_today_ = true;
    grey(stall_btn_, ctx_.game.check_stall());
    stats_changed();
    ctx_.play("good");
    // Floats the profit, not the sales, so a day that did not cover the fee shows in the loss
    // colour.
    money_float(profit);
}

// ---- the park's fishing spot ----

namespace {
// What is in the basket and what the kinds in it are worth together.
QString basket_text(Game& g) {
    // Without fish there is no kind or value to list, so the line is just "empty".
    if (g.state().fish <= 0) return QStringLiteral("鱼篓：空");
    return QStringLiteral("鱼篓：%1 · 值 ¥%2（周末到商业区摆摊）")
        .arg(qs(g.fish_basket_text()))
        .arg(g.fish_value());
}
}  // namespace

Widget* LocationPanels::build_fishing() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    Panel* p = st.panel(Style::PAPER, 22);
    auto* row = hbox(22);
    const QString pic = QStringLiteral("assets/props/prop_fish.png");
    if (st.asset_exists(pic))
        row->addItem(still_picture(st.asset(pic), 150));
    else
        row->addItem(fixed_spacer(150, 150));
    auto* col = vbox(10);
    col->addItem(st.label(QStringLiteral("公园 · 钓鱼"), Style::TYPE_HEADING, Style::INK, true));
    col->addItem(wrapped(QStringLiteral("周末人很多，平时只有老人下棋。"), Style::TYPE_SMALL,
                         Style::INK_SOFT));
    basket_line_ = wrapped(basket_text(g), Style::TYPE_NOTE, Style::INK, true);
    col->addItem(basket_line_);
    fish_status_ = wrapped(QStringLiteral("水面很静。"), Style::TYPE_NOTE, Style::SAGE, true);
    col->addItem(fish_status_);
    const int cost = g.fish_cost();
    fish_btn_ = action_button(QStringLiteral("钓 一 竿（-%1 体力）").arg(cost));
    grey(fish_btn_, g.check_fish());
    col->addItem(fish_btn_);
    row->addItem(holder(col));
    // The text column takes the width beyond the 150 kept for the picture or its spacer.
    row->setStretchFactor(row->itemAt(1), 1);
    p->stack()->addItem(holder(row));
    connect(fish_btn_, &Button::clicked, this, [this] { open_fishing(); });
    return p;
}

void LocationPanels::open_fishing() {
    Game& g = ctx_.game;
    if (fishing_) return;
    // The button is not refreshed when another action spends stamina.
    if (g.state().stamina < g.fish_cost()) {
        fish_status_->set_text(QStringLiteral("没力气了，改天再来。"));
        return;
    }
    fishing_ = new FishingView(ctx_);
    fishing_->setZValue(OVERLAY_Z);
    // Same pattern as the stall: free the view later, then apply its result. The empty-record case
    // is handled in fishing_done.
    connect(fishing_, &FishingView::finished, this, [this](const Record& r) {
        free_later(fishing_);
        fishing_done(r);
    });
    fishing_->setParentItem(&host_);
    hide_while(this, fishing_);
}

void LocationPanels::fishing_done(const Record& r) {
    if (r.empty()) return;
    Game& g = ctx_.game;
    const Record& caught = get_obj(r, "caught");
    const int fish = get_int(r, "fish", 0);
    // An empty "caught" inside a filled record is a fish that got away. That still counts as a
    // cast, so the basket, button and figures below are updated either way.
    fish_status_->set_text(caught.empty() ? QStringLiteral("脱钩了……水面又恢复了平静。")
                                          : QStringLiteral("钓上来一条%1！鱼篓里现在有 %2 条。")
                                                .arg(qs(get_str(caught, "name", "鱼")))
                                                .arg(fish));
    basket_line_->set_text(basket_text(g));
    grey(fish_btn_, g.check_fish());
    stats_changed();
}

// ---- shared ----

void LocationPanels::refresh() {
    // Works in any place: the first two steps return when their button is absent, and the third
    // loops over an empty list where there is no store.
    refresh_part_time();
    refresh_stall();
    mark_refusing_store();
}

// At full stamina the store takes no order and says nothing; the coach must
// not point the player at a button that does nothing.
void LocationPanels::mark_refusing_store() {
    const Game& g = ctx_.game;
    const bool full = g.state().stamina >= g.stamina_max();
    // Written as true or false each time, so a mark set at full stamina is cleared by the next
    // refresh after some has been spent.
    for (Button* b : store_buttons_) b->setProperty("tutorial_refuses", full);
}

void LocationPanels::stats_changed() {
    // Buttons are brought up to date before the signal, so a listener finds them already matching
    // the new figures.
    refresh();
    Q_EMIT figures_changed();
}

void LocationPanels::toast(const QString& text) {
    ToastOptions opt;
    // The hold is in seconds: 800 / 1000.0 gives 0.8, where whole-number division would give 0.
    opt.hold = TOAST_HOLD_MS / 1000.0;
    show_toast(&host_, text, opt);
}

// The money float: large, outlined, rising 80 over a second, then fading.
void LocationPanels::money_float(int amount) {
    Style& st = Style::get();
    Label* l = st.label(money_float_text(amount), Style::TYPE_FLOAT,
                        amount >= 0 ? gain_red() : loss_brown(), true);
    l->set_outline(Style::with_alpha(Style::WHITE, 0.95), 6);
    l->set_ignore_pointer(true);
    l->setZValue(OVERLAY_Z - 1);
    l->setParentItem(&host_);
    // No layout sizes this label, so it takes its preferred size here, before that size is used to
    // centre it. In a host 1000 high, a label 60 high starts at y = 430 and rises to 350.
    l->resize(l->effectiveSizeHint(Qt::PreferredSize));
    const QSizeF hs = host_.size();
    l->setPos((hs.width() - l->size().width()) / 2, hs.height() * 0.46 - l->size().height() / 2);
    l->setOpacity(0);
    auto* seq = new QSequentialAnimationGroup(l);
    auto* rise = new QParallelAnimationGroup;
    // The animations have no start value, so each begins from the property's current value:
    // opacity from the 0 set above, y from the position just given.
    auto* in = new QPropertyAnimation(l, "opacity");
    in->setEndValue(1.0);
    in->setDuration(120);
    auto* up = new QPropertyAnimation(l, "y");
    up->setEndValue(l->y() - 80);
    up->setDuration(1000);
    up->setEasingCurve(QEasingCurve::OutCubic);
    rise->addAnimation(in);
    rise->addAnimation(up);
    // The parallel group lasts as long as its longer part, 1000 ms, and the 400 ms fade follows
    // it, so the float lives 1.4 seconds.
    seq->addAnimation(rise);
    auto* out = new QPropertyAnimation(l, "opacity");
    out->setEndValue(0.0);
    out->setDuration(400);
    seq->addAnimation(out);
    // The label removes itself when the sequence ends. The sequence is its child and the label is
    // the host's, so closing the host early takes both along.
    connect(seq, &QAbstractAnimation::finished, l, &QObject::deleteLater);
    seq->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace dl
