/*
 * Shows one poster order and lets the player set its tone, logo size and layout until they deliver
 * it or walk away. The build reads the current order from the game, derives its targets and starts
 * with picks that differ from them. From then on a pick or a hint changes picks_, and three steps
 * follow in turn: the poster is redrawn, the option buttons are restyled and the counters are
 * rewritten. The matching, quoting and scaling rules are free functions that need no view. Leaving
 * and delivering end in signals, so the choice of the next screen lies with whoever listens.
 */
#include "screens/work_screen.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <algorithm>
#include <cmath>

#include "kit/captions.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/ad_manager.h"
#include "ui/common/confirm_view.h"
#include "ui/common/portrait_frame.h"
#include "ui/common/touch_scroll.h"
#include "ui/order/poster_element.h"

namespace dl {

namespace {

constexpr qreal SIDE_MARGIN = 56, TOP_MARGIN = 24, BOTTOM_MARGIN = 20;
constexpr qreal TOP_H = 100, FOOTER_H = 92, GAP = 14;
// The canvas keeps this size whatever the screen: elements are placed in these units and the whole
// sheet is then scaled by poster_scale().
constexpr qreal CANVAS_W = 560, CANVAS_H = 747, CANVAS_SHADOW = 18;
constexpr qreal PORTRAIT_W = 66, PORTRAIT_H = 88;
constexpr qreal CAPTION_W = 78, OPTION_H = 58, BRIEF_H = 56;
constexpr qreal SIDE_MIN_W = 560, OPTION_MIN_W = 96;
constexpr int SPRING_MS = 160;
constexpr double SPRING_FROM = 0.94;

// Runs parallel to Game::TONES, so both must keep the same order. For the two tables below, the
// index is itself the pick: logo 2 is the third name.
const char* const TONE_NAMES[] = {"粉色", "薄荷绿", "天蓝", "金色"};
const char* const LOGO_NAMES[] = {"小", "中", "大"};
const char* const LAYOUT_NAMES[] = {"留白", "适中", "满版"};
// Addresses, not copies: the strings are read when a row is built, so the table does not depend on
// the order in which statics are initialised.
const QString* const ROW_CAPTIONS[] = {&captions::ROW_TONE, &captions::ROW_LOGO,
                                       &captions::ROW_LAYOUT};

// Where each element sits on the canvas, by its centre, as a share of the canvas.
struct Placement {
    const char* type;
    double x, y;
};
// The logo's centre, for example, lies at 0.8 * 560 = 448 and 0.86 * 747 = 642.42. The elements
// are created in this order, and Qt draws later siblings over earlier ones at equal z.
constexpr Placement PLACES[] = {
    {"visual", 0.5, 0.27}, {"title", 0.5, 0.56}, {"tag", 0.5, 0.68}, {"logo", 0.8, 0.86}};

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Gives a button the primary (rose) or the secondary look.
void restyle(Button* b, bool primary) {
    // A throwaway button of the wanted look lends its box and text colour for each state. The real
    // button stays the same object, so its connections and its place in the row survive. The model
    // has no parent and must be deleted by hand.
    Button* model = Style::get().button(QString(), primary, Style::TYPE_NOTE);
    for (int s = 0; s < Button::StateCount; ++s) {
        const auto st = Button::State(s);
        b->set_box(st, model->box(st));
        b->set_text_color(st, model->text_color(st));
    }
    b->setProperty("primary", primary);
    delete model;
}

// The paper sheet: cream with soft corners, a thin brown edge and a drop
// shadow; what lies outside it is cut off.
class PosterCanvas : public Widget {
  public:
    explicit PosterCanvas(QGraphicsItem* parent) : Widget(parent) {
        set_ignore_pointer(true);
        // The clip follows shape(), not the bounding box, so elements are cut at the paper's edge
        // and not at the end of its shadow.
        setFlag(ItemClipsChildrenToShape);
        setCacheMode(DeviceCoordinateCache);
        resize(CANVAS_W, CANVAS_H);
        box_.bg = Style::CREAM;
        box_.radius = 10;
        box_.border = 2;
        box_.border_color = Style::with_alpha(Style::WOOD_EDGE, 150 / 255.0);
        box_.shadow_color = Style::with_alpha(Style::SHADOW, 0.22);
        box_.shadow_size = 14;
        box_.shadow_offset = QPointF(0, 8);
    }
    // The shadow is painted outside rect(), so the bounds grow by 18 on three sides and by 26
    // below, where the offset of 8 pushes it down. With smaller bounds the cached picture would
    // cut the shadow off.
    QRectF boundingRect() const override {
        return rect().adjusted(-CANVAS_SHADOW, -CANVAS_SHADOW, CANVAS_SHADOW, CANVAS_SHADOW + 8);
    }
    QPainterPath shape() const override {
        QPainterPath p;
        // The radius must stay equal to box_.radius, or elements would show past the painted
        // corners.
        p.addRoundedRect(rect(), 10, 10);
        return p;
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->setRenderHint(QPainter::Antialiasing);
        box_.paint(p, rect());
    }

