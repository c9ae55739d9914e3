// The close of a day: what was done and earned, tomorrow's stamina, a tip.
#pragma once

#include <array>
#include <string>

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Game;
class Label;
class Panel;

// ---- rules of the card, free of the view ----

// "一" for day 1 (a Monday) through "日", cycling on past day 30.
std::string weekday_char(int day);
// The lines under the counted rows, read from the game after the day has
// moved on; closed is the day the card closes. The deadline's own night
// speaks of the contest, not of tomorrow.
struct SummaryLines {
    std::string contest, stamina, tip, next;  // stamina "" leaves its line out
};
SummaryLines summary_lines(const Game& g, int closed);
// A counted row's value at time t (seconds since the card was built): 0 for
// the first 0.2 s, then a quadratic ease-out to the target over 0.7 s, rounded.
int summary_count(int target, double t);

class DaySummaryScreen : public View {
    Q_OBJECT
  public:
    explicit DaySummaryScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("day_summary_screen"); }
    void setup(const dl::Record& summary);

    // Built parts, for tests.
    Panel* card() const { return card_; }
    Button* next_button() const { return next_; }
    const std::array<Label*, 3>& values() const { return values_; }

  signals:
    void next_day();

  protected:
    void build() override;
    void relayout() override;

  private:
    Ctx ctx_;
    dl::Record summary_;
    Panel* card_ = nullptr;
    Button* next_ = nullptr;
    std::array<Label*, 3> values_{};
};

}  // namespace dl
