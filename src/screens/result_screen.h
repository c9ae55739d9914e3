// The client's verdict on a delivered design: stars, notes and pay, then on
// to another order or home.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class ResultScreen : public View {
    Q_OBJECT
  public:
    explicit ResultScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("result_screen"); }
    void setup(const dl::Record& order, const dl::Record& result);

  signals:
    void next_pressed();
    void again_pressed();

  protected:
    void build() override;

  private:
    Ctx ctx_;
    dl::Record order_;
    dl::Record result_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