  private:
    BoxStyle box_;
};

// Sets a widget's place and holds its size there: a layout whose text changes
// would otherwise shrink a parentless holder back to its preferred size.
void pin(QGraphicsWidget* w, const QRectF& r) {
    // The limits come before the geometry because setGeometry() keeps the size within them. A
    // pinned widget can no longer grow or shrink by itself, so whoever wants to measure it again
    // must first lift the limits.
    w->setMinimumSize(r.size());
    w->setMaximumSize(r.size());
    w->setGeometry(r);
}

// Texts and buttons drawn once into pixmaps: the whole view repaints on every
// frame an animation runs, and their glyphs are the dearest part of it.
void cache_texts(QGraphicsItem* root) {
    // Reaches only the items that exist at the time of the call, which is why build() does this
    // last.
    for (QGraphicsItem* it : root->childItems()) {
        if (dynamic_cast<Label*>(it) || dynamic_cast<Button*>(it))
            it->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        cache_texts(it);
    }
}

}  // namespace

// ---- rules ----

std::string tone_option_name(const std::string& tone) {
    for (int i = 0; i < 4; ++i)
        if (tone == Game::TONES[i]) return TONE_NAMES[i];
    // A tone that is not in the table reads as the first one, so callers always have a name to
    // show.
    return TONE_NAMES[0];
}
std::string logo_option_name(int step) {
    // Steps outside the table take the nearest end: -1 reads as the first name and 5 as the last.
    return LOGO_NAMES[std::clamp(step, 0, 2)];
}
std::string layout_option_name(int step) {
    return LAYOUT_NAMES[std::clamp(step, 0, 2)];
}

WorkPicks start_picks(const Game& g, const Record& t) {
    WorkPicks p;
    p.tone = g.wrong_tone(get_str(t, "tone"));
    // Each size starts off its target: a target of 0 starts at 2, and a target of 1 or 2 starts at
    // 0. A missing target counts as 1 for the logo and 2 for the layout, the same defaults as in
    // match_count() and pick().
    p.logo = get_int(t, "logo", 1) == 0 ? 2 : 0;
    p.layout = get_int(t, "title_size", 2) == 0 ? 2 : 0;
    return p;
}

int match_count(const WorkPicks& p, const Record& t) {
    // Each comparison adds 0 or 1, so the result runs from 0 to 3. It looks only at the picks as
    // they stand now, not at what was tried before.
    return int(p.tone == get_str(t, "tone")) + int(p.logo == get_int(t, "logo", 1)) +
           int(p.layout == get_int(t, "title_size", 2));
}

std::string quote_line(const Record& order, const Record& t) {
    // The order's own wording wins. The first demand with the key is taken, and an empty text
    // counts as none, so each of the three parts falls back on its own.
    auto demand = [&](const char* key) -> std::string {
        for (const auto& d : get_list(order, "demands"))
            if (get_str(d, "key") == key) return get_str(d, "text");
        return "";
    };
    std::string tone = demand("tone");
    if (tone.empty()) {
        static const std::pair<const char*, const char*> words[] = {
            {"peach", "甜"}, {"mint", "清爽"}, {"sky", "干净"}, {"gold", "高级"}};
        // The word for a tone outside the list. A listed one replaces it: mint gives "颜色再清爽一点。".
        std::string w = "对味";
        for (const auto& [k, v] : words)
            if (get_str(t, "tone") == k) w = v;
        tone = "颜色再" + w + "一点。";
    }
    std::string logo = demand("logo");
    if (logo.empty()) {
        // One quote a size: the medium one must not read as "small".
        static const char* const quotes[] = {"logo 收着点，别抢主体。", "logo 中等就好，不大不小。",
                                             "logo 大一点，要一眼看到。"};
        logo = quotes[std::clamp(get_int(t, "logo", 1), 0, 2)];
    }
    // The layout goes by two names: the demand is keyed "coverage", while the target is
    // "title_size".
    std::string cover = demand("coverage");
    if (cover.empty())
        cover = get_int(t, "title_size", 2) == 2 ? "版面填满一点，热闹。" : "留白多一点，别太挤。";
    return tone + "  " + logo + "  " + cover;
}

bool shows_quotes(int canvas_h) {
    return canvas_h >= 810;
}

double poster_scale(int canvas_h) {
    // The 765 is the canvas height plus its shadow, 747 + 18, so the poster's slot takes 60% of
    // the screen height. At 1080 that is 648 / 765, about 0.85. Heights below about 701 stay at
    // 0.55 and those above about 1147 at 0.9.
    return std::clamp(canvas_h * 0.6 / 765.0, 0.55, 0.9);
}

std::string hint_text(const Record& t) {
    return "她要：" + tone_option_name(get_str(t, "tone")) + " / logo " +
           logo_option_name(get_int(t, "logo", 1)) + " / 版面 " +
           layout_option_name(get_int(t, "title_size", 2));
}

int free_hint_minutes(double now, double until) {
    // Both times are in seconds and a started minute counts in full: 61 seconds left reads as 2.
    // The floor of 1 keeps the label from showing 0 or less when the pass is just running out.
    return std::max(1, int(std::ceil((until - now) / 60.0)));
}

// ---- the view ----

WorkScreen::WorkScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("WorkScreen"));
}

