/*
 * Lets the player pick a theme and a statement for a contest entry, see it as a small poster, and
 * finish, revise or rush it. The picks live in the view as a draft; the game's entry changes only
 * when a footer button calls into Game. After a pick or a successful action the view rebuilds its
 * right column from the draft and the current game state, and the poster too where its look can
 * change. contest_footer() decides what the footer offers, free of the scene.
 */
#include "ui/side/contest_work_view.h"

#include <QKeyEvent>
#include <QPainter>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/touch_scroll.h"

namespace dl {

namespace {
constexpr qreal CARD_MAX_W = 1180;
constexpr qreal CARD_MARGIN_X = 36;
constexpr qreal CARD_MARGIN_Y = 28;
constexpr qreal COLUMN_GAP = 30;
constexpr qreal PREVIEW_W = 330;
constexpr qreal PREVIEW_H = 360;
constexpr qreal THEME_H = 50;
constexpr qreal STATEMENT_H = 42;
constexpr qreal ACTION_H = 58;
constexpr qreal SECONDARY_H = 48;
constexpr int CAPTION_FONT = Style::TYPE_CAPTION;
}  // namespace

// ---- rules ----

namespace {
const QString NOT_PICKED = QStringLiteral("先选一个主题和一句创作说明。");
QString short_of_stamina(const ContestFooterInput& in) {
    return QStringLiteral("体力不够：要 %1，剩 %2。").arg(in.cost).arg(in.stamina);
}
}  // namespace

// Turns plain values into captions, enabled flags and reasons. An empty caption means "no such
// button", and rebuild_choices() tests for that. A ready entry returns before the finish and rush
// fields are touched, so the two sets are not mixed.
ContestFooter contest_footer(const ContestFooterInput& in) {
    ContestFooter f;
    if (in.ready) {
        f.done_line = QStringLiteral("已完成 · 第 30 天评审");
        // Two cases share today's date. With revisions at 0 the entry has been dated today but not
        // revised, so the line points to tomorrow; with 1 or more, today's change has been used.
        if (in.last_revision_day == in.day) {
            f.insight_line = in.revisions == 0 ? QStringLiteral("明天起每天可加入一条新感悟。")
                                               : QStringLiteral("今天已改过，明天再来。");
        } else if (in.next_insight.isEmpty()) {
            f.insight_line = QStringLiteral("暂无新感悟。");
        } else {
            f.insight_line = QStringLiteral("今日感悟：%1").arg(in.next_insight);
            f.insight_named = true;
        }
        const QString gain = in.insight_points > 0 ? QStringLiteral("+%1 分").arg(in.insight_points)
                                                   : QStringLiteral("总分已满，不再加分");
        // Set apart from the daily check above, so a bonus can be on offer on a day when the
        // ordinary revision is already used.
        if (!in.next_bonus.isEmpty())
            f.bonus_caption = QStringLiteral("满好感感悟 · %1（%2）").arg(in.next_bonus, gain);
        // A shortage of stamina keeps the button visible but disabled, with its reason: at a cost
        // of 20 with 15 left, revise_why reads "要 20，剩 15".
        if (in.can_revise) {
            f.revise_caption =
                QStringLiteral("写 入 今 日 感 悟（体力 -%1 · %2）").arg(in.cost).arg(gain);
            f.revise_enabled = in.stamina >= in.cost;
            if (!f.revise_enabled) f.revise_why = short_of_stamina(in);
        }
        return f;
    }
    const bool picked = in.theme_chosen && in.statement_chosen;
    f.finish_caption = QStringLiteral("完 成 作 品（体力 -%1）").arg(in.cost);
    // Missing picks are reported before missing stamina, so a player short of both is told to
    // choose first.
    f.finish_enabled = picked && in.stamina >= in.cost;
    if (!picked)
        f.finish_why = NOT_PICKED;
    else if (!f.finish_enabled)
        f.finish_why = short_of_stamina(in);
    f.hint_line = QStringLiteral("完成后每天可加入一条新感悟。");
    // Up to day 28 rush_caption stays empty and no rush button is made; from day 29 it appears
    // beside the normal finish.
    if (in.day >= 29) {
        f.rush_caption = QStringLiteral("通 宵 赶 工（评分 ×0.7）");
        f.rush_enabled = picked;  // stamina does not disable it; Game refuses if short
        if (!picked) f.rush_why = NOT_PICKED;
    }
    return f;
}

// The fills are the entry's own poster colours, not the interface's tones.
PreviewColors preview_colors(const std::string& tone) {
    if (tone == "mint") return {Style::MINT, Style::INK};
    if (tone == "sky") return {Style::SKY, Style::WHITE};
    if (tone == "gold") return {Style::GOLD_LIGHT, Style::INK};
    // The fallback for every other tone, including the default "peach".
    return {Style::PINK, Style::WHITE};
}

// ---- the preview: a small poster in the entry's colour ----

class ContestPreview : public Widget {
  public:
    explicit ContestPreview(QGraphicsItem* parent = nullptr) : Widget(parent) {
        // The poster lets the pointer through. Its drawing is cached, so a change of content shows
        // only after update(), which set_content() calls. Equal minimum, preferred and maximum
        // sizes keep the layout from stretching it.
        set_ignore_pointer(true);
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        setMinimumSize(PREVIEW_W, PREVIEW_H);
        setPreferredSize(PREVIEW_W, PREVIEW_H);
        setMaximumSize(PREVIEW_W, PREVIEW_H);
    }
    void set_content(const std::string& tone, const QString& title, const QString& mark,
                     const QString& foot, int logo, int title_size) {
        tone_ = tone, title_ = title, mark_ = mark, foot_ = foot;
        logo_ = logo, title_size_ = title_size;
        update();
    }
    QString title() const { return title_; }
    QString mark() const { return mark_; }
    QString foot() const { return foot_; }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        Style& st = Style::get();
        const PreviewColors c = preview_colors(tone_);
        // The inset of 2 leaves room for the border, whose pen is 2 wide and centred on the edge.
        const QRectF r = rect().adjusted(2, 2, -2, -2);
        p->setRenderHint(QPainter::Antialiasing);
        // Soft shadow, the sheet, its thin half-white border.
        QColor shade = Style::INK;
        shade.setAlphaF(0.12f);
        p->setPen(Qt::NoPen);
        p->setBrush(shade);
        p->drawRoundedRect(r.translated(0, 5), 20, 20);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, c.fill.lighter(108));
        g.setColorAt(1, c.fill.darker(104));
        p->setBrush(g);
        p->setPen(QPen(Style::with_alpha(Style::WHITE, 0.5), 2));
        p->drawRoundedRect(r, 20, 20);

