// Fishing at the park: a moving cursor over the fish zone, one cast per "收 竿".
// finished carries the catch, or an empty record when nothing was cast.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class FishingView : public View {
    Q_OBJECT
  public:
    explicit FishingView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("fishing_view"); }

  signals:
    void finished(const dl::Record& result);

  protected:
    void build() override;

  private:
    Ctx ctx_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
