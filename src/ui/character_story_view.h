// A character's story scene: a stage of her story, an everyday event, or a
// replay from the album, which records nothing.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class CharacterStoryView : public View {
    Q_OBJECT
  public:
    explicit CharacterStoryView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("character_story_view"); }
    void setup(const QString& cid, int stage, bool replay = false);
    // One of her everyday events instead of a stage.
    void setup_event(const QString& cid, int index);
    bool is_event() const { return event_index_ >= 0; }

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString cid_;
    int stage_ = 0;
    bool replay_ = false;
    int event_index_ = -1;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
