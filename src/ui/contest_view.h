// The contest's judging card: rank, scores, the three judges and the prize.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class ContestView : public View {
    Q_OBJECT
  public:
    explicit ContestView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("contest_view"); }
    void setup(const dl::Record& result);

  protected:
    void build() override;

  private:
    Ctx ctx_;
    dl::Record result_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
