// The confession scene with one character: speak or stay silent, her answer,
// then "回 家".
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class ConfessionView : public View {
    Q_OBJECT
  public:
    explicit ConfessionView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("confession_view"); }
    void setup(const QString& cid);

  protected:
    void build() override;

  private:
    void answer(const char* how);
    Ctx ctx_;
    QString cid_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
