// The workbench: the poster of the current order, three rows of options
// (tone, logo size, title layout), the brief, the hint, and delivery.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class WorkScreen : public View {
    Q_OBJECT
  public:
    // Set once a row's pick matched its target; never cleared. The hint sets none.
    struct TutorialMarks {
        bool tone = false, logo = false, title = false;
    };

    explicit WorkScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("work_screen"); }
    const TutorialMarks& tutorial_marks() const { return marks_; }
    bool unhandled_key(QKeyEvent* e) override;

  signals:
    void submitted(const dl::Record& result);
    void back_pressed();
    void menu_pressed();  // declared for the router; nothing emits it

  protected:
    void build() override;

  private:
    void deliver_on_target();
    void leave();

    Ctx ctx_;
    TutorialMarks marks_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
