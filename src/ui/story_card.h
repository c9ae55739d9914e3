// The first-meeting card a place opens as its child; filled by show_story
// after it is added.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class StoryCard : public View {
    Q_OBJECT
  public:
    explicit StoryCard(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("story_card"); }
    // The meeting to show: her id, the text and her two replies {listen, joke}.
    void show_story(const QString& cid, int stage, const QString& text, const dl::Record& replies);

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString cid_, text_;
    dl::Record replies_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