        // A quiet motif: a large disc and two arcs behind the mark.
        const qreal disc = 120 + 40 * logo_;
        // Logo sizes 0, 1 and 2 give a disc 120, 160 or 200 across, centred just below the middle
        // of the sheet.
        const QPointF mid(r.center().x(), r.top() + r.height() * 0.52);
        QColor soft = c.ink;
        soft.setAlphaF(0.12f);
        p->setPen(Qt::NoPen);
        p->setBrush(soft);
        p->drawEllipse(mid, disc / 2, disc / 2);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(soft, 3));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // arc runs from 30° to 140°, the inner one from 200° to 290°. The factors apply to the
        // diameter, so a disc of 160, radius 80, gets arcs of radius 115.2 and 99.2.
        p->drawArc(QRectF(mid.x() - disc * 0.72, mid.y() - disc * 0.72, disc * 1.44, disc * 1.44),
                   30 * 16, 110 * 16);
        p->drawArc(QRectF(mid.x() - disc * 0.62, mid.y() - disc * 0.62, disc * 1.24, disc * 1.24),
                   200 * 16, 90 * 16);

        // The title at the top, the mark large in the middle, the foot line.
        p->setPen(c.ink);
        p->setFont(st.font(22 + 4 * title_size_, true));
        p->drawText(QRectF(r.left() + 20, r.top() + 22, r.width() - 40, 70),
                    Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title_);
        // The mark grows with its disc: 70, 88 or 106 for logo sizes 0, 1 and 2, centred in a band
        // as high as the disc.
        p->setFont(st.font(70 + 18 * logo_, true));
        p->drawText(QRectF(r.left(), mid.y() - disc / 2, r.width(), disc), Qt::AlignCenter, mark_);
        QColor foot = c.ink;
        foot.setAlphaF(0.82f);
        p->setPen(foot);
        p->setFont(st.font(Style::TYPE_CAPTION, false));
        p->drawText(QRectF(r.left(), r.bottom() - 44, r.width(), 30), Qt::AlignCenter, foot_);
    }

  private:
    // These defaults match the ones the view uses for an entry without a tone, logo or title size.
    std::string tone_ = "peach";
    QString title_, mark_, foot_;
    int logo_ = 1, title_size_ = 1;
};

