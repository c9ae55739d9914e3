// TitleScreen: the first screen and the one every run returns to. It offers
// a new game (asking first when progress would be lost, and backing the save
// up) and, once something has been played, continuing.
#pragma once

#include <QGraphicsLinearLayout>

#include "kit/view.h"
#include "ui/common/confirm_view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Label;

class TitleScreen : public View {
    Q_OBJECT
  public:
    explicit TitleScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("title_main"); }
    // Its own picture fills the canvas (when it was found).
    bool covers_canvas() const override { return backdrop_; }

    Button* new_button() const { return new_; }
    Button* continue_button() const { return continue_; }
    // "从备份继续" while a damaged save was kept aside and a backup reads.
    Button* restore_button() const { return restore_; }
    // The overwrite question while it is open.
    ConfirmView* question() const { return question_; }
    // The buttons and the tagline under the logo (a card over the title hides them).
    QGraphicsWidget* column() const { return column_; }
    Label* tagline() const { return tagline_; }

  signals:
    void new_game_pressed();
    void continue_pressed();

  protected:
    void build() override;
    void relayout() override;

  private:
    Ctx ctx_;
    void ask_new_game();
    void show_note(const QString& text);

    bool backdrop_ = false;
    Widget* logo_ = nullptr;
    Widget* shade_ = nullptr;
    Widget* column_ = nullptr;
    Widget* version_ = nullptr;
    Button* new_ = nullptr;
    Button* continue_ = nullptr;
    Button* restore_ = nullptr;
    Label* note_ = nullptr;
    Label* tagline_ = nullptr;
    QGraphicsLinearLayout* col_ = nullptr;
    QPointer<ConfirmView> question_;
};

}  // namespace dl
