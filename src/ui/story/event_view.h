// The mid-month incident card: one button per way out; it cannot be closed
// without a choice.
#pragma once

#include <vector>
#include "kit/record_meta.h"

#include "kit/modal_card.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;
class Button;
class Label;

class EventView : public ModalCard {
    Q_OBJECT
  public:
    explicit EventView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("event_view"); }
    void setup(const dl::Record& event);

  protected:
    void build() override;

  private:
    void choose(size_t i);
    Ctx ctx_;
    dl::Record event_;
    Panel* card_ = nullptr;
    Label* text_ = nullptr;
    std::vector<Button*> choices_;
};

}  // namespace dl