// A soft fade over the bottom of the statement list while more lies below.
class MoreBelow : public Widget {
  public:
    // The area needs its content before this is built, because the content's geometry signal is
    // connected here. That signal covers scrolling and a change of length; the area's own covers a
    // resize.
    MoreBelow(ScrollArea* area, QGraphicsItem* parent) : Widget(parent), area_(area) {
        // Statements under the fade must still receive their clicks.
        set_ignore_pointer(true);
        setZValue(5);
        follow();
        connect(area, &QGraphicsWidget::geometryChanged, this, [this] { follow(); });
        if (QGraphicsWidget* c = area->content())
            connect(c, &QGraphicsWidget::geometryChanged, this, [this] { follow(); });
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        QLinearGradient g(rect().topLeft(), rect().bottomLeft());
        // The same colour as the card's paper with no opacity, so the list seems to sink into the
        // card.
        QColor clear = Style::PAPER_2;
        clear.setAlphaF(0);
        g.setColorAt(0, clear);
        g.setColorAt(1, Style::PAPER_2);
        p->fillRect(rect(), g);
    }

  private:
    void follow() {
        if (!area_) return;
        // geometry() is in the coordinates of the area's parent. The fade has that same parent, so
        // the rectangle is used without mapping.
        const QRectF r = area_->geometry();
        setGeometry(QRectF(r.left(), r.bottom() - FADE_H, r.width(), FADE_H));
        // The margin of 1 absorbs rounding at the end of the list: with max_scroll() at 48 the
        // fade shows at 0 and is gone from 47 on.
        setVisible(area_->max_scroll() - area_->scroll_y() > 1);
    }
    static constexpr qreal FADE_H = 30;
    QPointer<ScrollArea> area_;
};

// ---- the view ----

ContestWorkView::ContestWorkView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ContestWorkView"));
    // The draft starts from the saved entry, so reopening the view shows the last saved choices.
    // The two sizes are clamped to 0..2 because the poster computes its disc and fonts from them.
    const Record& w = ctx_.game.state().contest_work;
    theme_ = get_str(w, "concept");
    statement_ = get_str(w, "statement");
    tone_ = get_str(w, "tone", "peach");
    logo_ = std::clamp(get_int(w, "logo", 1), 0, 2);
    title_size_ = std::clamp(get_int(w, "title_size", 1), 0, 2);
}

