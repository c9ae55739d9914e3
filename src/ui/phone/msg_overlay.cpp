/*
 * Shows one message over a dimmed room with a button for each reply, then swaps message and
 * replies for the character's answer and a close button. setup() must come before build(), which
 * reads the sender and text and keeps the offered replies. A click goes through pick(), which
 * settles the message with the game once and hands the answer to answer(). The card, its head and
 * the portrait live through both stages; done() is emitted only by the last button.
 */
#include "ui/phone/msg_overlay.h"

#include <QPropertyAnimation>

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/dim_layer.h"
#include "ui/phone/phone_rules.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 780, CARD_INSET = 40;
constexpr qreal FACE = 104;
constexpr qreal TEXT_H = 220;
constexpr qreal REPLY_H = 76;
}  // namespace

MsgOverlay::MsgOverlay(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("MsgOverlay"));
    set_stop_pointer(true);
}

void MsgOverlay::setup(const QString& cid, const QString& text) {
    cid_ = cid;
    text_ = text;
}

void MsgOverlay::build() {
    Style& st = Style::get();
    const Game& g = ctx_.game;
    // The dim takes every press and does nothing with it: only a reply leads on.
    dim_ = new DimLayer(this, Backdrop::DIM);
    dim_->setOpacity(0.0);
    // The animation belongs to the layer it fades, so it goes with it if the overlay is freed
    // within the 180 ms.
    auto* fade = new QPropertyAnimation(dim_, "opacity", dim_);
    fade->setEndValue(1.0);
    fade->setDuration(180);
    fade->start(QAbstractAnimation::DeleteWhenStopped);

    BoxStyle box = st.panel_style(Style::PAPER_2, 30);
    box.margins = QMarginsF(34, 28, 34, 28);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(16);
    build_head();

    // A short message takes its own height; a long one scrolls.
    Label* probe = st.label(text_, Style::TYPE_HEADING, Style::INK);
    probe->set_wrap(Label::Wrap::Anywhere);
    // 68 is the card's left and right margins, 34 each. At text scale 1 the text is measured at
    // 780 - 68 = 712.
    const qreal inner = std::min(CARD_W * st.text_scale(), 1400.0) - 68;
    const qreal need = probe->lines_at(inner).size() * probe->line_spacing() + 8;
    // The probe only measures and never joins the card, so it is freed here.
    delete probe;
    // At text scale 1 a need of 40 gives 60, 150 stays 150, and 300 is cut to 220 and scrolls.
    const qreal text_h = std::clamp(need, 60.0, TEXT_H * st.text_scale());
    TextScrollPair msg = st.text_scroll(text_, Style::TYPE_HEADING, Style::INK, text_h);
    msg.scroll->setMaximumHeight(text_h);
    card_->add(msg.scroll);

    auto* box_layout = vbox(10);
    // Kept as a member because pick() looks the reply up by the same index as its button; the two
    // lists must stay in step.
    options_ = msg_replies(g, cid_.toStdString(), text_.toStdString());
    for (size_t i = 0; i < options_.size(); ++i) {
        Button* b = st.button(qs(get_str(options_[i], "t")), false, Style::TYPE_BODY);
        b->setMinimumHeight(REPLY_H);
        st.juice_button(b);
        box_layout->addItem(b);
        replies_.push_back(b);
        connect(b, &Button::clicked, this, [this, i] { pick(int(i)); });
    }
    Widget* choices = holder(box_layout);
    choices->setObjectName(QStringLiteral("TutorialMsgChoices"));
    card_->add(choices);
    Style::enter(card_, 0.03);
}

