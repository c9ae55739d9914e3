// NgPlusView: the modal choice of what a second playthrough carries over,
// half the kept cash or a random half of the items. It has no way back; it
// frees itself after either choice.
#pragma once

#include "frame/view.h"

namespace dl {

class Button;
class Panel;

class NgPlusView : public View {
    Q_OBJECT
  public:
    explicit NgPlusView(QGraphicsItem* parent = nullptr);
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
    void choose(bool cash);

    Panel* card_ = nullptr;
    Button* cash_ = nullptr;
    Button* items_ = nullptr;
    bool chosen_ = false;
};

}  // namespace dl