void ContestWorkView::build() {
    Style& st = Style::get();
    set_stop_pointer(true);
    // The veil is a button over the whole view, so a click beside the card closes it. It takes no
    // keyboard focus, and all its states get one box so that it does not react visibly to the
    // pointer.
    dim_ = new Button(QString(), this);
    dim_->setFocusPolicy(Qt::NoFocus);
    const BoxStyle veil = st.flat_style(Style::with_alpha(Style::SHADE, 0.6), 0, 0);
    for (auto s : {Button::Normal, Button::Hover, Button::Pressed, Button::Disabled})
        dim_->set_box(s, veil);
    connect(dim_, &Button::clicked, this, [this] { close(); });

    BoxStyle box = st.panel_style(Style::PAPER_2, 28);
    box.margins = QMarginsF(CARD_MARGIN_X, CARD_MARGIN_Y, CARD_MARGIN_X, CARD_MARGIN_Y);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(14);

    auto* head = hbox(16);
    head->addItem(
        st.label(QStringLiteral("城市设计大赛 · 原创单元"), Style::TYPE_TITLE, Style::INK, true));
    head->addStretch(1);
    Button* fold = st.button(QStringLiteral("收 起"), false, Style::TYPE_BODY);
    fold->setMinimumHeight(56);
    fold->setPreferredSize(150, 56);
    st.juice_button(fold);
    head->addItem(fold);
    head->setAlignment(head->itemAt(0), Qt::AlignVCenter);
    connect(fold, &Button::clicked, this, [this] { close(); });
    card_->stack()->addItem(holder(head));
    card_->add(st.hairline());

    auto* body = hbox(COLUMN_GAP);
    auto* left = vbox(10);
    left->addItem(st.label(QStringLiteral("作 品 预 览"), CAPTION_FONT, Style::INK_SOFT, true));
    preview_ = new ContestPreview;
    left->addItem(preview_);
    left->addStretch(1);
    body->addItem(holder(left));
    // This layout stays for the life of the view; rebuild_choices() swaps the one item inside it.
    right_ = vbox(0);
    Widget* right = holder(right_);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    body->addItem(right);
    body->setStretchFactor(right, 1);
    card_->stack()->addItem(holder(body));

    // Both calls need right_ and preview_ to exist, so they follow the whole column setup.
    rebuild_choices();
    rebuild_preview();
    Style::pop_card(card_, 0.95, 0.2);
}

void ContestWorkView::relayout() {
    if (!card_) return;
    dim_->setGeometry(QRectF(QPointF(0, 0), size()));
    // The width is at most 1180 and at least 830: a view 1440 wide gives 1180, one 800 wide gives
    // 830 rather than 760. At 1180 the right column gets 748.
    const qreal cw = std::max(std::min(CARD_MAX_W, size().width() - 40), PREVIEW_W + 500);
    const qreal rw = cw - 2 * CARD_MARGIN_X - PREVIEW_W - COLUMN_GAP;
    // The choices scroll when the card would outgrow the window; the footer stays.
    if (ScrollArea* scroll = choices_scroll_) {
        // The limits set by the previous pass are lifted first; otherwise the old height would
        // hold the new measurement back.
        scroll->setMinimumHeight(0);
        scroll->setMaximumHeight(16777215.0);
        // First the list gets its full height and the whole card is measured, then the list alone
        // gives up the excess. With want at 400 and over at 60 it gets 340; with over at 300 it
        // stops at 120.
        const qreal want = fit_height(scroll->content(), rw);
        scroll->setMinimumHeight(want);
        scroll->setMaximumHeight(want);
        const qreal whole = fit_height(card_, cw);
        const qreal over = whole - (size().height() - 2 * Style::CARD_EDGE);
        if (over > 0) {
            const qreal h = std::max<qreal>(120, want - over);
            scroll->setMinimumHeight(h);
            scroll->setMaximumHeight(h);
        }
    }
    // Measured again because the list may just have been shortened; the position and the origin
    // need the final height.
    const qreal ch = fit_height(card_, cw);
    card_->setPos((size().width() - cw) / 2,
                  std::max<qreal>(Style::CARD_EDGE, (size().height() - ch) / 2));
    // Scaling works from the middle of the card instead of its top left corner.
    card_->setTransformOriginPoint(cw / 2, ch / 2);
}

QString ContestWorkView::status_text() const {
    return status_;
}

QStringList ContestWorkView::preview_texts() const {
    // Empty until build() has made the poster; after that the order is title, mark, foot.
    if (!preview_) return {};
    return {preview_->title(), preview_->mark(), preview_->foot()};
}

