// The date's invitation: her portrait beside a light card with the price,
// "确认邀约" and "再想想". Reports done on the confirm (its opener starts the
// date), closed on "再想想", a tap beside the card or the cancel key.
#pragma once

#include "kit/modal_card.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class PortraitFrame;

class DateConfirm : public ModalCard {
    Q_OBJECT
  public:
    explicit DateConfirm(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("date_confirm"); }
    void setup(const QString& cid) { cid_ = cid.toStdString(); }
    Button* confirm_button() const { return ok_; }

  protected:
    void build() override;
    void relayout() override;
    bool dismiss() override;

  private:
    Ctx ctx_;
    std::string cid_;
    PortraitFrame* portrait_ = nullptr;
    Button* ok_ = nullptr;
};

}  // namespace dl
