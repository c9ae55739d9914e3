// A client's social-feed post after an order, liked or tapped away.
#pragma once

#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;

class MomentView : public View {
    Q_OBJECT
  public:
    explicit MomentView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("moment_view"); }
    void setup(const QString& cid, const QString& text);

  protected:
    void build() override;
    void relayout() override;

  private:
    void report();
    bool reported_ = false;
    Ctx ctx_;
    QString cid_;
    QString text_;
    Panel* card_ = nullptr;
};

}  // namespace dl
