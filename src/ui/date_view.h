// A date: three places to choose from, her lines and one answer, then "回去".
// paid tells a date bought at her place from one she invited you to.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class DateView : public View {
    Q_OBJECT
  public:
    explicit DateView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("date_view"); }
    void setup(const QString& cid, const dl::Record& script, bool paid = false);

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString cid_;
    dl::Record script_;
    bool paid_ = false;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
