// The keepsake card yu's ending leaves in the room. Her arc is switched off,
// so nothing opens it. It reports closed and removes itself.
#pragma once

#include "kit/modal_card.h"
#include "ui/common/ctx.h"

namespace dl {

class TraceMemoryView : public ModalCard {
    Q_OBJECT
  public:
    explicit TraceMemoryView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("trace_memory_view"); }
    void setup(const QString& title = QStringLiteral("她留下的东西"), const QString& body = {},
               const QString& expr = QStringLiteral("calm"));
    void close_card();

  protected:
    void build() override;
    bool dismiss() override {
        close_card();
        return true;
    }

  private:
    Ctx ctx_;
    QString title_ = QStringLiteral("她留下的东西"), body_, expr_ = QStringLiteral("calm");
    Panel* card_ = nullptr;
};

}  // namespace dl
