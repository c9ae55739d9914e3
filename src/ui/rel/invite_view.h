// A character's invitation to a date on a later day: accepted or declined, once.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Label;
class Panel;
class PortraitFrame;

class InviteView : public View {
    Q_OBJECT
  public:
    explicit InviteView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("invite_view"); }
    void setup(const QString& cid, int day, const dl::Record& invite);
    bool unhandled_key(QKeyEvent* e) override;
    bool answered() const { return answered_; }
    // The lines shown in the scrolling area, in order (tests read them).
    QStringList body_lines() const { return body_lines_; }

  signals:
    void accepted();
    void declined();

  protected:
    void build() override;
    void relayout() override;

  private:
    void answer(bool yes);
    void fill_body(QGraphicsLinearLayout* col);

    Ctx ctx_;
    QString cid_;
    int day_ = 0;
    dl::Record invite_;
    bool answered_ = false;
    QStringList body_lines_;
    PortraitFrame* face_ = nullptr;
    Widget* heading_ = nullptr;
    Panel* panel_ = nullptr;
    ScrollArea* scroll_ = nullptr;
    Widget* body_ = nullptr;
};

}  // namespace dl
