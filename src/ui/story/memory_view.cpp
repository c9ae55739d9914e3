/*
 * Shows the kept story fragments in a card that grows with its content and scrolls once the window
 * is too short for it. build() lays out the head and puts the column made by list() into scroll_;
 * relayout() measures that same column through page_ and sets the scroll height from it. The fold
 * button and a dismissal both end in close(), which emits the signal but does not free the view.
 */
#include "ui/story/memory_view.h"

#include <QKeyEvent>
#include <algorithm>

#include "kit/style.h"
#include "model/album_rules.h"
#include "model/game.h"
#include "ui/common/card_place.h"
#include "ui/common/touch_scroll.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 860;
constexpr qreal CARD_MARGIN = 40;
constexpr qreal LIST_GAP = 12;
}  // namespace

MemoryView::MemoryView(const Ctx& ctx, QGraphicsItem* parent) : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("MemoryView"));
    set_stop_pointer(true);
}

void MemoryView::close() {
    // Several taps or keys can arrive before the album frees the view; a refused claim ends here
    // without a signal.
    if (!claim_report()) return;
    Q_EMIT closed();
}

// The sections in their order; each entry a panel with its head and text.
Widget* MemoryView::list() const {
    Style& st = Style::get();
    auto* col = vbox(LIST_GAP);
    const std::vector<MemoryEntry> entries = memory_entries(ctx_.game);
    if (entries.empty()) {
        Label* none =
            st.label(QStringLiteral("还没有可以回看的片段。\n再去接几单，或者和她们多聊几句。"),
                     Style::TYPE_BODY, Style::INK_SOFT);
        none->set_wrap(Label::Wrap::Anywhere);
        none->set_align(Qt::AlignHCenter | Qt::AlignTop);
        col->addItem(spacer(0, 40));
        col->addItem(none);
        col->addItem(spacer(0, 40));
    }
    std::string section;
    for (const MemoryEntry& e : entries) {
        // A heading is added only where the section differs from the entry before, so entries of
        // one section must arrive side by side: A, A, B gives two headings, but A, B, A gives
        // three.
        if (e.section != section) {
            section = e.section;
            if (col->count() > 0) col->addItem(spacer(0, 8));
            col->addItem(st.label(qs(section), Style::TYPE_NOTE, Style::ROSE, true));
        }
        BoxStyle box = st.flat_style(Style::WHITE, 16, 1, Style::HAIRLINE);
        box.margins = QMarginsF(22, 16, 22, 18);
        auto* entry = new Panel(box);
        entry->stack()->setSpacing(6);
        entry->add(st.label(qs(e.head), Style::TYPE_BODY, Style::INK, true));
        Label* text = st.label(qs(e.text), Style::TYPE_NOTE, Style::INK_SOFT);
        text->set_wrap(Label::Wrap::Anywhere);
        entry->add(text);
        col->addItem(entry);
    }
    return holder(col);
}

void MemoryView::build() {
    Style& st = Style::get();

    BoxStyle box = st.panel_style(Style::PAPER_2, 28);
    box.margins = QMarginsF(36, 30, 36, 30);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(16);
    auto* head = hbox(16);
    Label* title = st.label(QStringLiteral("回 忆"), Style::TYPE_TITLE, Style::INK, true);
    head->addItem(title);
    head->setAlignment(title, Qt::AlignVCenter);
    head->addStretch();
    Button* fold = st.button(QStringLiteral("收 起"), false, Style::TYPE_NOTE);
    fold->setPreferredSize(140, 52);
    fold->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    st.juice_button(fold);
    connect(fold, &Button::clicked, this, [this] { close(); });
    head->addItem(fold);
    card_->stack()->addItem(head);
    card_->add(st.hairline());

    scroll_ = new TouchScroll;
    page_ = list();
    scroll_->set_content(page_);
    card_->add(scroll_);
    open_card(card_, {.width = CARD_W, .margin = CARD_MARGIN}, Tap::Dismisses);
}

void MemoryView::relayout() {
    // scroll_ is null until build() has run, and card_ and page_ are needed below as well.
    if (!scroll_) return;
    const QSizeF sz = size();
    // A window 800 wide gives min(860, 720) = 720; less the side margins of 36 each, the list has
    // 648 to wrap in.
    const qreal w = std::min(CARD_W, sz.width() - 2 * CARD_MARGIN);
    const qreal inner = w - card_->box().margins.left() - card_->box().margins.right();
    // As tall as the list needs, within the window; the rest scrolls.
    auto set_list_h = [this](qreal h) {
        scroll_->setMinimumHeight(h);
        scroll_->setPreferredHeight(h);
        scroll_->setMaximumHeight(h);
    };
    const qreal list_h = fit_height(page_, inner);
    set_list_h(list_h);
    // Measured with the list at full height. If the list is 700, the card 900 and the window 720
    // high, over is 900 - 640 = 260 and the list shrinks to 440, with 80 as its floor.
    const qreal over = fit_height(card_, w) - (sz.height() - 2 * CARD_MARGIN);
    if (over > 0) set_list_h(std::max<qreal>(80, list_h - over));
    // The base lays the card out after the list height is final; refit follows, once the scroll
    // area has its new size.
    ModalCard::relayout();
    scroll_->refit();
}

}  // namespace dl
