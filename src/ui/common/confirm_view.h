// The modal yes/no dialog before irreversible steps: a dim backdrop and a
// card with a title, a scrolling body and cancel / confirm buttons.
#pragma once

#include "kit/view.h"

namespace dl {

class Button;
class Panel;
class Label;

class ConfirmView : public View {
    Q_OBJECT
  public:
    explicit ConfirmView(QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("confirm_view"); }
    void setup(const QString& title, const QString& body,
               const QString& confirm = QStringLiteral("确 定"),
               const QString& cancel = QStringLiteral("取 消"));
    bool unhandled_key(QKeyEvent* e) override;

    // Built parts, for tests and the tutorial.
    Button* confirm_button() const { return ok_; }
    Button* cancel_button() const { return cancel_; }
    Button* backdrop() const { return backdrop_; }
    Panel* card() const { return card_; }

  signals:
    void confirmed();
    void cancelled();

  protected:
    void build() override;
    void relayout() override;

  private:
    void answer(bool yes);
    QString title_, body_, ok_text_, cancel_text_;
    Button* backdrop_ = nullptr;
    Panel* card_ = nullptr;
    Button* ok_ = nullptr;
    Button* cancel_ = nullptr;
    bool answered_ = false;
};

// The opener's part: frees the dialog, deferred, once it is answered.
void free_when_answered(ConfirmView* dialog);

}  // namespace dl