Button* WorkScreen::option_button(int row, int index) const {
    // The first row holds four buttons and the others three, so the index is checked against the
    // row's own length. Before the rows are built, the answer is null.
    if (row < 0 || row > 2 || index < 0 || index >= int(rows_[row].size())) return nullptr;
    return rows_[row][index];
}

PosterElement* WorkScreen::element(const std::string& type) const {
    if (type == "visual") return visual_;
    if (type == "title") return title_;
    if (type == "tag") return tag_;
    if (type == "logo") return logo_;
    return nullptr;
}

int WorkScreen::hint_cost() const {
    // The button's label and the charge both ask here, so the price shown and the price taken
    // follow the same rule.
    return ctx_.game.action_cost(HINT_COST);
}

void WorkScreen::build() {
    Game& g = ctx_.game;
    // The build functions below read the order, the targets and the picks, so all three must be
    // set before the first of them runs.
    order_ = g.state().current_order;
    targets_ = g.design_targets(order_);
    picks_ = start_picks(g, targets_);

    top_ = build_top();
    top_->setParentItem(this);

    auto* scroll = new TouchScroll(this);
    scroll_ = scroll;
    auto* cols = hbox(40);
    cols->addItem(build_poster());
    cols->addItem(build_side());
    cols->setAlignment(cols->itemAt(0), Qt::AlignTop);
    body_ = holder(cols);
    scroll->set_content(body_);

    Style& st = Style::get();
    auto* foot = hbox(20);
    counter_ = st.label(QString(), Style::TYPE_BUTTON, Style::INK, true);
    counter_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    foot->addItem(counter_);
    foot->setAlignment(counter_, Qt::AlignVCenter);
    // build_side() tests the same condition the other way round, so the hint is built exactly
    // once. Both places must change together: refresh() writes to the hint's label without
    // checking that it exists.
    if (st.phone_arrangement()) {
        Widget* hint = build_hint();
        hint->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        foot->addItem(hint);
        foot->setAlignment(hint, Qt::AlignVCenter);
    } else {
        foot->addStretch();
    }
    deliver_ = st.button(captions::DELIVER, true, Style::TYPE_HEADING);
    deliver_->setPreferredWidth(360);
    deliver_->setMinimumHeight(76);
    st.juice_button(deliver_);
    connect(deliver_, &Button::clicked, this, [this] { deliver(); });
    foot->addItem(deliver_);
    footer_ = holder(foot, this);

    // The option buttons, the counter, the status and the hint were built with blank texts, and
    // these calls fill them in. They need the poster, the rows and the footer to exist. No spring
    // plays on the first showing.
    apply_design(false);
    restyle_rows();
    refresh();
    refresh_hint_button();
    // Connected only after the hint button exists, since the handler writes to it. It keeps the
    // price and the free pass on the label in step with the game.
    on_change_ = g.state_changed.connect([this] { refresh_hint_button(); });
    // The flags exist as false from the start, so reading one by name gives a real answer even
    // before the first pick.
    for (const char* mark : {"tutorial_tone", "tutorial_logo", "tutorial_title"})
        setProperty(mark, false);
    Style::enter_pop(top_, 0.0, 0.98);
    cache_texts(this);
}

