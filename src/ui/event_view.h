// The mid-month incident card: one button per way out; it cannot be closed
// without a choice.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class EventView : public View {
    Q_OBJECT
  public:
    explicit EventView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("event_view"); }
    void setup(const dl::Record& event);

  protected:
    void build() override;

  private:
    void choose_first();
    Ctx ctx_;
    dl::Record event_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
