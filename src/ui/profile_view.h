// A character's profile card: tier, affinity, favourite gift and counts.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class ProfileView : public View {
    Q_OBJECT
  public:
    explicit ProfileView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("profile_view"); }
    void setup(const QString& cid);
    bool unhandled_key(QKeyEvent* e) override;

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString cid_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