Widget* WorkScreen::build_top() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const std::string cid = get_str(order_, "client");
    const Record& ch = g.character(cid);
    auto* row = hbox(18);

    Button* back = st.icon_button(QStringLiteral("icon_back"), captions::BACK_TIP, 72, 40, true);
    connect(back, &Button::clicked, this, [this] { leave(); });
    row->addItem(back);
    row->setAlignment(back, Qt::AlignVCenter);

    auto* face = new PortraitFrame(g);
    face->setup(qs(cid), QStringLiteral("calm"), false);
    face->setMinimumSize(PORTRAIT_W, PORTRAIT_H);
    face->setMaximumSize(PORTRAIT_W, PORTRAIT_H);
    row->addItem(face);
    row->setAlignment(face, Qt::AlignVCenter);

    auto* col = vbox(6);
    Label* title = st.label(qs(get_str(order_, "title")), Style::TYPE_HEADING, Style::INK, true);
    col->addItem(title);
    // Written once for the whole visit, while the stamina chip at the right end of the row is
    // rewritten by refresh().
    const QString sub = QStringLiteral("%1 的委托 ｜ 报酬 ¥%2 ｜ 本单消耗 %3 体力")
                            .arg(qs(get_str(ch, "name", "客户")))
                            .arg(g.full_pay(order_))
                            .arg(g.stamina_cost(order_));
    col->addItem(st.label(sub, Style::TYPE_SMALL, Style::INK_SOFT));
    Widget* text = holder(col);
    row->addItem(text);
    row->setAlignment(text, Qt::AlignVCenter);
    row->addStretch();

    Panel* chip = st.compact_panel(Style::PAPER_2, 18);
    chip->set_shrink(true);
    status_ = st.label(QString(), Style::TYPE_BODY, Style::INK, true);
    chip->add(status_);
    row->addItem(chip);
    row->setAlignment(chip, Qt::AlignVCenter);
    return holder(row);
}

