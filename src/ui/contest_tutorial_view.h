// The contest notice: only its two buttons close it.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class ContestTutorialView : public View {
    Q_OBJECT
  public:
    explicit ContestTutorialView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("contest_tutorial_view"); }

  signals:
    void go_pressed();
    void skip_pressed();

  protected:
    void build() override;

  private:
    Ctx ctx_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
