// A character's profile card: tier, affinity, favourite gift, counts, the
// date place she likes and her line of the day. Reports closed.
#pragma once

#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class ProfileView : public View {
    Q_OBJECT
  public:
    explicit ProfileView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("profile_view"); }
    void setup(const QString& cid);

  protected:
    void build() override;
    void relayout() override;

  private:
    void report();

    Ctx ctx_;
    QString cid_;
    Button* dim_ = nullptr;
    Panel* card_ = nullptr;
    bool reported_ = false;
};

}  // namespace dl