Widget* WorkScreen::build_poster() {
    Style& st = Style::get();
    const double k = poster_scale(ctx_.game.phone_canvas_size().second);
    auto* slot = new Widget;
    slot->set_ignore_pointer(true);
    // Scaling an item does not change the size a layout sees, so the slot itself is fixed at the
    // scaled size. At a scale of 0.8 it is 578 * 0.8 = 462.4 wide and 765 * 0.8 = 612 high.
    const QSizeF place((CANVAS_W + CANVAS_SHADOW) * k, (CANVAS_H + CANVAS_SHADOW) * k);
    slot->setMinimumSize(place);
    slot->setMaximumSize(place);
    auto* canvas = new PosterCanvas(slot);
    canvas->setScale(k);
    // The spare 18 is split evenly left and right but 4.5 above to 13.5 below, because the shadow
    // falls downward.
    canvas->setPos(CANVAS_SHADOW / 2 * k, CANVAS_SHADOW / 4 * k);

    const QPixmap product(st.asset(qs(get_str(order_, "product"))));
    for (const Placement& pl : PLACES) {
        auto* e = new PosterElement(canvas);
        const std::string type = pl.type;
        if (type == "visual") {
            e->setup(type, "paper", 1, QString(), product);
            visual_ = e;
        } else if (type == "title") {
            e->setup(type, picks_.tone, picks_.layout, qs(get_str(order_, "poster_title")));
            title_ = e;
        } else if (type == "tag") {
            e->setup(type, picks_.tone, 1, qs(get_str(order_, "poster_tag")));
            tag_ = e;
        } else {
            e->setup(type, "gold", picks_.logo, qs(get_str(order_, "logo_text")));
            logo_ = e;
        }
        const QSizeF s = e->size();
        // The table gives centres while setPos() takes the top left corner, so half the size is
        // taken off. A logo of 120 by 80 would go to 388, 602.42. The size is read after setup().
        e->setPos(pl.x * CANVAS_W - s.width() / 2, pl.y * CANVAS_H - s.height() / 2);
    }
    return slot;
}

Widget* WorkScreen::build_side() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    const Record& ch = g.character(get_str(order_, "client"));
    auto* col = vbox(GAP);

    Panel* brief = st.compact_panel(Style::PAPER_2, 18);
    brief->stack()->setSpacing(6);
    std::string name = get_str(ch, "name");
    if (name.empty()) name = "客户";
    brief->add(
        st.label(qs(name + " · " + get_str(order_, "title")), Style::TYPE_BODY, Style::INK, true));
    brief->add(
        st.label(qs("甲方最在意：" + g.focus_label()), Style::TYPE_SMALL, Style::ROSE_DARK, true));
    // Two lines of the brief, however large the phone draws its text.
    const qreal brief_h = std::max(BRIEF_H, 3.0 * st.scaled(18));
    TextScrollPair text =
        st.text_scroll(qs(get_str(order_, "brief")), Style::TYPE_SMALL, Style::INK_SOFT, brief_h);
    text.scroll->setMaximumHeight(brief_h);
    brief->add(text.scroll);
    col->addItem(brief);

    if (shows_quotes(g.phone_canvas_size().second)) {
        quotes_ = st.label(qs("甲方原话：" + quote_line(order_, targets_)), Style::TYPE_SMALL,
                           Style::INK_SOFT);
        quotes_->set_wrap(Label::Wrap::Anywhere);
        // Room for two lines and a little slack; the clip flag below cuts off whatever a longer
        // quote would draw beyond that.
        quotes_->setMaximumHeight(2 * quotes_->line_spacing() + 4);
        quotes_->setFlag(QGraphicsItem::ItemClipsToShape);
        col->addItem(quotes_);
    }

    for (int r = 0; r < 3; ++r) col->addItem(build_row(r));
    // The phone's larger options fill the body: the hint then stands in the
    // footer, where no scrolling can cut it.
    if (!st.phone_arrangement()) col->addItem(build_hint());

    Widget* side = holder(col);
    side->setMinimumWidth(SIDE_MIN_W);
    side->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return side;
}

Widget* WorkScreen::build_hint() {
    Style& st = Style::get();
    auto* hint_row = hbox(16);
    hint_ = st.button(QString(), false, Style::TYPE_NOTE);
    // It turns disabled under the pointer: holding the focus then, it would
    // swallow the cancel key, so it never takes the focus.
    hint_->setFocusPolicy(Qt::NoFocus);
    hint_->setFlag(QGraphicsItem::ItemIsFocusable, false);
    hint_->setMinimumHeight(OPTION_H);
    hint_->setPreferredHeight(OPTION_H);
    hint_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    st.juice_button(hint_);
    connect(hint_, &Button::clicked, this, [this] { ask_hint(); });
    hint_row->addItem(hint_);
    hint_line_ = st.label(QString(), Style::TYPE_SMALL, Style::ROSE_DARK, true);
    hint_line_->set_wrap(Label::Wrap::Anywhere);
    hint_line_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    hint_row->addItem(hint_line_);
    hint_row->setAlignment(hint_line_, Qt::AlignVCenter);
    return holder(hint_row);
}

