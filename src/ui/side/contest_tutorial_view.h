// The contest notice: only its two buttons close it. It frees itself after
// either signal; an opener that frees it as well does no harm.
#pragma once

#include "kit/modal_card.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Panel;

class ContestTutorialView : public ModalCard {
    Q_OBJECT
  public:
    explicit ContestTutorialView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("contest_tutorial_view"); }
    Button* go_button() const { return go_; }
    Button* skip_button() const { return skip_; }

  signals:
    void go_pressed();
    void skip_pressed();

  protected:
    void build() override;

  private:
    void answer(bool go);
    Ctx ctx_;
    Panel* card_ = nullptr;
    Button* go_ = nullptr;
    Button* skip_ = nullptr;
};

}  // namespace dl
