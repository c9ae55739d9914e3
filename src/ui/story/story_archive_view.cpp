/*
 * Builds a card with a row for each of a character's story stages and can play an open stage again
 * on top of itself. setup() stores the id that build() needs for her face, name, progress and
 * rows. A click on an open row goes to replay(), which keeps the running scene in replay_ and
 * drops it when that scene reports done. The archive stays in place underneath until close()
 * reports it.
 */
#include "ui/story/story_archive_view.h"

#include "kit/style.h"
#include "model/game.h"
#include "model/story_rules.h"
#include "ui/common/card_place.h"
#include "ui/common/portrait_frame.h"
#include "ui/story/character_story_view.h"

namespace dl {

namespace {
constexpr qreal CARD_W = 720;
constexpr qreal FACE = 104;

}  // namespace

StoryArchiveView::StoryArchiveView(const Ctx& ctx, QGraphicsItem* parent)
    : ModalCard(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("StoryArchiveView"));
    set_stop_pointer(true);
}

void StoryArchiveView::setup(const QString& cid) {
    cid_ = cid;
}

void StoryArchiveView::build() {
    Style& st = Style::get();
    const Game& game = ctx_.game;
    const std::string cid = cid_.toStdString();

    BoxStyle box = st.panel_style(Style::PAPER_2, 28);
    box.margins = QMarginsF(40, 32, 40, 30);
    card_ = new Panel(box, this);
    card_->set_stop_pointer(true);
    card_->stack()->setSpacing(14);

    auto* head = hbox(20);
    auto* face = new PortraitFrame(game);
    face->setup(cid_, qs(archive_face(game, cid)), false);
    // Minimum and maximum are equal, so the portrait stays 104 wide and 124.8 high.
    face->setMinimumSize(FACE, FACE * 1.2);
    face->setMaximumSize(FACE, FACE * 1.2);
    head->addItem(face);
    auto* who = vbox(6);
    who->addItem(st.micro_label(QStringLiteral("她 的 故 事"), Style::ROSE));
    who->addItem(
        st.label(qs(get_str(game.character(cid), "name")), Style::TYPE_TITLE, Style::INK, true));
    who->addItem(
        st.label(QStringLiteral("已解锁 %1 / 4 段").arg(game.character_story_progress(cid)),
                 Style::TYPE_SMALL, Style::INK_SOFT));
    who->addStretch();
    head->addItem(holder(who));
    // Item 1 is the text column, added after the face at index 0; an item put in front of it would
    // shift this index.
    head->setStretchFactor(head->itemAt(1), 1);
    card_->stack()->addItem(head);
    card_->add(st.hairline());

    for (const ArchiveRow& row : archive_rows(game, cid)) {
        // A locked stage is a plain label with no click handler, so replay() cannot be reached
        // from it.
        if (!row.open) {
            Label* locked = st.label(qs(row.caption), Style::TYPE_BODY, Style::INK_SOFT);
            locked->setPreferredHeight(52);
            locked->set_align(Qt::AlignLeft | Qt::AlignVCenter);
            card_->add(locked);
            continue;
        }
        Button* b = st.button(qs(row.caption), false, Style::TYPE_BODY);
        b->setPreferredHeight(56);
        st.juice_button(b);
        // Copied by value because the click comes long after the loop and its row reference are
        // gone.
        const int stage = row.stage;
        connect(b, &Button::clicked, this, [this, stage] { replay(stage); });
        card_->add(b);
        // The answer line appears only under open rows, and only where an answer is recorded.
        if (!row.answer.empty()) {
            Label* said = st.label(QStringLiteral("你的回答：%1").arg(qs(row.answer)),
                                   Style::TYPE_SMALL, Style::ROSE_DARK);
            said->set_wrap(Label::Wrap::Anywhere);
            card_->add(said);
        }
    }
    card_->add(st.hairline());
    Button* keep = st.button(QStringLiteral("收 好"), true, Style::TYPE_LEAD);
    keep->setPreferredSize(220, 60);
    keep->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    st.juice_button(keep);
    connect(keep, &Button::clicked, this, [this] { close(); });
    card_->add(keep, Qt::AlignHCenter);
    open_card(card_, {.width = CARD_W}, Tap::Dismisses);
}

void StoryArchiveView::replay(int stage) {
    // One replay at a time, and none once the archive has reported that it is closing.
    if (replay_ || reported()) return;
    auto* v = new CharacterStoryView(ctx_);
    v->setup(cid_, stage, true);
    replay_ = v;
    // The handler holds a guarded pointer, so a scene that was deleted in the meantime is not
    // freed again. Clearing replay_ afterwards lets the next row start.
    QPointer<CharacterStoryView> guard(v);
    connect(v, &View::done, this, [this, guard] {
        if (guard) guard->free();
        replay_ = nullptr;
    });
    v->setParentItem(this);
    // Lifts the scene above the archive's own children that have a lower Z value.
    v->setZValue(10);
}

void StoryArchiveView::close() {
    if (!claim_report()) return;
    Q_EMIT closed();
}

}  // namespace dl