Widget* WorkScreen::build_row(int r) {
    Style& st = Style::get();
    auto* row = hbox(st.touch_gap(10));
    Label* cap = st.label(*ROW_CAPTIONS[r], Style::TYPE_BODY, Style::INK, true);
    cap->setMinimumWidth(CAPTION_W);
    cap->setMaximumWidth(CAPTION_W);
    cap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addItem(cap);
    row->setAlignment(cap, Qt::AlignVCenter);
    // The count must not exceed the length of the row's name table, since restyle_rows() looks up
    // each name by the button's index.
    const int n = r == 0 ? 4 : 3;
    for (int i = 0; i < n; ++i) {
        Button* b = st.button(QString(), false, Style::TYPE_NOTE);
        b->setMinimumHeight(OPTION_H);
        b->setPreferredHeight(OPTION_H);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Equal shares of the row whatever the caption, check mark or not.
        b->setMinimumWidth(OPTION_MIN_W);
        b->setPreferredWidth(OPTION_MIN_W);
        st.juice_button(b);
        // The index is passed on as the pick itself, so the order of the buttons in a row carries
        // meaning.
        connect(b, &Button::clicked, this, [this, r, i] { pick(r, i); });
        row->addItem(b);
        row->setStretchFactor(b, 1);
        rows_[r].push_back(b);
    }
    return holder(row);
}

void WorkScreen::relayout() {
    // A layout call can come before build() has made anything to place.
    if (!top_) return;
    const QSizeF s = size();
    const Record ins = ctx_.game.safe_insets();
    const qreal l = SIDE_MARGIN + get_int(ins, "left", 0);
    const qreal r = SIDE_MARGIN + get_int(ins, "right", 0);
    const qreal t = TOP_MARGIN + get_int(ins, "top", 0);
    const qreal b = BOTTOM_MARGIN + get_int(ins, "bottom", 0);
    // The floors of 200 here and 100 for the body keep the sizes positive in a very small window.
    const qreal w = std::max(200.0, s.width() - l - r);
    pin(top_, QRectF(l, t, w, TOP_H));
    pin(footer_, QRectF(l, s.height() - b - FOOTER_H, w, FOOTER_H));
    // The body fills what lies between the bar and the footer. On a screen 1080 high without
    // insets it starts at 24 + 100 + 14 = 138 and is 1080 - 20 - 92 - 14 - 138 = 816 high.
    const qreal body_top = t + TOP_H + GAP;
    const qreal body_h = std::max(100.0, s.height() - b - FOOTER_H - GAP - body_top);
    scroll_->setGeometry(QRectF(l, body_top, w, body_h));
    // Lifts the limits left by the previous pin(). Otherwise the body would be measured against
    // its old size and could not follow a new width.
    body_->setMinimumSize(0, 0);
    body_->setMaximumSize(1 << 20, 1 << 20);
    pin(body_, QRectF(0, 0, w, fit_height(body_, w)));
    // Comes last, when both the viewport and the content have their new sizes.
    static_cast<ScrollArea*>(scroll_)->refit();
}

// ---- actions ----

void WorkScreen::pick(int row, int index) {
    if (row < 0 || row > 2 || index < 0 || index >= int(rows_[row].size())) return;
    if (row == 0) {
        const std::string tone = Game::TONES[index];
        // A mark stays once it is earned: picking the right tone and then another leaves it set,
        // although the counter drops again.
        if (tone == get_str(targets_, "tone")) marks_.tone = true;
        picks_.tone = tone;
    } else if (row == 1) {
        if (index == get_int(targets_, "logo", 1)) marks_.logo = true;
        picks_.logo = index;
    } else {
        if (index == get_int(targets_, "title_size", 2)) marks_.title = true;
        picks_.layout = index;
    }
    // The coach reads the marks from the view by name.
    setProperty("tutorial_tone", marks_.tone);
    setProperty("tutorial_logo", marks_.logo);
    setProperty("tutorial_title", marks_.title);
    apply_design(true);
    restyle_rows();
    refresh();
}

