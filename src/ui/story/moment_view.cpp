/*
 * Shows one character's post, with her portrait and name, as a card over a dimmed picture of the
 * room. setup() only stores the id and the text, and build() reads them, so setup() has to come
 * first. The like button and a tap around the card both go through report(), so whoever listens to
 * the signal cannot tell them apart.
 */
#include "ui/story/moment_view.h"

#include <QPainter>
#include <functional>

#include "kit/captions.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/card_place.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/cover_picture.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 700;
constexpr qreal POST_H = 220;
constexpr qreal AVATAR = 84;

}  // namespace

MomentView::MomentView(const Ctx& ctx, QGraphicsItem* parent) : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("MomentView"));
    set_stop_pointer(true);
}

void MomentView::setup(const QString& cid, const QString& text) {
    cid_ = cid;
    text_ = text;
}

void MomentView::build() {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    CinemaFx::backdrop(this, qs(game.room_tex()), 0.48, false);
    CinemaFx::vignette(this, 0.34);
    CinemaFx::bokeh(this, 4);

    BoxStyle box = st.panel_style(Style::WHITE, 26);
    box.margins = QMarginsF(36, 30, 36, 30);
    card_ = new Panel(box, this);
    // The card takes the presses that land on it, so touching the post is not taken for a tap
    // around it, which would report.
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(16);

    auto* head = hbox(16);
    auto* avatar = new PortraitFrame(game);
    avatar->setup(cid_, qs(game.pick_expr(cid_.toStdString())), false);
    // Preferred, minimum and maximum are all the same, which keeps the portrait an 84 by 84 square
    // whatever room the row has.
    avatar->setPreferredSize(AVATAR, AVATAR);
    avatar->setMinimumSize(AVATAR, AVATAR);
    avatar->setMaximumSize(AVATAR, AVATAR);
    head->addItem(avatar);
    auto* who = vbox(4);
    who->addItem(st.label(qs(get_str(game.character(cid_.toStdString()), "name")),
                          Style::TYPE_HEADING, Style::INK, true));
    who->addItem(st.label(QStringLiteral("刚刚 · 朋友圈"), Style::TYPE_SMALL, Style::INK_SOFT));
    who->addStretch();
    head->addItem(who);
    head->addStretch();
    card_->stack()->addItem(head);

    // A post longer than POST_H scrolls inside the card, so the like button keeps its place below
    // it.
    TextScrollPair post = st.text_scroll(text_, Style::TYPE_LEAD, Style::INK, POST_H);
    whole_lines(post, POST_H);
    card_->add(post.scroll);
    Button* like = st.button(captions::LIKE, true, Style::TYPE_LEAD);
    like->setPreferredSize(200, 60);
    like->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    st.juice_button(like);
    card_->add(like, Qt::AlignRight);
    connect(like, &Button::clicked, this, [this] { report(); });
    open_card(card_, {.width = CARD_W}, Tap::Dismisses);
    CinemaFx::fade_in(this);
}

// A second tap before the room removes the card changes nothing.
void MomentView::report() {
    if (!claim_report()) return;
    Q_EMIT done();
}

}  // namespace dl