void ContestWorkView::pick_theme(const std::string& id) {
    theme_ = id;
    const Record& t = ctx_.game.contest_theme(id);
    // An id without a record still becomes the pick but leaves the current colour and sizes alone.
    // For a known theme, its own look replaces that of the draft.
    if (!t.empty()) {
        tone_ = get_str(t, "tone", "peach");
        logo_ = std::clamp(get_int(t, "logo", 1), 0, 2);
        title_size_ = std::clamp(get_int(t, "title_size", 1), 0, 2);
    }
    rebuild_choices();
    rebuild_preview();
}

// The poster shows nothing of the statement, so only the choices are rebuilt.
void ContestWorkView::pick_statement(const std::string& id) {
    statement_ = id;
    rebuild_choices();
}

// Replaces the whole right column, so highlights, captions and status cannot drift from the draft
// and the game. It reads the picks, status_ and the game's state, which means those must be up to
// date before the call.
void ContestWorkView::rebuild_choices() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    // This often runs inside the click of a button that belongs to the old column. The column is
    // therefore taken out of the layout now and freed later, not deleted under its own signal.
    if (choices_) {
        right_->removeItem(choices_);
        free_later(choices_);
    }
    auto* col = vbox(st.touch_gap(10));
    choices_ = holder(col);

    // Themes and statements, in a scroll area that only moves on small screens.
    auto* list = vbox(st.touch_gap(8));
    list->addItem(st.label(QStringLiteral("主 题"), CAPTION_FONT, Style::INK_SOFT, true));
    const Record& data = g.tables().contest_work_data;
    auto* themes = hbox(st.touch_gap(10));
    const Record* chosen = nullptr;
    for (const Record& t : get_list(data, "themes")) {
        const std::string id = get_str(t, "id");
        // An empty pick matches nothing, even a record whose id is empty.
        const bool on = !theme_.empty() && id == theme_;
        if (on) chosen = &t;
        Button* b = st.button(qs(get_str(t, "name")), on, Style::TYPE_BODY);
        b->setMinimumHeight(THEME_H);
        // The tiny preferred width, together with equal stretch, makes the theme buttons equally
        // wide however long their names are.
        b->setPreferredSize(10, THEME_H);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        st.juice_button(b);
        themes->addItem(b);
        themes->setStretchFactor(b, 1);
        // The id is captured by value, since the loop's variable is gone by the time of the click.
        connect(b, &Button::clicked, this, [this, id] {
            ctx_.play("pick");
            pick_theme(id);
        });
    }
    list->addItem(holder(themes));
    Label* sub = st.label(chosen ? qs(get_str(*chosen, "sub")) : QStringLiteral("选一个方向。"),
                          Style::TYPE_NOTE, Style::INK_SOFT);
    sub->set_wrap(Label::Wrap::Anywhere);
    sub->setMaximumHeight(2 * sub->line_spacing() + 4);  // at most two lines
    list->addItem(sub);
    list->addItem(fixed_spacer(0, 2));
    list->addItem(st.label(QStringLiteral("阐 述"), CAPTION_FONT, Style::INK_SOFT, true));
    for (const Record& s : get_list(data, "statements")) {
        const std::string id = get_str(s, "id");
        const bool on = !statement_.empty() && id == statement_;
        // The full text is passed as the fallback for a statement without a short label.
        Button* b = st.button(qs(get_str(s, "label", get_str(s, "text"))), on, Style::TYPE_NOTE);
        b->setMinimumHeight(STATEMENT_H);
        b->setPreferredHeight(STATEMENT_H);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        st.juice_button(b);
        list->addItem(b);
        connect(b, &Button::clicked, this, [this, id] {
            ctx_.play("pick");
            pick_statement(id);
        });
    }
    auto* scroll = new TouchScroll;
    scroll->set_content(holder(list));
    col->addItem(scroll);
    choices_scroll_ = scroll;
    // Built after set_content() because its constructor connects to the content. As a child of
    // choices_ it goes away with the column it covers.
    new MoreBelow(scroll, choices_);

    // The footer.
    ContestFooterInput in;
    in.ready = g.contest_work_ready();
    in.day = g.state().day;
    const Record& w = g.state().contest_work;
    // Without a stored day, -1 equals no day of the game, so the entry does not count as changed
    // today.
    in.last_revision_day = get_int(w, "last_revision_day", -1);
    in.revisions = get_int(w, "revisions", 0);
    // Names only the first id, the one offered next, and falls back to the id itself when there is
    // no name. An empty list gives an empty string, which contest_footer() reads as nothing on
    // offer.
    auto name_of = [&g](const std::vector<std::string>& ids) {
        return ids.empty() ? QString() : qs(get_str(g.character(ids.front()), "name", ids.front()));
    };
    const std::vector<std::string> insights = g.available_insights();
    const std::vector<std::string> bonus = g.available_bonus_insights();
    in.next_insight = name_of(insights);
    in.next_bonus = name_of(bonus);
    in.can_revise = g.contest_can_revise_today();
    in.insight_points = g.contest_next_insight_points();
    in.cost = g.contest_work_cost();
    in.stamina = g.state().stamina;
    in.theme_chosen = !theme_.empty();
    in.statement_chosen = !statement_.empty();
    const ContestFooter f = contest_footer(in);

    col->addItem(st.hairline());
    Label* status = st.label(status_, Style::TYPE_NOTE, Style::DANGER, true);
    status->set_wrap(Label::Wrap::Anywhere);
    status->setObjectName(QStringLiteral("status"));
    // An empty status is hidden and held to zero height, so it adds no blank line above the
    // buttons.
    if (status_.isEmpty()) {
        status->hide();
        status->setMaximumHeight(0);
    }
    col->addItem(status);
    // The reason goes into the tooltip and is empty for an enabled button. Passing the action as a
    // member pointer lets finish and revise share one handler.
    auto add_button = [&](const QString& caption, bool primary, bool enabled, qreal h,
                          void (ContestWorkView::*act)(), const QString& why = {}) {
        Button* b = st.button(caption, primary, primary ? Style::TYPE_LEAD : Style::TYPE_NOTE);
        b->setMinimumHeight(h);
        b->setPreferredHeight(h);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->set_disabled(!enabled);
        b->setToolTip(why);
        st.juice_button(b);
        col->addItem(b);
        connect(b, &Button::clicked, this, act);
    };
    // This branch has to test the same flag as contest_footer(), which fills only the fields of
    // its own case.
    if (in.ready) {
        col->addItem(st.label(f.done_line, Style::TYPE_LEAD, Style::SAGE, true));
        Label* line = st.label(f.insight_line, Style::TYPE_NOTE,
                               f.insight_named ? Style::DANGER : Style::INK_SOFT, f.insight_named);
        line->set_wrap(Label::Wrap::Anywhere);
        col->addItem(line);
        if (!f.bonus_caption.isEmpty())
            add_button(f.bonus_caption, false, true, SECONDARY_H, &ContestWorkView::add_bonus);
        if (!f.revise_caption.isEmpty())
            add_button(f.revise_caption, true, f.revise_enabled, ACTION_H,
                       &ContestWorkView::finish_or_revise, f.revise_why);
    } else {
        add_button(f.finish_caption, true, f.finish_enabled, ACTION_H,
                   &ContestWorkView::finish_or_revise, f.finish_why);
        col->addItem(st.label(f.hint_line, Style::TYPE_SMALL, Style::INK_SOFT));
        if (!f.rush_caption.isEmpty())
            add_button(f.rush_caption, false, f.rush_enabled, SECONDARY_H, &ContestWorkView::rush,
                       f.rush_why);
    }
    right_->addItem(choices_);
    // build() also calls this, before the view counts as built. After that, the new list has no
    // height limits yet, so the card must be laid out again at once.
    if (built()) relayout();
}

