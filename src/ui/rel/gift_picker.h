// One button per held gift with the gain it will give; after a gift, what it
// gave. Reports done; its opener frees it.
#pragma once

#include "kit/modal_card.h"
#include "ui/common/ctx.h"

namespace dl {

class GiftPicker : public ModalCard {
    Q_OBJECT
  public:
    explicit GiftPicker(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("gift_picker"); }
    void setup(const QString& cid);

    // Gives the gift of that id, as its button does; false when refused.
    bool give(const QString& gift_id);

  protected:
    void build() override;
    bool dismiss() override {
        report();
        return true;
    }

  private:
    void report();
    void clear_card();

    Ctx ctx_;
    QString cid_;
    Panel* card_ = nullptr;
};

}  // namespace dl
