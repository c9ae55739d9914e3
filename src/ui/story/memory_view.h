// The list of what was kept: bond messages sent, the later texts of delivered
// exclusive orders, the epilogues of unlocked endings. It reports `closed`
// ("收 起", the dark layer or the cancel key); the album frees it.
#pragma once

#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;
class TouchScroll;

class MemoryView : public View {
    Q_OBJECT
  public:
    explicit MemoryView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("memory_view"); }
    bool unhandled_key(QKeyEvent* e) override;

  protected:
    void build() override;
    void relayout() override;

  private:
    void close();
    Widget* list() const;

    Ctx ctx_;
    Panel* card_ = nullptr;
    TouchScroll* scroll_ = nullptr;
    Widget* page_ = nullptr;
    bool closed_ = false;
};

}  // namespace dl
