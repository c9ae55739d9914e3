// The end of a run before its time: broke, evicted or given up.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class GameOverScreen : public View {
    Q_OBJECT
  public:
    explicit GameOverScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("gameover_screen"); }
    void setup(const QString& kind = QStringLiteral("evict"));

  signals:
    void restart_pressed();

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString kind_ = QStringLiteral("evict");
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
