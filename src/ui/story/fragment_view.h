// Her later text after an exclusive order, "收 好" to put it away.
#pragma once

#include "kit/modal_card.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;

class FragmentView : public ModalCard {
    Q_OBJECT
  public:
    explicit FragmentView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("fragment_view"); }
    void setup(const QString& cid, const QString& text);

  protected:
    void build() override;
    void relayout() override;
    QRectF card_area() const override;
    bool dismiss() override {
        report();
        return true;
    }

  private:
    void report();
    Ctx ctx_;
    QString cid_;
    QString text_;
    Panel* card_ = nullptr;
    QGraphicsWidget* portrait_ = nullptr;
};

}  // namespace dl
