/*
 * Builds the ending card over a dimmed picture of the room, then swaps the epilogue into the same
 * card when the player asks for it. Setup stores the ids and the text, build reads them to make
 * the widgets, and show_epilogue edits those widgets in place. The three methods share the layout
 * pointers right_ and buttons_, so the order in which build fills them matters to show_epilogue.
 * The view leaves by emitting title_pressed.
 */
#include "screens/ending_view.h"

#include <QGraphicsGridLayout>

#include "kit/modal_card.h"
#include "kit/style.h"
#include "model/game.h"
#include "model/story_rules.h"
#include "ui/common/card_place.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/cover_picture.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {
// Card width, left column and text height are multiplied by the text scale, so at 1.25 the card
// asks for 1550; faces and badge keep their size. Three faces of 104 with two gaps of 10 take 332,
// inside the 360 of the column.
constexpr qreal CARD_W = 1240;
constexpr qreal LEFT_W = 360;
constexpr qreal FACE = 104;
constexpr qreal TEXT_H = 250;
constexpr qreal BADGE = 64;
}  // namespace

EndingView::EndingView(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("EndingView"));
}

// Only stores the values. Build copies them into widgets, so the ending text must be set before
// build runs.
void EndingView::setup(const QString& cid, const QString& text, const QString& ach) {
    cid_ = cid;
    text_ = text;
    ach_ = ach;
}

void EndingView::build() {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    const std::string cid = cid_.toStdString();
    const std::string ach = ach_.toStdString();
    new CoverPicture(this, st.picture(qs(game.room_tex()), {1440, 810}));
    new FillLayer(this, Style::with_alpha(Style::NIGHT, 0.58));

    BoxStyle box = st.panel_style(Style::PAPER_2, 30);
    box.margins = QMarginsF(44, 36, 44, 34);
    card_ = new Panel(box, this);
    auto* row = hbox(40);

    // The cast: hers bright, everyone else faded.
    auto* left = vbox(12);
    left->addItem(st.label(QStringLiteral("她 们"), Style::TYPE_BODY, Style::ROSE, true));
    auto* grid = new QGraphicsGridLayout;
    grid->setSpacing(10);
    // Counts placed faces, not records, so the skipped "anon" leaves no hole: the fourth face has
    // n = 3 and goes to row 1, column 0.
    int n = 0;
    const Record& cast = game.tables().characters;
    for (auto it = cast.begin(); it != cast.end(); ++it) {
        const std::string& id = it.key();
        if (id == "anon") continue;
        auto* face = new PortraitFrame(game);
        face->setup(qs(id), QStringLiteral("happy"), false);
        face->setMinimumSize(FACE, FACE * 1.2);
        face->setMaximumSize(FACE, FACE * 1.2);
        // With an empty cid no face matches, so the whole cast is faded and the line naming the
        // choice below is left out.
        face->setOpacity(id == cid ? 1.0 : 0.4);
        grid->addItem(face, n / 3, n % 3);
        ++n;
    }
    left->addItem(holder(grid));
    if (!cid.empty())
        left->addItem(
            st.label(QStringLiteral("你选择了：%1").arg(qs(get_str(game.character(cid), "name"))),
                     Style::TYPE_BODY, Style::INK, true));
    left->addStretch();
    Widget* left_col = holder(left);
    left_col->setPreferredWidth(LEFT_W * st.text_scale());
    row->addItem(left_col);

    auto* right = vbox(12);
    auto* head = hbox(14);
    const QString badge = QStringLiteral("assets/icons/badges/%1.png").arg(qs(ending_badge(ach)));
    if (st.asset_exists(badge)) {
        auto* pic = new Picture(st.picture(badge), BADGE);
        head->addItem(pic);
    }
    name_ = st.label(qs(ending_name(ach)), Style::TYPE_DISPLAY, Style::INK, true);
    head->addItem(name_);
    head->setAlignment(name_, Qt::AlignVCenter);
    head->addStretch();
    right->addItem(head);
    // Larger text (the phone's) gets a card as much larger, as far as the canvas allows.
    const qreal text_h = TEXT_H * st.text_scale();
    TextScrollPair text = st.text_scroll(text_, Style::TYPE_LEAD, Style::INK, text_h);
    whole_lines(text, text_h);
    scroll_ = text.scroll;
    text_label_ = text.label;
    right->addItem(scroll_);
    tail_ = st.label(QString(), Style::TYPE_NOTE, Style::INK_SOFT);
    tail_->set_wrap(Label::Wrap::Anywhere);
    state_ = st.label(QString(), Style::TYPE_NOTE, Style::ROSE_DARK);
    state_->set_wrap(Label::Wrap::Anywhere);
    // Held by the view, hidden, until the epilogue places them: a widget that
    // never joins a layout would otherwise have no owner.
    for (QGraphicsWidget* w :
         {static_cast<QGraphicsWidget*>(tail_), static_cast<QGraphicsWidget*>(state_)}) {
        // The parent item owns them until a layout takes them; show_epilogue shows just the ones
        // that have text.
        w->setParentItem(this);
        w->hide();
    }
    right->addItem(st.hairline());
    right->addItem(st.label(qs(ending_recap(game)), Style::TYPE_NOTE, Style::INK_SOFT));
    right->addItem(st.label(qs(ending_contest_line(game)), Style::TYPE_NOTE, Style::INK_SOFT));
    const std::string echo = story_echo_line(game, cid);
    if (!echo.empty()) {
        Label* e = st.label(qs(echo), Style::TYPE_NOTE, Style::ROSE_DARK);
        e->set_wrap(Label::Wrap::Anywhere);
        right->addItem(e);
    }
    buttons_ = hbox(16);
    buttons_->addStretch();
    title_ = st.button(QStringLiteral("回 到 标 题"), true, Style::TYPE_LEAD);
    // Given a parent at once, because where an epilogue exists this button stays out of the
    // layouts until show_epilogue adds it.
    title_->setParentItem(this);
    title_->setPreferredSize(260, 62);
    st.juice_button(title_);
    connect(title_, &Button::clicked, this, [this] { Q_EMIT title_pressed(); });
    // An ending without an epilogue offers the title button straight away; otherwise more_ takes
    // its place and the title button waits hidden.
    if (game.epilogue_for(ach).empty()) {
        buttons_->addItem(title_);
    } else {
        more_ = st.button(QStringLiteral("后 来 呢 ？"), true, Style::TYPE_LEAD);
        more_->setPreferredSize(260, 62);
        st.juice_button(more_);
        connect(more_, &Button::clicked, this, [this] { show_epilogue(); });
        buttons_->addItem(more_);
        title_->hide();
    }
    right_ = right;
    right->addItem(buttons_);
    row->addItem(holder(right));
    // Item 1 is the right column: it takes the width the cast column leaves over.
    row->setStretchFactor(row->itemAt(1), 1);
    card_->stack()->addItem(row);
    Style::enter_pop(card_, 0.05, 0.96);
    CinemaFx::petals(this, 10);
}

