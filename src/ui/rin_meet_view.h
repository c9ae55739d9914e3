// A scene of rin's arc at the office: her lines as the arc's flags allow, and
// a choice of two answers or "继续" alone.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class RinMeetView : public View {
    Q_OBJECT
  public:
    explicit RinMeetView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("rin_meet_view"); }
    void setup(const dl::Record& scene);

  protected:
    void build() override;

  private:
    Ctx ctx_;
    dl::Record scene_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
