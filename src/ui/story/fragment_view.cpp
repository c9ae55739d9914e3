/*
 * Shows a short later text about one character on a card, with her portrait standing to its left.
 * The portrait is a child of the view and not of the card, so relayout() positions it while
 * card_area() keeps its strip free for the base class to place the card in the rest. The keep
 * button and dismiss() both go through report(), which emits done once.
 */
#include "ui/story/fragment_view.h"

#include "kit/captions.h"
#include "kit/style.h"
#include "model/game.h"
#include "model/story_rules.h"
#include "ui/common/card_place.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/dim_layer.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 640;
constexpr qreal TEXT_H = 280;
constexpr QSizeF PORTRAIT{300, 400};
constexpr qreal PORTRAIT_LEFT = 40;
}  // namespace

FragmentView::FragmentView(const Ctx& ctx, QGraphicsItem* parent) : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("FragmentView"));
    set_stop_pointer(true);
}

void FragmentView::setup(const QString& cid, const QString& text) {
    cid_ = cid;
    text_ = text;
}

void FragmentView::build() {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    const std::string cid = cid_.toStdString();
    const std::string bg = game.scene_bg(cid);
    // A missing scene name or asset just leaves the backdrop out; the rest of the card does not
    // depend on it.
    if (!bg.empty() && st.asset_exists(qs(bg))) {
        CinemaFx::slow_zoom(CinemaFx::backdrop(this, qs(bg), 0.0, true));
    }

    auto* face = new PortraitFrame(game, this);
    face->setup(cid_, qs(game.pick_expr(cid)), false);
    face->resize(PORTRAIT);
    // Set before open_card(), as relayout() does nothing while this is null.
    portrait_ = face;

    BoxStyle box = st.panel_style(Style::PAPER_2, 28);
    box.margins = QMarginsF(44, 36, 44, 32);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(14);
    card_->add(st.label(QStringLiteral("她的后来"), Style::TYPE_NOTE, Style::DANGER, true));
    TextScrollPair text = st.text_scroll(qs(fragment_text(game, cid, text_.toStdString())),
                                         Style::TYPE_LEAD, Style::INK, TEXT_H);
    whole_lines(text, TEXT_H);
    card_->add(text.scroll);
    Button* keep = st.button(captions::KEEP, true, Style::TYPE_LEAD);
    keep->setPreferredSize(200, 60);
    // Fixed in both directions, so the column cannot stretch the button to the card's width and it
    // stays 200 by 60 at the right edge.
    keep->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    st.juice_button(keep);
    card_->add(keep, Qt::AlignRight);
    connect(keep, &Button::clicked, this, [this] { report(); });
    open_card(card_, {.width = CARD_W});

    CinemaFx::petals(this, 10);
    CinemaFx::fade_in(this);
}

// A second tap before the room removes the card changes nothing.
void FragmentView::report() {
    if (!claim_report()) return;
    Q_EMIT done();
}

void FragmentView::relayout() {
    // A layout pass can arrive before build() has made the portrait and the card.
    if (!portrait_) return;
    // Measured from the bottom edge, so her portrait keeps a gap of 30 below it at any view
    // height: a height of 720 puts its top at 720 - 400 - 30 = 290.
    portrait_->setPos(PORTRAIT_LEFT, size().height() - PORTRAIT.height() - 30);
    ModalCard::relayout();
}

// Beside the portrait.
QRectF FragmentView::card_area() const {
    // The strip ends where the portrait does, at 40 + 300 = 340; a view 1280 wide leaves the card
    // 940. Moving or resizing the portrait through the constants shifts this area with it.
    const qreal rest = PORTRAIT_LEFT + PORTRAIT.width();
    return QRectF(rest, 0, size().width() - rest, size().height());
}

}  // namespace dl
