// The album's archive of one character's story stages, replayable up to her
// progress, each with the answer the player gave. It reports `closed` (the dim
// backdrop or "收 好"); the album frees it.
#pragma once

#include <QPointer>

#include "kit/modal_card.h"
#include "ui/story/character_story_view.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;

class StoryArchiveView : public ModalCard {
    Q_OBJECT
  public:
    explicit StoryArchiveView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("story_archive_view"); }
    void setup(const QString& cid);
    // Plays a stage again on top of the archive; closing it shows the archive.
    void replay(int stage);
    CharacterStoryView* replaying() const { return replay_; }

  protected:
    void build() override;
    bool dismiss() override {
        close();
        return true;
    }

  private:
    void close();

    Ctx ctx_;
    QString cid_;
    Panel* card_ = nullptr;
    QPointer<CharacterStoryView> replay_;
};

}  // namespace dl
