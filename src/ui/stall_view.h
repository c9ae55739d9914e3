// The weekend stall: three offers for the basket one after another.
// finished carries the sale, or an empty record when nothing was sold.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class StallView : public View {
    Q_OBJECT
  public:
    explicit StallView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("stall_view"); }

  signals:
    void finished(const dl::Record& result);

  protected:
    void build() override;

  private:
    Ctx ctx_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
