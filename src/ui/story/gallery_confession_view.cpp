/*
 * Shows a character's confession text again from the album, beside her portrait, with one button
 * to put it away. build() only reads from the game, which it holds as const, and close() emits
 * closed without saving, so looking at an entry leaves the game as it was. setup() has to name the
 * character before build() looks up her scene, face and text.
 */
#include "ui/story/gallery_confession_view.h"

#include "kit/style.h"
#include "model/album_rules.h"
#include "model/game.h"
#include "ui/common/card_place.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 960;
constexpr QSizeF FACE{230, 300};
constexpr qreal TEXT_H = 270;

}  // namespace

GalleryConfessionView::GalleryConfessionView(const Ctx& ctx, QGraphicsItem* parent)
    : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("GalleryConfessionView"));
    set_stop_pointer(true);
}

void GalleryConfessionView::setup(const QString& cid) {
    cid_ = cid;
}

void GalleryConfessionView::build() {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    const std::string cid = cid_.toStdString();
    std::string bg = game.scene_bg(cid);
    // Falls back to the room's picture when she has no scene or its asset is absent, so the view
    // does not depend on her having one of her own.
    if (bg.empty() || !st.asset_exists(qs(bg))) bg = game.room_tex();
    CinemaFx::backdrop(this, qs(bg), 0.5, false);

    BoxStyle box = st.panel_style(Style::PAPER_2, 28);
    box.margins = QMarginsF(40, 34, 40, 32);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    auto* row = hbox(34);
    auto* face = new PortraitFrame(game);
    face->setup(cid_, qs(game.pick_expr(cid)), false);
    face->setMinimumSize(FACE);
    face->setMaximumSize(FACE);
    row->addItem(face);
    row->setAlignment(face, Qt::AlignTop);

    // Larger text (the phone's) gets a card as much larger, as far as the canvas allows.
    const qreal text_h = TEXT_H * st.text_scale();
    auto* right = vbox(12);
    right->addItem(st.micro_label(QStringLiteral("告 白 图 鉴"), Style::ROSE));
    right->addItem(st.label(qs(gallery_name(game, cid)), Style::TYPE_TITLE, Style::INK, true));
    TextScrollPair text =
        st.text_scroll(qs(gallery_scene_text(game, cid)), Style::TYPE_LEAD, Style::INK, text_h);
    whole_lines(text, text_h);
    right->addItem(text.scroll);
    Button* keep = st.button(QStringLiteral("收 好"), true, Style::TYPE_LEAD);
    keep->setPreferredSize(220, 60);
    // Keeps the button at 220 by 60; otherwise the column could widen it, and the right alignment
    // below would have no effect.
    keep->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    st.juice_button(keep);
    connect(keep, &Button::clicked, this, [this] { close(); });
    right->addItem(keep);
    right->setAlignment(keep, Qt::AlignRight);
    row->addItem(holder(right));
    // Item 1 is the text column, added after the portrait. It takes the spare width, while the
    // portrait stays at FACE through its equal minimum and maximum sizes.
    row->setStretchFactor(row->itemAt(1), 1);
    card_->stack()->addItem(row);
    // Width and text height grow by the same text scale: at 1.5 the card asks for 1440 and the
    // text for 405. Here, a tap may dismiss the card as well as the button.
    open_card(card_, {.width = CARD_W * st.text_scale()}, Tap::Dismisses);

    CinemaFx::petals(this, 10);
    CinemaFx::fade_in(this);
}

void GalleryConfessionView::close() {
    // Only the first call gets past the claim, so a repeated click on the button does not emit
    // closed twice.
    if (!claim_report()) return;
    Q_EMIT closed();
}

}  // namespace dl
