// The album's archive of one character's story stages, replayable up to her
// progress.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class StoryArchiveView : public View {
    Q_OBJECT
  public:
    explicit StoryArchiveView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("story_archive_view"); }
    void setup(const QString& cid);
    bool unhandled_key(QKeyEvent* e) override;

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString cid_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