void WorkScreen::apply_design(bool spring) {
    // The tone colours the title and the tag, and the layout sizes only the title. The tag keeps
    // size 1 and the logo its gold, and the product picture depends on no pick, so it is left
    // alone.
    title_->set_variant(picks_.tone, picks_.layout);
    tag_->set_variant(picks_.tone, 1);
    logo_->set_variant("gold", picks_.logo);
    if (!spring) return;
    for (PosterElement* e : {title_, tag_, logo_}) {
        // Quick picks can overlap, and two animations writing the same scale would fight. The
        // running one is found by its object name among the element's children, so the name and
        // the parent given below must stay.
        for (auto* old : e->findChildren<QPropertyAnimation*>(QStringLiteral("spring")))
            old->stop(), old->deleteLater();
        auto* a = new QPropertyAnimation(e, "scale", e);
        a->setObjectName(QStringLiteral("spring"));
        a->setStartValue(SPRING_FROM);
        a->setEndValue(1.0);
        a->setDuration(SPRING_MS);
        // This curve runs slightly past 1.0 before it settles there, which gives the bounce.
        a->setEasingCurve(QEasingCurve::OutBack);
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void WorkScreen::restyle_rows() {
    // A tone that is not in the table gives the index just past its end, which matches no button,
    // so that row would show no choice.
    const int chosen[] = {
        int(std::find(std::begin(Game::TONES), std::end(Game::TONES), picks_.tone) -
            std::begin(Game::TONES)),
        picks_.logo, picks_.layout};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < int(rows_[r].size()); ++i) {
            const char* word = r == 0 ? TONE_NAMES[i] : r == 1 ? LOGO_NAMES[i] : LAYOUT_NAMES[i];
            const bool on = i == chosen[r];
            restyle(rows_[r][i], on);
            rows_[r][i]->set_text(on ? QStringLiteral("✓  ") + q(word) : q(word));
        }
}

void WorkScreen::refresh() {
    Game& g = ctx_.game;
    counter_->set_text(QStringLiteral("方向对上了 %1 / 3").arg(match_count(picks_, targets_)));
    // Without a hint the line is cleared, so a message about too little stamina lasts only until
    // the next pick.
    hint_line_->set_text(hint_given_ ? qs(hint_text(targets_)) : QString());
    status_->set_text(QStringLiteral("体力 %1/%2").arg(g.state().stamina).arg(g.stamina_max()));
}

void WorkScreen::refresh_hint_button() {
    Game& g = ctx_.game;
    // Tested before the free pass: once the order's hint is given, the button stays disabled even
    // while hints are free. No timer runs here, so the minutes on the label change only when this
    // function is called.
    if (hint_given_) {
        hint_->set_text(q("已经问过了"));
        hint_->set_disabled(true);
        hint_->setToolTip(QStringLiteral("这一单的提示已经给过了，就在上面。"));
        return;
    }
    hint_->set_disabled(false);
    hint_->setToolTip(QString());
    if (g.hint_free_active())
        hint_->set_text(
            QStringLiteral("免费提示（还剩 %1 分钟）")
                .arg(free_hint_minutes(g.port().unix_time(), g.state().hint_pass_until)));
    else
        hint_->set_text(QStringLiteral("再问一句（体力 -%1）").arg(hint_cost()));
}

void WorkScreen::ask_hint() {
    // The label may be out of date, for instance when the free pass has run out since it was
    // written. It is renewed first, and the choice below asks the game again instead of trusting
    // the text.
    refresh_hint_button();
    if (hint_given_) return;
    Game& g = ctx_.game;
    if (g.hint_free_active()) {
        give_hint(0);
        return;
    }
    // Ads are switched off in this build, so the offer never shows.
    if (Game::ADS_ENABLED && ctx_.ads && g.can_watch_hint_ad() &&
        g.state().hint_offer_day != g.state().day) {
        offer_hint_ad();
        return;
    }
    give_hint(hint_cost());
}

void WorkScreen::offer_hint_ad() {
    Game& g = ctx_.game;
    // Marked as the question opens, not when it is answered, so either answer counts as the day's
    // offer.
    g.mark_hint_offered();
    // The price is fixed here for the dialog's text and for the charge, so the player pays what
    // the button said.
    const int cost = hint_cost();
    auto* dialog = new ConfirmView;
    dialog->setup(
        q("要免费提示吗？"),
        QStringLiteral("看一段广告，接下来 30 分钟提示免费。\n不想看广告，这一次直接消耗 %1 体力。")
            .arg(cost),
        q("看广告 · 免费 30 分钟"), QStringLiteral("直接问 · 体力 -%1").arg(cost));
    free_when_answered(dialog);
    // The ad can end after this screen is gone. The guarded pointer is null by then, and the
    // callback does nothing instead of reaching a deleted view.
    QPointer<WorkScreen> self(this);
    connect(dialog, &ConfirmView::confirmed, this, [this, self] {
        ctx_.play("page");
        hint_line_->set_text(q("看一段广告，30 分钟内提示免费。"));
        ctx_.ads->watch_hint_pass([self] {
            if (self) self->give_hint(0);
        });
    });
    // The second button is no refusal: it asks for the hint at once and pays with stamina.
    connect(dialog, &ConfirmView::cancelled, this, [this, cost] { give_hint(cost); });
    dialog->setZValue(10);
    dialog->setParentItem(this);
}

void WorkScreen::give_hint(int cost) {
    Game& g = ctx_.game;
    const int before = g.state().stamina;
    // A refused charge ends here with a message and a sound. The picks stay as they are and
    // hint_given_ stays false, so the player can ask again later.
    if (!g.take_hint_stamina(cost)) {
        hint_line_->set_text(QStringLiteral("体力不足：再问一句需要 %1 点，你现在只有 %2 点。")
                                 .arg(cost)
                                 .arg(before));
        ctx_.play("bad");
        return;
    }
    // Set before the two refresh calls, since both read it to decide what to show.
    hint_given_ = true;
    refresh_hint_button();
    // The hint also does the work: the picks jump to the targets, and the counter reads 3 / 3 when
    // the targets lie in range. The tutorial marks are not touched, as only pick() sets them.
    picks_.tone = get_str(targets_, "tone");
    picks_.logo = std::clamp(get_int(targets_, "logo", 1), 0, 2);
    picks_.layout = std::clamp(get_int(targets_, "title_size", 2), 0, 2);
    apply_design(true);
    restyle_rows();
    refresh();
    ctx_.play("page");
}

void WorkScreen::leave() {
    ctx_.play("page");
    // Without a running order there is nothing to give up, so the screen closes without asking.
    if (ctx_.game.state().current_order.empty()) {
        Q_EMIT back_pressed();
        return;
    }
    // A second press of the back button must not stack another dialog on the open one.
    if (question_) return;
    auto* dialog = new ConfirmView;
    dialog->setup(q("还没交付"), q("离开会放弃这单，已扣的体力会退还。\n\n确定要离开吗？"),
                  q("放 弃 并 离 开"), q("继 续 做"));
    free_when_answered(dialog);
    connect(dialog, &ConfirmView::confirmed, this, [this] {
        // The order is dropped before the signal, so listeners already find the game without it.
        // Staying needs no handler: the dialog closes and the picks are unchanged.
        ctx_.game.abort_order();
        Q_EMIT back_pressed();
    });
    dialog->setZValue(10);
    dialog->setParentItem(this);
    question_ = dialog;
}

void WorkScreen::deliver() {
    Game& g = ctx_.game;
    // Scores the picks as they stand, without asking first, even if none matches. The result is
    // held by value and stays valid whatever the listeners do to the current order.
    const Record result =
        g.evaluate_design(g.state().current_order, picks_.tone, picks_.logo, picks_.layout);
    ctx_.play("click");
    Q_EMIT submitted(result);
}

bool WorkScreen::unhandled_key(QKeyEvent* e) {
    // Other keys are reported as not handled, so they can travel on.
    if (!is_cancel(e)) return false;
    // An open leave dialog takes the key itself; it goes no further either way.
    if (!question_) leave();
    return true;
}

}  // namespace dl
