/*
 * Plays a confession scene on one card: her text with two answers, then her reply with a single
 * button home. build() lays out the card and keeps the text label, its scroll area and the button
 * row, and answer() rewrites those in place instead of building a second card. The answer goes to
 * the game first, and the game's record decides which reply is shown. go_home() saves and then
 * emits done, so setup(), build(), answer() and go_home() follow in that order.
 */
#include "ui/story/confession_view.h"

#include "kit/style.h"
#include "model/game.h"
#include "model/story_rules.h"
#include "ui/common/card_place.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/dim_layer.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 1000;
constexpr QSizeF FACE{260, 340};
constexpr qreal TEXT_H = 330;
}  // namespace

ConfessionView::ConfessionView(const Ctx& ctx, QGraphicsItem* parent)
    : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ConfessionView"));
    set_stop_pointer(true);
}

void ConfessionView::setup(const QString& cid) {
    cid_ = cid;
}

void ConfessionView::build() {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    const std::string cid = cid_.toStdString();
    const std::string bg = game.scene_bg(cid);
    // Without a scene picture, or with one whose asset is absent, the card is shown with no
    // backdrop.
    if (!bg.empty() && st.asset_exists(qs(bg))) {
        CinemaFx::slow_zoom(CinemaFx::backdrop(this, qs(bg), 0.45, true));
    }

    BoxStyle box = st.panel_style(Style::PAPER, 28);
    box.margins = QMarginsF(40, 34, 40, 32);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    auto* row = hbox(34);
    auto* face = new PortraitFrame(game);
    face->setup(cid_, qs(confession_face(game, cid)), true);
    face->setMinimumSize(FACE);
    face->setMaximumSize(FACE);
    row->addItem(face);
    row->setAlignment(face, Qt::AlignTop);

    // Larger text (the phone's) gets a card as much larger, as far as the canvas allows.
    const qreal text_h = TEXT_H * st.text_scale();
    auto* right = vbox(14);
    right->addItem(st.micro_label(QStringLiteral("大赛之后 · 深夜"), Style::ROSE_DARK));
    TextScrollPair text =
        st.text_scroll(qs(confession_text(game, cid)), Style::TYPE_LEAD, Style::INK, text_h);
    scroll_ = text.scroll;
    text_ = text.label;
    whole_lines(text, text_h);
    right->addItem(scroll_);
    auto* buttons = hbox(16);
    const struct {
        const char* caption;
        bool love;
    } answers[] = {{"把话说出口", true}, {"什么也没说", false}};
    for (const auto& a : answers) {
        Button* b = st.button(QString::fromUtf8(a.caption), a.love, Style::TYPE_LEAD);
        b->setPreferredHeight(62);
        st.juice_button(b);
        buttons->addItem(b);
        const bool love = a.love;
        // Captures the bool by value, since the answers array is local to build(). The pointers in
        // answers_ and buttons_ are kept so that answer() can swap the buttons later.
        connect(b, &Button::clicked, this, [this, love] { answer(love); });
        answers_.push_back(b);
    }
    buttons_ = buttons;
    right->addItem(buttons);
    row->addItem(holder(right));
    row->setStretchFactor(row->itemAt(1), 1);
    card_->stack()->addItem(row);
    // Scaled by the same factor as text_h, so the proportions hold: at a text scale of 1.2 the
    // card asks for 1200 and the text for 396.
    open_card(card_, {.width = CARD_W * st.text_scale()});

    CinemaFx::petals(this, 12);
    CinemaFx::letterbox(this, 40);
    CinemaFx::fade_in(this);
}

void ConfessionView::answer(bool love) {
    // Both buttons lead here, and only the first click counts.
    if (answered_) return;
    answered_ = true;
    Game& game = ctx_.game;
    // A stored outcome stands: the reply follows what the game recorded.
    if (!game.hold_confession(love ? "love" : "silent")) love = game.state().confession == "love";
    // From here love is the recorded outcome, not necessarily the tapped one: a silent answer over
    // a stored "love" gets the "good" sound and the loving reply.
    ctx_.play(love ? "good" : "click");
    // One of these buttons is the sender of the running click, so deletion is deferred. Until then
    // they are taken out of the row and hidden, which leaves the space to the home button.
    for (Button* b : answers_) {
        buttons_->removeItem(b);
        b->hide();
        b->deleteLater();
    }
    answers_.clear();
    text_->set_text(QStringLiteral("\n") + qs(confession_reply(game, cid_.toStdString(), love)));
    // The reply differs in length from the scene, so the scroll area is measured again, then
    // returned to the top in case the player had scrolled down.
    scroll_->refit();
    scroll_->set_scroll_y(0);
    Style& st = Style::get();
    home_ = st.button(QStringLiteral("回 家"), true, Style::TYPE_LEAD);
    home_->setPreferredHeight(62);
    st.juice_button(home_);
    buttons_->addItem(home_);
    connect(home_, &Button::clicked, this, [this] { go_home(); });
    relayout();
}

void ConfessionView::go_home() {
    if (!claim_report()) return;
    // Saved before done is emitted, so a listener reacts to a game that has already been through
    // the save.
    ctx_.game.save_game();
    Q_EMIT done();
}

}  // namespace dl
