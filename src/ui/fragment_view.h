// Her later text after an exclusive order, "收 好" to put it away.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class FragmentView : public View {
    Q_OBJECT
  public:
    explicit FragmentView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("fragment_view"); }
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
