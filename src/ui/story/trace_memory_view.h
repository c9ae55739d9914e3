// The keepsake card yu's ending leaves in the room. Her arc is switched off,
// so nothing opens it. It reports closed and removes itself.
#pragma once

#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class TraceMemoryView : public View {
    Q_OBJECT
  public:
    explicit TraceMemoryView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("trace_memory_view"); }
    void setup(const QString& title = QStringLiteral("她留下的东西"), const QString& body = {},
               const QString& expr = QStringLiteral("calm"));
    bool unhandled_key(QKeyEvent* e) override;
    void close_card();

  protected:
    void build() override;
    void relayout() override;

  private:
    Ctx ctx_;
    QString title_ = QStringLiteral("她留下的东西"), body_, expr_ = QStringLiteral("calm");
    Button* dim_ = nullptr;
    Panel* card_ = nullptr;
    bool closed_ = false;
};

}  // namespace dl
