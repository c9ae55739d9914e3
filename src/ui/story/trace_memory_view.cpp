/*
 * Shows a keepsake card with a portrait on the left and a title, a text and a closing button on
 * the right. setup() fills the words and the expression that build() reads; without it the field
 * defaults apply. The button and dismiss() share close_card(), which reports and then frees the
 * view.
 */
#include "ui/story/trace_memory_view.h"

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 820;
constexpr qreal PORTRAIT_W = 210, PORTRAIT_H = 280;
constexpr qreal BODY_H = 200;
}  // namespace

TraceMemoryView::TraceMemoryView(const Ctx& ctx, QGraphicsItem* parent)
    : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("TraceMemoryView"));
}

void TraceMemoryView::setup(const QString& title, const QString& body, const QString& expr) {
    // An empty title or expression falls back to the same value as the field's default; an empty
    // body stays empty.
    title_ = title.isEmpty() ? QStringLiteral("她留下的东西") : title;
    body_ = body;
    expr_ = expr.isEmpty() ? QStringLiteral("calm") : expr;
}

void TraceMemoryView::build() {
    Style& st = Style::get();
    card_ = st.panel(Style::with_alpha(Style::PAPER_2, 0.99), 24);
    auto* row = hbox(24);
    auto* portrait = new PortraitFrame(ctx_.game);
    portrait->setup(QStringLiteral("yu"), expr_, false);
    portrait->setMinimumSize(PORTRAIT_W, PORTRAIT_H);
    portrait->setMaximumSize(PORTRAIT_W, PORTRAIT_H);
    row->addItem(portrait);
    auto* col = vbox(10);
    col->addItem(
        st.label(QStringLiteral("她留下的东西"), Style::TYPE_MICRO, Style::ROSE_DARK, true));
    col->addItem(st.label(title_, Style::TYPE_HEADING, Style::INK, true));
    col->addItem(st.hairline());
    TextScrollPair body = st.text_scroll(body_, Style::TYPE_NOTE, Style::INK, BODY_H);
    // Caps the text at 200, so a longer one scrolls beside the portrait.
    body.scroll->setMaximumHeight(BODY_H);
    col->addItem(body.scroll);
    Button* keep = st.button(QStringLiteral("收 好"), true, Style::TYPE_BODY);
    keep->setMinimumHeight(56);
    st.juice_button(keep);
    connect(keep, &Button::clicked, this, [this] { close_card(); });
    col->addItem(keep);
    auto* colw = holder(col);
    row->addItem(colw);
    row->setStretchFactor(colw, 1);
    card_->stack()->addItem(row);
    open_card(card_, {.width = CARD_W, .margin = 20, .fade_in = true}, Tap::Dismisses);
}

void TraceMemoryView::close_card() {
    // The claim comes first, so a second close neither emits nor frees again. The signal goes out
    // before free(), while the view is still whole for its listeners.
    if (!claim_report()) return;
    Q_EMIT closed();
    free();  // safe alongside an opener's own free
}

}  // namespace dl
