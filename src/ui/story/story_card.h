// The first-meeting card a place opens: set up before it opens (or filled by
// show_story once added). Two answers, her reply, "收好这段回忆"; reports closed.
#pragma once

#include "kit/modal_card.h"
#include "kit/record_meta.h"
#include "ui/common/ctx.h"

namespace dl {

class StoryCard : public ModalCard {
    Q_OBJECT
  public:
    explicit StoryCard(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("story_card"); }
    // The meeting it shows when it is built.
    void setup(const QString& cid, const QString& text,
               const dl::Record& replies = dl::Record::object()) {
        cid_ = cid, text_ = text, replies_ = replies;
    }
    // The meeting to show: her id, the text and her two replies {listen, joke}.
    void show_story(const QString& cid, int stage, const QString& text,
                    const dl::Record& replies = dl::Record::object());

    // 0 listen (+3), 1 joke (+1); once.
    void answer(int which);
    bool answered() const { return answered_; }
    QString text_shown() const;
    bool unhandled_key(QKeyEvent* e) override;

  protected:
    void build() override {
        if (!cid_.isEmpty()) show_story(cid_, 0, text_, replies_);
    }
    void relayout() override;
    // A tap beside the card leaves it (with no gain before an answer).
    bool dismiss() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;

  private:
    void report();
    // While the text types, the answers take no press.
    void hold_answers(bool hold);

    Ctx ctx_;
    QString cid_, text_;
    dl::Record replies_;
    Widget* catcher_ = nullptr;
    Panel* card_ = nullptr;
    Label* body_ = nullptr;
    ScrollArea* scroll_ = nullptr;
    Widget* answers_ = nullptr;
    QGraphicsLinearLayout* answer_col_ = nullptr;
    bool answered_ = false;
};

}  // namespace dl
