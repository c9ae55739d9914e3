// One button per held gift with the gain it will give; closed when done.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class GiftPicker : public View {
    Q_OBJECT
  public:
    explicit GiftPicker(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("gift_picker"); }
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
