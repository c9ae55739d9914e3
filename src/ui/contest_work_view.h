// The contest entry editor: theme, statement, tone and sizes, the finish and
// the daily revisions. It reports closed; its opener frees it.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class ContestWorkView : public View {
    Q_OBJECT
  public:
    explicit ContestWorkView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("contest_work_view"); }
    bool unhandled_key(QKeyEvent* e) override;

  protected:
    void build() override;

  private:
    Ctx ctx_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