void EndingView::show_epilogue() {
    // Runs once. After the first call more_ is null and the tail and state lines are already
    // placed.
    if (epilogue_) return;
    epilogue_ = true;
    const Game& game = ctx_.game;
    const std::string ach = ach_.toStdString();
    text_label_->set_text(qs(game.epilogue_for(ach)));
    // The new text has another height, so the scroll area is fitted again, then returned to the
    // top in case the reader had scrolled down.
    scroll_->refit();
    scroll_->set_scroll_y(0);
    const std::string title = game.epilogue_title(ach);
    if (!title.empty()) name_->set_text(qs(title));
    // The tail and the state line sit above the rule, in the order they read.
    const std::string tail = game.epilogue_tail(ach);
    const std::string state = game.epilogue_state(ach);
    // In right_, 0 is the heading, 1 the scroll area and 2 the rule. Inserting at 2 pushes the
    // rule down: with both lines the tail lands at 2, the state at 3 and the rule at 4; a state
    // line alone takes 2.
    int at = 2;
    if (!tail.empty()) {
        tail_->set_text(qs(tail));
        right_->insertItem(at++, tail_);
        tail_->show();
    }
    if (!state.empty()) {
        state_->set_text(qs(state));
        right_->insertItem(at, state_);
        state_->show();
    }
    buttons_->removeItem(more_);
    more_->hide();
    // This runs inside the button's own clicked signal, so it is deleted later, once that signal
    // has returned.
    more_->deleteLater();
    more_ = nullptr;
    title_->show();
    buttons_->addItem(title_);
    // The inserted lines change the height the card needs, so it is placed again.
    relayout();
}

void EndingView::relayout() {
    place_card(card_, rect(), CARD_W * Style::get().text_scale());
}

}  // namespace dl
