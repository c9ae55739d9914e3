// TitleScreen: the first screen and the one every run returns to. It offers
// a new game (asking first when progress would be lost, and backing the save
// up) and, once something has been played, continuing.
#pragma once

#include "kit/view.h"
#include "ui/common/confirm_view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;

class TitleScreen : public View {
    Q_OBJECT
  public:
    explicit TitleScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("title_main"); }

    Button* new_button() const { return new_; }
    Button* continue_button() const { return continue_; }
    // The overwrite question while it is open.
    ConfirmView* question() const { return question_; }

  signals:
    void new_game_pressed();
    void continue_pressed();

  protected:
    void build() override;
    void relayout() override;

  private:
    Ctx ctx_;
    void ask_new_game();

    Widget* logo_ = nullptr;
    Widget* shade_ = nullptr;
    Widget* column_ = nullptr;
    Widget* version_ = nullptr;
    Button* new_ = nullptr;
    Button* continue_ = nullptr;
    QPointer<ConfirmView> question_;
};

}  // namespace dl
