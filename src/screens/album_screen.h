// The album: confession gallery, story replays, achievements and memories.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class AlbumScreen : public View {
    Q_OBJECT
  public:
    explicit AlbumScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("album_screen"); }
    bool unhandled_key(QKeyEvent* e) override;

  signals:
    void back_pressed();

  protected:
    void build() override;

  private:
    Ctx ctx_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