void MsgOverlay::build_head() {
    Style& st = Style::get();
    const Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    auto* head = hbox(18);
    face_ = new PortraitFrame(g);
    face_->setup(cid_, qs(g.pick_expr(cid)), false);
    face_->setMinimumSize(FACE, FACE * 1.15);
    face_->setMaximumSize(FACE, FACE * 1.15);
    face_->set_ignore_pointer(true);
    head->addItem(face_);
    auto* col = vbox(4);
    col->addStretch();
    col->addItem(st.label(qs(get_str(g.character(cid), "name", cid)), Style::TYPE_HEADING,
                          Style::INK, true));
    when_ = st.label(QStringLiteral("刚刚"), Style::TYPE_SMALL, Style::INK_SOFT);
    col->addItem(when_);
    col->addStretch();
    Widget* text = holder(col);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    head->addItem(text);
    card_->add(holder(head));
}

void MsgOverlay::pick(int index) {
    // The flag is set before the game is touched, so a second click cannot credit the reply twice.
    // An index outside the buttons does nothing and leaves the flag clear.
    if (_picked || index < 0 || index >= int(replies_.size())) return;
    _picked = true;
    Game& g = ctx_.game;
    const Record reply = options_[size_t(index)];
    const int aff = get_int(reply, "aff", 0);
    // Credits the sender of the queued message, which the room keeps as this card's.
    g.resolve_msg(aff, get_int(reply, "bonus", 0));
    ctx_.play("good");
    const std::string cid = cid_.toStdString();
    const std::string follow = g.answer_msg(cid, get_str(reply, "follow"));
    answer(qs(follow), aff);
}

// Her answer takes the place of the message and the replies; her face stays,
// turned to how the reply landed.
void MsgOverlay::answer(const QString& follow, int aff) {
    Style& st = Style::get();
    const Game& g = ctx_.game;
    const std::string cid = cid_.toStdString();
    QGraphicsLinearLayout* stack = card_->stack();
    // Item 0 is the head and stays. Removing at index 1 shifts the rest up, so the loop ends when
    // only the head is left. The widgets are freed later, not at once, because the clicked button
    // is among them and its signal is still running.
    while (stack->count() > 1) {
        QGraphicsLayoutItem* it = stack->itemAt(1);
        stack->removeAt(1);
        if (auto* w = dynamic_cast<QGraphicsObject*>(it)) free_later(w);
    }
    // These pointers are about to dangle.
    replies_.clear();
    // A reply worth 3 or more gets the happy face if she has one. Otherwise calm is tried, then
    // whatever face the game picks.
    const std::string face = aff >= 3 && g.has_expr(cid, "happy") ? "happy"
                             : g.has_expr(cid, "calm")            ? "calm"
                                                                  : g.pick_expr(cid);
    face_->setup(cid_, qs(face), false);
    face_->update();
    when_->set_text(QStringLiteral("回复了你"));

    Label* line = st.label(follow, Style::TYPE_HEADING, Style::INK);
    line->set_wrap(Label::Wrap::Anywhere);
    card_->add(line);
    Style::enter(line, 0.02);
    Button* close = st.button(qs(msg_close_caption(g.phase())), true, Style::TYPE_BUTTON);
    close->setMinimumHeight(84);
    st.juice_button(close);
    card_->add(close);
    Style::enter(close, 0.08);
    connect(close, &Button::clicked, this, [this] { Q_EMIT done(); });
    // The card's content has changed, so its height and centring are worked out afresh.
    relayout();
}

void MsgOverlay::relayout() {
    // A resize may come before build() has made the card and the dim.
    if (!card_) return;
    const QSizeF s = size();
    dim_->setGeometry(QRectF(QPointF(), s));
    const qreal w = std::min(CARD_W * Style::get().text_scale(), s.width() - CARD_INSET);
    // The height is asked for at the final width, since wrapped text grows taller as it narrows.
    // In a view 600 wide the card gets 560, not 780.
    const qreal h = std::min(fit_height(card_, w), s.height() - CARD_INSET);
    card_->setGeometry(QRectF((s.width() - w) / 2, (s.height() - h) / 2, w, h));
    Style::center_pivot(card_);
}

}  // namespace dl