void ContestWorkView::rebuild_preview() {
    Game& g = ctx_.game;
    const Record& t = theme_.empty() ? empty_record() : g.contest_theme(theme_);
    // Title and mark come from the theme's record, but colour and sizes come from the draft. The
    // mark "你" stands in both when no theme is chosen and when a theme has no logo text.
    const QString title = t.empty() ? QStringLiteral("未选择主题") : qs(get_str(t, "title"));
    QString mark = t.empty() ? QString() : qs(get_str(t, "logo_text"));
    if (mark.isEmpty()) mark = QStringLiteral("你");
    const int n = g.contest_insight_count();
    const QString foot = n > 0 ? QStringLiteral("感悟 %1 条").arg(n) : QStringLiteral("原创单元");
    preview_->set_content(tone_, title, mark, foot, logo_, title_size_);
}

// Only stores the text; the label is made in rebuild_choices(), so this must be called before it.
// The text stays through later picks until another one replaces it.
void ContestWorkView::set_status(const QString& text) {
    status_ = text;
}

void ContestWorkView::finish_or_revise() {
    Game& g = ctx_.game;
    // Readiness and the number of insights are read before saving, because comparing them
    // afterwards is how this method tells a revision from a first finish.
    const bool was_ready = g.contest_work_ready();
    const size_t before = get_list(g.state().contest_work, "insights").size();
    // On a refusal the draft stays as it is, and only the choices are rebuilt to show the message.
    if (!g.save_contest_work(theme_, statement_, tone_, logo_, title_size_)) {
        ctx_.play("bad");
        set_status(QStringLiteral("今天已经修改过了，或暂时没有可加入的感悟。"));
        rebuild_choices();
        return;
    }
    ctx_.play("good");
    const Record& list = get_list(g.state().contest_work, "insights");
    // A longer list means an insight was added, and the last entry is the new one: going from 2 to
    // 3, the third is named. If the list did not grow and the entry was not ready before, this was
    // the first finish.
    if (list.size() > before) {
        const std::string cid = to_text(list.back());
        set_status(
            QStringLiteral("已加入「%1」的感悟。").arg(qs(get_str(g.character(cid), "name", cid))));
    } else if (!was_ready) {
        set_status(QStringLiteral("作品完成了。明天起可以每天加入一条新感悟。"));
    }
    rebuild_choices();
    rebuild_preview();
}

