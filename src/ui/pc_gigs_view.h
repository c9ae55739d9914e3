// The gig board on the room's computer: today's gigs to take and, from day 21,
// the contest panel. It never frees itself; the router does.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class PcGigsView : public View {
    Q_OBJECT
  public:
    explicit PcGigsView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("pc_gigs_view"); }
    bool unhandled_key(QKeyEvent* e) override;

  signals:
    void order_selected(const dl::Record& order);
    void contest_pressed();

  protected:
    void build() override;

  private:
    Ctx ctx_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
