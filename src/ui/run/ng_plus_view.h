// NgPlusView: the modal choice of what a second playthrough carries over,
// half the kept cash or a random half of the items, or back to the title (its
// back button and the cancel key). It reports the first answer only; its
// opener frees it.
#pragma once

#include "kit/modal_card.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Panel;

class NgPlusView : public ModalCard {
    Q_OBJECT
  public:
    explicit NgPlusView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("ng_plus_view"); }
    Button* cash_button() const { return cash_; }
    Button* items_button() const { return items_; }
    Button* back_button() const { return back_; }

  signals:
    void cash_pressed();
    void items_pressed();
    void back_pressed();

  protected:
    void build() override;
    bool dismiss() override;

  private:
    Ctx ctx_;
    void choose(bool cash);

    Panel* card_ = nullptr;
    Button* cash_ = nullptr;
    Button* items_ = nullptr;
    Button* back_ = nullptr;
};

}  // namespace dl