void ContestWorkView::add_bonus() {
    Game& g = ctx_.game;
    // Id and points are read before the game changes, so the message names the insight just added
    // and what it was worth, not the next one.
    const std::vector<std::string> bonus = g.available_bonus_insights();
    const int points = g.contest_next_insight_points();
    // The empty test comes first, as front() on an empty vector is undefined. A refusal only plays
    // a sound; the card and its status stay as they were.
    if (bonus.empty() || !g.add_contest_bonus_insight(bonus.front())) {
        ctx_.play("bad");
        return;
    }
    ctx_.play("good");
    set_status(QStringLiteral("满好感感悟 +%1：「%2」")
                   .arg(points)
                   .arg(qs(get_str(g.character(bonus.front()), "name", bonus.front()))));
    rebuild_choices();
    rebuild_preview();
}

void ContestWorkView::rush() {
    Game& g = ctx_.game;
    // Hands over the same five draft values as a normal finish. The factor in the message below is
    // wording only; no score is computed here.
    if (!g.emergency_contest_work(theme_, statement_, tone_, logo_, title_size_)) {
        ctx_.play("bad");
        set_status(QStringLiteral("现在还不能赶工。"));
        rebuild_choices();
        return;
    }
    ctx_.play("good");
    set_status(QStringLiteral("通宵赶工完成，最终评分 ×0.7。"));
    rebuild_choices();
    rebuild_preview();
}

bool ContestWorkView::unhandled_key(QKeyEvent* e) {
    // Other keys return false and count as unhandled; a cancel key closes the view and is used up.
    if (!is_cancel(e)) return false;
    close();
    return true;
}

void ContestWorkView::close() {
    // The veil, the fold button and the cancel key all end here, and the flag lets closed() go out
    // once even if two of them arrive together. Picks not yet saved are lost with the view.
    if (closed_) return;
    closed_ = true;
    Q_EMIT closed();
    free();
}

}  // namespace dl
