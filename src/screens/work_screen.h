// The workbench: the poster of the current order, three rows of options
// (tone, logo size, title layout), the brief, the hint, and delivery.
#pragma once

#include <QPointer>
#include <array>
#include <string>

#include "kit/record_meta.h"
#include "kit/view.h"
#include "model/signal.h"
#include "ui/common/confirm_view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Game;
class Label;
class PosterElement;

// ---- rules of the workbench, free of the view ----

struct WorkPicks {
    std::string tone;
    int logo = 1;
    int layout = 1;
    bool operator==(const WorkPicks&) const = default;
};

// Every order opens with all three picks wrong.
WorkPicks start_picks(const Game& g, const Record& targets);
// How many of tone, logo and layout match the targets.
int match_count(const WorkPicks& p, const Record& targets);
// The client's quotes on tone, logo and coverage, joined by two spaces; made
// from the targets where the order quotes nothing.
std::string quote_line(const Record& order, const Record& targets);
// The quotes show only on a canvas 810 or more high.
bool shows_quotes(int canvas_h);
// The poster's scale on the canvas: clamp(h x 0.6 / 765, 0.55, 0.9).
double poster_scale(int canvas_h);
// "她要：…" with the option names of the targets.
std::string hint_text(const Record& targets);
// Whole minutes left of a free-hint pass, counted up, at least 1.
int free_hint_minutes(double now, double until);
// Option names of the rows.
std::string tone_option_name(const std::string& tone);  // "粉色" outside the four
std::string logo_option_name(int step);
std::string layout_option_name(int step);

class WorkScreen : public View {
    Q_OBJECT
  public:
    static constexpr int HINT_COST = 5;
    // Set once a row's pick matched its target; never cleared. The hint sets none.
    struct TutorialMarks {
        bool tone = false, logo = false, title = false;
    };

    explicit WorkScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("work_screen"); }
    const TutorialMarks& tutorial_marks() const { return marks_; }
    bool unhandled_key(QKeyEvent* e) override;

    // Built parts and state, for tests and the tutorial.
    const WorkPicks& picks() const { return picks_; }
    bool hint_given() const { return hint_given_; }
    Button* option_button(int row, int index) const;
    Button* hint_button() const { return hint_; }
    Button* deliver_button() const { return deliver_; }
    Label* counter() const { return counter_; }
    Label* hint_line() const { return hint_line_; }
    Label* quotes() const { return quotes_; }
    PosterElement* element(const std::string& type) const;
    ConfirmView* leave_dialog() const { return question_; }

    // The player's actions, as the buttons take them.
    void pick(int row, int index);
    void ask_hint();
    void leave();
    void deliver();

  signals:
    void submitted(const dl::Record& result);
    void back_pressed();
    void menu_pressed();  // declared for the router; nothing emits it

  protected:
    void build() override;
    void relayout() override;

  private:
    Widget* build_top();
    Widget* build_poster();
    Widget* build_side();
    Widget* build_row(int row);
    // The hint button and what she said; under the options, or in the footer on the phone.
    Widget* build_hint();
    void apply_design(bool spring);
    void restyle_rows();
    void refresh();
    void refresh_hint_button();
    void give_hint(int cost);
    void offer_hint_ad();
    int hint_cost() const;

    Ctx ctx_;
    Record order_;
    Record targets_;
    WorkPicks picks_;
    TutorialMarks marks_;
    bool hint_given_ = false;

    Widget* top_ = nullptr;
    Widget* scroll_ = nullptr;
    Widget* body_ = nullptr;
    Widget* footer_ = nullptr;
    Label* status_ = nullptr;
    Label* counter_ = nullptr;
    Label* hint_line_ = nullptr;
    Label* quotes_ = nullptr;
    Button* hint_ = nullptr;
    Button* deliver_ = nullptr;
    std::array<std::vector<Button*>, 3> rows_;
    PosterElement* visual_ = nullptr;
    PosterElement* title_ = nullptr;
    PosterElement* tag_ = nullptr;
    PosterElement* logo_ = nullptr;
    QPointer<ConfirmView> question_;
    Connection on_change_;
};

}  // namespace dl
