// A client's social-feed post after an order, liked or tapped away.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class MomentView : public View {
    Q_OBJECT
  public:
    explicit MomentView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("moment_view"); }
    void setup(const QString& cid, const QString& text);

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString cid_;
    QString text_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
