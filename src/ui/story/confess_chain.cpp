/*
 * Lets the candidates speak one after another, each on her own card, then shows a card where the
 * player picks. speaking_ drives it all: show_stage() reads it and builds the card for that
 * speaker, or the choice once it reaches ids_.size(), and the button on a speaker's card raises it
 * and calls show_stage() again. setup() has to come before build(), which draws the first card
 * from the ids. The choice ends in pick(), which emits picked a single time.
 */
#include "ui/story/confess_chain.h"

#include <QGraphicsGridLayout>

#include "kit/modal_card.h"
#include "kit/style.h"
#include "model/game.h"
#include "model/story_rules.h"
#include "ui/common/card_place.h"
#include "ui/common/dim_layer.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 1040;
// Wide enough for either content of the left column: one SPEAKER portrait of 280, or three SMALL
// faces with two gaps of 10, which is 3 * 96 + 20 = 308.
constexpr qreal LEFT_W = 330;
constexpr QSizeF SPEAKER{280, 360};
constexpr qreal SMALL = 96;
}  // namespace

ConfessChain::ConfessChain(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("ConfessChain"));
    set_stop_pointer(true);
}

void ConfessChain::setup(const std::vector<std::string>& ids) {
    ids_ = ids;
    speaking_ = 0;
}

void ConfessChain::build() {
    // Made once, outside show_stage(), which replaces only card_; the dimming stays in place from
    // one speaker to the next.
    new DimLayer(this, Backdrop::DIM);
    show_stage();
}

// One card per stage: each speaker, then the choice.
void ConfessChain::show_stage() {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    // Deferred, because this also runs from the clicked handler of a button inside the old card; a
    // direct delete would destroy that button while it is still emitting.
    if (card_) card_->deleteLater();

    BoxStyle box = st.panel_style(Style::PAPER_2, 28);
    box.margins = QMarginsF(40, 34, 40, 34);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    auto* row = hbox(36);

    auto* left = vbox(10);
    // With no ids this is true at once, so ids_[speaking_] below is read only for a valid index.
    // skip_to_choice() gets here the same way.
    const bool choosing = speaking_ >= ids_.size();
    QString name, line;
    if (!choosing) {
        const std::string& cid = ids_[speaking_];
        auto* face = new PortraitFrame(game);
        face->setup(qs(cid), QStringLiteral("happy"), true);
        face->setMinimumSize(SPEAKER);
        face->setMaximumSize(SPEAKER);
        left->addItem(face);
        name = qs(get_str(game.character(cid), "name"));
        line = qs(chain_line(game, cid));
    } else {
        left->addItem(st.label(QStringLiteral("她 们"), Style::TYPE_BODY, Style::ROSE, true));
        auto* grid = new QGraphicsGridLayout;
        grid->setSpacing(10);
        for (size_t i = 0; i < ids_.size(); ++i) {
            auto* face = new PortraitFrame(game);
            face->setup(qs(ids_[i]), QStringLiteral("happy"), false);
            face->setMinimumSize(SMALL, SMALL * 1.2);
            face->setMaximumSize(SMALL, SMALL * 1.2);
            // Three faces to a row: index 4 lands in row 1, column 1.
            grid->addItem(face, int(i / 3), int(i % 3));
        }
        left->addItem(holder(grid));
        name = QStringLiteral("现在轮到你");
        line = QStringLiteral("她们都说完了。");
    }
    left->addStretch();
    Widget* left_col = holder(left);
    left_col->setPreferredWidth(LEFT_W);
    row->addItem(left_col);

    auto* right = vbox(16);
    right->addItem(st.label(name, Style::TYPE_DISPLAY, Style::INK, true));
    Label* text = st.label(line, Style::TYPE_BUTTON, Style::INK);
    text->set_wrap(Label::Wrap::Anywhere);
    right->addItem(text);
    right->addStretch();
    if (!choosing) {
        Button* next = st.button(QStringLiteral("继续听"), false, Style::TYPE_LEAD);
        next->setPreferredHeight(60);
        st.juice_button(next);
        right->addItem(next);
        connect(next, &Button::clicked, this, [this] {
            ++speaking_;
            show_stage();
        });
    } else {
        // More to a row as the names grow, so nine still fit a phone's card.
        const std::vector<ChainPick> picks = chain_picks(game, ids_);
        // Up to four ids give one column, five or six give two, seven or more give three.
        const int cols = ids_.size() > 6 ? 3 : ids_.size() > 4 ? 2 : 1;
        auto* grid = new QGraphicsGridLayout;
        grid->setSpacing(12);
        int at = 0;
        for (const ChainPick& p : picks) {
            Button* b = st.button(qs(p.caption), p.primary, Style::TYPE_BODY);
            b->setPreferredHeight(54);
            st.juice_button(b);
            // Copied for the lambda, since picks is gone when show_stage() returns.
            const QString cid = qs(p.cid);
            connect(b, &Button::clicked, this, [this, cid] { pick(cid); });
            // The pick without an id spans row 0, and at = cols sends the next one to row 1: with
            // two columns, at 2 gives (1, 0) and at 3 gives (1, 1). It has to come first in picks,
            // as a named pick placed before it would already hold row 0.
            if (p.cid.empty()) {
                grid->addItem(b, 0, 0, 1, cols);
                at = cols;
            } else {
                grid->addItem(b, at / cols, at % cols);
                ++at;
            }
        }
        right->addItem(holder(grid));
    }
    row->addItem(holder(right));
    row->setStretchFactor(row->itemAt(1), 1);
    card_->stack()->addItem(row);
    relayout();
    Style::pop_card(card_);
}

void ConfessChain::pick(const QString& cid) {
    // A second click before the view is removed must not emit another choice.
    if (picked_) return;
    picked_ = true;
    Q_EMIT picked(cid);
}

void ConfessChain::relayout() {
    place_card(card_, rect(), CARD_W);
}

}  // namespace dl
