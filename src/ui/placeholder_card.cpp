/*
 * Builds a centred card from a PlaceholderSpec: a heading, a detail line and rows of action
 * buttons, with an optional dim layer behind and HUD bar above. The constructor makes everything
 * once; later only the detail text and the geometry change. A resize leads to place(), which
 * positions both card and bar.
 */
#include "ui/placeholder_card.h"

#include <QGraphicsSceneResizeEvent>

#include "kit/style.h"
#include "ui/cover_picture.h"
#include "ui/dim_layer.h"
#include "ui/hud_bar.h"

namespace dl {

namespace {
constexpr qreal CARD_MIN_W = 640;
constexpr int PER_ROW = 3;
constexpr qreal HUD_LEFT = 20, HUD_TOP = 18, HUD_BOTTOM = 138;
}  // namespace

PlaceholderCard::PlaceholderCard(QGraphicsItem* view, const Ctx& ctx, PlaceholderSpec spec)
    : Widget(view) {
    Style& st = Style::get();
    // Created before the card, so as an earlier sibling it is painted beneath it.
    if (spec.overlay) new DimLayer(this);
    Panel* card = st.panel(Style::PAPER, 26);
    card->setParentItem(this);
    card->stack()->setSpacing(12);
    card->add(st.micro_label(spec.class_name + QStringLiteral(" · 占位"), Style::ROSE),
              Qt::AlignHCenter);
    card->add(st.label(spec.class_name, 40, Style::INK, true), Qt::AlignHCenter);
    detail_ = st.label(spec.detail.isEmpty() ? QStringLiteral("这一页还在做") : spec.detail, 22,
                       Style::INK_SOFT);
    detail_->set_wrap(Label::Wrap::Anywhere);
    detail_->set_wrap_width(CARD_MIN_W - 60);
    detail_->set_align(Qt::AlignHCenter);
    card->add(detail_, Qt::AlignHCenter);
    card->add(st.hairline());

    QGraphicsLinearLayout* row = nullptr;
    for (size_t i = 0; i < spec.actions.size(); ++i) {
        // A new row starts at every third button: four actions give a row of three and a row of
        // one.
        if (i % PER_ROW == 0) {
            row = hbox(10);
            card->add(holder(row), Qt::AlignHCenter);
        }
        Button* b = st.button(spec.actions[i].caption, i == 0, 22);
        // ctx and the callback are captured by value because spec is gone once the constructor
        // returns. An action without a callback only clicks.
        connect(b, &Button::clicked, this, [ctx, fire = spec.actions[i].fire] {
            ctx.play("click");
            if (fire) fire();
        });
        row->addItem(b);
    }
    // Set before fill_parent(), since a resize calls place(), which uses card_ unchecked.
    card_ = card;
    Style::pop_card(card, 0.96);

    if (spec.hud) {
        hud_ = new HudBar(ctx);  // parented after construction, so it builds on entering
        hud_->setParentItem(this);
        hud_->setObjectName(QStringLiteral("HudBar"));
        hud_room_ = true;
    }
    fill_parent(this);
}

void PlaceholderCard::set_detail(const QString& text) {
    detail_->set_text(text);
}

void PlaceholderCard::resizeEvent(QGraphicsSceneResizeEvent* e) {
    Widget::resizeEvent(e);
    place();
}

void PlaceholderCard::place() {
    const QSizeF s = size();
    const QSizeF c = card_->effectiveSizeHint(Qt::PreferredSize).expandedTo({CARD_MIN_W, 0});
    // The bar's area is kept free: in a view 810 high a card of 600 would start at 105, but with
    // the bar it starts at 158.
    const qreal top = hud_room_ ? std::max(HUD_BOTTOM + 20, (s.height() - c.height()) / 2)
                                : (s.height() - c.height()) / 2;
    card_->setGeometry(QRectF(QPointF((s.width() - c.width()) / 2, top), c));
    if (hud_)
        hud_->setGeometry(
            QRectF(HUD_LEFT, HUD_TOP, s.width() - 2 * HUD_LEFT, HUD_BOTTOM - HUD_TOP));
}

}  // namespace dl
