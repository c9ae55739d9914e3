// The contest's judging card: rank, scores, the three judges and the prize.
// On phones the lines scroll and the button stays in view.
#pragma once

#include <vector>

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Panel;
class ScrollArea;

// ---- the card's lines by rank, free of the scene ----

enum class ContestLineLook { Plain, WorkTitle, Insight, Prize };
struct ContestLine {
    QString text;
    ContestLineLook look = ContestLineLook::Plain;
};
enum class ContestHeadTone { Gold, Soft, Red };
struct ContestCardLines {
    QString head;  // "城市设计大赛 · %s"
    ContestHeadTone tone = ContestHeadTone::Soft;
    QString money_line;
    std::vector<ContestLine> work;  // the entry's lines, or the one "not entered" line
};
ContestCardLines contest_card_lines(const Record& result, int portfolio_stars, int money);

class ContestView : public View {
    Q_OBJECT
  public:
    explicit ContestView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("contest_view"); }
    void setup(const dl::Record& result);
    bool phone() const { return phone_; }
    Panel* card() const { return card_; }
    Button* end_button() const { return end_; }
    ScrollArea* scroll() const { return scroll_; }

  protected:
    void build() override;
    void relayout() override;

  private:
    Ctx ctx_;
    dl::Record result_;
    bool phone_ = false;
    Panel* card_ = nullptr;
    Widget* lines_ = nullptr;
    ScrollArea* scroll_ = nullptr;
    Button* end_ = nullptr;
    std::vector<Label*> wrapping_;
    size_t left_wraps_ = 0;  // on a phone, the first ones are the left column's
};

}  // namespace dl
