// The close of a day: what was done and earned, tomorrow's stamina, a tip.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class DaySummaryScreen : public View {
    Q_OBJECT
  public:
    explicit DaySummaryScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("day_summary_screen"); }
    void setup(const dl::Record& summary);

  signals:
    void next_day();

  protected:
    void build() override;

  private:
    Ctx ctx_;
    dl::Record summary_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
