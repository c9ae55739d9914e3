// The list of what was kept: bond messages, later texts and epilogues.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class MemoryView : public View {
    Q_OBJECT
  public:
    explicit MemoryView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("memory_view"); }
    bool unhandled_key(QKeyEvent* e) override;

  protected:
    void build() override;

  private:
    Ctx ctx_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
