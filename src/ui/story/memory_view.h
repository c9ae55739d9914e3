// The list of what was kept: bond messages sent, the later texts of delivered
// exclusive orders, the epilogues of unlocked endings. It reports `closed`
// ("收 起", the dark layer or the cancel key); the album frees it.
#pragma once

#include "kit/modal_card.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;
class TouchScroll;

class MemoryView : public ModalCard {
    Q_OBJECT
  public:
    explicit MemoryView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("memory_view"); }

  protected:
    void build() override;
    void relayout() override;
    bool dismiss() override {
        close();
        return true;
    }

  private:
    void close();
    Widget* list() const;

    Ctx ctx_;
    Panel* card_ = nullptr;
    TouchScroll* scroll_ = nullptr;
    Widget* page_ = nullptr;
};

}  // namespace dl
