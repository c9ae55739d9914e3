// The gig board on the room's computer: today's gigs to take and, from day 21,
// the contest panel. It never frees itself; the router does.
#pragma once

#include <vector>

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Panel;

// The colour of the "零 活" chip: the look kit's slate blue.
QColor gig_chip_color();

class PcGigsView : public View {
    Q_OBJECT
  public:
    explicit PcGigsView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("pc_gigs_view"); }
    bool unhandled_key(QKeyEvent* e) override;

    // Built parts, for tests and the tutorial.
    const std::vector<Button*>& take_buttons() const { return takes_; }
    Button* contest_button() const { return contest_; }
    Button* close_button() const { return close_; }
    Button* backdrop() const { return backdrop_; }
    Panel* card() const { return card_; }

  signals:
    void order_selected(const dl::Record& order);
    void contest_pressed();

  protected:
    void build() override;
    void relayout() override;

  private:
    Panel* contest_panel();
    Widget* gig_row(const Record& gig);

    Ctx ctx_;
    Button* backdrop_ = nullptr;
    Panel* card_ = nullptr;
    Widget* list_ = nullptr;
    Widget* scroll_ = nullptr;
    Button* close_ = nullptr;
    Button* contest_ = nullptr;
    std::vector<Button*> takes_;
};

}  // namespace dl
