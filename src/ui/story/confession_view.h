// The confession scene with one character: speak or stay silent, her answer,
// then "回 家".
#pragma once

#include <QGraphicsLinearLayout>
#include <vector>

#include "kit/modal_card.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;
class Button;
class ScrollArea;
class Label;

class ConfessionView : public ModalCard {
    Q_OBJECT
  public:
    explicit ConfessionView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("confession_view"); }
    void setup(const QString& cid);

  protected:
    void build() override;

  private:
    void answer(bool love);
    void go_home();
    Ctx ctx_;
    QString cid_;
    Panel* card_ = nullptr;
    ScrollArea* scroll_ = nullptr;
    Label* text_ = nullptr;
    std::vector<Button*> answers_;
    Button* home_ = nullptr;
    QGraphicsLinearLayout* buttons_ = nullptr;
    bool answered_ = false;
};

}  // namespace dl
