// The ending card: her, the ending's name and text, the run's recap and the
// epilogue, then back to the title.
#pragma once

#include <QGraphicsLinearLayout>

#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;
class Button;
class Label;
class ScrollArea;

class EndingView : public View {
    Q_OBJECT
  public:
    explicit EndingView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("ending_view"); }
    void setup(const QString& cid, const QString& text, const QString& ach = QString());

    // "后 来 呢 ？": the epilogue in place of the ending text.
    void show_epilogue();

  signals:
    void title_pressed();

  protected:
    void build() override;
    void relayout() override;

  private:
    Ctx ctx_;
    QString cid_;
    QString text_;
    QString ach_ = QString();
    Panel* card_ = nullptr;
    Label* name_ = nullptr;
    Label* text_label_ = nullptr;
    QGraphicsLinearLayout* right_ = nullptr;
    QGraphicsLinearLayout* buttons_ = nullptr;
    ScrollArea* scroll_ = nullptr;
    Label* tail_ = nullptr;
    Label* state_ = nullptr;
    Button* more_ = nullptr;
    Button* title_ = nullptr;
    bool epilogue_ = false;
};

}  // namespace dl
