// The client's verdict on a delivered design: stars, notes and pay, then on
// to another order or home.
#pragma once

#include <QPointer>
#include <QSizeF>
#include <string>

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Game;
class Label;
class Panel;
class Picture;

// ---- rules of the card, free of the view ----

// Her face for the star count: three stars "happy" (else "calm", else her own
// pick), two "calm", one "angry".
std::string result_expr(const Game& g, const std::string& cid, int stars);
// "「reaction」" and, for a named client, "\n「her result line」".
std::string result_bubble(const Game& g, const std::string& cid, const Record& result);
// The card's scale for the space it has: shrinks (never below 0.62) when it
// does not fit, otherwise keeps the current scale.
double result_fit(QSizeF avail, QSizeF card, double current);
// The sign of a note: "+ ", "− " or "· ".
std::string note_sign(int delta);
// How the listed pay became this pay: "报酬 ¥63 · 三星拿满" or "报酬 ¥63 · 两星拿 85%";
// "" for a result that names no listed pay.
std::string pay_share_line(const Record& result);

class ResultScreen : public View {
    Q_OBJECT
  public:
    explicit ResultScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    ~ResultScreen() override;
    QString source_name() const override { return QStringLiteral("result_screen"); }
    void setup(const dl::Record& order, const dl::Record& result);

    // Built parts, for tests and the tutorial.
    Panel* card() const { return card_; }
    Label* pay_line() const { return pay_; }
    Label* balance_line() const { return balance_; }
    Label* bubble() const { return bubble_; }
    Button* again_button() const { return again_; }
    Button* home_button() const { return home_; }
    double card_scale() const;
    // Fits the card to the window now.
    void fit();

  signals:
    void next_pressed();
    void again_pressed();

  protected:
    void build() override;
    void relayout() override;

  private:
    Widget* top_row();
    Widget* notes_block();
    Widget* footer();
    void show_card();
    void start_stamp();

    Ctx ctx_;
    dl::Record order_;
    dl::Record result_;
    bool phone_ = false;
    Panel* card_ = nullptr;
    Widget* catcher_ = nullptr;
    Label* pay_ = nullptr;
    Label* balance_ = nullptr;
    Label* doubled_ = nullptr;
    Label* bubble_ = nullptr;
    Button* double_ = nullptr;
    Button* again_ = nullptr;
    Button* home_ = nullptr;
    Widget* stamp_layer_ = nullptr;
    Picture* stamp_ = nullptr;
    double fit_timer_ = 0;
    bool shown_ = false;
};

}  // namespace dl
