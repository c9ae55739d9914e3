// NgPlusView: the modal choice of what a second playthrough carries over,
// half the kept cash or a random half of the items. It has no way back; it
// reports the first choice only; its opener frees it.
#pragma once

#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Panel;

class NgPlusView : public View {
    Q_OBJECT
  public:
    explicit NgPlusView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("ng_plus_view"); }
    Button* cash_button() const { return cash_; }
    Button* items_button() const { return items_; }

  signals:
    void cash_pressed();
    void items_pressed();

  protected:
    void build() override;
    void relayout() override;

  private:
    Ctx ctx_;
    void choose(bool cash);

    Panel* card_ = nullptr;
    Button* cash_ = nullptr;
    Button* items_ = nullptr;
    bool chosen_ = false;
};

}  // namespace dl
